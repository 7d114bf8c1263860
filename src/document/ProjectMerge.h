#pragma once
// Merging another project into the open one ("Импорт"): the chosen groups of the other object
// are appended with new identifiers, and its points are added by name, asking before a point
// of the open project is replaced.

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>

class CPrompt;
class CProfile;
class CSurveyObject;

// The groups of a project that can be merged, as bits.
enum EMergeGroup : uint32_t {
    kMergePoints = 0x001,        // control points
    kMergePlanTasks = 0x002,     // planar tasks
    kMergeHeightTasks = 0x004,   // height tasks
    kMergePolarSurvey = 0x008,   // polar survey stations
    kMergePerpSurvey = 0x010,    // perpendicular-method base lines
    kMergeDesignPoints = 0x020,  // design points
    kMergeRoutes = 0x040,
    kMergeStakeOut = 0x080,
    kMergePerpStakeOut = 0x100,
    kMergeAreas = 0x200,
};
inline constexpr uint32_t kMergeAllGroups = 0x3FF;

// How a point whose name the open project already has is treated.
enum class EMergeReplace {
    Ask,      // "ВНИМАНИЕ": "Да", "Да для всех", "Нет", "Нет для всех"
    Replace,  // every such point is replaced without asking
    Keep,     // every such point of the open project stays
};

inline constexpr const char* kMergeCaption = "ВНИМАНИЕ";
inline constexpr const char* kReplacePointQuestion = "Пункт %s уже существует. Заменить его?";
inline constexpr const char* kReplaceDesignPointQuestion = "Точка %s уже существует. Заменить ее?";

struct CMergeOptions {
    uint32_t m_nGroups = kMergeAllGroups;  // EMergeGroup bits
    EMergeReplace m_eReplace = EMergeReplace::Ask;
    // The design points to take, by name; all of them when unset.
    std::optional<std::set<std::string>> m_DesignPointNames;
};

struct CMergeResult {
    size_t m_nPointsAdded = 0;     // control and design points new to the open project
    size_t m_nPointsReplaced = 0;
    size_t m_nPointsKept = 0;      // same-named points left as they were
    size_t m_nRecordsAdded = 0;    // tasks, stations, lines and other records appended
    size_t m_nRecordsDropped = 0;  // records a full collection could not take
};

// The other project, read for a merge: no object (and nothing said) when it cannot be read.
// A name without an extension gets ".tvb".
std::unique_ptr<CSurveyObject> ReadMergeSource(const std::string& path, CProfile& profile);

// Moves the chosen groups of source into target (source is consumed: its planar and height
// tasks are taken over, its other records copied). Questions go through prompt.
CMergeResult MergeSurveyObjects(CSurveyObject& target, std::unique_ptr<CSurveyObject> source,
                                const CMergeOptions& options, CPrompt& prompt);
