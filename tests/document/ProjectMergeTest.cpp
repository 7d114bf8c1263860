// Merging another project ("Импорт"): groups, new identifiers, points by name and the replace
// question with its four answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DocumentTestSupport.h"
#include "document/ProjectDocument.h"
#include "document/ProjectMerge.h"

namespace {
// The open project: points A, B; design point Д1; one record in every collection.
void FillOpenProject(CSurveyObject& object) {
    // A and B share their names with the other project's control points but lie at X 0 and 100,
    // while the other project's A and B lie at X 500 and 600, so reading X later tells a kept
    // point from a replaced one.
    object.m_Points.Add(MakePoint("A", 0, 0));
    object.m_Points.Add(MakePoint("B", 100, 0));
    // Д1 lies at X 1 here and at X 55 in the other project: X 1 after a merge means the open
    // project's design point was kept.
    object.m_DesignPoints.Add(MakePoint("Д1", 1, 1, 0));
    // Add returns the record it took in, and the name is set through it. With exactly one record
    // per collection here and two in the other project, a full merge must leave three records with
    // identifiers 1, 2, 3.
    object.m_PlanTasks.Add(std::make_unique<CPlanTask>())->m_strName = "Своя сеть";
    object.m_HeightTasks.Add(std::make_unique<CHeightTask>())->m_strName = "Свой ход";
    object.m_PolarSurvey.Add(std::make_unique<CPolarStation>())->m_strName = "A";
    object.m_PerpSurvey.Add(std::make_unique<CPerpTask>())->m_strStart = "A";
    object.m_Routes.Add(std::make_unique<CRoute>())->m_strName = "Своя трасса";
    object.m_StakeOut.Add(std::make_unique<CStakeOutTask>())->m_strName = "A";
    object.m_PerpStakeOut.Add(std::make_unique<CPerpStakeOutTask>())->m_strName = "A";
    object.m_Areas.Add(std::make_unique<CParcel>())->m_strName = "Свой участок";
}

// The other project: A, B (other coordinates), C; design points Д1 (other), Д2; two records in
// every collection.
std::unique_ptr<CSurveyObject> MakeOtherProject() {
    // Of the other catalogue, A and B clash with the open project by name and C does not; of the
    // design points, Д1 clashes and Д2 does not.
    auto object = std::make_unique<CSurveyObject>("Другой");
    object->m_Points.Add(MakePoint("A", 500, 500));
    object->m_Points.Add(MakePoint("B", 600, 600));
    object->m_Points.Add(MakePoint("C", 700, 700));
    object->m_DesignPoints.Add(MakePoint("Д1", 55, 55, 0));
    object->m_DesignPoints.Add(MakePoint("Д2", 66, 66, 0));
    // Each plan task carries one station, so a merged task can be checked for its stations as well
    // as its name.
    for (const char* name : {"Сеть 1", "Сеть 2"}) {
        CPlanTask* task = object->m_PlanTasks.Add(std::make_unique<CPlanTask>());
        task->m_strName = name;
        auto station = std::make_unique<CStation>();
        station->m_strName = "A";
        task->m_Stations.Add(std::move(station));
    }
    for (const char* name : {"Ход 1", "Ход 2"})
        object->m_HeightTasks.Add(std::make_unique<CHeightTask>())->m_strName = name;
    // The stations are named A and C, each with instrument height 1.5, one orientation on B and
    // one reading named Р plus the station's name. The copied C can then be recognised by its
    // reading РC.
    for (const char* name : {"A", "C"}) {
        CPolarStation* station = object->m_PolarSurvey.Add(std::make_unique<CPolarStation>());
        station->m_strName = name;
        station->m_dInstrHeight = 1.5;
        station->m_Orientations.push_back({"B", 0, 0, {}});
        CPolarReading reading;
        reading.m_strName = std::string("Р") + name;
        station->m_Readings.push_back(reading);
    }
    // Two perpendicular tasks start at A and at B and both end at C, each with one point named П
    // plus its start.
    for (const char* start : {"A", "B"}) {
        CPerpTask* task = object->m_PerpSurvey.Add(std::make_unique<CPerpTask>());
        task->m_strStart = start;
        task->m_strEnd = "C";
        CPerpPoint point;
        point.m_strName = std::string("П") + start;
        task->m_Points.push_back(point);
    }
    // Each route holds one point that names Д1, so a merged route shows whether its points came
    // along.
    for (const char* name : {"Трасса А", "Трасса Б"}) {
        CRoute* route = object->m_Routes.Add(std::make_unique<CRoute>());
        route->m_strName = name;
        route->m_Points.push_back({"Д1", 1, 1, {}, 0, 0});
    }
    // The stake-out records are named A and B, and the open project also has one named A. Since a
    // full merge still yields three of each, records are appended by position and never matched by
    // name.
    for (const char* name : {"A", "B"}) {
        object->m_StakeOut.Add(std::make_unique<CStakeOutTask>())->m_strName = name;
        object->m_PerpStakeOut.Add(std::make_unique<CPerpStakeOutTask>())->m_strName = name;
    }
    for (const char* name : {"Участок А", "Участок Б"})
        object->m_Areas.Add(std::make_unique<CParcel>())->m_strName = name;
    return object;
}

// The document is built over the base fixture's profile and prompt, so every question the merge
// asks is recorded in m_Prompt.
class ProjectMergeTest : public DocumentFolderTest {
protected:
    // The base SetUp runs first; the open project is filled only afterwards, so each test starts
    // from A, B, Д1 and one record per group.
    void SetUp() override {
        DocumentFolderTest::SetUp();
        FillOpenProject(m_Doc.GetObject());
    }
    CSurveyObject& Object() { return m_Doc.GetObject(); }
    // Precondition: the named point must be in the open catalogue, because Find's result is
    // dereferenced directly.
    double PointX(const std::string& name) { return Object().m_Points.Find(name)->m_dX; }
    // Returns the recorded prompt texts in order, while checking that each entry is a question
    // captioned ВНИМАНИЕ with the Yes, Yes-to-all, No and No-to-all buttons.
    std::vector<std::string> Questions() const {
        std::vector<std::string> texts;
        for (const auto& entry : m_Prompt.m_Entries) {
            EXPECT_TRUE(entry.m_bQuestion);
            EXPECT_EQ(entry.m_strCaption, "ВНИМАНИЕ");
            EXPECT_EQ(entry.m_eButtons, EPromptButtons::YesAllNoAll);
            texts.push_back(entry.m_strText);
        }
        return texts;
    }

    // Built over the fixture's profile and recording prompt, so MergeFile and Merge answer their
    // questions through m_Prompt.
    CProjectDocument m_Doc{m_Profile, m_Prompt};
};

// Lists the identifiers in collection order, so one comparison checks both the numbering and the
// order.
template <class T>
std::vector<int32_t> Ids(const CCollection<T>& list) {
    std::vector<int32_t> ids;
    for (const T& element : list) ids.push_back(element.GetId());
    return ids;
}
}  // namespace

// Goes through a real file: the other project is written into the test folder and read back by
// MergeFile.
TEST_F(ProjectMergeTest, AllGroupsAreAppendedWithNewIdentifiers) {
    std::string path = WriteProject("other.tvb", *MakeOtherProject());
    // Cleared first, so that a true value after the merge can only have been set by the merge.
    m_Doc.m_bRefresh = false;
    CMergeOptions options;
    // Keep leaves every clashing point as it is without asking, so no prompt answers are needed.
    options.m_eReplace = EMergeReplace::Keep;
    CMergeResult result;
    ASSERT_TRUE(m_Doc.MergeFile(path, options, &result));

    // The open record keeps identifier 1, and the two merged records continue the count as 2 and
    // 3.
    EXPECT_EQ(Ids(Object().m_PlanTasks), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(Ids(Object().m_HeightTasks), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(Ids(Object().m_PolarSurvey), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(Ids(Object().m_PerpSurvey), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(Ids(Object().m_Routes), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(Ids(Object().m_StakeOut), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(Ids(Object().m_PerpStakeOut), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(Ids(Object().m_Areas), (std::vector<int32_t>{1, 2, 3}));
    // 16 is eight record groups times two records each. Points and design points are not counted
    // here; they go into the point counters.
    EXPECT_EQ(result.m_nRecordsAdded, 16u);

    // The open project's records come first, the merged ones follow in their order, whole.
    EXPECT_EQ(Object().m_PlanTasks[0].m_strName, "Своя сеть");
    // Index 0 is the open project's own task, so index 2 is the second merged task, Сеть 2, taken
    // over with its one station.
    EXPECT_EQ(Object().m_PlanTasks[2].m_strName, "Сеть 2");
    EXPECT_EQ(Object().m_PlanTasks[2].m_Stations.GetCount(), 1u);
    EXPECT_EQ(Object().m_HeightTasks[1].m_strName, "Ход 1");
    // The polar stations end up as the open A, the merged A and the merged C; index 2 must be C
    // with its height, reading and orientation intact.
    const CPolarStation& station = Object().m_PolarSurvey[2];
    EXPECT_EQ(station.m_strName, "C");
    EXPECT_DOUBLE_EQ(station.m_dInstrHeight, 1.5);
    ASSERT_EQ(station.m_Readings.size(), 1u);
    EXPECT_EQ(station.m_Readings[0].m_strName, "РC");
    ASSERT_EQ(station.m_Orientations.size(), 1u);
    // Index 1 is the first merged perpendicular task, the one that starts at A with its point ПA.
    EXPECT_EQ(Object().m_PerpSurvey[1].m_strStart, "A");
    ASSERT_EQ(Object().m_PerpSurvey[1].m_Points.size(), 1u);
    EXPECT_EQ(Object().m_PerpSurvey[1].m_Points[0].m_strName, "ПA");
    EXPECT_EQ(Object().m_Routes[2].m_strName, "Трасса Б");
    EXPECT_EQ(Object().m_Routes[2].m_Points.size(), 1u);
    EXPECT_EQ(Object().m_Areas[1].m_strName, "Участок А");

    // A successful merge both asks for a refresh and marks the document modified.
    EXPECT_TRUE(m_Doc.m_bRefresh);
    EXPECT_TRUE(m_Doc.IsModified());
}

TEST_F(ProjectMergeTest, PointsAreAddedByNameWithoutDuplicates) {
    CMergeOptions options;
    options.m_eReplace = EMergeReplace::Keep;
    // Merge takes the other project in memory, with no file read involved.
    CMergeResult result = m_Doc.Merge(MakeOtherProject(), options);
    // A and B are kept and C is added, giving 3 points; Д1 is kept and Д2 is added, giving 2
    // design points. A's X stays at the open project's 0.
    EXPECT_EQ(Object().m_Points.GetCount(), 3u);
    EXPECT_EQ(Object().m_DesignPoints.GetCount(), 2u);
    EXPECT_DOUBLE_EQ(PointX("A"), 0.0);
    EXPECT_DOUBLE_EQ(PointX("C"), 700.0);
    // Added counts C and Д2. Kept counts A, B and Д1, so both control points and design points go
    // into these counters.
    EXPECT_EQ(result.m_nPointsAdded, 2u);
    EXPECT_EQ(result.m_nPointsKept, 3u);
    // Keep decides every clash itself, so no question is recorded.
    EXPECT_TRUE(m_Prompt.m_Entries.empty());

    // Merging the same project again adds no point.
    m_Doc.Merge(MakeOtherProject(), options);
    EXPECT_EQ(Object().m_Points.GetCount(), 3u);
    EXPECT_EQ(Object().m_DesignPoints.GetCount(), 2u);
}

TEST_F(ProjectMergeTest, ReplaceModesAnswerEveryQuestionUpFront) {
    CMergeOptions options;
    // Only the two point groups are chosen, so no task or record group is touched.
    options.m_nGroups = kMergePoints | kMergeDesignPoints;
    // Replace settles every clash in favour of the other project without asking: A, B and Д1 are
    // replaced, which makes 3.
    options.m_eReplace = EMergeReplace::Replace;
    CMergeResult result = m_Doc.Merge(MakeOtherProject(), options);
    EXPECT_TRUE(m_Prompt.m_Entries.empty());
    EXPECT_EQ(result.m_nPointsReplaced, 3u);
    EXPECT_DOUBLE_EQ(PointX("A"), 500.0);
    EXPECT_DOUBLE_EQ(PointX("B"), 600.0);
    EXPECT_DOUBLE_EQ(Object().m_DesignPoints.Find("Д1")->m_dX, 55.0);
}

// Each answer to "ВНИМАНИЕ" in turn. The other project clashes on A and B (control) and Д1
// (design): three questions at most, in the order of the other catalogue.
TEST_F(ProjectMergeTest, EachReplaceAnswer) {
    // m_nQuestions is how many prompts the scripted answers should lead to; m_nReplaced is how
    // many of A, B and Д1 should end up with the other project's values.
    struct Case {
        const char* m_szName;
        std::vector<EPromptAnswer> m_Answers;
        size_t m_nQuestions;
        size_t m_nReplaced;  // of the three clashing points
    };
    // A worked case, "Нет, затем Да для всех": A is asked and kept, then B is asked and answered
    // Yes-to-all. B is replaced, and Д1 is then replaced without a question. That gives 2
    // questions and 2 replaced.
    const Case cases[] = {
        {"Да", {EPromptAnswer::Yes, EPromptAnswer::Yes, EPromptAnswer::Yes}, 3, 3},
        {"Нет", {EPromptAnswer::No, EPromptAnswer::No, EPromptAnswer::No}, 3, 0},
        {"Да, затем Нет", {EPromptAnswer::Yes, EPromptAnswer::No, EPromptAnswer::No}, 3, 1},
        {"Да для всех", {EPromptAnswer::YesAll}, 1, 3},
        {"Нет для всех", {EPromptAnswer::NoAll}, 1, 0},
        {"Нет, затем Да для всех", {EPromptAnswer::No, EPromptAnswer::YesAll}, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_szName);
        // A fresh prompt, open project and other project for each case, so that no answer or
        // replaced point carries over between cases.
        CRecordingPrompt prompt;
        prompt.m_Answers.assign(c.m_Answers.begin(), c.m_Answers.end());
        prompt.m_eDefault = EPromptAnswer::No;
        CSurveyObject object;
        FillOpenProject(object);
        std::unique_ptr<CSurveyObject> other = MakeOtherProject();
        // The order the questions come in: the other catalogue's, control points first.
        std::vector<std::string> clashing;
        // The questions follow the other catalogue's order and skip C, which does not clash.
        // Design point Д1 comes last because control points are asked about first.
        for (const CControlPoint* point : other->m_Points.GetPoints())
            if (point->m_strName != "C") clashing.push_back(point->m_strName);
        clashing.push_back("Д1");

        // Default options are used here; the recorded questions show that with them every clash is
        // put to the prompt.
        CMergeResult result = MergeSurveyObjects(object, std::move(other), CMergeOptions{}, prompt);
        ASSERT_EQ(prompt.m_Entries.size(), c.m_nQuestions);
        for (size_t i = 0; i < c.m_nQuestions; ++i) {
            EXPECT_TRUE(prompt.m_Entries[i].m_bQuestion);
            EXPECT_EQ(prompt.m_Entries[i].m_strCaption, "ВНИМАНИЕ");
            EXPECT_EQ(prompt.m_Entries[i].m_eButtons, EPromptButtons::YesAllNoAll);
            // Design points and control points are asked about in different wording: "Точка … ее"
            // for Д1 and "Пункт … его" for A and B.
            std::string expected = clashing[i] == "Д1"
                                       ? "Точка Д1 уже существует. Заменить ее?"
                                       : "Пункт " + clashing[i] + " уже существует. Заменить его?";
            EXPECT_EQ(prompt.m_Entries[i].m_strText, expected);
        }
        EXPECT_EQ(result.m_nPointsReplaced, c.m_nReplaced);
        // Each of the three clashing points is either replaced or kept, so kept is 3 minus
        // replaced.
        EXPECT_EQ(result.m_nPointsKept, 3 - c.m_nReplaced);
        EXPECT_EQ(result.m_nPointsAdded, 2u);  // C and Д2 need no question
        // The replaced points carry the other project's values, the kept ones their own.
        size_t replaced = 0;
        // A point counts as replaced exactly when it carries the other project's X: 500 for A, 600
        // for B, 55 for Д1.
        if (object.m_Points.Find("A")->m_dX == 500.0) ++replaced;
        if (object.m_Points.Find("B")->m_dX == 600.0) ++replaced;
        if (object.m_DesignPoints.Find("Д1")->m_dX == 55.0) ++replaced;
        EXPECT_EQ(replaced, c.m_nReplaced);
        // Replacing overwrites in place; the catalogue sizes are the same whatever the answers
        // were.
        EXPECT_EQ(object.m_Points.GetCount(), 3u);
        EXPECT_EQ(object.m_DesignPoints.GetCount(), 2u);
    }
}

// Each chosen group bit must grow only its own collection and leave every other collection at its
// open size.
TEST_F(ProjectMergeTest, OnlyTheChosenGroupsAreMerged) {
    struct Case {
        uint32_t m_nGroups;
        size_t m_nPoints, m_nPlan, m_nHeight, m_nPolar, m_nPerp, m_nDesign, m_nRoutes, m_nStake,
            m_nPerpStake, m_nAreas;
    };
    // With mask 0 nothing changes: 2 points and one of everything else. A single bit turns its
    // column into 3, or 2 for design points, since only Д2 is new. kMergeAllGroups does all of
    // these at once.
    const Case cases[] = {
        {0, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1},
        {kMergePoints, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1},
        {kMergePlanTasks, 2, 3, 1, 1, 1, 1, 1, 1, 1, 1},
        {kMergeHeightTasks, 2, 1, 3, 1, 1, 1, 1, 1, 1, 1},
        {kMergePolarSurvey, 2, 1, 1, 3, 1, 1, 1, 1, 1, 1},
        {kMergePerpSurvey, 2, 1, 1, 1, 3, 1, 1, 1, 1, 1},
        {kMergeDesignPoints, 2, 1, 1, 1, 1, 2, 1, 1, 1, 1},
        {kMergeRoutes, 2, 1, 1, 1, 1, 1, 3, 1, 1, 1},
        {kMergeStakeOut, 2, 1, 1, 1, 1, 1, 1, 3, 1, 1},
        {kMergePerpStakeOut, 2, 1, 1, 1, 1, 1, 1, 1, 3, 1},
        {kMergeAreas, 2, 1, 1, 1, 1, 1, 1, 1, 1, 3},
        {kMergeAllGroups, 3, 3, 3, 3, 3, 2, 3, 3, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_nGroups);
        CRecordingPrompt prompt;
        CSurveyObject object;
        FillOpenProject(object);
        CMergeOptions options;
        options.m_nGroups = c.m_nGroups;
        // Keep is set so that the cases with the points group chosen ask nothing either, which
        // lets every case expect an empty prompt.
        options.m_eReplace = EMergeReplace::Keep;
        MergeSurveyObjects(object, MakeOtherProject(), options, prompt);
        EXPECT_EQ(object.m_Points.GetCount(), c.m_nPoints);
        EXPECT_EQ(object.m_PlanTasks.GetCount(), c.m_nPlan);
        EXPECT_EQ(object.m_HeightTasks.GetCount(), c.m_nHeight);
        EXPECT_EQ(object.m_PolarSurvey.GetCount(), c.m_nPolar);
        EXPECT_EQ(object.m_PerpSurvey.GetCount(), c.m_nPerp);
        EXPECT_EQ(object.m_DesignPoints.GetCount(), c.m_nDesign);
        EXPECT_EQ(object.m_Routes.GetCount(), c.m_nRoutes);
        EXPECT_EQ(object.m_StakeOut.GetCount(), c.m_nStake);
        EXPECT_EQ(object.m_PerpStakeOut.GetCount(), c.m_nPerpStake);
        EXPECT_EQ(object.m_Areas.GetCount(), c.m_nAreas);
        EXPECT_TRUE(prompt.m_Entries.empty());
    }
}

TEST_F(ProjectMergeTest, ChosenDesignPointsOnly) {
    CMergeOptions options;
    options.m_nGroups = kMergeDesignPoints;
    // Only Д2 is chosen from the other project's design points, so Д1 is neither compared nor
    // replaced. The count reaches 2 because Д2 is added.
    options.m_DesignPointNames = std::set<std::string>{"Д2"};
    m_Doc.Merge(MakeOtherProject(), options);
    EXPECT_EQ(Object().m_DesignPoints.GetCount(), 2u);
    EXPECT_DOUBLE_EQ(Object().m_DesignPoints.Find("Д1")->m_dX, 1.0);
    EXPECT_TRUE(m_Prompt.m_Entries.empty());  // Д1 was not chosen: no question
}

TEST_F(ProjectMergeTest, IdentifiersSkipThoseStillHeld) {
    // Tasks 1 and 2 with task 1 removed: the counter stays at 2, the merged tasks get 3 and 4.
    CSurveyObject& object = Object();
    object.m_PlanTasks.Add(std::make_unique<CPlanTask>());
    // Index 0 is the task from FillOpenProject with identifier 1, so the task just added, with
    // identifier 2, is the one that remains.
    object.m_PlanTasks.RemoveAt(0);
    ASSERT_EQ(Ids(object.m_PlanTasks), (std::vector<int32_t>{2}));
    CMergeOptions options;
    options.m_nGroups = kMergePlanTasks;
    // Only plan tasks are merged, so no point clash and no question can arise whatever the default
    // replace mode is.
    m_Doc.Merge(MakeOtherProject(), options);
    EXPECT_EQ(Ids(object.m_PlanTasks), (std::vector<int32_t>{2, 3, 4}));
}

TEST_F(ProjectMergeTest, AFailedReadChangesNothingAndSaysNothing) {
    // Three failing sources: a file whose contents cannot be read as a project, a missing .tvb
    // file, and a missing name without an extension.
    std::string broken = WriteFile("broken.tvb", "garbage\r\n");
    for (const std::string& path : {broken, PathOf("missing.tvb"), PathOf("missing")}) {
        SCOPED_TRACE(path);
        m_Doc.m_bRefresh = false;
        CMergeResult result;
        // The sentinel 99 shows that a failed read leaves the caller's result object unwritten.
        result.m_nPointsAdded = 99;
        EXPECT_FALSE(m_Doc.MergeFile(path, CMergeOptions{}, &result));
        EXPECT_EQ(result.m_nPointsAdded, 99u);  // untouched
        EXPECT_FALSE(m_Doc.m_bRefresh);
        EXPECT_FALSE(m_Doc.IsModified());
        // These are still the counts from FillOpenProject, so nothing from the failed read was
        // applied.
        EXPECT_EQ(Object().m_Points.GetCount(), 2u);
        EXPECT_EQ(Object().m_PlanTasks.GetCount(), 1u);
        EXPECT_TRUE(m_Prompt.m_Entries.empty());
    }
}

TEST_F(ProjectMergeTest, ANameWithoutExtensionGetsTvb) {
    WriteProject("other.tvb", *MakeOtherProject());
    CMergeOptions options;
    options.m_nGroups = kMergePoints;
    options.m_eReplace = EMergeReplace::Keep;
    // The path is given without an extension, and the file written as other.tvb is still found; C
    // appearing in the catalogue proves the merge ran.
    ASSERT_TRUE(m_Doc.MergeFile(PathOf("other"), options));
    EXPECT_NE(Object().m_Points.Find("C"), nullptr);
}

TEST_F(ProjectMergeTest, MergedPointsReachTheFieldSurveys) {
    // The open station stands on C, which only the other project has: after the merge the
    // station's copy of its coordinates comes from the catalogue.
    CPolarStation* station = Object().m_PolarSurvey.Add(std::make_unique<CPolarStation>());
    // The open project's station stands on C before C exists in its catalogue.
    station->m_strName = "C";
    CMergeOptions options;
    options.m_nGroups = kMergePoints;
    options.m_eReplace = EMergeReplace::Keep;
    m_Doc.Merge(MakeOtherProject(), options);
    // 700 is the other project's X for C. The station is looked up again by its identifier, and
    // its coordinates are checked after the merge.
    EXPECT_DOUBLE_EQ(Object().m_PolarSurvey.FindById(station->m_nNumber)->m_dX, 700.0);
}

// The other project's names get the written form without meeting a name of the open project.
TEST_F(ProjectMergeTest, NamesTheFileCannotCarryAreRenamedAgainstTheOpenProject) {
    CSurveyObject target;
    // The target already holds "Q 5", and the source's "Q\r5" has a carriage return in its name.
    target.m_Points.Add(MakePoint("Q 5", 1, 2));
    auto source = std::make_unique<CSurveyObject>();
    source->m_Points.Add(MakePoint("Q\r5", 3, 4));
    // The source name is converted to its written form "Q 5", which clashes with the target's
    // point, so it is added as "Q 5_2". No replace question is asked, only one note about the
    // rename.
    const CMergeResult result = MergeSurveyObjects(target, std::move(source), CMergeOptions{}, m_Prompt);
    EXPECT_EQ(result.m_nPointsAdded, 1u);
    EXPECT_EQ(result.m_nPointsReplaced, 0u);
    EXPECT_EQ(target.m_Points.Find("Q 5")->m_dX, 1.0);
    ASSERT_NE(target.m_Points.Find("Q 5_2"), nullptr);
    EXPECT_EQ(target.m_Points.Find("Q 5_2")->m_dX, 3.0);
    ASSERT_EQ(m_Prompt.m_Entries.size(), 1u);
    // The note shows the original name escaped as «Q\r5», followed by the new name.
    EXPECT_NE(m_Prompt.m_Entries[0].m_strText.find("«Q\\r5» на «Q 5_2»"), std::string::npos);
}
