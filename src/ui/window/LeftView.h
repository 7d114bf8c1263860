#pragma once
// CLeftView: the project's outline as a tree widget. Selecting an item tells the window which
// node to show (a task shows its stations, "Съемочные работы" the polar survey); the tables'
// change notifications add, remove, rename and move items without building the tree again.

#include <QTreeWidget>
#include <vector>
#include <cstdint>
#include <unordered_map>

#include "outline/TreeOutline.h"
#include "tables/TableContext.h"

class CSurveyObject;

class CLeftView : public QTreeWidget, public COutlineSink {
    Q_OBJECT
public:
    explicit CLeftView(QWidget* parent = nullptr);

    // Builds the outline of the object anew; no item is selected afterwards.
    void BuildTree(const CSurveyObject& object);
    // The nodes shown open, and opening them again after the tree was built anew (a merge).
    std::vector<uint32_t> ExpandedKeys() const;
    void ExpandKeys(const std::vector<uint32_t>& keys);
    void OnOutlineChange(const COutlineChange& change) override;

    // Selects the item of the key (and so shows its node); false when there is none.
    bool SelectKey(uint32_t key);
    uint32_t SelectedKey() const;
    QTreeWidgetItem* ItemOf(uint32_t key) const;
    static uint32_t KeyOf(const QTreeWidgetItem* item);
    const CTreeOutline& Outline() const { return m_Outline; }
    // "Переход вверх": selects the parent of the selected item.
    void GoUp();

signals:
    // The node to show: the selected key after the selection rules.
    void NodeSelected(uint32_t shownKey);
    // The user chose the selected item (a click on it, or Enter): the keyboard goes on to its
    // content. Moving through the tree with the arrow keys chooses nothing.
    void NodeChosen();

private:
    QTreeWidgetItem* AddItem(const COutlineNode& node);
    // Puts an item without a parent where the outline has its node.
    void PlaceItem(QTreeWidgetItem* item, const COutlineNode& node);
    void OnSelectionChanged();

    CTreeOutline m_Outline;
    std::unordered_map<uint32_t, QTreeWidgetItem*> m_Items;
};
