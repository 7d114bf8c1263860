#pragma once
// The text kinds of grid columns: plain text (kind 0), text that a commit assigns to every
// selected row (kind 4), and coded text (kind 5) that offers the values of a code table in a
// drop-down list. An empty text is an empty cell.

#include <string>
#include <vector>

#include "grid/columns/GridColumn.h"

class CCodeTable;
struct CCodeItem;

class CTextColumn : public TStoredColumn<std::string> {
public:
    CTextColumn(std::string header, int tag, int width, const CGridSettings* settings, int kind = kColumnText);

    std::string FormatValue(const CCellValue& value) const override;
    // With the unique option the blanks at both ends are trimmed.
    bool ParseInput(std::string_view text, CCellValue& value, std::string& message) const override;

    // Values offered in a drop-down list instead of a text editor (empty: a text editor).
    void SetListValues(std::vector<std::string> values) { m_ListValues = std::move(values); }
    const std::vector<std::string>& GetListValues() const { return m_ListValues; }

protected:
    CCellValue Convert(CCellValue value) const override;

private:
    std::vector<std::string> m_ListValues;
};

// Kind 4: assign-to-selection is on; the widget draws no text while the hide-text option is set.
class CSelectTextColumn : public CTextColumn {
public:
    CSelectTextColumn(std::string header, int tag, int width, const CGridSettings* settings,
                      int kind = kColumnSelectText);
};

// Kind 5: the code-table name ("SC", "ST", "SP"); whoever loads that table gives its codes as
// the list values. The code of a point-code column is shown zero-padded to the code length
// (the value keeps the code as it was given).
class CCodedColumn : public CSelectTextColumn {
public:
    CCodedColumn(std::string header, int tag, int width, const CGridSettings* settings);

    CCodedColumn* GetCodedColumn() override { return this; }
    const std::string& GetCodeTable() const { return m_strCodeTable; }
    void SetCodeTable(std::string name) { m_strCodeTable = std::move(name); }
    // "Codes\\" + the code-table name: the key under which the table's list is held.
    std::string GetCodeTableKey() const { return "Codes\\" + m_strCodeTable; }
    // The loaded table of that name: its codes become the list values, and the window draws
    // their pictures and notes from it (null: codes are typed freely).
    void SetCodes(const CCodeTable* codes);
    const CCodeTable* GetCodes() const { return m_pCodes; }
    // The table's item of the row's code, as stored or as shown padded; null when none.
    const CCodeItem* ItemOf(int rowId) const;
    void SetPadCode(bool pad) { m_bPadCode = pad; }
    std::string FormatValue(const CCellValue& value) const override;

private:
    std::string m_strCodeTable;
    const CCodeTable* m_pCodes = nullptr;
    bool m_bPadCode = false;
};
