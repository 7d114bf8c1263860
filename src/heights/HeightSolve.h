#pragma once
// The computations on a built height network: approximate heights by passes from the known
// nodes, and the weighted least-squares adjustment (two passes on one factorisation).

#include <string>
#include <vector>

class CHeightNet;

// mu before (and, when the solve runs out of memory, after) the adjustment.
inline constexpr double kInitialHeightMu = 100000.0;

// Marks every node it reaches with kNodeComputed and sets its height; returns the number of
// nodes left unknown.
int ApproximateNodeHeights(CHeightNet& network);

enum class EHeightSolveResult { Done, OutOfMemory, NotDeterminable };

// Why a network cannot be adjusted: the message for the user and the nodes concerned.
struct CHeightSolveFailure {
    std::string m_strReason;
    std::vector<std::string> m_Undetermined;  // node names, map order
};

// Refuses, before anything is computed, a network whose adjustment would divide by zero or
// leave heights undetermined: a line without a positive finite weight, nodes not tied to an
// initial point, no line at all. True when the network can be adjusted (also without a
// redundant line: the heights are determined then, only the unit weight error is not).
bool CheckHeightNet(const CHeightNet& network, CHeightSolveFailure& failure);

// Adjusts the heights of the unknown nodes (pass 0 at the current heights, pass 1 again with
// the same factorisation) and sets network.m_dMu (see UnitWeightError). Done: the nodes hold the adjusted heights and
// the network keeps its factorised normal matrix. OutOfMemory: mu stays kInitialHeightMu and no
// height changes. NotDeterminable: failure says why; no height changes.
EHeightSolveResult SolveHeightNet(CHeightNet& network, CHeightSolveFailure& failure);

// Q_ss + Q_ee - 2 Q_se of every edge (terms of initial nodes are 0), after a successful solve.
std::vector<double> EdgeCofactors(const CHeightNet& network);
