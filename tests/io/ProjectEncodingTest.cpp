/*
 * Tests how reading and writing handle the code page of project files. A file saved as UTF-8, with
 * or without a byte-order mark, is still read and a warning says so. A byte with no character in
 * the code page survives reading and writing. A text the code page cannot hold stops the write
 * with a message naming it. Records the reader had to leave out make LossyOverwriteRefusal refuse
 * to write over their source file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/text/Format.h"
#include "io/IoTestUtil.h"
#include "io/ProjectOpen.h"
#include "io/SafeFile.h"

namespace fs = std::filesystem;

namespace {

// Source literals are UTF-8, so these bytes are the project as a UTF-8 editor would save it.
const std::string kUtf8Project = "TVB V5.0\r\nОбъект\r\n<CP\r\n\"Пункт 1\" 10 20 0\r\n<LG\r\n";

TEST(ProjectEncoding, AFileSavedAsUtf8IsReadAsUtf8AndTheUserIsTold) {
    // The second file starts with the UTF-8 byte-order mark; both forms must give the same object
    // and the same single warning.
    for (const std::string& bytes : {kUtf8Project, "\xEF\xBB\xBF" + kUtf8Project}) {
        CMemoryProfile profile;
        CProjectReadResult read = ReadProjectText(bytes, profile);
        ASSERT_NE(read.m_pObject, nullptr);
        EXPECT_EQ(read.m_pObject->m_strName, "Объект");
        EXPECT_NE(read.m_pObject->m_Points.Find("Пункт 1"), nullptr);
        EXPECT_EQ(read.m_Warnings, std::vector<std::string>{kReadAsUtf8});
    }
    CMemoryProfile profile;
    // ReadUtf8 converts to the file's code page first, so this is the normal file: the same names
    // come out, with no warning.
    CProjectReadResult cp1251 = ReadUtf8(kUtf8Project, profile);  // the same text in the file's code page
    ASSERT_NE(cp1251.m_pObject, nullptr);
    EXPECT_EQ(cp1251.m_pObject->m_strName, "Объект");
    EXPECT_TRUE(cp1251.m_Warnings.empty());
}

// 0x98 has no character in the code page; it must come back as it was and stay apart from "?".
TEST(ProjectEncoding, ByteWithoutCharacterSurvivesARoundTrip) {
    // "A\x98" and "A?" are two points; if the byte were turned into '?' on reading, the second row
    // would replace the first and only one point would remain.
    const std::string bytes = "TVB V5.0\r\nT\r\n<CP\r\nA\x98 1 2 0\r\nA? 3 4 0\r\n<LG\r\n";
    CMemoryProfile profile;
    auto object = ReadProjectText(bytes, profile).m_pObject;
    ASSERT_NE(object, nullptr);
    const std::string written = WriteProjectText(*object);
    // The written text must hold the original byte, not a substitute.
    EXPECT_NE(written.find("A\x98 1 2"), std::string::npos);
    auto again = ReadProjectText(written, profile).m_pObject;
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(again->m_Points.GetCount(), 2u);
    // Names are held in UTF-8 after reading, so the lookup converts the raw byte the same way.
    EXPECT_EQ(again->m_Points.Find(Cp1251ToUtf8("A\x98"))->m_dX, 1.0);
    EXPECT_EQ(again->m_Points.Find("A?")->m_dX, 3.0);
}

TEST(ProjectEncoding, ATextTheCodePageCannotHoldIsNamedAndNothingIsWritten) {
    // The path is removed first so the existence check after the refused write cannot pass on a
    // file left by an earlier run.
    const fs::path path = fs::temp_directory_path() / "tav_io_encoding_refused.tvb";
    fs::remove(path);
    CSurveyObject object("Объект");
    object.m_Points.Lookup("Ω1", true);
    std::string error;
    // The error text is filled through the pointer; the message carries the whole name and the
    // first character the code page cannot hold.
    EXPECT_FALSE(WriteProjectFile(object, path.string(), &error));
    EXPECT_EQ(error, Format(kNotCp1251, "Ω1", "Ω"));
    // A refused write must leave no file behind.
    EXPECT_FALSE(fs::exists(path));

    CSurveyObject named("Съемка ✓");
    std::string unwritable;
    // The object's own name is checked too, and WriteProjectText reports through the same
    // out-parameter.
    WriteProjectText(named, &unwritable);
    EXPECT_EQ(unwritable, Format(kNotCp1251, "Съемка ✓", "✓"));
    // A later successful write resets the message to "".
    WriteProjectText(CSurveyObject("Съемка"), &unwritable);
    EXPECT_EQ(unwritable, "");
}

// A task of 257 stations: the last two cannot be taken, and writing over the file would lose
// them.
TEST(ProjectEncoding, RecordsLeftOutAreListedAndGuardTheirFile) {
    std::string body = "<GG Сеть\r\n";
    // Each station has one row; stations 256 and 257 exceed the limit, and their names fill
    // m_Dropped.
    for (int i = 1; i <= 257; ++i) body += "<GS S" + std::to_string(i) + "\r\nT 0,0,0\r\n";
    CMemoryProfile profile;
    CProjectReadResult read = ReadUtf8("TVB V5.0\r\nТест\r\n" + body, profile);
    ASSERT_NE(read.m_pObject, nullptr);
    // Dropped entries name the kind and the name of each record left out, in file order.
    EXPECT_EQ(read.m_Dropped, (std::vector<std::string>{"станция S256", "станция S257"}));
    EXPECT_EQ(read.m_Warnings.size(), 2u);

    const fs::path folder = fs::temp_directory_path() / "tav_io_encoding_lossy";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string source = (folder / "p.tvb").string();
    std::ofstream(source) << "x";
    // The link points to the source, so writing to it would overwrite the source: the refusal
    // compares the files, not the path strings.
    fs::create_symlink(folder / "p.tvb", folder / "link.tvb");
    // The message names the source path and joins the dropped entries with ", ".
    EXPECT_EQ(LossyOverwriteRefusal(read.m_Dropped, source, (folder / "link.tvb").string()),
              Format(kLossyOverwrite, source, "станция S256, станция S257"));
    // A different target, or nothing dropped, gives "" and the write may go ahead.
    EXPECT_EQ(LossyOverwriteRefusal(read.m_Dropped, source, (folder / "other.tvb").string()), "");
    EXPECT_EQ(LossyOverwriteRefusal({}, source, source), "");
    fs::remove_all(folder);
}

}  // namespace
