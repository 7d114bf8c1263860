/*
 * Implements the report text as a scroll area whose vertical scroll value is the index of the
 * first line painted. Text changes go into m_Text and queue a single ApplyLayout, which sets the
 * scroll bar's range and page step from CReportLayout and emits linesChanged; Refresh runs it at
 * once. Painting walks only the lines from FirstLine down to the viewport's bottom. Keys and the
 * mouse are turned into CReportLayout moves and CReportSelection clicks and extensions, and Copy
 * takes the selection's text to the clipboard.
 */
#include "ui/report/ReportView.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <optional>

#include "core/text/Format.h"
#include "ui/ports/QtText.h"
#include "ui/report/ReportType.h"

namespace {

// A little white space between the frame and the first column of a box.
constexpr int kLeftMargin = 3;

// Maps the scrolling keys to the layout's moves; any other key gives nullopt and goes on as an
// ordinary key.
std::optional<EReportKey> NavigationKey(int key) {
    switch (key) {
    case Qt::Key_Up: return EReportKey::Up;
    case Qt::Key_Down: return EReportKey::Down;
    case Qt::Key_PageUp: return EReportKey::PageUp;
    case Qt::Key_PageDown: return EReportKey::PageDown;
    case Qt::Key_Home: return EReportKey::Home;
    case Qt::Key_End: return EReportKey::End;
    default: return std::nullopt;
    }
}


}  // namespace

// The horizontal bar stays off and the vertical bar steps one line, because its value counts
// lines, not pixels. The viewport does not fill itself since paintEvent paints it white. The font
// is measured here so the line height is valid before the first layout.
CReportView::CReportView(QWidget* parent) : QAbstractScrollArea(parent) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::StrongFocus);
    setFont(ReportFont());
    viewport()->setAutoFillBackground(false);
    viewport()->setCursor(Qt::IBeamCursor);
    verticalScrollBar()->setSingleStep(1);
    MeasureFont();
}

// Only the line with the most characters is measured, not every line. Slack of one average
// character, the frame on both sides and the scroll bar's width are added, so the line fits even
// with the bar shown. With no lines the text width is 0.
int CReportView::WidthForWidestLine() const {
    // The report font has one advance for every character: the longest line is the widest.
    const std::string* longest = nullptr;
    size_t characters = 0;
    for (const std::string& line : Lines())
        if (const size_t length = Utf8Length(line); length > characters) {
            characters = length;
            longest = &line;
        }
    const QFontMetrics metrics(font());
    const int text = longest ? metrics.horizontalAdvance(ReportLineText(*longest)) : 0;
    return kLeftMargin + text + metrics.averageCharWidth() + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
}

void CReportView::MeasureFont() {
    const QFontMetrics metrics(font());
    // Kept at least 1 pixel, so every line has a height in the layout and in painting.
    m_nLineHeight = std::max(metrics.lineSpacing(), 1);
    m_nAscent = metrics.ascent();
}

int CReportView::FirstLine() const { return verticalScrollBar()->value(); }

// Built fresh on each call from the line count, the line height and the viewport's current height.
CReportLayout CReportView::Layout() const {
    return CReportLayout(static_cast<int>(Lines().size()), m_nLineHeight, viewport()->height());
}

// The scroll value is reset here at once; the range follows with the queued layout. A drag in
// progress is ended as well.
void CReportView::Clear() {
    m_Text.Clear();
    m_Selection.Clear();
    m_bDragging = false;
    verticalScrollBar()->setValue(0);
    RequestLayout();
}

void CReportView::AddText(const std::string& text) {
    m_Text.AddText(text);
    RequestLayout();
}

void CReportView::Refresh() { ApplyLayout(); }

// m_bLayoutPending merges requests: however many AddText calls come before the event loop runs,
// only one ApplyLayout is queued.
void CReportView::RequestLayout() {
    if (m_bLayoutPending) return;
    m_bLayoutPending = true;
    QMetaObject::invokeMethod(this, &CReportView::ApplyLayout, Qt::QueuedConnection);
}

void CReportView::ApplyLayout() {
    // Only a requested layout, that is a change of lines, emits linesChanged; a resize or font
    // change only resets the bar. When Refresh has already run, the queued call finds the flag
    // clear and emits nothing a second time.
    const bool changed = m_bLayoutPending;
    m_bLayoutPending = false;
    const CReportLayout layout = Layout();
    QScrollBar* bar = verticalScrollBar();
    bar->setRange(0, layout.MaxPosition());
    bar->setPageStep(layout.PageLines());
    viewport()->update();
    if (changed) emit linesChanged();
}

void CReportView::SelectAll() {
    m_Selection.SelectAll(static_cast<int>(Lines().size()));
    viewport()->update();
}

std::string CReportView::CopyText() const { return m_Selection.CopyText(Lines()); }

void CReportView::CopyToClipboard() const { QGuiApplication::clipboard()->setText(ToQt(CopyText())); }

// Stops at the last line or once y passes the viewport's height, so a long report costs only the
// visible lines. A selected line gets a highlight band across the whole width.
void CReportView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const QRect area = viewport()->rect();
    painter.fillRect(area, Qt::white);
    painter.setFont(font());
    const QColor highlight = palette().color(QPalette::Active, QPalette::Highlight);
    const QColor highlightedText = palette().color(QPalette::Active, QPalette::HighlightedText);
    const int count = static_cast<int>(Lines().size());
    int y = 0;
    for (int line = FirstLine(); line < count && y < area.height(); ++line, y += m_nLineHeight) {
        const bool selected = m_Selection.Contains(line);
        if (selected) painter.fillRect(QRect(0, y, area.width(), m_nLineHeight), highlight);
        painter.setPen(selected ? highlightedText : QColor(Qt::black));
        // Text is drawn at its baseline: with a line height of 15 and an ascent of 12, the third
        // visible line starts at y 30 and its baseline is at 42.
        painter.drawText(kLeftMargin, y + m_nAscent, ReportLineText(Lines()[static_cast<size_t>(line)]));
    }
}

// A new height changes how many lines make a page, so the bar is set again.
void CReportView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    ApplyLayout();
}

void CReportView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    // A new font changes the line height, so it is measured before the layout uses it.
    if (event->type() == QEvent::FontChange) {
        MeasureFont();
        ApplyLayout();
    }
}

void CReportView::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        CopyToClipboard();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        SelectAll();
        return;
    }
    if (const std::optional<EReportKey> key = NavigationKey(event->key())) {
        // The layout turns the key into a new first line; QScrollBar::setValue keeps it within the
        // bar's range.
        verticalScrollBar()->setValue(Layout().Move(FirstLine(), *key));
        return;
    }
    // Escape and the rest go on to the dialog.
    QAbstractScrollArea::keyPressEvent(event);
}

// Takes y in viewport pixels and lets the layout count it from the current first line.
int CReportView::LineAtY(int y) const { return Layout().LineAt(FirstLine(), y); }

// Only the left button selects: with Shift the selection extends to the clicked line, otherwise
// Click handles it; both are given the line count. The press starts a drag.
void CReportView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    const int line = LineAtY(event->position().toPoint().y());
    const int count = static_cast<int>(Lines().size());
    if (event->modifiers() & Qt::ShiftModifier) m_Selection.ExtendTo(line, count);
    else m_Selection.Click(line, count);
    m_bDragging = true;
    viewport()->update();
}

void CReportView::mouseMoveEvent(QMouseEvent* event) {
    // A drag continues only if a left press started it and the left button is still held.
    if (!m_bDragging || !(event->buttons() & Qt::LeftButton)) {
        QAbstractScrollArea::mouseMoveEvent(event);
        return;
    }
    const int y = event->position().toPoint().y();
    // Dragging past the top or the bottom scrolls a line at a time.
    if (y < 0) verticalScrollBar()->setValue(Layout().Move(FirstLine(), EReportKey::Up));
    else if (y >= viewport()->height()) verticalScrollBar()->setValue(Layout().Move(FirstLine(), EReportKey::Down));
    m_Selection.ExtendTo(LineAtY(y), static_cast<int>(Lines().size()));
    viewport()->update();
}

// Other buttons pass on; releasing the left button ends the drag.
void CReportView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    m_bDragging = false;
}

// Everything is painted from FirstLine, so a scroll only needs a repaint; nothing is moved in
// pixels.
void CReportView::scrollContentsBy(int, int) { viewport()->update(); }
