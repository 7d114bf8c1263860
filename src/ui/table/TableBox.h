#pragma once
// CTableBox: the table window over a grid sheet. It paints the visible rows of the sheet and
// passes every key, typed character and mouse event to its grid controller, which decides the
// moves, the commits and the refusals; the box then carries out what the controller asks of
// the shell (the clipboard, the drop-down list, the scroll bars) and tells its owner of edits.

#include <QAbstractScrollArea>
#include <cstdint>

#include "grid/controller/GridController.h"

class QListWidget;

class CTableBox : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit CTableBox(QWidget* parent = nullptr);
    ~CTableBox() override;

    // The sheet shown (null: an empty box) and the node type of its table. The current cell
    // goes to the first editable cell of the first row.
    void SetSheet(CGridSheet* sheet, int nodeType);
    CGridSheet* GetSheet() const { return m_Controller.GetSheet(); }
    CGridController& Controller() { return m_Controller; }
    const CGridController& Controller() const { return m_Controller; }
    // The rows were replaced behind the box (a command refilled the model): the current cell
    // and the scroll bars follow, and the box is painted again.
    void SheetChanged();
    // Ends the open edit as a move would; false when the value was refused (the message was
    // shown and the editor stays open).
    bool CommitEdit();
    // Puts the text of the current cell on the clipboard (as Ctrl+C in the box does).
    void CopyCurrentCell();
    // The drop-down list of a coded cell while it is open (null otherwise).
    QListWidget* DropDownList() const { return m_pList; }

signals:
    // The user changed the table: a cell, a check, rows added, inserted, moved or deleted.
    void Edited();
    // The current cell or the selection may have changed (command enabling follows).
    void SelectionChanged();
    // A double-click on a row header asks for the tree node of the row's record.
    void RowNodeRequested(qint64 recordId);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // After every event: requests carried out, edits reported, scroll bars and cursor synced.
    void AfterEvent();
    void CarryOut(const CGridRequest& request);
    void SyncScrollBars();
    void SyncCursor();
    // A click inside the open editor places its caret or chooses its angle field.
    bool ClickInEditor(const QPoint& point, bool extend);
    void ShowDropDown(const QString& typed = QString());
    void CloseDropDown();

    CGridController m_Controller;
    QListWidget* m_pList = nullptr;
    bool m_bSyncing = false;
};
