#pragma once
// The diagnostics of an adjusted network as JSON, for other programs:
//   {"network": {"n", "u", "f", "mu", "chi2", "chi2_low", "chi2_high", "accepted"},
//    "points": [{"name", "x", "y", "mx", "my", "m", "a", "b", "theta", "a_conf", "b_conf"}],
//    "observations": [{"kind": "angle" | "distance" | "azimuth", "from", "at", "to", "value",
//                      "v", "mv", "r", "w", "tau", "mdb", "flagged"}]}
// Units: metres; angles and angular values in seconds of arc, except theta, the bearing of the
// major axis in degrees (0 <= theta < 180, from the X axis towards the Y axis). "at" (the
// vertex) is written for angles only. A value that does not exist (w, tau and mdb of an
// uncontrolled measurement; the chi-square bounds and the outcome without redundancy) is null.
// The points of the rows must still be alive (the network of the diagnostics).

#include <string>

struct CNetworkDiagnostics;

std::string DiagnosticsJson(const CNetworkDiagnostics& diagnostics);
