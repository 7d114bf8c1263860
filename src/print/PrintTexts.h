#pragma once
// What the window's printing tells the user.

// The printer could not be started (no printer, a file that cannot be written).
inline constexpr const char* kPageNotPrinted = "Документ не напечатан: не удалось начать печать на выбранном принтере.";
// The caption of the print preview window.
inline constexpr const char* kPreviewCaption = "Предварительный просмотр";
