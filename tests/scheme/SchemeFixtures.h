#pragma once
// Small objects and a fixed view for the scheme tests: a client of 1000 x 1000 pixels showing
// X and Y from 0 to 100 m, so that the point (X, Y) lies at the pixel (10 Y, 1000 - 10 X).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/SurveyObject.h"
#include "scheme/scene/SchemeBuilder.h"
#include "scheme/drawing/SchemeSymbols.h"
#include "scheme/view/SchemeTransform.h"
#include "support/RecordingCanvas.h"

inline constexpr int kTestClient = 1000;
inline constexpr CWorldRect kTestWindow{0.0, 100.0, 0.0, 100.0};

// Windows computed back from a transform agree with the asked ones to rounding.
inline void ExpectWindow(const CWorldRect& actual, const CWorldRect& expected) {
    constexpr double kTolerance = 1e-9;
    EXPECT_NEAR(actual.m_dMinX, expected.m_dMinX, kTolerance);
    EXPECT_NEAR(actual.m_dMaxX, expected.m_dMaxX, kTolerance);
    EXPECT_NEAR(actual.m_dMinY, expected.m_dMinY, kTolerance);
    EXPECT_NEAR(actual.m_dMaxY, expected.m_dMaxY, kTolerance);
}

inline CSchemeTransform TestTransform(const CWorldRect& window = kTestWindow) {
    CSchemeTransform transform;
    transform.SetClientSize(kTestClient, kTestClient);
    transform.SetWindow(window);
    return transform;
}

inline CControlPoint& AddControl(CSurveyObject& object, const std::string& name, double x, double y,
                                 uint32_t flags = point_flags::kInitial) {
    CControlPoint* point = object.m_Points.Lookup(name, true);
    point->m_dX = x;
    point->m_dY = y;
    point->m_nFlags = flags;
    return *point;
}

inline CControlPoint& AddDesign(CSurveyObject& object, const std::string& name, double x, double y) {
    CControlPoint* point = object.m_DesignPoints.Lookup(name, true);
    point->m_dX = x;
    point->m_dY = y;
    return *point;
}

// The drawing of the object's scene in the test window. Without point symbols the catalogue
// and design points themselves are left out, so that a case about a record sees only what the
// record draws.
inline std::vector<std::string> DrawScene(const CSurveyObject& object, bool pointSymbols,
                                          const CWorldRect& window = kTestWindow) {
    const CSchemeTransform transform = TestTransform(window);
    const CSchemeScene scene = BuildSchemeScene(object);
    CRecordingCanvas canvas;
    CSymbolPainter painter(canvas, transform);
    for (const CSchemeItem& item : scene.GetItems()) {
        const bool pointSymbol = item.m_eShape == ESchemeShape::ControlInitial ||
                                 item.m_eShape == ESchemeShape::ControlOther ||
                                 item.m_eShape == ESchemeShape::DesignPoint;
        if (pointSymbols || !pointSymbol) painter.Draw(scene, item);
    }
    return canvas.Drawing();
}

// A planar task appended to the object.
inline CPlanTask& AddPlanTask(CSurveyObject& object) { return *object.m_PlanTasks.Add(std::make_unique<CPlanTask>()); }

// An observation from the station to the target with only a direction.
inline CObservation& Observe(CStation& station, const std::string& target) {
    station.m_Observations.push_back(CObservation{});
    station.m_Observations.back().m_strTarget = target;
    return station.m_Observations.back();
}

inline CStation& AddStation(CPlanTask& task, const std::string& name) {
    CStation* station = task.m_Stations.Add(std::make_unique<CStation>());
    station->m_strName = name;
    return *station;
}

template <class T>
T& AddRecord(CCollection<T>& collection) {
    return *collection.Add(std::make_unique<T>());
}

inline CRoutePoint Corner(const std::string& name) {
    CRoutePoint point;
    point.m_strName = name;
    return point;
}

inline CStakeOutPoint StakeOutPoint(const std::string& name, double along = 0.0) {
    CStakeOutPoint point;
    point.m_strName = name;
    point.m_dSb = along;
    return point;
}

// Records of every kind over a few points, shared by the drawing and export tests.
// Pixels of the test window: A (10, 10) -> (100, 900), B (10, 50) -> (500, 900),
// C (50, 50) -> (500, 500), O (50, 10) -> (100, 500), E (10, 90) -> (900, 900);
// design points D1 (20, 20) -> (200, 800), D2 (20, 60) -> (600, 800), D3 (60, 60) -> (600, 400).
inline void AddNetworkPoints(CSurveyObject& object) {
    AddControl(object, "A", 10, 10);
    AddControl(object, "B", 10, 50);
    AddControl(object, "C", 50, 50, point_flags::kComputed);
    AddControl(object, "O", 50, 10);
    AddControl(object, "E", 10, 90);
    AddDesign(object, "D1", 20, 20);
    AddDesign(object, "D2", 20, 60);
    AddDesign(object, "D3", 60, 60);
}

inline CPolarReading Reading(const std::string& name, double x, double y) {
    CPolarReading reading;
    reading.m_strName = name;
    reading.m_dX = x;
    reading.m_dY = y;
    return reading;
}

inline CPolarOrientation Orientation(const std::string& name) {
    CPolarOrientation orientation;
    orientation.m_strName = name;
    return orientation;
}

inline CPolarStation& AddPolarStation(CSurveyObject& object) {
    CPolarStation& station = AddRecord(object.m_PolarSurvey);
    station.m_strName = "A";
    station.m_Orientations.push_back(Orientation("O"));
    station.m_Readings.push_back(Reading("R1", 30, 30));
    return station;
}

inline CPerpTask& AddPerpTask(CSurveyObject& object) {
    CPerpTask& task = AddRecord(object.m_PerpSurvey);
    task.m_strStart = "A";
    task.m_strEnd = "E";
    CPerpPoint point;
    point.m_strName = "P";
    point.m_dSb = 30;
    point.m_dX = 20;
    point.m_dY = 40;
    task.m_Points.push_back(point);
    return task;
}

inline CStakeOutTask& AddStakeOut(CSurveyObject& object, const std::string& orientation) {
    CStakeOutTask& task = AddRecord(object.m_StakeOut);
    task.m_strName = "A";
    task.m_strSecond = orientation;
    task.m_Points = {StakeOutPoint("D1"), StakeOutPoint("D2")};
    return task;
}

template <class T>
inline T& AddChain(CCollection<T>& chains, std::initializer_list<const char*> names) {
    T& chain = AddRecord(chains);
    for (const char* name : names) chain.m_Points.push_back(Corner(name));
    return chain;
}

// A station A observing B with a distance of 40 m and a direction angle.
inline CObservation& AddMeasuredSide(CSurveyObject& object) {
    CObservation& side = Observe(AddStation(AddPlanTask(object), "A"), "B");
    side.m_bHasDistance = true;
    side.m_Distance.m_dSlope = 40.0;
    side.m_bHasAzimuth = true;
    return side;
}

// A traverse point with an angle (which the drawing ignores at both ends of a traverse).
inline CTraversePoint TraversePoint(const std::string& name) {
    CTraversePoint point;
    point.m_strName = name;
    point.m_bHasAngle = true;
    return point;
}
