// Tool tips of the table: a header's whole caption, why a read-only cell takes no edit, the
// meaning of a check cell's picture in its state, and the note of a code from the code table
// (found also when typed without its zeros).
#include "grid/CellHints.h"

#include <gtest/gtest.h>

#include "core/text/Encoding.h"
#include "grid/CheckPictures.h"
#include "grid/GridSheet.h"
#include "grid/columns/TextColumns.h"
#include "model/codes/CodeTable.h"

namespace {

TEST(CellHints, HeadersChecksAndCodesExplainThemselves) {
    CCodeTable codes;
    codes.LoadFromText(Utf8ToCp1251("<SC\n0101 0 x Репер\n0102\n"), "SC");
    CGridSheet sheet;
    sheet.Settings().m_nCodeLength = 4;
    sheet.AddColumn("Тип пункта", 0, 18, kColumnCheck)->Options().m_nPicture = check_picture::kPointType;
    CGridColumn* code = sheet.AddColumn("Код", 1, 70, kColumnPointCode);
    code->GetCodedColumn()->SetCodes(&codes);
    sheet.AddRow(3);
    sheet.SetCheck(0, 0, -1, true);
    sheet.SetText(0, 1, 0, "101");
    sheet.SetText(1, 1, 0, "0102");
    sheet.SetText(2, 1, 0, "0999");

    const struct {
        CGridHit m_Hit;
        std::string m_strHint;
    } cases[] = {
        {{EGridArea::Header, false, -1, 0, -1}, "Тип пункта"},
        {{EGridArea::Header, false, -1, 1, 1}, "Примечания"},
        {{EGridArea::Cell, false, 0, 0, -1}, "Исходный пункт"},
        {{EGridArea::Cell, false, 1, 0, -1}, "Определяемый пункт"},
        {{EGridArea::Cell, false, 0, 1, 0}, "Репер"},  // "101" shown as 0101
        {{EGridArea::Cell, false, 1, 1, 0}, ""},       // a code without a note
        {{EGridArea::Cell, false, 2, 1, 0}, ""},       // a code the table does not know
        {{EGridArea::Cell, false, 0, 1, 1}, ""},       // the notes cell
        {{EGridArea::Cell, false, 7, 0, -1}, ""},      // below the last row
        {{EGridArea::RowHeader, false, 0, -1, -1}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CellHint(sheet, c.m_Hit), c.m_strHint) << c.m_Hit.m_nRow << "," << c.m_Hit.m_nColumn << "," << c.m_Hit.m_nSub;
}

// A sheet whose second row is read-only in its one column, saying why.
class CReasonSheet : public CGridSheet {
public:
    bool IsReadOnly(int row, int, int) const override { return row == 1; }
    std::string ReadOnlyReason(int row, int, int) const override { return row == 1 ? "Вычисляется" : ""; }
};

TEST(CellHints, AReadOnlyCellSaysWhyItTakesNoEdit) {
    CReasonSheet sheet;
    sheet.AddColumn("S (м)", 0, 90, kColumnReal);
    sheet.AddRow(2);
    EXPECT_EQ(CellHint(sheet, {EGridArea::Cell, false, 1, 0, -1}), "Вычисляется");
    EXPECT_EQ(CellHint(sheet, {EGridArea::Cell, false, 0, 0, -1}), "");
    EXPECT_EQ(CellHint(sheet, {EGridArea::Header, false, -1, 0, -1}), "S (м)");
}

}  // namespace
