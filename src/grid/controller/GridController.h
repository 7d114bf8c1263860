#pragma once
// CGridController: the keyboard and mouse behaviour of a table window without a toolkit.
// The widget passes events in (keys, typed text, mouse at client points, menu commands) and
// reads back the state (the current cell and selection of the sheet, the in-place editor,
// the cursor shape, the scroll position) and the requests (clipboard, popup menu, opening a
// tree node, column and sort news). Every move commits the open edit first; a refused commit
// cancels the move and leaves the editor open.

#include <functional>
#include <vector>

#include "grid/controller/CellEditor.h"
#include "grid/controller/GridInput.h"
#include "grid/GridLayout.h"
#include "grid/controller/GridRequests.h"
#include "grid/GridSheet.h"

class CGridController {
public:
    // The sheet shown (null: none). Setting it closes the editor and resets the sort state,
    // the drag and the anchor.
    void SetSheet(CGridSheet* sheet);
    CGridSheet* GetSheet() const { return m_pSheet; }

    // ---- Options of the box ---------------------------------------------------------------
    // Enter on the last row adds a row (on by default).
    void SetAutoAdd(bool autoAdd) { m_bAutoAdd = autoAdd; }
    bool IsAutoAdd() const { return m_bAutoAdd; }
    // A header click sorts (on by default).
    void SetSortable(bool sortable) { m_bSortable = sortable; }
    bool IsSortable() const { return m_bSortable; }
    // The node type of the table shown (decides what a double-click on a row header opens).
    void SetNodeType(int nodeType) { m_nNodeType = nodeType; }
    int GetNodeType() const { return m_nNodeType; }
    // Set by every edit, added, inserted or deleted row, toggle and move of records (not by a
    // move of rows alone); cleared once the model has been told to store the changes.
    bool IsModified() const { return m_bModified; }
    void SetModified(bool modified) { m_bModified = modified; }

    // ---- The view -------------------------------------------------------------------------
    // How many whole rows the window shows (Page Up / Page Down, scrolling into view), >= 1.
    void SetPageRows(int rows) { m_nPageRows = rows < 1 ? 1 : rows; }
    int GetPageRows() const { return m_nPageRows; }
    const CGridScroll& GetScroll() const { return m_Scroll; }
    void SetScroll(const CGridScroll& scroll) { m_Scroll = scroll; }

    // ---- Events ---------------------------------------------------------------------------
    // A key; true when it was used. Ignored while the sheet has no rows.
    // Tab and Shift+Tab go to the next and previous cell that takes typing (in a table of
    // checks only, to every editable cell); Left and Right, where the editor lets them, to
    // every editable cell, checks too. Enter (without Shift) goes to the row below: under the
    // cell where the row's run of moves along it began, from the last cell that takes typing
    // to the first one, else in the same column; on the last row it first adds a row (with
    // the auto-add flag, and unless the row is a new one untouched). Home and End with Ctrl go
    // to the first and last row from an open editor too; SelectAll selects the editor's text.
    bool OnKey(EGridKey key, unsigned modifiers = kGridNoModifier);
    // Typed characters (UTF-8) for the open editor; true when used.
    bool OnText(std::string_view utf8);
    // Mouse events at client points in pixels.
    void OnMousePress(int x, int y, EGridButton button, unsigned modifiers = kGridNoModifier);
    void OnMouseMove(int x, int y, bool leftHeld, unsigned modifiers = kGridNoModifier);
    void OnMouseRelease(int x, int y, EGridButton button, unsigned modifiers = kGridNoModifier);
    void OnDoubleClick(int x, int y, EGridButton button, unsigned modifiers = kGridNoModifier);
    // A click on a column's header: sorts by it when the box and the column are sortable (the
    // same column again flips the direction); false when nothing was sorted.
    bool ClickHeader(int column, int sub);
    // A command of the popup menu (gridcmd ids); false when it is disabled or unknown, or the
    // model refused a move.
    bool RunCommand(int command);
    bool IsCommandEnabled(int command) const;
    // An item of the open drop-down list was chosen: stored as if typed and committed.
    bool ChooseListItem(int index);
    // A click inside the editor: the caret of the text editor at a character index, or the
    // angle field (0 degrees, 1 minutes, 2 seconds) under the mouse.
    void PlaceEditorCaret(size_t index, bool extend);
    void PlaceEditorField(int field);

    // ---- State ----------------------------------------------------------------------------
    // Ends the open edit (see CGridSheet::CommitText); false when the value was refused and
    // the editor stays open. showErrors false keeps the refusal messages back.
    bool CommitEdit(bool showErrors = true);
    const CCellEditor& GetEditor() const { return m_Editor; }
    // The row a Shift extension starts from (-1 none).
    int GetAnchor() const { return m_nAnchor; }
    EGridCursor GetCursor() const { return m_eCursor; }
    // The last sort: column and sub-column (-1: none or entry order) and direction.
    int GetSortColumn() const { return m_nSortColumn; }
    int GetSortSub() const { return m_nSortSub; }
    bool IsSortAscending() const { return m_bSortAscending; }
    std::vector<CGridRequest> TakeRequests();

    // Makes a cell current, selects its row only (or, extending, the rows from the anchor),
    // scrolls it into view and opens the editor on it. Does not commit.
    void SetCurrentCell(const CGridCell& cell, bool extend = false);
    // Opens the editor on the current cell where one may open.
    void OpenEditor();

private:
    enum class EDrag { None, Select, Resize, Header };

    bool HasRows() const { return m_pSheet && m_pSheet->GetRowCount() > 0; }
    // The shown cells of a row in display order (the sub-columns of groups in their place).
    std::vector<CGridCell> RowCells(int row) const;
    CGridCell FindEditableInRow(int row, const CGridCell& preferred) const;
    // An editable cell that takes typed text (not a check cell).
    bool TakesTyping(const CGridCell& cell) const;
    // Where typing a row begins: its first cell that takes typing, else its first editable cell.
    CGridCell FirstCellOfRow(int row) const;
    // No cell after this one in its row takes typing.
    bool IsLastTypingCell(const CGridCell& cell) const;
    // Moves: each commits first and returns false when the edit was refused or nothing moved.
    // Along the row to the next cell where stops (past its end onto the next row, before its
    // start onto the previous one); typingOnly stops only on cells that take typing.
    bool MoveHorizontally(int direction, bool extend, bool typingOnly);
    bool StepHorizontally(const CGridCell& current, int direction, bool extend,
                          const std::function<bool(const CGridCell&)>& stops);
    // A shown column that is neither a check nor read-only: Tab has somewhere to go.
    bool HasTypingColumn() const;
    bool MoveVertically(int target, int direction, bool extend);
    // To the cell pick chooses in the target row, else in the next row beyond it that has one,
    // else in the nearest row between the target and the current row. Does not commit.
    bool MoveToRow(int target, int direction, bool extend, const std::function<CGridCell(int)>& pick);
    bool MoveToCell(const CGridCell& target, bool extend);
    bool OnEnter(bool shift);
    void ToggleCurrent();
    void ScrollIntoView(int row);
    // Commands.
    // False when the model refused the new row.
    bool AddRowCommand();
    bool InsertRowCommand();
    void DeleteRowsCommand();
    // False when the model refused the move.
    bool MoveRowCommand(int delta);
    void SortBy(int column, int sub);
    void UnsortCommand();
    void PushSortDone();
    void PushRowChanged(EGridChange change, int row);
    // Mouse.
    void PressLeft(const CGridHit& hit, unsigned modifiers);
    void PressRight(const CGridHit& hit, int x, int y);
    void ClickRow(int row, const CGridCell& cell, unsigned modifiers);
    void OpenRowNode(int row);
    EGridCursor HoverCursor(const CGridHit& hit) const;

    CGridSheet* m_pSheet = nullptr;
    CCellEditor m_Editor;
    bool m_bAutoAdd = true;
    bool m_bSortable = true;
    bool m_bModified = false;
    int m_nNodeType = 0;
    int m_nPageRows = 1;
    CGridScroll m_Scroll;
    int m_nAnchor = -1;
    // Where the current row's run of moves along it (Tab, Shift+Tab, Left, Right) began; row
    // -1 when the current cell was reached otherwise.
    CGridCell m_RunStart;
    int m_nSortColumn = -1;
    int m_nSortSub = -1;
    bool m_bSortAscending = true;
    EGridCursor m_eCursor = EGridCursor::Arrow;
    EDrag m_eDrag = EDrag::None;
    int m_nDragColumn = -1;
    int m_nDragSub = -1;
    int m_nDragStartX = 0;
    int m_nDragStartWidth = 0;
    bool m_bHeaderMoved = false;
    std::vector<CGridRequest> m_Requests;
};
