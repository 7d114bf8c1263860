// Planar task files: import adds one task with a new number and the points it names, export
// writes one task, and a file that cannot be read whole leaves the project exactly as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "DocumentTestSupport.h"
#include "document/PlanTaskFile.h"
#include "document/ProjectDocument.h"
#include "io/legacy/LegacyNetworkForms.h"

namespace {

// A task that names the stations "Пп1", "Пп2", observed points "Пп2", "Пп3", "#" and the
// traverse points "Пп3", "Т1".
std::unique_ptr<CPlanTask> SampleTask() {
    auto task = std::make_unique<CPlanTask>();
    // A non-zero id and a set status let the tests see that import assigns its own number and
    // clears part of the status.
    task->m_nId = 42;
    task->m_nStatus = 0x00030002;
    task->m_strName = "Полигон";
    // Both stations observe "Пп2", so a station name also appears as a target. The import must
    // still add that point only once.
    for (const char* name : {"Пп1", "Пп2"}) {
        auto station = std::make_unique<CStation>();
        station->m_strName = name;
        for (const char* target : {"Пп2", "Пп3", "#"}) {
            CObservation observation;
            observation.m_strTarget = target;
            observation.m_Direction.SetDms(33, 20, 10.5);
            observation.m_bHasDistance = true;
            observation.m_Distance.m_dSlope = 120.75;
            observation.m_Distance.m_dHorizontal = 120.5;
            station->m_Observations.push_back(observation);
        }
        task->m_Stations.Add(std::move(station));
    }
    auto traverse = std::make_unique<CTraverse>();
    for (const char* name : {"Пп3", "Т1"}) {
        CTraversePoint point;
        point.m_strName = name;
        point.m_bHasAngle = true;
        point.m_Angle.SetDms(181, 2, 3);
        traverse->m_Points.push_back(point);
    }
    task->m_Traverses.Add(std::move(traverse));
    return task;
}

// The project starts with catalogue point "Пп1" and one task named "Своя". The first import
// therefore gets number 2 and must leave Пп1's data alone. m_strFile holds the sample task written
// by the same writer the export uses.
class PlanTaskFileTest : public DocumentFolderTest {
protected:
    void SetUp() override {
        DocumentFolderTest::SetUp();
        m_Object.m_Points.Add(MakePoint("Пп1", 6000.5, 7000.25));
        m_Object.m_PlanTasks.Add(std::make_unique<CPlanTask>())->m_strName = "Своя";
        m_strFile = WriteBytes("net.tpn", WritePlanTaskFileBytes(*SampleTask()));
    }
    std::string WriteBytes(const std::string& name, const std::string& bytes) const {
        std::string path = PathOf(name);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // Everything the project file carries, and the counters it does not.
    std::string Snapshot() const {
        // Comparing snapshots taken before and after a refused import catches a task that was
        // partly added, a new point, or a counter that moved even though no task was kept.
        return WriteProjectText(m_Object) + "|" + std::to_string(m_Object.m_PlanTasks.GetCounter()) + "|" +
               std::to_string(m_Object.m_Points.GetCount());
    }

    CSurveyObject m_Object;
    std::string m_strFile;
};

}  // namespace

TEST_F(PlanTaskFileTest, ImportingTwiceGivesTwoTasksAndNoDuplicatePoints) {
    std::string error;
    const std::optional<int32_t> first = ImportPlanTaskFile(m_Object, m_strFile, &error);
    // The second import finds every point from the first already present, so it adds a task but no
    // points.
    const std::optional<int32_t> second = ImportPlanTaskFile(m_Object, m_strFile, &error);
    ASSERT_TRUE(first && second) << error;
    EXPECT_EQ(*first, 2);
    EXPECT_EQ(*second, 3);
    ASSERT_EQ(m_Object.m_PlanTasks.GetCount(), 3u);
    EXPECT_EQ(m_Object.m_PlanTasks.GetCounter(), 3);

    const CPlanTask& task = *m_Object.m_PlanTasks.FindById(*second);
    EXPECT_EQ(task.m_strName, "Полигон");
    // 0x00030002 in the file becomes 0x00030000: the low 16 bits are zeroed and the high ones
    // kept.
    EXPECT_EQ(task.m_nStatus, 0x00030000u);  // the computation status is cleared
    EXPECT_EQ(task.m_Stations.GetCount(), 2u);
    EXPECT_EQ(task.m_Traverses[0].m_Points.size(), 2u);

    // "Пп1" was there; "Пп2", "Пп3", "Т1" are new; "#" is never a name.
    EXPECT_EQ(m_Object.m_Points.GetCount(), 4u);
    // An existing point keeps its coordinates and flags; import only adds names the catalogue
    // lacks and never overwrites one.
    const CControlPoint* kept = m_Object.m_Points.Find("Пп1");
    EXPECT_EQ(kept->m_dX, 6000.5);
    EXPECT_EQ(kept->m_dY, 7000.25);
    EXPECT_EQ(kept->m_nFlags, point_flags::kInitial);
    for (const char* name : {"Пп2", "Пп3", "Т1"}) {
        const CControlPoint* added = m_Object.m_Points.Find(name);
        ASSERT_NE(added, nullptr) << name;
        EXPECT_EQ(*added, CControlPoint(name)) << name;  // zero coordinates, no flags, no code
    }
}

TEST_F(PlanTaskFileTest, ANameWithoutExtensionIsOpenedWithTpn) {
    // The file was written as "net.tpn", so this stem only opens if PlanTaskFilePath adds ".tpn"
    // to a name without an extension.
    const std::string stem = (m_Dir / "net").string();
    std::string error;
    EXPECT_TRUE(ImportPlanTaskFile(m_Object, stem, &error)) << error;
    EXPECT_EQ(PlanTaskFilePath(stem), m_strFile);
    EXPECT_EQ(PlanTaskFilePath(m_strFile), m_strFile);
    // A name with another extension is taken as it is.
    const std::string other = WriteBytes("net.dat", WritePlanTaskFileBytes(*SampleTask()));
    // The extension is added only when there is none, so "net.dat" stays as it is.
    EXPECT_EQ(PlanTaskFilePath(other), other);
    EXPECT_TRUE(ImportPlanTaskFile(m_Object, other, &error)) << error;
}

TEST_F(PlanTaskFileTest, AFileThatCannotBeReadWholeChangesNothing) {
    const std::string good = WritePlanTaskFileBytes(*SampleTask());
    // A folder with a task-file name, so the reader must refuse a path that exists but is not a
    // file.
    std::filesystem::create_directories(PathOf("folder.tpn"));
    struct Case {
        const char* m_szWhat;
        std::string m_strPath;
    };
    // The cut and padded cases show the reader checks the whole length: one byte missing or one
    // byte extra is refused just like half a file. A project file under a .tpn name is not taken
    // for a task.
    const Case cases[] = {
        {"missing file", PathOf("absent.tpn")},
        {"a folder", PathOf("folder.tpn")},
        {"empty file", WriteBytes("empty.tpn", "")},
        {"cut in the second station", WriteBytes("cut.tpn", good.substr(0, good.size() / 2))},
        {"cut before the counters", WriteBytes("tail.tpn", good.substr(0, good.size() - 1))},
        {"a byte after the task", WriteBytes("trailing.tpn", good + '\0')},
        {"a project file", WriteBytes("project.tpn", WriteProjectText(m_Object))},
    };
    // Taken once, so every refused case must match the same state and no failure can pile onto
    // another.
    const std::string before = Snapshot();
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ImportPlanTaskFile(m_Object, c.m_strPath, &error)) << c.m_szWhat;
        EXPECT_FALSE(error.empty()) << c.m_szWhat;
        EXPECT_EQ(Snapshot(), before) << c.m_szWhat;
    }
    // The next task still gets the number it would have had.
    EXPECT_EQ(*ImportPlanTaskFile(m_Object, m_strFile, nullptr), 2);
}

TEST_F(PlanTaskFileTest, AFullTaskListTakesNoTaskAndNoPoint) {
    // At the int32 maximum there is no next number. The import must refuse before it adds any
    // point, which the unchanged snapshot shows.
    m_Object.m_PlanTasks.SetCounter(std::numeric_limits<int32_t>::max());
    const std::string before = Snapshot();
    std::string error;
    EXPECT_FALSE(ImportPlanTaskFile(m_Object, m_strFile, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(PlanTaskFileTest, ExportThenImportGivesTheSameTask) {
    std::unique_ptr<CPlanTask> sample = SampleTask();
    // The low status bits are cleared beforehand because import clears them; otherwise the byte
    // comparison at the end would differ in the status alone.
    sample->m_nStatus = 0x00030000;
    CPlanTask* exported = m_Object.m_PlanTasks.Add(std::move(sample));
    const std::string out = (m_Dir / "out").string();  // ".tpn" is added
    std::string error;
    ASSERT_TRUE(ExportPlanTaskFile(m_Object, exported->GetId(), out, &error)) << error;
    ASSERT_TRUE(std::filesystem::exists(out + ".tpn"));

    CSurveyObject other;
    // In an empty project the counter gives the first import number 1.
    const std::optional<int32_t> id = ImportPlanTaskFile(other, out, &error);
    ASSERT_TRUE(id) << error;
    CPlanTask& imported = *other.m_PlanTasks.FindById(*id);
    EXPECT_EQ(imported.GetId(), 1);
    // The id is all that import changes here, so copying it back makes the two byte strings
    // comparable. Equal bytes show the round trip kept the names, observations, distances and
    // angles.
    imported.SetId(exported->GetId());
    EXPECT_EQ(WritePlanTaskFileBytes(imported), WritePlanTaskFileBytes(*exported));
}

TEST_F(PlanTaskFileTest, ExportOfAMissingTaskWritesNothing) {
    const std::string out = PathOf("none.tpn");
    std::string error;
    // Only task 1, from SetUp, exists, so id 99 is refused and no file is created.
    EXPECT_FALSE(ExportPlanTaskFile(m_Object, 99, out, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(PlanTaskFileTest, TheDocumentCountsASuccessfulImportAsAChange) {
    CProjectDocument document(m_Profile, m_Prompt);
    std::string error;
    // A refused import leaves both the modified flag and m_bRefresh clear. A successful one sets
    // both, and reports nothing through the prompt.
    EXPECT_FALSE(document.ImportPlanTask(PathOf("absent.tpn"), &error));
    EXPECT_FALSE(document.IsModified());
    EXPECT_FALSE(document.m_bRefresh);

    const std::optional<int32_t> id = document.ImportPlanTask(m_strFile, &error);
    ASSERT_TRUE(id) << error;
    EXPECT_EQ(*id, 1);
    EXPECT_TRUE(document.IsModified());
    EXPECT_TRUE(document.m_bRefresh);
    EXPECT_TRUE(m_Prompt.m_Entries.empty());
}

// A target named with a double quote next to a catalogue point named with an apostrophe: both
// are written the same way, so the new one gets a name of its own and the old keeps its data.
TEST_F(PlanTaskFileTest, ANameTheProjectFileCannotCarryDoesNotMeetACataloguePoint) {
    m_Object.m_Points.Add(MakePoint("P'8", 10.5, 20.5));
    auto task = std::make_unique<CPlanTask>();
    auto station = std::make_unique<CStation>();
    station->m_strName = "Пп1";
    CObservation observation;
    // This target collides with "P'8" once written, so import renames it with the suffix "_2" and
    // reports the old and new name in its one warning.
    observation.m_strTarget = "P\"8";
    station->m_Observations.push_back(observation);
    task->m_Stations.Add(std::move(station));
    const std::string file = WriteBytes("quoted.tpn", WritePlanTaskFileBytes(*task));

    std::string error;
    std::vector<std::string> warnings;
    const std::optional<int32_t> id = ImportPlanTaskFile(m_Object, file, &error, &warnings);
    ASSERT_TRUE(id) << error;
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("«P\"8» на «P'8_2»"), std::string::npos) << warnings[0];
    EXPECT_EQ(m_Object.m_PlanTasks.FindById(*id)->m_Stations[0].m_Observations[0].m_strTarget, "P'8_2");

    CMemoryProfile profile;
    // Writing and rereading the project shows the two points stay distinct on disk, and "P'8"
    // keeps its x of 10.5.
    auto reopened = ReadProjectText(WriteProjectText(m_Object), profile).m_pObject;
    ASSERT_NE(reopened, nullptr);
    ASSERT_NE(reopened->m_Points.Find("P'8"), nullptr);
    EXPECT_EQ(reopened->m_Points.Find("P'8")->m_dX, 10.5);
    EXPECT_NE(reopened->m_Points.Find("P'8_2"), nullptr);
}

TEST_F(PlanTaskFileTest, ExportWritesOnlyATaskFileAndNeverOverTheProject) {
    // The project file itself ends in .tpn, so the extension check alone would not protect it; the
    // refusal also compares against m_strFileName.
    const std::string project = WriteBytes("own.tpn", "the project's bytes");
    m_Object.m_strFileName = project;
    const struct {
        const char* m_szWhat;
        std::string m_strPath;
    } cases[] = {
        {"a project file name", PathOf("task.tvb")},
        {"another extension", PathOf("task.txt")},
        {"the project itself", project},
        {"the project without its extension", PathOf("own")},
    };
    for (const auto& c : cases) {
        std::string error;
        // PlanTaskFileNameRefusal returns an empty string for an acceptable name and a reason
        // otherwise. Export refuses exactly these names.
        EXPECT_NE(PlanTaskFileNameRefusal(m_Object, c.m_strPath), "") << c.m_szWhat;
        EXPECT_FALSE(ExportPlanTaskFile(m_Object, 1, c.m_strPath, &error)) << c.m_szWhat;
        EXPECT_FALSE(error.empty()) << c.m_szWhat;
    }
    EXPECT_FALSE(std::filesystem::exists(PathOf("task.tvb")));
    EXPECT_FALSE(std::filesystem::exists(PathOf("task.txt")));
    std::ifstream in(project, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the project's bytes");
    // The extension is compared without regard to case, so ".TPN" is accepted.
    EXPECT_EQ(PlanTaskFileNameRefusal(m_Object, PathOf("task.TPN")), "");
}
