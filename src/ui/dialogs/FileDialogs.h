#pragma once
// The file choices of the document commands. The window asks through this class so that tests
// and the screenshot mode can answer without a dialog.

#include <QString>

class QWidget;

class CFileDialogs {
public:
    virtual ~CFileDialogs() = default;
    // "Открыть": a project file or a legacy archive, starting in folder; empty when cancelled.
    virtual QString ChooseProjectToOpen(QWidget* parent, const QString& folder);
    // "Сохранить как": a .tvb name (the suffix added when missing).
    virtual QString ChooseProjectToSave(QWidget* parent, const QString& suggested);
    // "Импорт": the project to merge (".tvb" added to a name without an extension).
    virtual QString ChooseProjectToMerge(QWidget* parent, const QString& folder);
};
