#pragma once
// Drives the settings dialog the way a user does: a click on a row's value, typing, Enter, a
// pick in the drop-down list, "Да" or "Отмена". EditSettings runs the dialog modally, so the
// steps are run from the event loop once it is open.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

#include "frame/settings/SettingEntries.h"
#include "ui/tools/SettingsDialog.h"
#include "ui/tools/SettingsList.h"

namespace settings_driver {

// The row of the first entry with this label.
inline int RowOf(const char* label) {
    const std::vector<CSettingEntry>& entries = SettingEntries();
    for (size_t row = 0; row < entries.size(); ++row)
        if (entries[row].m_strLabel == label) return static_cast<int>(row);
    ADD_FAILURE() << "no row " << label;
    return 0;
}

inline void ClickValue(CSettingsList* list, int row) {
    list->scrollTo(list->model()->index(row, 1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->ValueRect(row).center());
}

// Types into a number row and takes it with Enter.
inline void TypeNumber(CSettingsList* list, int row, const char* text) {
    ClickValue(list, row);
    QWidget* editor = list->OpenEditor();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // a refusal is told once the editor has closed
}

// Opens a choice row's drop-down list and moves down it by steps (up when negative) before
// taking the item.
inline void Choose(CSettingsList* list, int row, int steps) {
    ClickValue(list, row);
    auto* combo = qobject_cast<QComboBox*>(list->OpenEditor());
    ASSERT_NE(combo, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([combo] { return combo->view()->isVisible(); }));  // it drops down by itself
    for (int i = 0; i < std::abs(steps); ++i) QTest::keyClick(combo->view(), steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(combo->view(), Qt::Key_Return);
    QCoreApplication::processEvents();
}

inline QString ValueText(CSettingsList* list, int row) { return list->model()->index(row, 1).data().toString(); }

inline void PressButton(QDialog& dialog, const char* caption) {
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        if (button->text() == QString::fromUtf8(caption)) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
}

// Runs the steps on the settings dialog once it is shown (the caller then opens it modally).
inline void WhenOpen(std::function<void(CSettingsDialog&)> steps) {
    QTimer::singleShot(0, [steps = std::move(steps)] {
        auto* dialog = qobject_cast<CSettingsDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        if (!QTest::qWaitForWindowActive(dialog)) return;
        steps(*dialog);
    });
}

}  // namespace settings_driver
