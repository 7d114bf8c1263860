// tav-cli merge: another project's groups added to a project, same-named points replaced as
// --replace (or, asking, --answer) says.
#include <gtest/gtest.h>

#include <string>

#include "CliRunner.h"
#include "core/text/Encoding.h"

namespace fs = std::filesystem;

namespace {
// The base has control points A and B, a design point Д1 and an area group "Свой".
const char* kBase =
    "TVB V5.0\r\nБаза\r\n"
    "<CP\r\nA 0 0 10 # 00\r\nB 100 0 10 # 00\r\n"
    "<PP\r\nД1 1 1 0 # 0\r\n"
    "<PS Свой 0 0\r\nД1\r\n";
// The other project shares the names A (at different coordinates) and Д1, and adds C, Д2 and an
// area group "Чужой".
const char* kOther =
    "TVB V5.0\r\nДругой\r\n"
    "<CP\r\nA 500 500 10 # 00\r\nC 700 700 10 # 00\r\n"
    "<PP\r\nД1 55 55 0 # 0\r\nД2 66 66 0 # 0\r\n"
    "<PS Чужой 0 0\r\nД1\r\nД2\r\n";

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class CliMergeTest : public CliTest {
protected:
    void SetUp() override {
        CliTest::SetUp();
        m_Base = (m_Dir / "base.tvb").string();
        m_Other = (m_Dir / "other.tvb").string();
        m_Result = (m_Dir / "result.tvb").string();
        WriteText(m_Base, Utf8ToCp1251(kBase));
        WriteText(m_Other, Utf8ToCp1251(kOther));
    }
    // The control catalogue of the merged project as CSV.
    std::string Points(bool design = false) {
        std::vector<std::string> args{"points", m_Result};
        if (design) args.push_back("--design");
        return Run(args).m_strOut;
    }

    std::string m_Base, m_Other, m_Result;
};
}  // namespace

TEST_F(CliMergeTest, ReplaceModesDecideSameNamedPoints) {
    struct Case {
        std::vector<std::string> m_Extra;
        bool m_bReplaced;
        bool m_bAsked;
    };
    // Without --replace the merge asks about A, and with no --answer the case expects yes.
    // --replace yes and no decide without asking, and --replace ask behaves like the default.
    const Case cases[] = {
        {{}, true, true},  // ask, answered yes
        {{"--answer", "no"}, false, true},
        {{"--replace", "yes"}, true, false},
        {{"--replace", "no"}, false, false},
        {{"--replace", "ask", "--answer", "no"}, false, true},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"merge", m_Base, m_Other, "-o", m_Result};
        args.insert(args.end(), c.m_Extra.begin(), c.m_Extra.end());
        CRun run = Run(args);
        SCOPED_TRACE(args.size());
        ASSERT_EQ(run.m_nExit, 0) << run.m_strErr;
        EXPECT_EQ(Contains(run.m_strErr, "ВНИМАНИЕ: Пункт A уже существует. Заменить его?\n"), c.m_bAsked)
            << run.m_strErr;
        std::string points = Points();
        // "A,500," appears only when A was taken from the other project.
        EXPECT_EQ(Contains(points, "A,500,"), c.m_bReplaced) << points;
        // New names are added in every mode: C in the control catalogue and Д2 in the design one.
        EXPECT_TRUE(Contains(points, "C,700,")) << points;
        std::string design = Points(true);
        EXPECT_TRUE(Contains(design, "Д2,66,")) << design;
    }
}

TEST_F(CliMergeTest, GroupsChooseWhatIsAdded) {
    // --groups areas adds only the areas, so C stays out and the parcel report shows both area
    // groups.
    ASSERT_EQ(Run({"merge", m_Base, m_Other, "--groups", "areas", "-o", m_Result}).m_nExit, 0);
    EXPECT_FALSE(Contains(Points(), "C,")) << Points();
    CRun report = Run({"report", "parcel", m_Result});
    EXPECT_TRUE(Contains(report.m_strOut, "Чужой")) << report.m_strOut;
    EXPECT_TRUE(Contains(report.m_strOut, "Свой")) << report.m_strOut;

    // points,design adds C but not the other project's area group. This run overwrites the result
    // of the first one.
    ASSERT_EQ(Run({"merge", m_Base, m_Other, "--groups", "points,design", "--replace", "no", "-o", m_Result})
                  .m_nExit,
              0);
    EXPECT_TRUE(Contains(Points(), "C,700,"));
    EXPECT_FALSE(Contains(Run({"report", "parcel", m_Result}).m_strOut, "Чужой"));
}

TEST_F(CliMergeTest, BadUsageAndUnreadableFiles) {
    // An unknown group, an unknown replace mode and a missing second project all exit 2.
    EXPECT_EQ(Run({"merge", m_Base, m_Other, "--groups", "points,bogus"}).m_nExit, 2);
    EXPECT_EQ(Run({"merge", m_Base, m_Other, "--replace", "maybe"}).m_nExit, 2);
    EXPECT_EQ(Run({"merge", m_Base, (m_Dir / "missing.tvb").string()}).m_nExit, 2);
    // Nothing is written unless asked: the project stays as it was.
    std::string before = ReadText(m_Base);
    // Without -o or --in-place the merge runs but writes nothing; --in-place rewrites the base.
    EXPECT_EQ(Run({"merge", m_Base, m_Other}).m_nExit, 0);
    EXPECT_EQ(ReadText(m_Base), before);
    EXPECT_EQ(Run({"merge", m_Base, m_Other, "--in-place", "--replace", "no"}).m_nExit, 0);
    EXPECT_NE(ReadText(m_Base), before);
}
