#pragma once
// Networks for the adjustment tests, with an independent reference solution. Every point has
// true coordinates; measurements are made from them (plus the noise a test asks for), and the
// approximate coordinates are the true ones plus a given offset. Each measurement is also kept
// as a plain observation equation (CObservationEquation) that the reference solver evaluates with
// atan2 and hypot and differentiates numerically: it shares no code with the adjustment.

#include <gtest/gtest.h>

#include <Eigen/Dense>

#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "model/PointCatalog.h"
#include "planar/network/PlanNetwork.h"
#include "planar/TrueGeometry.h"

namespace adjust_test {

using true_geometry::Azimuth;
using true_geometry::CXY;
using true_geometry::kPi;
using true_geometry::kTwoPi;
using true_geometry::Length;
using true_geometry::Wrap;

inline constexpr double kRho = 206264.80624709636;  // seconds per radian
inline constexpr double kSecond = 1.0 / kRho;        // one second of arc in radians

inline double Seconds(int degrees, int minutes, double seconds) {
    return ((degrees * 60.0 + minutes) * 60.0 + seconds) * kSecond;
}

// One observation equation: an angle at b from a (back) to c (fore), a direction angle a -> b,
// or a distance a - b, with its measured value and weight.
struct CObservationEquation {
    enum EKind { kAngle, kAzimuth, kDistance } m_eKind = kDistance;
    std::string m_strA, m_strB, m_strC;
    double m_dMeasured = 0.0;
    double m_dWeight = 0.0;
};

class CAdjustNetwork : public true_geometry::CCataloguedNetwork {
public:
    void Initial(const std::string& name, CXY at) { Add(name, at, at, 0x001); }
    // A point to determine, entering the adjustment at truth + offset.
    void Unknown(const std::string& name, CXY truth, CXY offset = {}) {
        Add(name, {truth.x + offset.x, truth.y + offset.y}, truth, 0);
    }

    CXY Approximate(const std::string& name) const {
        const CControlPoint* point = m_Catalog.Find(name);
        return {point->m_dX, point->m_dY};
    }
    bool IsInitial(const std::string& name) const { return m_Catalog.Find(name)->IsInitial(); }

    // A station sighting the targets in order; its directions are the true direction angles
    // minus the orientation, plus the noise (seconds) of each target.
    CNetStation* Station(const std::string& name, double error, const std::vector<std::pair<std::string, double>>& targets,
                         double orientation = 0.7) {
        CNetStation* station = Net().AddStation(P(name), error);
        std::vector<double> values;
        for (const auto& [target, noise] : targets) {
            const double value = Wrap(Azimuth(True(name), True(target)) - orientation + noise * kSecond);
            Net().AddDirection(station, P(target), value);
            values.push_back(value);
        }
        const size_t k = targets.size();
        if (k >= 2) {
            const double m = error < 1e-06 ? 0.1 : error;
            const double weight = kRho * kRho / (m * m) * (k > 2 ? 0.5 : 1.0);
            auto pair = [&](size_t back, size_t fore) {
                m_Equations.push_back({CObservationEquation::kAngle, targets[back].first, name, targets[fore].first,
                                   Wrap(values[fore] - values[back]), weight});
            };
            for (size_t j = 1; j < k; ++j) pair(j - 1, j);
            if (k > 2) pair(k - 1, 0);
        }
        return station;
    }
    void Distance(const std::string& a, const std::string& b, double noise = 0.0, double error = 0.01) {
        const double value = Length(True(a), True(b)) + noise;
        Net().AddDistance(P(a), P(b), value, error);
        const double m = error < 1e-06 ? 0.0001 : error;
        m_Equations.push_back({CObservationEquation::kDistance, a, b, "", value, 1.0 / (m * m)});
    }
    void DirectionAngle(const std::string& from, const std::string& to, double noise = 0.0, double error = 10.0) {
        const double value = Wrap(Azimuth(True(from), True(to)) + noise * kSecond);
        Net().AddDirectionAngle(P(from), P(to), value, error);
        const double m = error < 1e-06 ? 0.1 : error;
        m_Equations.push_back({CObservationEquation::kAzimuth, from, to, "", value, kRho * kRho / (m * m)});
    }
    // An angle measured as such, clockwise at the vertex from the back point to the fore one.
    void Angle(const std::string& back, const std::string& vertex, const std::string& fore, double noise = 0.0,
               double error = 15.0) {
        const double value =
            Wrap(Azimuth(True(vertex), True(fore)) - Azimuth(True(vertex), True(back)) + noise * kSecond);
        Net().AddAngle(P(back), P(vertex), P(fore), value, error);
        const double m = error < 1e-06 ? 0.1 : error;
        m_Equations.push_back({CObservationEquation::kAngle, back, vertex, fore, value, kRho * kRho / (m * m)});
    }

    // The network's coordinates by name.
    std::map<std::string, CXY> Coordinates() {
        std::map<std::string, CXY> result;
        for (const CNetPoint* point : Net().Points()) result[point->m_strName] = {point->m_dX, point->m_dY};
        return result;
    }

    const std::vector<CObservationEquation>& Equations() const { return m_Equations; }

private:
    std::vector<CObservationEquation> m_Equations;
};

// Least squares by Gauss-Newton on the observation equations: residuals from atan2 and hypot,
// the Jacobian by central differences, each step solved by a column-pivoting QR of the
// weighted Jacobian (no normal equations).
class CReferenceSolver {
public:
    explicit CReferenceSolver(const CAdjustNetwork& network) : m_Equations(network.Equations()) {
        for (const CObservationEquation& entry : m_Equations)
            for (const std::string* name : {&entry.m_strA, &entry.m_strB, &entry.m_strC}) {
                if (name->empty() || m_Coordinates.count(*name)) continue;
                m_Coordinates[*name] = network.Approximate(*name);
                if (!network.IsInitial(*name)) {
                    m_Index[*name] = static_cast<int>(m_Unknowns.size());
                    m_Unknowns.push_back(*name);
                }
            }
    }

    int Unknowns() const { return 2 * static_cast<int>(m_Unknowns.size()); }
    const std::map<std::string, CXY>& Coordinates() const { return m_Coordinates; }
    // Takes the coordinates of the points it knows (to evaluate at another solution).
    void SetCoordinates(const std::map<std::string, CXY>& at) {
        for (auto& [name, xy] : m_Coordinates) xy = at.at(name);
    }

    // computed - measured of one observation at the given coordinates (angles into [-pi, pi]).
    static double Residual(const CObservationEquation& entry, const std::map<std::string, CXY>& at) {
        const CXY a = at.at(entry.m_strA);
        const CXY b = at.at(entry.m_strB);
        switch (entry.m_eKind) {
            case CObservationEquation::kAngle: {
                const CXY c = at.at(entry.m_strC);
                const double computed = std::atan2(c.y - b.y, c.x - b.x) - std::atan2(a.y - b.y, a.x - b.x);
                return std::remainder(computed - entry.m_dMeasured, kTwoPi);
            }
            case CObservationEquation::kAzimuth:
                return std::remainder(std::atan2(b.y - a.y, b.x - a.x) - entry.m_dMeasured, kTwoPi);
            case CObservationEquation::kDistance:
                return std::hypot(b.x - a.x, b.y - a.y) - entry.m_dMeasured;
        }
        return 0.0;
    }

    Eigen::VectorXd Residuals(const std::map<std::string, CXY>& at) const {
        Eigen::VectorXd r(static_cast<Eigen::Index>(m_Equations.size()));
        for (size_t k = 0; k < m_Equations.size(); ++k) r[static_cast<Eigen::Index>(k)] = Residual(m_Equations[k], at);
        return r;
    }

    // d residual / d unknown by central differences.
    Eigen::MatrixXd Jacobian(const std::map<std::string, CXY>& at) const {
        Eigen::MatrixXd jacobian(static_cast<Eigen::Index>(m_Equations.size()), Unknowns());
        std::map<std::string, CXY> moved = at;
        constexpr double h = 1e-3;
        for (size_t p = 0; p < m_Unknowns.size(); ++p)
            for (int c = 0; c < 2; ++c) {
                double& coordinate = c == 0 ? moved[m_Unknowns[p]].x : moved[m_Unknowns[p]].y;
                const double saved = coordinate;
                coordinate = saved + h;
                const Eigen::VectorXd plus = Residuals(moved);
                coordinate = saved - h;
                const Eigen::VectorXd minus = Residuals(moved);
                coordinate = saved;
                jacobian.col(static_cast<Eigen::Index>(2 * p + c)) = (plus - minus) / (2 * h);
            }
        return jacobian;
    }

    Eigen::VectorXd SqrtWeights() const {
        Eigen::VectorXd weights(static_cast<Eigen::Index>(m_Equations.size()));
        for (size_t k = 0; k < m_Equations.size(); ++k) weights[static_cast<Eigen::Index>(k)] = std::sqrt(m_Equations[k].m_dWeight);
        return weights;
    }

    // One Gauss-Newton step; returns the largest coordinate change.
    double Step() {
        const Eigen::VectorXd w = SqrtWeights();
        const Eigen::MatrixXd a = w.asDiagonal() * Jacobian(m_Coordinates);
        const Eigen::VectorXd r = w.asDiagonal() * Residuals(m_Coordinates);
        const Eigen::VectorXd dx = a.colPivHouseholderQr().solve(-r);
        for (size_t p = 0; p < m_Unknowns.size(); ++p) {
            m_Coordinates[m_Unknowns[p]].x += dx[static_cast<Eigen::Index>(2 * p)];
            m_Coordinates[m_Unknowns[p]].y += dx[static_cast<Eigen::Index>(2 * p + 1)];
        }
        return dx.cwiseAbs().maxCoeff();
    }
    void Converge() {
        for (int iteration = 0; iteration < 50; ++iteration)
            if (Step() < 1e-11) return;
        ADD_FAILURE() << "Gauss-Newton did not converge";
    }

    // sqrt(v^T W v / (n - u)) at the current coordinates.
    double UnitWeightError() const {
        const Eigen::VectorXd v = SqrtWeights().asDiagonal() * Residuals(m_Coordinates);
        return std::sqrt(v.squaredNorm() / static_cast<double>(static_cast<Eigen::Index>(m_Equations.size()) - Unknowns()));
    }
    // (J^T W J)^-1 at the current coordinates.
    Eigen::MatrixXd Cofactor() const {
        const Eigen::MatrixXd a = SqrtWeights().asDiagonal() * Jacobian(m_Coordinates);
        const Eigen::MatrixXd n = a.transpose() * a;
        return n.inverse();
    }
    // The gradient of a function of the coordinates over the unknowns, by central differences.
    template <class Function>
    Eigen::VectorXd Gradient(Function function) const {
        Eigen::VectorXd gradient = Eigen::VectorXd::Zero(Unknowns());
        std::map<std::string, CXY> moved = m_Coordinates;
        constexpr double h = 1e-3;
        for (size_t p = 0; p < m_Unknowns.size(); ++p)
            for (int c = 0; c < 2; ++c) {
                double& coordinate = c == 0 ? moved[m_Unknowns[p]].x : moved[m_Unknowns[p]].y;
                const double saved = coordinate;
                coordinate = saved + h;
                const double plus = function(moved);
                coordinate = saved - h;
                const double minus = function(moved);
                coordinate = saved;
                gradient[static_cast<Eigen::Index>(2 * p + c)] = std::remainder(plus - minus, kTwoPi) / (2 * h);
            }
        return gradient;
    }
    // The unknown number of a point's X (its Y follows), -1 for an initial point.
    int IndexOf(const std::string& name) const {
        auto found = m_Index.find(name);
        return found == m_Index.end() ? -1 : 2 * found->second;
    }

private:
    std::vector<CObservationEquation> m_Equations;
    std::map<std::string, CXY> m_Coordinates;
    std::vector<std::string> m_Unknowns;
    std::map<std::string, int> m_Index;
};

// A jittered grid of points (spacing in metres): every point a station sighting all points
// within reach, a distance to each of them measured once, a few direction angles; the given
// grid points are initial. Noise: normal with the given standard deviations (seconds, metres);
// approximate coordinates: true + uniform offsets up to the given size.
struct CGridOptions {
    int m_nRows = 4;
    int m_nColumns = 4;
    double m_dSpacing = 500.0;
    double m_dReach = 1200.0;
    std::vector<int> m_Initial{0};
    double m_dAngleNoise = 3.0;
    double m_dDistanceNoise = 0.005;
    double m_dOffset = 0.05;
    int m_nAzimuthEvery = 7;  // every n-th station also measures the direction angle of its first sight
    unsigned m_nSeed = 7;
    // A blunder (seconds) added to one direction: the sight of that index at that station.
    int m_nBlunderStation = -1;
    size_t m_nBlunderSight = 0;
    double m_dBlunder = 0.0;
};

inline std::string GridName(int index) { return "G" + std::to_string(index); }

inline void MakeGrid(CAdjustNetwork& network, const CGridOptions& options) {
    std::mt19937 random(options.m_nSeed);
    std::uniform_real_distribution<double> jitter(-0.2, 0.2);
    std::uniform_real_distribution<double> offset(-options.m_dOffset, options.m_dOffset);
    std::normal_distribution<double> angleNoise(0.0, options.m_dAngleNoise);
    std::normal_distribution<double> distanceNoise(0.0, options.m_dDistanceNoise);
    const int count = options.m_nRows * options.m_nColumns;
    std::vector<CXY> truth(static_cast<size_t>(count));
    for (int index = 0; index < count; ++index) {
        const int row = index / options.m_nColumns;
        const int column = index % options.m_nColumns;
        truth[index] = {10000.0 + (row + jitter(random)) * options.m_dSpacing,
                        20000.0 + (column + jitter(random)) * options.m_dSpacing};
        bool initial = false;
        for (int fixed : options.m_Initial) initial = initial || fixed == index;
        if (initial)
            network.Initial(GridName(index), truth[index]);
        else
            network.Unknown(GridName(index), truth[index], {offset(random), offset(random)});
    }
    for (int index = 0; index < count; ++index) {
        std::vector<std::pair<std::string, double>> targets;
        for (int other = 0; other < count; ++other)
            if (other != index && Length(truth[index], truth[other]) <= options.m_dReach)
                targets.emplace_back(GridName(other), angleNoise(random));
        if (targets.empty()) continue;
        if (index == options.m_nBlunderStation) targets.at(options.m_nBlunderSight).second += options.m_dBlunder;
        network.Station(GridName(index), 5.0, targets, 0.1 * index);
        for (const auto& [target, noise] : targets) {
            (void)noise;
            if (target > GridName(index)) network.Distance(GridName(index), target, distanceNoise(random), 0.005);
        }
        if (options.m_nAzimuthEvery > 0 && index % options.m_nAzimuthEvery == 0)
            network.DirectionAngle(GridName(index), targets.front().first, angleNoise(random), 5.0);
    }
}

}  // namespace adjust_test
