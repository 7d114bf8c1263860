/*
 * Builds the levelling network of a range of height tasks from the point catalogue. BuildHeightNet
 * walks the usable lines of the tasks in identifier order, turns the catalogue points at both ends
 * into nodes through AddNode, and joins them with one edge per line through AddEdge. Each
 * non-initial node takes the next unknown index before it is appended to m_Unknowns, so its index
 * equals its position there.
 */
#include "heights/HeightNet.h"

#include <algorithm>

#include "algebra/NormalSolver.h"
#include "core/text/NameText.h"
#include "model/ControlPoint.h"
#include "model/SkippedMeasurements.h"
#include "model/SurveyObject.h"

bool CHeightNode::IsInitial() const { return (m_nFlags & point_flags::kInitial) != 0; }

CHeightNet::CHeightNet(uint16_t sectionMeasure) : m_nSectionMeasure(sectionMeasure) {}

CHeightNet::~CHeightNet() = default;

CHeightNode* CHeightNet::AddNode(const CControlPoint& point) {
    // A name already in the map returns the existing node untouched, so a point ending several
    // lines is one node, counted once as initial or as unknown.
    if (CHeightNode* node = m_Nodes.Find(point.m_strName)) return node;
    auto node = std::make_unique<CHeightNode>();
    node->m_strName = point.m_strName;
    node->m_dH = point.m_dH;
    node->m_nFlags = point.m_nFlags;
    if (node->IsInitial()) {
        ++m_nInitial;
    } else {
        node->m_nUnknown = static_cast<int>(m_Unknowns.size());
    }
    CHeightNode* raw = m_Nodes.Insert(point.m_strName, std::move(node));
    if (raw->m_nUnknown >= 0) m_Unknowns.push_back(raw);
    return raw;
}

void CHeightNet::AddEdge(CHeightNode* start, CHeightNode* end, double h, double length, double m,
                         const CHeightLine* line) {
    // The index is taken before the push; a line from a point back to itself enters the same index
    // twice in that node's list.
    const int index = static_cast<int>(m_Edges.size());
    m_Edges.push_back({start, end, h, length, m, line});
    start->m_Edges.push_back(index);
    end->m_Edges.push_back(index);
}

bool IsUsableLine(const CHeightLine& line) {
    return (line.m_nState & 0x0001) == 0 && line.m_Sections.size() >= 2;
}

double LineHeightDiffSum(const CHeightLine& line) {
    double sum = 0.0;
    for (const CHeightSection& section : line.m_Sections) sum += section.m_dHeightDiff;
    return sum;
}

double LineLengthSum(const CHeightLine& line) {
    double sum = 0.0;
    for (const CHeightSection& section : line.m_Sections) sum += section.m_dLength;
    return sum;
}

std::vector<CHeightTask*> HeightTasksInRange(const CHeightTaskList& tasks, int32_t first, int32_t last) {
    std::vector<CHeightTask*> range;
    for (CHeightTask& task : tasks)
        if (task.GetId() >= first && task.GetId() <= last) range.push_back(&task);
    // The sort is stable and unique keeps the first of each run of equal identifiers, so of tasks
    // sharing a number the one met first stays; first greater than last gives an empty range.
    std::stable_sort(range.begin(), range.end(),
                     [](const CHeightTask* a, const CHeightTask* b) { return a->GetId() < b->GetId(); });
    range.erase(std::unique(range.begin(), range.end(),
                            [](const CHeightTask* a, const CHeightTask* b) { return a->GetId() == b->GetId(); }),
                range.end());
    return range;
}

std::unique_ptr<CHeightNet> BuildHeightNet(CSurveyObject& object, int32_t first, int32_t last,
                                           CSkippedMeasurements* skipped) {
    const std::vector<CHeightTask*> tasks = HeightTasksInRange(object.m_HeightTasks, first, last);
    if (tasks.empty()) return nullptr;
    auto network = std::make_unique<CHeightNet>(object.m_HeightTasks.m_nSectionMeasure);
    // An end point the catalogue lacks; a blank name is a row not filled in and names none.
    auto find = [&](const std::string& name) {
        const CControlPoint* point = object.m_Points.Find(name);
        if (!point && skipped && !IsNullName(name)) skipped->AddMissingPoint(name);
        return point;
    };
    for (const CHeightTask* task : tasks) {
        for (const CHeightLine& line : task->m_Lines) {
            if (!IsUsableLine(line)) continue;
            // One line with a missing end costs that line, not the lines after it.
            const CControlPoint* start = find(line.m_Sections.front().m_strPoint);
            // Both ends are looked up before the check, so when both are missing each is recorded
            // in skipped.
            const CControlPoint* end = find(line.m_Sections.back().m_strPoint);
            if (!start || !end) continue;
            CHeightNode* startNode = network->AddNode(*start);
            CHeightNode* endNode = network->AddNode(*end);
            // Sections are summed in millimetres and scaled to metres: differences of 1250 and
            // -300 give h = 0.95 m.
            network->AddEdge(startNode, endNode, LineHeightDiffSum(line) * 0.001, LineLengthSum(line),
                             line.m_dWeight, &line);
        }
    }
    return network;
}
