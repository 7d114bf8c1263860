#include <gtest/gtest.h>

#include <string>

#include <filesystem>
#include <fstream>

#include "io/IoTestUtil.h"
#include "io/ProjectOpen.h"
#include "io/WritableNames.h"

namespace {

using namespace std::string_literals;

// A catalogue point with coordinates, and a station observing a target whose name differs
// only in a character the file cannot carry.
std::unique_ptr<CSurveyObject> ObjectWithTwoNames(const std::string& kept, const std::string& target) {
    auto object = std::make_unique<CSurveyObject>("Тест");
    CControlPoint* point = object->m_Points.Lookup(kept, true);
    point->m_dX = 100.0;
    point->m_dY = 200.0;
    point->m_nFlags = point_flags::kInitial;
    object->m_Points.Lookup(target, true);
    auto task = std::make_unique<CPlanTask>();
    auto station = std::make_unique<CStation>();
    station->m_strName = kept;
    CObservation observation;
    observation.m_strTarget = target;
    station->m_Observations.push_back(observation);
    task->m_Stations.Add(std::move(station));
    object->m_PlanTasks.Add(std::move(task));
    return object;
}

struct CNameCase {
    std::string m_strKept;     // a name the file carries as it is
    std::string m_strTarget;   // a different name whose written form is the same
    std::string m_strRenamed;  // what the second becomes
};

const CNameCase kNameCases[] = {
    {"P'8", "P\"8", "P'8_2"},
    {"Q 5", "Q\n5", "Q 5_2"},
    {"Q 6", "Q\r6", "Q 6_2"},
    {"Z k", "Z\0k"s, "Z k_2"},
    {"A'B", "A`B", "A'B_2"},
    {"D", "D\r", "D_2"},
    {"E", " E ", "E_2"},
    {"F 1", "F\t1", "F 1_2"},
};

class WritableNamesTest : public ::testing::TestWithParam<CNameCase> {};

TEST_P(WritableNamesTest, TwoNamesStayTwoPointsThroughSaving) {
    const CNameCase& c = GetParam();
    auto object = ObjectWithTwoNames(c.m_strKept, c.m_strTarget);
    std::optional<std::string> message = MakePointNamesWritable(*object);
    ASSERT_TRUE(message.has_value());
    EXPECT_NE(message->find("на «" + c.m_strRenamed + "»"), std::string::npos) << *message;
    EXPECT_EQ(object->m_PlanTasks.At(0)->m_Stations.At(0)->m_Observations[0].m_strTarget, c.m_strRenamed);

    CMemoryProfile profile;
    auto reopened = ReadProjectText(WriteProjectText(*object), profile).m_pObject;
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->m_Points.GetCount(), 2u);
    const CControlPoint* kept = reopened->m_Points.Find(c.m_strKept);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->m_dX, 100.0);
    EXPECT_EQ(kept->m_dY, 200.0);
    EXPECT_NE(reopened->m_Points.Find(c.m_strRenamed), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Names, WritableNamesTest, ::testing::ValuesIn(kNameCases));

TEST(WritableNames, EveryOccurrenceGetsTheSameNameAndTheUserIsToldOnce) {
    auto object = ObjectWithTwoNames("S1", "T\"1");
    object->m_PolarSurvey.Add(std::make_unique<CPolarStation>());
    object->m_PolarSurvey.At(0)->m_strName = "T\"1";
    object->m_DesignPoints.Lookup("T\"1", true);
    std::optional<std::string> message = MakePointNamesWritable(*object);
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(*message, "Имена пунктов, которые нельзя записать в файл проекта (с кавычками, управляющими "
                        "символами или пробелами по краям), изменены: «T\"1» на «T'1».");
    EXPECT_EQ(object->m_PolarSurvey.At(0)->m_strName, "T'1");
    EXPECT_NE(object->m_Points.Find("T'1"), nullptr);
    EXPECT_NE(object->m_DesignPoints.Find("T'1"), nullptr);
    EXPECT_EQ(object->m_Points.Find("T\"1"), nullptr);
}

TEST(WritableNames, WritableNamesAreLeftAloneAndNothingIsSaid) {
    auto object = ObjectWithTwoNames("P'8", "Пункт 7");
    EXPECT_FALSE(MakePointNamesWritable(*object).has_value());
    EXPECT_NE(object->m_Points.Find("Пункт 7"), nullptr);
}

// Joining another project: a new name must not meet one of the project it joins either.
TEST(WritableNames, ATaskJoiningAProjectAvoidsItsNames) {
    CSurveyObject project;
    project.m_Points.Lookup("P'8", true);
    project.m_Points.Lookup("P'8_2", true);
    CPlanTask task;
    auto station = std::make_unique<CStation>();
    station->m_strName = "P\"8";
    task.m_Stations.Add(std::move(station));
    ASSERT_TRUE(MakePointNamesWritable(task, project).has_value());
    EXPECT_EQ(task.m_Stations.At(0)->m_strName, "P'8_3");
}

TEST(WritableNames, LineBreaksAreSpelledOutInTheMessage) {
    auto object = ObjectWithTwoNames("S1", "Q\n5");
    std::optional<std::string> message = MakePointNamesWritable(*object);
    ASSERT_TRUE(message.has_value());
    EXPECT_NE(message->find("«Q\\n5» на «Q 5»"), std::string::npos) << *message;
}

// A name with a carriage return in the catalogue and in a polar station, as an earlier version
// could write it: the name becomes one stable name in both records, so the station stands on
// the catalogue point; writing what was read, then reading and writing again, gives the same
// bytes.
TEST(WritableNames, ANameReadFromAFileIsOneNameInEveryRecord) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "tav_stable_names.tvb";
    std::ofstream(path, std::ios::binary) << "TVB V5.0\r\nTest\r\n<CP\r\n\"D\r\" 100 200 5\r\n \"E \" 1 2 3\r\n"
                                             "<TS \"D\r\" 1.5\r\n\" E\" 10\r\n<TR\r\nF 20 50\r\n<LG\r\n";
    CMemoryProfile profile;
    CProjectOpenResult opened = ReadAnyProject(path.string(), profile);
    std::filesystem::remove(path);
    ASSERT_NE(opened.m_pObject, nullptr);
    const CSurveyObject& object = *opened.m_pObject;
    const CControlPoint* point = object.m_Points.Find("D");
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->m_dX, 100.0);
    EXPECT_EQ(object.m_PolarSurvey.At(0)->m_strName, "D");
    EXPECT_EQ(object.m_PolarSurvey.At(0)->m_Orientations[0].m_strName, "E");  // blanks at the ends go
    EXPECT_EQ(object.m_Points.GetCount(), 2u);
    EXPECT_EQ(object.m_Points.Find("E")->m_dX, 1.0);
    ASSERT_EQ(opened.m_Warnings.size(), 1u);
    EXPECT_NE(opened.m_Warnings[0].find("«D\\r» на «D»"), std::string::npos) << opened.m_Warnings[0];

    const std::string written = WriteProjectText(object);
    CMemoryProfile again;
    CProjectReadResult reread = ReadProjectText(written, again);
    ASSERT_NE(reread.m_pObject, nullptr);
    EXPECT_EQ(WriteProjectText(*reread.m_pObject), written);
}

}  // namespace
