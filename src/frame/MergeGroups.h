#pragma once
// The groups the merge chooser ("Выбор добавляемых групп") offers: each part of the other
// project that has records, with its caption and how many it has.

#include <cstdint>
#include <string>
#include <vector>

#include "tables/TableContext.h"

class CSurveyObject;

struct CMergeGroupChoice {
    uint32_t m_nGroup;  // an EMergeGroup bit
    std::string m_strCaption;
    size_t m_nCount;
};

// The groups of source that hold something, in the order of the tree.
std::vector<CMergeGroupChoice> MergeGroupsOf(const CSurveyObject& source);

// The chooser as a tick list: one line per group (its caption and count), all ticked.
CChecklistQuestion MergeGroupsQuestion(const std::vector<CMergeGroupChoice>& groups);
// The EMergeGroup bits of the lines the user kept ticked.
uint32_t ChosenMergeGroups(const std::vector<CMergeGroupChoice>& groups, const std::vector<std::string>& chosenLines);
