/*
 * Wraps the Qt file dialogs for opening, saving and merging a project. The save and merge paths
 * get a ".tvb" suffix when the chosen name has none.
 */
#include "ui/dialogs/FileDialogs.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

QString WithSuffix(const QString& path) {
    // An empty (cancelled) path stays empty. "plan" becomes "plan.tvb", while "plan.old" is kept
    // as chosen.
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
    return path + QStringLiteral(".tvb");
}

}  // namespace

QString CFileDialogs::ChooseProjectToOpen(QWidget* parent, const QString& folder) {
    return QFileDialog::getOpenFileName(parent, QString::fromUtf8("Открыть"), folder,
                                        QStringLiteral("TVB Files (*.tvb);;TAV Files (*.tvp);;All Files (*)"));
}

QString CFileDialogs::ChooseProjectToSave(QWidget* parent, const QString& suggested) {
    QFileDialog dialog(parent, QString::fromUtf8("Сохранить как"), suggested, QStringLiteral("TVB Files (*.tvb)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("tvb"));
    // Cancelling, or a dialog with no selected file, gives an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return WithSuffix(dialog.selectedFiles().front());
}

QString CFileDialogs::ChooseProjectToMerge(QWidget* parent, const QString& folder) {
    const QString path = QFileDialog::getOpenFileName(parent, QString::fromUtf8("Импорт"), folder,
                                                      QString::fromUtf8("Файлы TVB V5 (*.tvb)"));
    return WithSuffix(path);
}
