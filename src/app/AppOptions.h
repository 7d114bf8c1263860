#pragma once
// The command line of tav.

#include <cstdint>
#include <optional>
#include <string>

struct CAppOptions {
    std::string m_strProject;     // the project to open; empty: the most recent one
    std::string m_strScreenshot;  // render the window offscreen to this PNG and exit
    std::optional<uint32_t> m_nNode;  // the tree node to select first (as tav-cli tree prints it)
    std::string m_strHelpTopic;   // render the help window on this topic instead of the main window
    int m_nWidth = 1280;
    int m_nHeight = 800;
    std::string m_strError;       // set when the command line cannot be understood
};

CAppOptions ParseAppOptions(int argc, const char* const* argv);
