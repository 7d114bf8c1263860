// Qt's own print, preview and page setup dialogs speak Russian with the rest of the window.
#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

#include "ui/ports/QtTranslations.h"

TEST(QtTranslationsTest, QtsOwnDialogsSpeakRussian) {
    QTranslator* translator = InstallQtTranslations();
    ASSERT_NE(translator, nullptr);
    EXPECT_EQ(QCoreApplication::translate("QPrintPreviewDialog", "Print Preview"),
              QStringLiteral("Просмотр печати"));
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("Печать"));
    // The other tests see Qt's own texts, as they expect.
    QCoreApplication::removeTranslator(translator);
    delete translator;
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("Print"));
}
