#pragma once
// CReportView: the read-only text of the report window. It keeps the report's lines (cut by
// CReportText's rules) and paints only the lines that are in view, so a statement of a hundred
// thousand lines scrolls as fast as a short one. The first visible line is the scroll position;
// the scroll bar, the keys and the selection follow CReportLayout and CReportSelection.

#include <QAbstractScrollArea>
#include <string>
#include <vector>

#include "report/ReportLayout.h"
#include "report/ReportSelection.h"
#include "report/ReportText.h"

class CReportView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit CReportView(QWidget* parent = nullptr);

    // Removes every line and the selection; the first visible line becomes 0.
    void Clear();
    // Appends the lines of a text piece. The scroll bar follows at Refresh, or when the event
    // loop next runs, so a long statement costs no layout per line.
    void AddText(const std::string& text);
    // Recomputes the scroll bar for the lines and the view's height, and repaints.
    void Refresh();

    const std::vector<std::string>& Lines() const { return m_Text.GetLines(); }
    // The width the view needs to show its widest line whole, frame and scroll bar included.
    int WidthForWidestLine() const;
    int FirstLine() const;
    int LineHeight() const { return m_nLineHeight; }
    CReportLayout Layout() const;
    const CReportSelection& Selection() const { return m_Selection; }

    void SelectAll();
    // The marked lines, or the whole report when none is marked; CopyToClipboard puts it there.
    std::string CopyText() const;
    void CopyToClipboard() const;

signals:
    // The lines have changed and the scroll bar has been set for them.
    void linesChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void RequestLayout();
    void ApplyLayout();
    void MeasureFont();
    int LineAtY(int y) const;

    CReportText m_Text;
    CReportSelection m_Selection;
    int m_nLineHeight = 1;
    int m_nAscent = 0;
    bool m_bLayoutPending = false;
    bool m_bDragging = false;
};
