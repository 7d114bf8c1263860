// The stations of the polar survey as a table: the setup columns, the orientation groups, the
// recomputation of a station after each edit, the tree told of stations, and the statement.
#include "tables/TableTestFixture.h"

#include <cmath>
#include <numbers>

#include "grid/controller/GridController.h"
#include "survey/SurveyRecompute.h"
#include "tables/survey/PolarStationListTable.h"

namespace {

// Columns of the station table; kHorizon has sub 0 for the entered check and sub 1 for the value,
// and orientation group n starts at kOrientation + n - 1, with sub 0 the target and sub 1 the
// angle.
enum {
    kName = 0,
    kDraw = 1,
    kInstrHeight = 2,
    kHorizon = 3,
    kRangeCoef = 5,
    kLineMode = 6,
    kDeviation = 8,
    // Hidden, so the header text has no entry for this column.
    kLimbZero = 9,
    kOrientation = 10,
};

class PolarStationListTableTest : public TableTest {
protected:
    // All four points are initial with height 100; S2 is added before S1, so S2 is id 1 and S1 is
    // id 2, and both are oriented on O1 with a reading of 0.
    void SetUp() override {
        for (auto [name, x, y] : {std::tuple{"S1", 0.0, 0.0}, {"S2", 50.0, 50.0}, {"O1", 100.0, 0.0}, {"O2", 0.0, 100.0}})
            AddPoint(name, x, y, 100.0, point_flags::kInitial | point_flags::kHeightGiven);
        for (const char* name : {"S2", "S1"}) {
            auto station = std::make_unique<CPolarStation>();
            station->m_strName = name;
            station->m_Orientations.push_back({"O1", 0.0, 0.0, {}});
            m_Object.m_PolarSurvey.Add(std::move(station));
        }
        RecomputeFieldSurveys(m_Object);  // as after loading
    }
    // By id, so checks made after sorting land on the station the edit was meant for.
    CPolarStation& Station(int32_t id) { return *m_Object.m_PolarSurvey.FindById(id); }
    std::unique_ptr<CNodeTable> OpenStations() { return Open(kNodePolarSurvey); }
};

// Rows come in adding order, S2 then S1; the orientation target column is 80 wide and its sub 1 is
// an angle column.
TEST_F(PolarStationListTableTest, ColumnsWithOneOrientationGroup) {
    auto table = OpenStations();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(HeaderOf(*table),
              "Станция\tОтрисовка\ti (м)\tГор. инс./ГИ задан\tГор. инс./ГИ (м)\tМО (мин)\tКд (м)\t"
              "Измерение линий\tПоложение нуля вертикального круга\tЕор. (сек)\t"
              "Ориентирование 1/Ориентир\tОриентирование 1/Угол");
    EXPECT_FALSE(table->GetColumn(kLimbZero)->Options().m_bVisible);
    EXPECT_EQ(table->GetColumn(kOrientation, 0)->GetWidth(), 80);
    EXPECT_EQ(table->GetColumn(kOrientation, 1)->GetKind(), kColumnAngle);
    EXPECT_EQ(ColumnTexts(*table, kName), (std::vector<std::string>{"S2", "S1"}));
    EXPECT_TRUE(table->Offers(ETableCommand::AddOrientation));
    EXPECT_TRUE(table->Offers(ETableCommand::Report));
    EXPECT_FALSE(table->Offers(ETableCommand::Calculate));
}

// The largest orientation error is the computation's: it takes no typing.
TEST_F(PolarStationListTableTest, OrientationErrorIsReadOnly) {
    // After the refused typing the error cell still shows nothing, while the range coefficient
    // next to it takes typing.
    auto table = OpenStations();
    EXPECT_FALSE(table->IsCellEditable({0, kDeviation, -1}));
    EXPECT_FALSE(table->CommitText({0, kDeviation, -1}, "12"));
    EXPECT_EQ(table->GetText(0, kDeviation), "");
    EXPECT_TRUE(table->IsCellEditable({0, kRangeCoef, -1}));
}

// The command adds a second group after the first, which the tail of the header shows.
TEST_F(PolarStationListTableTest, AddOrientationAddsAGroupWhoseRecordsReachTheStation) {
    auto table = OpenStations();
    ASSERT_EQ(table->Run(ETableCommand::AddOrientation), 0);
    const std::string header = HeaderOf(*table);
    EXPECT_EQ(header.substr(header.rfind("Ориентирование 1")),
              "Ориентирование 1/Угол\tОриентирование 2/Ориентир\tОриентирование 2/Угол");
    const int row = RowOf(*table, kName, "S1");
    // Naming O2 in S1's new group gives station id 2 a second record, with O2's coordinates taken
    // from the catalogue.
    ASSERT_TRUE(table->CommitText({row, kOrientation + 1, 0}, "O2"));
    ASSERT_EQ(Station(2).m_Orientations.size(), 2u);
    EXPECT_EQ(Station(2).m_Orientations[1].m_dY, 100.0);  // taken from the catalogue
    // A reading of 90° on O2 agrees with 0° on O1: the limb zero stays 0 and the error is 0.
    ASSERT_TRUE(table->CommitValue({row, kOrientation + 1, 1}, std::numbers::pi / 2));
    EXPECT_NEAR(Station(2).m_dLimbZero, 0.0, 1e-12);
    EXPECT_NEAR(table->GetValue(row, kDeviation), 0.0, 1e-6);
    // S2 keeps its single record, because the new group added nothing to it.
    EXPECT_TRUE(Station(1).m_Orientations.size() == 1u);

    // A station with two records opens with two groups.
    auto again = OpenStations();
    // A fresh table reads S1's two records back as two groups.
    EXPECT_EQ(static_cast<CPolarStationListTable&>(*again).GetOrientationGroupCount(), 2);
}

// Sorting by name puts S1, id 2, on row 0; its instrument height of 1.5 over a point height of 100
// gives a horizon of 101.5, and S2 is left untouched.
TEST_F(PolarStationListTableTest, SetupEditsAfterSortingReachTheirStation) {
    auto table = OpenStations();
    CGridController controller;
    controller.SetSheet(table.get());
    ASSERT_TRUE(controller.ClickHeader(kName, -1));
    ASSERT_EQ(table->GetText(0, kName), "S1");
    ASSERT_TRUE(table->CommitText({0, kInstrHeight, -1}, "1.5"));
    EXPECT_EQ(Station(2).m_dInstrHeight, 1.5);
    EXPECT_EQ(Station(2).m_dHorizon, 101.5);
    EXPECT_EQ(table->GetValue(0, kHorizon, 1), 101.5);
    EXPECT_EQ(Station(1).m_dInstrHeight, 0.0);
    // The line-mode check sets m_nLineMode to 2, and the draw check turns off S1 only.
    ASSERT_TRUE(table->ToggleCheck({0, kLineMode, -1}));
    EXPECT_EQ(Station(2).m_nLineMode, 2);
    ASSERT_TRUE(table->CommitText({0, kRangeCoef, -1}, "100"));
    EXPECT_EQ(Station(2).m_dRangeCoef, 100.0);
    ASSERT_TRUE(table->ToggleCheck({0, kDraw, -1}));
    EXPECT_EQ(Station(2).m_bDraw, 0);
    EXPECT_EQ(Station(1).m_bDraw, 1);
}

// By default the instrument height is typed and the horizon is computed; ticking the entered check
// swaps them, and a horizon of 102 over a point height of 100 gives a height of 2.
TEST_F(PolarStationListTableTest, TheEnteredOneOfHeightAndHorizonIsEditable) {
    auto table = OpenStations();
    const int row = RowOf(*table, kName, "S2");
    EXPECT_FALSE(table->IsReadOnly(row, kInstrHeight, -1));
    EXPECT_TRUE(table->IsReadOnly(row, kHorizon, 1));
    ASSERT_TRUE(table->ToggleCheck({row, kHorizon, 0}));
    EXPECT_TRUE(table->IsReadOnly(row, kInstrHeight, -1));
    EXPECT_FALSE(table->IsReadOnly(row, kHorizon, 1));
    ASSERT_TRUE(table->CommitText({row, kHorizon, 1}, "102"));
    EXPECT_TRUE(Station(1).m_nFlags & CPolarStation::kHorizonEntered);
    EXPECT_EQ(Station(1).m_dHorizon, 102.0);
    EXPECT_EQ(Station(1).m_dInstrHeight, 2.0);
}

TEST_F(PolarStationListTableTest, NewRenamedAndDeletedStationsReachTheTree) {
    auto table = OpenStations();
    // A new row shows draw turned on but makes no station and no tree change until something is
    // typed.
    const int row = table->AddUserRow();
    EXPECT_EQ(m_Object.m_PolarSurvey.GetCount(), 2u);  // a station once something is typed
    EXPECT_TRUE(table->GetCheck(row, kDraw));
    EXPECT_TRUE(m_Outline.m_Changes.empty());

    // Naming O2 creates station 3 with a range coefficient of 1 and O2's coordinates, and the tree
    // gets the new station under the label Станция O2.
    ASSERT_TRUE(table->CommitText({row, kName, -1}, "O2"));
    ASSERT_EQ(m_Object.m_PolarSurvey.GetCount(), 3u);
    const CPolarStation& station = *m_Object.m_PolarSurvey.Last();
    EXPECT_EQ(station.m_dRangeCoef, 1.0);
    EXPECT_EQ(table->GetValue(row, kRangeCoef), 1.0);
    EXPECT_EQ(station.m_strName, "O2");
    EXPECT_EQ(station.m_dY, 100.0);  // the station took its point's coordinates
    ASSERT_FALSE(m_Outline.m_Changes.empty());
    EXPECT_EQ(m_Outline.m_Changes[0].m_nKind, kNodePolarStation);
    EXPECT_EQ(m_Outline.m_Changes[0].m_nElement, 3);
    EXPECT_EQ(m_Outline.m_Changes[0].m_eChange, EOutlineChange::Added);
    EXPECT_EQ(m_Outline.m_Changes[0].m_strText, "Станция O2");
    EXPECT_EQ(m_Outline.m_Changes.back().m_strText, "Станция O2");

    // An empty station name is refused with a prompt, while an empty orientation name is accepted.
    m_Prompt.m_Entries.clear();
    EXPECT_FALSE(table->CommitText({row, kName, -1}, ""));
    ASSERT_EQ(m_Prompt.m_Entries.size(), 1u);
    EXPECT_EQ(m_Prompt.m_Entries[0].m_strText, "Имя пункта не может быть пустым.");
    EXPECT_TRUE(table->CommitText({row, kOrientation, 0}, ""));  // an orientation may stay unnamed

    // Deleting S2 removes id 1 and posts a Deleted change.
    table->SelectOnly(RowOf(*table, kName, "S2"));
    EXPECT_EQ(table->DeleteSelectedRows(), 1);
    EXPECT_EQ(m_Object.m_PolarSurvey.FindById(1), nullptr);
    EXPECT_TRUE(table->HasDeletedRows());
    EXPECT_EQ(m_Outline.m_Changes.back().m_eChange, EOutlineChange::Deleted);
    EXPECT_EQ(m_Outline.m_Changes.back().m_nElement, 1);
}

TEST_F(PolarStationListTableTest, ReportWritesTheStatementOfTheSelectedStations) {
    auto table = OpenStations();
    // Returns -1 without a selection; with both rows selected, each station gets a heading in row
    // order, S2 then S1, and the text is cut before ' м.' so that only the name and Xст are
    // compared.
    EXPECT_EQ(table->Run(ETableCommand::Report), -1);
    table->SelectRange(0, 1);
    ASSERT_EQ(table->Run(ETableCommand::Report), 0);
    std::vector<std::string> stations;
    for (const std::string& line : m_Report.GetLines())
        if (line.rfind(" Пункт стояния: ", 0) == 0) stations.push_back(line.substr(0, line.find(" м.")));
    EXPECT_EQ(stations, (std::vector<std::string>{" Пункт стояния: S2     Xст=50.000", " Пункт стояния: S1     Xст=0.000"}));
}

}  // namespace
