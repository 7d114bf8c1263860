#include "ui/window/LeftView.h"

#include <QHeaderView>

#include "model/SurveyObject.h"
#include "ui/ports/QtText.h"

namespace {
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
}

QTreeWidgetItem* CLeftView::AddItem(const COutlineNode& node) {
    QTreeWidgetItem* parent = ItemOf(node.m_nParent);
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    SetItemText(item, node.m_strText);
    item->setData(0, kKeyRole, node.m_nKey);
    m_Items[node.m_nKey] = item;
    return item;
}

void CLeftView::BuildTree(const CSurveyObject& object) {
    const QSignalBlocker blocker(this);
    clear();
    m_Items.clear();
    m_Outline.Build(object);
    m_Outline.Walk([this](const COutlineNode& node, int) { AddItem(node); });
}

void CLeftView::OnOutlineChange(const COutlineChange& change) {
    if (!m_Outline.Apply(change)) return;
    const uint32_t key = OutlineKeyOf(change);
    switch (change.m_eChange) {
    case EOutlineChange::Added:
        if (const COutlineNode* node = m_Outline.Find(key)) {
            AddItem(*node);
            // The parts of a planar task (its "Станции" and "Хода") come with it.
            for (const uint32_t child : node->m_Children) AddItem(*m_Outline.Find(child));
        }
        break;
    case EOutlineChange::Deleted:
        if (QTreeWidgetItem* item = ItemOf(key)) {
            const QSignalBlocker blocker(this);
            // The item's children go with it; forget their keys too.
            for (auto it = m_Items.begin(); it != m_Items.end();) {
                QTreeWidgetItem* walk = it->second;
                while (walk && walk != item) walk = walk->parent();
                it = walk ? m_Items.erase(it) : std::next(it);
            }
            delete item;
        }
        break;
    case EOutlineChange::Changed:
        if (QTreeWidgetItem* item = ItemOf(key)) SetItemText(item, change.m_strText);
        break;
    }
}

QTreeWidgetItem* CLeftView::ItemOf(uint32_t key) const {
    const auto found = m_Items.find(key);
    return found == m_Items.end() ? nullptr : found->second;
}

bool CLeftView::SelectKey(uint32_t key) {
    QTreeWidgetItem* item = ItemOf(key);
    if (!item) return false;
    setCurrentItem(item);
    scrollToItem(item);
    return true;
}

uint32_t CLeftView::SelectedKey() const {
    const QList<QTreeWidgetItem*> items = selectedItems();
    return items.isEmpty() ? 0 : KeyOf(items.front());
}

uint32_t CLeftView::KeyOf(const QTreeWidgetItem* item) { return item ? item->data(0, kKeyRole).toUInt() : 0; }

void CLeftView::GoUp() {
    const QList<QTreeWidgetItem*> items = selectedItems();
    if (!items.isEmpty() && items.front()->parent()) setCurrentItem(items.front()->parent());
}

void CLeftView::OnSelectionChanged() {
    const uint32_t key = SelectedKey();
    if (key != 0) emit NodeSelected(ShownNodeKey(key));
}
