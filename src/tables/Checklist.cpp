/*
 * Builds a tick list from a question. It copies the columns and lines, splits each line at tabs
 * into one field per column, and carries over the question's ticks. The ticks are then counted and
 * the ticked lines returned in list order.
 */
#include "tables/Checklist.h"

#include <algorithm>

#include "core/text/Format.h"

namespace {

std::vector<std::string> SplitFields(const std::string& line, size_t count) {
    std::vector<std::string> fields;
    size_t begin = 0;
    // Splitting stops one field short, so the last field keeps the rest of the line, tabs
    // included: "a\tb\tc" with two columns gives "a" and "b\tc". The resize pads a short line with
    // empty fields.
    while (fields.size() + 1 < count) {
        const size_t tab = line.find('\t', begin);
        if (tab == std::string::npos) break;
        fields.push_back(line.substr(begin, tab - begin));
        begin = tab + 1;
    }
    fields.push_back(line.substr(std::min(begin, line.size())));
    fields.resize(count);
    return fields;
}

}  // namespace

CChecklist::CChecklist(const CChecklistQuestion& question)
    : m_Columns(question.m_Columns), m_Lines(question.m_Lines), m_Checked(question.m_Lines.size(), false) {
    // A question without columns gets one unnamed column, so every line has at least one field.
    if (m_Columns.empty()) m_Columns.emplace_back();
    m_Fields.reserve(m_Lines.size());
    for (const std::string& line : m_Lines) m_Fields.push_back(SplitFields(line, m_Columns.size()));
    // Ticks beyond the lines are dropped; lines without a tick stay unticked.
    for (size_t line = 0; line < m_Checked.size() && line < question.m_Checked.size(); ++line)
        m_Checked[line] = question.m_Checked[line];
}

void CChecklist::SetAll(bool checked) { std::fill(m_Checked.begin(), m_Checked.end(), checked); }

size_t CChecklist::GetCheckedCount() const { return static_cast<size_t>(std::count(m_Checked.begin(), m_Checked.end(), true)); }

std::string CChecklist::CountText() const {
    return Format("Отмечено: %d из %d", static_cast<int64_t>(GetCheckedCount()), static_cast<int64_t>(m_Lines.size()));
}

std::vector<std::string> CChecklist::Chosen() const {
    std::vector<std::string> chosen;
    for (size_t line = 0; line < m_Lines.size(); ++line)
        if (m_Checked[line]) chosen.push_back(m_Lines[line]);
    return chosen;
}
