#pragma once
// CCombiView: the right-hand pane. It shows the scheme of the whole object for the node
// "Схема" and the table of any other node, holds that node's table model, and runs the
// content commands on it. The table page is a CTableBox over the model: the user's edits go
// straight into the object and mark the project changed.

#include <QStackedWidget>
#include <cstdint>
#include <memory>

#include "frame/CommandState.h"
#include "tables/NodeTable.h"

class CCodeTables;
class CProfile;
class CPrompt;
class CProgress;
class CReportSink;
class CSurveyObject;
class COutlineSink;
class CNoticeSink;
class CTableChoices;
class CSchemeWidget;
class CTableBox;

// What the content view needs besides the object, which changes with every open.
struct CContentPorts {
    CProfile* m_pProfile = nullptr;
    CPrompt* m_pPrompt = nullptr;
    CReportSink* m_pReport = nullptr;
    CTableChoices* m_pChoices = nullptr;
    COutlineSink* m_pOutline = nullptr;
    CProgress* m_pProgress = nullptr;
    const CCodeTables* m_pCodes = nullptr;
    CNoticeSink* m_pNotices = nullptr;
};

class CCombiView : public QStackedWidget {
    Q_OBJECT
public:
    CCombiView(const CContentPorts& ports, QWidget* parent = nullptr);
    ~CCombiView() override;

    // Shows the node of the key for the object: the scheme, or the node's table with a new model
    // (the open edit of the table shown before is committed first).
    void ShowNode(CSurveyObject& object, uint32_t key);
    // Drops the model (before the object it shows goes away).
    void Reset();
    uint32_t GetNodeKey() const { return m_nNodeKey; }
    bool IsSchemeMode() const { return NodeKindOf(m_nNodeKey) == kNodeScheme || m_nNodeKey == 0; }
    CNodeTable* GetTable() const { return m_pTable.get(); }
    // The scheme page of the node "Схема".
    CSchemeWidget* Scheme() const { return m_pScheme; }
    // The table page of the other nodes.
    CTableBox* TableBox() const { return m_pTableBox; }

    // The state the command enabling reads, for a command id (whether the model offers it).
    CContentState GetState(int commandId) const;
    // Ends the table's open edit; false when its value was refused (the message was shown).
    bool CommitTableEdit();
    // Runs a content command: the model's command, or the page commands. False when the
    // command is not one of the view's.
    bool RunCommand(int id);

    void SetChangesPending(bool pending) { m_bChangesPending = pending; }
    bool HasChangesPending() const { return m_bChangesPending; }

signals:
    // A command changed the project (the document counts as modified and the views follow).
    void ProjectChanged();
    // The selection or the current cell of the table moved (the commands' enabling follows).
    void TableSelectionChanged();
    // The user asked for the tree node of a table row (its record).
    void RowNodeRequested(qint64 recordId);

private:
    CContentPorts m_Ports;
    CSurveyObject* m_pObject = nullptr;
    std::unique_ptr<CTableContext> m_pContext;
    std::unique_ptr<CNodeTable> m_pTable;
    CSchemeWidget* m_pScheme;
    CTableBox* m_pTableBox;
    uint32_t m_nNodeKey = 0;
    bool m_bChangesPending = false;
};
