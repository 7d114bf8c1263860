#pragma once
// Point names that are not stable (a double quote, a backquote, a control character, blanks at
// the ends; see StableNameForm) get their stable form when they enter the project, numbered
// when that form is taken, so that every record names a point alike and two points never
// become one when the project is saved and opened again. Readers of other forms (archives, task files) and other
// projects hand over any bytes; this is where their names become the project's.

#include <optional>
#include <string>

class CPlanTask;
class CSurveyObject;

inline constexpr const char* kPointNamesChanged =
    "Имена пунктов, которые нельзя записать в файл проекта (с кавычками, управляющими символами "
    "или пробелами по краям), изменены: %s.";

// Renames every such point of the object, in its catalogues and in every record that names it.
// The names of joining, the project the object is about to be merged into, count as taken.
// Returns the message for the user, or nullopt when no name had to change.
std::optional<std::string> MakePointNamesWritable(CSurveyObject& object, const CSurveyObject* joining = nullptr);
// The same for one planar task about to join the object.
std::optional<std::string> MakePointNamesWritable(CPlanTask& task, const CSurveyObject& joining);
