// The document without a window: new, open, save, the modified flag, the characteristics and
// what a file that cannot be read leaves behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "DocumentTestSupport.h"
#include "document/ProjectDocument.h"
#include "model/ObjectStatistics.h"
#include "model/settings/Profile.h"
#include "model/SurveyObject.h"
#include "core/text/Format.h"
#include "io/ProjectOpen.h"

namespace {
// A minimal project: header, object name, three catalogue points and one design point.
// CharacteristicsShowTheObject counts A and B as initial and C as determined.
const char* kSmallProject =
    "TVB V5.0\r\nКвартал\r\n"
    "<CP\r\nA 0 0 10 # 00\r\nB 100 0 10 # 00\r\nC 50 50 0 # 10\r\n"
    "<PP\r\nД1 0 0 0 # 0\r\n";

class ProjectDocumentTest : public DocumentFolderTest {
protected:
    // Base-class members are built before this one, so m_Profile and m_Prompt exist when m_Doc
    // takes references to them.
    CProjectDocument m_Doc{m_Profile, m_Prompt};
};
}  // namespace

TEST_F(ProjectDocumentTest, ConstructedDocumentHoldsAnUntitledObject) {
    EXPECT_EQ(m_Doc.GetObject().m_strName, "Объект без названия");
    // OnNewDocument and a successful open also reset the node to 116, as the later tests check.
    EXPECT_EQ(m_Doc.m_nCurrentNode, 116);
    EXPECT_FALSE(m_Doc.m_bRefresh);
    EXPECT_FALSE(m_Doc.IsModified());
}

TEST_F(ProjectDocumentTest, NewDocumentReplacesTheObjectAndMarksRefresh) {
    m_Doc.GetObject().m_Points.Add(MakePoint("A", 1, 2));
    m_Doc.GetObject().m_strName = "Старый";
    m_Doc.m_nCurrentNode = 120;
    m_Doc.SetModifiedFlag();

    // Replaces the object, resets the node, sets m_bRefresh and clears the modified flag.
    m_Doc.OnNewDocument();
    EXPECT_EQ(m_Doc.GetObject().m_strName, "Объект без названия");
    EXPECT_EQ(m_Doc.GetObject().m_Points.GetCount(), 0u);
    EXPECT_EQ(m_Doc.m_nCurrentNode, 116);
    EXPECT_TRUE(m_Doc.m_bRefresh);
    EXPECT_FALSE(m_Doc.IsModified());
}

TEST_F(ProjectDocumentTest, NewDocumentTakesTheTestLevelsOfTheStoreAndAnglesWithSeconds) {
    // The profile holds these levels as integers scaled by 1000: 1000 gives a significance of 1.0
    // and 99000 a confidence of 99.0. The test power, not written, comes out as 80.0.
    m_Profile.WriteInt(profile::kTestSignificance, 1000);
    m_Profile.WriteInt(profile::kEllipseConfidence, 99000);
    m_Doc.OnNewDocument();
    const CObjectSettings& settings = m_Doc.GetObject().m_Settings;
    EXPECT_EQ(settings.m_dSignificance, 1.0);
    EXPECT_EQ(settings.m_dTestPower, 80.0);
    EXPECT_EQ(settings.m_dEllipseConfidence, 99.0);
    EXPECT_EQ(settings.m_nAngleFormat, 1);  // degrees, minutes and seconds
}

TEST_F(ProjectDocumentTest, DeleteContentsLeavesAnEmptyObjectWithAnEmptyName) {
    m_Doc.GetObject().m_Points.Add(MakePoint("A", 1, 2));
    // Unlike OnNewDocument, the name is left empty rather than set to the untitled name.
    m_Doc.DeleteContents();
    EXPECT_EQ(m_Doc.GetObject().m_strName, "");
    EXPECT_EQ(m_Doc.GetObject().m_Points.GetCount(), 0u);
}

TEST_F(ProjectDocumentTest, OpenReadsTheProjectAndPreparesTheViews) {
    std::string path = WriteFile("small.tvb", kSmallProject);
    // The node and flag are set before the open, so the test sees that a successful open resets
    // both.
    m_Doc.m_nCurrentNode = 125;
    m_Doc.SetModifiedFlag();

    ASSERT_TRUE(m_Doc.OnOpenDocument(path));
    const CSurveyObject& object = m_Doc.GetObject();
    EXPECT_EQ(object.m_strName, "Квартал");
    EXPECT_EQ(object.m_strFileName, path);
    EXPECT_EQ(object.m_Points.GetCount(), 3u);
    ASSERT_NE(object.m_Points.Find("C"), nullptr);
    EXPECT_DOUBLE_EQ(object.m_Points.Find("C")->m_dY, 50.0);
    EXPECT_NE(object.m_DesignPoints.Find("Д1"), nullptr);
    EXPECT_EQ(m_Doc.m_nCurrentNode, 116);
    EXPECT_TRUE(m_Doc.m_bRefresh);
    EXPECT_FALSE(m_Doc.IsModified());
    // The title is the file name without its folder.
    EXPECT_EQ(m_Doc.GetTitle(), "small.tvb");
    EXPECT_TRUE(m_Prompt.m_Entries.empty());
}

TEST_F(ProjectDocumentTest, OpenRecomputesThePolarSurveyAgainstTheCatalogue) {
    // A station on A oriented on B; the point is entered by its coordinates, so the station's
    // copy of A's coordinates comes from the catalogue only when the survey is recomputed.
    std::string path = WriteFile("polar.tvb",
                                 "TVB V5.0\r\nП\r\n<CP\r\nA 10 20 10 # 00\r\nB 100 0 10 # 00\r\n"
                                 "<TS A 1.5\r\nB 0,0,0\r\n<TR\r\n"
                                 "Р # # 1.5 # 0101 # # # # # # 50 50\r\n");
    // The station's stored coordinates match catalogue point A (10, 20), so opening recomputed the
    // polar survey.
    ASSERT_TRUE(m_Doc.OnOpenDocument(path));
    ASSERT_EQ(m_Doc.GetObject().m_PolarSurvey.GetCount(), 1u);
    const CPolarStation& station = m_Doc.GetObject().m_PolarSurvey[0];
    EXPECT_DOUBLE_EQ(station.m_dX, 10.0);
    EXPECT_DOUBLE_EQ(station.m_dY, 20.0);
}

// Whatever refuses the file, the open project stays and the user reads one message.
TEST_F(ProjectDocumentTest, RefusedFilesKeepTheOpenProject) {
    struct Case {
        const char* m_szName;
        const char* m_szBytes;  // nullptr: no file at all
    };
    const Case cases[] = {
        {"broken.tvb", "not a project\r\n"},
        {"noname.tvb", "TVB V5.0\r\n"},
        {"lower.tvb", "tvb V5.0\r\nИмя\r\n"},
        {"missing.tvb", nullptr},
        // Any other extension, or none, is a legacy archive: project text there is damage.
        {"old.tvp", kSmallProject},
        {"noextension", kSmallProject},
        {"missing.tvp", nullptr},
    };
    // A fresh prompt and document for each case, so exactly one message is counted per file.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_szName);
        CRecordingPrompt prompt;
        CProjectDocument doc(m_Profile, prompt);
        std::string path = c.m_szBytes ? WriteFile(c.m_szName, c.m_szBytes) : PathOf(c.m_szName);
        doc.GetObject().m_strName = "Открытый";
        doc.GetObject().m_Points.Add(MakePoint("K", 5, 6));
        doc.m_nCurrentNode = 130;
        doc.SetModifiedFlag();

        // A refused open leaves the object, node and modified flag untouched and m_bRefresh clear.
        // Whatever the cause, even a missing file, it shows one plain message "Файл … поврежден!".
        EXPECT_FALSE(doc.OnOpenDocument(path));
        EXPECT_EQ(doc.GetObject().m_strName, "Открытый");
        EXPECT_NE(doc.GetObject().m_Points.Find("K"), nullptr);
        EXPECT_EQ(doc.m_nCurrentNode, 130);
        EXPECT_TRUE(doc.IsModified());
        EXPECT_FALSE(doc.m_bRefresh);
        ASSERT_EQ(prompt.m_Entries.size(), 1u);
        EXPECT_EQ(prompt.m_Entries[0].m_strText, "Файл " + path + " поврежден!");
        EXPECT_EQ(prompt.m_Entries[0].m_strCaption, "TAV");
        EXPECT_FALSE(prompt.m_Entries[0].m_bQuestion);
    }
}

// The .tvb extension is matched without regard to case; all three names are read as project text.
TEST_F(ProjectDocumentTest, ExtensionInAnyCaseUsesTheTextReader) {
    for (const char* name : {"UPPER.TVB", "mixed.Tvb", "lower.tvb"}) {
        SCOPED_TRACE(name);
        std::string path = WriteFile(name, kSmallProject);
        ASSERT_TRUE(m_Doc.OnOpenDocument(path));
        EXPECT_EQ(m_Doc.GetObject().m_strName, "Квартал");
        EXPECT_EQ(m_Doc.GetObject().m_strFileName, path);
    }
    EXPECT_TRUE(m_Prompt.m_Entries.empty());
}

TEST_F(ProjectDocumentTest, SaveWritesAProjectThatReadsBackAndClearsTheFlag) {
    m_Doc.GetObject().m_strName = "Сохраняемый";
    m_Doc.GetObject().m_Points.Add(MakePoint("A", 1.25, 2.5));
    m_Doc.SetModifiedFlag();
    std::string path = PathOf("saved.tvb");

    ASSERT_TRUE(m_Doc.OnSaveDocument(path));
    EXPECT_FALSE(m_Doc.IsModified());

    CProjectDocument reopened(m_Profile, m_Prompt);
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    EXPECT_EQ(reopened.GetObject().m_strName, "Сохраняемый");
    ASSERT_NE(reopened.GetObject().m_Points.Find("A"), nullptr);
    EXPECT_DOUBLE_EQ(reopened.GetObject().m_Points.Find("A")->m_dX, 1.25);
}

TEST_F(ProjectDocumentTest, FailedSaveKeepsTheFlagAndThePreviousFile) {
    std::string path = WriteFile("kept.tvb", kSmallProject);
    std::filesystem::path before = path;
    // The size shows that the failed save did not touch the existing file.
    std::uintmax_t size = std::filesystem::file_size(before);
    // A folder that does not exist cannot take the file.
    std::string bad = PathOf("no/such/folder/x.tvb");
    m_Doc.SetModifiedFlag();
    std::string error;
    // The reason is both returned in error and shown once in the prompt.
    EXPECT_FALSE(m_Doc.OnSaveDocument(bad, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(m_Doc.IsModified());
    ASSERT_EQ(m_Prompt.m_Entries.size(), 1u);
    EXPECT_EQ(m_Prompt.m_Entries[0].m_strCaption, "TAV");
    EXPECT_EQ(std::filesystem::file_size(before), size);
}

TEST_F(ProjectDocumentTest, ModifiedFlagFollowsEditsOpenAndSave) {
    EXPECT_FALSE(m_Doc.IsModified());
    m_Doc.SetModifiedFlag();
    EXPECT_TRUE(m_Doc.IsModified());
    // Passing false clears the flag.
    m_Doc.SetModifiedFlag(false);
    EXPECT_FALSE(m_Doc.IsModified());

    m_Doc.SetModifiedFlag();
    ASSERT_TRUE(m_Doc.OnOpenDocument(WriteFile("a.tvb", kSmallProject)));
    EXPECT_FALSE(m_Doc.IsModified());
    m_Doc.SetModifiedFlag();
    ASSERT_TRUE(m_Doc.OnSaveDocument(PathOf("b.tvb")));
    EXPECT_FALSE(m_Doc.IsModified());
}

TEST_F(ProjectDocumentTest, CharacteristicsShowTheObject) {
    std::string path = WriteFile("small.tvb", kSmallProject);
    ASSERT_TRUE(m_Doc.OnOpenDocument(path));
    m_Doc.GetObject().m_strDescription = "Описание объекта";

    CObjectCharacteristics shown = m_Doc.GetCharacteristics();
    EXPECT_EQ(shown.m_strName, "Квартал");
    EXPECT_EQ(shown.m_strDescription, "Описание объекта");
    EXPECT_EQ(shown.m_strFileName, path);
    // The characteristics carry exactly the text BuildStatisticsText produces for the object.
    EXPECT_EQ(shown.m_strStatistics, BuildStatisticsText(m_Doc.GetObject()));
    // Two initial points and one determined point.
    EXPECT_NE(shown.m_strStatistics.find("\tВсего - 3, Исходных - 2, Определяемых - 1.\n"),
              std::string::npos)
        << shown.m_strStatistics;
    EXPECT_NE(shown.m_strStatistics.find(" Пункты проекта - 1.\n"), std::string::npos);
}

TEST_F(ProjectDocumentTest, AcceptedCharacteristicsRenameTheObjectAndTheTitle) {
    ASSERT_TRUE(m_Doc.OnOpenDocument(WriteFile("small.tvb", kSmallProject)));
    EXPECT_EQ(m_Doc.GetTitle(), "small.tvb");

    // The same name and an empty description change nothing, so the flag stays clear. The title
    // still switches from the file name to the object name.
    m_Doc.ApplyCharacteristics("Квартал", "");
    EXPECT_FALSE(m_Doc.IsModified());  // nothing changed
    EXPECT_EQ(m_Doc.GetTitle(), "Квартал");

    m_Doc.ApplyCharacteristics("Новое имя", "Новое описание");
    EXPECT_EQ(m_Doc.GetObject().m_strName, "Новое имя");
    EXPECT_EQ(m_Doc.GetObject().m_strDescription, "Новое описание");
    EXPECT_EQ(m_Doc.GetTitle(), "Новое имя");
    EXPECT_TRUE(m_Doc.IsModified());
}

TEST_F(ProjectDocumentTest, CharacteristicsTheProjectFileCannotCarryAreRefused) {
    ASSERT_TRUE(m_Doc.OnOpenDocument(WriteFile("small.tvb", kSmallProject)));
    const struct {
        const char* m_szName;
        const char* m_szDescription;
        const char* m_szMessage;
    } cases[] = {
        {"Квартал ✓", "", "Текст «Квартал ✓» нельзя сохранить: в кодировке Windows-1251 нет символа «✓»."},
        {"Квартал", "Съемка \"Север\"",
         "Текст не может содержать двойную кавычку, обратный апостроф или перевод строки."},
    };
    for (const auto& c : cases) {
        m_Prompt.m_Entries.clear();
        // A refused pair shows exactly one message and leaves the title and modified flag as they
        // were.
        EXPECT_FALSE(m_Doc.ApplyCharacteristics(c.m_szName, c.m_szDescription)) << c.m_szName;
        ASSERT_EQ(m_Prompt.m_Entries.size(), 1u);
        EXPECT_EQ(m_Prompt.m_Entries[0].m_strText, c.m_szMessage);
        EXPECT_EQ(m_Doc.GetTitle(), "small.tvb");
        EXPECT_FALSE(m_Doc.IsModified());
    }
    // The double quote refused in the description is accepted in the name, and an apostrophe is
    // accepted in the description.
    EXPECT_TRUE(m_Doc.ApplyCharacteristics("Квартал \"Север\"", "Съемка 'Север'"));  // the name is a line of its own
    EXPECT_EQ(m_Doc.GetObject().m_strDescription, "Съемка 'Север'");
}

// Reading a task of 257 stations leaves two out; the file itself must then stay as it is.
TEST_F(ProjectDocumentTest, AFileWhoseReadingLeftRecordsOutIsNotSavedOver) {
    std::string text = "TVB V5.0\r\nБольшая сеть\r\n<GG Сеть\r\n";
    // 257 station records under one task. Opening keeps the first 255 and shows two messages, one
    // for each record it left out.
    for (int i = 1; i <= 257; ++i) text += "<GS S" + std::to_string(i) + "\r\n";
    const std::string path = WriteFile("big.tvb", text);
    ASSERT_TRUE(m_Doc.OnOpenDocument(path));
    EXPECT_EQ(m_Prompt.m_Entries.size(), 2u);
    const auto size = std::filesystem::file_size(path);

    std::string error;
    // Writing over the source would lose S256 and S257, so the save is refused. kLossyOverwrite
    // names the path and the lost records, the same text goes to the prompt, and the file size is
    // unchanged.
    EXPECT_FALSE(m_Doc.OnSaveDocument(path, &error));
    EXPECT_EQ(error, Format(kLossyOverwrite, path, "станция S256, станция S257"));
    EXPECT_EQ(m_Prompt.m_Entries.back().m_strText, error);
    EXPECT_EQ(std::filesystem::file_size(path), size);

    // Another path is accepted, and the document now belongs to that copy.
    EXPECT_TRUE(m_Doc.OnSaveDocument(PathOf("copy.tvb"), &error)) << error;
    // The project now lives in the copy: its title and file name say so, and "Сохранить"
    // writes there again.
    EXPECT_EQ(m_Doc.GetTitle(), "copy.tvb");
    EXPECT_EQ(m_Doc.GetPathName(), PathOf("copy.tvb"));
    EXPECT_EQ(m_Doc.GetObject().m_strFileName, PathOf("copy.tvb"));
    EXPECT_TRUE(m_Doc.OnSaveDocument(m_Doc.GetPathName(), &error)) << error;
    EXPECT_FALSE(m_Doc.OnSaveDocument(path, &error));  // the original still holds them
    // A new project drops the link to the file whose records were left out.
    m_Doc.OnNewDocument();
    EXPECT_TRUE(m_Doc.OnSaveDocument(path, &error)) << error;  // a new project owes it nothing
}
