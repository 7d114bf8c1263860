#pragma once
// The user's manual: which page of the help folder explains a node of the tree, a dialog or a
// command of the window, and where the help folder is looked for. The pages are HTML files in
// Russian shipped with the program (data/help, installed into share/tav/help); a topic is a page
// file name, optionally followed by "#" and an anchor inside it.

#include <cstdint>
#include <string>
#include <vector>

inline constexpr const char* kHelpContentsPage = "index.html";
inline constexpr const char* kHelpFirstStepsPage = "first-steps.html";
// The page of the main window, whose anchors "cmd-<id>" explain each command.
inline constexpr const char* kHelpWindowPage = "window.html";

// The help window's buttons and captions.
inline constexpr const char* kHelpBack = "Назад";
inline constexpr const char* kHelpForward = "Вперед";
inline constexpr const char* kHelpContents = "Содержание";
inline constexpr const char* kHelpCaption = "Помощь TAV";

// The window's title for a page titled so: "<title> - Помощь TAV", or the caption alone.
std::string HelpWindowTitle(const std::string& pageTitle);
// What the window shows when no folder holds the pages: the folders looked in, one a line.
std::string HelpMissingText(const std::vector<std::string>& triedFolders);

// The dialogs and windows that have a page of their own.
enum class EHelpDialog {
    Calculator,       // "Калькулятор угловых величин"
    Settings,         // "Параметры"
    Characteristics,  // "Характеристики объекта"
    MergeGroups,      // "Выбор добавляемых групп" of the project import
    ChoosePoints,     // "Выбор добавляемых точек" of the design catalogue's import
    StakeOut,         // "Расчет выносных элементов"
    Report,           // the report window "Отчет"
};

// The page of a node kind (see NodeKinds.h): every kind the tree shows has one; a kind that
// shows another node's table ("Съемочные работы", "Проектные данные", a planar task) has the
// page of that table. The contents page for a number that is no node kind.
std::string HelpPageOfNode(uint8_t nodeKind);

// The topic of a dialog.
std::string HelpTopicOfDialog(EHelpDialog dialog);

// The topic explaining a command of the menus and tool bars: its paragraph on the window's
// page ("window.html#cmd-<id>"); the window's page itself for an id it does not explain.
std::string HelpTopicOfCommand(int commandId);
// The commands the window's page explains, each under its anchor "cmd-<id>".
const std::vector<int>& HelpedCommands();

// What a click in the context help mode (Shift+F1) points at.
struct CHelpTarget {
    enum class EKind { Other, TreeNode, Command };
    EKind m_eKind = EKind::Other;
    uint8_t m_nNodeKind = 0;  // TreeNode: the kind of the node clicked
    int m_nCommand = 0;       // Command: the id of the button or menu item clicked
};
// The topic a context help click opens: a tree item's page, a command's paragraph, and for
// anything else (the table, the scheme, the window's frame) the page of the node shown.
std::string ContextHelpTopic(const CHelpTarget& target, uint8_t shownNodeKind);

// Every page the manual consists of (file names), the contents page first: the pages of the
// nodes, of the dialogs and of the window, without repetitions.
std::vector<std::string> HelpPages();

// The page part of a topic ("catalog.html#codes" gives "catalog.html").
std::string HelpPageOfTopic(const std::string& topic);

// The folders tried, in order, for the help pages of a program whose executable lies in the
// given folder: the installed layout (<prefix>/bin next to <prefix>/share/tav/help), then the
// build tree (the executable one or two folders deeper than share/tav/help of the build).
std::vector<std::string> HelpFolderCandidates(const std::string& executableFolder);
