#pragma once
// Kind 3: a check (boolean) per row, drawn as a picture chosen by the model and toggled by
// Space or a double-click. It has no text and no empty cells; a new row takes the column's
// default (or the value of the row above with the inherit option).

#include <string>

#include "grid/columns/GridColumn.h"

class CCheckColumn : public TStoredColumn<bool> {
public:
    CCheckColumn(std::string header, int tag, int width, const CGridSettings* settings);

    std::string FormatValue(const CCellValue& value) const override;
    // A text other than "", "0" and blanks is a tick.
    bool ParseInput(std::string_view text, CCellValue& value, std::string& message) const override;

protected:
    CCellValue Convert(CCellValue value) const override;
    CCellValue NewCellValue() const override { return Options().m_bCheckDefault; }
};
