#pragma once
// The picture of the splash window and the about box (500 x 339 pixels), drawn by the program.

#include <QPixmap>

QPixmap ProgramPicture();
