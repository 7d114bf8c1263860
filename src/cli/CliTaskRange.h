#pragma once
// The --tasks A[-B] option of the commands that work on a range of tasks.

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <optional>
#include <string>

struct CTaskRange {
    int32_t m_nFirst = 1;
    int32_t m_nLast = 0;
};

// "3" → 3..3, "2-5" → 2..5. nullopt for anything else (also B < A or identifiers below 1).
std::optional<CTaskRange> ParseTaskRange(const std::string& text);

// The range the option asks for, or every task of the list (lowest to highest identifier; an
// empty list gives the empty range 1..0). nullopt, after printing why, for a bad option.
template <class TaskList>
std::optional<CTaskRange> SelectTaskRange(const std::optional<std::string>& option,
                                          const TaskList& tasks, std::ostream& err) {
    if (option) {
        auto range = ParseTaskRange(*option);
        if (!range) err << "tav-cli: --tasks takes A or A-B with task numbers A <= B\n";
        return range;
    }
    CTaskRange all;
    bool any = false;
    for (const auto& task : tasks) {
        all.m_nFirst = any ? std::min(all.m_nFirst, task.GetId()) : task.GetId();
        all.m_nLast = any ? std::max(all.m_nLast, task.GetId()) : task.GetId();
        any = true;
    }
    return all;
}
