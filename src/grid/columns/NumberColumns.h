#pragma once
// The numeric kinds of grid columns: 32-bit integers (kind 1, "%d"), reals (kind 2, "%f" or
// the column's decimals) and angles in radians (kind 12, shown in degrees, minutes and
// seconds). They share the range check, refuse numbers that are not finite and never hold one.

#include <string>

#include "grid/columns/GridColumn.h"

// The range message for a value outside the options' range, "" otherwise.
std::string CheckNumberRange(const CGridColumnOptions& options, const CCellValue& value);

template <class T>
class TNumberColumn : public TStoredColumn<T> {
public:
    TNumberColumn(std::string header, int tag, int width, int kind, const CGridSettings* settings)
        : TStoredColumn<T>(std::move(header), tag, width, kind, settings) {}
    // "Значение должно быть в пределах от %f до %f" for a value outside [min, max] when
    // min != max; an empty cell is never out of range.
    std::string CheckRange(const CCellValue& value) const override { return CheckNumberRange(this->Options(), value); }
};

class CIntegerColumn : public TNumberColumn<int32_t> {
public:
    CIntegerColumn(std::string header, int tag, int width, const CGridSettings* settings);

    std::string FormatValue(const CCellValue& value) const override;
    // A number as a whole (see ReadNumberInput), taken by the integer field rule ("12.7" is
    // 12); a number beyond 32 bits is refused with the range message of the 32-bit limits.
    bool ParseInput(std::string_view text, CCellValue& value, std::string& message) const override;

protected:
    CCellValue Convert(CCellValue value) const override;
};

// The kinds that hold a double.
class CDoubleColumn : public TNumberColumn<double> {
public:
    using TNumberColumn<double>::TNumberColumn;

protected:
    // A text is read by the kind's ParseInput; a value that is not finite becomes empty.
    CCellValue Convert(CCellValue value) const override;
};

class CRealColumn : public CDoubleColumn {
public:
    CRealColumn(std::string header, int tag, int width, const CGridSettings* settings);
    std::string FormatValue(const CCellValue& value) const override;
    bool ParseInput(std::string_view text, CCellValue& value, std::string& message) const override;
};

// Kind 12: radians, any sign. The seconds of the text take the angle decimals of the sheet.
class CAngleColumn : public CDoubleColumn {
public:
    CAngleColumn(std::string header, int tag, int width, const CGridSettings* settings);
    std::string FormatValue(const CCellValue& value) const override;
    // The cell text, "d m s" or "d,m,s", read by ReadAngleText: refused unless it means an angle.
    bool ParseInput(std::string_view text, CCellValue& value, std::string& message) const override;
};
