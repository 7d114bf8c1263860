#pragma once
// The small project the tables of the project data are tried on: design points P1 (0, 0),
// P2 (0, 100), P3 (100, 100) and Б3 (100, 0), control points A (0, 0) and B (1000, 0), and
// the ports of a table context that record what the tables say.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "model/SurveyObject.h"
#include "model/settings/Profile.h"
#include "report/ReportText.h"
#include "support/RecordingPrompt.h"
#include "tables/TableFactory.h"
#include "tables/TableListing.h"
#include "TableTestPorts.h"

class ProjectTableFixture : public ::testing::Test {
protected:
    void SetUp() override {
        for (auto [name, x, y] : {std::tuple{"P2", 0.0, 100.0}, {"P1", 0.0, 0.0}, {"P3", 100.0, 100.0}, {"Б3", 100.0, 0.0}}) {
            CControlPoint* point = m_Object.m_DesignPoints.Lookup(name, true);
            point->m_dX = x;
            point->m_dY = y;
        }
        for (auto [name, x] : {std::pair{"A", 0.0}, {"B", 1000.0}}) {
            CControlPoint* point = m_Object.m_Points.Lookup(name, true);
            point->m_dX = x;
            point->m_nFlags = point_flags::kInitial;
        }
        m_Context.m_pChoices = &m_Choices;
        m_Context.m_pOutline = &m_Outline;
    }

    // A route or parcel (T) through the named design points, or a stake-out or perpendicular
    // stake-out task (T) of the named design points.
    template <class T>
    static T* AddChain(CCollection<T>& chains, const char* name, double start, std::initializer_list<const char*> points) {
        T* chain = chains.Add(std::make_unique<T>());
        chain->m_strName = name;
        chain->m_dStart = start;
        for (const char* point : points) chain->m_Points.emplace_back().m_strName = point;
        return chain;
    }
    template <class T>
    static T* AddTask(CCollection<T>& tasks, const char* first, const char* second, std::initializer_list<const char*> points) {
        T* task = tasks.Add(std::make_unique<T>());
        task->m_strName = first;
        task->m_strSecond = second;
        for (const char* point : points) task->m_Points.emplace_back().m_strName = point;
        return task;
    }

    std::unique_ptr<CNodeTable> Open(uint32_t key) { return CreateNodeTable(m_Context, key); }
    static std::string HeaderOf(const CNodeTable& table) {
        const std::string listing = ListTable(table);
        return listing.substr(0, listing.find('\n'));
    }
    // The position of the row whose first column shows text; -1 when none does.
    static int RowOf(const CNodeTable& table, const std::string& text) {
        for (int row = 0; row < table.GetRowCount(); ++row)
            if (table.GetText(row, 0) == text) return row;
        return -1;
    }

    CSurveyObject m_Object;
    CMemoryProfile m_Profile;
    CRecordingPrompt m_Prompt;
    CReportText m_Report;
    CScriptedChoices m_Choices;
    CRecordingOutline m_Outline;
    CTableContext m_Context{m_Object, m_Profile, m_Prompt, m_Report};
};
