/*
 * Turns keys, typing and commands into moves of the current cell, row selections, edits and row
 * changes on a CGridSheet, which holds the rows and their values. Each move and command first
 * commits the open CCellEditor through CommitEdit and stops if the commit is refused.
 * SetCurrentCell then closes the editor, selects rows and opens a new editor on the current cell
 * through OpenEditor. Horizontal moves walk a row's shown cells and wrap onto neighbouring rows;
 * vertical moves search the rows for an editable cell, and Enter follows a run started with Tab.
 * Added and deleted rows and finished sorts are queued as CGridRequest items, which TakeRequests
 * hands over and clears.
 */
#include "grid/controller/GridController.h"

#include <algorithm>
#include <functional>

#include "grid/columns/TextColumns.h"

// A new sheet drops the editor without a commit and clears the anchor, run, sort state, drag,
// cursor and scroll. This keeps row and column numbers from the old sheet from carrying over.
void CGridController::SetSheet(CGridSheet* sheet) {
    m_pSheet = sheet;
    m_Editor.Close();
    m_nAnchor = -1;
    m_RunStart = CGridCell();
    m_nSortColumn = -1;
    m_nSortSub = -1;
    m_bSortAscending = true;
    m_eDrag = EDrag::None;
    m_eCursor = EGridCursor::Arrow;
    m_Scroll = CGridScroll();
}

std::vector<CGridRequest> CGridController::TakeRequests() {
    std::vector<CGridRequest> requests;
    // The swap hands out the queue and leaves it empty, so each request is delivered once.
    requests.swap(m_Requests);
    return requests;
}

// ---- The editor -----------------------------------------------------------------------------

bool CGridController::CommitEdit(bool showErrors) {
    // No sheet or no open editor counts as success, so moves and commands go on.
    if (!m_pSheet || !m_Editor.IsOpen()) return true;
    const CGridCell cell = m_Editor.GetCell();
    // A cell that went away or became read-only under the editor takes nothing.
    if (m_Editor.GetMode() == EEditorMode::List || !m_Editor.IsChanged() || !m_pSheet->IsCellEditable(cell)) {
        m_Editor.Close();
        return true;
    }
    bool stored = false;
    if (m_Editor.GetMode() == EEditorMode::Text) {
        // The sheet parses and stores the text itself, and it shows its own error when showErrors
        // is set.
        stored = m_pSheet->CommitText(cell, m_Editor.GetTextEdit().GetText(), showErrors);
    } else {
        CCellValue value;
        std::string message;
        if (!m_Editor.ReadFields(value, message)) {
            if (showErrors) m_pSheet->ShowError(message);
            // A value that cannot be read leaves the editor open with its text reselected, and
            // false stops the caller's move or command.
            m_Editor.PlaceCaretAgain();
            return false;
        }
        const CGridColumn* column = m_pSheet->GetColumn(cell.m_nColumn, cell.m_nSub);
        // The fields give back the stored value: nothing changed.
        if (column && column->GetCell(m_pSheet->GetRowId(cell.m_nRow)) == value) {
            m_Editor.Close();
            return true;
        }
        // Only a value that differs from the stored one reaches the sheet. A rounded field left
        // alone therefore never marks the grid modified.
        stored = m_pSheet->CommitValue(cell, value, showErrors);
    }
    if (!stored) {
        m_Editor.PlaceCaretAgain();
        return false;
    }
    // Only a value the sheet actually stored marks the grid modified.
    m_bModified = true;
    m_Editor.Close();
    return true;
}

void CGridController::OpenEditor() {
    // The editor is closed first, so a cell that is not editable, or a check cell, is left with no
    // editor open. ToggleCurrent changes check cells instead.
    m_Editor.Close();
    if (!m_pSheet) return;
    const CGridCell cell = m_pSheet->GetCurrent();
    if (!m_pSheet->IsCellEditable(cell)) return;
    const CGridColumn* column = m_pSheet->GetColumn(cell.m_nColumn, cell.m_nSub);
    const int rowId = m_pSheet->GetRowId(cell.m_nRow);
    const auto* text = dynamic_cast<const CTextColumn*>(column);
    if (column->GetKind() == kColumnCheck) return;
    // Angle cells get fields with the sheet settings' decimals and seconds choice. A text column
    // with list values gets a list, with the cell's text as the current item. Every other cell
    // gets a text editor.
    if (column->GetKind() == kColumnAngle) {
        const CGridSettings& settings = m_pSheet->Settings();
        m_Editor.OpenFields(cell, column->GetCell(rowId), settings.m_nAngleDecimals, settings.m_bSeconds);
    } else if (text && !text->GetListValues().empty()) {
        m_Editor.OpenList(cell, text->GetListValues(), column->GetText(rowId));
    } else {
        m_Editor.OpenText(cell, column->GetText(rowId));
    }
}

bool CGridController::OnText(std::string_view utf8) {
    // Typing is refused when there are no rows, or when no text or field editor is open.
    return HasRows() && m_Editor.HandleText(utf8);
}

bool CGridController::ChooseListItem(int index) {
    if (!m_pSheet || m_Editor.GetMode() != EEditorMode::List) return false;
    const std::vector<std::string>& items = m_Editor.GetListItems();
    // An index outside the list is refused without touching the sheet. If the sheet refuses the
    // text, the list stays open.
    if (index < 0 || static_cast<size_t>(index) >= items.size()) return false;
    if (!m_pSheet->CommitText(m_Editor.GetCell(), items[static_cast<size_t>(index)])) return false;
    m_bModified = true;
    m_Editor.Close();
    return true;
}

void CGridController::PlaceEditorCaret(size_t index, bool extend) {
    // Placements from the mouse apply only when the editor is in the matching mode; otherwise they
    // do nothing.
    if (m_Editor.GetMode() == EEditorMode::Text) m_Editor.GetTextEdit().SetCaret(index, extend);
}

void CGridController::PlaceEditorField(int field) {
    if (m_Editor.GetMode() == EEditorMode::Fields) m_Editor.SelectField(field);
}

// ---- The current cell and moves ------------------------------------------------------------

void CGridController::SetCurrentCell(const CGridCell& cell, bool extend) {
    if (!m_pSheet) return;
    // The editor closes without a commit, so callers commit first. The run start is cleared here,
    // and MoveHorizontally restores it when the move stays in the same row.
    m_Editor.Close();
    m_RunStart = CGridCell();
    const int previous = m_pSheet->GetCurrent().m_nRow;
    m_pSheet->SetCurrent(cell);
    // A cell outside the rows still becomes current, but it selects nothing, scrolls nowhere and
    // opens no editor.
    if (!m_pSheet->IsRow(cell.m_nRow)) return;
    if (extend) {
        // The anchor is the fixed end of a Shift selection. It is kept while it is still a row;
        // otherwise it becomes the previous current row, or else this row. With row 3 current,
        // Shift+Down selects rows 3 to 4.
        if (!m_pSheet->IsRow(m_nAnchor)) m_nAnchor = m_pSheet->IsRow(previous) ? previous : cell.m_nRow;
        m_pSheet->SelectRange(m_nAnchor, cell.m_nRow);
    } else {
        m_pSheet->SelectOnly(cell.m_nRow);
        m_nAnchor = cell.m_nRow;
    }
    ScrollIntoView(cell.m_nRow);
    OpenEditor();
}

void CGridController::ScrollIntoView(int row) {
    // Keeps the row within m_nPageRows rows of the top: with top 10, a page of 20 and row 35, the
    // top becomes 16.
    if (row < m_Scroll.m_nTopRow) m_Scroll.m_nTopRow = row;
    else if (row >= m_Scroll.m_nTopRow + m_nPageRows) m_Scroll.m_nTopRow = row - m_nPageRows + 1;
}

std::vector<CGridCell> CGridController::RowCells(int row) const {
    std::vector<CGridCell> cells;
    // Cells come in display order, skipping hidden columns and hidden sub-columns. A column
    // without sub-columns gives one cell with sub -1.
    for (const int id : m_pSheet->GetDisplayOrder()) {
        const CGridColumn* column = m_pSheet->GetColumn(id);
        if (!column->IsShown()) continue;
        const int subs = column->GetSubColumnCount();
        if (subs == 0) cells.push_back({row, id, -1});
        for (int sub = 0; sub < subs; ++sub) {
            if (column->GetSubColumn(sub)->IsShown()) cells.push_back({row, id, sub});
        }
    }
    return cells;
}

bool CGridController::TakesTyping(const CGridCell& cell) const {
    const CGridColumn* column = m_pSheet->GetColumn(cell.m_nColumn, cell.m_nSub);
    // A typing cell is an editable cell that is not a check; a missing column counts as no typing
    // cell.
    return column && column->GetKind() != kColumnCheck && m_pSheet->IsCellEditable(cell);
}

CGridCell CGridController::FirstCellOfRow(int row) const {
    const std::vector<CGridCell> cells = RowCells(row);
    // Picks the row's first typing cell. If there is none, it takes the editable cell nearest the
    // row's first cell. A row with no shown cells gives the default cell.
    const auto typing = std::find_if(cells.begin(), cells.end(), [this](const CGridCell& cell) { return TakesTyping(cell); });
    if (typing != cells.end()) return *typing;
    return cells.empty() ? CGridCell() : FindEditableInRow(row, cells.front());
}

bool CGridController::IsLastTypingCell(const CGridCell& cell) const {
    const std::vector<CGridCell> cells = RowCells(cell.m_nRow);
    const auto found = std::find(cells.begin(), cells.end(), cell);
    // False when the cell is not among the row's cells. True when no typing cell follows it, which
    // includes the last shown cell.
    return found != cells.end() &&
           std::none_of(found + 1, cells.end(), [this](const CGridCell& after) { return TakesTyping(after); });
}

CGridCell CGridController::FindEditableInRow(int row, const CGridCell& preferred) const {
    // The preferred cell's column and sub, carried over to this row, are tried first even if that
    // cell is not shown.
    const CGridCell wanted{row, preferred.m_nColumn, preferred.m_nSub};
    if (m_pSheet->IsCellEditable(wanted)) return wanted;
    const std::vector<CGridCell> cells = RowCells(row);
    const auto found = std::find(cells.begin(), cells.end(), wanted);
    // When the preferred cell is not shown, the search starts at 0, so the leftward loop has
    // nothing to check.
    const size_t start = found == cells.end() ? 0 : static_cast<size_t>(found - cells.begin());
    // To the right of the preferred cell first, then to its left.
    for (size_t i = start; i < cells.size(); ++i) {
        if (m_pSheet->IsCellEditable(cells[i])) return cells[i];
    }
    for (size_t i = start; i-- > 0;) {
        if (m_pSheet->IsCellEditable(cells[i])) return cells[i];
    }
    // No editable cell gives the default cell, which MoveToCell and MoveToRow treat as no target.
    return CGridCell();
}

bool CGridController::MoveToCell(const CGridCell& target, bool extend) {
    // With no target, or the same cell, nothing moves, but the editor that CommitEdit closed is
    // opened again. False tells the caller that the cell stayed.
    if (target.m_nRow < 0 || target == m_pSheet->GetCurrent()) {
        OpenEditor();
        return false;
    }
    SetCurrentCell(target, extend);
    return true;
}

bool CGridController::HasTypingColumn() const {
    // Judged on row 0's cells and by each column's read-only option, not cell by cell. Any column
    // that could take typing makes Tab skip check cells.
    for (const CGridCell& cell : RowCells(0)) {
        const CGridColumn* column = m_pSheet->GetColumn(cell.m_nColumn, cell.m_nSub);
        if (column->GetKind() != kColumnCheck && !column->Options().m_bReadOnly) return true;
    }
    return false;
}

bool CGridController::MoveHorizontally(int direction, bool extend, bool typingOnly) {
    if (!CommitEdit()) return false;
    const CGridCell current = m_pSheet->GetCurrent();
    // A move along the row keeps (or starts) the row's run: Enter goes back under its start.
    const CGridCell run = m_RunStart.m_nRow == current.m_nRow ? m_RunStart : current;
    const auto stops = [this, typingOnly](const CGridCell& cell) {
        return typingOnly ? TakesTyping(cell) : m_pSheet->IsCellEditable(cell);
    };
    if (!StepHorizontally(current, direction, extend, stops)) return false;
    // SetCurrentCell cleared the run, so it is set again only when the step stayed in the row. Tab
    // from column A of row 5 to column B keeps A as the run start, so Enter then lands under A in
    // row 6.
    if (m_pSheet->GetCurrent().m_nRow == current.m_nRow) m_RunStart = run;
    return true;
}

bool CGridController::StepHorizontally(const CGridCell& current, int direction, bool extend,
                                       const std::function<bool(const CGridCell&)>& stops) {
    // Row 0's cells serve as the column layout for every row, so the current cell is looked up as
    // if it were in row 0.
    const std::vector<CGridCell> cells = RowCells(0);
    if (cells.empty()) return MoveToCell(CGridCell(), extend);
    const int count = static_cast<int>(cells.size());
    int row = current.m_nRow;
    int index = -1;
    if (m_pSheet->IsRow(row)) {
        const auto found = std::find(cells.begin(), cells.end(), CGridCell{0, current.m_nColumn, current.m_nSub});
        // A current cell that is not shown starts just outside the list. The first step then lands
        // on the row's first cell going right, or its last cell going left.
        index = found == cells.end() ? (direction > 0 ? -1 : count) : static_cast<int>(found - cells.begin());
    } else {
        // With no current row the walk starts before row 0 and goes right.
        row = 0;
        direction = 1;
    }
    // Past the last cell of a row onto the next row, before the first onto the previous one.
    for (;;) {
        // With 4 cells, index 3 and direction 1, index 4 moves the walk to the next row at index
        // 0. Walking off the rows ends the walk without a move, which returns false.
        index += direction;
        if (index < 0 || index >= count) {
            row += direction;
            if (!m_pSheet->IsRow(row)) return MoveToCell(CGridCell(), extend);
            index = direction > 0 ? 0 : count - 1;
        }
        const CGridCell cell{row, cells[static_cast<size_t>(index)].m_nColumn, cells[static_cast<size_t>(index)].m_nSub};
        if (stops(cell)) return MoveToCell(cell, extend);
    }
}

bool CGridController::MoveVertically(int target, int direction, bool extend) {
    if (!CommitEdit()) return false;
    const CGridCell current = m_pSheet->GetCurrent();
    return MoveToRow(target, direction, extend, [this, &current](int row) { return FindEditableInRow(row, current); });
}

bool CGridController::MoveToRow(int target, int direction, bool extend, const std::function<CGridCell(int)>& pick) {
    const int from = m_pSheet->GetCurrent().m_nRow;
    // Clamped to the rows. From row 2, PageDown to 22 with last row 15 tries row 15 first, then 14
    // down to 3, but never row 2 itself.
    target = std::clamp(target, 0, m_pSheet->GetLastRow());
    // The target row, else the next row beyond it that has an editable cell, else the
    // nearest such row between the target and the current row.
    for (int row = target; m_pSheet->IsRow(row); row += direction) {
        const CGridCell cell = pick(row);
        if (cell.m_nRow >= 0) return MoveToCell(cell, extend);
    }
    for (int row = target - direction; row != from && m_pSheet->IsRow(row); row -= direction) {
        const CGridCell cell = pick(row);
        if (cell.m_nRow >= 0) return MoveToCell(cell, extend);
    }
    // No row has an editable cell, so the cell stays and its editor reopens.
    return MoveToCell(CGridCell(), extend);
}

bool CGridController::OnEnter(bool shift) {
    // Shift+Enter is a plain move up one row, searching upward.
    if (shift) return MoveVertically(m_pSheet->GetCurrent().m_nRow - 1, -1, false);
    const CGridCell current = m_pSheet->GetCurrent();
    const CGridCell run = m_RunStart;
    const bool lastCell = IsLastTypingCell(current);
    if (!CommitEdit()) return false;
    // A field book is typed row by row: the next row is entered from the cell where this row's
    // typing began with Tab, or from its first cell after the last one; else Enter goes down.
    std::function<CGridCell(int)> pick = [this, &current](int row) { return FindEditableInRow(row, current); };
    if (run.m_nRow == current.m_nRow) {
        pick = [this, &run](int row) { return FindEditableInRow(row, run); };
    } else if (lastCell) {
        pick = [this](int row) { return FirstCellOfRow(row); };
    }
    // On the last row a new row opens, unless this one is a new row still untouched: the rows
    // would pile up empty.
    const int row = m_pSheet->GetCurrent().m_nRow;
    // The row is read after the commit. m_bAutoAdd switches the new row on, and a row the sheet
    // adds is reported and marks the grid modified.
    if (m_bAutoAdd && row == m_pSheet->GetLastRow() && !m_pSheet->IsRowUntouched(row)) {
        const int added = m_pSheet->AddUserRow();
        if (added >= 0) {
            PushRowChanged(EGridChange::Added, added);
            m_bModified = true;
        }
    }
    // Checked again after the add: a refused or skipped add, or auto-add being off, leaves this
    // row last.
    if (row == m_pSheet->GetLastRow()) {
        OpenEditor();  // no row below: the cell stays
        return false;
    }
    // Searches downward from the next row with the pick chosen above.
    return MoveToRow(row + 1, 1, false, pick);
}

void CGridController::ToggleCurrent() {
    const CGridCell cell = m_pSheet->GetCurrent();
    // Only an editable cell whose toggle the sheet accepts marks the grid modified.
    if (m_pSheet->IsCellEditable(cell) && m_pSheet->ToggleCheck(cell)) m_bModified = true;
}

bool CGridController::OnKey(EGridKey key, unsigned modifiers) {
    // A table whose rows were all deleted still takes a new one.
    if (!HasRows()) return m_pSheet && key == EGridKey::Insert && RunCommand(gridcmd::kAddRow);
    // The open editor gets each key first; only the keys it refuses move cells or rows.
    if (m_Editor.IsOpen() && m_Editor.HandleKey(key, modifiers)) return true;
    const bool shift = (modifiers & kGridShift) != 0;
    const int row = m_pSheet->GetCurrent().m_nRow;
    switch (key) {
    case EGridKey::Tab:
        // From one value to type to the next: the checks between are for Space and the arrows.
        MoveHorizontally(shift ? -1 : 1, false, HasTypingColumn());
        // Each move key returns true even when the move is refused, so the key counts as taken.
        return true;
    case EGridKey::Left:
    case EGridKey::Right:
        MoveHorizontally(key == EGridKey::Left ? -1 : 1, shift, false);
        return true;
    case EGridKey::Enter:
        OnEnter(shift);
        return true;
    case EGridKey::Up:
    case EGridKey::Down:
        // Up and Down search in the direction of the key, so rows without an editable cell are
        // passed over.
        MoveVertically(row + (key == EGridKey::Up ? -1 : 1), key == EGridKey::Up ? -1 : 1, shift);
        return true;
    case EGridKey::PageUp:
        // A page is m_nPageRows rows, and MoveToRow clamps a target past either end.
        MoveVertically(row - m_nPageRows, -1, shift);
        return true;
    case EGridKey::PageDown:
        MoveVertically(row + m_nPageRows, 1, shift);
        return true;
    case EGridKey::Home:  // with Ctrl too: the editor leaves Ctrl+Home to the rows
        // Home searches downward from row 0 and End searches upward from the last row, so each
        // finds the editable row nearest its end.
        MoveVertically(0, 1, shift);
        return true;
    case EGridKey::End:
        MoveVertically(m_pSheet->GetLastRow(), -1, shift);
        return true;
    case EGridKey::Space:
        // Space reaches this point only when the editor did not take it.
        ToggleCurrent();
        return true;
    case EGridKey::Insert:
        return RunCommand(gridcmd::kAddRow);
    default:
        return false;
    }
}

// ---- Commands -------------------------------------------------------------------------------

bool CGridController::IsCommandEnabled(int command) const {
    // No sheet, or no columns, disables every command.
    if (!m_pSheet || m_pSheet->GetColumnCount() == 0) return false;
    const int row = m_pSheet->GetCurrent().m_nRow;
    switch (command) {
    case gridcmd::kDeleteRows:
        return m_pSheet->GetSelectedCount() > 0;
    case gridcmd::kInsertRow:
    case gridcmd::kAddRow:
        return true;
    case gridcmd::kMoveUp:
        // kMoveUp needs a current row below the first row; kMoveDown needs one above the last row.
        return row > 0;
    case gridcmd::kMoveDown:
        return row >= 0 && row < m_pSheet->GetLastRow();
    case gridcmd::kCopy:
        // Copy needs a current row and a column found by the current cell's column number.
        return m_pSheet->IsRow(row) && m_pSheet->GetColumn(m_pSheet->GetCurrent().m_nColumn) != nullptr;
    case gridcmd::kUnsort:
        return m_pSheet->GetRowCount() > 0;
    default:
        return false;
    }
}

bool CGridController::RunCommand(int command) {
    // If the open editor's value is refused, the command is refused too, so a value that cannot be
    // read is not left behind.
    if (!IsCommandEnabled(command) || !CommitEdit()) return false;
    switch (command) {
    case gridcmd::kDeleteRows:
        DeleteRowsCommand();
        break;
    case gridcmd::kInsertRow:
        return InsertRowCommand();
    case gridcmd::kAddRow:
        return AddRowCommand();
    case gridcmd::kMoveUp:
    case gridcmd::kMoveDown:
        return MoveRowCommand(command == gridcmd::kMoveUp ? -1 : 1);
    case gridcmd::kCopy: {
        const CGridCell& cell = m_pSheet->GetCurrent();
        CGridRequest request;
        request.m_eKind = EGridRequest::CopyText;
        request.m_strText = m_pSheet->GetText(cell.m_nRow, cell.m_nColumn, cell.m_nSub);
        m_Requests.push_back(std::move(request));
        // The text goes into the queue for the widget. CommitEdit closed the editor, so it is
        // opened again here.
        OpenEditor();
        break;
    }
    case gridcmd::kUnsort:
        UnsortCommand();
        break;
    default:
        return false;
    }
    return true;
}

bool CGridController::AddRowCommand() {
    const int row = m_pSheet->AddUserRow();
    if (row < 0) return false;  // the model refused the row (and said why)
    PushRowChanged(EGridChange::Added, row);
    m_bModified = true;
    const CGridColumn* first = m_pSheet->GetColumn(0);
    // The new row becomes current at column 0, with sub 0 when that column has sub-columns, else
    // -1.
    SetCurrentCell({row, 0, first->GetSubColumnCount() > 0 ? 0 : -1});
    return true;
}

bool CGridController::InsertRowCommand() {
    const CGridCell current = m_pSheet->GetCurrent();
    // The row is inserted at the current row, or at row 0 when there is none. The current column
    // and sub are passed along with it.
    const int row = m_pSheet->InsertUserRow(current.m_nRow >= 0 ? current.m_nRow : 0, current.m_nColumn, current.m_nSub);
    if (row < 0) return false;
    PushRowChanged(EGridChange::Added, row);
    m_bModified = true;
    const CGridCell editable = FindEditableInRow(row, current);
    // The current cell moves to the new row's editable cell nearest the current column, or else to
    // the same column even if it is not editable.
    SetCurrentCell(editable.m_nRow >= 0 ? editable : CGridCell{row, current.m_nColumn, current.m_nSub});
    return true;
}

void CGridController::DeleteRowsCommand() {
    // Only the rows that went are news: the model may have kept some (the user said "Нет").
    std::vector<int> deleted;
    // When nothing was deleted, the selection and the current cell stay as they were.
    if (m_pSheet->DeleteSelectedRows(&deleted) == 0) return;
    for (const int row : deleted) PushRowChanged(EGridChange::Deleted, row);
    m_bModified = true;
    // Selection and anchor are cleared because the row numbers they held may now point at other
    // rows.
    m_pSheet->ClearSelection();
    m_nAnchor = -1;
    // A current row that survived keeps its place; a deleted one leaves no current row.
    const CGridCell current = m_pSheet->GetCurrent();
    if (current.m_nRow >= 0) SetCurrentCell(current);
}

bool CGridController::MoveRowCommand(int delta) {
    // The sheet moves the current row by delta: -1 moves it up, +1 moves it down.
    const bool moved = m_pSheet->MoveRow(m_pSheet->GetCurrent().m_nRow, delta);
    // A move of the rows alone (a catalogue keyed by name) changes nothing to keep.
    if (moved && m_pSheet->MovesRecords()) m_bModified = true;
    // Even a row that did not move is made current again, which reselects it, scrolls it into view
    // and reopens the editor.
    SetCurrentCell(m_pSheet->GetCurrent());
    return moved;
}

void CGridController::SortBy(int column, int sub) {
    if (!CommitEdit()) return;
    const bool again = column == m_nSortColumn && sub == m_nSortSub;
    // Sorting by the same column and sub again flips the direction; a different column starts
    // ascending.
    m_bSortAscending = again ? !m_bSortAscending : true;
    m_nSortColumn = column;
    m_nSortSub = sub;
    std::vector<CGridSortKey> keys{{column, sub}};
    // Ties are broken by column 0, sub 0, unless column 0 is already the sort key.
    if (column != 0) keys.emplace_back(0, 0);
    m_pSheet->SetSortKeys(std::move(keys));
    m_pSheet->Sort(m_bSortAscending);
    // The current cell stays with its row, which may have moved, so that row is scrolled into
    // view.
    if (m_pSheet->GetCurrent().m_nRow >= 0) ScrollIntoView(m_pSheet->GetCurrent().m_nRow);
    OpenEditor();
    PushSortDone();
}

void CGridController::PushSortDone() {
    CGridRequest request;
    request.m_eKind = EGridRequest::SortDone;
    request.m_nColumn = m_nSortColumn;
    request.m_nSub = m_nSortSub;
    // The request carries the sort column, sub and direction, all of which are -1, -1 and
    // ascending after an unsort.
    request.m_bAscending = m_bSortAscending;
    m_Requests.push_back(std::move(request));
}

void CGridController::PushRowChanged(EGridChange change, int row) {
    CGridRequest request;
    request.m_eKind = EGridRequest::RowChanged;
    request.m_nRow = row;
    // The change kind is sent as an int.
    request.m_nChange = static_cast<int>(change);
    m_Requests.push_back(std::move(request));
}

void CGridController::UnsortCommand() {
    // RestoreOrder puts the rows back in their unsorted order. The sort state returns to none, so
    // the SortDone request pushed below carries column -1.
    m_pSheet->RestoreOrder();
    m_nSortColumn = -1;
    m_nSortSub = -1;
    m_bSortAscending = true;
    if (m_pSheet->GetCurrent().m_nRow >= 0) ScrollIntoView(m_pSheet->GetCurrent().m_nRow);
    OpenEditor();
    PushSortDone();
}
