#pragma once
// The large project of the scheme benchmarks: 100,000 catalogue points on a jittered grid of
// 400 x 250 points 25 m apart (10 km x 6.25 km) and 50,000 measured sides (a direction and a
// distance each) from 12,500 stations in 50 tasks, drawn into a client of 1600 x 1000.

#include <memory>
#include <random>
#include <string>

#include "model/SurveyObject.h"

namespace bench_scheme {

constexpr int kRows = 250;
constexpr int kColumns = 400;
constexpr double kSpacing = 25.0;
constexpr int kStationsPerTask = 250;
constexpr int kSidesPerStation = 4;
constexpr int kSides = 50000;
constexpr int kClientWidth = 1600;
constexpr int kClientHeight = 1000;

inline std::string PointName(int index) { return "пп" + std::to_string(index + 1); }

inline std::unique_ptr<CSurveyObject> MakeObject() {
    auto object = std::make_unique<CSurveyObject>();
    std::mt19937 random(2024);
    std::uniform_real_distribution<double> jitter(-8.0, 8.0);
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            const int index = row * kColumns + column;
            CControlPoint* point = object->m_Points.Lookup(PointName(index), true);
            point->m_dX = 6100000.0 + row * kSpacing + jitter(random);
            point->m_dY = 4300000.0 + column * kSpacing + jitter(random);
            point->m_nFlags = index % 20 == 0 ? point_flags::kInitial : point_flags::kComputed;
        }
    // Every second point of every fourth row is a station observing its east, north, north-east
    // and north-west neighbours.
    CPlanTask* task = nullptr;
    int sides = 0;
    for (int row = 0; row + 1 < kRows && sides < kSides; row += 4)
        for (int column = 1; column + 1 < kColumns && sides < kSides; column += 2) {
            if (!task || task->m_Stations.GetCount() == kStationsPerTask)
                task = object->m_PlanTasks.Add(std::make_unique<CPlanTask>());
            auto station = std::make_unique<CStation>();
            const int index = row * kColumns + column;
            station->m_strName = PointName(index);
            for (int target : {index + 1, index + kColumns, index + kColumns + 1, index + kColumns - 1}) {
                CObservation& observation = station->m_Observations.emplace_back();
                observation.m_strTarget = PointName(target);
                observation.m_bHasDistance = true;
                observation.m_Distance.m_dSlope = kSpacing;
            }
            sides += kSidesPerStation;
            task->m_Stations.Add(std::move(station));
        }
    return object;
}


// Built once per benchmark program.
inline const CSurveyObject& Object() {
    static const std::unique_ptr<CSurveyObject> object = MakeObject();
    return *object;
}

}  // namespace bench_scheme
