#pragma once
// "Выбор добавляемых групп": the parts of the other project the user ticks for the merge.

#include <QDialog>
#include <cstdint>
#include <optional>
#include <vector>

class QListWidget;
class CSurveyObject;

class CMergeGroupsDialog : public QDialog {
    Q_OBJECT
public:
    CMergeGroupsDialog(const CSurveyObject& source, QWidget* parent);
    // The ticked groups as EMergeGroup bits.
    uint32_t ChosenGroups() const;
    QListWidget* List() const { return m_pList; }

private:
    QListWidget* m_pList;
};

// Shows the chooser; the ticked groups, or nullopt when cancelled.
std::optional<uint32_t> ChooseMergeGroups(QWidget* parent, const CSurveyObject& source);
