/*
 * Keeps the project's outline as a tree of nodes addressed by the keys of NodeKinds.h. m_Nodes
 * maps each key to its node, which records its parent's key and its children's keys in display
 * order, and m_Roots lists the top-level keys. Build clears the tree and rebuilds it from a survey
 * object, first the fixed groups and then each element under its group. Apply updates the tree one
 * COutlineChange at a time, computing keys by the same rule as AddElement so that a change finds
 * the node Build made.
 */
#include "outline/TreeOutline.h"

#include <algorithm>
#include <utility>

#include "model/SurveyObject.h"
#include "outline/NodeKinds.h"
#include "outline/OutlineTexts.h"

namespace {

// The group an element's node stands under: for the parts of a task, the task's own group.
uint32_t GroupKeyOf(uint8_t kind, int32_t task) {
    // Example: a station of task 3 stands under MakeNodeKey(kNodePlanStations, 0, 3), while a
    // levelling line of task 3 stands directly under that height task's own node. Group kinds and
    // unknown kinds return 0, which Apply treats as having no group.
    switch (kind) {
    case kNodePlanTask: return kNodePlanTasks;
    case kNodePlanStation: return MakeNodeKey(kNodePlanStations, 0, task);
    case kNodePlanTraverse: return MakeNodeKey(kNodePlanTraverses, 0, task);
    case kNodeHeightTask: return kNodeHeightTasks;
    case kNodeHeightLine: return ElementNodeKey(kNodeHeightTask, task);
    case kNodePolarStation: return kNodePolarSurvey;
    case kNodePerpLine: return kNodePerpSurvey;
    case kNodeRoute: return kNodeRoutes;
    case kNodeStakeOutStation: return kNodeStakeOut;
    case kNodePerpStakeOutLine: return kNodePerpStakeOut;
    case kNodeArea: return kNodeAreas;
    default: return 0;
    }
}

// Only the parts of a task carry it in their keys; other elements carry themselves.
bool BelongsToTask(uint8_t kind) {
    // Example: station 5 of task 3 gets key 143 | 5<<8 | 3<<16, while polar station 5 gets 147 |
    // 5<<8 | 5<<16.
    return kind == kNodePlanStation || kind == kNodePlanTraverse || kind == kNodeHeightLine;
}

// Inserts key into a list of siblings at position (-1 or past the end: last).
void InsertAt(std::vector<uint32_t>& siblings, uint32_t key, int32_t position) {
    // Example: with three siblings, position 1 inserts between the first and the second, and
    // position 9 or -1 appends.
    const size_t index = position < 0 ? siblings.size() : std::min(static_cast<size_t>(position), siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), key);
}

// The fixed groups: (kind, parent kind), parents before children, in the order shown.
constexpr std::pair<uint8_t, uint8_t> kGroups[] = {
    {kNodeScheme, 0},
    {kNodePointCatalog, 0},
    {kNodePlanTasks, 0},
    {kNodeHeightTasks, 0},
    {kNodeSurveys, 0},
    {kNodePolarSurvey, kNodeSurveys},
    {kNodePerpSurvey, kNodeSurveys},
    {kNodeProjectData, 0},
    {kNodeDesignPoints, kNodeProjectData},
    {kNodeRoutes, kNodeProjectData},
    {kNodeStakeOut, kNodeProjectData},
    {kNodePerpStakeOut, kNodeProjectData},
    {kNodeAreas, kNodeProjectData},
};

}  // namespace

std::vector<uint32_t>& CTreeOutline::SiblingsOf(const COutlineNode& node) {
    // A node with parent 0 is top-level; any other node sits in its parent's child list, found by
    // the parent key.
    return node.m_nParent == 0 ? m_Roots : m_Nodes[node.m_nParent].m_Children;
}

COutlineNode& CTreeOutline::Add(uint32_t parent, uint32_t key, std::string text, int32_t position) {
    // The node is reset to the given parent and text with no children, and only then is its key
    // inserted among its siblings.
    COutlineNode& node = m_Nodes[key];
    node = COutlineNode{key, parent, std::move(text), {}};
    InsertAt(SiblingsOf(node), key, position);
    return node;
}

void CTreeOutline::AddElement(uint8_t kind, int32_t element, int32_t task, std::string text, int32_t position) {
    const uint32_t key = ElementNodeKey(kind, element, BelongsToTask(kind) ? task : 0);
    Add(GroupKeyOf(kind, task), key, std::move(text), position);
    // A planar task holds its stations and traverses under two groups of its own.
    if (kind == kNodePlanTask) {
        for (uint8_t group : {kNodePlanStations, kNodePlanTraverses})
            Add(key, MakeNodeKey(group, 0, element), GroupNodeText(group));
    }
}

void CTreeOutline::Build(const CSurveyObject& object) {
    m_Nodes.clear();
    m_Roots.clear();
    // kGroups lists parents first, so each group's parent is already present when the group is
    // added.
    for (const auto& [kind, parent] : kGroups) Add(parent, kind, GroupNodeText(kind));

    // Each task is added before its parts, because its node or subgroups are the groups those
    // parts go under.
    for (const CPlanTask& task : object.m_PlanTasks) {
        const int32_t id = task.GetId();
        AddElement(kNodePlanTask, id, 0, PlanTaskNodeText(task));
        for (const CStation& station : task.m_Stations)
            AddElement(kNodePlanStation, station.GetId(), id, station.m_strName);
        for (const CTraverse& traverse : task.m_Traverses)
            AddElement(kNodePlanTraverse, traverse.GetId(), id, TraverseNodeText(traverse.GetId()));
    }
    for (const CHeightTask& task : object.m_HeightTasks) {
        AddElement(kNodeHeightTask, task.GetId(), 0, HeightTaskNodeText(task));
        for (const CHeightLine& line : task.m_Lines)
            AddElement(kNodeHeightLine, line.GetId(), task.GetId(), TraverseNodeText(line.GetId()));
    }
    for (const CPolarStation& station : object.m_PolarSurvey)
        AddElement(kNodePolarStation, station.GetId(), 0, StationNodeText(station.m_strName));
    for (const CPerpTask& line : object.m_PerpSurvey)
        AddElement(kNodePerpLine, line.GetId(), 0, BaseLineNodeText(line.m_strStart, line.m_strEnd));
    for (const CRoute& route : object.m_Routes)
        AddElement(kNodeRoute, route.GetId(), 0, ChainNodeText(route, route.GetCaption()));
    for (const CStakeOutTask& station : object.m_StakeOut)
        AddElement(kNodeStakeOutStation, station.GetId(), 0, StationNodeText(station.m_strName));
    for (const CPerpStakeOutTask& line : object.m_PerpStakeOut)
        AddElement(kNodePerpStakeOutLine, line.GetId(), 0, BaseLineNodeText(line.m_strName, line.m_strSecond));
    for (const CParcel& parcel : object.m_Areas)
        AddElement(kNodeArea, parcel.GetId(), 0, ChainNodeText(parcel, parcel.GetCaption()));
}

void CTreeOutline::Remove(uint32_t key) {
    auto found = m_Nodes.find(key);
    if (found == m_Nodes.end()) return;
    // Iterates a copy of the children, since each recursive call erases its child from this node's
    // child list.
    for (uint32_t child : std::vector<uint32_t>(found->second.m_Children)) Remove(child);
    std::vector<uint32_t>& siblings = SiblingsOf(found->second);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), key), siblings.end());
    m_Nodes.erase(key);
}

// Uses the same key rule as AddElement, so a change addresses the node that Build or an earlier
// Added change created.
uint32_t OutlineKeyOf(const COutlineChange& change) {
    return ElementNodeKey(change.m_nKind, change.m_nElement, BelongsToTask(change.m_nKind) ? change.m_nTask : 0);
}

bool CTreeOutline::Apply(const COutlineChange& change) {
    const uint32_t key = OutlineKeyOf(change);
    switch (change.m_eChange) {
    case EOutlineChange::Added: {
        const uint32_t group = GroupKeyOf(change.m_nKind, change.m_nTask);
        // An addition is refused when the kind has no group, when the group is not in the tree
        // (such as the station group of an unknown task), or when the key is already taken.
        if (group == 0 || !m_Nodes.count(group) || m_Nodes.count(key)) return false;
        AddElement(change.m_nKind, change.m_nElement, change.m_nTask, change.m_strText, change.m_nPosition);
        return true;
    }
    case EOutlineChange::Moved: {
        auto found = m_Nodes.find(key);
        // A move reorders the node among its current siblings only and never changes its parent; a
        // negative position is refused.
        if (found == m_Nodes.end() || change.m_nPosition < 0) return false;
        std::vector<uint32_t>& siblings = SiblingsOf(found->second);
        siblings.erase(std::remove(siblings.begin(), siblings.end(), key), siblings.end());
        InsertAt(siblings, key, change.m_nPosition);
        return true;
    }
    case EOutlineChange::Deleted:
        if (!m_Nodes.count(key)) return false;
        Remove(key);
        return true;
    // Only the text changes; the key, the place and the children stay.
    case EOutlineChange::Changed: {
        auto found = m_Nodes.find(key);
        if (found == m_Nodes.end()) return false;
        found->second.m_strText = change.m_strText;
        return true;
    }
    }
    // Reached only for an EOutlineChange value the switch does not list.
    return false;
}

const COutlineNode* CTreeOutline::Find(uint32_t key) const {
    auto found = m_Nodes.find(key);
    return found == m_Nodes.end() ? nullptr : &found->second;
}

// The node's position among its siblings, or -1 when the key is absent.
int CTreeOutline::IndexOf(uint32_t key) const {
    const COutlineNode* node = Find(key);
    if (!node) return -1;
    const std::vector<uint32_t>& siblings = node->m_nParent == 0 ? m_Roots : m_Nodes.at(node->m_nParent).m_Children;
    const auto found = std::find(siblings.begin(), siblings.end(), key);
    return found == siblings.end() ? -1 : static_cast<int>(found - siblings.begin());
}

// Pre-order and depth first: a node is visited before its children, the children in display order,
// each with a depth one greater than its parent's.
void CTreeOutline::WalkFrom(uint32_t key, int depth,
                            const std::function<void(const COutlineNode& node, int depth)>& visit) const {
    const COutlineNode& node = m_Nodes.at(key);
    visit(node, depth);
    for (uint32_t child : node.m_Children) WalkFrom(child, depth + 1, visit);
}

void CTreeOutline::Walk(const std::function<void(const COutlineNode& node, int depth)>& visit) const {
    for (uint32_t root : m_Roots) WalkFrom(root, 0, visit);
}

// The table shown for a selection: selecting "Съемочные работы" shows the polar survey, and
// selecting a planar task shows its station group. Example: task 3's key 142 | 3<<8 | 3<<16 gives
// 119 | 3<<16.
uint32_t ShownNodeKey(uint32_t selectedKey) {
    switch (NodeKindOf(selectedKey)) {
    case kNodeSurveys: return (selectedKey & ~0xFFu) | kNodePolarSurvey;
    case kNodePlanTask: return MakeNodeKey(kNodePlanStations, 0, NodeTaskOf(selectedKey));
    default: return selectedKey;
    }
}

// Finds the child of the shown node that holds a record by rebuilding a key from each child's own
// kind, the record id and the task half of the shown key; returns 0 when nothing matches. Example:
// under task 3's stations, record 5 matches 143 | 5<<8 | 3<<16. Under the polar survey group,
// whose task half is 0, ElementNodeKey puts 5 in the task half as well.
uint32_t RowNodeKey(const CTreeOutline& outline, uint32_t shownKey, int64_t recordId) {
    const COutlineNode* shown = outline.Find(shownKey);
    if (!shown || recordId < 0) return 0;
    const auto element = static_cast<int32_t>(recordId);
    for (const uint32_t child : shown->m_Children) {
        if (child == ElementNodeKey(NodeKindOf(child), element, NodeTaskOf(shownKey))) return child;
    }
    return 0;
}
