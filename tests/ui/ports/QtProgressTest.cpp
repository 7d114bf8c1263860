#include <QProgressDialog>
#include <QWidget>
#include <gtest/gtest.h>

#include "ui/ports/QtProgress.h"

// A progress cancelled during one computation must not stop the next one.
TEST(QtProgressTest, FinishClosesTheDialogAndTheNextComputationStartsUncancelled) {
    QWidget window;
    CQtProgress progress(&window);
    ASSERT_TRUE(progress.Report(1, 10));
    QProgressDialog* dialog = window.findChild<QProgressDialog*>();
    ASSERT_NE(dialog, nullptr);
    dialog->cancel();
    EXPECT_FALSE(progress.Report(2, 10));
    progress.Finish();
    EXPECT_EQ(window.findChild<QProgressDialog*>(), nullptr);
    EXPECT_TRUE(progress.Report(1, 10));
}
