/*
 * Turns outline node kinds and record fields into the labels the tree shows. Group names come from
 * a fixed switch on the kind. Element labels put an identifier or point names into fixed patterns
 * through Format, and names that may be empty fall back to a generated caption.
 */
#include "outline/OutlineTexts.h"

#include "core/text/Format.h"
#include "model/records/HeightTask.h"
#include "model/records/PlanTask.h"
#include "model/records/ProjectRecords.h"
#include "outline/NodeKinds.h"

// The perpendicular-method groups of the field surveys and of the project data share one text; an
// element kind such as kNodePlanTask gets an empty string.
std::string GroupNodeText(uint8_t kind) {
    switch (kind) {
    case kNodeScheme: return "Схема";
    case kNodePointCatalog: return "Каталог пунктов";
    case kNodePlanTasks: return "Плановые сети";
    case kNodePlanStations: return "Станции";
    case kNodePlanTraverses: return "Хода";
    case kNodeHeightTasks: return "Высотные сети";
    case kNodeSurveys: return "Съемочные работы";
    case kNodePolarSurvey: return "Полярная съемка";
    case kNodePerpSurvey: return "Метод перпендикуляров";
    case kNodeProjectData: return "Проектные данные";
    case kNodeDesignPoints: return "Каталог точек";
    case kNodeRoutes: return "Вычисления по трассам";
    case kNodeStakeOut: return "Выносные элементы";
    case kNodePerpStakeOut: return "Метод перпендикуляров";
    case kNodeAreas: return "Вычисление площадей";
    default: return {};
    }
}

// Example: a task with identifier 3 and no description is labelled "Задача 3"; a non-empty
// description is shown as it is.
std::string TaskNodeText(const std::string& description, int32_t id) {
    return description.empty() ? Format("Задача %d", id) : description;
}

std::string PlanTaskNodeText(const CPlanTask& task) { return TaskNodeText(task.m_strName, task.GetId()); }

std::string HeightTaskNodeText(const CHeightTask& task) { return TaskNodeText(task.m_strName, task.GetId()); }

std::string TraverseNodeText(int32_t id) { return Format("Ход %d", id); }

std::string StationNodeText(const std::string& name) { return Format("Станция %s", name); }

std::string BaseLineNodeText(const std::string& start, const std::string& end) {
    return Format("%s - %s", start, end);
}

// The caption is used only when the chain's own name is empty.
std::string ChainNodeText(const CPointChain& chain, const std::string& caption) {
    return chain.m_strName.empty() ? caption : chain.m_strName;
}
