#pragma once
// "Сведения о программе": the program's picture with the machine's memory and the free space
// of the file system holding the current folder written over it.

#include <QDialog>

class CAboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDialog(QWidget* parent);
    const QString& MemoryLine() const { return m_strMemory; }
    const QString& DiskLine() const { return m_strDisk; }

private:
    QString m_strMemory;
    QString m_strDisk;
};
