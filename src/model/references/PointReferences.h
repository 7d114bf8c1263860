#pragma once
// Where the records of a project name a catalogue point, and renaming a point together with
// every record that names it. Records refer to points by name only, so deleting or renaming a
// catalogue point silently cuts them off unless the user is told which records name it; and a
// rename the user wants carried through must reach them all in one go.
//
// Control points are named by planar stations and observations, traverse points, levelling
// sections, polar stations and their orientation points, the base ends of the perpendicular
// method, and the stations, orientation points and base ends of the stake-out tasks. Design
// points are named by route and parcel points and the points of the stake-out tasks. The
// points a survey determines (polar readings, perpendicular points) carry names of their own
// and are no references.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CPointCatalog;
class CSurveyObject;

enum class EPointCatalog : uint8_t { Control, Design };

// The kinds of record that name a point, in the order the user is told of them.
enum class EPointUse : uint8_t {
    PlanStation,
    Observation,
    PlanTraverse,
    LevellingLine,
    PolarStation,      // as its station or as one of its orientation points
    PerpBase,          // a base line of the perpendicular method
    StakeOutStation,   // as its station or its orientation point
    PerpStakeOutBase,  // a base line of the perpendicular stake-out
    Route,
    Parcel,
    StakeOutPoint,
    PerpStakeOutPoint,
};
inline constexpr size_t kPointUseKinds = 12;

// One record that names a point. A traverse, a levelling line, a polar station, a base or a
// route is one record however often it names the point.
struct CPointUse {
    EPointUse m_eUse = EPointUse::PlanStation;
    // The planar or height task of a station, an observation, a traverse or a levelling line;
    // 0 for the records of no task.
    int32_t m_nTask = 0;
    // The record's identifier; for an observation that of its station, for a stake-out point
    // that of its task.
    int32_t m_nRecord = 0;
    // The position of an observation or a stake-out point in its list; -1 for the others.
    int32_t m_nIndex = -1;

    bool operator==(const CPointUse&) const = default;
};

// How many records of each kind name a point.
struct CPointUsage {
    std::array<int, kPointUseKinds> m_Counts{};

    int Total() const;
    int Count(EPointUse use) const { return m_Counts[static_cast<size_t>(use)]; }
    CPointUsage& operator+=(const CPointUsage& other);
};

// The catalogue the records of a kind name.
EPointCatalog CatalogOfUse(EPointUse use);
CPointCatalog& CatalogOf(CSurveyObject& object, EPointCatalog catalog);
const CPointCatalog& CatalogOf(const CSurveyObject& object, EPointCatalog catalog);

// Every record that names the point of that catalogue, in the order of the project.
std::vector<CPointUse> FindPointUses(const CSurveyObject& object, EPointCatalog catalog, std::string_view name);
CPointUsage CountPointUses(const std::vector<CPointUse>& uses);
// The usage of each of the names, in one walk over the project (the rows of a large selection
// are counted at once); a name no record names is left out.
std::unordered_map<std::string, CPointUsage> CountPointUses(const CSurveyObject& object, EPointCatalog catalog,
                                                            const std::vector<std::string>& names);

// Renames the catalogue point oldName to newName and, with references, every record that names
// it (and the switched-off measurements kept beside a legacy archive, which name the points of
// the measurements they stand for). False, and nothing changed, when the catalogue has no
// oldName or refuses newName. renamed (when given) receives the records that now name newName.
bool RenamePoint(CSurveyObject& object, EPointCatalog catalog, std::string_view oldName, const std::string& newName,
                 bool references, std::vector<CPointUse>* renamed = nullptr);
