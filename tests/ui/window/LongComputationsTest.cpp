// Long computations in the window: each one closes its progress when it ends, so the window is
// free again and the next one starts un-cancelled.

#include <QProgressDialog>
#include <algorithm>
#include <string>

#include "FrameFixture.h"
#include "frame/FrameCommands.h"
#include "ui/report/ReportDlg.h"
#include "ui/report/ReportView.h"

namespace {

class LongComputationsTest : public FrameFixture {
protected:
    // Runs a command of the demo task; afterwards no progress dialog may be left, and a user
    // closing one that was left would stop every later search.
    void RunOnTask(int command) {
        ASSERT_TRUE(m_Frame.SelectNode(kDemoTask));
        m_Frame.UpdateCommandStates();
        ASSERT_TRUE(m_Frame.Action(command)->isEnabled()) << command;
        m_Frame.RunCommand(command);
        const QList<QProgressDialog*> left = m_Frame.findChildren<QProgressDialog*>();
        EXPECT_TRUE(left.isEmpty()) << command;
        for (QProgressDialog* dialog : left) dialog->cancel();
    }
    bool ReportSays(const std::string& text) {
        const std::vector<std::string>& lines = m_Frame.ReportDialog().View().Lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
};

}  // namespace

TEST_F(LongComputationsTest, TwoBlunderSearchesAndAnAdjustmentEachEndWithTheirReport) {
    ASSERT_TRUE(m_Frame.OpenProject(kDemo));
    m_eAnswer = EPromptAnswer::Yes;  // compute the approximate coordinates again
    for (int search = 0; search < 2; ++search) {
        SCOPED_TRACE(search);
        RunOnTask(kCmdSearchErrors);
        EXPECT_FALSE(ReportSays("Поиск ошибок прерван пользователем."));
        EXPECT_TRUE(ReportSays("Объект: Учебный участок «Заречье»"));
    }
    RunOnTask(kCmdPlanAdjust);
    EXPECT_TRUE(ReportSays("Объект: Учебный участок «Заречье»"));
}
