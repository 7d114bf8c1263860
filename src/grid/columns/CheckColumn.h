#pragma once
// Kind 3: a check (boolean) per row, drawn as a picture chosen by the model and toggled by
// Space or a double-click. It has no text and no empty cells; a new row takes the column's
// default (or the value of the row above with the inherit option).

#include <string>

#include "grid/columns/GridColumn.h"

inline constexpr const char* kCheckTextRefused =
    "Отметку ставят текстом 1, да, +, on, true, yes, x или [x], снимают текстом 0, нет, -, off, false, no или [ ].";

class CCheckColumn : public TStoredColumn<bool> {
public:
    CCheckColumn(std::string header, int tag, int width, const CGridSettings* settings);

    std::string FormatValue(const CCellValue& value) const override;
    // The natural texts of a tick and of its absence, without regard to case or blanks at the
    // ends: "1", "да", "+", "on", "true", "yes", "x", "[x]" tick; "0", "нет", "-", "off", "false",
    // "no", "[ ]" and an empty text do not. Any other text is refused with kCheckTextRefused.
    bool ParseInput(std::string_view text, CCellValue& value, std::string& message) const override;

protected:
    CCellValue Convert(CCellValue value) const override;
    CCellValue NewCellValue() const override { return Options().m_bCheckDefault; }
};
