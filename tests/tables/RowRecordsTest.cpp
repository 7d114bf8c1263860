// Rows and records in every table: showing a node changes nothing, a new row becomes a record
// with the first value typed into it (or when its node is opened), a row beyond the 255
// records a task takes is refused and taken away, and point rows without a point name are
// marked and named for the saving question.
#include <functional>

#include "core/text/Encoding.h"
#include "grid/controller/GridController.h"
#include "io/ProjectFile.h"
#include "TableTestFixture.h"

namespace {

// One node of a project made for it: prepare builds what the node needs and returns its key.
struct CNodeCase {
    // The label printed with every failed expectation; the first-value test also looks a
    // preparation up by this label.
    const char* m_szNode;
    // Called on a fresh, empty project: it adds only the parent records the node needs and returns
    // the key of the node to open.
    std::function<uint32_t(CSurveyObject&)> m_fnPrepare;
};

// A new element of a collection: its identifier.
template <class T>
int32_t AddNew(CCollection<T>& records) {
    // The identifier of the element just added, so the node keys built from it always name records
    // that exist.
    return records.Add(std::make_unique<T>())->GetId();
}

// Every table that shows a list the user fills, each over an empty list.
std::vector<CNodeCase> EmptyNodes() {
    // For a node inside a task, the task is added first and its identifier is passed after the
    // element's own in ElementNodeKey. Every list the opened table shows stays empty.
    return {
        {"каталог пунктов", [](CSurveyObject&) { return MakeNodeKey(kNodePointCatalog); }},
        {"плановые сети", [](CSurveyObject&) { return MakeNodeKey(kNodePlanTasks); }},
        {"станции", [](CSurveyObject& o) { return MakeNodeKey(kNodePlanStations, 0, AddNew(o.m_PlanTasks)); }},
        {"задача (её станции)", [](CSurveyObject& o) { return ElementNodeKey(kNodePlanTask, AddNew(o.m_PlanTasks)); }},
        {"хода", [](CSurveyObject& o) { return MakeNodeKey(kNodePlanTraverses, 0, AddNew(o.m_PlanTasks)); }},
        {"станция", [](CSurveyObject& o) {
             // The task is found again by the identifier AddNew returns, so that the station can
             // be added to its list and both identifiers can go into the key.
             CPlanTask& task = *o.m_PlanTasks.FindById(AddNew(o.m_PlanTasks));
             return ElementNodeKey(kNodePlanStation, AddNew(task.m_Stations), task.GetId());
         }},
        {"ход", [](CSurveyObject& o) {
             CPlanTask& task = *o.m_PlanTasks.FindById(AddNew(o.m_PlanTasks));
             return ElementNodeKey(kNodePlanTraverse, AddNew(task.m_Traverses), task.GetId());
         }},
        {"высотные сети", [](CSurveyObject&) { return MakeNodeKey(kNodeHeightTasks); }},
        {"ходы нивелирования", [](CSurveyObject& o) { return ElementNodeKey(kNodeHeightTask, AddNew(o.m_HeightTasks)); }},
        {"ход нивелирования", [](CSurveyObject& o) {
             CHeightTask& task = *o.m_HeightTasks.FindById(AddNew(o.m_HeightTasks));
             return ElementNodeKey(kNodeHeightLine, AddNew(task.m_Lines), task.GetId());
         }},
        {"полярная съемка", [](CSurveyObject&) { return MakeNodeKey(kNodePolarSurvey); }},
        {"станция съемки", [](CSurveyObject& o) { return ElementNodeKey(kNodePolarStation, AddNew(o.m_PolarSurvey)); }},
        {"метод перпендикуляров", [](CSurveyObject&) { return MakeNodeKey(kNodePerpSurvey); }},
        {"базис", [](CSurveyObject& o) { return ElementNodeKey(kNodePerpLine, AddNew(o.m_PerpSurvey)); }},
        {"каталог точек", [](CSurveyObject&) { return MakeNodeKey(kNodeDesignPoints); }},
        {"трассы", [](CSurveyObject&) { return MakeNodeKey(kNodeRoutes); }},
        {"трасса", [](CSurveyObject& o) { return ElementNodeKey(kNodeRoute, AddNew(o.m_Routes)); }},
        {"выносные элементы", [](CSurveyObject&) { return MakeNodeKey(kNodeStakeOut); }},
        {"станция выноса", [](CSurveyObject& o) { return ElementNodeKey(kNodeStakeOutStation, AddNew(o.m_StakeOut)); }},
        {"базисы выноса", [](CSurveyObject&) { return MakeNodeKey(kNodePerpStakeOut); }},
        {"базис выноса", [](CSurveyObject& o) { return ElementNodeKey(kNodePerpStakeOutLine, AddNew(o.m_PerpStakeOut)); }},
        {"участки", [](CSurveyObject&) { return MakeNodeKey(kNodeAreas); }},
        {"участок", [](CSurveyObject& o) { return ElementNodeKey(kNodeArea, AddNew(o.m_Areas)); }},
    };
}

using RowRecordsTest = TableTest;

// Each case gets its own project and recording tree. A record made or a notice sent by one node
// therefore cannot be blamed on another.
TEST_F(RowRecordsTest, ShowingAnEmptyListShowsOneNewRowAndChangesNothing) {
    for (const CNodeCase& node : EmptyNodes()) {
        CSurveyObject object;
        const uint32_t key = node.m_fnPrepare(object);
        // Saved before the table exists. Any record made by opening, showing or destroying the
        // table would make the text differ.
        const std::string before = WriteProjectText(object);
        CRecordingOutline outline;
        // The choices port is null, and the tree is this case's own recording outline.
        CTableContext context{object, m_Profile, m_Prompt, m_Report, nullptr, &outline};
        std::unique_ptr<CNodeTable> table = CreateNodeTable(context, key);
        ASSERT_NE(table, nullptr) << node.m_szNode;
        // An empty list still shows one row: the new row the user types into. That row has no
        // record behind it.
        ASSERT_EQ(table->GetRowCount(), 1) << node.m_szNode;
        EXPECT_EQ(table->GetRecordId(0), kNoRecord) << node.m_szNode;
        // A row the user adds is no record either.
        ASSERT_EQ(table->AddUserRow(), 1) << node.m_szNode;
        EXPECT_EQ(table->GetRecordId(1), kNoRecord) << node.m_szNode;
        // The table is destroyed before the comparison, so whatever it does on destruction is
        // checked too.
        table.reset();
        EXPECT_EQ(WriteProjectText(object), before) << node.m_szNode;
        EXPECT_TRUE(outline.m_Changes.empty()) << node.m_szNode;
    }
    // The prompt is shared by all cases. No node may have asked or warned anything merely by being
    // shown.
    EXPECT_TRUE(m_Prompt.m_Entries.empty());
}

// A value typed into a new row: the record it makes, and what the record took.
struct CFirstValueCase {
    const char* m_szNode;
    std::function<uint32_t(CSurveyObject&)> m_fnPrepare;
    // The third field is the sub-column, or -1 when the column has none. This follows the other
    // tests, where sub 0 and 1 of the coordinates column are X and Y.
    CGridCell m_Cell;  // the row is replaced by the new row
    const char* m_szText;
    // The line the saved project then holds for the new record.
    const char* m_szSaved;
};

TEST_F(RowRecordsTest, TheFirstValueTypedIntoANewRowMakesItsRecordWithThatValue) {
    const std::vector<CNodeCase> nodes = EmptyNodes();
    // Returns an empty std::function for an unknown label. Calling that would throw
    // std::bad_function_call, so every label below must match one in EmptyNodes.
    auto prepare = [&](const char* name) {
        for (const CNodeCase& node : nodes)
            if (std::string(node.m_szNode) == name) return node.m_fnPrepare;
        return std::function<uint32_t(CSurveyObject&)>();
    };
    // Several cases type into a column other than the name. They check that the value reaches the
    // saved line and is not replaced by the defaults of the record it creates.
    const std::vector<CFirstValueCase> cases = {
        {"станции", prepare("станции"), {0, 0, -1}, "Z9", "<GS Z9 "},
        // The standard error typed first is not lost to the defaults of the new station.
        {"станции", prepare("станции"), {0, 1, -1}, "7", "<GS # 7 "},
        {"станция", prepare("станция"), {0, 0, -1}, "B", "\r\nB "},
        {"ход", prepare("ход"), {0, 2, 0}, "125.5", " 125.5 # "},
        {"ход нивелирования", prepare("ход нивелирования"), {0, 1, -1}, "12", "\r\n# 12 "},
        {"полярная съемка", prepare("полярная съемка"), {0, 0, -1}, "S1", "<TS S1 "},
        {"плановые сети", prepare("плановые сети"), {0, 1, -1}, "Мост", "<GG Мост "},
        {"трассы", prepare("трассы"), {0, 1, -1}, "250", "<PL \"Трасса 1\" 250 "},
    };
    for (const CFirstValueCase& test : cases) {
        CSurveyObject object;
        const uint32_t key = test.m_fnPrepare(object);
        CRecordingOutline outline;
        CTableContext context{object, m_Profile, m_Prompt, m_Report, nullptr, &outline};
        std::unique_ptr<CNodeTable> table = CreateNodeTable(context, key);
        // The commit goes to row 0, the new row of the empty list. Once it succeeds, that row must
        // be bound to a record.
        ASSERT_TRUE(table->CommitText(test.m_Cell, test.m_szText)) << test.m_szNode << " " << test.m_szText;
        EXPECT_NE(table->GetRecordId(0), kNoRecord) << test.m_szNode;
        // The saved text is in Windows-1251, so the expected fragment is converted before the
        // search. On failure, the whole file is printed back in UTF-8.
        EXPECT_NE(WriteProjectText(object).find(Utf8ToCp1251(test.m_szSaved)), std::string::npos)
            << test.m_szNode << " " << test.m_szText << "\n" << Cp1251ToUtf8(WriteProjectText(object));
    }
}

TEST_F(RowRecordsTest, TheTreeHearsOfARecordWhenItIsMade) {
    CPlanTask* task = m_Object.m_PlanTasks.Add(std::make_unique<CPlanTask>());
    auto table = Open(MakeNodeKey(kNodePlanStations, 0, task->GetId()));
    // Opening the stations of a task that has none tells the tree nothing.
    EXPECT_TRUE(m_Outline.m_Changes.empty());
    ASSERT_TRUE(table->CommitText({0, 0, -1}, "Z9"));
    ASSERT_EQ(task->m_Stations.GetCount(), 1u);
    // Only the first change is checked. It must announce the new station under its own identifier
    // and with the typed name as its text.
    ASSERT_FALSE(m_Outline.m_Changes.empty());
    const COutlineChange& added = m_Outline.m_Changes.front();
    EXPECT_EQ(added.m_eChange, EOutlineChange::Added);
    EXPECT_EQ(added.m_nKind, kNodePlanStation);
    EXPECT_EQ(added.m_nElement, task->m_Stations[0].GetId());
    EXPECT_EQ(added.m_strText, "Z9");
    // Deleting a row that is no record tells the tree nothing.
    table->AddUserRow();
    // Earlier notices are cleared, so that only what the deletion sends is counted.
    m_Outline.m_Changes.clear();
    // Row 1 is the row just added. It holds no record, unlike row 0, the station Z9.
    table->SelectOnly(1);
    EXPECT_EQ(table->DeleteSelectedRows(), 1);
    EXPECT_TRUE(m_Outline.m_Changes.empty());
    // Removing a row with no record behind it does not count as deleting data.
    EXPECT_FALSE(table->HasDeletedRows());
}

TEST_F(RowRecordsTest, OpeningTheNodeOfANewRowMakesItsRecord) {
    CPlanTask* task = m_Object.m_PlanTasks.Add(std::make_unique<CPlanTask>());
    auto traverses = Open(MakeNodeKey(kNodePlanTraverses, 0, task->GetId()));
    // The new row already shows the number its traverse will get once made.
    EXPECT_EQ(traverses->GetText(0, 0), "1");  // the number the traverse will have
    CGridController controller;
    controller.SetSheet(traverses.get());
    controller.SetNodeType(kNodePlanTraverses);
    // The double click below must land on row 0, the new row. The assertions that follow show that
    // it did.
    const int headerRowY = 16 + 8;
    // For a traverse list, opening the node of the new row first makes its traverse. The
    // controller then asks to open the node by the new record's identifier.
    controller.OnDoubleClick(8, headerRowY, EGridButton::Left);
    ASSERT_EQ(task->m_Traverses.GetCount(), 1u);
    const std::vector<CGridRequest> requests = controller.TakeRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].m_eKind, EGridRequest::OpenNode);
    EXPECT_EQ(requests[0].m_nRecordId, task->m_Traverses[0].GetId());
    EXPECT_TRUE(controller.IsModified());
    // The one notice is the new traverse being added.
    EXPECT_EQ(m_Outline.m_Changes.size(), 1u);

    // A station needs its name first: nothing is made.
    auto stations = Open(MakeNodeKey(kNodePlanStations, 0, task->GetId()));
    // The same controller is reused for the station list; its sheet and node type are switched
    // first.
    controller.SetSheet(stations.get());
    controller.SetNodeType(kNodePlanStations);
    controller.OnDoubleClick(8, headerRowY, EGridButton::Left);
    // A station cannot be made without a name, so the double click makes nothing and only warns.
    EXPECT_TRUE(task->m_Stations.IsEmpty());
    ASSERT_EQ(m_Prompt.m_Entries.size(), 1u);
    EXPECT_EQ(m_Prompt.m_Entries[0].m_strText, "Не задано имя станции!");
}

TEST_F(RowRecordsTest, ARowBeyondThe255RecordsOfATaskIsRefusedAndTakenAway) {
    struct CCase {
        const char* m_szNode;
        uint32_t m_nKey;
        // Filling leaves the task one short of 255. The first added row can still become the 255th
        // record; any further row is refused.
        std::function<void()> m_fnFill;  // 254 records
        std::string m_strMessage;
    };
    // Both tasks serve all cases, but each case fills a different list, so the cases do not add to
    // one another.
    CPlanTask* task = m_Object.m_PlanTasks.Add(std::make_unique<CPlanTask>());
    CHeightTask* heights = m_Object.m_HeightTasks.Add(std::make_unique<CHeightTask>());
    const std::vector<CCase> cases = {
        {"станции", MakeNodeKey(kNodePlanStations, 0, task->GetId()),
         [&] {
             // Stations get the distinct names 0 to 253; traverses and levelling lines are left
             // unnamed.
             for (int i = 0; i < 254; ++i) task->m_Stations.Add(std::make_unique<CStation>())->m_strName = std::to_string(i);
         },
         "В задаче не может быть больше 255 станций. Станция не добавлена."},
        {"хода", MakeNodeKey(kNodePlanTraverses, 0, task->GetId()),
         [&] { for (int i = 0; i < 254; ++i) task->m_Traverses.Add(std::make_unique<CTraverse>()); },
         "В задаче не может быть больше 255 ходов. Ход не добавлен."},
        {"ходы нивелирования", ElementNodeKey(kNodeHeightTask, heights->GetId()),
         [&] { for (int i = 0; i < 254; ++i) heights->m_Lines.Add(std::make_unique<CHeightLine>()); },
         "В задаче не может быть больше 255 ходов нивелирования. Ход не добавлен."},
    };
    for (const CCase& test : cases) {
        test.m_fnFill();
        m_Prompt.m_Entries.clear();
        auto table = Open(test.m_nKey);
        // Unlike an empty list, a filled list shows only its records: 254 rows and no extra new
        // row.
        ASSERT_EQ(table->GetRowCount(), 254) << test.m_szNode;
        // The 255th row may yet become a record; a 256th could not, whether added or inserted.
        ASSERT_EQ(table->AddUserRow(), 254) << test.m_szNode;
        EXPECT_EQ(table->AddUserRow(), -1) << test.m_szNode;
        EXPECT_EQ(table->InsertUserRow(0, 0, -1), -1) << test.m_szNode;
        // Both refused rows were taken away again, so only the one accepted row remains beyond the
        // records.
        EXPECT_EQ(table->GetRowCount(), 255) << test.m_szNode;
        // One warning for each refusal, whether by adding or inserting; the text of the first is
        // checked.
        ASSERT_EQ(m_Prompt.m_Entries.size(), 2u) << test.m_szNode;
        EXPECT_EQ(m_Prompt.m_Entries[0].m_strText, test.m_strMessage);
        // The row taken away leaves no trace: the table's rows are those of before.
        for (int row = 0; row < 254; ++row) EXPECT_NE(table->GetRecordId(row), kNoRecord) << test.m_szNode;
    }
}

TEST_F(RowRecordsTest, PointRowsWithoutAPointNameAreMarkedAndNamedForSaving) {
    AddPoint("A", 0.0, 0.0, 0.0, point_flags::kInitial);
    CPlanTask* task = m_Object.m_PlanTasks.Add(std::make_unique<CPlanTask>());
    CTraverse* traverse = task->m_Traverses.Add(std::make_unique<CTraverse>());
    // Only A is in the catalogue; the traverse also names B and C.
    for (const char* name : {"A", "B", "C"}) traverse->m_Points.emplace_back().m_strName = name;

    auto catalogue = Open(kNodePointCatalog);
    // The catalogue shows only A, so the added row is row 1.
    const int row = catalogue->AddUserRow();
    EXPECT_FALSE(catalogue->IsRowUnsaved(row));  // nothing typed yet
    ASSERT_TRUE(catalogue->CommitText({row, 4, 0}, "5"));  // X (м): kept in the row, no point yet
    // The X typed into the nameless row made no point: the catalogue still holds A alone.
    EXPECT_EQ(m_Object.m_Points.GetCount(), 1u);
    EXPECT_TRUE(catalogue->IsRowUnsaved(row));
    EXPECT_FALSE(catalogue->IsRowUnsaved(0));
    // The number is the row index plus one: row 1 is reported as 2.
    EXPECT_EQ(catalogue->GetNamelessRows(), (std::vector<CNamelessRow>{{"каталог", 2}}));
    // Naming the row makes the point, and it takes the X that was held in the row.
    ASSERT_TRUE(catalogue->CommitText({row, 0, -1}, "N1"));
    EXPECT_FALSE(catalogue->IsRowUnsaved(row));
    EXPECT_EQ(m_Object.m_Points.Find("N1")->m_dX, 5.0);

    // A traverse point whose name is cleared, and a new one given only its angle.
    auto points = Open(ElementNodeKey(kNodePlanTraverse, traverse->GetId(), task->GetId()));
    // Clearing the name of row 1 (B) is accepted, but it leaves a point row without a name.
    ASSERT_TRUE(points->CommitText({1, 0, -1}, ""));
    const int added = points->AddUserRow();
    ASSERT_TRUE(points->CommitText({added, 1, 0}, "10"));
    // Unlike the catalogue, a traverse keeps a point entry for the new row even though the row has
    // no name: four entries now.
    EXPECT_EQ(traverse->m_Points.size(), 4u);
    EXPECT_TRUE(points->IsRowUnsaved(1));
    EXPECT_TRUE(points->IsRowUnsaved(added));
    EXPECT_FALSE(points->IsRowUnsaved(0));
    // Rows 1 and 3 are reported one-based as 2 and 4, under the traverse's caption.
    EXPECT_EQ(points->GetNamelessRows(), (std::vector<CNamelessRow>{{"ход 1", 2}, {"ход 1", 4}}));
}

TEST_F(RowRecordsTest, DesignPointRowsWithoutANameKeepNothingTheyWereGiven) {
    CRoute* route = m_Object.m_Routes.Add(std::make_unique<CRoute>());
    // The route is given its own caption as its name, so that name appears in the place reported
    // below.
    route->m_strName = route->GetCaption();
    CHeightTask* heights = m_Object.m_HeightTasks.Add(std::make_unique<CHeightTask>());
    CHeightLine* line = heights->m_Lines.Add(std::make_unique<CHeightLine>());
    struct CCase {
        uint32_t m_nKey;
        CGridCell m_Cell;
        std::string m_strPlace;
    };
    // The route's cell has sub-column 0; the levelling line's cell has none.
    for (const CCase& test : {CCase{ElementNodeKey(kNodeRoute, route->GetId()), {0, 1, 0}, "трасса 1"},
                              CCase{ElementNodeKey(kNodeHeightLine, line->GetId(), heights->GetId()), {0, 1, -1},
                                    "ход нивелирования 1"}}) {
        auto table = Open(test.m_nKey);
        ASSERT_TRUE(table->CommitText(test.m_Cell, "12")) << test.m_strPlace;
        EXPECT_TRUE(table->IsRowUnsaved(0)) << test.m_strPlace;
        // Row 0 is reported one-based as 1, under the place of its route or levelling line.
        EXPECT_EQ(table->GetNamelessRows(), (std::vector<CNamelessRow>{{test.m_strPlace, 1}}));
    }
    // The route keeps its one point entry for the row. The coordinates typed into it, however,
    // made no design point.
    EXPECT_EQ(route->m_Points.size(), 1u);
    EXPECT_EQ(m_Object.m_DesignPoints.GetCount(), 0u);  // the coordinates had no point to go to
}

}  // namespace
