/*
 * Shows a CChecklist as a tree of checkable lines with several columns, plus buttons to tick or
 * clear every line and a label with the checklist's count text. The CChecklist copy inside the
 * dialog holds the ticks. Each click reaches it through OnItemChanged, while the bulk buttons
 * change it first and then mirror it onto the items. AskChecklist returns the chosen lines only on
 * "Да".
 */
#include "ui/dialogs/ChecklistDialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/dialogs/DialogButtons.h"
#include "ui/ports/QtText.h"

CChecklistDialog::CChecklistDialog(const CChecklistQuestion& question, QWidget* parent)
    : QDialog(parent), m_List(question), m_pView(new QTreeWidget(this)), m_pCount(new QLabel(this)) {
    setWindowTitle(ToQt(question.m_strCaption));
    m_pView->setRootIsDecorated(false);
    m_pView->setUniformRowHeights(true);
    m_pView->setAllColumnsShowFocus(true);
    m_pView->setColumnCount(static_cast<int>(m_List.GetColumnCount()));
    QStringList captions;
    for (size_t column = 0; column < m_List.GetColumnCount(); ++column) captions << ToQt(m_List.GetColumn(column));
    m_pView->setHeaderLabels(captions);
    // The header is hidden only for a single column with an empty caption, where it would show
    // nothing.
    m_pView->setHeaderHidden(m_List.GetColumnCount() == 1 && m_List.GetColumn(0).empty());

    // Items are gathered in a list and added in one call. The itemChanged connection is made only
    // afterwards, so the initial check states never reach OnItemChanged.
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(m_List.GetLineCount()));
    for (size_t line = 0; line < m_List.GetLineCount(); ++line) {
        auto* item = new QTreeWidgetItem;
        for (size_t column = 0; column < m_List.GetColumnCount(); ++column) {
            item->setText(static_cast<int>(column), ToQt(m_List.GetField(line, column)));
            // Coordinates line up on the decimal point.
            if (column > 0) item->setTextAlignment(static_cast<int>(column), Qt::AlignRight | Qt::AlignVCenter);
        }
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(0, m_List.IsChecked(line) ? Qt::Checked : Qt::Unchecked);
        items.push_back(item);
    }
    m_pView->addTopLevelItems(items);
    // Every column as wide as its widest field with room between them; numbers line up right
    // under captions aligned the same way.
    m_pView->header()->setStretchLastSection(m_pView->columnCount() == 1);
    for (int column = 0; column < m_pView->columnCount(); ++column) {
        m_pView->resizeColumnToContents(column);
        m_pView->setColumnWidth(column, m_pView->columnWidth(column) + 16);
        if (column > 0) m_pView->headerItem()->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
    if (!items.isEmpty()) m_pView->setCurrentItem(items.front());
    connect(m_pView, &QTreeWidget::itemChanged, this, &CChecklistDialog::OnItemChanged);

    auto* all = new QPushButton(QString::fromUtf8("Отметить все"), this);
    auto* none = new QPushButton(QString::fromUtf8("Снять отметки"), this);
    // These buttons are not auto-default, so having focus doesn't make either of them the button
    // that Enter presses.
    all->setAutoDefault(false);
    none->setAutoDefault(false);
    connect(all, &QPushButton::clicked, this, [this] { SetAll(true); });
    connect(none, &QPushButton::clicked, this, [this] { SetAll(false); });
    auto* tools = new QHBoxLayout;
    tools->addWidget(all);
    tools->addWidget(none);
    tools->addStretch();
    tools->addWidget(m_pCount);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pView);
    layout->addLayout(tools);
    layout->addWidget(MakeYesCancelButtons(this));
    ShowCount();

    // Wide enough for every column, never beyond the screen.
    const int wanted = m_pView->header()->length() + 60;
    const QRect screen = parent && parent->screen() ? parent->screen()->availableGeometry() : QRect(0, 0, 1280, 800);
    resize(std::clamp(wanted, 360, screen.width() * 9 / 10), std::min(480, screen.height() * 8 / 10));
}

void CChecklistDialog::OnItemChanged(QTreeWidgetItem* item, int column) {
    // Only the check column carries ticks.
    if (column != 0) return;
    const int line = m_pView->indexOfTopLevelItem(item);
    if (line < 0) return;
    m_List.SetChecked(static_cast<size_t>(line), item->checkState(0) == Qt::Checked);
    ShowCount();
}

void CChecklistDialog::SetAll(bool checked) {
    m_List.SetAll(checked);
    // Signals are blocked while the items are re-ticked, because the checklist already holds the
    // new state. Without this, every item would call OnItemChanged and recount once per line.
    const QSignalBlocker blocker(m_pView);
    for (int line = 0; line < m_pView->topLevelItemCount(); ++line)
        m_pView->topLevelItem(line)->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    ShowCount();
}

void CChecklistDialog::ShowCount() { m_pCount->setText(ToQt(m_List.CountText())); }

std::optional<std::vector<std::string>> AskChecklist(QWidget* parent, const CChecklistQuestion& question) {
    CChecklistDialog dialog(question, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.List().Chosen();
}
