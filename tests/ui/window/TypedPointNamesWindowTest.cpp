// Point names typed into a table of the window with real key events: a name that adds a point
// to the catalogue says so in the status bar at once (T44 typed for T4 is seen), a known name
// says nothing, and a name typed on the other keyboard layout is offered the point meant.
#include <QStatusBar>

#include "document/ProjectDocument.h"
#include "model/SurveyObject.h"
#include "ui/window/CombiView.h"
#include "FrameFixture.h"
#include "TableTyping.h"

namespace {

class TypedPointNamesWindowTest : public FrameFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_Frame.OpenProject(kDemo));
        m_Frame.resize(1280, 800);
        m_Frame.show();
        ASSERT_TRUE(m_Frame.SelectNode(kDemoStation));  // A1 sights A2, П1 and T4
    }
    CTableBox& Box() { return *m_Frame.Content()->TableBox(); }
    const CStation& Station() { return m_Frame.Document().GetObject().m_PlanTasks[0].m_Stations[0]; }
    // Types the name over the third sighting's point and leaves the cell with Tab.
    void RetypeThirdTarget(const QString& name) {
        TypeIntoCell(Box(), 2, 0, -1, name);
        QTest::keyClick(&Box(), Qt::Key_Tab);
    }
    QString StatusText() { return m_Frame.statusBar()->currentMessage(); }
};

TEST_F(TypedPointNamesWindowTest, ANewPointIsToldInTheStatusBarAndAKnownOneIsNot) {
    ASSERT_EQ(Station().m_Observations[2].m_strTarget, "T4");
    RetypeThirdTarget(QStringLiteral("T44"));
    EXPECT_EQ(Station().m_Observations[2].m_strTarget, "T44");
    EXPECT_NE(m_Frame.Document().GetObject().m_Points.Find("T44"), nullptr);
    EXPECT_EQ(StatusText(), QString::fromUtf8("Новый пункт «T44» добавлен в каталог"));
    EXPECT_TRUE(m_Messages.empty());

    m_Frame.statusBar()->clearMessage();
    RetypeThirdTarget(QStringLiteral("T4"));
    EXPECT_EQ(Station().m_Observations[2].m_strTarget, "T4");
    EXPECT_TRUE(StatusText().isEmpty());
}

TEST_F(TypedPointNamesWindowTest, ANameOnTheOtherLayoutIsOfferedThePointMeant) {
    m_eAnswer = EPromptAnswer::Yes;
    RetypeThirdTarget(QString::fromUtf8("Т4"));  // a Cyrillic Т
    ASSERT_EQ(m_Messages.size(), 1u);
    EXPECT_EQ(m_Messages[0], "Пункта «Т4» нет в каталоге. Взять «T4»?");
    EXPECT_EQ(Station().m_Observations[2].m_strTarget, "T4");
    EXPECT_EQ(Box().GetSheet()->GetText(2, 0), "T4");
    EXPECT_TRUE(StatusText().isEmpty());
}

}  // namespace
