#pragma once
// A small network for the diagnostics tests, and the adjustment followed by the diagnostics.

#include <gtest/gtest.h>

#include <string>

#include "planar/AdjustTestNetwork.h"
#include "planar/adjustment/PlanAdjustment.h"
#include "planar/diagnostics/NetworkDiagnostics.h"

namespace diagnostics_test {

// Two initial points A, B; P and Q from the stations on A and B and three distances; H hangs
// on one angle and one distance from Q: nothing else checks those two.
inline void MakeHangingPoint(adjust_test::CAdjustNetwork& network) {
    network.Initial("A", {1000.0, 1000.0});
    network.Initial("B", {1000.0, 1600.0});
    network.Unknown("P", {1400.0, 1100.0}, {0.02, -0.01});
    network.Unknown("Q", {1450.0, 1500.0}, {-0.01, 0.02});
    network.Unknown("H", {1800.0, 1700.0}, {0.03, 0.01});
    network.Station("A", 5.0, {{"B", 1.0}, {"P", -2.0}, {"Q", 3.0}});
    network.Station("B", 5.0, {{"A", -1.0}, {"P", 2.0}, {"Q", 1.5}});
    network.Distance("A", "P", 0.004, 0.005);
    network.Distance("B", "Q", -0.003, 0.005);
    network.Distance("P", "Q", 0.002, 0.005);
    network.Station("Q", 5.0, {{"P", 0.0}, {"H", 4.0}});
    network.Distance("Q", "H", 0.006, 0.005);
}

// One point fixed by one angle at A and the distance from A: as many observations as unknowns.
inline void MakeWithoutRedundancy(adjust_test::CAdjustNetwork& network, const std::string& name) {
    network.Initial("A", {1000.0, 1000.0});
    network.Initial("B", {1000.0, 1600.0});
    network.Unknown(name, {1400.0, 1100.0}, {0.02, -0.01});
    network.Station("A", 5.0, {{"B", 0.0}, {name, 0.0}});
    network.Distance("A", name);
}

inline CNetworkDiagnostics AdjustAndDiagnose(adjust_test::CAdjustNetwork& network,
                                             const CDiagnosticLevels& levels = {}) {
    double mu = 0.0;
    CAdjustmentFailure failure;
    EXPECT_EQ(network.Net().Adjust(mu, &failure), EAdjustResult::Done) << failure.m_strReason;
    CNetworkDiagnostics diagnostics;
    EXPECT_TRUE(EstimateDiagnostics(network.Net(), levels, diagnostics, &failure)) << failure.m_strReason;
    EXPECT_DOUBLE_EQ(diagnostics.m_Test.m_dMu, mu);
    return diagnostics;
}

}  // namespace diagnostics_test
