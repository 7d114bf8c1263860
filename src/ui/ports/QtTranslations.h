#pragma once
// Qt's own dialogs (printing, print preview, page setup, files) and buttons speak Russian, as
// the rest of the window does, whatever the user's locale: Qt's Russian translations are loaded
// from the Qt installation (Debian package qt6-translations-l10n).

class QTranslator;

// Installs the translator into the application, which owns it; null (nothing changes) when the
// translations cannot be found.
QTranslator* InstallQtTranslations();
