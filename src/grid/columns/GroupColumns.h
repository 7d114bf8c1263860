#pragma once
// The kinds of grid columns that hold sub-columns under one header drawn on two lines: the
// group (kind 10, sub-columns of kinds 1..5 and 12 added by the model) and the point code
// (kind 13: the zero-padded "Код" and its "Примечания").

#include <memory>
#include <string>
#include <vector>

#include "grid/columns/GridColumn.h"

class CCodedColumn;

class CGroupColumn : public CGridColumn {
public:
    CGroupColumn(std::string header, int tag, int width, const CGridSettings* settings, int kind = kColumnGroup);

    // The sum of the widths of the visible sub-columns (the own width while it has none).
    int GetWidth() const override;
    CGridColumn* AddSubColumn(const std::string& header, int tag, int width, int kind) override;
    int GetSubColumnCount() const override { return static_cast<int>(m_SubColumns.size()); }
    CGridColumn* GetSubColumn(int sub) override;

    void ResizeRows(size_t rowIdCount) override;
    void ClearRow(int rowId) override;
    // A group holds no values of its own and shows no text.
    CCellValue GetCell(int) const override { return {}; }
    std::string FormatValue(const CCellValue&) const override { return {}; }

protected:
    CCellValue Convert(CCellValue) const override { return {}; }
    void StoreCell(int, CCellValue) override {}
    CGridColumn* Append(std::unique_ptr<CGridColumn> column);

private:
    std::vector<std::unique_ptr<CGridColumn>> m_SubColumns;
};

// Kind 13: sub-column 0 is the code (coded, padded on the left with "0" to the code length of
// the sheet), sub-column 1 the notes (text); both take the width given. It takes no further
// sub-columns.
class CPointCodeColumn : public CGroupColumn {
public:
    CPointCodeColumn(std::string header, int tag, int width, const CGridSettings* settings);

    CGridColumn* AddSubColumn(const std::string& header, int tag, int width, int kind) override;
    CCodedColumn* GetCodedColumn() override;
};
