// The code columns of the catalogue, the polar survey and the design points offer the codes of
// their own table from the point-code file; without the file they take codes as typed.
#include <filesystem>
#include <fstream>

#include "core/text/Encoding.h"
#include "grid/columns/TextColumns.h"
#include "model/codes/CodeTables.h"
#include "survey/PolarSurvey.h"
#include "tables/TableTestFixture.h"

namespace {

// Writes a small point-code file into a temporary folder for each test. Each test decides whether
// to load it into m_Codes and hand it to the table context.
class CodeListsTest : public TableTest {
protected:
    void SetUp() override {
        // The random seed and the test name keep repeated or parallel runs from sharing a folder.
        m_Folder = std::filesystem::temp_directory_path() /
                   ("tav_code_lists_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_Folder);
        // The file is written in cp1251. The cases below expect the "<SC" codes in the catalogue,
        // "<ST" in a polar station and "<SP" in the design points.
        std::ofstream(m_Folder / "codes.tvk", std::ios::binary)
            << Utf8ToCp1251("<SC\n0101 0 x Пункт\n0102\n<ST\n0201 0 x Дерево\n<SP\n0301\n0302\n0303\n");
        // The station named "S1" gives the element-1 polar station node a table to open.
        m_Object.m_PolarSurvey.Add(std::make_unique<CPolarStation>())->m_strName = "S1";
    }
    void TearDown() override { std::filesystem::remove_all(m_Folder); }

    // The list the code column of the node offers.
    std::vector<std::string> CodesOffered(uint32_t nodeKey) {
        auto table = Open(nodeKey);
        // The list comes from the first column that has a coded column. The test fails if no
        // column has one.
        for (int id = 0; id < table->GetColumnCount(); ++id)
            if (CCodedColumn* coded = table->GetColumn(id)->GetCodedColumn()) return coded->GetListValues();
        ADD_FAILURE() << "no code column";
        return {};
    }

    std::filesystem::path m_Folder;
    CCodeTables m_Codes;
};

TEST_F(CodeListsTest, EachCodeColumnOffersItsOwnTable) {
    ASSERT_TRUE(m_Codes.Load(m_Folder.string()));
    m_Context.m_pCodes = &m_Codes;
    const struct {
        uint32_t m_nKey;
        std::vector<std::string> m_Codes;
    } cases[] = {
        {kNodePointCatalog, {"0101", "0102"}},
        {ElementNodeKey(kNodePolarStation, 1), {"0201"}},
        {kNodeDesignPoints, {"0301", "0302", "0303"}},
    };
    for (const auto& c : cases) EXPECT_EQ(CodesOffered(c.m_nKey), c.m_Codes) << std::hex << c.m_nKey;
}

TEST_F(CodeListsTest, WithoutThePointCodeFileCodesAreTyped) {
    // Before any load the context has no code tables, so the code columns offer nothing.
    for (uint32_t key : {static_cast<uint32_t>(kNodePointCatalog), static_cast<uint32_t>(kNodeDesignPoints)})
        EXPECT_TRUE(CodesOffered(key).empty());
    // A folder without the file fails to load, and the failed tables still offer an empty list.
    ASSERT_FALSE(m_Codes.Load((m_Folder / "none").string()));
    m_Context.m_pCodes = &m_Codes;
    EXPECT_TRUE(CodesOffered(kNodePointCatalog).empty());
}

}  // namespace
