// The scheme widget under real mouse events: the zoom tool's two clicks, the right-click zoom
// out, the pan tool, the status texts, and what the painter draws on a real image.
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "model/SurveyObject.h"
#include "render/PainterCanvas.h"
#include "ui/scheme/SchemeWidget.h"

namespace {

// Two control points 100 m apart along X, one initial and one computed.
class SchemeWidgetTest : public ::testing::Test {
protected:
    SchemeWidgetTest() {
        AddPoint("A", 1000.0, 2000.0, 0x001);
        AddPoint("B", 1100.0, 2000.0, 0x004);  // computed
        m_Widget.resize(400, 300);
        m_Widget.show();
        m_Widget.SetObject(&m_Object);
    }
    void AddPoint(const char* name, double x, double y, uint32_t flags) {
        CControlPoint* point = m_Object.m_Points.Lookup(name, true);
        point->m_dX = x;
        point->m_dY = y;
        point->m_nFlags = flags;
    }
    CWorldRect Window() { return m_Widget.Painter().GetTransform().GetWindow(); }

    CSurveyObject m_Object;
    CSchemeWidget m_Widget{false};
};

}  // namespace

TEST_F(SchemeWidgetTest, TheZoomToolShowsTheRectangleBetweenTwoClicks) {
    const CWorldRect fitted = Window();
    EXPECT_NEAR(fitted.SideX(), 110.0, 1e-6);  // 1.1 times the 100 m between the points
    m_Widget.ChooseZoomTool();
    EXPECT_EQ(m_Widget.cursor().shape(), Qt::CrossCursor);
    QTest::mouseClick(&m_Widget, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseClick(&m_Widget, Qt::LeftButton, {}, QPoint(200, 150));
    const CWorldRect zoomed = Window();
    EXPECT_LT(zoomed.SideX(), fitted.SideX() / 2);

    // A right click with no rectangle open doubles the extent around the clicked point.
    QTest::mouseClick(&m_Widget, Qt::RightButton, {}, QPoint(200, 150));
    EXPECT_NEAR(Window().SideX(), 2 * zoomed.SideX(), 1e-6);
    EXPECT_NEAR(Window().SideY(), 2 * zoomed.SideY(), 1e-6);
}

TEST_F(SchemeWidgetTest, ThePanToolShiftsTheWindowAndMovesReportThePosition) {
    QSignalSpy status(&m_Widget, &CSchemeWidget::StatusChanged);
    QTest::mouseMove(&m_Widget, QPoint(200, 150));
    ASSERT_FALSE(status.isEmpty());
    const QString position = status.last().at(0).toString();
    EXPECT_TRUE(position.contains(QStringLiteral("1050.000"))) << position.toStdString();  // the centre's X
    EXPECT_EQ(status.last().at(1).toString(), QString::fromUtf8(" Шаг сетки  10 м. "));

    const CWorldRect before = Window();
    m_Widget.ChoosePanTool();
    QTest::mouseClick(&m_Widget, Qt::LeftButton, {}, QPoint(200, 150));
    QTest::mouseClick(&m_Widget, Qt::LeftButton, {}, QPoint(250, 150));  // 50 pixels east
    EXPECT_NEAR(Window().SideY(), before.SideY(), 1e-9);
    EXPECT_NE(Window().m_dMinY, before.m_dMinY);
    EXPECT_NEAR(Window().m_dMinX, before.m_dMinX, 1e-9);
}

TEST_F(SchemeWidgetTest, TheInitialPointIsDrawnRedAndTheOtherGreenOnARealImage) {
    QImage image(400, 300, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        CPainterCanvas canvas(painter);
        m_Widget.Painter().Draw(canvas);
    }
    int red = 0, green = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour == QColor(200, 0, 0)) ++red;
            if (colour == QColor(0, 180, 0)) ++green;
        }
    }
    EXPECT_GT(red, 10);
    EXPECT_GT(green, 10);
}
