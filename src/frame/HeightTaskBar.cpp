/*
 * Maps the height tasks' stored class and section measure to and from the indices of the dialog
 * bar's two lists, and tells which node kinds make those lists active.
 */
#include "frame/HeightTaskBar.h"

#include <algorithm>

#include "model/records/HeightTask.h"
#include "outline/NodeKinds.h"

const std::vector<std::string>& HeightClassNames() {
    static const std::vector<std::string> names = {"2 класс", "3 класс", "4 класс", "Техническое"};
    return names;
}

const std::vector<std::string>& SectionMeasureNames() {
    static const std::vector<std::string> names = {"Длина", "Штативы"};
    return names;
}

bool IsHeightNode(uint8_t nodeKind) {
    return nodeKind == kNodeHeightTasks || nodeKind == kNodeHeightTask || nodeKind == kNodeHeightLine;
}

// Clamps a stored class past the list's end to the last entry: m_nClass 7 shows index 3,
// "Техническое".
int ClassIndexOf(const CHeightTaskList& tasks) {
    return std::min<int>(tasks.m_nClass, static_cast<int>(HeightClassNames().size()) - 1);
}

int MeasureIndexOf(const CHeightTaskList& tasks) { return tasks.m_nSectionMeasure == 0 ? 0 : 1; }

// Out-of-range indices and the class already set both return false without writing.
bool ChooseClass(CHeightTaskList& tasks, int index) {
    if (index < 0 || index >= static_cast<int>(HeightClassNames().size()) || index == tasks.m_nClass) return false;
    tasks.m_nClass = static_cast<uint16_t>(index);
    return true;
}

bool ChooseMeasure(CHeightTaskList& tasks, int index) {
    if ((index != 0 && index != 1) || index == MeasureIndexOf(tasks)) return false;
    tasks.m_nSectionMeasure = static_cast<uint16_t>(index);
    return true;
}
