#pragma once
// tav --screenshot: the window laid out offscreen at the size asked, on the node asked,
// rendered to a PNG. It writes nothing to the user's settings.

struct CAppOptions;

// 0 when the picture was written; 2 for a project that cannot be read or a node that is not
// there; 1 when the picture could not be written.
int TakeScreenshot(const CAppOptions& options);
