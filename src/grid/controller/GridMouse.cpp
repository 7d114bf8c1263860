// CGridController: the mouse — clicks that move the current cell and the selection, header
// clicks that sort, drags that resize or move columns, the popup menu, and double-clicks that
// toggle checks or open a row's tree node.

#include <algorithm>

#include "core/Prompt.h"
#include "grid/controller/GridController.h"

namespace {

// Node types whose rows stand for elements without tree nodes of their own. The height
// traverses (0x91) fall inside the range but their rows own the levelling lines.
constexpr int kFirstLeafNode = 0x8F;
constexpr int kLastLeafNode = 0x99;
constexpr int kHeightTraverseNode = 0x91;
// Node types whose rows must be named before their node opens.
constexpr int kNamedRowNodes[] = {0x77, 0x7C, 0x7D, 0x83, 0x84, 0x91};
constexpr const char* kNoStationName = "Не задано имя станции!";

// Inclusive range check that leaves out only the height-traverse type: for example, 0x90 and 0x99
// count as leaf tables, while 0x91 does not, so a double-click on a row header of a 0x91 table can
// still open a node.
bool IsLeafTable(int nodeType) {
    return nodeType >= kFirstLeafNode && nodeType <= kLastLeafNode && nodeType != kHeightTraverseNode;
}

// Kinds whose headers show the fixed-header cursor.
bool HasFixedHeader(const CGridColumn* column) {
    // A null column is treated as a text column, so it gets the movable-header cursor rather than
    // the fixed one.
    const int kind = column ? column->GetKind() : kColumnText;
    return kind == kColumnGroup || kind == kColumnAngle || kind == kColumnPointCode;
}

}  // namespace

// Nothing happens without a sheet or without columns. A right press goes to PressRight whatever it
// hits. A left press on a header border starts a resize only when the column is resizable; on any
// other border it does nothing at all, not even a header drag.
void CGridController::OnMousePress(int x, int y, EGridButton button, unsigned modifiers) {
    if (!m_pSheet || m_pSheet->GetColumnCount() == 0) return;
    const CGridHit hit = HitTest(*m_pSheet, m_Scroll, x, y);
    if (button == EGridButton::Right) {
        PressRight(hit, x, y);
        return;
    }
    if (hit.m_eArea == EGridArea::Header && hit.m_bBorder) {
        const CGridColumn* column = m_pSheet->GetColumn(hit.m_nColumn, hit.m_nSub);
        if (!column || !column->Options().m_bResizable) return;
        m_eDrag = EDrag::Resize;
        m_nDragColumn = hit.m_nColumn;
        m_nDragSub = hit.m_nSub;
        // The press point and the starting width are what OnMouseMove measures the new width from.
        m_nDragStartX = x;
        m_nDragStartWidth = column->GetWidth();
        m_eCursor = EGridCursor::Border;
        return;
    }
    PressLeft(hit, modifiers);
}

void CGridController::PressLeft(const CGridHit& hit, unsigned modifiers) {
    // A header press only records the column. Sorting or moving it waits for OnMouseRelease, which
    // compares the release point with this column and with m_bHeaderMoved.
    if (hit.m_eArea == EGridArea::Header) {
        m_eDrag = EDrag::Header;
        m_nDragColumn = hit.m_nColumn;
        m_nDragSub = hit.m_nSub;
        m_bHeaderMoved = false;
        return;
    }
    // Presses below the last row or in an empty table stop here; only header presses work without
    // rows.
    if (!HasRows() || hit.m_nRow < 0) return;
    if (hit.m_eArea == EGridArea::RowHeader) {
        const CGridCell current = m_pSheet->GetCurrent();
        // A row-header click keeps the current column where possible. If FindEditableInRow gives
        // row -1, the clicked row is paired with the current column and sub-column.
        const CGridCell editable = FindEditableInRow(hit.m_nRow, current);
        ClickRow(hit.m_nRow, editable.m_nRow >= 0 ? editable : CGridCell{hit.m_nRow, current.m_nColumn, current.m_nSub},
                 modifiers);
    } else if (hit.m_eArea == EGridArea::Cell) {
        const CGridCell cell{hit.m_nRow, hit.m_nColumn, hit.m_nSub};
        // A click inside the open editor only places its caret (the widget knows where).
        if (m_Editor.IsOpen() && m_Editor.GetCell() == cell) return;
        ClickRow(hit.m_nRow, cell, modifiers);
    }
}

void CGridController::ClickRow(int row, const CGridCell& cell, unsigned modifiers) {
    // A refused commit drops the click entirely, so the editor stays on its old cell.
    if (!CommitEdit()) return;
    // A Ctrl click neither moves the current cell nor starts a Select drag, so dragging afterwards
    // extends nothing.
    if ((modifiers & kGridCtrl) != 0) {
        // Flips one row; the current row is never unselected this way.
        const bool selected = m_pSheet->IsSelected(row);
        if (!(selected && row == m_pSheet->GetCurrent().m_nRow)) m_pSheet->SetSelected(row, !selected);
        OpenEditor();
        return;
    }
    SetCurrentCell(cell, (modifiers & kGridShift) != 0);
    // Marks the press as a selection drag, which OnMouseMove extends from the anchor while the
    // left button is held.
    m_eDrag = EDrag::Select;
}

void CGridController::PressRight(const CGridHit& hit, int x, int y) {
    if (hit.m_eArea == EGridArea::Header) {
        // The whole column shows as selected; no menu.
        if (!CommitEdit() || !HasRows()) return;
        const CGridColumn* column = m_pSheet->GetColumn(hit.m_nColumn);
        // Only columns with sub-columns get a sub-column, at least 0. For example, a hit with
        // m_nSub -1 on a group becomes sub 0, and a plain column gets -1.
        const int sub = column && column->GetSubColumnCount() > 0 ? std::max(hit.m_nSub, 0) : -1;
        // With no current row, row 0 is used; HasRows above guarantees that it exists.
        const int row = std::max(m_pSheet->GetCurrent().m_nRow, 0);
        m_pSheet->SetCurrent({row, hit.m_nColumn, sub});
        m_pSheet->SelectAll();
        OpenEditor();
        return;
    }
    // A table without rows still offers its menu: a new row can be added at once.
    if (!CommitEdit()) return;
    // A row outside the selection becomes the selection; inside it the selection stays, so
    // that the menu acts on all of it.
    if (hit.m_nRow >= 0 && !m_pSheet->IsSelected(hit.m_nRow)) {
        const CGridCell current = m_pSheet->GetCurrent();
        SetCurrentCell(hit.m_eArea == EGridArea::Cell ? CGridCell{hit.m_nRow, hit.m_nColumn, hit.m_nSub}
                                                      : CGridCell{hit.m_nRow, current.m_nColumn, current.m_nSub});
    } else {
        OpenEditor();
    }
    CGridRequest menu;
    menu.m_eKind = EGridRequest::ContextMenu;
    menu.m_nMenu = gridcmd::kPopupMenu;
    menu.m_nX = x;
    menu.m_nY = y;
    // Enabled states are taken after the selection change above, so they match the rows the menu
    // will act on.
    for (const CGridMenuEntry& entry : kGridMenu) {
        menu.m_Items.push_back({entry.m_nCommand, entry.m_szText, IsCommandEnabled(entry.m_nCommand)});
    }
    m_Requests.push_back(std::move(menu));
}

void CGridController::OnMouseMove(int x, int y, bool leftHeld, unsigned modifiers) {
    if (!m_pSheet) return;
    const CGridHit hit = HitTest(*m_pSheet, m_Scroll, x, y);
    switch (m_eDrag) {
    case EDrag::Resize:
        if (CGridColumn* column = m_pSheet->GetColumn(m_nDragColumn, m_nDragSub)) {
            // New width is the start width plus the horizontal travel, floored at 0. For example,
            // start width 80 pressed at x 200: moving to 170 gives 50, and moving to 100 gives 0
            // instead of -20.
            column->SetWidth(std::max(0, m_nDragStartWidth + x - m_nDragStartX));
        }
        m_eCursor = EGridCursor::Border;
        return;
    case EDrag::Header: {
        const bool overOther = hit.m_eArea == EGridArea::Header && hit.m_nColumn >= 0 && hit.m_nColumn != m_nDragColumn;
        // Once the drag has crossed another column's header, the flag stays set even if the mouse
        // returns to its own header; release then moves nothing.
        if (overOther) m_bHeaderMoved = true;
        m_eCursor = !m_bHeaderMoved ? HoverCursor(hit) : overOther ? EGridCursor::DropTarget : EGridCursor::MovableHeader;
        return;
    }
    case EDrag::Select:
        // Extension needs the left button still held, no Ctrl, a row under the mouse and an anchor
        // that is still a row of the sheet.
        if (leftHeld && (modifiers & kGridCtrl) == 0 && hit.m_nRow >= 0 && m_pSheet->IsRow(m_nAnchor)) {
            m_pSheet->SelectRange(m_nAnchor, hit.m_nRow);
        }
        return;
    case EDrag::None:
        m_eCursor = HoverCursor(hit);
        return;
    }
}

void CGridController::OnMouseRelease(int x, int y, EGridButton button, unsigned) {
    if (!m_pSheet) return;
    const CGridHit hit = HitTest(*m_pSheet, m_Scroll, x, y);
    const EDrag drag = m_eDrag;
    // The drag is cleared before acting, so every release ends any drag whatever its button. A
    // right-button release of a header drag does nothing else.
    m_eDrag = EDrag::None;
    if (drag == EDrag::Resize) {
        if (const CGridColumn* column = m_pSheet->GetColumn(m_nDragColumn, m_nDragSub)) {
            CGridRequest request;
            request.m_eKind = EGridRequest::ColumnResized;
            request.m_nColumn = m_nDragColumn;
            request.m_nSub = m_nDragSub;
            request.m_nWidth = column->GetWidth();
            m_Requests.push_back(std::move(request));
        }
    } else if (drag == EDrag::Header && button == EGridButton::Left) {
        const bool onHeader = hit.m_eArea == EGridArea::Header && !hit.m_bBorder && hit.m_nColumn >= 0;
        // Only a release on the very same column and sub-column, not on a border and without
        // crossing another header, counts as a click.
        if (!m_bHeaderMoved && onHeader && hit.m_nColumn == m_nDragColumn && hit.m_nSub == m_nDragSub) {
            ClickHeader(hit.m_nColumn, hit.m_nSub);
        } else if (m_bHeaderMoved && onHeader && hit.m_nColumn != m_nDragColumn) {
            // The display index of the column dropped on is read before the move. The dragged
            // column takes that index.
            const int index = m_pSheet->GetDisplayIndex(hit.m_nColumn);
            m_pSheet->MoveColumn(m_nDragColumn, index);
            CGridRequest request;
            request.m_eKind = EGridRequest::ColumnMoved;
            request.m_nColumn = m_nDragColumn;
            request.m_nDisplayIndex = index;
            m_Requests.push_back(std::move(request));
        }
    }
    m_eCursor = HoverCursor(hit);
}

void CGridController::OnDoubleClick(int x, int y, EGridButton button, unsigned) {
    if (button != EGridButton::Left || !HasRows()) return;
    const CGridHit hit = HitTest(*m_pSheet, m_Scroll, x, y);
    if (hit.m_eArea == EGridArea::RowHeader && hit.m_nRow >= 0) {
        OpenRowNode(hit.m_nRow);
        return;
    }
    // Border hits are ignored, so a double-click meant for a column border toggles no check.
    if (hit.m_eArea != EGridArea::Cell || hit.m_bBorder) return;
    const CGridCell cell{hit.m_nRow, hit.m_nColumn, hit.m_nSub};
    const CGridColumn* column = m_pSheet->GetColumn(cell.m_nColumn, cell.m_nSub);
    // The modified flag is set only when ToggleCheck reports a change.
    if (column && column->GetKind() == kColumnCheck && m_pSheet->IsCellEditable(cell) && m_pSheet->ToggleCheck(cell)) {
        m_bModified = true;
    }
}

void CGridController::OpenRowNode(int row) {
    // A refused commit or a leaf table opens nothing.
    if (!CommitEdit() || IsLeafTable(m_nNodeType)) return;
    const bool named = std::find(std::begin(kNamedRowNodes), std::end(kNamedRowNodes), m_nNodeType) !=
                       std::end(kNamedRowNodes);
    // For these node types, an empty first column blocks the opening with a warning, shown only
    // when the sheet has a prompt.
    if (named && m_pSheet->GetText(row, 0).empty()) {
        if (CPrompt* prompt = m_pSheet->GetPrompt()) prompt->Inform(kNoStationName, kProgramCaption, EPromptIcon::Warning);
        return;
    }
    // Pending changes are handed to the model, and the flag is cleared before the row is prepared.
    if (m_bModified) {
        m_pSheet->StoreChanges();
        m_bModified = false;
    }
    // A new row gets its record now: opening its node is the user's wish for one.
    const bool bound = m_pSheet->GetRecordId(row) != kNoRecord;
    m_pSheet->PrepareRowNode(row);
    // The flag is set again only when preparing bound a previously unbound row to a record.
    if (!bound && m_pSheet->GetRecordId(row) != kNoRecord) m_bModified = true;
    CGridRequest request;
    request.m_eKind = EGridRequest::OpenNode;
    request.m_nRow = row;
    // The ids are read after PrepareRowNode, so a freshly bound row sends its new record id.
    request.m_nRowId = m_pSheet->GetRowId(row);
    request.m_nRecordId = m_pSheet->GetRecordId(row);
    request.m_nNodeType = m_nNodeType;
    m_Requests.push_back(std::move(request));
}

EGridCursor CGridController::HoverCursor(const CGridHit& hit) const {
    if (hit.m_eArea != EGridArea::Header) return EGridCursor::Arrow;
    if (hit.m_bBorder) {
        const CGridColumn* column = m_pSheet->GetColumn(hit.m_nColumn, hit.m_nSub);
        // On a border the cursor follows the exact sub-column's resizable option; elsewhere the
        // kind of the top-level column decides.
        return column && column->Options().m_bResizable ? EGridCursor::Border : EGridCursor::Arrow;
    }
    if (hit.m_nColumn < 0) return EGridCursor::Arrow;
    return HasFixedHeader(m_pSheet->GetColumn(hit.m_nColumn)) ? EGridCursor::FixedHeader : EGridCursor::MovableHeader;
}

bool CGridController::ClickHeader(int column, int sub) {
    const CGridColumn* header = m_pSheet ? m_pSheet->GetColumn(column, sub) : nullptr;
    // A group's own header line sorts nothing.
    if (!m_bSortable || !HasRows() || !header || header->GetSubColumnCount() != 0 || !header->Options().m_bSortable)
        return false;
    SortBy(column, sub);
    return true;
}
