#pragma once
// A network built together with the record of where each merged measurement went, so that a
// computation can change one measurement's part of the network in place instead of building
// the network again.

#include <cstdint>
#include <memory>
#include <vector>

#include "planar/network/MeasureList.h"

class CPlanNetwork;
class CSurveyObject;
struct CNetPoint;
struct CNetSide;
struct CNetStation;

// What one record put into the network: the points it entered (a point entered twice is listed
// twice), the side that took its distance or direction angle, the station it made, and for a
// station record the network direction of each of its directions (-1 when left out).
struct CRecordTrace {
    std::vector<CNetPoint*> m_Entered;
    CNetSide* m_pSide = nullptr;
    CNetStation* m_pStation = nullptr;
    std::vector<int32_t> m_DirectionOf;
};

struct CNetworkTrace {
    CMeasureList m_Records;
    std::vector<CRecordTrace> m_Traces;  // one per record
};

// BuildPlanNetwork that also fills the trace.
std::unique_ptr<CPlanNetwork> BuildTracedPlanNetwork(CSurveyObject& object, int32_t first, int32_t last,
                                                     CNetworkTrace& trace);
