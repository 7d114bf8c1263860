#pragma once
// When the window's commands are enabled and ticked, and which tool bars a node shows: the
// rules the menus and tool bars follow, decided from what the content view shows.

#include <cstdint>
#include <string>
#include <vector>

// What the content view shows when the window asks.
struct CContentState {
    uint8_t m_nNodeKind = 0;        // the kind of the node shown (see NodeKinds.h)
    bool m_bRowsSelected = false;   // the table has at least one selected row
    bool m_bChangesPending = false; // an import changed the project and the views have not caught up
    bool m_bModelOffers = false;    // the node's model offers the command asked about
    bool m_bSecondsFlag = false;    // the object's angles are taken with seconds
    bool m_bAzimuthsEnabled = false;  // "DU Enabled"
    bool m_bJournalLayout = false;  // the table is in journal layout
    bool IsScheme() const;
};

struct CCommandState {
    bool m_bEnabled = true;
    bool m_bChecked = false;
    std::string m_strToolTip;  // what the button says of its state ("": its own tool tip)
};

// The tool tips of "Формат угловых значений": which form of angles is on.
inline constexpr const char* kSecondsOnToolTip = "Ввод секунд включен: углы в градусах, минутах и секундах";
inline constexpr const char* kSecondsOffToolTip = "Ввод секунд выключен: углы в градусах и минутах с долями";

// The state of a command of the content view; commands the view does not decide are enabled.
CCommandState ContentCommandState(int id, const CContentState& state);

// The tool bars (by their numbers, see FrameToolBars) shown for a node kind: the main bar and
// the angle-format bar always, and the bar of the node's part of the project.
std::vector<int> ToolBarsOfNode(uint8_t nodeKind);
