#pragma once
// A table model for the grid tests: records every change it hears of, and can refuse values,
// rows and new-row texts as a real model would. Also the texts of a column, top to bottom.

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "grid/GridSheet.h"

// The texts of a column in display order.
inline std::vector<std::string> ColumnTexts(const CGridSheet& sheet, int column, int sub = -1) {
    std::vector<std::string> texts;
    for (int row = 0; row < sheet.GetRowCount(); ++row) texts.push_back(sheet.GetText(row, column, sub));
    return texts;
}

class CRecordingSheet : public CGridSheet {
public:
    struct CChange {
        EGridChange m_eChange;
        int m_nRow, m_nColumn, m_nSub;
        bool operator==(const CChange&) const = default;
    };

    bool OnChange(EGridChange change, int row, int column, int sub) override {
        m_Changes.push_back({change, row, column, sub});
        if (change == EGridChange::Deleted) return m_KeptRows.count(GetRowId(row)) == 0;
        if (change == EGridChange::Added && m_bRefuseRows) {
            ShowError(m_strRefusal);
            return false;
        }
        if (change == EGridChange::Changed && m_fnRefuse && m_fnRefuse(row, column, sub)) {
            ShowError(m_strRefusal);
            return false;
        }
        return true;
    }
    bool ValidateCell(const CGridCell&, const std::string& text, std::string& message) override {
        if (text != m_strForbidden) return true;
        message = m_strRefusal;
        return false;
    }
    bool ConfirmDeleteRows(std::vector<int>& rows) override { return !m_fnConfirmDelete || m_fnConfirmDelete(rows); }
    std::string NewRowText(int row, int column, int sub) override {
        return column == 0 && sub == -1 && !m_strNewName.empty() ? m_strNewName + std::to_string(row) : std::string();
    }
    bool IsRowEditable(int row) const override { return m_LockedRows.count(GetRowId(row)) == 0; }
    void StoreChanges() override { ++m_nStores; }
    bool MovesRecords() const override { return m_bMovesRecords; }
    bool OnMoveRow(int row, int other) override {
        m_Moves.emplace_back(row, other);
        return !m_bRefuseMoves;
    }

    std::vector<CChange> m_Changes;
    std::function<bool(int, int, int)> m_fnRefuse;  // OnChange refuses where this says so
    bool m_bRefuseRows = false;                     // OnChange refuses new rows
    std::string m_strForbidden = "\x01";            // ValidateCell refuses this text
    std::string m_strRefusal = "Пункт не найден!";
    std::string m_strNewName;                       // new rows are named this + their position
    std::set<int> m_LockedRows;                     // row ids the user may not edit
    std::set<int> m_KeptRows;                       // row ids the model refuses to let go
    std::function<bool(std::vector<int>&)> m_fnConfirmDelete;  // the question before rows go
    int m_nStores = 0;
    bool m_bMovesRecords = false;                   // a move of rows is a move of records
    bool m_bRefuseMoves = false;
    std::vector<std::pair<int, int>> m_Moves;       // (row, other) of every move asked for
};
