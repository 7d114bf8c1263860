#pragma once
// CSkippedMeasurements: what a computation could not use and left out of its network, kept so
// that the user is told instead of finding out from the results: measurements that name points
// the catalogue does not hold (counted per point, in the order met) and measured distances
// that are negative (each described by its station or traverse and its points).

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

inline constexpr const char* kMissingPointsLine = "Измерения на пункты, которых нет в каталоге, не учтены: %s";
inline constexpr const char* kMissingPointItem = "%s (%zu)";
inline constexpr const char* kNegativeDistancesLine = "Отрицательные расстояния не учтены: %s";
inline constexpr const char* kNegativeStationDistance = "станция %s - %s";
inline constexpr const char* kNegativeTraverseDistance = "ход %d: %s - %s";

class CSkippedMeasurements {
public:
    // count measurements name the point, which the catalogue lacks (nothing for a count of 0).
    void AddMissingPoint(const std::string& name, size_t count = 1);
    // A negative distance from a station to a target (traverse 0), or along a traverse leg.
    void AddNegativeDistance(int32_t traverse, const std::string& from, const std::string& to);
    bool IsEmpty() const { return m_MissingPoints.empty() && m_NegativeDistances.empty(); }

    // One line per kind that was met, in the forms above ("П1 (7), П2 (1)"; the distances
    // separated by "; "); none when nothing was left out.
    std::vector<std::string> Lines() const;
    // The lines, each after a line feed ("" when nothing was left out): the end of a message
    // box's text, or one text for the report (an empty line, then the lines).
    std::string Notice() const;

private:
    std::vector<std::pair<std::string, size_t>> m_MissingPoints;
    std::unordered_map<std::string, size_t> m_MissingIndex;  // name -> position in m_MissingPoints
    std::vector<std::string> m_NegativeDistances;
};
