#pragma once
// Lists of names and records given on the tav-cli command line.

#include <string>
#include <vector>

#include "cli/CliTaskRange.h"

// "A,Б 2,C" → {"A", "Б 2", "C"}; empty pieces are dropped.
std::vector<std::string> SplitNameList(const std::string& text);

// The records of a collection whose numbers lie in the range, in collection order.
template <class Collection, class Record>
std::vector<Record*> RecordsInRange(const Collection& records, const CTaskRange& range) {
    std::vector<Record*> selected;
    for (auto& record : records)
        if (record.GetId() >= range.m_nFirst && record.GetId() <= range.m_nLast) selected.push_back(&record);
    return selected;
}
