// The report as a text file: both encodings byte for byte, the refusal of a line Windows-1251
// cannot hold, and a save that never spoils the file it replaces.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "io/ReportFile.h"
#include "io/SafeFile.h"

namespace fs = std::filesystem;

namespace {
const std::vector<std::string> kLines = {"Ведомость", "", "| Пункт |", "кв\nот"};
}  // namespace

TEST(ReportFile, BytesInEachEncoding) {
    std::string error;
    // UTF-8 output ends every line with LF, keeps the empty line, and splits the element holding
    // an embedded newline into two terminated lines.
    EXPECT_EQ(ReportFileBytes(kLines, EReportEncoding::Utf8, &error), "Ведомость\n\n| Пункт |\nкв\nот\n");
    // Windows-1251 output has the same structure with CRLF endings, the embedded newline also
    // becoming CRLF.
    EXPECT_EQ(ReportFileBytes(kLines, EReportEncoding::Cp1251, &error),
              "\xC2\xE5\xE4\xEE\xEC\xEE\xF1\xF2\xFC\r\n\r\n| \xCF\xF3\xED\xEA\xF2 |\r\n\xEA\xE2\r\n\xEE\xF2\r\n");
    // No lines give no bytes, not even a line ending, and the error stays empty through all three
    // successful calls.
    EXPECT_EQ(ReportFileBytes({}, EReportEncoding::Cp1251, &error), "");
    EXPECT_EQ(error, "");
}

TEST(ReportFile, Cp1251RefusesALineItCannotHoldAndNamesIt) {
    std::string error;
    // One unencodable character refuses the whole report with nullopt rather than partial bytes.
    EXPECT_EQ(ReportFileBytes({"Ведомость", "Пункт ✓ 12"}, EReportEncoding::Cp1251, &error), std::nullopt);
    // Lines count from 1, and the message quotes the whole line and the single offending
    // character.
    EXPECT_EQ(error, "Строка 2 отчета. Текст «Пункт ✓ 12» нельзя сохранить: в кодировке Windows-1251 нет символа "
                     "«✓». Сохраните отчет в кодировке UTF-8.");
    EXPECT_EQ(ReportFileBytes({"Пункт ✓ 12"}, EReportEncoding::Utf8, &error), "Пункт ✓ 12\n");
}

TEST(ReportFile, SaveReplacesTheFileOnlyWhenTheReportCanBeWritten) {
    const fs::path folder = fs::temp_directory_path() / "tav_io_report_file";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string path = (folder / "отчет.txt").string();
    std::ofstream(path, std::ios::binary) << "прежний отчет\n";

    std::string error;
    // A report that cannot be encoded fails the save and leaves the earlier file's bytes
    // unchanged.
    EXPECT_FALSE(SaveReportFile(path, {"✓"}, EReportEncoding::Cp1251, &error));
    EXPECT_NE(error, "");
    EXPECT_EQ(ReadWholeFile(path), "прежний отчет\n");

    ASSERT_TRUE(SaveReportFile(path, kLines, EReportEncoding::Utf8, &error)) << error;
    EXPECT_EQ(ReadWholeFile(path), "Ведомость\n\n| Пункт |\nкв\nот\n");

    EXPECT_FALSE(SaveReportFile((folder / "нет" / "отчет.txt").string(), kLines, EReportEncoding::Utf8, &error));
    // rfind at position 0 checks only that the message begins with this prefix.
    EXPECT_EQ(error.rfind("Отчет не сохранен: не удалось создать временный файл", 0), 0u) << error;
    fs::remove_all(folder);
}
