/*
 * Loads Qt's own Russian translations, the qtbase files for ru_RU or ru, from Qt's translations
 * folder into a translator parented to the application.
 */
#include "ui/ports/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QTranslator* InstallQtTranslations() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        // A translator that failed to load or install is deleted here; otherwise the application
        // would keep it as a child.
        delete translator;
        return nullptr;
    }
    return translator;
}
