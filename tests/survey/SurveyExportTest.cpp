/*
 * Tests the path from field surveys to the point catalogue and the design points.
 * ExportSurveyPoints copies an inclusive row range of one polar station's readings into a
 * catalogue, reports each point through the prompt, and asks before it replaces a name that
 * already exists. CollectDesignCandidates gathers catalogue points, polar readings and
 * perpendicular-task points into one candidate catalogue. ImportDesignPoints hands those
 * candidates to a chooser callback and adds the chosen ones to the object's design points.
 * CRecordingPrompt records every message it is shown and answers each question from its queue of
 * answers.
 */
#include <gtest/gtest.h>

#include <limits>

#include "model/settings/Profile.h"
#include "model/SurveyObject.h"
#include "support/RecordingPrompt.h"
#include "survey/SurveyExport.h"
#include "SurveyTestSupport.h"

using namespace survey_test;

namespace {

// The code defaults to "0012" so the tests can check which code reaches the catalogue.
CPolarReading Reading(const char* name, double x, double y, double h, const char* code = "0012") {
    CPolarReading r;
    r.m_strName = name;
    r.m_dX = x;
    r.m_dY = y;
    r.m_dH = h;
    r.m_strCode = code;
    return r;
}

CPolarStation ThreeReadings() {
    CPolarStation station;
    station.m_strName = "ST1";
    // Tests put "Пн5" in the catalogue beforehand, so the middle reading is the one that raises
    // the replace question.
    station.m_Readings = {Reading("101", 1, 2, 3), Reading("Пн5", 4, 5, 6), Reading("103", 7, 8, 9)};
    return station;
}

TEST(ExportSurveyPoints, OneExistingAsksOnceAndTwoAreExported) {
    CPointCatalog catalog;
    AddPoint(catalog, "Пн5", 40, 50, 60);
    const CPolarStation station = ThreeReadings();
    CRecordingPrompt prompt;
    // One queued answer, used by the single question that "Пн5" raises.
    prompt.m_Answers = {EPromptAnswer::No};

    // Rows 0 to 2 take all three readings. 101 and 103 are written, and the declined "Пн5" is not,
    // so the return value counts only points actually written.
    EXPECT_EQ(ExportSurveyPoints(station, 0, 2, catalog, prompt), 2);
    // Each written point adds a message. The existing name adds a question, and declining it adds
    // no further entry, so there are three entries.
    ASSERT_EQ(prompt.m_Entries.size(), 3u);
    EXPECT_FALSE(prompt.m_Entries[0].m_bQuestion);
    EXPECT_EQ(prompt.m_Entries[0].m_strText, "Пункт с именем 101 экспортирован успешно!");
    EXPECT_TRUE(prompt.m_Entries[1].m_bQuestion);
    EXPECT_EQ(prompt.m_Entries[1].m_strText, "Пункт с именем Пн5 уже задан! Заменить его?");
    EXPECT_EQ(prompt.m_Entries[1].m_eButtons, EPromptButtons::YesNo);
    EXPECT_EQ(prompt.m_Entries[2].m_strText, "Пункт с именем 103 экспортирован успешно!");

    // "No" keeps the old point.
    EXPECT_EQ(catalog.Find("Пн5")->m_dX, 40.0);
    // The new point takes the X, H and code of reading "103" (7, 8, 9, code "0012").
    const CControlPoint* added = catalog.Find("103");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->m_dX, 7.0);
    EXPECT_EQ(added->m_dH, 9.0);
    EXPECT_EQ(added->m_strCode, "0012");
}

TEST(ExportSurveyPoints, YesReplacesCoordinatesHeightAndCode) {
    CPointCatalog catalog;
    // Flags 0x3 and code "0001" on the old point show which fields a replacement overwrites and
    // which it keeps.
    CControlPoint* old = AddPoint(catalog, "Пн5", 40, 50, 60, 0x3);
    old->m_strCode = "0001";
    const CPolarStation station = ThreeReadings();
    CRecordingPrompt prompt;
    prompt.m_Answers = {EPromptAnswer::Yes};
    // Rows 1 to 1 select only "Пн5". "Yes" replaces the point in place, so the catalogue still
    // holds one point and only the question is recorded.
    EXPECT_EQ(ExportSurveyPoints(station, 1, 1, catalog, prompt), 1);
    ASSERT_EQ(prompt.m_Entries.size(), 1u);
    const CControlPoint* p = catalog.Find("Пн5");
    EXPECT_EQ(p->m_dX, 4.0);
    EXPECT_EQ(p->m_dY, 5.0);
    EXPECT_EQ(p->m_dH, 6.0);
    EXPECT_EQ(p->m_strCode, "0012");
    // The flags are kept, while coordinates, height and code come from the reading.
    EXPECT_EQ(p->m_nFlags, 0x3u);
    EXPECT_EQ(catalog.GetCount(), 1u);
}

TEST(ExportSurveyPoints, NoSelectionDoesNothing) {
    CPointCatalog catalog;
    const CPolarStation station = ThreeReadings();
    CRecordingPrompt prompt;
    // -1 for both rows means no selection: nothing is asked or written.
    EXPECT_EQ(ExportSurveyPoints(station, -1, -1, catalog, prompt), 0);
    EXPECT_TRUE(prompt.m_Entries.empty());
    // The catalogue is still empty here, so the clamped call below writes only row 2 ("103")
    // without a question and returns 1.
    EXPECT_EQ(catalog.GetCount(), 0u);
    // A last row beyond the list is clamped.
    EXPECT_EQ(ExportSurveyPoints(station, 2, 99, catalog, prompt), 1);
}

TEST(ExportSurveyPoints, UncomputedPointNeverReachesTheCatalogue) {
    CPointCatalog catalog;
    AddPoint(catalog, "101", 1, 1, 1);
    CPolarStation station;
    // A NaN X or an infinite Y counts as not computed.
    station.m_Readings = {Reading("101", std::numeric_limits<double>::quiet_NaN(), 2, 3),
                          Reading("102", 1, std::numeric_limits<double>::infinity(), 3)};
    CRecordingPrompt prompt;
    // Neither point is written, not even over the existing "101". Each gets a message rather than
    // a question.
    EXPECT_EQ(ExportSurveyPoints(station, 0, 1, catalog, prompt), 0);
    EXPECT_EQ(catalog.Find("101")->m_dX, 1.0);
    EXPECT_EQ(catalog.Find("102"), nullptr);
    ASSERT_EQ(prompt.m_Entries.size(), 2u);
    EXPECT_FALSE(prompt.m_Entries[0].m_bQuestion);
    EXPECT_EQ(prompt.m_Entries[0].m_strText, "Пункт с именем 101 не вычислен! Экспорт невозможен.");
}

// An object with a control point of each kind, a polar station and a perpendicular task.
void FillObject(CSurveyObject& object) {
    // The marks test expects flags 0x1 to give the prefix "ИП" and 0x4 to give "ОП".
    AddPoint(object.m_Points, "Rp1", 10, 20, 30, 0x1);
    AddPoint(object.m_Points, "T2", 11, 21, 31, 0x4);
    auto station = std::make_unique<CPolarStation>();
    station->m_strName = "ST1";
    // "Rp1" repeats a catalogue name and "   " is blank. Both still become candidates, but the
    // blank one is never imported.
    station->m_Readings = {Reading("12", 1, 2, 3), Reading("Rp1", 5, 5, 5), Reading("   ", 6, 6, 6)};
    object.m_PolarSurvey.Add(std::move(station));
    auto task = std::make_unique<CPerpTask>();
    task->m_strStart = "Rp1";
    task->m_strEnd = "T2";
    // The same CPerpPoint is pushed twice, so both task points have X 9. "12" repeats a reading
    // name.
    CPerpPoint p;
    p.m_strName = "12";
    p.m_dX = 9;
    task->m_Points.push_back(p);
    p.m_strName = "7";
    task->m_Points.push_back(p);
    object.m_PerpSurvey.Add(std::move(task));
}

TEST(DesignCandidates, CollectedInOrderWithoutDuplicates) {
    CSurveyObject object;
    FillObject(object);
    CMemoryProfile profile;
    CPointCatalog candidates;
    // The catalogue comes first, then the readings, then the task points, and a later duplicate
    // name is dropped. So "12" keeps X 1 from the reading, not X 9 from the task.
    CollectDesignCandidates(object, profile, candidates);
    // Rp1, T2, 12, "   ", 7: the survey's "Rp1" and the task's "12" come too late.
    EXPECT_EQ(candidates.GetCount(), 5u);
    EXPECT_EQ(candidates.Find("Rp1")->m_dX, 10.0);
    EXPECT_EQ(candidates.Find("12")->m_dX, 1.0);
    EXPECT_NE(candidates.Find("7"), nullptr);
}

TEST(DesignCandidates, MarksNameTheirOrigin) {
    CSurveyObject object;
    FillObject(object);
    CMemoryProfile profile;
    // With marks on, each name gets its origin as a prefix (the station name, or "start-end" for a
    // task). No two names collide, so all seven are kept.
    profile.WriteInt(profile::kImportMarks, 1);
    CPointCatalog candidates;
    CollectDesignCandidates(object, profile, candidates);
    for (const char* name : {"ИП:Rp1", "ОП:T2", "ST1:12", "ST1:Rp1", "ST1:   ", "Rp1-T2:12", "Rp1-T2:7"})
        EXPECT_NE(candidates.Find(name), nullptr) << name;
    EXPECT_EQ(candidates.GetCount(), 7u);
}

TEST(DesignCandidates, LineForTheChooser) {
    CControlPoint p("Пн 5");
    p.m_dX = 1.5;
    p.m_dY = -2.25;
    p.m_dH = 100.0;
    p.m_strCode = "0007";
    // The fields are tab-separated, with coordinates and height at three decimals and the code
    // last.
    EXPECT_EQ(CandidateLine(p), "Пн 5\t1.500\t-2.250\t100.000\t0007");
}

TEST(ImportDesignPoints, NothingToOfferTellsTheUser) {
    CSurveyObject object;
    CMemoryProfile profile;
    CRecordingPrompt prompt;
    bool chooserCalled = false;
    // An empty object offers no candidates. The chooser is not called, one message is shown, and
    // the call returns false.
    EXPECT_FALSE(ImportDesignPoints(object, profile, prompt, [&](const auto&) {
        chooserCalled = true;
        return std::optional<std::vector<size_t>>();
    }));
    EXPECT_FALSE(chooserCalled);
    ASSERT_EQ(prompt.m_Entries.size(), 1u);
    EXPECT_EQ(prompt.m_Entries[0].m_strText, "Пункты сети и съемки не определены!");
}

TEST(ImportDesignPoints, ChosenPointsAreAddedBlankNamesAndDuplicatesSkipped) {
    CSurveyObject object;
    FillObject(object);
    AddPoint(object.m_DesignPoints, "7", 0, 0, 0);
    CMemoryProfile profile;
    CRecordingPrompt prompt;
    std::vector<std::string> names;
    // The chooser picks every index, and it sees the five candidates of the ordering test.
    EXPECT_TRUE(ImportDesignPoints(object, profile, prompt, [&](const std::vector<const CControlPoint*>& list) {
        std::vector<size_t> all;
        for (size_t i = 0; i < list.size(); ++i) {
            names.push_back(list[i]->m_strName);
            all.push_back(i);
        }
        return std::optional<std::vector<size_t>>(all);
    }));
    EXPECT_EQ(names.size(), 5u);
    // Skipped blank or duplicate names raise no message.
    EXPECT_TRUE(prompt.m_Entries.empty());
    // Rp1, T2 and 12 are new; "   " is no name; 7 was there already.
    EXPECT_EQ(object.m_DesignPoints.GetCount(), 4u);
    // The existing "7" keeps X 0 and is not overwritten by the task point's X 9.
    EXPECT_EQ(object.m_DesignPoints.Find("7")->m_dX, 0.0);
    EXPECT_EQ(object.m_DesignPoints.Find("12")->m_strCode, "0012");
    EXPECT_EQ(object.m_DesignPoints.Find("Rp1")->m_dH, 30.0);
}

TEST(ImportDesignPoints, CancelChangesNothing) {
    CSurveyObject object;
    FillObject(object);
    CMemoryProfile profile;
    CRecordingPrompt prompt;
    // An empty optional from the chooser acts as cancel: the call returns false and nothing is
    // added.
    EXPECT_FALSE(ImportDesignPoints(object, profile, prompt,
                                    [](const auto&) { return std::optional<std::vector<size_t>>(); }));
    EXPECT_EQ(object.m_DesignPoints.GetCount(), 0u);
}

TEST(AddDesignPoints, TrimsNames) {
    CPointCatalog design;
    CControlPoint a("  A1 "), blank("  ");
    // Names are trimmed before they are added. The all-blank one is dropped, so one point counts.
    EXPECT_EQ(AddDesignPoints(design, {&a, &blank}), 1);
    EXPECT_NE(design.Find("A1"), nullptr);
}

}  // namespace
