#pragma once
// The questions of the table commands as the window's dialogs: the file chooser, the number
// dialog and the tick list.

#include "tables/TableContext.h"

class QWidget;

class CQtTableChoices : public CTableChoices {
public:
    explicit CQtTableChoices(QWidget* parent) : m_pParent(parent) {}

    std::optional<std::string> ChooseOpenFile(const COpenFileQuestion& question) override;
    std::optional<int> ChooseNumber(const CNumberQuestion& question) override;
    std::optional<std::vector<std::string>> ChooseLines(const CChecklistQuestion& question) override;

private:
    QWidget* m_pParent;
};
