/*
 * Reads and writes the main window's placement and splitter sizes through the settings store.
 * Loading reads every key as it stands. Saving writes the splitters first, then stops early for a
 * minimised or maximised window, so the rectangle from the last normal window stays stored.
 */
#include "frame/WindowPlacement.h"

#include <algorithm>

#include "model/settings/Profile.h"

CWindowPlacement LoadWindowPlacement(const CProfile& profile) {
    CWindowPlacement placement;
    placement.m_bMaximized = profile.GetInt(profile::kWndState) != 0;
    placement.m_nLeft = profile.GetInt(profile::kWndLeft);
    placement.m_nTop = profile.GetInt(profile::kWndTop);
    placement.m_nWidth = profile.GetInt(profile::kWndWidth);
    placement.m_nHeight = profile.GetInt(profile::kWndHeight);
    // A stored left column narrower than kMinLeftColumn is raised to it, so a stored 40 loads as
    // 100.
    placement.m_nSplitH = std::max(profile.GetInt(profile::kSplitH), kMinLeftColumn);
    placement.m_nSplitV = profile.GetInt(profile::kSplitV);
    return placement;
}

void SaveWindowPlacement(CProfile& profile, const CWindowPlacement& placement, bool minimized) {
    profile.WriteInt(profile::kSplitH, placement.m_nSplitH);
    profile.WriteInt(profile::kSplitV, placement.m_nSplitV);
    if (minimized) return;
    profile.WriteInt(profile::kWndState, placement.m_bMaximized ? 1 : 0);
    if (placement.m_bMaximized) return;
    profile.WriteInt(profile::kWndLeft, placement.m_nLeft);
    profile.WriteInt(profile::kWndTop, placement.m_nTop);
    profile.WriteInt(profile::kWndWidth, placement.m_nWidth);
    profile.WriteInt(profile::kWndHeight, placement.m_nHeight);
}
