// The message boxes: the buttons the core asks for, and the answer the clicked one gives.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "ui/ports/QtPrompt.h"

namespace {

// Clicks the button with the given text in the box that opens next.
void ClickWhenShown(const QString& text) {
    // The zero timeout runs the lambda from the event loop, which the box's modal loop inside Ask
    // spins, so by then the box is open.
    QTimer::singleShot(0, [text] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            // Skips every other top-level widget and any box from an earlier case that is no
            // longer visible.
            if (!box || !box->isVisible()) continue;
            for (QAbstractButton* button : box->buttons()) {
                // Matches the full shown text; every button carrying that text is clicked.
                if (button->text() == text) button->click();
            }
        }
    });
}

}  // namespace

TEST(QtPrompt, EachButtonGivesItsAnswer) {
    const struct {
        EPromptButtons m_eButtons;
        const char* m_szClick;
        EPromptAnswer m_eAnswer;
    } cases[] = {
        {EPromptButtons::YesNo, "Да", EPromptAnswer::Yes},
        {EPromptButtons::YesNo, "Нет", EPromptAnswer::No},
        {EPromptButtons::YesNoCancel, "Отмена", EPromptAnswer::Cancel},
        {EPromptButtons::YesAllNoAll, "Да для всех", EPromptAnswer::YesAll},
        {EPromptButtons::YesAllNoAll, "Нет для всех", EPromptAnswer::NoAll},
    };
    // One prompt serves every case; each case queues its click before Ask blocks.
    CQtPrompt prompt;
    for (const auto& c : cases) {
        // The click has to be queued before the call, because Ask returns only once a button is
        // pressed.
        ClickWhenShown(QString::fromUtf8(c.m_szClick));
        EXPECT_EQ(prompt.Ask("Заменить пункт?", "ВНИМАНИЕ", c.m_eButtons, EPromptIcon::Question), c.m_eAnswer)
            << c.m_szClick;
    }
}

TEST(QtPrompt, TheBoxShowsTheCaptionAndText) {
    QString caption, text;
    // Captures by reference; the lambda runs while Inform is blocked, so caption and text are
    // filled before the checks read them.
    QTimer::singleShot(0, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible()) continue;
            caption = box->windowTitle();
            text = box->text();
            // Any button closes the box and lets Inform return.
            box->buttons().front()->click();
        }
    });
    CQtPrompt prompt;
    prompt.Inform("Файл a.tvb поврежден!", "TAV", EPromptIcon::Error);
    EXPECT_EQ(caption, QStringLiteral("TAV"));
    EXPECT_EQ(text, QString::fromUtf8("Файл a.tvb поврежден!"));
}
