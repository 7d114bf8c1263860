#pragma once
// The pictures of the main tool bar's buttons, drawn by the program (no image files to ship).

#include <QIcon>

// The picture of a command of the main tool bar; a null icon for one without a picture.
QIcon ToolIcon(int commandId);
