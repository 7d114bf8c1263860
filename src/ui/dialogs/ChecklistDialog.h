#pragma once
// A list of lines to tick with "Да" and "Отмена": the point choosers of the design catalogue
// ("Выбор добавляемых точек", "Трасса") and the merge's group chooser. The ticks live in a
// CChecklist; the dialog shows its columns and passes clicks and Space on to it.

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "tables/Checklist.h"

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

class CChecklistDialog : public QDialog {
    Q_OBJECT
public:
    CChecklistDialog(const CChecklistQuestion& question, QWidget* parent);
    const CChecklist& List() const { return m_List; }
    QTreeWidget* View() const { return m_pView; }

private:
    void OnItemChanged(QTreeWidgetItem* item, int column);
    void SetAll(bool checked);
    void ShowCount();

    CChecklist m_List;
    QTreeWidget* m_pView;
    QLabel* m_pCount;
};

// Shows the question; the ticked lines in list order, or nullopt when cancelled.
std::optional<std::vector<std::string>> AskChecklist(QWidget* parent, const CChecklistQuestion& question);
