#pragma once
// How a report line is set on screen and on paper. DejaVu Sans Mono has Cyrillic and the box
// characters in one width, so the columns of a statement line up whatever the names are. A line
// feed kept inside a quoted report line is set as a blank: every report line is one line of type.

#include <QFont>
#include <QString>
#include <string>

#include "ui/ports/QtText.h"

inline QFont ReportFont() {
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPointSize(9);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

inline QString ReportLineText(const std::string& line) {
    QString text = ToQt(line);
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}
