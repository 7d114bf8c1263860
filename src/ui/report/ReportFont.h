#pragma once
// The typeface of the report on screen and on paper: DejaVu Sans Mono has Cyrillic and the box
// characters in one width, so the columns of a statement line up whatever the names are.

#include <QFont>

inline QFont ReportFont() {
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPointSize(9);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}
