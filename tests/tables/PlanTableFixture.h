/*
 * Members are declared in an order the fixture depends on. CTableContext takes the object,
 * profile, prompt, report, choices, outline and progress members by reference or address, so it is
 * declared after all of them. Each test opens a table by node key through CreateNodeTable and
 * checks it through the listing-based helpers.
 */
#pragma once
// What the tests of the planar network tables share: a project with one small task (a station
// on a known point sighting another known point and a new one, and a traverse), recording
// ports for the tree, the choices and the progress, and helpers to find rows.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Progress.h"
#include "model/SurveyObject.h"
#include "model/settings/Profile.h"
#include "report/ReportText.h"
#include "support/RecordingPrompt.h"
#include "tables/TableFactory.h"
#include "tables/TableListing.h"
#include "TableTestPorts.h"

// Counts every progress report and never asks to stop, since it always returns true.
class CCountingProgress : public CProgress {
public:
    bool Report(size_t, size_t) override {
        ++m_nReports;
        return true;
    }
    int m_nReports = 0;
};

// Compares every field of two outline changes so tests can match recorded tree notifications.
inline bool SameChange(const COutlineChange& a, const COutlineChange& b) {
    return a.m_nKind == b.m_nKind && a.m_nElement == b.m_nElement && a.m_nTask == b.m_nTask &&
           a.m_eChange == b.m_eChange && a.m_strText == b.m_strText;
}

class PlanTableTest : public ::testing::Test {
protected:
    // Task 1: station A (initial, 0/0) sights B (initial, 100/0) at 0° and P (new) at 90°, 100 m
    // away; traverse 1 runs A, P, B.
    void SetUp() override {
        AddPoint("A", 0.0, 0.0, true);
        AddPoint("B", 100.0, 0.0, true);
        AddPoint("P", 0.0, 0.0, false);
        m_pTask = m_Object.m_PlanTasks.Add(std::make_unique<CPlanTask>());
        m_pTask->m_strName = "Сеть";
        // A station built from the profile takes its defaults from m_Profile.
        m_pStation = m_pTask->m_Stations.Add(CStation::FromProfile(m_Profile));
        m_pStation->m_strName = "A";
        CObservation toB;
        toB.m_strTarget = "B";
        CObservation toP;
        toP.m_strTarget = "P";
        // toB keeps its default direction, so only P has a 90° direction. Its 100 m slope distance
        // is reduced before use.
        toP.m_Direction.SetDms(90, 0, 0.0);
        toP.m_bHasDistance = true;
        toP.m_Distance.m_dSlope = 100.0;
        toP.m_Distance.Reduce();
        m_pStation->m_Observations = {toB, toP};
        m_pStation->SetId(m_pStation->GetId());
        m_pTraverse = m_pTask->m_Traverses.Add(std::make_unique<CTraverse>());
        for (const char* name : {"A", "P", "B"}) {
            CTraversePoint point;
            point.m_strName = name;
            m_pTraverse->m_Points.push_back(point);
        }
        m_pTraverse->SetId(m_pTraverse->GetId());
    }
    void AddPoint(const std::string& name, double x, double y, bool initial) {
        // Passing true makes Lookup create the point when the name is missing.
        CControlPoint* point = m_Object.m_Points.Lookup(name, true);
        point->m_dX = x;
        point->m_dY = y;
        // Known points get only the initial flag, and new points get no flags.
        point->m_nFlags = initial ? point_flags::kInitial : 0;
    }
    std::unique_ptr<CNodeTable> Open(uint32_t key) { return CreateNodeTable(m_Context, key); }
    static std::string HeaderOf(const CNodeTable& table) {
        const std::string listing = ListTable(table);
        return listing.substr(0, listing.find('\n'));
    }
    // Returns the first row whose text matches, or -1 when none does.
    static int RowOf(const CNodeTable& table, int column, const std::string& text, int sub = -1) {
        for (int row = 0; row < table.GetRowCount(); ++row)
            if (table.GetText(row, column, sub) == text) return row;
        return -1;
    }
    static std::vector<std::string> ColumnTexts(const CNodeTable& table, int column, int sub = -1) {
        std::vector<std::string> texts;
        for (int row = 0; row < table.GetRowCount(); ++row) texts.push_back(table.GetText(row, column, sub));
        return texts;
    }

    CSurveyObject m_Object;
    CMemoryProfile m_Profile;
    CRecordingPrompt m_Prompt;
    CReportText m_Report;
    CRecordingOutline m_Outline;
    CScriptedChoices m_Choices;
    CCountingProgress m_Progress;
    // Declared after every port it points to, since members are initialised in declaration order.
    CTableContext m_Context{m_Object, m_Profile, m_Prompt, m_Report, &m_Choices, &m_Outline, &m_Progress};
    // Set in SetUp and owned by m_Object.
    CPlanTask* m_pTask = nullptr;
    CStation* m_pStation = nullptr;
    CTraverse* m_pTraverse = nullptr;
};
