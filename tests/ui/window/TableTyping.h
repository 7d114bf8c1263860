#pragma once
// Typing into the table of the main window as a user does: a mouse click on the cell, the
// cell's text selected with End and Shift+Home, then one key event per character (as any
// keyboard layout sends them; QTest::keyClicks cannot send Cyrillic).

#include <QString>
#include <QTest>
#include <gtest/gtest.h>

#include "grid/GridLayout.h"
#include "ui/table/TableBox.h"

inline void ClickCell(CTableBox& box, int row, int column, int sub = -1) {
    const CGridRect rect = GetCellRect(*box.GetSheet(), box.Controller().GetScroll(), row, column, sub);
    ASSERT_GT(rect.m_nWidth, 0);
    QTest::mouseClick(box.viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(rect.m_nX + rect.m_nWidth / 2, rect.m_nY + rect.m_nHeight / 2));
}

inline void TypeKeys(CTableBox& box, const QString& text) {
    for (const QChar ch : text) QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

inline void TypeIntoCell(CTableBox& box, int row, int column, int sub, const QString& text) {
    ClickCell(box, row, column, sub);
    QTest::keyClick(&box, Qt::Key_End);
    QTest::keyClick(&box, Qt::Key_Home, Qt::ShiftModifier);
    TypeKeys(box, text);
}
