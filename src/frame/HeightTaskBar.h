#pragma once
// The dialog bar's two lists, "Класс:" and "Размерность:", show and set the class and the
// section measure of the project's height networks; they take input while a height network
// node is shown.

#include <cstdint>
#include <string>
#include <vector>

class CHeightTaskList;

const std::vector<std::string>& HeightClassNames();    // "2 класс" … "Техническое"
const std::vector<std::string>& SectionMeasureNames(); // "Длина", "Штативы"

// True for "Высотные сети", a height task and a levelling line.
bool IsHeightNode(uint8_t nodeKind);

// The list index the tasks show (any non-zero measure counts set-ups).
int ClassIndexOf(const CHeightTaskList& tasks);
int MeasureIndexOf(const CHeightTaskList& tasks);
// Sets the value the user chose; false when it was already so (nothing changes).
bool ChooseClass(CHeightTaskList& tasks, int index);
bool ChooseMeasure(CHeightTaskList& tasks, int index);
