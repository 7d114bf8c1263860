#pragma once
// Ports of the table context for the tests: a tree sink and a status bar that record what the
// tables tell them, and choices answered in advance (nullopt: the user cancels).

#include <optional>
#include <string>
#include <vector>

#include "tables/TableContext.h"

class CRecordingOutline : public COutlineSink {
public:
    void OnOutlineChange(const COutlineChange& change) override { m_Changes.push_back(change); }
    std::vector<COutlineChange> m_Changes;
};

class CRecordingNotices : public CNoticeSink {
public:
    void OnNotice(const std::string& text) override { m_Notices.push_back(text); }
    std::vector<std::string> m_Notices;
};

class CScriptedChoices : public CTableChoices {
public:
    std::optional<std::string> ChooseOpenFile(const COpenFileQuestion& question) override {
        m_strCaption = question.m_strCaption;
        m_strFilter = question.m_strFilter;
        return m_File;
    }
    std::optional<int> ChooseNumber(const CNumberQuestion& question) override {
        m_strCaption = question.m_strCaption;
        m_Asked = {question.m_nMin, question.m_nMax, question.m_nInitial};
        return m_Number;
    }
    std::optional<std::vector<std::string>> ChooseLines(const CChecklistQuestion& question) override {
        m_strCaption = question.m_strCaption;
        m_Offered = question.m_Lines;
        m_Checked = question.m_Checked;
        return m_Names;
    }

    std::optional<std::string> m_File;
    std::optional<int> m_Number;
    std::optional<std::vector<std::string>> m_Names;
    // What the last question was.
    std::string m_strCaption;
    std::string m_strFilter;
    std::vector<int> m_Asked;  // min, max, initial of ChooseNumber
    std::vector<std::string> m_Offered;
    std::vector<bool> m_Checked;
};
