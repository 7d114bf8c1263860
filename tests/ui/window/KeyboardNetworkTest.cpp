// A small planar network entered into an empty project as a surveyor enters it: the catalogue,
// a task, two stations with their directions and distances typed cell by cell, then
// "Расчет" and "Уравнивание" from the task's tool bar, the statement in the report window, and
// the project saved and opened again with the adjusted point.
#include <QAction>
#include <QTemporaryDir>
#include <QTest>

#include "document/ProjectDocument.h"
#include "frame/FrameCommands.h"
#include "model/SurveyObject.h"
#include "outline/NodeKinds.h"
#include "ui/report/ReportDlg.h"
#include "ui/report/ReportView.h"
#include "ui/table/TableBox.h"
#include "ui/window/CombiView.h"
#include "FrameFixture.h"
#include "TableTyping.h"

namespace {

enum { kCatalogName = 0, kCatalogType = 1, kCatalogCoordinates = 4 };
enum { kStationName = 0 };
enum { kTarget = 0, kDirection = 1, kDistance = 2 };

class KeyboardNetworkTest : public FrameFixture {
protected:
    CTableBox& Box() { return *m_Frame.Content()->TableBox(); }
    CSurveyObject& Object() { return m_Frame.Document().GetObject(); }
    void Click(int row, int column, int sub = -1) { ClickCell(Box(), row, column, sub); }
    void TypeInto(int row, int column, int sub, const QString& text) { TypeIntoCell(Box(), row, column, sub, text); }
    void TypeAngle(int row, int column, int sub, std::initializer_list<const char*> fields) {
        Click(row, column, sub);
        QTest::keyClick(&Box(), Qt::Key_Home);
        bool first = true;
        for (const char* field : fields) {
            if (!first) QTest::keyClick(&Box(), Qt::Key_Right);
            first = false;
            QTest::keyClicks(&Box(), field);
        }
    }
    void CatalogPoint(int row, const QString& name, const char* x, const char* y) {
        TypeInto(row, kCatalogName, -1, name);
        TypeInto(row, kCatalogCoordinates, 0, QString::fromLatin1(x));
        TypeInto(row, kCatalogCoordinates, 1, QString::fromLatin1(y));
        QTest::keyClick(&Box(), Qt::Key_Return);  // on the last row: a new row below
    }
    // One sighting of a station: the point, the direction and (when given) the distance; Enter
    // on the last row opens the next one, Up leaves the last without one.
    void Sighting(int row, const QString& target, std::initializer_list<const char*> direction, const char* distance,
                  bool more) {
        TypeInto(row, kTarget, -1, target);
        TypeAngle(row, kDirection, 0, direction);
        if (distance) TypeInto(row, kDistance, 0, QString::fromLatin1(distance));
        QTest::keyClick(&Box(), more ? Qt::Key_Return : Qt::Key_Up);
    }
    void Run(int id) {
        m_Frame.UpdateCommandStates();
        ASSERT_TRUE(m_Frame.Action(id)->isEnabled()) << id;
        m_Frame.Action(id)->trigger();
    }
};

}  // namespace

TEST_F(KeyboardNetworkTest, ASmallNetworkTypedComputedAdjustedSavedAndOpenedAgain) {
    m_Frame.resize(1280, 800);
    m_Frame.show();
    m_Frame.RunCommand(kCmdNew);
    m_eAnswer = EPromptAnswer::Yes;

    // Two known points and one to determine (its "Тип пункта" unticked with Space).
    ASSERT_TRUE(m_Frame.SelectNode(kNodePointCatalog));
    CatalogPoint(0, QString::fromUtf8("Ал"), "1000", "1000");
    CatalogPoint(1, QStringLiteral("B"), "1000", "1100");
    TypeInto(2, kCatalogName, -1, QString::fromUtf8("Цель"));
    Click(2, kCatalogType);
    QTest::keyClick(&Box(), Qt::Key_Space);
    QTest::keyClick(&Box(), Qt::Key_Up);
    ASSERT_EQ(Object().m_Points.GetCount(), 3u);
    ASSERT_FALSE(Object().m_Points.Find("Цель")->IsInitial());

    // A task (its row is there in an empty list) and its two stations.
    ASSERT_TRUE(m_Frame.SelectNode(kNodePlanTasks));
    TypeInto(0, 1, -1, QString::fromUtf8("Учебная сеть"));
    QTest::keyClick(&Box(), Qt::Key_Tab);
    ASSERT_EQ(Object().m_PlanTasks.GetCount(), 1u);
    const int32_t task = Object().m_PlanTasks[0].GetId();
    ASSERT_TRUE(m_Frame.SelectNode(ElementNodeKey(kNodePlanTask, task)));
    TypeInto(0, kStationName, -1, QString::fromUtf8("Ал"));
    QTest::keyClick(&Box(), Qt::Key_Return);
    TypeInto(1, kStationName, -1, QStringLiteral("B"));
    QTest::keyClick(&Box(), Qt::Key_Up);
    const CPlanTask& network = Object().m_PlanTasks[0];
    ASSERT_EQ(network.m_Stations.GetCount(), 2u);

    // From Ал: B at 0°, Цель at 270° and 100 m; from B: Ал at 0°, Цель at 45° and 141.421 m.
    ASSERT_TRUE(m_Frame.SelectNode(ElementNodeKey(kNodePlanStation, network.m_Stations[0].GetId(), task)));
    Sighting(0, QStringLiteral("B"), {"0", "0", "0"}, nullptr, true);
    Sighting(1, QString::fromUtf8("Цель"), {"270", "0", "0"}, "100", false);
    ASSERT_TRUE(m_Frame.SelectNode(ElementNodeKey(kNodePlanStation, network.m_Stations[1].GetId(), task)));
    Sighting(0, QString::fromUtf8("Ал"), {"0", "0", "0"}, nullptr, true);
    Sighting(1, QString::fromUtf8("Цель"), {"45", "0", "0"}, "141.421", false);
    EXPECT_TRUE(m_Messages.empty()) << m_Messages.front();

    // "Расчет" and "Уравнивание" of the selected task.
    ASSERT_TRUE(m_Frame.SelectNode(kNodePlanTasks));
    Click(0, 1);
    Run(kCmdPlanCalculate);
    Run(kCmdPlanAdjust);
    const CControlPoint& target = *Object().m_Points.Find("Цель");
    EXPECT_NEAR(target.m_dX, 1100.0, 0.005);
    EXPECT_NEAR(target.m_dY, 1000.0, 0.005);
    const std::vector<std::string>& report = m_Frame.ReportDialog().View().Lines();
    EXPECT_TRUE(std::any_of(report.begin(), report.end(), [](const std::string& line) {
        return line.find("Цель") != std::string::npos;
    }));

    QTemporaryDir folder;
    m_pDialogs->m_strSave = folder.filePath(QStringLiteral("сеть.tvb"));
    m_Frame.RunCommand(kCmdSaveAs);
    const double x = target.m_dX;
    const double y = target.m_dY;
    m_eAnswer = EPromptAnswer::No;
    m_Frame.RunCommand(kCmdNew);
    ASSERT_TRUE(m_Frame.OpenProject(m_pDialogs->m_strSave));
    const CControlPoint* reopened = Object().m_Points.Find("Цель");
    ASSERT_NE(reopened, nullptr);
    EXPECT_NEAR(reopened->m_dX, x, 1e-6);
    EXPECT_NEAR(reopened->m_dY, y, 1e-6);
    ASSERT_EQ(Object().m_PlanTasks.GetCount(), 1u);
    EXPECT_EQ(Object().m_PlanTasks[0].m_strName, "Учебная сеть");
    EXPECT_EQ(Object().m_PlanTasks[0].m_Stations[1].m_Observations.size(), 2u);
}
