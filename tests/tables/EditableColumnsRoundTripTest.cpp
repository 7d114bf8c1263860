// Every editable cell of every table of the demo project, edited as a user does: what the
// table shows after the edit must be what a table opened on the saved and reopened project
// shows. This finds a value a table offers and the project file does not keep (a switch the
// writer has no field for, a cleared cell saved as 0) before a user does.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "io/ProjectFile.h"
#include "io/SafeFile.h"
#include "model/SurveyObject.h"
#include "model/settings/Profile.h"
#include "outline/TreeOutline.h"
#include "report/ReportText.h"
#include "survey/SurveyRecompute.h"
#include "support/RecordingPrompt.h"
#include "tables/TableContext.h"
#include "tables/TableFactory.h"
#include "tables/TableListing.h"

namespace {

const std::string kDemo = TAV_EXAMPLES_DIR "/demo.tvb";

// One project opened as the window opens it (the field surveys computed against the
// catalogue), with the ports a table needs; the prompt answers every question "Да".
struct COpenedProject {
    explicit COpenedProject(const std::string& bytes) : m_pObject(ReadProjectText(bytes, m_Profile).m_pObject) {
        if (m_pObject) RecomputeFieldSurveys(*m_pObject);
    }
    std::unique_ptr<CNodeTable> Open(uint32_t key) { return CreateNodeTable(m_Context, key); }

    CMemoryProfile m_Profile;
    std::unique_ptr<CSurveyObject> m_pObject;
    CRecordingPrompt m_Prompt;
    CReportText m_Report;
    CTableContext m_Context{*m_pObject, m_Profile, m_Prompt, m_Report};
};

std::string DemoBytes() {
    std::optional<std::string> bytes = ReadWholeFile(kDemo);
    return bytes ? *bytes : std::string();
}

std::vector<uint32_t> TableNodes(const CSurveyObject& object) {
    CTreeOutline outline;
    outline.Build(object);
    std::vector<uint32_t> keys;
    outline.Walk([&keys](const COutlineNode& node, int) { keys.push_back(node.m_nKey); });
    return keys;
}

// A value for a cell different from what it shows, within the column's range.
std::string OtherValue(const CGridColumn& column, const std::string& shown) {
    switch (column.GetKind()) {
        case kColumnAngle: return shown.rfind("12", 0) == 0 ? "23 45 17" : "12 34 56";
        case kColumnInteger:
        case kColumnReal: {
            const CGridColumnOptions& options = column.Options();
            const bool ranged = options.m_dMin != options.m_dMax;
            double value = column.GetValue(0) + 1.0;
            if (ranged && value > options.m_dMax) value = options.m_dMin + (options.m_dMax - options.m_dMin) / 3.0;
            return std::to_string(column.GetKind() == kColumnInteger ? static_cast<int>(value) : value + 0.25);
        }
        default: return shown == "Т9" ? "Т8" : "Т9";
    }
}

// The first line in which the two listings differ, both forms; empty when they agree.
std::string FirstDifference(const std::string& shown, const std::string& reopened) {
    size_t start = 0;
    while (start < shown.size() || start < reopened.size()) {
        const size_t a = shown.find('\n', start);
        const size_t b = reopened.find('\n', start);
        const std::string lineA = shown.substr(start, a == std::string::npos ? a : a - start);
        const std::string lineB = reopened.substr(start, b == std::string::npos ? b : b - start);
        if (lineA != lineB) return "shown:    " + lineA + "\nreopened: " + lineB;
        if (a == std::string::npos) break;
        start = a + 1;
    }
    return shown == reopened ? std::string() : "the listings differ in length";
}

struct CEditedCell {
    uint32_t m_nKey;
    CGridCell m_Cell;
    bool m_bClear;  // clear the cell rather than give it another value
};

std::string Describe(const CNodeTable& table, const CEditedCell& edit) {
    char key[16];
    std::snprintf(key, sizeof key, "0x%08X", edit.m_nKey);
    return std::string(key) + " «" + ShownCaption(table, edit.m_Cell) + "»" + (edit.m_bClear ? " cleared" : " edited");
}

// Edits one cell of a freshly opened demo; then saves, reopens and compares the listings.
// Returns false when the table refused the edit (nothing to compare).
bool EditSaveAndCompare(const CEditedCell& edit) {
    COpenedProject project(DemoBytes());
    std::unique_ptr<CNodeTable> table = project.Open(edit.m_nKey);
    const CGridCell& cell = edit.m_Cell;
    const CGridColumn& column = *table->GetColumn(cell.m_nColumn, cell.m_nSub);
    bool stored = false;
    if (column.GetKind() == kColumnCheck) {
        stored = table->ToggleCheck(cell);
    } else {
        const std::string text = edit.m_bClear ? std::string() : OtherValue(column, table->GetText(cell.m_nRow, cell.m_nColumn, cell.m_nSub));
        stored = table->CommitText(cell, text, false);
    }
    // A row without a point name is marked in the window and asked about before saving.
    if (!stored || table->IsRowUnsaved(cell.m_nRow)) return false;
    const std::string shown = ListTable(*table);

    COpenedProject reopened(WriteProjectText(*project.m_pObject));
    if (!reopened.m_pObject) {
        ADD_FAILURE() << Describe(*table, edit) << ": the saved project does not open";
        return true;
    }
    std::unique_ptr<CNodeTable> again = reopened.Open(edit.m_nKey);
    EXPECT_NE(again, nullptr) << Describe(*table, edit);
    if (again) EXPECT_EQ(FirstDifference(shown, ListTable(*again)), "") << Describe(*table, edit);
    return true;
}

TEST(EditableColumnsRoundTrip, WhatATableShowsAfterAnEditIsWhatTheSavedFileGives) {
    COpenedProject demo(DemoBytes());
    ASSERT_NE(demo.m_pObject, nullptr);
    int compared = 0;
    for (const uint32_t key : TableNodes(*demo.m_pObject)) {
        std::unique_ptr<CNodeTable> table = demo.Open(key);
        if (!table || table->GetRowCount() == 0 || table->GetRecordId(0) == kNoRecord) continue;
        for (const CGridCell& shownCell : ShownColumns(*table)) {
            const CGridCell cell{0, shownCell.m_nColumn, shownCell.m_nSub};
            if (!table->IsRowEditable(0) || table->IsReadOnly(0, cell.m_nColumn, cell.m_nSub)) continue;
            const bool check = table->GetColumn(cell.m_nColumn, cell.m_nSub)->GetKind() == kColumnCheck;
            for (const bool clear : {false, true}) {
                if (clear && check) continue;
                if (EditSaveAndCompare({key, cell, clear})) ++compared;
            }
        }
    }
    // The demo has a table of every kind; most of their cells take an edit.
    EXPECT_GT(compared, 100);
}

}  // namespace
