/*
 * Merges a second survey object into an open one, group by group, following the bits of the
 * options. Point catalogues are merged by name through MergePoints. Planar and height tasks are
 * moved out of the source by MoveElements, and the other records are copied by AppendCopies. All
 * counts go into one CMergeResult. A single CReplaceDecider serves both the control and the design
 * points, so a "для всех" answer given for one catalogue also holds for the other. Afterwards the
 * source is destroyed and the field surveys of the target are recomputed.
 */
#include "document/ProjectMerge.h"

#include <filesystem>
#include <utility>

#include "core/text/Format.h"
#include "core/Prompt.h"
#include "io/ProjectFile.h"
#include "io/WritableNames.h"
#include "model/SurveyObject.h"
#include "survey/SurveyRecompute.h"

namespace {
// The answers of one merge: a "для всех" answer stands for the rest of it.
class CReplaceDecider {
public:
    CReplaceDecider(EMergeReplace mode, CPrompt& prompt) : m_eMode(mode), m_Prompt(prompt) {}

    // In Replace or Keep mode the prompt is never shown. In Ask mode, "Да для всех" and "Нет для
    // всех" switch the mode, so every later call in this merge answers without asking. Plain "Нет"
    // and any other answer keep the point.
    bool ShouldReplace(const char* question, const std::string& name) {
        if (m_eMode == EMergeReplace::Replace) return true;
        if (m_eMode == EMergeReplace::Keep) return false;
        switch (m_Prompt.Ask(Format(question, name), kMergeCaption, EPromptButtons::YesAllNoAll,
                             EPromptIcon::Question)) {
        case EPromptAnswer::Yes:
            return true;
        case EPromptAnswer::YesAll:
            m_eMode = EMergeReplace::Replace;
            return true;
        case EPromptAnswer::NoAll:
            m_eMode = EMergeReplace::Keep;
            return false;
        default:
            return false;
        }
    }

private:
    // This field changes during a merge, so it holds the decision for the rest of the merge, not
    // the mode it was created with.
    EMergeReplace m_eMode;
    CPrompt& m_Prompt;
};

// A chosen set of null takes every source point. An existing point is overwritten in place, so the
// target keeps its own object. A new point is added as a copy and counted only when the catalogue
// accepts it.
void MergePoints(CPointCatalog& target, const CPointCatalog& source, const char* question,
                 const std::set<std::string>* chosen, CReplaceDecider& decider, CMergeResult& result) {
    // Copy the list first: adding to the target never touches the source, but keep the walk
    // independent of either catalogue's internals.
    std::vector<CControlPoint*> points = source.GetPoints();
    for (const CControlPoint* point : points) {
        // Only the design-point merge passes a name set; control points always pass null.
        if (chosen && !chosen->count(point->m_strName)) continue;
        if (CControlPoint* existing = target.Lookup(point->m_strName)) {
            if (decider.ShouldReplace(question, point->m_strName)) {
                *existing = *point;
                ++result.m_nPointsReplaced;
            } else {
                ++result.m_nPointsKept;
            }
            continue;
        }
        if (target.Add(std::make_unique<CControlPoint>(*point))) ++result.m_nPointsAdded;
    }
}

// Appends copies; the target collection gives them new numbers.
template <class T>
void AppendCopies(CCollection<T>& target, const CCollection<T>& source, CMergeResult& result) {
    // Each element is copy-constructed. A refused Add counts as dropped, so added plus dropped
    // equals the source size.
    for (const T& element : source) {
        if (target.Add(std::make_unique<T>(element)))
            ++result.m_nRecordsAdded;
        else
            ++result.m_nRecordsDropped;
    }
}

// Takes the elements over (tasks cannot be copied); the source is left empty.
template <class T>
void MoveElements(CCollection<T>& target, CCollection<T>& source, CMergeResult& result) {
    // Taking index 0 each time keeps the source order in the target. The loop ends because every
    // RemoveAt shrinks the source, whether or not the target takes the element.
    while (!source.IsEmpty()) {
        if (target.Add(source.RemoveAt(0)))
            ++result.m_nRecordsAdded;
        else
            ++result.m_nRecordsDropped;
    }
}
}  // namespace

// An empty path stays empty, and "other" becomes "other.tvb". Only the object of the read result
// is returned, so its warnings and dropped records are not passed on.
std::unique_ptr<CSurveyObject> ReadMergeSource(const std::string& path, CProfile& profile) {
    std::string name = path;
    if (!name.empty() && std::filesystem::path(name).extension().empty())
        name += std::string(".") + kProjectExtension;
    return ReadProjectFile(name, profile).m_pObject;
}

CMergeResult MergeSurveyObjects(CSurveyObject& target, std::unique_ptr<CSurveyObject> source,
                                const CMergeOptions& options, CPrompt& prompt) {
    CMergeResult result;
    // With no source the result is all zeros and no recompute runs.
    if (!source) return result;
    // Renaming comes before any group is merged, so the renamed names are the ones matched against
    // the target catalogues.
    if (auto renamed = MakePointNamesWritable(*source, &target))
        prompt.Inform(*renamed, kProgramCaption, EPromptIcon::Warning);
    const uint32_t groups = options.m_nGroups;
    CReplaceDecider decider(options.m_eReplace, prompt);

    if (groups & kMergePoints)
        MergePoints(target.m_Points, source->m_Points, kReplacePointQuestion, nullptr, decider, result);
    // Control points are merged before the tasks and records, so the catalogue already holds them
    // when the recompute runs.
    if (groups & kMergePlanTasks) MoveElements(target.m_PlanTasks, source->m_PlanTasks, result);
    if (groups & kMergeHeightTasks) MoveElements(target.m_HeightTasks, source->m_HeightTasks, result);
    if (groups & kMergePolarSurvey) AppendCopies(target.m_PolarSurvey, source->m_PolarSurvey, result);
    if (groups & kMergePerpSurvey) AppendCopies(target.m_PerpSurvey, source->m_PerpSurvey, result);
    // The optional set becomes a pointer, and unset means every design point.
    if (groups & kMergeDesignPoints)
        MergePoints(target.m_DesignPoints, source->m_DesignPoints, kReplaceDesignPointQuestion,
                    options.m_DesignPointNames ? &*options.m_DesignPointNames : nullptr, decider,
                    result);
    if (groups & kMergeRoutes) AppendCopies(target.m_Routes, source->m_Routes, result);
    if (groups & kMergeStakeOut) AppendCopies(target.m_StakeOut, source->m_StakeOut, result);
    if (groups & kMergePerpStakeOut) AppendCopies(target.m_PerpStakeOut, source->m_PerpStakeOut, result);
    if (groups & kMergeAreas) AppendCopies(target.m_Areas, source->m_Areas, result);

    // The source is freed before the recompute, so it holds only what was not moved or copied.
    source.reset();
    // New or replaced points and new survey records must agree with the catalogue.
    RecomputeFieldSurveys(target);
    return result;
}
