#pragma once
// CTreeOutline: the outline of a project as the tree shows it, without the widget: every node
// with its key (see NodeKinds.h), its text and its children in collection order. It is built
// once from the object and then follows the tables' change notifications (an element added,
// deleted, renamed or moved to another place in its collection) without being built again.

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

class CSurveyObject;

enum class EOutlineChange : uint8_t { Changed = 0, Added = 1, Deleted = 2, Moved = 3 };

// What a table tells the tree when it adds, deletes, renames or moves an element.
struct COutlineChange {
    uint8_t m_nKind = 0;     // the element's node kind (kNodePlanStation, ...)
    int32_t m_nElement = 0;  // its identifier in its collection
    int32_t m_nTask = 0;     // the task it belongs to; 0 for an element of no task
    EOutlineChange m_eChange = EOutlineChange::Changed;
    std::string m_strText;   // the item's text (added and changed)
    // The element's place in its collection, which is its place among its siblings: where an
    // added node goes (-1: after the others) and where a moved one goes.
    int32_t m_nPosition = -1;
};

// The key of the node a change names.
uint32_t OutlineKeyOf(const COutlineChange& change);

struct COutlineNode {
    uint32_t m_nKey = 0;
    uint32_t m_nParent = 0;  // 0 for a top-level group
    std::string m_strText;
    std::vector<uint32_t> m_Children;  // keys, in order
};

class CTreeOutline {
public:
    // Clears the outline and builds it from the object: the groups in their fixed order, the
    // elements in collection order.
    void Build(const CSurveyObject& object);
    // Adds, removes, renames or moves one element's node. False when the change names a node
    // that is not there (a deleted, renamed or moved element) or a parent that is not (an
    // added one).
    bool Apply(const COutlineChange& change);

    const COutlineNode* Find(uint32_t key) const;
    // The place of a node among its parent's children (or among the groups); -1 when absent.
    int IndexOf(uint32_t key) const;
    const std::vector<uint32_t>& GetRoots() const { return m_Roots; }
    // Every node depth first, parents before children, with its depth (0 for the groups).
    void Walk(const std::function<void(const COutlineNode& node, int depth)>& visit) const;

private:
    // position: the place among the siblings; -1 or past the end appends.
    COutlineNode& Add(uint32_t parent, uint32_t key, std::string text, int32_t position = -1);
    void Remove(uint32_t key);
    void AddElement(uint8_t kind, int32_t element, int32_t task, std::string text, int32_t position = -1);
    std::vector<uint32_t>& SiblingsOf(const COutlineNode& node);
    void WalkFrom(uint32_t key, int depth,
                  const std::function<void(const COutlineNode& node, int depth)>& visit) const;

    std::unordered_map<uint32_t, COutlineNode> m_Nodes;
    std::vector<uint32_t> m_Roots;
};

// The node a selected key shows: "Съемочные работы" shows the polar survey, and a planar task
// shows its stations (kind 119 with the task as parent); every other key shows itself.
uint32_t ShownNodeKey(uint32_t selectedKey);

// The node a row of the shown table opens (a double-click on its row header): the child of the
// shown node that stands for the row's record, the record's identifier read as the element of
// the child's kind in the shown node's task. 0 when the row has no node.
uint32_t RowNodeKey(const CTreeOutline& outline, uint32_t shownKey, int64_t recordId);
