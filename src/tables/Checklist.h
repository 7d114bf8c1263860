#pragma once
// The state of a list of lines to tick (the point choosers of the design catalogue): which
// lines are ticked, ticking all or none, and the answer in the order of the list.

#include <string>
#include <vector>

#include "tables/TableContext.h"

class CChecklist {
public:
    explicit CChecklist(const CChecklistQuestion& question);

    size_t GetLineCount() const { return m_Lines.size(); }
    size_t GetColumnCount() const { return m_Columns.size(); }
    const std::string& GetColumn(size_t column) const { return m_Columns[column]; }
    // The field of a line under a column; a line with fewer fields leaves the rest empty, and a
    // line with more keeps the rest in its last field.
    const std::string& GetField(size_t line, size_t column) const { return m_Fields[line][column]; }

    bool IsChecked(size_t line) const { return m_Checked[line]; }
    void SetChecked(size_t line, bool checked) { m_Checked[line] = checked; }
    void SetAll(bool checked);
    size_t GetCheckedCount() const;
    // "Отмечено: 3 из 12".
    std::string CountText() const;

    // The ticked lines as they were offered, in the order of the list.
    std::vector<std::string> Chosen() const;

private:
    std::vector<std::string> m_Columns;
    std::vector<std::string> m_Lines;
    std::vector<std::vector<std::string>> m_Fields;
    std::vector<bool> m_Checked;
};
