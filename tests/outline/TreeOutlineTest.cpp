// The outline of a project: keys, texts and order of every node, the selection mapping, and the
// tables' change notifications applied in place.
#include <gtest/gtest.h>

#include <string>

#include "core/text/Format.h"
#include "model/SurveyObject.h"
#include "outline/NodeKinds.h"
#include "outline/TreeOutline.h"

namespace {

// One element of every kind: two planar tasks (the first without a description), a height task
// with a line, and one record in every survey and project collection.
void FillProject(CSurveyObject& object) {
    CPlanTask* first = object.m_PlanTasks.Add(std::make_unique<CPlanTask>());
    for (const char* name : {"Пп1", "Пп2"}) {
        auto station = std::make_unique<CStation>();
        station->m_strName = name;
        first->m_Stations.Add(std::move(station));
    }
    first->m_Traverses.Add(std::make_unique<CTraverse>());
    object.m_PlanTasks.Add(std::make_unique<CPlanTask>())->m_strName = "Сеть 2";
    CHeightTask* levelling = object.m_HeightTasks.Add(std::make_unique<CHeightTask>());
    levelling->m_strName = "Нивелирование";
    levelling->m_Lines.Add(std::make_unique<CHeightLine>());
    object.m_PolarSurvey.Add(std::make_unique<CPolarStation>())->m_strName = "Пп1";
    CPerpTask* base = object.m_PerpSurvey.Add(std::make_unique<CPerpTask>());
    base->m_strStart = "Пп1";
    base->m_strEnd = "Пп2";
    object.m_Routes.Add(std::make_unique<CRoute>());
    object.m_StakeOut.Add(std::make_unique<CStakeOutTask>())->m_strName = "Пп2";
    CPerpStakeOutTask* stakeOutBase = object.m_PerpStakeOut.Add(std::make_unique<CPerpStakeOutTask>());
    stakeOutBase->m_strName = "Пп1";
    stakeOutBase->m_strSecond = "Пп2";
    object.m_Areas.Add(std::make_unique<CParcel>())->m_strName = "Огород";
}

std::string Lines(const CTreeOutline& outline) {
    std::string text;
    outline.Walk([&text](const COutlineNode& node, int depth) {
        text += std::string(2 * depth, ' ') + Format("0x%08X  ", node.m_nKey) + node.m_strText + "\n";
    });
    return text;
}

class TreeOutlineTest : public ::testing::Test {
protected:
    void SetUp() override {
        FillProject(m_Object);
        m_Outline.Build(m_Object);
    }
    CSurveyObject m_Object;
    CTreeOutline m_Outline;
};

TEST_F(TreeOutlineTest, EveryNodeWithItsKeyAndTextInOrder) {
    EXPECT_EQ(Lines(m_Outline),
              "0x00000074  Схема\n"
              "0x00000075  Каталог пунктов\n"
              "0x00000076  Плановые сети\n"
              "  0x0001018E  Задача 1\n"
              "    0x00010077  Станции\n"
              "      0x0001018F  Пп1\n"
              "      0x0001028F  Пп2\n"
              "    0x00010078  Хода\n"
              "      0x00010190  Ход 1\n"
              "  0x0002028E  Сеть 2\n"
              "    0x00020077  Станции\n"
              "    0x00020078  Хода\n"
              "0x00000079  Высотные сети\n"
              "  0x00010191  Нивелирование\n"
              "    0x00010199  Ход 1\n"
              "0x0000007B  Съемочные работы\n"
              "  0x0000007C  Полярная съемка\n"
              "    0x00010193  Станция Пп1\n"
              "  0x0000007D  Метод перпендикуляров\n"
              "    0x00010194  Пп1 - Пп2\n"
              "0x0000007E  Проектные данные\n"
              "  0x0000007F  Каталог точек\n"
              "  0x00000085  Вычисления по трассам\n"
              "    0x00010195  Трасса 1\n"
              "  0x00000083  Выносные элементы\n"
              "    0x00010196  Станция Пп2\n"
              "  0x00000084  Метод перпендикуляров\n"
              "    0x00010197  Пп1 - Пп2\n"
              "  0x00000086  Вычисление площадей\n"
              "    0x00010198  Огород\n");
}

TEST_F(TreeOutlineTest, ChangesFromTheTablesApplyInPlace) {
    // A station added to the second task lands at the end of its "Станции".
    ASSERT_TRUE(m_Outline.Apply({kNodePlanStation, 1, 2, EOutlineChange::Added, "Т5"}));
    EXPECT_EQ(m_Outline.Find(MakeNodeKey(kNodePlanStations, 0, 2))->m_Children,
              std::vector<uint32_t>{MakeNodeKey(kNodePlanStation, 1, 2)});
    // Renaming changes the text only; deleting removes the node and nothing else.
    ASSERT_TRUE(m_Outline.Apply({kNodePlanStation, 2, 1, EOutlineChange::Changed, "Пп9"}));
    EXPECT_EQ(m_Outline.Find(MakeNodeKey(kNodePlanStation, 2, 1))->m_strText, "Пп9");
    ASSERT_TRUE(m_Outline.Apply({kNodePlanStation, 1, 1, EOutlineChange::Deleted, ""}));
    EXPECT_EQ(m_Outline.Find(MakeNodeKey(kNodePlanStation, 1, 1)), nullptr);
    EXPECT_EQ(m_Outline.Find(MakeNodeKey(kNodePlanStations, 0, 1))->m_Children,
              std::vector<uint32_t>{MakeNodeKey(kNodePlanStation, 2, 1)});
    // A new task comes with its two groups; deleting a task takes its whole branch.
    ASSERT_TRUE(m_Outline.Apply({kNodePlanTask, 3, 0, EOutlineChange::Added, "Задача 3"}));
    EXPECT_EQ(m_Outline.Find(ElementNodeKey(kNodePlanTask, 3))->m_Children.size(), 2u);
    ASSERT_TRUE(m_Outline.Apply({kNodePlanTask, 1, 0, EOutlineChange::Deleted, ""}));
    EXPECT_EQ(m_Outline.Find(MakeNodeKey(kNodePlanStation, 2, 1)), nullptr);
    EXPECT_EQ(m_Outline.Find(MakeNodeKey(kNodePlanStations, 0, 1)), nullptr);
    EXPECT_EQ(m_Outline.Find(kNodePlanTasks)->m_Children,
              (std::vector<uint32_t>{ElementNodeKey(kNodePlanTask, 2), ElementNodeKey(kNodePlanTask, 3)}));
    // A levelling line goes under its height task.
    ASSERT_TRUE(m_Outline.Apply({kNodeHeightLine, 2, 1, EOutlineChange::Added, "Ход 2"}));
    EXPECT_EQ(m_Outline.Find(ElementNodeKey(kNodeHeightTask, 1))->m_Children.size(), 2u);
}

TEST_F(TreeOutlineTest, AddedAndMovedElementsTakeTheirPlaceInTheirCollection) {
    const uint32_t stations = MakeNodeKey(kNodePlanStations, 0, 1);
    const uint32_t first = MakeNodeKey(kNodePlanStation, 1, 1), second = MakeNodeKey(kNodePlanStation, 2, 1),
                   third = MakeNodeKey(kNodePlanStation, 3, 1);
    ASSERT_TRUE(m_Outline.Apply({kNodePlanStation, 3, 1, EOutlineChange::Added, "Пп3", 1}));
    EXPECT_EQ(m_Outline.Find(stations)->m_Children, (std::vector<uint32_t>{first, third, second}));
    EXPECT_EQ(m_Outline.IndexOf(third), 1);
    // Two stations that exchanged places: the lower place first.
    ASSERT_TRUE(m_Outline.Apply({kNodePlanStation, 2, 1, EOutlineChange::Moved, "", 0}));
    ASSERT_TRUE(m_Outline.Apply({kNodePlanStation, 1, 1, EOutlineChange::Moved, "", 2}));
    EXPECT_EQ(m_Outline.Find(stations)->m_Children, (std::vector<uint32_t>{second, third, first}));
    // A place past the end is the end; a move without a place or of no node changes nothing.
    ASSERT_TRUE(m_Outline.Apply({kNodePlanStation, 2, 1, EOutlineChange::Moved, "", 9}));
    EXPECT_EQ(m_Outline.Find(stations)->m_Children, (std::vector<uint32_t>{third, first, second}));
    EXPECT_FALSE(m_Outline.Apply({kNodePlanStation, 2, 1, EOutlineChange::Moved, "", -1}));
    EXPECT_FALSE(m_Outline.Apply({kNodePlanStation, 9, 1, EOutlineChange::Moved, "", 0}));
    EXPECT_EQ(m_Outline.Find(stations)->m_Children, (std::vector<uint32_t>{third, first, second}));
    EXPECT_EQ(m_Outline.IndexOf(0x12345678u), -1);
}

TEST_F(TreeOutlineTest, ChangesNamingNoNodeAreRefused) {
    const std::string before = Lines(m_Outline);
    const COutlineChange refused[] = {
        {kNodePlanStation, 9, 1, EOutlineChange::Deleted, ""},
        {kNodePlanStation, 9, 1, EOutlineChange::Changed, "x"},
        {kNodePlanStation, 1, 7, EOutlineChange::Added, "x"},  // no task 7
        {kNodePlanStation, 1, 1, EOutlineChange::Added, "x"},  // already there
        {kNodeScheme, 1, 0, EOutlineChange::Added, "x"},       // not an element
    };
    for (const COutlineChange& change : refused) EXPECT_FALSE(m_Outline.Apply(change)) << change.m_strText;
    EXPECT_EQ(Lines(m_Outline), before);
}

TEST_F(TreeOutlineTest, ARowOpensTheNodeOfItsRecordBelowTheShownNode) {
    struct CCase {
        uint32_t m_nShown;
        int64_t m_nRecord;
        uint32_t m_nExpected;
    };
    const CCase cases[] = {
        {MakeNodeKey(kNodePlanStations, 0, 1), 2, MakeNodeKey(kNodePlanStation, 2, 1)},
        {kNodePlanTasks, 2, ElementNodeKey(kNodePlanTask, 2)},
        {ElementNodeKey(kNodeHeightTask, 1), 1, MakeNodeKey(kNodeHeightLine, 1, 1)},
        {MakeNodeKey(kNodePlanStations, 0, 1), 3, 0},  // no such station
        {MakeNodeKey(kNodePlanStations, 0, 2), 1, 0},  // the other task has none
        {kNodePointCatalog, 1, 0},                     // points have no nodes
        {kNodePlanTasks, -1, 0},
    };
    for (const CCase& test : cases) {
        EXPECT_EQ(RowNodeKey(m_Outline, test.m_nShown, test.m_nRecord), test.m_nExpected)
            << Format("0x%08X row %d", test.m_nShown, static_cast<int>(test.m_nRecord));
    }
}

TEST(TreeOutline, SelectedNodesShowTheirTables) {
    EXPECT_EQ(ShownNodeKey(kNodeSurveys), kNodePolarSurvey);
    EXPECT_EQ(ShownNodeKey(ElementNodeKey(kNodePlanTask, 5)), MakeNodeKey(kNodePlanStations, 0, 5));
    for (uint32_t key : {uint32_t{kNodeScheme}, uint32_t{kNodePointCatalog}, MakeNodeKey(kNodePlanStation, 3, 5),
                         ElementNodeKey(kNodeRoute, 2)})
        EXPECT_EQ(ShownNodeKey(key), key);
}

TEST(TreeOutline, ElementsBeyondTheByteKeepKeysOfTheirOwn) {
    EXPECT_NE(ElementNodeKey(kNodeRoute, 1), ElementNodeKey(kNodeRoute, 257));
    EXPECT_EQ(NodeTaskOf(ElementNodeKey(kNodePlanTask, 300)), 300);
    EXPECT_EQ(NodeElementOf(MakeNodeKey(kNodePlanStation, 7, 300)), 7);
}

}  // namespace
