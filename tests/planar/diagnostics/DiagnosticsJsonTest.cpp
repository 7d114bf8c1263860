// The JSON of the diagnostics read back: every value as computed (numbers round-trip exactly),
// in the units and the shape other programs expect.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

#include "planar/AdjustTestNetwork.h"
#include "planar/diagnostics/DiagnosticsJson.h"
#include "planar/diagnostics/DiagnosticsTestNetwork.h"

namespace {

using namespace adjust_test;
using namespace diagnostics_test;
using nlohmann::json;

// A value that does not exist is null; one that does is the number, in the given unit.
void ExpectValue(const json& field, const std::optional<double>& value, double unit = 1.0) {
    // A missing value must still be written, as null: the caller reads the field with at(), which
    // throws if the key is absent.
    if (!value) {
        EXPECT_TRUE(field.is_null()) << field;
        return;
    }
    ASSERT_TRUE(field.is_number()) << field;
    // Exact equality works because the JSON numbers round-trip exactly and the expected side uses
    // the same multiplication by the unit.
    EXPECT_EQ(field.get<double>(), *value * unit);
}

TEST(DiagnosticsJson, ReadsBackAsComputed) {
    CAdjustNetwork network;
    MakeHangingPoint(network);
    network.DirectionAngle("P", "A", 2.0, 5.0);
    const CNetworkDiagnostics diagnostics = AdjustAndDiagnose(network);
    // Parsing the text, rather than inspecting it, also checks that DiagnosticsJson produces valid
    // JSON; json::parse throws on malformed input.
    const json document = json::parse(DiagnosticsJson(diagnostics));

    const json& net = document.at("network");
    const CGlobalTest& test = diagnostics.m_Test;
    // The counts n, u and f are read as integers, so writing them as floating-point numbers would
    // fail here.
    EXPECT_EQ(net.at("n").get<int64_t>(), test.m_nObservations);
    EXPECT_EQ(net.at("u").get<int64_t>(), test.m_nUnknowns);
    EXPECT_EQ(net.at("f").get<int64_t>(), test.m_nRedundancy);
    EXPECT_EQ(net.at("mu").get<double>(), test.m_dMu);
    EXPECT_EQ(net.at("chi2").get<double>(), test.m_dStatistic);
    ExpectValue(net.at("chi2_low"), test.m_dLowerBound);
    ExpectValue(net.at("chi2_high"), test.m_dUpperBound);
    // Dereferencing is fine in this network because it has redundancy. The no-redundancy test
    // below covers the null case.
    EXPECT_EQ(net.at("accepted").get<bool>(), *test.m_bAccepted);

    const json& points = document.at("points");
    // The points appear in the same order as diagnostics.m_Ellipses, which lets the entries be
    // compared by index.
    ASSERT_EQ(points.size(), diagnostics.m_Ellipses.size());
    for (size_t k = 0; k < points.size(); ++k) {
        const CPointEllipse& ellipse = diagnostics.m_Ellipses[k];
        const json& point = points[k];
        SCOPED_TRACE(ellipse.m_pPoint->m_strName);
        EXPECT_EQ(point.at("name").get<std::string>(), ellipse.m_pPoint->m_strName);
        EXPECT_EQ(point.at("x").get<double>(), ellipse.m_pPoint->m_dX);
        EXPECT_EQ(point.at("y").get<double>(), ellipse.m_pPoint->m_dY);
        EXPECT_EQ(point.at("m").get<double>(), ellipse.m_dM);
        EXPECT_EQ(point.at("a").get<double>(), ellipse.m_dA);
        EXPECT_EQ(point.at("b_conf").get<double>(), ellipse.m_dConfidenceB);
        // The bearing is written in degrees rather than radians. It is compared with a tolerance
        // because the conversion rounds.
        const double theta = point.at("theta").get<double>();
        EXPECT_NEAR(theta, ellipse.m_dTheta * 180.0 / kPi, 1e-12);
        // The output keeps the major axis bearing in [0, 180), since an axis pointing at theta and
        // at theta + 180 is the same line.
        EXPECT_GE(theta, 0.0);
        EXPECT_LT(theta, 180.0);
    }

    const json& observations = document.at("observations");
    ASSERT_EQ(observations.size(), diagnostics.m_Observations.size());
    int nulls = 0;
    for (size_t k = 0; k < observations.size(); ++k) {
        const CObservationDiagnostics& row = diagnostics.m_Observations[k];
        const json& entry = observations[k];
        SCOPED_TRACE(entry.dump());
        // Angular measured values are scaled by kRho. Their residuals, residual errors and minimal
        // biases are scaled by kRhoSeconds. Distances are written unscaled.
        const double unit = row.IsAngular() ? kRho : 1.0;
        const char* kind = row.m_eKind == EObservationKind::Angle     ? "angle"
                           : row.m_eKind == EObservationKind::Azimuth ? "azimuth"
                                                                      : "distance";
        EXPECT_EQ(entry.at("kind").get<std::string>(), kind);
        EXPECT_EQ(entry.at("from").get<std::string>(), row.m_pFrom->m_strName);
        // Only angles carry an "at" point. Azimuths and distances must omit the key, not write it
        // as null.
        EXPECT_EQ(entry.contains("at"), row.m_eKind == EObservationKind::Angle);
        if (row.m_pAt) {
            EXPECT_EQ(entry.at("at").get<std::string>(), row.m_pAt->m_strName);
        }
        EXPECT_EQ(entry.at("to").get<std::string>(), row.m_pTo->m_strName);
        // The tolerance is scaled by the same unit as the value, so angles and distances are held
        // to the same relative accuracy.
        EXPECT_NEAR(entry.at("value").get<double>(), row.m_dMeasured * unit, 1e-9 * unit);
        ExpectValue(entry.at("v"), row.m_dResidual, row.IsAngular() ? kRhoSeconds : 1.0);
        ExpectValue(entry.at("mv"), row.m_dResidualError, row.IsAngular() ? kRhoSeconds : 1.0);
        ExpectValue(entry.at("r"), row.m_dRedundancy);
        ExpectValue(entry.at("w"), row.m_dW);
        ExpectValue(entry.at("tau"), row.m_dTau);
        ExpectValue(entry.at("mdb"), row.m_dMinimalBias, row.IsAngular() ? kRhoSeconds : 1.0);
        EXPECT_EQ(entry.at("flagged").get<bool>(), row.m_bFlagged);
        // A null w marks an observation for which no test statistic exists. Counting them checks
        // the null path inside a real network.
        nulls += entry.at("w").is_null();
    }
    EXPECT_EQ(nulls, 2);  // the angle and the distance that fix H alone
}

TEST(DiagnosticsJson, ANetworkWithoutRedundancyHasNullBounds) {
    CAdjustNetwork network;
    // The Cyrillic point name checks that non-ASCII text survives writing and parsing unchanged.
    MakeWithoutRedundancy(network, "Пункт 1");
    const json document = json::parse(DiagnosticsJson(AdjustAndDiagnose(network)));
    // With f = 0 there is no chi-square interval, so both bounds and the acceptance verdict must
    // be null.
    EXPECT_EQ(document.at("network").at("f").get<int>(), 0);
    EXPECT_TRUE(document.at("network").at("chi2_low").is_null());
    EXPECT_TRUE(document.at("network").at("accepted").is_null());
    EXPECT_EQ(document.at("points").at(0).at("name").get<std::string>(), "Пункт 1");
    // These two observations are the station angle at A and the distance from A, equal in number
    // to the point's two unknowns.
    EXPECT_EQ(document.at("observations").size(), 2u);
}

}  // namespace
