// The splash window: shown once, closed by its timer or by the first key or click, which it
// keeps for itself.
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include "ui/dialogs/Splash.h"

TEST(Splash, AKeyClosesItAndGoesNoFurther) {
    QLineEdit edit;
    edit.show();
    QPointer<QWidget> splash = ShowSplash(&edit);
    ASSERT_TRUE(splash);
    EXPECT_EQ(ShowSplash(&edit), splash.data());  // not created again while it exists
    EXPECT_EQ(splash->size(), QSize(500, 339));
    QTest::keyClick(&edit, Qt::Key_A);
    EXPECT_TRUE(edit.text().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!splash, 1000);
    QTest::keyClick(&edit, Qt::Key_B);
    EXPECT_EQ(edit.text(), QStringLiteral("b"));
}

TEST(Splash, ItClosesItselfAfterItsTime) {
    QPointer<QWidget> splash = ShowSplash(nullptr);
    ASSERT_TRUE(splash);
    QTest::qWait(kSplashMilliseconds / 2);
    EXPECT_TRUE(splash);
    QTRY_VERIFY_WITH_TIMEOUT(!splash, 3000);
}
