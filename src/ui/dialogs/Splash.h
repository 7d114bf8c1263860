#pragma once
// The splash window: the program's picture, centred over the main window for 750 ms, or until
// any key or mouse button (which it takes for itself).

class QWidget;

inline constexpr int kSplashMilliseconds = 750;

// Shows the splash once; a second call while one is shown does nothing. Returns the window.
QWidget* ShowSplash(QWidget* over);
