#pragma once
// CSchemeWidget: a view of the scheme. It paints the painter's drawing into its backing store,
// passes the mouse to the scheme's tools and reports the ground position and the grid step for
// the status bar. The map view below the tree and the content view's scheme page are two of
// these, each with its own window and tool.

#include <QWidget>

#include "scheme/SchemePainter.h"

class CSurveyObject;

class CSchemeWidget : public QWidget {
    Q_OBJECT
public:
    // refitOnResize: the map view shows the whole object again whenever it is resized.
    explicit CSchemeWidget(bool refitOnResize, QWidget* parent = nullptr);

    // The object drawn (null: nothing); the scheme is fitted to it.
    void SetObject(const CSurveyObject* object);
    // The object changed: its drawing is built again and repainted.
    void ObjectChanged();
    // "Показать весь объект".
    void FitObject();
    void ChooseZoomTool();
    void ChoosePanTool();
    ESchemeCursor GetToolCursor() const { return m_Painter.GetCursor(); }
    CSchemePainter& Painter() { return m_Painter; }

signals:
    // The texts of the two status panes: "X, Y" under the mouse and " Шаг сетки  %d м. ".
    void StatusChanged(const QString& position, const QString& gridStep);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void UpdateCursor();
    void ReportStatus(QPoint at);

    CSchemePainter m_Painter;
    bool m_bRefitOnResize;
    // The window is the fitted one, not one the user chose with a tool.
    bool m_bFitted = false;
};
