/*
 * Paints one frame of the table onto the viewport: the visible rows from the scroll's top row
 * down, then the header over them, then the open editor on top. A CTablePainter is built for each
 * paint event from the sheet, the controller and the viewport size. ForEachColumn walks the shown
 * columns from the scroll's left display index, and ForEachPart splits groups into their shown
 * sub-columns, so the header and the cells of every row share the same x positions. Text positions
 * in the editor are measured on code-point prefixes to match the editor's caret and selection
 * indices.
 */
#include "ui/table/TablePainter.h"

#include <QApplication>
#include <QPalette>
#include <string>

#include "grid/columns/TextColumns.h"
#include "grid/controller/GridController.h"
#include "model/codes/CodeTable.h"
#include "ui/table/CheckGlyphs.h"
#include "ui/table/CodePictures.h"
#include "ui/table/EditorGeometry.h"

using namespace grid;
using tablebox::kTextPadding;

namespace {

// Fixed colours for grid lines, header, read-only and selected faces; the plain cell face and text
// colour come from the application palette instead.
const QColor kGridLine(0xC0, 0xC0, 0xC0);
const QColor kHeaderFace(0xEC, 0xEC, 0xEC);
const QColor kReadOnlyFace(0xF2, 0xF2, 0xF2);
const QColor kReadOnlyText(0x70, 0x70, 0x70);
const QColor kSelectedFace(0xD6, 0xE6, 0xFA);
const QColor kSelectedMark(0x30, 0x60, 0xB0);
// The row header of a row the project cannot keep as it is (a point row without a name).
const QColor kUnsavedFace(0xF5, 0xB0, 0x60);
const QColor kEditorSelection(0x30, 0x60, 0xB0);
// The marks after the angle fields: degrees, minutes, seconds.
const char* const kAngleMarks[] = {"°", "'", "\""};

// The characters of a text counted as the editor counts them (code points).
QString Prefix(const std::u32string& text, size_t count) {
    // The count is held to the text's length, so a caret or selection end past the end gives the
    // whole text.
    return QString::fromStdU32String(text.substr(0, std::min(count, text.size())));
}

// The caption as it fits a header cell: whole on one line, else broken into the lines a
// two-line cell holds, else cut with an ellipsis (a cell too narrow even for that shows the
// first letter; the whole caption is the header's tool tip).
QString FitCaption(const QFontMetrics& metrics, const QString& caption, const QRect& rect, int& flags) {
    flags = Qt::AlignCenter;
    if (metrics.horizontalAdvance(caption) <= rect.width()) return caption;
    // Wrapping is tried only when the cell has room for two header lines, less 2 pixels, and the
    // caption has a space to break at; the wrapped text is taken if it fits the width and
    // overflows the height by at most 2 pixels.
    if (rect.height() >= 2 * kHeaderHeight - 2 && caption.contains(QLatin1Char(' '))) {
        const QRect needed = metrics.boundingRect(rect, Qt::AlignCenter | Qt::TextWordWrap, caption);
        if (needed.width() <= rect.width() && needed.height() <= rect.height() + 2) {
            flags |= Qt::TextWordWrap;
            return caption;
        }
    }
    const QString elided = metrics.elidedText(caption, Qt::ElideRight, rect.width());
    // An elision of one character or none keeps no letter of the caption, so its first letter is
    // shown instead.
    return elided.size() > 1 ? elided : caption.left(1);
}

}  // namespace

CTablePainter::CTablePainter(QPainter& painter, const CGridSheet& sheet, const CGridController& controller, QSize size)
    : m_Painter(painter), m_Sheet(sheet), m_Controller(controller), m_Size(size), m_nHeaderHeight(GetHeaderHeight(sheet)) {}

template <class F>
void CTablePainter::ForEachColumn(F f) const {
    const std::vector<int>& order = m_Sheet.GetDisplayOrder();
    int left = kRowHeaderWidth;
    for (size_t index = static_cast<size_t>(std::max(m_Controller.GetScroll().m_nLeftColumn, 0));
         index < order.size() && left < m_Size.width(); ++index) {
        const CGridColumn* column = m_Sheet.GetColumn(order[index]);
        if (!column->IsShown()) continue;
        f(left, order[index], *column);
        left += column->GetWidth();
    }
}

template <class F>
void CTablePainter::ForEachPart(int top, int height, F f) const {
    ForEachColumn([&](int left, int columnId, const CGridColumn& column) {
        const int subs = column.GetSubColumnCount();
        if (subs == 0) f(QRect(left, top, column.GetWidth(), height), columnId, -1, column);
        for (int sub = 0; sub < subs; ++sub) {
            const CGridColumn* part = column.GetSubColumn(sub);
            if (!part->IsShown()) continue;
            f(QRect(left, top, part->GetWidth(), height), columnId, sub, *part);
            left += part->GetWidth();
        }
    });
}

void CTablePainter::Paint() {
    // The background is filled first, so the space past the last row or column shows the base
    // colour.
    m_Painter.fillRect(QRect(QPoint(0, 0), m_Size), QApplication::palette().color(QPalette::Base));
    const int first = m_Controller.GetScroll().m_nTopRow;
    // In the journal layout the row above the first shows the lower half of its shifted cells.
    const int from = std::max(first, 0) - (first > 0 && m_Sheet.IsJournalLayout() ? 1 : 0);
    for (int row = from, top = m_nHeaderHeight - (std::max(first, 0) - from) * kRowHeight;
         m_Sheet.IsRow(row) && top < m_Size.height(); ++row, top += kRowHeight) {
        PaintRow(row, top);
    }
    // Painted after the rows, so the shifted cells of the row above the first are covered up to
    // the header's edge.
    PaintHeader();
    const CCellEditor& editor = m_Controller.GetEditor();
    // The editor comes last, over the current cell and its frame.
    if (editor.IsOpen()) PaintEditor(editor);
}

void CTablePainter::PaintHeader() {
    const QRect corner(0, 0, kRowHeaderWidth, m_nHeaderHeight);
    m_Painter.fillRect(corner, kHeaderFace);
    m_Painter.setPen(kGridLine);
    m_Painter.drawRect(corner.adjusted(0, 0, -1, -1));
    // A group's own caption spans its shown sub-columns on the upper line; the other columns
    // fill both lines.
    ForEachColumn([&](int left, int columnId, const CGridColumn& column) {
        // A group's caption takes only the upper line, kHeaderHeight tall, from the group's left
        // edge across its whole width.
        if (column.GetSubColumnCount() > 0) PaintHeaderCell(QRect(left, 0, column.GetWidth(), kHeaderHeight), column, columnId, -1);
    });
    ForEachPart(0, m_nHeaderHeight, [&](QRect rect, int columnId, int sub, const CGridColumn& part) {
        // A sub-column's caption takes the lower line; a plain column keeps the full header height
        // from 0.
        if (sub >= 0) rect.setTop(kHeaderHeight);
        PaintHeaderCell(rect, part, columnId, sub);
    });
}

void CTablePainter::PaintHeaderCell(const QRect& rect, const CGridColumn& column, int columnId, int sub) {
    m_Painter.fillRect(rect, kHeaderFace);
    m_Painter.setPen(kGridLine);
    m_Painter.drawRect(rect.adjusted(0, 0, -1, -1));
    // The sort arrow shows only on a leaf: both the sort column and the sort sub must match, and a
    // column with sub-columns never shows one.
    const bool sorted = m_Controller.GetSortColumn() == columnId && m_Controller.GetSortSub() == sub && sub >= -1 &&
                        column.GetSubColumnCount() == 0;
    QRect textRect = rect.adjusted(1, 0, -1, 0);
    if (sorted && rect.width() > 20) {
        // A small triangle at the right: up for ascending, down for descending.
        const int x = rect.right() - 8;
        const int y = rect.center().y();
        const bool up = m_Controller.IsSortAscending();
        const QPoint tip(x + 3, up ? y - 2 : y + 2);
        const QPolygon triangle({QPoint(x, up ? y + 2 : y - 2), QPoint(x + 6, up ? y + 2 : y - 2), tip});
        m_Painter.setBrush(Qt::darkGray);
        m_Painter.setPen(Qt::NoPen);
        m_Painter.drawPolygon(triangle);
        m_Painter.setBrush(Qt::NoBrush);
        textRect.setRight(x - 2);
    }
    const QString caption = QString::fromStdString(column.GetHeader());
    m_Painter.setPen(QApplication::palette().color(QPalette::ButtonText));
    int flags = Qt::AlignCenter;
    const QString shown = FitCaption(m_Painter.fontMetrics(), caption, textRect, flags);
    m_Painter.save();
    // Clipped to the cell less its borders, so wrapped or overflowing text stays off the
    // neighbouring headers.
    m_Painter.setClipRect(rect.adjusted(1, 0, -1, 0));
    m_Painter.drawText(textRect, flags, shown);
    m_Painter.restore();
}

void CTablePainter::PaintRow(int row, int top) {
    // Cells first, each moved down by its journal shift, then the row header, then a 2-pixel black
    // frame round the current cell when this is its row.
    ForEachPart(top, kRowHeight, [&](const QRect& rect, int columnId, int sub, const CGridColumn& column) {
        PaintCell(rect.translated(0, GetJournalShift(m_Sheet, columnId, sub)), row, columnId, sub, column);
    });
    PaintRowHeader(row, top);
    const CGridCell& current = m_Sheet.GetCurrent();
    if (current.m_nRow != row) return;
    const QRect cell = ToQRect(GetCellRect(m_Sheet, m_Controller.GetScroll(), row, current.m_nColumn, current.m_nSub));
    if (cell.width() <= 0) return;
    m_Painter.setPen(QPen(Qt::black, 2));
    m_Painter.setBrush(Qt::NoBrush);
    m_Painter.drawRect(cell.adjusted(1, 1, -1, -1));
}

void CTablePainter::PaintCell(const QRect& rect, int row, int columnId, int sub, const CGridColumn& column) {
    // Read-only wins over selection: a read-only cell of a selected row keeps the grey face,
    // whether the row or the cell alone forbids editing.
    const bool readOnly = !m_Sheet.IsRowEditable(row) || m_Sheet.IsReadOnly(row, columnId, sub);
    const QColor face = readOnly ? kReadOnlyFace : m_Sheet.IsSelected(row) ? kSelectedFace
                                                  : QApplication::palette().color(QPalette::Base);
    m_Painter.fillRect(rect, face);
    m_Painter.setPen(kGridLine);
    // Only the right and bottom edges are drawn; the left and top come from the neighbouring cell
    // and row, so no line is doubled.
    m_Painter.drawLine(rect.topRight(), rect.bottomRight());
    m_Painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    if (column.GetKind() == kColumnCheck) {
        const bool checked = m_Sheet.GetCheck(row, columnId, sub);
        // A check cell shows only its picture, greyed when read-only, and never text.
        PaintCheckPicture(m_Painter, rect, CheckPictureOf(column.Options().m_nPicture, checked), checked, !readOnly);
        return;
    }
    // A column set to hide text shows only its face and lines.
    if (column.Options().m_bHideText) return;
    const QString text = QString::fromStdString(m_Sheet.GetText(row, columnId, sub));
    if (text.isEmpty()) return;
    m_Painter.setPen(readOnly ? kReadOnlyText : QApplication::palette().color(QPalette::Text));
    QRect textRect = rect.adjusted(kTextPadding, 0, -kTextPadding, 0);
    if (const CCodedColumn* coded = column.GetCodedColumn()) {
        // A coded column draws the picture of the row's item before the text and moves the text 2
        // pixels past it; with no item or no picture the pixmap is null and the text keeps its
        // place.
        const CCodeItem* item = coded->ItemOf(m_Sheet.GetRowId(row));
        if (const QPixmap& picture = CodePicture(item ? item->m_strPicturePath : std::string()); !picture.isNull()) {
            m_Painter.drawPixmap(textRect.left(), rect.center().y() - picture.height() / 2, picture);
            textRect.setLeft(textRect.left() + picture.width() + 2);
        }
    }
    // Numeric kinds align right and the others left; text too wide for the cell is cut with an
    // ellipsis at the right.
    const Qt::Alignment alignment = (IsNumericColumnKind(column.GetKind()) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    m_Painter.drawText(textRect, alignment, m_Painter.fontMetrics().elidedText(text, Qt::ElideRight, textRect.width()));
}

void CTablePainter::PaintRowHeader(int row, int top) {
    const QRect rect(0, top, kRowHeaderWidth, kRowHeight);
    m_Painter.fillRect(rect, m_Sheet.IsRowUnsaved(row) ? kUnsavedFace : kHeaderFace);
    m_Painter.setPen(kGridLine);
    m_Painter.drawRect(rect.adjusted(0, 0, -1, -1));
    const bool selected = m_Sheet.IsSelected(row);
    // A selected row's header is filled with the dark mark, inset 2 pixels, so the current-row
    // triangle turns white over it.
    if (selected) m_Painter.fillRect(rect.adjusted(2, 2, -2, -2), kSelectedMark);
    if (m_Sheet.GetCurrent().m_nRow != row) return;
    // The current row: a triangle pointing at its cells.
    const int y = rect.center().y();
    const QPolygon triangle({QPoint(5, y - 4), QPoint(10, y), QPoint(5, y + 4)});
    m_Painter.setPen(Qt::NoPen);
    m_Painter.setBrush(selected ? Qt::white : Qt::black);
    m_Painter.drawPolygon(triangle);
    m_Painter.setBrush(Qt::NoBrush);
}

void CTablePainter::PaintEditor(const CCellEditor& editor) {
    const CGridCell& cell = editor.GetCell();
    // The editor covers the current cell's rect, inset 1 pixel at the sides and 2 at the top and
    // bottom.
    QRect rect = ToQRect(GetCellRect(m_Sheet, m_Controller.GetScroll(), cell.m_nRow, cell.m_nColumn, cell.m_nSub));
    // A cell of the row above the first (shifted down by the journal layout) reaches into the
    // view by half: the editor keeps below the header.
    if (rect.width() <= 0 || rect.bottom() < m_nHeaderHeight) return;
    rect.setTop(std::max(rect.top(), m_nHeaderHeight));
    rect.adjust(1, 2, -1, -2);
    m_Painter.fillRect(rect, QApplication::palette().color(QPalette::Base));
    switch (editor.GetMode()) {
    case EEditorMode::Text:
        PaintEditLine(rect, editor.GetTextEdit(), true, Qt::AlignLeft);
        break;
    case EEditorMode::Fields: {
        const int count = editor.GetFieldCount();
        for (int field = 0; field < count; ++field) {
            const QRect part = AngleFieldRect(rect, field, count);
            // When count is below CCellEditor::kFieldCount the last field takes the minutes mark
            // whatever its index: two fields show degrees then minutes.
            const QString mark = field == count - 1 && count < CCellEditor::kFieldCount ? QStringLiteral("'")
                                                                                         : QString::fromUtf8(kAngleMarks[field]);
            const int markWidth = m_Painter.fontMetrics().horizontalAdvance(mark) + 1;
            m_Painter.setPen(QApplication::palette().color(QPalette::Text));
            // The mark sits at the right of its part in a space 1 pixel wider than its glyph; the
            // digits end just left of it, and only the field the editor is on shows its caret and
            // selection.
            m_Painter.drawText(part.adjusted(part.width() - markWidth, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, mark);
            PaintEditLine(part.adjusted(0, 0, -markWidth, 0), editor.GetFieldEdit(field), field == editor.GetField(),
                          Qt::AlignRight);
        }
        break;
    }
    case EEditorMode::List: {
        // The chosen value with the drop-down button; the list opens as a popup.
        const int index = editor.GetListIndex();
        // An index below 0 means nothing is chosen yet, and the value shows empty.
        const QString text = index >= 0 ? QString::fromStdString(editor.GetListItems()[static_cast<size_t>(index)]) : QString();
        m_Painter.setPen(QApplication::palette().color(QPalette::Text));
        // The text stops one rect-height short of the right, leaving room for the button, a square
        // as wide as the rect is high.
        m_Painter.drawText(rect.adjusted(kTextPadding - 2, 0, -rect.height(), 0), Qt::AlignLeft | Qt::AlignVCenter, text);
        const QRect button(rect.right() - rect.height() + 1, rect.top(), rect.height(), rect.height());
        m_Painter.fillRect(button, kHeaderFace);
        const QPoint c = button.center();
        m_Painter.setPen(Qt::NoPen);
        m_Painter.setBrush(Qt::black);
        m_Painter.drawPolygon(QPolygon({QPoint(c.x() - 3, c.y() - 1), QPoint(c.x() + 3, c.y() - 1), QPoint(c.x(), c.y() + 2)}));
        m_Painter.setBrush(Qt::NoBrush);
        break;
    }
    case EEditorMode::Closed:
        break;
    }
}

void CTablePainter::PaintEditLine(const QRect& rect, const CTextEdit& edit, bool active, Qt::Alignment alignment) {
    // Draws one edit line clipped to rect: the text, then, for the active line only, its selection
    // redrawn in white over the blue fill and a 1-pixel caret.
    const std::u32string text = QString::fromStdString(edit.GetText()).toStdU32String();
    const QString whole = QString::fromStdU32String(text);
    const QFontMetrics& metrics = m_Painter.fontMetrics();
    const int textWidth = metrics.horizontalAdvance(whole);
    // Right-aligned fields keep their digits at the mark; a long text shows its caret end.
    int left = rect.left() + kTextPadding - 2;
    // Right alignment ends the text at the rect's right edge: a 30-pixel text in a rect ending at
    // x 100 starts at 70.
    if (alignment & Qt::AlignRight) left = rect.right() - textWidth;
    const int caretX = left + metrics.horizontalAdvance(Prefix(text, edit.GetCaret()));
    if (caretX > rect.right()) left -= caretX - rect.right();
    m_Painter.save();
    m_Painter.setClipRect(rect);
    if (active && edit.HasSelection()) {
        const int from = left + metrics.horizontalAdvance(Prefix(text, edit.GetSelectionStart()));
        const int to = left + metrics.horizontalAdvance(Prefix(text, edit.GetSelectionEnd()));
        // Built from corners, a QRect includes both ends, so to - 1 makes the fill exactly to -
        // from pixels wide.
        m_Painter.fillRect(QRect(QPoint(from, rect.top()), QPoint(to - 1, rect.bottom())), kEditorSelection);
    }
    m_Painter.setPen(QApplication::palette().color(QPalette::Text));
    m_Painter.drawText(QRect(left, rect.top(), textWidth + 1, rect.height()), Qt::AlignLeft | Qt::AlignVCenter, whole);
    if (active && edit.HasSelection()) {
        // The selected characters again in white over the selection.
        const size_t start = edit.GetSelectionStart();
        const int from = left + metrics.horizontalAdvance(Prefix(text, start));
        // The selection's code points from start to its end, measured and drawn at the same x as
        // in the whole text.
        const QString selected = QString::fromStdU32String(text.substr(start, edit.GetSelectionEnd() - start));
        m_Painter.setPen(Qt::white);
        m_Painter.drawText(QRect(from, rect.top(), metrics.horizontalAdvance(selected) + 1, rect.height()),
                           Qt::AlignLeft | Qt::AlignVCenter, selected);
    }
    if (active) {
        // The caret is measured again from the final left, so it follows any shift made for a long
        // text.
        const int x = left + metrics.horizontalAdvance(Prefix(text, edit.GetCaret()));
        m_Painter.setPen(Qt::black);
        m_Painter.drawLine(x, rect.top() + 1, x, rect.bottom() - 1);
    }
    m_Painter.restore();
}
