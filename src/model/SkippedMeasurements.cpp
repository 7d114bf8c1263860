/*
 * Collects what a computation skipped and renders it as message text. Missing points accumulate in
 * an ordered list with a name index for merging; negative distances are formatted when added.
 * Notice builds on Lines.
 */
#include "model/SkippedMeasurements.h"

#include "core/text/Format.h"

namespace {

std::string Joined(const std::vector<std::string>& items, const char* separator) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : separator) + item;
    return text;
}

}  // namespace

void CSkippedMeasurements::AddMissingPoint(const std::string& name, size_t count) {
    if (count == 0) return;
    // try_emplace stores the position the name would take. An existing name keeps its first
    // position and only its count grows: "П1" added with 3, then with 4, yields one item, "П1
    // (7)".
    const auto [at, added] = m_MissingIndex.try_emplace(name, m_MissingPoints.size());
    if (added)
        m_MissingPoints.emplace_back(name, count);
    else
        m_MissingPoints[at->second].second += count;
}

void CSkippedMeasurements::AddNegativeDistance(int32_t traverse, const std::string& from, const std::string& to) {
    // Traverse 0 means a station distance, which uses the form without a number.
    m_NegativeDistances.push_back(traverse == 0 ? Format(kNegativeStationDistance, from, to)
                                                : Format(kNegativeTraverseDistance, traverse, from, to));
}

std::vector<std::string> CSkippedMeasurements::Lines() const {
    std::vector<std::string> lines;
    if (!m_MissingPoints.empty()) {
        std::vector<std::string> items;
        for (const auto& [name, count] : m_MissingPoints) items.push_back(Format(kMissingPointItem, name, count));
        lines.push_back(Format(kMissingPointsLine, Joined(items, ", ")));
    }
    if (!m_NegativeDistances.empty()) lines.push_back(Format(kNegativeDistancesLine, Joined(m_NegativeDistances, "; ")));
    return lines;
}

std::string CSkippedMeasurements::Notice() const {
    std::string notice;
    for (const std::string& line : Lines()) notice += "\n" + line;
    return notice;
}
