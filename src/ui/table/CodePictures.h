#pragma once
// The pictures of point codes (16 x 16 bitmaps beside the point-code file), read once each.

#include <QPixmap>
#include <string>

// The picture at path scaled to 16 x 16; a null pixmap when path is empty or unreadable.
const QPixmap& CodePicture(const std::string& path);
