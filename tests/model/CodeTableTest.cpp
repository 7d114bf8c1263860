/*
 * Tests reading code tables from a text of sections: a line of '<' and a name opens a section, and
 * the code lines under the requested name become items with a code, a picture file and extra text.
 * Parameterised cases feed UTF-8 text converted to Windows-1251 into LoadFromText and compare the
 * items as code and extra-text pairs. A fixture gives each file test its own temporary folder,
 * where codes.tvk and bitmaps are written to test Load, the picture lookup of CCodeTables and the
 * choice of data folder. SplitCodeFields is tested on its own at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/text/Encoding.h"
#include "model/codes/CodeFields.h"
#include "model/codes/CodeTable.h"
#include "model/codes/CodeTables.h"

namespace {

// A code and its extra text, the two parts of an item that the line cases compare.
struct CExpectedItem {
    std::string m_strCode;
    std::string m_strExtra;
    bool operator==(const CExpectedItem&) const = default;
};

// Lets gtest print items in failure messages.
void PrintTo(const CExpectedItem& item, std::ostream* os) {
    *os << "{" << item.m_strCode << ", \"" << item.m_strExtra << "\"}";
}

// Reduces a table to its code and extra-text pairs, in table order.
std::vector<CExpectedItem> ItemsOf(const CCodeTable& table) {
    std::vector<CExpectedItem> items;
    for (const CCodeItem& item : table.GetItems()) items.push_back({item.m_strCode, item.m_strExtraText});
    return items;
}

struct CCodeCase {
    const char* m_pszName;
    std::string m_strText;  // UTF-8 here, written to the table as Windows-1251
    const char* m_pszTable;
    std::vector<CExpectedItem> m_Expected;
};

void PrintTo(const CCodeCase& c, std::ostream* os) { *os << c.m_pszName; }

class CodeTableLines : public ::testing::TestWithParam<CCodeCase> {};

TEST_P(CodeTableLines, ReadsTheTableOfItsSection) {
    const CCodeCase& c = GetParam();
    CCodeTable table;
    // The text is turned into Windows-1251 first, the encoding the table reads.
    table.LoadFromText(Utf8ToCp1251(c.m_strText), c.m_pszTable);
    EXPECT_EQ(ItemsOf(table), c.m_Expected);
}

// A code needs four leading digits ("010A" and "123" are dropped, "0101a" and "12345" kept); any
// section line other than the requested one ends the table until that name appears again; the
// fourth field is the extra text, quoted text keeps its spaces and "#" means none. Of second
// fields, "12" and "90" drop a line while "1", "#", "01", "ab" and "0" keep it.
INSTANTIATE_TEST_SUITE_P(
    Model, CodeTableLines,
    ::testing::Values(
        CCodeCase{"CodeWithExtraText", "<ST\r\n0101 0 x Tree\r\n", "ST", {{"0101", "Tree"}}},
        CCodeCase{"OtherSectionNotRead", "<ST\r\n0101 0 x Tree\r\n", "SP", {}},
        CCodeCase{"SameLineUnderSp", "<SP\r\n0101 0 x Tree\r\n", "SP", {{"0101", "Tree"}}},
        CCodeCase{"SectionNameIsCaseSensitive", "<st\r\n0101\r\n", "ST", {}},
        CCodeCase{"LowerCaseSectionEndsTheTable", "<ST\n0101\n<st\n0102\n<ST\n0103\n", "ST",
                  {{"0101", ""}, {"0103", ""}}},
        CCodeCase{"CyrillicSectionLineEndsTheTable", "<ST\n0101\n<ЖЖ\n0102\n", "ST",
                  {{"0101", ""}}},
        CCodeCase{"LinesBeforeAnySectionIgnored", "0100\n<ST\n0101\n", "ST", {{"0101", ""}}},
        CCodeCase{"TwoCharacterFlagExcludes", "<ST\n0101 12\n0102 90\n", "ST", {}},
        CCodeCase{"OtherFlagsKeep", "<ST\n0101 1\n0102 #\n0103 01\n0104 ab\n0105 0\n", "ST",
                  {{"0101", ""}, {"0102", ""}, {"0103", ""}, {"0104", ""}, {"0105", ""}}},
        CCodeCase{"ShortOrNonDigitLinesIgnored", "<ST\n010A x\n12\n123\n12345\nabcd\n", "ST",
                  {{"12345", ""}}},
        CCodeCase{"DigitsBeforeOtherCharacters", "<ST\n0101a 0\n", "ST", {{"0101a", ""}}},
        CCodeCase{"DuplicateCodesKept", "<ST\n0101\n0101 0 x Куст\n", "ST",
                  {{"0101", ""}, {"0101", "Куст"}}},
        CCodeCase{"BlanksAroundLinesTrimmed", "   <ST  \r\n\t 0101 0 x Tree  \r\n", "ST",
                  {{"0101", "Tree"}}},
        CCodeCase{"RunsOfSpacesSeparateLikeOne", "<ST\n0101    0   x    Tree\n", "ST",
                  {{"0101", "Tree"}}},
        CCodeCase{"QuotedExtraText", "<ST\n0101 0 x \"Большое дерево\"\n", "ST",
                  {{"0101", "Большое дерево"}}},
        CCodeCase{"HashExtraTextIsNone", "<ST\n0101 0 x #\n", "ST", {{"0101", ""}}},
        CCodeCase{"MissingLastLineEnd", "<ST\n0101 0 x Tree", "ST", {{"0101", "Tree"}}},
        CCodeCase{"EmptyText", "", "ST", {}}),
    [](const auto& info) { return std::string(info.param.m_pszName); });

TEST(CodeTable, ItemsNameTheirPictureAndExtraText) {
    CCodeTable table;
    // Picture file names are the code with ".bmp"; GetExtraText of an index past the end gives
    // empty text.
    table.LoadFromText("<SC\r\n0101 0 x Tree\r\n0202\r\n", "SC");
    ASSERT_EQ(table.GetItems().size(), 2u);
    EXPECT_EQ(table.GetItems()[0].m_strPictureFile, "0101.bmp");
    EXPECT_EQ(table.GetItems()[1].m_strPictureFile, "0202.bmp");
    EXPECT_EQ(table.GetExtraText(0), "Tree");
    EXPECT_EQ(table.GetExtraText(1), "");
    EXPECT_EQ(table.GetExtraText(2), "");
}

TEST(CodeTable, ReloadingReplacesTheItems) {
    CCodeTable table;
    table.LoadFromText("<ST\n0101\n0102\n", "ST");
    // A second load discards the first load's items rather than adding to them.
    table.LoadFromText("<ST\n0103\n", "ST");
    EXPECT_EQ(ItemsOf(table), (std::vector<CExpectedItem>{{"0103", ""}}));
}

class CodeTableFile : public ::testing::Test {
protected:
    // Each test gets a folder named by a random number and its test name, cleared before use and
    // removed afterwards.
    void SetUp() override {
        m_Folder = std::filesystem::temp_directory_path() /
                   ("tav_codes_" + std::to_string(std::random_device()()) +
                    "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_Folder);
        std::filesystem::create_directories(m_Folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_Folder); }

    std::filesystem::path m_Folder;
};

TEST_F(CodeTableFile, LoadsFromTheFolder) {
    {
        std::ofstream file(m_Folder / "codes.tvk", std::ios::binary);
        file << Utf8ToCp1251("<ST\r\n0101 0 x Дерево\r\n<SP\r\n0202\r\n");
    }
    CCodeTable st;
    // Load takes the folder with or without a trailing slash and reads codes.tvk in it.
    EXPECT_TRUE(st.Load(m_Folder.string(), "ST"));
    EXPECT_EQ(ItemsOf(st), (std::vector<CExpectedItem>{{"0101", "Дерево"}}));

    CCodeTable sp;
    EXPECT_TRUE(sp.Load(m_Folder.string() + "/", "SP"));
    EXPECT_EQ(ItemsOf(sp), (std::vector<CExpectedItem>{{"0202", ""}}));

    CCodeTable sc;
    EXPECT_TRUE(sc.Load(m_Folder.string(), "SC")) << "the file opened, the table is just empty";
    EXPECT_TRUE(sc.GetItems().empty());
}

TEST_F(CodeTableFile, MissingFileLeavesTheTableEmpty) {
    CCodeTable table;
    table.LoadFromText("<ST\n0101\n", "ST");
    // A missing file returns false and still clears the items loaded before.
    EXPECT_FALSE(table.Load(m_Folder.string(), "ST"));
    EXPECT_TRUE(table.GetItems().empty());
}

TEST_F(CodeTableFile, TheTablesFindEachCodesPictureBesideTheFile) {
    const auto write = [this](const char* name, const std::string& bytes) {
        std::ofstream file(m_Folder / name, std::ios::binary);
        file << bytes;
    };
    write("codes.tvk", Utf8ToCp1251("<SC\n0101\n0102\n<ST\n0101 0 x Дерево\n<SP\n0301\n"));
    write("0101.bmp", "BM");
    const std::string folder = m_Folder.string();

    CCodeTables tables;
    // Only 0101.bmp exists at first, so 0101 of SC gets its own picture path and 0102 gets none.
    ASSERT_TRUE(tables.Load(folder));
    // Unknown table names give nullptr.
    EXPECT_EQ(tables.Find("XX"), nullptr);
    const CCodeTable& sc = *tables.Find("SC");
    EXPECT_EQ(sc.GetCodes(), (std::vector<std::string>{"0101", "0102"}));
    EXPECT_EQ(sc.FindItem("0101")->m_strPicturePath, (m_Folder / "0101.bmp").string());
    EXPECT_EQ(sc.FindItem("0102")->m_strPicturePath, "");  // no picture of its own, no empty one
    EXPECT_EQ(sc.FindItem("0103"), nullptr);
    EXPECT_EQ(tables.Find("ST")->FindItem("0101")->m_strExtraText, "Дерево");

    write("empty.bmp", "BM");
    // Once empty.bmp appears, a reload gives it to every code without a picture of its own, in SC
    // and SP alike.
    ASSERT_TRUE(tables.Load(folder));
    EXPECT_EQ(tables.Find("SC")->FindItem("0102")->m_strPicturePath, (m_Folder / "empty.bmp").string());
    EXPECT_EQ(tables.Find("SP")->FindItem("0301")->m_strPicturePath, (m_Folder / "empty.bmp").string());

    // The first folder that holds the file is the program's data folder.
    EXPECT_EQ(FindCodeFolder({"", (m_Folder / "none").string(), folder, "/"}), folder);
    // FindCodeFolder gives the first candidate holding codes.tvk, passing over the empty and
    // missing ones above, and "" when no candidate has it.
    EXPECT_EQ(FindCodeFolder({(m_Folder / "none").string()}), "");
    // The candidates are the program folder, then share/tav one and two levels up from it.
    EXPECT_EQ(CodeFolderCandidates("/opt/tav/bin"),
              (std::vector<std::string>{"/opt/tav/bin", "/opt/tav/bin/../share/tav", "/opt/tav/bin/../../share/tav"}));
    CCodeTables missing;
    // With no file Load fails, yet Find("SC") still returns a table, and it is empty.
    EXPECT_FALSE(missing.Load((m_Folder / "none").string()));
    EXPECT_TRUE(missing.Find("SC")->GetItems().empty());
}

// Fields split on runs of spaces but not on tabs; a quoted run joins adjacent text into one field
// (a"b c"d gives "ab cd"), an empty result gives no field, and an unclosed quote runs to the end.
TEST(CodeFields, SplitsByTheFieldRule) {
    const struct {
        const char* m_pszLine;
        std::vector<std::string> m_Fields;
    } cases[] = {
        {"a b", {"a", "b"}},
        {"  a   b  ", {"a", "b"}},
        {"\"a b\" c", {"a b", "c"}},
        {"a\"b c\"d", {"ab cd"}},
        {"a \"\" b", {"a", "b"}},
        {"\"\"", {}},
        {"", {}},
        {"a \"b c", {"a", "b c"}},
        {"a\tb", {"a\tb"}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitCodeFields(c.m_pszLine), c.m_Fields) << c.m_pszLine;
}

}  // namespace
