#pragma once
// What the tests of the table models share: a survey object with an in-memory profile, a
// recording prompt, a report and a recording tree, the header line of a listing, and the rows
// of a table by the text of a column.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/SurveyObject.h"
#include "model/settings/Profile.h"
#include "report/ReportText.h"
#include "support/RecordingPrompt.h"
#include "tables/TableContext.h"
#include "tables/TableFactory.h"
#include "tables/TableListing.h"
#include "TableTestPorts.h"

class TableTest : public ::testing::Test {
protected:
    std::unique_ptr<CNodeTable> Open(uint32_t nodeKey) { return CreateNodeTable(m_Context, nodeKey); }

    // A catalogue point with its position and flags.
    CControlPoint* AddPoint(const std::string& name, double x, double y, double h, uint32_t flags) {
        CControlPoint* point = m_Object.m_Points.Lookup(name, true);
        point->m_dX = x;
        point->m_dY = y;
        point->m_dH = h;
        point->m_nFlags = flags;
        return point;
    }

    static std::string HeaderOf(const CGridSheet& table) {
        const std::string listing = ListTable(table);
        return listing.substr(0, listing.find('\n'));
    }
    static int RowOf(const CGridSheet& table, int column, const std::string& text, int sub = -1) {
        for (int row = 0; row < table.GetRowCount(); ++row)
            if (table.GetText(row, column, sub) == text) return row;
        return -1;
    }
    static std::vector<std::string> ColumnTexts(const CGridSheet& table, int column, int sub = -1) {
        std::vector<std::string> texts;
        for (int row = 0; row < table.GetRowCount(); ++row) texts.push_back(table.GetText(row, column, sub));
        return texts;
    }

    CSurveyObject m_Object;
    CMemoryProfile m_Profile;
    CRecordingPrompt m_Prompt;
    CReportText m_Report;
    CRecordingOutline m_Outline;
    CTableContext m_Context{m_Object, m_Profile, m_Prompt, m_Report, nullptr, &m_Outline};
};
