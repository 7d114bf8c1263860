// Rows without a point name: where the project has them, the question saving asks about them in
// the words of the tables, and what "Да" and "Нет" leave on disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "DocumentTestSupport.h"
#include "document/NamelessRows.h"
#include "document/ProjectDocument.h"
#include "io/ProjectFile.h"
#include "model/SurveyObject.h"

namespace {

// A traverse of task 1 (A, "", C), a levelling line with a nameless section, a route "Трасса 1"
// (P1, ""), a parcel named "Сад" ("") and a stake-out station S1 ("").
void AddNamelessRecords(CSurveyObject& object) {
    CPlanTask* task = object.m_PlanTasks.Add(std::make_unique<CPlanTask>());
    CTraverse* traverse = task->m_Traverses.Add(std::make_unique<CTraverse>());
    for (const char* name : {"A", "", "C"}) traverse->m_Points.emplace_back().m_strName = name;
    CHeightTask* heights = object.m_HeightTasks.Add(std::make_unique<CHeightTask>());
    CHeightLine* line = heights->m_Lines.Add(std::make_unique<CHeightLine>());
    for (const char* name : {"R1", "R2", ""}) line->m_Sections.emplace_back().m_strPoint = name;
    CRoute* route = object.m_Routes.Add(std::make_unique<CRoute>());
    route->m_strName = route->GetCaption();
    for (const char* name : {"P1", ""}) route->m_Points.emplace_back().m_strName = name;
    CParcel* parcel = object.m_Areas.Add(std::make_unique<CParcel>());
    parcel->m_strName = "Сад";
    parcel->m_Points.emplace_back();
    CStakeOutTask* stakeOut = object.m_StakeOut.Add(std::make_unique<CStakeOutTask>());
    stakeOut->m_strName = "S1";
    stakeOut->m_Points.emplace_back();
}

using NamelessRowsTest = DocumentFolderTest;

TEST_F(NamelessRowsTest, TheProjectsRecordsWithoutANameAreFoundWhereTheTablesShowThem) {
    CSurveyObject object;
    EXPECT_FALSE(NamelessRowsQuestion(object));
    AddNamelessRecords(object);
    EXPECT_EQ(FindNamelessRows(object), (std::vector<CNamelessRow>{{"ход 1", 2},
                                                                   {"ход нивелирования 1", 3},
                                                                   {"трасса 1", 2},
                                                                   {"станция выноса S1", 1},
                                                                   {"участок Сад", 1}}));
    // With a second task, the parts of a task name it.
    object.m_PlanTasks.Add(std::make_unique<CPlanTask>());
    EXPECT_EQ(FindNamelessRows(object).front(), (CNamelessRow{"задача 1, ход 1", 2}));
}

TEST_F(NamelessRowsTest, TheQuestionListsTheRowsOfEachPlaceAndCutsALongList) {
    CSurveyObject object;
    CPlanTask* task = object.m_PlanTasks.Add(std::make_unique<CPlanTask>());
    CTraverse* traverse = task->m_Traverses.Add(std::make_unique<CTraverse>());
    traverse->m_Points.resize(3);
    // The open table speaks first, for its own place.
    const std::vector<CNamelessRow> catalogue = {{"каталог", 3}};
    EXPECT_EQ(NamelessRowsQuestion(object, catalogue),
              "Строки без имени пункта не будут сохранены: каталог, строка 3, ход 1, строки 1, 2, 3. "
              "Сохранить проект?");
    traverse->m_Points.resize(9);
    EXPECT_EQ(NamelessRowsQuestion(object),
              "Строки без имени пункта не будут сохранены: ход 1, строки 1, 2, 3, 4, 5, 6, …. Сохранить проект?");
    // The traverse's table shown sorted: its rows are those it shows.
    EXPECT_EQ(NamelessRowsQuestion(object, {{"ход 1", 9}}),
              "Строки без имени пункта не будут сохранены: ход 1, строка 9. Сохранить проект?");
}

TEST_F(NamelessRowsTest, SavingAsksAndNoWritesNothingWhileYesLeavesTheRowsOut) {
    CProjectDocument document(m_Profile, m_Prompt);
    AddNamelessRecords(document.GetObject());
    document.SetModifiedFlag();
    const std::string path = PathOf("nameless.tvb");

    m_Prompt.m_Answers = {EPromptAnswer::No};
    std::string error = "x";
    EXPECT_FALSE(document.OnSaveDocument(path, &error, {{"каталог", 1}}));
    EXPECT_EQ(error, "");
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(document.IsModified());
    ASSERT_EQ(m_Prompt.m_Entries.size(), 1u);
    EXPECT_TRUE(m_Prompt.m_Entries[0].m_bQuestion);
    EXPECT_EQ(m_Prompt.m_Entries[0].m_eButtons, EPromptButtons::YesNo);
    EXPECT_EQ(m_Prompt.m_Entries[0].m_strText,
              "Строки без имени пункта не будут сохранены: каталог, строка 1, ход 1, строка 2, ход нивелирования 1, "
              "строка 3, трасса 1, строка 2, станция выноса S1, строка 1, участок Сад, строка 1. Сохранить проект?");

    ASSERT_TRUE(document.OnSaveDocument(path));
    EXPECT_FALSE(document.IsModified());
    CProjectReadResult read = ReadProjectFile(path, m_Profile);
    ASSERT_NE(read.m_pObject, nullptr);
    // What the question named is gone, and the file has nothing left to ask about.
    EXPECT_EQ(FindNamelessRows(*read.m_pObject), std::vector<CNamelessRow>());
    EXPECT_EQ(read.m_pObject->m_PlanTasks[0].m_Traverses[0].m_Points.size(), 2u);
    EXPECT_EQ(read.m_pObject->m_Routes[0].m_Points.size(), 1u);
    EXPECT_TRUE(read.m_pObject->m_StakeOut[0].m_Points.empty());
}

}  // namespace
