// The main window's help: F1 opens the page of the node shown, "Содержание помощи" the
// contents, and "Помощь" (Shift+F1) the page of what the next click points at.
#include <QMenuBar>
#include <QToolButton>
#include <QTreeWidgetItem>

#include "frame/HelpTopics.h"
#include "ui/help/ContextHelpMode.h"
#include "ui/help/HelpWindow.h"
#include "ui/window/CombiView.h"
#include "ui/window/LeftView.h"
#include "ui/window/MainFrame.h"

void CMainFrame::CreateHelp() {
    m_pHelp = std::make_unique<CHelpWindow>(FindHelpFolder());
    m_pContextHelp = new CContextHelpMode(
        this, [this](QWidget* widget, QPoint at) { return HelpTopicAt(widget, at); },
        [this](const std::string& topic) { ShowHelpTopic(topic); });
}

void CMainFrame::ShowHelpTopic(const std::string& topic) { m_pHelp->ShowTopic(topic); }

std::string CMainFrame::HelpTopicAt(QWidget* widget, QPoint globalPosition) const {
    CHelpTarget target;
    const auto commandOf = [this](const QAction* action) {
        for (const auto& [id, own] : m_Actions)
            if (own == action) return id;
        return 0;
    };
    if (widget == m_pTree->viewport()) {
        if (const QTreeWidgetItem* item = m_pTree->itemAt(m_pTree->viewport()->mapFromGlobal(globalPosition))) {
            target.m_eKind = CHelpTarget::EKind::TreeNode;
            target.m_nNodeKind = NodeKindOf(CLeftView::KeyOf(item));
        }
    } else if (const auto* button = qobject_cast<const QToolButton*>(widget); button && button->defaultAction()) {
        target.m_eKind = CHelpTarget::EKind::Command;
        target.m_nCommand = commandOf(button->defaultAction());
    } else if (qobject_cast<const QMenuBar*>(widget)) {
        target.m_eKind = CHelpTarget::EKind::Command;  // the menus as a whole: the window's page
    }
    return ContextHelpTopic(target, NodeKindOf(m_pContent->GetNodeKey()));
}
