#pragma once
// A table shown through a grid controller, for the keyboard and mouse tests.
// Display order and x ranges (header 32 pixels high, rows 16):
//   row header 0..15 | 0 "Пункт" text 16..95 | 1 "Тип" check 96..113 |
//   2 "Координаты" group: X 114..203 (range ±1e8), Y 204..293 | 3 "Угол" angle 294..383 |
//   4 hidden text | 5 "Код" read-only text 384..463
// Five rows named P0..P4, record ids 100..104; three rows to a page.

#include <gtest/gtest.h>

#include "RecordingSheet.h"
#include "grid/controller/GridController.h"
#include "support/RecordingPrompt.h"

class ControllerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        m_Sheet.SetPrompt(&m_Prompt);
        m_Sheet.AddColumn("Пункт", 1, 80, kColumnText)->Options().m_bUnique = true;
        m_Sheet.AddColumn("Тип", 2, 18, kColumnCheck);
        m_Sheet.AddColumn("Координаты", 3, 120, kColumnGroup);
        m_Sheet.AddSubColumn(2, "X (м)", 4, 90, kColumnReal)->SetRange(-100000000.0, 100000000.0);
        m_Sheet.AddSubColumn(2, "Y (м)", 5, 90, kColumnReal);
        m_Sheet.AddColumn("Угол", 6, 90, kColumnAngle);
        m_Sheet.AddColumn("Скрытая", 7, 50, kColumnText)->Options().m_bVisible = false;
        m_Sheet.AddColumn("Код", 8, 80, kColumnText)->Options().m_bReadOnly = true;
        m_Sheet.AddRow(5);
        for (int row = 0; row < 5; ++row) {
            m_Sheet.SetText(row, 0, -1, "P" + std::to_string(row));
            m_Sheet.SetRecordId(row, 100 + row);
        }
        m_Grid.SetSheet(&m_Sheet);
        m_Grid.SetPageRows(3);
    }

    // The middle of a cell, in client pixels (header rows for row -1).
    static int XOf(int column, int sub = -1) {
        switch (column) {
        case 0: return 50;
        case 1: return 104;
        case 2: return sub == 1 ? 250 : 150;
        case 3: return 340;
        default: return 420;
        }
    }
    static int YOf(int row) { return row < 0 ? 24 : 40 + 16 * row; }
    void Click(int column, int sub, int row, unsigned modifiers = kGridNoModifier) {
        m_Grid.OnMousePress(XOf(column, sub), YOf(row), EGridButton::Left, modifiers);
        m_Grid.OnMouseRelease(XOf(column, sub), YOf(row), EGridButton::Left, modifiers);
    }
    void Type(const std::string& text) { EXPECT_TRUE(m_Grid.OnText(text)) << text; }
    CGridCell Current() const { return m_Sheet.GetCurrent(); }
    std::vector<std::string> Names() const { return ColumnTexts(m_Sheet, 0); }
    // The requests of one kind taken from the controller.
    std::vector<CGridRequest> Requests(EGridRequest kind) {
        std::vector<CGridRequest> found;
        for (CGridRequest& request : m_Grid.TakeRequests()) {
            if (request.m_eKind == kind) found.push_back(std::move(request));
        }
        return found;
    }

    CRecordingSheet m_Sheet;
    CRecordingPrompt m_Prompt;
    CGridController m_Grid;
};
