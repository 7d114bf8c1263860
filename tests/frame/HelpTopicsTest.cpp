// The user's manual: every node the tree can show and every dialog has its page, every page the
// program names is shipped in data/help, the contents page reaches every page, and every link
// and anchor inside the pages leads to a page and place that exist (no link leaves the manual).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "core/text/Utf8.h"
#include "frame/FrameCommands.h"
#include "frame/HelpTopics.h"
#include "io/ProjectFile.h"
#include "model/SurveyObject.h"
#include "model/settings/Profile.h"
#include "outline/NodeKinds.h"
#include "outline/TreeOutline.h"

namespace {

namespace fs = std::filesystem;

// The manual's source folder, supplied to the build as TAV_HELP_SOURCE_DIR; the tests read the
// .html files there directly.
const fs::path kHelpFolder = TAV_HELP_SOURCE_DIR;

// Reads the whole file as bytes, in binary mode, so the UTF-8 check below sees exactly what is
// stored.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Returns the first capture group of every match in order, so each pattern passed in must have
// exactly that group.
std::vector<std::string> Matches(const std::string& text, const std::regex& pattern) {
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1].str());
    return found;
}

// A page as the links see it: its anchors and the targets of its links and pictures.
struct CPage {
    std::set<std::string> m_Anchors;
    std::vector<std::string> m_Links;
};

// Keyed by file name, for .html files only. Anchors come from name= or id= attributes and links
// from href= or src=, and only double-quoted values are matched. For example, <a
// href="catalog.html#codes"> yields the link catalog.html#codes.
std::map<std::string, CPage> ReadManual() {
    static const std::regex anchor(R"((?:name|id)\s*=\s*"([^"]*)\")");
    static const std::regex link(R"((?:href|src)\s*=\s*"([^"]*)\")");
    std::map<std::string, CPage> pages;
    for (const fs::directory_entry& entry : fs::directory_iterator(kHelpFolder)) {
        if (entry.path().extension() != ".html") continue;
        const std::string text = ReadFile(entry.path());
        // The page gets an entry even if it holds no anchor or link, so every page can still be a
        // link target.
        CPage& page = pages[entry.path().filename().string()];
        for (const std::string& name : Matches(text, anchor)) page.m_Anchors.insert(name);
        page.m_Links = Matches(text, link);
    }
    return pages;
}

// Whether a topic ("page.html" or "page.html#anchor") names a page and an anchor that exist.
bool Resolves(const std::map<std::string, CPage>& pages, const std::string& topic) {
    // For "catalog.html#codes" the page is catalog.html and the anchor is codes. Without a '#',
    // substr(0, npos) takes the whole topic and only the page has to exist.
    const size_t hash = topic.find('#');
    const auto page = pages.find(topic.substr(0, hash));
    if (page == pages.end()) return false;
    return hash == std::string::npos || page->second.m_Anchors.count(topic.substr(hash + 1)) != 0;
}

// Every kind of node the tree builds: the demo project holds an element of each part.
std::set<uint8_t> KindsOfTheDemoTree() {
    CMemoryProfile profile;
    // If the demo project cannot be read, the set stays empty, and the caller's check for at least
    // 20 kinds then fails with its message.
    const CProjectReadResult read = ReadProjectFile(TAV_EXAMPLES_DIR "/demo.tvb", profile);
    std::set<uint8_t> kinds;
    if (!read.m_pObject) return kinds;
    CTreeOutline outline;
    outline.Build(*read.m_pObject);
    // Each node's key is reduced to its kind; the walk's second argument is not used.
    outline.Walk([&kinds](const COutlineNode& node, int) { kinds.insert(NodeKindOf(node.m_nKey)); });
    return kinds;
}

// The number of characters of a text; 0 when it is not UTF-8.
size_t CharacterCount(const std::string& text) {
    size_t count = 0;
    for (size_t pos = 0; pos < text.size(); ++count) {
        char32_t codePoint;
        const size_t length = utf8::Decode(text, pos, codePoint);
        if (length == 0) return 0;
        pos += length;
    }
    return count;
}

}  // namespace

TEST(HelpTopics, EveryNodeKindHasAPageOfItsOwn) {
    const uint8_t kinds[] = {
        kNodeScheme, kNodePointCatalog, kNodePlanTasks, kNodePlanStations, kNodePlanTraverses, kNodeHeightTasks,
        kNodeSurveys, kNodePolarSurvey, kNodePerpSurvey, kNodeProjectData, kNodeDesignPoints, kNodeStakeOut,
        kNodePerpStakeOut, kNodeRoutes, kNodeAreas, kNodePlanTask, kNodePlanStation, kNodePlanTraverse,
        kNodeHeightTask, kNodePolarStation, kNodePerpLine, kNodeRoute, kNodeStakeOutStation, kNodePerpStakeOutLine,
        kNodeArea, kNodeHeightLine,
    };
    // The fixed list is joined with whatever the demo tree shows, so a kind the tree can build but
    // the list omits is still checked.
    std::set<uint8_t> every(std::begin(kinds), std::end(kinds));
    const std::set<uint8_t> demo = KindsOfTheDemoTree();
    ASSERT_GE(demo.size(), 20u) << "the demo project could not be read";
    every.insert(demo.begin(), demo.end());
    for (const uint8_t kind : every) {
        SCOPED_TRACE(int{kind});
        EXPECT_NE(HelpPageOfNode(kind), kHelpContentsPage);
    }
    // Kind 0 falls back to the contents page, which is why no real kind may map to it.
    EXPECT_EQ(HelpPageOfNode(0), kHelpContentsPage);
    // A node that shows another node's table explains that table.
    EXPECT_EQ(HelpPageOfNode(kNodePlanTask), HelpPageOfNode(kNodePlanStations));
    EXPECT_EQ(HelpPageOfNode(kNodeSurveys), HelpPageOfNode(kNodePolarSurvey));
    EXPECT_EQ(HelpPageOfNode(kNodeProjectData), HelpPageOfNode(kNodeDesignPoints));
    // The two "Метод перпендикуляров" are different nodes with different pages.
    EXPECT_NE(HelpPageOfNode(kNodePerpSurvey), HelpPageOfNode(kNodePerpStakeOut));
}

TEST(HelpTopics, EveryPageTheProgramNamesIsShipped) {
    const std::map<std::string, CPage> pages = ReadManual();
    // The first page the program names must be the contents page, and every named page must exist
    // as a file.
    const std::vector<std::string> named = HelpPages();
    EXPECT_EQ(named.front(), kHelpContentsPage);
    for (const std::string& page : named) EXPECT_TRUE(pages.count(page)) << page << " is missing in data/help";
    for (const EHelpDialog dialog : {EHelpDialog::Calculator, EHelpDialog::Settings, EHelpDialog::Characteristics,
                                     EHelpDialog::MergeGroups, EHelpDialog::ChoosePoints, EHelpDialog::StakeOut,
                                     EHelpDialog::Report})
        EXPECT_TRUE(Resolves(pages, HelpTopicOfDialog(dialog))) << HelpTopicOfDialog(dialog);
    // Every command that has help must be a known window command, and its topic must resolve to an
    // existing page and anchor.
    for (const int id : HelpedCommands()) {
        EXPECT_NE(FindFrameCommand(id), nullptr) << id;
        EXPECT_TRUE(Resolves(pages, HelpTopicOfCommand(id))) << HelpTopicOfCommand(id);
    }
    EXPECT_EQ(HelpTopicOfCommand(kCmdPrintDirect), kHelpWindowPage);
}

TEST(HelpTopics, EveryLinkInsideThePagesResolvesAndStaysInTheManual) {
    const std::map<std::string, CPage> pages = ReadManual();
    ASSERT_FALSE(pages.empty());
    for (const auto& [name, page] : pages) {
        for (const std::string& link : page.m_Links) {
            SCOPED_TRACE(name + " -> " + link);
            // A link starting with '#' points into the same page, so only that page's anchors are
            // checked.
            if (link.rfind("#", 0) == 0) {
                EXPECT_TRUE(page.m_Anchors.count(link.substr(1)));
                continue;
            }
            // Stylesheets are not parsed as pages; their file just has to exist in the help
            // folder.
            if (link.size() > 4 && link.compare(link.size() - 4, 4, ".css") == 0) {
                EXPECT_TRUE(fs::exists(kHelpFolder / link));
                continue;
            }
            // A ':' would mean a scheme such as http or mailto, and a '/' would mean another
            // folder; either one takes the link out of the flat manual.
            EXPECT_EQ(link.find(':'), std::string::npos) << "a link leaves the manual";
            EXPECT_EQ(link.find('/'), std::string::npos) << "pages lie in one folder";
            EXPECT_TRUE(Resolves(pages, link));
        }
    }
}

TEST(HelpTopics, TheContentsReachEveryPage) {
    const std::map<std::string, CPage> pages = ReadManual();
    std::set<std::string> reached = {kHelpContentsPage};
    std::vector<std::string> queue = {kHelpContentsPage};
    // A depth-first walk from the contents page, using a stack. HelpPageOfTopic drops the anchor,
    // and a link yielding an empty page name is not followed. Each page is visited once, guarded
    // by reached.
    while (!queue.empty()) {
        const std::string current = queue.back();
        queue.pop_back();
        const auto page = pages.find(current);
        if (page == pages.end()) continue;
        for (const std::string& link : page->second.m_Links) {
            const std::string target = HelpPageOfTopic(link);
            if (!target.empty() && reached.insert(target).second) queue.push_back(target);
        }
    }
    for (const auto& [name, page] : pages) EXPECT_TRUE(reached.count(name)) << name << " is not reachable";
    // The contents link every page directly.
    std::set<std::string> direct;
    // Reaching a page through other pages is not enough: every named page except the contents must
    // be linked from the contents page itself.
    for (const std::string& link : pages.at(kHelpContentsPage).m_Links) direct.insert(HelpPageOfTopic(link));
    for (const std::string& page : HelpPages()) {
        if (page == kHelpContentsPage) continue;
        EXPECT_TRUE(direct.count(page)) << page;
    }
}

TEST(HelpTopics, PagesAreRussianUtf8WithATitle) {
    static const std::regex title(R"(<title>([^<]+)</title>)");
    for (const fs::directory_entry& entry : fs::directory_iterator(kHelpFolder)) {
        if (entry.path().extension() != ".html") continue;
        SCOPED_TRACE(entry.path().filename().string());
        const std::string text = ReadFile(entry.path());
        // The page must decode as UTF-8, carry exactly this charset declaration, and have exactly
        // one title longer than three characters.
        EXPECT_GT(CharacterCount(text), 0u) << "not UTF-8";
        EXPECT_NE(text.find("<meta charset=\"utf-8\">"), std::string::npos);
        const std::vector<std::string> titles = Matches(text, title);
        ASSERT_EQ(titles.size(), 1u);
        EXPECT_GT(CharacterCount(titles.front()), 3u);
    }
}

TEST(HelpTopics, ContextHelpPointsAtTheThingClicked) {
    const struct {
        CHelpTarget m_Target;
        const char* m_szTopic;
    } cases[] = {
        {{CHelpTarget::EKind::TreeNode, kNodePointCatalog, 0}, "catalog.html"},
        {{CHelpTarget::EKind::TreeNode, kNodePlanTask, 0}, "plan-stations.html"},
        {{CHelpTarget::EKind::Command, 0, kCmdPlanAdjust}, "window.html#cmd-32809"},
        {{CHelpTarget::EKind::Command, 0, kCmdPrintDirect}, "window.html"},
        {{CHelpTarget::EKind::Other, 0, 0}, "route.html"},
    };
    // With a route as the current node, a tree node maps to its own page, or to its table's page
    // for a plan task. A command maps to the window page with its anchor, except print-direct,
    // which has none. Anything else falls back to the current node's page.
    for (const auto& c : cases) EXPECT_EQ(ContextHelpTopic(c.m_Target, kNodeRoute), c.m_szTopic);
}

TEST(HelpTopics, TheHelpFolderIsLookedForInstalledAndInTheBuildTree) {
    const std::vector<std::string> expected = {"/opt/tav/bin/../share/tav/help", "/opt/tav/bin/../../share/tav/help"};
    // The help folder is looked for one and two levels above the program's folder under
    // share/tav/help, and a trailing slash gives the same candidates.
    EXPECT_EQ(HelpFolderCandidates("/opt/tav/bin"), expected);
    EXPECT_EQ(HelpFolderCandidates("/opt/tav/bin/"), expected);
    EXPECT_EQ(HelpPageOfTopic("catalog.html#codes"), "catalog.html");
    EXPECT_EQ(HelpPageOfTopic("catalog.html"), "catalog.html");
}
