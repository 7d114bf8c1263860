#pragma once
// Paints a grid sheet as the table box shows it: the header (two lines where the sheet has
// group columns), the row-header column with the selected and current marks (and the mark of a
// row the project cannot keep as it is), the visible rows only, check cells as check boxes,
// read-only cells greyed, the current cell framed, and the in-place editor of the controller
// over its cell.

#include <QPainter>
#include <QSize>

class CGridController;
class CGridSheet;
class CGridColumn;
class CCellEditor;
struct CGridCell;

class CTablePainter {
public:
    CTablePainter(QPainter& painter, const CGridSheet& sheet, const CGridController& controller, QSize size);
    void Paint();

private:
    void PaintHeader();
    void PaintHeaderCell(const QRect& rect, const CGridColumn& column, int columnId, int sub);
    void PaintRow(int row, int top);
    void PaintCell(const QRect& rect, int row, int columnId, int sub, const CGridColumn& column);
    void PaintRowHeader(int row, int top);
    void PaintEditor(const CCellEditor& editor);
    void PaintEditLine(const QRect& rect, const class CTextEdit& edit, bool active, Qt::Alignment alignment);
    // Calls f(left, columnId, column) for every shown column from the scroll's left column.
    template <class F>
    void ForEachColumn(F f) const;
    // Calls f(rect, columnId, sub, column) for every shown part of a row band from the left column.
    template <class F>
    void ForEachPart(int top, int height, F f) const;

    QPainter& m_Painter;
    const CGridSheet& m_Sheet;
    const CGridController& m_Controller;
    QSize m_Size;
    int m_nHeaderHeight;
};
