#pragma once
// Helpers of the statement tests: a sink that keeps every AddText item as given, small
// networks whose coordinates are set directly (so every printed value is known), and the
// comparison of a report with its expected file.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/text/Format.h"
#include "core/angles/PlaneGeometry.h"
#include "model/ControlPoint.h"
#include "model/PointCatalog.h"
#include "planar/network/PlanNetwork.h"
#include "report/ReportSink.h"
#include "report/ReportText.h"
#include "support/GoldenText.h"
#include "support/TestData.h"

namespace statement_test {

inline constexpr double kRadPerSecond = 4.84813681109536e-06;

inline double Radians(int32_t degrees, uint16_t minutes, double seconds) {
    CAngleValue value;
    value.SetDms(degrees, minutes, seconds);
    return value.ToRadians();
}

// Keeps the items exactly as the statement passed them, and the lines they make.
class CRecordingSink : public CReportSink {
public:
    void Clear() override {
        m_Items.clear();
        m_Lines.Clear();
        ++m_nClears;
    }
    void AddText(const std::string& text) override {
        m_Items.push_back(text);
        m_Lines.AddText(text);
    }
    void Refresh() override {}
    void Show() override {}

    std::vector<std::string> m_Items;
    CReportText m_Lines;
    int m_nClears = 0;
};

// A catalogue and the network built on it (the network refers to the catalogue).
struct CTestNetwork {
    CPointCatalog m_Catalog;
    std::unique_ptr<CPlanNetwork> m_pNetwork;

    CTestNetwork() : m_pNetwork(std::make_unique<CPlanNetwork>(m_Catalog)) {}

    void AddCatalogPoint(const std::string& name, double x, double y, uint32_t flags) {
        CControlPoint* point = m_Catalog.Lookup(name, true);
        point->m_dX = x;
        point->m_dY = y;
        point->m_nFlags = flags;
    }
    CNetPoint* P(const std::string& name) { return m_pNetwork->FindPoint(name, true); }
    CPlanNetwork& Net() { return *m_pNetwork; }
};

// The whole text against tests/data/planar/statements/<name>/expected.txt.
inline ::testing::AssertionResult MatchesExpectedFile(const std::string& actual, const std::string& name) {
    return MatchesGoldenFile(actual, "planar/statements/" + name + "/expected.txt", name);
}

}  // namespace statement_test
