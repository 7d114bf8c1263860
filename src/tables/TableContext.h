#pragma once
// What a table model works with besides its sheet: the open project, the settings store, the
// message boxes, the report window, the tree, and the choices a command needs from the user
// (a file name, a number, some names). The window fills the ports with its dialogs; tav-cli and
// the tests fill them with answers given in advance.

#include <optional>
#include <string>
#include <vector>

#include "outline/TreeOutline.h"

class CProfile;
class CPrompt;
class CProgress;
class CReportSink;
class CSurveyObject;

// The questions a command asks that a message box cannot: each answers nullopt when the user
// cancels.
class CTableChoices {
public:
    virtual ~CTableChoices() = default;
    // A file to read (filter: "Файлы задач (*.tpn)" and the like).
    virtual std::optional<std::string> ChooseOpenFile(const std::string& caption, const std::string& filter) = 0;
    // A file to write.
    virtual std::optional<std::string> ChooseSaveFile(const std::string& caption, const std::string& filter) = 0;
    // A whole number in min..max, offered with initial.
    virtual std::optional<int> ChooseNumber(const std::string& caption, int min, int max, int initial) = 0;
    // Some of the offered names, in the order the user gives them.
    virtual std::optional<std::vector<std::string>> ChooseNames(const std::string& caption,
                                                                const std::vector<std::string>& offered) = 0;
};

// Where a table tells the tree of an element it added, deleted or renamed.
class COutlineSink {
public:
    virtual ~COutlineSink() = default;
    virtual void OnOutlineChange(const COutlineChange& change) = 0;
};

struct CTableContext {
    CSurveyObject& m_Object;
    CProfile& m_Profile;
    CPrompt& m_Prompt;
    CReportSink& m_Report;
    CTableChoices* m_pChoices = nullptr;  // null: every choice is cancelled
    COutlineSink* m_pOutline = nullptr;   // null: nobody follows the changes
    CProgress* m_pProgress = nullptr;
};
