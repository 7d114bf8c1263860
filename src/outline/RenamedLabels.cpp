/*
 * Turns the records reached by a point rename into Changed outline updates that carry fresh
 * labels. RenamedLabels passes each CPointUse to LabelOf. LabelOf looks the record up in the
 * survey object by the use's task and record identifiers and rebuilds the label with the same text
 * helpers Build uses, so CTreeOutline::Apply sets the label Build would give now.
 */
#include "outline/RenamedLabels.h"

#include <optional>

#include "model/SurveyObject.h"
#include "outline/NodeKinds.h"
#include "outline/OutlineTexts.h"

namespace {

// Returns nullopt when the use's kind has no point-named label, or when its task or record is no
// longer found. The change carries the record as its element along with the use's task;
// OutlineKeyOf reads the task only for the parts of a task.
std::optional<COutlineChange> LabelOf(const CSurveyObject& object, const CPointUse& use) {
    const auto change = [&](uint8_t kind, std::string text) {
        return COutlineChange{kind, use.m_nRecord, use.m_nTask, EOutlineChange::Changed, std::move(text)};
    };
    switch (use.m_eUse) {
    // A planar station is labelled by its bare name, as in Build, and needs both its task and
    // itself to be found.
    case EPointUse::PlanStation:
        if (const CPlanTask* task = object.m_PlanTasks.FindById(use.m_nTask))
            if (const CStation* station = task->m_Stations.FindById(use.m_nRecord))
                return change(kNodePlanStation, station->m_strName);
        break;
    case EPointUse::PolarStation:
        if (const CPolarStation* station = object.m_PolarSurvey.FindById(use.m_nRecord))
            return change(kNodePolarStation, StationNodeText(station->m_strName));
        break;
    case EPointUse::PerpBase:
        if (const CPerpTask* base = object.m_PerpSurvey.FindById(use.m_nRecord))
            return change(kNodePerpLine, BaseLineNodeText(base->m_strStart, base->m_strEnd));
        break;
    case EPointUse::StakeOutStation:
        if (const CStakeOutTask* task = object.m_StakeOut.FindById(use.m_nRecord))
            return change(kNodeStakeOutStation, StationNodeText(task->m_strName));
        break;
    case EPointUse::PerpStakeOutBase:
        if (const CPerpStakeOutTask* base = object.m_PerpStakeOut.FindById(use.m_nRecord))
            return change(kNodePerpStakeOutLine, BaseLineNodeText(base->m_strName, base->m_strSecond));
        break;
    default: break;
    }
    return std::nullopt;
}

}  // namespace

// Changes keep the order of renamed; a use that yields no label adds nothing, so the result may be
// shorter than renamed or empty.
std::vector<COutlineChange> RenamedLabels(const CSurveyObject& object, const std::vector<CPointUse>& renamed) {
    std::vector<COutlineChange> changes;
    for (const CPointUse& use : renamed)
        if (std::optional<COutlineChange> change = LabelOf(object, use)) changes.push_back(std::move(*change));
    return changes;
}
