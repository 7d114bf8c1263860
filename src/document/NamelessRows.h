#pragma once
// Rows without a point name, which a saved project cannot keep as they are: a catalogue row
// without a name is no point at all, a traverse or levelling point without one is not read
// back, and what is typed into a route, parcel or stake-out point lives in the design point of
// its name. Saving names such rows, in the words of the tables, and asks before it goes on.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CPrompt;
class CSurveyObject;

inline constexpr const char* kNamelessRowsQuestion =
    "Строки без имени пункта не будут сохранены: %s. Сохранить проект?";

// One such row: the table it stands in ("каталог", "ход 1", "трасса 2" ...) and its number
// there, counted from 1.
struct CNamelessRow {
    std::string m_strPlace;
    int m_nRow = 0;

    bool operator==(const CNamelessRow&) const = default;
};

// The place a table of the given node key stands for in the question; empty for the nodes
// whose rows need no point name.
std::string NamelessRowPlace(const CSurveyObject& object, uint32_t nodeKey);

// The records of the object whose point name is empty (traverse and levelling points, the
// points of routes, parcels and stake-out tasks), in the order of the project.
std::vector<CNamelessRow> FindNamelessRows(const CSurveyObject& object);

// The saving question, or nullopt when no row would be left out. shown: the rows of the open
// table, which may hold values no record has yet (a catalogue row waiting for its name); they
// speak for their place, in the order the table shows them.
std::optional<std::string> NamelessRowsQuestion(const CSurveyObject& object,
                                                const std::vector<CNamelessRow>& shown = {});

// Asks the question when there is one; true when saving may go on (nothing to ask, or "Да").
bool ConfirmNamelessRows(const CSurveyObject& object, const std::vector<CNamelessRow>& shown, CPrompt& prompt);
