// The readings of one polar station as a table: the columns, the names and inherited values of
// new rows, the recomputation of a reading after each edit, and the export of computed points.
#include "tables/TableTestFixture.h"

#include <algorithm>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include "grid/controller/GridController.h"
#include "grid/columns/TextColumns.h"
#include "survey/PolarFormats.h"
#include "survey/PolarSurvey.h"
#include "survey/SurveyRecompute.h"

namespace {

enum {
    kName = 0,
    kTarget = 1,
    kRange = 2,
    kMeasured = 3,
    kDistance = 4,
    kHorizontal = 5,
    kVertical = 6,
    kHeightDiff = 7,
    kDirection = 8,
    kCoordinates = 9,
    kHeight = 10,
    kCode = 11,
};

class PolarPointTableTest : public TableTest {
protected:
    void SetUp() override {
        for (auto [name, x] : {std::pair{"S1", 0.0}, {"O1", 100.0}})
            AddPoint(name, x, 0.0, 100.0, point_flags::kInitial | point_flags::kHeightGiven);
        auto station = std::make_unique<CPolarStation>();
        station->m_strName = "S1";
        station->m_Orientations.push_back({"O1", 0.0, 0.0, {}});
        station->m_nFormat = polar_format::kRS;
        CPolarStation* added = m_Object.m_PolarSurvey.Add(std::move(station));
        // Two points given by circle reading and horizontal distance: P17 north, P3 east.
        for (auto [name, degrees, distance] : {std::tuple{"P17", 0, 20.0}, {"P3", 90, 10.0}}) {
            CPolarReading reading;
            reading.m_strName = name;
            reading.m_angR.SetDms(degrees, 0, 0.0);
            reading.m_dS = distance;
            reading.m_dV = 1.5;
            AddReading(*added, reading);
        }
        RecomputeFieldSurveys(m_Object);
    }
    CPolarStation& Station() { return *m_Object.m_PolarSurvey.FindById(1); }
    std::unique_ptr<CNodeTable> OpenPoints() { return Open(ElementNodeKey(kNodePolarStation, 1)); }
};

TEST_F(PolarPointTableTest, ColumnsAndComputedValues) {
    auto table = OpenPoints();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(HeaderOf(*table),
              "Точка\tV (м)\tL (м)\tD (м)\tS (м)\tГор. круг\tВерт. круг\tdH (м)\tДир. угол\t"
              "Координаты/X (м)\tКоординаты/Y (м)\tH\tКод/Код\tКод/Примечания");
    EXPECT_EQ(table->GetColumn(kCode)->GetCodedColumn()->GetCodeTable(), "ST");
    EXPECT_EQ(ColumnTexts(*table, kName), (std::vector<std::string>{"P17", "P3"}));
    EXPECT_EQ(table->GetText(0, kCoordinates, 0), "20.000");
    EXPECT_EQ(table->GetText(0, kCoordinates, 1), "");  // Y = 0 shows empty
    EXPECT_EQ(table->GetText(1, kCoordinates, 1), "10.000");
    EXPECT_TRUE(table->Offers(ETableCommand::Export));
    EXPECT_FALSE(table->Offers(ETableCommand::Report));
}

TEST_F(PolarPointTableTest, NewRowsInheritEverythingButTheNameOnlyWithZeroInput) {
    const struct {
        int m_nZeroInput;
        bool m_bInherit;
    } cases[] = {{0, false}, {1, true}, {5, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_nZeroInput);
        m_Object.m_PolarSurvey.Clear();  // a fresh station each time
        SetUp();
        m_Profile.WriteInt("Zero Input", c.m_nZeroInput);
        auto table = OpenPoints();
        bool allInherit = true;
        bool nameInherits = false;
        table->ForEachValueColumn([&](int column, int, const CGridColumn* cell) {
            if (column == kName)
                nameInherits = cell->Options().m_bInherit;
            else
                allInherit = allInherit && cell->Options().m_bInherit == c.m_bInherit;
        });
        EXPECT_TRUE(allInherit);
        EXPECT_FALSE(nameInherits);
        const int row = table->AddUserRow();
        EXPECT_EQ(table->GetText(row, kName), "P4");
        // The reading comes with the name confirmed, taking what the row shows.
        const size_t readings = Station().m_Readings.size();
        ASSERT_TRUE(table->CommitText({row, kName, -1}, "P4"));
        ASSERT_EQ(Station().m_Readings.size(), readings + 1);
        const CPolarReading& reading = Station().m_Readings.back();
        EXPECT_EQ(reading.m_strName, "P4");
        EXPECT_EQ(reading.m_dV, c.m_bInherit ? 1.5 : 0.0);
        EXPECT_EQ(reading.m_dS, c.m_bInherit ? 10.0 : 0.0);
        EXPECT_EQ(table->GetText(row, kTarget), c.m_bInherit ? "1.500" : "");
    }
}

TEST_F(PolarPointTableTest, AnEditAfterSortingRecomputesItsReading) {
    auto table = OpenPoints();
    CGridController controller;
    controller.SetSheet(table.get());
    ASSERT_TRUE(controller.ClickHeader(kName, -1));
    ASSERT_EQ(table->GetText(0, kName), "P3");  // the numbers in names by value
    ASSERT_TRUE(controller.ClickHeader(kName, -1));
    ASSERT_EQ(table->GetText(0, kName), "P17");
    ASSERT_TRUE(controller.ClickHeader(kName, -1));
    ASSERT_EQ(table->GetText(0, kName), "P3");
    ASSERT_TRUE(table->CommitText({0, kDistance, -1}, "25"));
    const CPolarReading& p3 = Station().m_Readings[1];
    EXPECT_EQ(p3.m_dS, 25.0);
    EXPECT_NEAR(p3.m_dY, 25.0, 1e-9);
    EXPECT_NEAR(p3.m_dL, 25.0, 1e-9);
    EXPECT_EQ(table->GetText(0, kCoordinates, 1), "25.000");
    EXPECT_EQ(table->GetText(0, kRange), "25.000");
    EXPECT_NEAR(Station().m_Readings[0].m_dX, 20.0, 1e-9);

    ASSERT_TRUE(table->CommitValue({1, kHorizontal, -1}, std::numbers::pi));  // P17 to the south
    EXPECT_NEAR(Station().m_Readings[0].m_dX, -20.0, 1e-9);

    m_Prompt.m_Entries.clear();
    EXPECT_FALSE(table->CommitText({1, kName, -1}, "P\"1"));
    ASSERT_EQ(m_Prompt.m_Entries.size(), 1u);
    EXPECT_EQ(m_Prompt.m_Entries[0].m_strText,
              "Имя пункта не может содержать двойную кавычку, обратный апостроф или перевод строки.");

    table->SelectOnly(0);
    EXPECT_EQ(table->DeleteSelectedRows(), 1);
    ASSERT_EQ(Station().m_Readings.size(), 1u);
    EXPECT_EQ(Station().m_Readings[0].m_strName, "P17");
}

// What the station's format computes is read-only (a typed value would be computed over);
// what it enters stays editable. The format chosen decides, and for the located formats the
// height is computed only with a rod height.
TEST_F(PolarPointTableTest, CellsTheFormatComputesAreReadOnly) {
    struct CCell {
        int m_nColumn;
        int m_nSub;
    };
    const CCell cells[] = {{kTarget, -1},     {kRange, -1},      {kMeasured, -1},    {kDistance, -1},
                           {kHorizontal, -1}, {kVertical, -1},   {kHeightDiff, -1},  {kDirection, -1},
                           {kCoordinates, 0}, {kCoordinates, 1}, {kHeight, -1}};
    struct CCase {
        uint32_t m_nFormat;
        double m_dV;
        std::vector<int> m_ReadOnly;  // positions in cells
    };
    const CCase cases[] = {
        {polar_format::kRS, 1.5, {1, 2, 7, 8, 9}},              // A, L, D, X, Y
        {polar_format::kXY, 1.5, {1, 2, 3, 4, 7}},              // S, A, R, L, D
        {polar_format::kVLRB, 1.5, {2, 3, 6, 7, 8, 9, 10}},     // D, S, dH, A, X, Y, H
        {polar_format::kVLRB, 0.0, {2, 3, 6, 7, 8, 9}},         // without a rod, H is kept
        {polar_format::kNone, 1.5, {}},                         // nothing is computed
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.m_nFormat) + " V " + std::to_string(c.m_dV));
        Station().m_nFormat = c.m_nFormat;
        Station().m_Readings[0].m_dV = c.m_dV;
        auto table = OpenPoints();
        for (size_t k = 0; k < std::size(cells); ++k) {
            const bool readOnly = std::find(c.m_ReadOnly.begin(), c.m_ReadOnly.end(), static_cast<int>(k)) !=
                                  c.m_ReadOnly.end();
            EXPECT_EQ(table->IsCellEditable({0, cells[k].m_nColumn, cells[k].m_nSub}), !readOnly) << k;
        }
    }
    // A computed cell refuses what is typed; the reading keeps its value.
    Station().m_nFormat = polar_format::kRS;
    auto table = OpenPoints();
    EXPECT_FALSE(table->CommitText({0, kCoordinates, 0}, "7"));
    EXPECT_NEAR(Station().m_Readings[0].m_dX, 20.0, 1e-9);
}

TEST_F(PolarPointTableTest, MeasuredDistancesAreNeverNegative) {
    Station().m_nFormat = polar_format::kNone;  // every distance cell takes typing
    auto table = OpenPoints();
    for (int column : {kRange, kMeasured, kDistance}) {
        m_Prompt.m_Entries.clear();
        EXPECT_FALSE(table->CommitText({0, column, -1}, "-20")) << column;
        ASSERT_EQ(m_Prompt.m_Entries.size(), 1u) << column;
        EXPECT_EQ(m_Prompt.m_Entries[0].m_strText, "Значение должно быть в пределах от 0.000000 до 1000000.000000");
    }
    EXPECT_EQ(Station().m_Readings[0].m_dS, 20.0);
    ASSERT_TRUE(table->CommitText({0, kDistance, -1}, "25"));
    EXPECT_EQ(Station().m_Readings[0].m_dS, 25.0);
}

TEST_F(PolarPointTableTest, ExportWritesTheSelectedPointsIntoTheCatalogue) {
    auto table = OpenPoints();
    EXPECT_EQ(table->Run(ETableCommand::Export), -1);  // no row selected
    table->SelectOnly(RowOf(*table, kName, "P3"));
    ASSERT_EQ(table->Run(ETableCommand::Export), 0);
    const CControlPoint* point = m_Object.m_Points.Find("P3");
    ASSERT_NE(point, nullptr);
    EXPECT_NEAR(point->m_dY, 10.0, 1e-9);
    EXPECT_EQ(m_Object.m_Points.Find("P17"), nullptr);
}

}  // namespace

namespace {

TEST(PolarFormats, TheBoxListsThirteenFormatsAndOlderCodesShowTheirFormat) {
    const std::vector<CPolarFormatChoice>& choices = PolarFormatChoices();
    ASSERT_EQ(choices.size(), 13u);
    EXPECT_STREQ(choices[1].m_pszName, "V D R B K");
    EXPECT_EQ(choices[1].m_nCode, polar_format::kVDRB);
    EXPECT_STREQ(choices[12].m_pszName, "X Y H V K");
    for (size_t position = 0; position < choices.size(); ++position)
        EXPECT_EQ(PolarFormatPosition(choices[position].m_nCode), static_cast<int>(position));
    EXPECT_EQ(PolarFormatPosition(2), 0);
    EXPECT_EQ(PolarFormatPosition(3), 2);
    EXPECT_EQ(PolarFormatPosition(7), 4);
    EXPECT_EQ(PolarFormatPosition(polar_format::kNone), -1);
}

}  // namespace

TEST_F(PolarPointTableTest, ReadingsOfANewStationAreComputedOnceItsFormatIsChosen) {
    Station().m_nFormat = polar_format::kNone;  // as a station made in the table
    auto table = OpenPoints();
    ASSERT_EQ(table->GetRecordFormats().size(), 13u);
    EXPECT_EQ(table->GetRecordFormat(), -1);
    const int row = table->AddUserRow();
    ASSERT_TRUE(table->CommitText({row, kDistance, -1}, "30"));
    EXPECT_EQ(table->GetText(row, kCoordinates, 0), "");  // no format: nothing computed

    EXPECT_TRUE(table->SetRecordFormat(PolarFormatPosition(polar_format::kRS)));
    EXPECT_FALSE(table->SetRecordFormat(PolarFormatPosition(polar_format::kRS)));  // already so
    EXPECT_FALSE(table->SetRecordFormat(13));
    EXPECT_EQ(Station().m_nFormat, polar_format::kRS);
    EXPECT_EQ(table->GetRecordFormat(), 9);
    ASSERT_TRUE(table->CommitText({row, kDistance, -1}, "30"));
    EXPECT_EQ(table->GetText(row, kCoordinates, 0), "30.000");  // R 0°: due north of S1
    // The catalogue's table has no format box.
    EXPECT_TRUE(Open(kNodePointCatalog)->GetRecordFormats().empty());
}

// A station with an orientation and no readings yet: its first reading is computed with the
// orientation, as the project computes it when it is opened again.
TEST_F(PolarPointTableTest, TheFirstReadingOfAStationTakesItsOrientation) {
    AddPoint("S2", 0.0, 0.0, 100.0, point_flags::kInitial | point_flags::kHeightGiven);
    AddPoint("O2", 0.0, 100.0, 100.0, point_flags::kInitial | point_flags::kHeightGiven);
    auto station = std::make_unique<CPolarStation>();
    station->m_strName = "S2";
    station->m_Orientations.push_back({"O2", 0.0, 0.0, {}});  // circle 0° looks east
    station->m_nFormat = polar_format::kRS;
    const int32_t id = m_Object.m_PolarSurvey.Add(std::move(station))->GetId();
    RecomputeFieldSurveys(m_Object);  // as opening the project does

    auto table = Open(ElementNodeKey(kNodePolarStation, id));
    ASSERT_EQ(table->GetRowCount(), 1);  // the new row of an empty station
    ASSERT_TRUE(table->CommitText({0, kName, -1}, "T1"));
    ASSERT_TRUE(table->CommitText({0, kDistance, -1}, "100"));
    EXPECT_EQ(table->GetText(0, kCoordinates, 1), "100.000");  // due east, not north
    const std::string shown = ListTable(*table);
    RecomputeFieldSurveys(m_Object);
    EXPECT_EQ(ListTable(*Open(ElementNodeKey(kNodePolarStation, id))), shown);
}
