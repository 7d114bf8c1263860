/*
 * Hosts a grid controller in a scroll area. Each Qt key, text, mouse and tool-tip event becomes a
 * controller call, and AfterEvent then carries out the requests the controller queued, reports
 * edits, syncs the scroll bars and cursor, and repaints. Scrolling runs both ways: the bars write
 * the controller's scroll in scrollContentsBy, and SyncScrollBars writes the controller's scroll
 * back into the bars with m_bSyncing set, so the two do not feed each other. Painting is handed to
 * a fresh CTablePainter on each paint event, and a coded cell's drop-down list lives in a popup
 * held in m_pList.
 */
#include "ui/table/TableBox.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

#include "grid/CellHints.h"
#include "grid/ColumnFit.h"
#include "grid/columns/TextColumns.h"
#include "model/codes/CodeTable.h"
#include "ui/table/CodePictures.h"
#include "ui/table/EditorGeometry.h"
#include "ui/table/TableKeys.h"
#include "ui/table/TablePainter.h"

namespace {

// Only Shift and Ctrl reach the controller; Alt and any other modifier are dropped.
unsigned MouseModifiers(const QMouseEvent& event) {
    unsigned modifiers = kGridNoModifier;
    if (event.modifiers() & Qt::ShiftModifier) modifiers |= kGridShift;
    if (event.modifiers() & Qt::ControlModifier) modifiers |= kGridCtrl;
    return modifiers;
}

// The first display index the table can scroll to: from there on the columns fill the width.
int LastLeftColumn(const CGridSheet& sheet, int width) {
    const std::vector<int>& order = sheet.GetDisplayOrder();
    // Walks from the last display index back, taking shown widths from the room beside the row
    // header. With 300 pixels of room and shown widths 100, 120 and 150 at indices 0, 1 and 2, the
    // room falls to 150, then 30, then -70 at index 0, so 1 is returned. When every shown column
    // fits, the result is 0.
    int room = width - grid::kRowHeaderWidth;
    for (int index = static_cast<int>(order.size()) - 1; index >= 0; --index) {
        const CGridColumn* column = sheet.GetColumn(order[static_cast<size_t>(index)]);
        if (!column->IsShown()) continue;
        room -= column->GetWidth();
        if (room < 0) return index + 1;
    }
    return 0;
}

// Headers that cannot move and plain cells both get the arrow.
Qt::CursorShape CursorOf(EGridCursor cursor) {
    switch (cursor) {
    case EGridCursor::Border: return Qt::SplitHCursor;
    case EGridCursor::DropTarget: return Qt::DragMoveCursor;
    case EGridCursor::MovableHeader: return Qt::PointingHandCursor;
    case EGridCursor::FixedHeader:
    case EGridCursor::Arrow: break;
    }
    return Qt::ArrowCursor;
}

}  // namespace

CTableBox::CTableBox(QWidget* parent) : QAbstractScrollArea(parent) {
    // Strong focus lets the box take keys after a click as well as after Tab.
    setFocusPolicy(Qt::StrongFocus);
    // Without this attribute composed text would not reach inputMethodEvent.
    setAttribute(Qt::WA_InputMethodEnabled);
    // Tracking sends mouse moves with no button held, which SyncCursor needs for the hover cursor.
    viewport()->setMouseTracking(true);
    // Marked opaque because paintEvent fills the whole viewport each time.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // Rows are 16 pixels high: the text must fit them.
    QFont small = font();
    small.setPixelSize(12);
    setFont(small);
    // One step is one row on the vertical bar and one display index on the horizontal bar.
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setSingleStep(1);
}

CTableBox::~CTableBox() = default;

namespace {

// Whether every shown caption fits its column on one line (with a few pixels of margin).
bool CaptionsFitOneLine(const CGridSheet& sheet, const QFontMetrics& metrics) {
    // Only the columns reached by id with sub -1 are measured; a caption counts as fitting when it
    // is no wider than its column minus 6 pixels.
    constexpr int kMargin = 6;
    for (int id = 0; id < sheet.GetColumnCount(); ++id) {
        const CGridColumn* column = sheet.GetColumn(id, -1);
        if (column && column->IsShown() &&
            metrics.horizontalAdvance(QString::fromStdString(column->GetHeader())) > column->GetWidth() - kMargin)
            return false;
    }
    return true;
}

}  // namespace

void CTableBox::SetSheet(CGridSheet* sheet, int nodeType) {
    // A drop-down still open would belong to the editor of the sheet being replaced.
    CloseDropDown();
    // The flag is cleared after the fit, so later showings of the sheet keep the widths the user
    // set.
    if (sheet && sheet->HasDefaultWidths()) {
        // Shown for the first time: the columns grow to their names and numbers.
        const QFontMetrics metrics = fontMetrics();
        FitColumnWidths(*sheet, [&metrics](const std::string& text) { return metrics.horizontalAdvance(QString::fromStdString(text)); });
        sheet->SetDefaultWidths(false);
    }
    // A caption wider than its column ("Пункт хода" at 70 pixels) gets a second header line
    // to wrap into rather than being cut.
    if (sheet && !sheet->IsTwoLineHeader() && !CaptionsFitOneLine(*sheet, fontMetrics()))
        sheet->SetTwoLineHeader(true);
    m_Controller.SetSheet(sheet);
    m_Controller.SetNodeType(nodeType);
    // Switching sheets is not an edit: the modified flag starts clear and no Edited follows.
    m_Controller.SetModified(false);
    SheetChanged();
}

void CTableBox::SheetChanged() {
    CloseDropDown();
    if (CGridSheet* sheet = m_Controller.GetSheet()) {
        // If the current row still exists its editor reopens; otherwise, when there are rows, Home
        // moves the current cell onto the first one. Requests queued by either step are taken and
        // dropped, not carried out.
        if (sheet->IsRow(sheet->GetCurrent().m_nRow)) {
            m_Controller.OpenEditor();
        } else if (sheet->GetRowCount() > 0) {
            m_Controller.OnKey(EGridKey::Home);
        }
        m_Controller.TakeRequests();
    }
    SyncScrollBars();
    viewport()->update();
    emit SelectionChanged();
}

bool CTableBox::CommitEdit() {
    // AfterEvent runs on refusal as well, so whatever the commit queued is still carried out.
    const bool committed = m_Controller.CommitEdit();
    AfterEvent();
    return committed;
}

// ---- Painting and scrolling -----------------------------------------------------------------

void CTableBox::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.setFont(font());
    if (const CGridSheet* sheet = m_Controller.GetSheet()) {
        CTablePainter(painter, *sheet, m_Controller, viewport()->size()).Paint();
    } else {
        // With no sheet the viewport is only cleared to the base colour.
        painter.fillRect(viewport()->rect(), palette().color(QPalette::Base));
    }
}

void CTableBox::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    SyncScrollBars();
}

void CTableBox::scrollContentsBy(int, int) {
    // Qt calls this when a bar's value changes; dx and dy are ignored and the bars' values become
    // the top row and the left display index. It returns early while SyncScrollBars sets the
    // values itself.
    if (m_bSyncing) return;
    CGridScroll scroll = m_Controller.GetScroll();
    scroll.m_nTopRow = verticalScrollBar()->value();
    scroll.m_nLeftColumn = horizontalScrollBar()->value();
    m_Controller.SetScroll(scroll);
    viewport()->update();
}

void CTableBox::SyncScrollBars() {
    const CGridSheet* sheet = m_Controller.GetSheet();
    const int header = sheet ? GetHeaderHeight(*sheet) : grid::kHeaderHeight;
    // At least one row; a 200-pixel viewport under a 20-pixel header with 16-pixel rows gives 11.
    const int pageRows = std::max(1, (viewport()->height() - header) / grid::kRowHeight);
    m_Controller.SetPageRows(pageRows);
    const int rows = sheet ? sheet->GetRowCount() : 0;
    // The left index is also held to the last display index, so it never points past the columns.
    const int lastLeft = sheet ? std::min(LastLeftColumn(*sheet, viewport()->width()),
                                          static_cast<int>(sheet->GetDisplayOrder().size()) - 1)
                               : 0;
    m_bSyncing = true;
    // The top row stops where the last page still fills the view: 30 rows at 11 a page give the
    // range 0 to 19.
    verticalScrollBar()->setRange(0, std::max(0, rows - pageRows));
    verticalScrollBar()->setPageStep(pageRows);
    horizontalScrollBar()->setRange(0, std::max(0, lastLeft));
    // A page click on the horizontal bar moves a single column.
    horizontalScrollBar()->setPageStep(1);
    verticalScrollBar()->setValue(m_Controller.GetScroll().m_nTopRow);
    horizontalScrollBar()->setValue(m_Controller.GetScroll().m_nLeftColumn);
    m_bSyncing = false;
    // The controller's scroll may lie beyond the range after rows went: take the bars' word.
    CGridScroll scroll{verticalScrollBar()->value(), horizontalScrollBar()->value()};
    m_Controller.SetScroll(scroll);
}

// ---- Keys -----------------------------------------------------------------------------------

bool CTableBox::event(QEvent* event) {
    // The table's keys come here before the window's shortcuts (Insert, Delete, Ctrl+C ...).
    if (event->type() == QEvent::ShortcutOverride) {
        // Accepting the override makes Qt deliver the key as an ordinary key press instead of
        // firing the window's shortcut.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (GridKeyOf(*key) || IsCopyKey(*key) || IsTypedText(*key)) {
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

bool CTableBox::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip && m_Controller.GetSheet()) {
        const auto* help = static_cast<QHelpEvent*>(event);
        // The tip is the hint of whatever HitTest finds under the mouse; an empty hint hides any
        // tip still shown. The event is taken either way, so the scroll area shows no tip of its
        // own.
        const CGridHit hit = HitTest(*m_Controller.GetSheet(), m_Controller.GetScroll(), help->pos().x(), help->pos().y());
        const std::string hint = CellHint(*m_Controller.GetSheet(), hit);
        if (!hint.empty()) {
            QToolTip::showText(help->globalPos(), QString::fromStdString(hint), viewport());
        } else {
            QToolTip::hideText();
        }
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

bool CTableBox::focusNextPrevChild(bool) { return false; }  // Tab moves between cells

void CTableBox::keyPressEvent(QKeyEvent* event) {
    if (!m_Controller.GetSheet()) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    const EEditorMode mode = m_Controller.GetEditor().GetMode();
    const bool altDown = event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier);
    // In list mode F4, Alt+Down and typed text open the drop-down; a typed character other than
    // Space preselects the first item that begins with it.
    if (mode == EEditorMode::List && (event->key() == Qt::Key_F4 || altDown || IsTypedText(*event))) {
        ShowDropDown(event->key() == Qt::Key_Space ? QString() : event->text());
    } else if (IsCopyKey(*event)) {
        m_Controller.RunCommand(gridcmd::kCopy);
    } else if (const std::optional<EGridKey> key = GridKeyOf(*event)) {
        // A key the controller refuses goes to the scroll area, and AfterEvent is skipped.
        if (!m_Controller.OnKey(*key, GridModifiersOf(*event))) {
            QAbstractScrollArea::keyPressEvent(event);
            return;
        }
    } else if (IsTypedText(*event)) {
        m_Controller.OnText(event->text().toStdString());
    } else {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
    AfterEvent();
}

void CTableBox::CopyCurrentCell() {
    if (!m_Controller.GetSheet()) return;
    m_Controller.RunCommand(gridcmd::kCopy);
    AfterEvent();
}

void CTableBox::inputMethodEvent(QInputMethodEvent* event) {
    // Text composed by an input method arrives here rather than as key presses.
    if (!event->commitString().isEmpty() && m_Controller.OnText(event->commitString().toStdString())) AfterEvent();
    event->accept();
}

// ---- Mouse ----------------------------------------------------------------------------------

bool CTableBox::ClickInEditor(const QPoint& point, bool extend) {
    const CCellEditor& editor = m_Controller.GetEditor();
    const CGridSheet* sheet = m_Controller.GetSheet();
    if (!editor.IsOpen() || !sheet) return false;
    const CGridCell& cell = editor.GetCell();
    // Only a click inside the rect of the cell being edited counts; any other click goes on to the
    // controller.
    const QRect rect = ToQRect(GetCellRect(*sheet, m_Controller.GetScroll(), cell.m_nRow, cell.m_nColumn, cell.m_nSub));
    if (!rect.contains(point)) return false;
    switch (editor.GetMode()) {
    case EEditorMode::Text: {
        const QString text = QString::fromStdString(editor.GetTextEdit().GetText());
        const int index = CaretIndexAt(QFontMetrics(font()), text, rect.left() + tablebox::kTextPadding, point.x());
        // The index found is a UTF-16 position in the QString; counting the UCS-4 characters of
        // that prefix turns it into the code-point index the editor uses, so a surrogate pair
        // before the click counts as one.
        m_Controller.PlaceEditorCaret(static_cast<size_t>(QStringView(text).left(index).toUcs4().size()), extend);
        return true;
    }
    case EEditorMode::Fields:
        m_Controller.PlaceEditorField(AngleFieldAt(rect, editor.GetFieldCount(), point.x()));
        return true;
    case EEditorMode::List:
        // A left click on a list editor opens its drop-down.
        ShowDropDown();
        return true;
    case EEditorMode::Closed:
        break;
    }
    return false;
}

void CTableBox::mousePressEvent(QMouseEvent* event) {
    if (!m_Controller.GetSheet()) return;
    // Focus is taken before anything else, including for a button that is then ignored.
    setFocus(Qt::MouseFocusReason);
    const QPoint point = event->position().toPoint();
    const bool left = event->button() == Qt::LeftButton;
    // Shift held while clicking in a text editor extends its selection to the new caret.
    if (left && ClickInEditor(point, (event->modifiers() & Qt::ShiftModifier) != 0)) {
        AfterEvent();
        return;
    }
    // Only the left and right buttons go on to the controller.
    if (!left && event->button() != Qt::RightButton) return;
    m_Controller.OnMousePress(point.x(), point.y(), left ? EGridButton::Left : EGridButton::Right, MouseModifiers(*event));
    AfterEvent();
}

void CTableBox::mouseMoveEvent(QMouseEvent* event) {
    if (!m_Controller.GetSheet()) return;
    const QPoint point = event->position().toPoint();
    const bool leftHeld = (event->buttons() & Qt::LeftButton) != 0;
    m_Controller.OnMouseMove(point.x(), point.y(), leftHeld, MouseModifiers(*event));
    // Hovering only changes the cursor; a drag selects rows or resizes a column.
    if (leftHeld) AfterEvent();
    else SyncCursor();
}

void CTableBox::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_Controller.GetSheet()) return;
    const QPoint point = event->position().toPoint();
    // Any button other than the right is reported as the left.
    const EGridButton button = event->button() == Qt::RightButton ? EGridButton::Right : EGridButton::Left;
    m_Controller.OnMouseRelease(point.x(), point.y(), button, MouseModifiers(*event));
    AfterEvent();
}

void CTableBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!m_Controller.GetSheet() || event->button() != Qt::LeftButton) return;
    const QPoint point = event->position().toPoint();
    m_Controller.OnDoubleClick(point.x(), point.y(), EGridButton::Left, MouseModifiers(*event));
    AfterEvent();
}

// ---- What the controller asks for -----------------------------------------------------------

void CTableBox::AfterEvent() {
    // Requests come first, then the store of edits, then the scroll bars, which may pull the
    // scroll back inside the range after rows were removed, then the cursor and the repaint.
    for (const CGridRequest& request : m_Controller.TakeRequests()) CarryOut(request);
    if (m_Controller.IsModified()) {
        // The models write every change straight into the object; this tells them to keep it.
        m_Controller.GetSheet()->StoreChanges();
        m_Controller.SetModified(false);
        emit Edited();
    }
    SyncScrollBars();
    SyncCursor();
    viewport()->update();
    emit SelectionChanged();
}

void CTableBox::CarryOut(const CGridRequest& request) {
    switch (request.m_eKind) {
    case EGridRequest::CopyText:
        QApplication::clipboard()->setText(QString::fromStdString(request.m_strText));
        break;
    case EGridRequest::ContextMenu: {
        // The menu deletes itself when closed. Each action copies its command id into the lambda,
        // because the request it came from is gone by the time the action fires.
        auto* menu = new QMenu(this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        for (const CGridMenuItem& item : request.m_Items) {
            QAction* action = menu->addAction(QString::fromStdString(item.m_strText));
            action->setEnabled(item.m_bEnabled);
            const int command = item.m_nCommand;
            connect(action, &QAction::triggered, this, [this, command] {
                m_Controller.RunCommand(command);
                AfterEvent();
            });
        }
        // The request's point is in viewport coordinates; popup shows the menu there and returns
        // at once.
        menu->popup(viewport()->mapToGlobal(QPoint(request.m_nX, request.m_nY)));
        break;
    }
    case EGridRequest::OpenNode:
        // Only the record id goes to the owner; the box does nothing more with it.
        emit RowNodeRequested(request.m_nRecordId);
        break;
    case EGridRequest::RowChanged:  // the models tell the tree themselves; Edited tells the rest
    case EGridRequest::ColumnResized:
    case EGridRequest::ColumnMoved:
    case EGridRequest::SortDone:
        break;  // the sheet already holds the new widths, order and sort; painting shows them
    }
}

void CTableBox::SyncCursor() { viewport()->setCursor(CursorOf(m_Controller.GetCursor())); }

// ---- The drop-down list ---------------------------------------------------------------------

void CTableBox::ShowDropDown(const QString& typed) {
    const CCellEditor& editor = m_Controller.GetEditor();
    const CGridSheet* sheet = m_Controller.GetSheet();
    if (editor.GetMode() != EEditorMode::List || !sheet) return;
    // Opening again replaces any list still open.
    CloseDropDown();
    m_pList = new QListWidget(this);
    // As a popup the list closes on a click outside it; WA_DeleteOnClose then deletes it, and the
    // destroyed connection below clears m_pList.
    m_pList->setWindowFlags(Qt::Popup);
    m_pList->setAttribute(Qt::WA_DeleteOnClose);
    m_pList->setFont(font());
    const CGridCell& cell = editor.GetCell();
    const CGridColumn* column = sheet->GetColumn(cell.m_nColumn, cell.m_nSub);
    const CCodeTable* codes = column && column->GetCodedColumn() ? column->GetCodedColumn()->GetCodes() : nullptr;
    for (const std::string& value : editor.GetListItems()) {
        // A code shows its picture and its note from the code table.
        const CCodeItem* code = codes ? codes->FindItem(value) : nullptr;
        // A code with a note shows its value, two spaces and the note; a value with no code item
        // shows alone.
        const std::string text = code && !code->m_strExtraText.empty() ? value + "  " + code->m_strExtraText : value;
        auto* item = new QListWidgetItem(QString::fromStdString(text), m_pList);
        if (code) item->setIcon(CodePicture(code->m_strPicturePath));
    }
    // Starts at the editor's chosen item, a typed prefix overrides it, and with neither the -1
    // index becomes row 0.
    int index = editor.GetListIndex();
    // A typed character goes to the first item that begins with it.
    for (int row = 0; !typed.isEmpty() && row < m_pList->count(); ++row) {
        if (m_pList->item(row)->text().startsWith(typed, Qt::CaseInsensitive)) {
            index = row;
            break;
        }
    }
    m_pList->setCurrentRow(std::max(index, 0));
    const QRect rect = ToQRect(GetCellRect(*sheet, m_Controller.GetScroll(), cell.m_nRow, cell.m_nColumn, cell.m_nSub));
    // At most 10 rows tall, placed under the cell's bottom-left corner. The width is the widest
    // item plus 24, held between the larger of the cell width and 120 and 480: an item 200 wide in
    // a cell 90 wide gives 224.
    const int rows = std::min(m_pList->count(), 10);
    m_pList->setGeometry(QRect(viewport()->mapToGlobal(rect.bottomLeft()),
                               QSize(std::clamp(m_pList->sizeHintForColumn(0) + 24, std::max(rect.width(), 120), 480),
                                     rows * std::max(grid::kRowHeight, m_pList->sizeHintForRow(0)) + 4)));
    connect(m_pList, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        // The row is read before CloseDropDown, which clears m_pList and disconnects the list from
        // this box.
        const int row = m_pList->row(item);
        CloseDropDown();
        m_Controller.ChooseListItem(row);
        AfterEvent();
    });
    // Clears the pointer when the list is deleted without CloseDropDown, as after a click outside
    // it.
    connect(m_pList, &QObject::destroyed, this, [this] { m_pList = nullptr; });
    m_pList->show();
    // The list takes focus so the arrow keys and Enter go to it.
    m_pList->setFocus();
}

void CTableBox::CloseDropDown() {
    if (!m_pList) return;
    // The pointer is cleared and the list disconnected from this box before closing, so neither
    // the destroyed handler nor the activation handler reaches the box; close then deletes the
    // list.
    QListWidget* list = m_pList;
    m_pList = nullptr;
    list->disconnect(this);
    list->close();
}
