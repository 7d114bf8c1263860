#pragma once
// What a table model works with besides its sheet: the open project, the settings store, the
// message boxes, the report window, the tree, the status bar, and the choices a command needs
// from the user (a file name, a number, some names). The window fills the ports with its
// dialogs; tav-cli and the tests fill them with answers given in advance.

#include <optional>
#include <string>
#include <vector>

#include "outline/TreeOutline.h"

class CCodeTables;
class CProfile;
class CPrompt;
class CProgress;
class CReportSink;
class CSurveyObject;

// "Открыть" for a file to read: the dialog offers filter and adds the extension to a name
// typed without one.
struct COpenFileQuestion {
    std::string m_strCaption;
    std::string m_strFilter;     // "Файл задачи плановой сети (*.tpn)"
    std::string m_strExtension;  // "tpn"
};

// A whole number in m_nMin..m_nMax, shown between two texts.
struct CNumberQuestion {
    std::string m_strCaption;
    std::string m_strBefore;
    std::string m_strAfter;
    int m_nMin = 0;
    int m_nMax = 0;
    int m_nInitial = 0;
};

// Lines to tick: each line holds one field per column, separated by tabs.
struct CChecklistQuestion {
    std::string m_strCaption;
    std::vector<std::string> m_Columns;
    std::vector<std::string> m_Lines;
    std::vector<bool> m_Checked;  // ticked when the list opens; shorter than m_Lines: the rest unticked
};

// The questions a command asks that a message box cannot: each answers nullopt when the user
// cancels.
class CTableChoices {
public:
    virtual ~CTableChoices() = default;
    virtual std::optional<std::string> ChooseOpenFile(const COpenFileQuestion& question) = 0;
    virtual std::optional<int> ChooseNumber(const CNumberQuestion& question) = 0;
    // The ticked lines, in the order of the list.
    virtual std::optional<std::vector<std::string>> ChooseLines(const CChecklistQuestion& question) = 0;
};

// Where a table tells the tree of an element it added, deleted or renamed.
class COutlineSink {
public:
    virtual ~COutlineSink() = default;
    virtual void OnOutlineChange(const COutlineChange& change) = 0;
};

// Where a table tells the user in passing of something it did on its own (a point it added to
// the catalogue for a typed name), without a box: the window's status bar.
class CNoticeSink {
public:
    virtual ~CNoticeSink() = default;
    virtual void OnNotice(const std::string& text) = 0;
};

struct CTableContext {
    CSurveyObject& m_Object;
    CProfile& m_Profile;
    CPrompt& m_Prompt;
    CReportSink& m_Report;
    CTableChoices* m_pChoices = nullptr;  // null: every choice is cancelled
    COutlineSink* m_pOutline = nullptr;   // null: nobody follows the changes
    CProgress* m_pProgress = nullptr;
    const CCodeTables* m_pCodes = nullptr;  // null: the code columns offer no lists
    CNoticeSink* m_pNotices = nullptr;      // null: nobody is told
};
