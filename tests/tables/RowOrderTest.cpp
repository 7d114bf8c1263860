// Every table of a project that holds every kind of record, moving its first row down: where the
// order of the rows is the order of the records, the record moves, so that the saved file, the
// tree and the table opened again show what the moved table shows; in a catalogue keyed by name
// and in the task lists, whose numbers order the computations, the row moves alone.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "core/text/Format.h"
#include "io/ProjectFile.h"
#include "model/SurveyObject.h"
#include "model/settings/Profile.h"
#include "outline/NodeKinds.h"
#include "report/ReportText.h"
#include "support/RecordingPrompt.h"
#include "support/TestData.h"
#include "tables/TableFactory.h"
#include "tables/TableListing.h"

namespace {

// The tree as the window keeps it: built once, then following the tables' notifications.
class CFollowingOutline : public COutlineSink {
public:
    void OnOutlineChange(const COutlineChange& change) override { EXPECT_TRUE(m_Outline.Apply(change)); }
    CTreeOutline m_Outline;
};

std::string OutlineLines(const CTreeOutline& outline) {
    std::string text;
    outline.Walk([&text](const COutlineNode& node, int depth) {
        text += std::string(2 * depth, ' ') + Format("0x%08X  ", node.m_nKey) + node.m_strText + "\n";
    });
    return text;
}

// A line of a listing: 0 the header, 1 the first row.
std::string ListingLine(const std::string& listing, int line) {
    size_t start = 0;
    for (int i = 0; i < line; ++i) start = listing.find('\n', start) + 1;
    return listing.substr(start, listing.find('\n', start) - start);
}

TEST(RowOrder, AMovedRowMovesItsRecordWhereTheOrderIsData) {
    CMemoryProfile profile;
    std::unique_ptr<CSurveyObject> object = ReadProjectFile(TestDataPath("io/rich.tvb"), profile).m_pObject;
    ASSERT_NE(object, nullptr);
    CRecordingPrompt prompt;
    CReportText report;
    CFollowingOutline tree;
    tree.m_Outline.Build(*object);
    CTableContext context{*object, profile, prompt, report, nullptr, &tree};
    const std::set<int> rowsAlone = {kNodePointCatalog, kNodeDesignPoints, kNodePlanTasks, kNodeHeightTasks};

    std::set<uint32_t> shown;
    int recordsMoved = 0;
    tree.m_Outline.Walk([&](const COutlineNode& node, int) { shown.insert(ShownNodeKey(node.m_nKey)); });
    for (const uint32_t key : shown) {
        std::unique_ptr<CNodeTable> table = CreateNodeTable(context, key);
        if (!table || table->GetRowCount() < 2) continue;
        SCOPED_TRACE(Format("node 0x%08X", key));
        EXPECT_EQ(table->MovesRecords(), rowsAlone.count(table->GetTableId()) == 0);
        const std::string file = WriteProjectText(*object);
        const std::string listing = ListTable(*table);
        if (ListingLine(listing, 1) == ListingLine(listing, 2)) continue;  // two equal rows: no move to see
        if (!table->MoveRow(0, 1)) {  // refused: nothing changed
            EXPECT_EQ(WriteProjectText(*object), file);
            EXPECT_EQ(ListTable(*table), listing);
            continue;
        }
        const bool records = table->MovesRecords();
        EXPECT_EQ(WriteProjectText(*object) != file, records);
        EXPECT_EQ(ListTable(*CreateNodeTable(context, key)), records ? ListTable(*table) : listing);
        recordsMoved += records ? 1 : 0;
    }
    EXPECT_GE(recordsMoved, 8);
    // The tree followed every move: it is the tree of the project as it now is.
    CTreeOutline rebuilt;
    rebuilt.Build(*object);
    EXPECT_EQ(OutlineLines(tree.m_Outline), OutlineLines(rebuilt));
}

}  // namespace
