#pragma once
// CHeightNet: the levelling network of a range of height tasks, built for one command and
// dropped at its end. Its nodes are copies of the catalogue points at the ends of the lines
// (walked in the catalogue's map order), its edges the lines themselves with their summed
// height differences, lengths and mean errors.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/NameMap.h"

class CControlPoint;
class CHeightLine;
class CHeightTask;
class CHeightTaskList;
class CNormalSolver;
class CSkippedMeasurements;
class CSurveyObject;

// Mark on a node's copy of the flags: its height was found in this run.
inline constexpr uint32_t kNodeComputed = 0x008;

struct CHeightNode {
    std::string m_strName;
    double m_dH = 0.0;          // metres
    uint32_t m_nFlags = 0;      // the catalogue point's flags, plus kNodeComputed
    std::vector<int> m_Edges;   // incident edges (indices into the network's edges), creation order
    int m_nUnknown = -1;        // -1 for an initial point, else 0, 1, 2 ... in creation order

    bool IsInitial() const;
    bool IsKnown() const { return IsInitial() || (m_nFlags & kNodeComputed) != 0; }
};

struct CHeightEdge {
    CHeightNode* m_pStart = nullptr;
    CHeightNode* m_pEnd = nullptr;
    double m_dH = 0.0;  // measured height difference of the whole line, metres
    double m_dL = 0.0;  // length of the line, kilometres or number of set-ups
    double m_dM = 0.0;  // the line's mean error m (weight 1 / (m^2 L))
    const CHeightLine* m_pLine = nullptr;

    double Weight() const { return 1.0 / (m_dM * m_dM * m_dL); }
};

class CHeightNet {
public:
    explicit CHeightNet(uint16_t sectionMeasure);
    ~CHeightNet();
    CHeightNet(const CHeightNet&) = delete;
    CHeightNet& operator=(const CHeightNet&) = delete;

    // The node of the point, created from the catalogue point when missing.
    CHeightNode* AddNode(const CControlPoint& point);
    CHeightNode* FindNode(std::string_view name) const { return m_Nodes.Find(name); }
    // Appends an edge and enters it in the edge lists of both nodes.
    void AddEdge(CHeightNode* start, CHeightNode* end, double h, double length, double m,
                 const CHeightLine* line);

    // Nodes in map order (buckets of the name hash, newest first within a bucket).
    const std::vector<CHeightNode*>& Nodes() const { return m_Nodes.InOrder(); }
    // The node of each unknown index.
    const std::vector<CHeightNode*>& Unknowns() const { return m_Unknowns; }
    const std::vector<CHeightEdge>& Edges() const { return m_Edges; }

    int GetNodeCount() const { return static_cast<int>(m_Nodes.GetCount()); }
    int GetInitialCount() const { return m_nInitial; }
    int GetUnknownCount() const { return static_cast<int>(m_Unknowns.size()); }
    uint16_t GetSectionMeasure() const { return m_nSectionMeasure; }

    // More lines than unknowns: only then has the unit weight error a value.
    bool HasRedundantLines() const { return m_Edges.size() > m_Unknowns.size(); }
    // The unit weight error of a successful adjustment; none without a redundant line (the
    // heights are determined then, their scatter is not).
    std::optional<double> UnitWeightError() const {
        if (!HasRedundantLines()) return std::nullopt;
        return m_dMu;
    }

    // Left by the adjustment: the factorised normal matrix (its inverse entries serve the
    // misclosure table), the last right-hand side and solution, the unit weight error (0 when
    // the network has no redundant line).
    std::unique_ptr<CNormalSolver> m_pSolver;
    std::vector<double> m_Rhs;
    std::vector<double> m_Solution;
    double m_dMu = 0.0;

private:
    CNameMap<CHeightNode> m_Nodes;
    std::vector<CHeightNode*> m_Unknowns;
    std::vector<CHeightEdge> m_Edges;
    int m_nInitial = 0;
    uint16_t m_nSectionMeasure = 0;
};

// True when the line takes part in the height computations: not switched off (bit 0 of the
// low byte of its state) and at least two sections.
bool IsUsableLine(const CHeightLine& line);
// Sum of the sections' height differences (millimetres) and of their lengths.
double LineHeightDiffSum(const CHeightLine& line);
double LineLengthSum(const CHeightLine& line);

// The existing tasks with identifiers first..last, in the order of their numbers (the first
// holder of a number when several hold it).
std::vector<CHeightTask*> HeightTasksInRange(const CHeightTaskList& tasks, int32_t first, int32_t last);

// The network of the usable lines of the tasks first..last; nullptr when no task of the range
// exists. A line whose start or end point is missing from the catalogue is left out (the lines
// after it are not); when skipped is given, each missing end is counted there with the lines
// that name it.
std::unique_ptr<CHeightNet> BuildHeightNet(CSurveyObject& object, int32_t first, int32_t last,
                                           CSkippedMeasurements* skipped = nullptr);
