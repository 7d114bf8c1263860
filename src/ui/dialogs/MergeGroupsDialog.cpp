/*
 * Lists the groups of the source project that a merge can add, each with its record count and
 * ticked at the start. The ticked groups are folded into one bit mask. ChooseMergeGroups runs the
 * dialog and returns the mask only on "Да".
 */
#include "ui/dialogs/MergeGroupsDialog.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

#include "frame/MergeGroups.h"
#include "ui/dialogs/DialogButtons.h"
#include "ui/ports/QtText.h"

CMergeGroupsDialog::CMergeGroupsDialog(const CSurveyObject& source, QWidget* parent)
    : QDialog(parent), m_pList(new QListWidget(this)) {
    setWindowTitle(QString::fromUtf8("Выбор добавляемых групп"));
    for (const CMergeGroupChoice& group : MergeGroupsOf(source)) {
        auto* item = new QListWidgetItem(ToQt(group.m_strCaption) + QStringLiteral(" (%1)").arg(group.m_nCount), m_pList);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
        // Each item keeps its group's bit, so ChosenGroups can rebuild the mask without matching
        // captions.
        item->setData(Qt::UserRole, group.m_nGroup);
    }
    QDialogButtonBox* buttons = MakeYesCancelButtons(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pList);
    layout->addWidget(buttons);
    resize(360, 300);
}

uint32_t CMergeGroupsDialog::ChosenGroups() const {
    uint32_t groups = 0;
    for (int i = 0; i < m_pList->count(); ++i) {
        const QListWidgetItem* item = m_pList->item(i);
        // For example, ticked items with bits 1 and 4 give 5. With nothing ticked the result is 0,
        // which still counts as accepted.
        if (item->checkState() == Qt::Checked) groups |= item->data(Qt::UserRole).toUInt();
    }
    return groups;
}

std::optional<uint32_t> ChooseMergeGroups(QWidget* parent, const CSurveyObject& source) {
    CMergeGroupsDialog dialog(source, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.ChosenGroups();
}
