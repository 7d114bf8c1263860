#pragma once
// Ports of the table context for the tests: a tree sink that records what the tables tell it,
// and choices answered in advance (nullopt: the user cancels).

#include <optional>
#include <string>
#include <vector>

#include "tables/TableContext.h"

class CRecordingOutline : public COutlineSink {
public:
    void OnOutlineChange(const COutlineChange& change) override { m_Changes.push_back(change); }
    std::vector<COutlineChange> m_Changes;
};

class CScriptedChoices : public CTableChoices {
public:
    std::optional<std::string> ChooseOpenFile(const std::string&, const std::string&) override { return m_File; }
    std::optional<std::string> ChooseSaveFile(const std::string&, const std::string&) override { return m_File; }
    std::optional<int> ChooseNumber(const std::string& caption, int min, int max, int initial) override {
        m_strCaption = caption;
        m_Asked = {min, max, initial};
        return m_Number;
    }
    std::optional<std::vector<std::string>> ChooseNames(const std::string& caption,
                                                        const std::vector<std::string>& offered) override {
        m_strCaption = caption;
        m_Offered = offered;
        return m_Names;
    }

    std::optional<std::string> m_File;
    std::optional<int> m_Number;
    std::optional<std::vector<std::string>> m_Names;
    // What the last question was.
    std::string m_strCaption;
    std::vector<int> m_Asked;  // min, max, initial of ChooseNumber
    std::vector<std::string> m_Offered;
};
