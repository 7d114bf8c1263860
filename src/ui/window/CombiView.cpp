#include "ui/window/CombiView.h"

#include "frame/FrameCommands.h"
#include "model/SurveyObject.h"
#include "model/settings/Profile.h"
#include "tables/TableFactory.h"
#include "ui/scheme/SchemeWidget.h"
#include "ui/table/TableBox.h"

CCombiView::CCombiView(const CContentPorts& ports, QWidget* parent)
    : QStackedWidget(parent),
      m_Ports(ports),
      m_pScheme(new CSchemeWidget(false, this)),
      m_pTableBox(new CTableBox(this)) {
    addWidget(m_pScheme);
    addWidget(m_pTableBox);
    connect(m_pTableBox, &CTableBox::Edited, this, &CCombiView::ProjectChanged);
    connect(m_pTableBox, &CTableBox::SelectionChanged, this, &CCombiView::TableSelectionChanged);
    connect(m_pTableBox, &CTableBox::RowNodeRequested, this, &CCombiView::RowNodeRequested);
}

CCombiView::~CCombiView() {
    // The box outlives the model by a moment (children go after the members): it lets go of
    // the model now, without telling a window that is going away.
    disconnect(m_pTableBox, nullptr, this, nullptr);
    m_pTableBox->SetSheet(nullptr, 0);
}

void CCombiView::Reset() {
    m_pScheme->SetObject(nullptr);
    m_pTableBox->SetSheet(nullptr, 0);
    m_pTable.reset();
    m_pContext.reset();
    m_pObject = nullptr;
    m_nNodeKey = 0;
}

void CCombiView::ShowNode(CSurveyObject& object, uint32_t key) {
    if (m_pTable) m_pTableBox->CommitEdit();
    m_pTableBox->SetSheet(nullptr, 0);  // the box lets go of the model before it goes
    m_pTable.reset();  // saves its column widths under its node type
    if (m_pObject != &object || !m_pContext) {
        m_pContext.reset(new CTableContext{object, *m_Ports.m_pProfile, *m_Ports.m_pPrompt, *m_Ports.m_pReport,
                                           m_Ports.m_pChoices, m_Ports.m_pOutline, m_Ports.m_pProgress,
                                           m_Ports.m_pCodes, m_Ports.m_pNotices});
        m_pObject = &object;
    }
    m_nNodeKey = key;
    if (IsSchemeMode()) {
        // Every switch to the scheme shows the whole object.
        setCurrentWidget(m_pScheme);
        m_pScheme->SetObject(&object);
        return;
    }
    m_pTable = CreateNodeTable(*m_pContext, key);
    m_pTableBox->SetSheet(m_pTable.get(), NodeKindOf(key));
    setCurrentWidget(m_pTableBox);
}

CContentState CCombiView::GetState(int commandId) const {
    CContentState state;
    state.m_nNodeKind = m_nNodeKey == 0 ? static_cast<uint8_t>(kNodeScheme) : NodeKindOf(m_nNodeKey);
    state.m_bChangesPending = m_bChangesPending;
    if (m_pObject) state.m_bSecondsFlag = m_pObject->m_Settings.m_nAngleFormat != 0;
    state.m_bAzimuthsEnabled = m_Ports.m_pProfile->GetInt(profile::kAzimuthsEnabled) != 0;
    if (m_pTable) {
        state.m_bRowsSelected = !m_pTable->GetSelectedRows().empty();
        state.m_bJournalLayout = m_pTable->IsJournalLayout();
        if (const std::optional<ETableCommand> command = TableCommandOf(commandId))
            state.m_bModelOffers = m_pTable->Offers(*command);
    }
    return state;
}

bool CCombiView::CommitTableEdit() { return !m_pTable || m_pTableBox->CommitEdit(); }

bool CCombiView::RunCommand(int id) {
    const std::optional<ETableCommand> command = TableCommandOf(id);
    const bool pageCommand = id == kCmdUndoPage || id == kCmdShowChanges || id == kCmdJournalLayout;
    if (!command && !pageCommand) return false;
    // A command acts on what the user typed; a refused value stops it (undoing the page drops it).
    if (id != kCmdUndoPage && !CommitTableEdit()) return true;
    switch (id) {
    case kCmdUndoPage:
        m_pTableBox->SetSheet(nullptr, 0);  // the open edit goes with the page's changes
        if (m_pObject) ShowNode(*m_pObject, m_nNodeKey);
        m_bChangesPending = false;
        return true;
    case kCmdShowChanges:
        m_bChangesPending = false;
        emit ProjectChanged();
        return true;
    case kCmdJournalLayout:
        if (m_pTable) m_pTable->SetJournalLayout(!m_pTable->IsJournalLayout());
        m_pTableBox->SheetChanged();
        return true;
    default:
        break;
    }
    if (!m_pTable || !m_pTable->Offers(*command)) return true;
    const int result = m_pTable->Run(*command);
    m_pTableBox->SheetChanged();  // a command may have read the rows again
    if (*command == ETableCommand::Import && result == 0) m_bChangesPending = true;
    const bool writesNothing = *command == ETableCommand::Report || *command == ETableCommand::Export;
    if (result != -1 && !writesNothing) emit ProjectChanged();
    return true;
}
