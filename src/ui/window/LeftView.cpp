/*
 * Keeps a tree widget in step with a CTreeOutline, with m_Items mapping each node key to its item.
 * BuildTree fills the outline, then adds one item per node it walks; OnOutlineChange first applies
 * a change to the outline and then mirrors it in the widget. Each item carries its key under
 * kKeyRole, which KeyOf and SelectedKey read back. A selection change becomes NodeSelected with
 * the key passed through ShownNodeKey, and signal blockers keep rebuilds, deletions and moves from
 * emitting it.
 */
#include "ui/window/LeftView.h"

#include <QHeaderView>

#include "model/SurveyObject.h"
#include "ui/ports/QtText.h"

namespace {
// The item data role that holds the node key; KeyOf reads it back as an unsigned number.
constexpr int kKeyRole = Qt::UserRole;

// The whole text also as the tool tip: a long task name is cut by the narrow left column.
void SetItemText(QTreeWidgetItem* item, const std::string& text) {
    item->setText(0, ToQt(text));
    item->setToolTip(0, ToQt(text));
}
}  // namespace

CLeftView::CLeftView(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformRowHeights(true);
    connect(this, &QTreeWidget::itemSelectionChanged, this, &CLeftView::OnSelectionChanged);
    connect(this, &QTreeWidget::itemClicked, this, &CLeftView::NodeChosen);
    connect(this, &QTreeWidget::itemActivated, this, &CLeftView::NodeChosen);
}

// The item is entered in m_Items before it is placed. PlaceItem finds the parent through that map,
// so a node added before its parent's item exists lands at the top level.
QTreeWidgetItem* CLeftView::AddItem(const COutlineNode& node) {
    auto* item = new QTreeWidgetItem();
    SetItemText(item, node.m_strText);
    item->setData(0, kKeyRole, node.m_nKey);
    m_Items[node.m_nKey] = item;
    PlaceItem(item, node);
    return item;
}

void CLeftView::PlaceItem(QTreeWidgetItem* item, const COutlineNode& node) {
    // The item stands where the outline has its node: an element keeps its collection's place.
    const int index = m_Outline.IndexOf(node.m_nKey);
    // An index that is negative or past the end appends: with index 5 and 3 children the item goes
    // to position 3.
    const auto at = [index](int count) { return index < 0 || index > count ? count : index; };
    if (QTreeWidgetItem* parent = ItemOf(node.m_nParent))
        parent->insertChild(at(parent->childCount()), item);
    else
        insertTopLevelItem(at(topLevelItemCount()), item);
}

void CLeftView::BuildTree(const CSurveyObject& object) {
    // Clearing and refilling the tree emits no itemSelectionChanged, so no NodeSelected is sent
    // while it is rebuilt.
    const QSignalBlocker blocker(this);
    clear();
    m_Items.clear();
    m_Outline.Build(object);
    m_Outline.Walk([this](const COutlineNode& node, int) { AddItem(node); });
}

// The keys come in the map's own order, not the order of the tree.
std::vector<uint32_t> CLeftView::ExpandedKeys() const {
    std::vector<uint32_t> keys;
    for (const auto& [key, item] : m_Items)
        if (item->isExpanded()) keys.push_back(key);
    return keys;
}

void CLeftView::ExpandKeys(const std::vector<uint32_t>& keys) {
    // Keys that have no item in the new tree are skipped.
    for (const uint32_t key : keys)
        if (QTreeWidgetItem* item = ItemOf(key)) item->setExpanded(true);
}

void CLeftView::OnOutlineChange(const COutlineChange& change) {
    // When the outline refuses the change, the widget is left as it was.
    if (!m_Outline.Apply(change)) return;
    const uint32_t key = OutlineKeyOf(change);
    switch (change.m_eChange) {
    case EOutlineChange::Added:
        // The node is added first, so each of its direct children finds the new item as its parent
        // in m_Items.
        if (const COutlineNode* node = m_Outline.Find(key)) {
            AddItem(*node);
            // The parts of a planar task (its "Станции" and "Хода") come with it.
            for (const uint32_t child : node->m_Children) AddItem(*m_Outline.Find(child));
        }
        break;
    case EOutlineChange::Deleted:
        if (QTreeWidgetItem* item = ItemOf(key)) {
            // Deleting the current item would otherwise move the selection and show another node.
            const QSignalBlocker blocker(this);
            // The item's children go with it; forget their keys too.
            for (auto it = m_Items.begin(); it != m_Items.end();) {
                // Walks up from each mapped item. It reaches the deleted item for that item and
                // for each of its descendants, so all their keys are erased. Unrelated items reach
                // null and stay.
                QTreeWidgetItem* walk = it->second;
                while (walk && walk != item) walk = walk->parent();
                it = walk ? m_Items.erase(it) : std::next(it);
            }
            // Deleting a QTreeWidgetItem also deletes its children.
            delete item;
        }
        break;
    case EOutlineChange::Changed:
        // Text and tool tip are both updated, the same as for a new item.
        if (QTreeWidgetItem* item = ItemOf(key)) SetItemText(item, change.m_strText);
        break;
    case EOutlineChange::Moved: {
        QTreeWidgetItem* item = ItemOf(key);
        QTreeWidgetItem* parent = item ? item->parent() : nullptr;
        const COutlineNode* node = m_Outline.Find(key);
        // Only an item that has a parent item and a node in the outline is moved; top-level items
        // stay where they are.
        if (!parent || !node) break;
        // Taking the item out must neither show another node nor fold the item up.
        const QSignalBlocker blocker(this);
        const bool current = currentItem() == item;
        const bool expanded = item->isExpanded();
        // The item is detached from its old parent. PlaceItem then inserts it under the node's
        // parent at the outline's index, which may be a different parent.
        parent->takeChild(parent->indexOfChild(item));
        PlaceItem(item, *node);
        item->setExpanded(expanded);
        if (current) setCurrentItem(item);
        break;
    }
    }
}

QTreeWidgetItem* CLeftView::ItemOf(uint32_t key) const {
    const auto found = m_Items.find(key);
    return found == m_Items.end() ? nullptr : found->second;
}

bool CLeftView::SelectKey(uint32_t key) {
    QTreeWidgetItem* item = ItemOf(key);
    if (!item) return false;
    // In single-selection mode this selects the item, so NodeSelected follows through
    // OnSelectionChanged.
    setCurrentItem(item);
    scrollToItem(item);
    return true;
}

uint32_t CLeftView::SelectedKey() const {
    const QList<QTreeWidgetItem*> items = selectedItems();
    // 0 stands for no selection.
    return items.isEmpty() ? 0 : KeyOf(items.front());
}

// A null item gives 0, the same as no selection.
uint32_t CLeftView::KeyOf(const QTreeWidgetItem* item) { return item ? item->data(0, kKeyRole).toUInt() : 0; }

void CLeftView::GoUp() {
    const QList<QTreeWidgetItem*> items = selectedItems();
    // A top-level item has no parent, so nothing changes.
    if (!items.isEmpty() && items.front()->parent()) setCurrentItem(items.front()->parent());
}

void CLeftView::OnSelectionChanged() {
    const uint32_t key = SelectedKey();
    // An empty selection gives key 0 and emits nothing, so the content keeps the node it shows.
    if (key != 0) emit NodeSelected(ShownNodeKey(key));
}
