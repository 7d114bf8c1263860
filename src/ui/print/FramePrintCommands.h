#pragma once
// The window's print and export commands, "Печать...", "Предварительный Просмотр",
// "Настройки Печати..." and "Экспорт Схемы...": what the content view shows, handed to the
// window's printing.

#include "ui/print/FramePrinting.h"

class CMainFrame;

bool IsPrintCommand(int id);
// Runs one of them (any other id does nothing).
void RunPrintCommand(CMainFrame& frame, CFramePrinting& printing, int id);
// What the content view shows, as it is printed: the scheme and the ground it shows, or the
// table with its place in the tree.
CPrintContent ShownContent(CMainFrame& frame);
