#pragma once
// Where the main window opens and how its panes are split, kept in the settings store between
// runs ("Wnd State", "Wnd Left", "Wnd Top", "Wnd Width", "Wnd Height", "Split H", "Split V").

#include <cstdint>

class CProfile;

struct CWindowPlacement {
    bool m_bMaximized = false;
    // A zero width means no stored rectangle: the window system places the window.
    int32_t m_nLeft = 0;
    int32_t m_nTop = 0;
    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
    int32_t m_nSplitH = 200;  // the width of the left column (tree and scheme)
    int32_t m_nSplitV = 260;  // the height of the tree above the scheme

    bool HasRectangle() const { return m_nWidth != 0; }
};

inline constexpr int32_t kMinLeftColumn = 100;

// The stored placement (defaults for a first start; the left column at least 100 pixels).
CWindowPlacement LoadWindowPlacement(const CProfile& profile);
// Stores the splitter sizes always, and the window's state and rectangle unless it is
// minimised (a minimised window's rectangle means nothing on the next start).
void SaveWindowPlacement(CProfile& profile, const CWindowPlacement& placement, bool minimized);
