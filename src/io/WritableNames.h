#pragma once
// Point names that the project file cannot carry as they are (a double quote, a backquote, a
// line break or NUL; see WrittenNameForm) get the form the file carries when they enter the
// project, numbered when that form is taken, so that two points never become one when the
// project is saved and opened again. Readers of other forms (archives, task files) and other
// projects hand over any bytes; this is where their names become the project's.

#include <optional>
#include <string>

class CPlanTask;
class CSurveyObject;

inline constexpr const char* kPointNamesChanged =
    "Имена пунктов, которые нельзя записать в файл проекта (с кавычками, переводом строки или "
    "нулевым символом), изменены: %s.";

// Renames every such point of the object, in its catalogues and in every record that names it.
// The names of joining, the project the object is about to be merged into, count as taken.
// Returns the message for the user, or nullopt when no name had to change.
std::optional<std::string> MakePointNamesWritable(CSurveyObject& object, const CSurveyObject* joining = nullptr);
// The same for one planar task about to join the object.
std::optional<std::string> MakePointNamesWritable(CPlanTask& task, const CSurveyObject& joining);
