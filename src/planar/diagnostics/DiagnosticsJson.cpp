/*
 * Writes the diagnostics of an adjusted network as JSON text, joining the pieces as strings. The
 * network object comes first, then the "points" and "observations" arrays. Each array element is
 * built by its own function and dumped on its own with nlohmann's ordered_json, so keys appear in
 * the order they are assigned. Observation values are multiplied by kRhoSeconds when angular.
 * Theta is converted with kDegreesPerRad. Names are read through point pointers, so the points
 * must still exist when this runs.
 */
#include "planar/diagnostics/DiagnosticsJson.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "core/angles/AngleConstants.h"
#include "planar/adjustment/PlanAdjustment.h"
#include "planar/diagnostics/NetworkDiagnostics.h"
#include "planar/network/PlanNetwork.h"

namespace {

using CJson = nlohmann::ordered_json;

template <class T>
CJson OrNull(const std::optional<T>& value) {
    // An empty optional becomes JSON null, so the key is still written with a null value rather
    // than left out.
    return value ? CJson(*value) : CJson(nullptr);
}

// A name that is not valid UTF-8 is written with replacement characters rather than refused.
std::string Text(const CJson& value) { return value.dump(-1, ' ', false, CJson::error_handler_t::replace); }

const char* KindName(EObservationKind kind) {
    switch (kind) {
        case EObservationKind::Angle: return "angle";
        case EObservationKind::Azimuth: return "azimuth";
        case EObservationKind::Distance: return "distance";
    }
    return "";
}

CJson NetworkObject(const CGlobalTest& test) {
    CJson network;
    network["n"] = test.m_nObservations;
    network["u"] = test.m_nUnknowns;
    network["f"] = test.m_nRedundancy;
    network["mu"] = test.m_dMu;
    network["chi2"] = test.m_dStatistic;
    network["chi2_low"] = OrNull(test.m_dLowerBound);
    network["chi2_high"] = OrNull(test.m_dUpperBound);
    network["accepted"] = OrNull(test.m_bAccepted);
    return network;
}

CJson PointObject(const CPointEllipse& ellipse) {
    CJson point;
    point["name"] = ellipse.m_pPoint->m_strName;
    point["x"] = ellipse.m_pPoint->m_dX;
    point["y"] = ellipse.m_pPoint->m_dY;
    point["mx"] = ellipse.m_dMx;
    point["my"] = ellipse.m_dMy;
    point["m"] = ellipse.m_dM;
    point["a"] = ellipse.m_dA;
    point["b"] = ellipse.m_dB;
    point["theta"] = ellipse.m_dTheta * angle::kDegreesPerRad;
    point["a_conf"] = ellipse.m_dConfidenceA;
    point["b_conf"] = ellipse.m_dConfidenceB;
    return point;
}

CJson ObservationObject(const CObservationDiagnostics& row) {
    // Distances keep the factor 1. The angle and azimuth values, held in radians, are all
    // multiplied by the same factor.
    const double unit = row.IsAngular() ? kRhoSeconds : 1.0;
    auto scaled = [unit](const std::optional<double>& value) {
        // A missing value stays null instead of being scaled.
        return value ? CJson(*value * unit) : CJson(nullptr);
    };
    CJson observation;
    observation["kind"] = KindName(row.m_eKind);
    observation["from"] = row.m_pFrom->m_strName;
    // Only an angle has a vertex, so distances and azimuths have no "at" key at all rather than a
    // null one.
    if (row.m_pAt) observation["at"] = row.m_pAt->m_strName;
    observation["to"] = row.m_pTo->m_strName;
    observation["value"] = row.m_dMeasured * unit;
    observation["v"] = row.m_dResidual * unit;
    observation["mv"] = row.m_dResidualError * unit;
    // r, w and tau are written as stored. mdb, like v, is in the observation's own unit and gets
    // the same factor.
    observation["r"] = row.m_dRedundancy;
    observation["w"] = OrNull(row.m_dW);
    observation["tau"] = OrNull(row.m_dTau);
    observation["mdb"] = scaled(row.m_dMinimalBias);
    observation["flagged"] = row.m_bFlagged;
    return observation;
}

// The elements of an array one per line, each dumped on its own: a big network never holds
// the whole document as a tree.
template <class Rows, class Make>
void AppendArray(std::string& out, const char* key, const Rows& rows, Make make) {
    // The network object is always written before any array, so each array starts with a comma.
    out += ",\n \"";
    out += key;
    out += "\": [";
    bool first = true;
    for (const auto& row : rows) {
        out += first ? "\n  " : ",\n  ";
        out += Text(make(row));
        first = false;
    }
    // An empty array gives "[]". Otherwise the closing bracket goes on its own line, for example
    // ",\n \"points\": [\n  {...},\n  {...}\n ]".
    out += first ? "]" : "\n ]";
}

}  // namespace

std::string DiagnosticsJson(const CNetworkDiagnostics& diagnostics) {
    std::string out = "{\"network\": " + Text(NetworkObject(diagnostics.m_Test));
    AppendArray(out, "points", diagnostics.m_Ellipses, PointObject);
    AppendArray(out, "observations", diagnostics.m_Observations, ObservationObject);
    out += "}\n";
    return out;
}
