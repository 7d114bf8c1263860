#pragma once
// What the grid controller asks of the widget after an event: things only the shell can do
// (the clipboard, the popup menu, opening a tree node) and news for it (a column resized or
// moved, a sort done). The widget takes them with CGridController::TakeRequests; each is a
// plain record whose kind says which members are meaningful.

#include <cstdint>
#include <string>
#include <vector>

enum class EGridRequest {
    CopyText,       // put m_strText on the clipboard
    OpenNode,       // open the tree node of row m_nRow (m_nRowId, m_nRecordId, m_nNodeType)
    ContextMenu,    // show popup menu m_nMenu at client point (m_nX, m_nY) with m_Items
    ColumnResized,  // column m_nColumn / m_nSub was dragged to m_nWidth pixels
    ColumnMoved,    // column m_nColumn was dragged to display index m_nDisplayIndex
    SortDone,       // rows sorted by m_nColumn / m_nSub (m_bAscending); column -1: entry order
    RowChanged,     // row m_nRow was added (m_nChange 1) or deleted (m_nChange 2): the parent
                    // window updates the other views (the tree adds or removes the node)
};

struct CGridMenuItem {
    int m_nCommand = 0;
    std::string m_strText;
    bool m_bEnabled = false;
};

struct CGridRequest {
    EGridRequest m_eKind = EGridRequest::CopyText;
    std::string m_strText;
    int m_nRow = -1;               // display position
    int m_nRowId = -1;
    int64_t m_nRecordId = -1;      // the record the row is bound to
    int m_nNodeType = 0;           // the node type of the table
    int m_nMenu = 0;
    int m_nX = 0;                  // pixels
    int m_nY = 0;
    std::vector<CGridMenuItem> m_Items;
    int m_nColumn = -1;
    int m_nSub = -1;
    int m_nWidth = 0;              // pixels
    int m_nDisplayIndex = -1;
    bool m_bAscending = true;
    int m_nChange = 0;             // 1 added, 2 deleted
};
