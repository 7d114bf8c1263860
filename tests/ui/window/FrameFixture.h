#pragma once
// A main window over a settings store in memory, with file dialogs and message boxes answered
// by the test, and a way to answer the next modal dialog the window opens.

#include <QApplication>
#include <QString>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "model/settings/Profile.h"
#include "ui/dialogs/FileDialogs.h"
#include "ui/window/MainFrame.h"

namespace {

const QString kDemo = QStringLiteral(TAV_EXAMPLES_DIR "/demo.tvb");
constexpr uint32_t kDemoTask = 0x0001018E;
constexpr uint32_t kDemoStation = 0x0001018F;

// File dialogs that answer with the paths set beforehand.
class CAnsweringDialogs : public CFileDialogs {
public:
    QString m_strOpen, m_strSave, m_strMerge;
    QString ChooseProjectToOpen(QWidget*, const QString&) override { return m_strOpen; }
    QString ChooseProjectToSave(QWidget*, const QString&) override { return m_strSave; }
    QString ChooseProjectToMerge(QWidget*, const QString&) override { return m_strMerge; }
};

class FrameFixture : public ::testing::Test {
protected:
    FrameFixture() {
        auto dialogs = std::make_unique<CAnsweringDialogs>();
        m_pDialogs = dialogs.get();
        m_Frame.SetFileDialogs(std::move(dialogs));
        m_Frame.Prompt().SetAnswerHook([this](const std::string& text, EPromptButtons) {
            m_Messages.push_back(text);
            return m_eAnswer;
        });
    }

    // Once the window's next modal dialog of that class is up, answer runs on it (and should
    // close it); a test that expects a dialog checks that the answer ran.
    template <class TDialog>
    void AnswerNextDialog(std::function<void(TDialog&)> answer) {
        QTimer::singleShot(0, [answer = std::move(answer)] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<TDialog*>(widget); dialog && dialog->isVisible()) {
                    answer(*dialog);
                    return;
                }
        });
    }

    CMemoryProfile m_Profile;
    CMainFrame m_Frame{m_Profile};
    CAnsweringDialogs* m_pDialogs;
    std::vector<std::string> m_Messages;
    EPromptAnswer m_eAnswer = EPromptAnswer::No;
};

}  // namespace
