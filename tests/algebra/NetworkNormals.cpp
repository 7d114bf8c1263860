/*
 * Generates normal equations N x = b resembling those of a planar survey network. Each point not
 * held fixed owns two consecutive unknowns, X then Y, numbered in point order. AddObservation
 * expands each weighted row of A into triplets collected in m_Terms. Assemble sums all collected
 * terms into m_Normal and m_Rhs, so points or distances added later reach N only when it runs
 * again. MakeNetworkNormals draws everything from one seeded generator, so equal options give an
 * equal N.
 */
#include "NetworkNormals.h"

#include <algorithm>
#include <cmath>

namespace {

// Numerator of the angle weights: direction rows divide it by sigmaSeconds squared, and station
// angles divide it by 25.
constexpr double kRhoSquared = 42545170296.15221;
constexpr double kSpacing = 500.0;

struct CCoefficient {
    int m_nPoint;
    double m_dX;
    double m_dY;
};

}  // namespace

// The first unknown is twice the number of points already holding unknowns, which matches the
// numbering of MakeNetworkNormals: after 10 such points it is 20.
int CNetworkNormals::AddPoint(double x, double y) {
    const int unknowns = static_cast<int>(std::count_if(m_Unknown.begin(), m_Unknown.end(), [](int u) { return u >= 0; }));
    m_X.push_back(x);
    m_Y.push_back(y);
    m_Unknown.push_back(2 * unknowns);
    return static_cast<int>(m_X.size()) - 1;
}

namespace {

// Each ordered pair of entries whose points both have unknowns adds its whole 2 x 2 block of w a
// a^T, zero products included, and entries of fixed points (-1) are skipped. Column -1 marks the
// terms of w l a, which Assemble routes into m_Rhs.
void AddObservation(CNetworkNormals& network, const std::vector<CCoefficient>& coefficients, double weight,
                    double freeTerm) {
    for (const CCoefficient& row : coefficients) {
        const int r = network.m_Unknown[row.m_nPoint];
        if (r < 0) {
            continue;
        }
        for (const CCoefficient& column : coefficients) {
            const int c = network.m_Unknown[column.m_nPoint];
            if (c < 0) {
                continue;
            }
            network.m_Terms.emplace_back(r, c, weight * row.m_dX * column.m_dX);
            network.m_Terms.emplace_back(r, c + 1, weight * row.m_dX * column.m_dY);
            network.m_Terms.emplace_back(r + 1, c, weight * row.m_dY * column.m_dX);
            network.m_Terms.emplace_back(r + 1, c + 1, weight * row.m_dY * column.m_dY);
        }
        network.m_Terms.emplace_back(r, -1, weight * freeTerm * row.m_dX);
        network.m_Terms.emplace_back(r + 1, -1, weight * freeTerm * row.m_dY);
    }
}

}  // namespace

// a at (0, 0) and b at (300, 400) give s = 500, with coefficients (-0.6, -0.8) at a and (0.6, 0.8)
// at b; the weight is 1 / 0.005^2 = 40000.
void CNetworkNormals::AddDistance(int a, int b, double freeTerm) {
    const double dx = m_X[b] - m_X[a];
    const double dy = m_Y[b] - m_Y[a];
    const double s = std::hypot(dx, dy);
    AddObservation(*this, {{a, -dx / s, -dy / s}, {b, dx / s, dy / s}}, 1.0 / (0.005 * 0.005), freeTerm);
    m_Observed.emplace_back(a, b);
}

// The dimension is the largest first unknown plus two, so first unknowns 0 to 12 give 14.
// Everything is rebuilt from m_Terms, so calling it again is allowed.
void CNetworkNormals::Assemble() {
    int m = 0;
    for (int u : m_Unknown) {
        m = std::max(m, u + 2);
    }
    std::vector<Eigen::Triplet<double, int>> matrixTerms;
    m_Rhs = Eigen::VectorXd::Zero(m);
    for (const auto& term : m_Terms) {
        if (term.col() < 0) {
            m_Rhs[term.row()] += term.value();
        } else {
            matrixTerms.push_back(term);
        }
    }
    m_Normal.resize(m, m);
    m_Normal.setFromTriplets(matrixTerms.begin(), matrixTerms.end());
    m_Normal.makeCompressed();
}

// Point p lies in row p / m_nColumns and column p % m_nColumns. The draws come in a fixed order,
// so an option that adds or skips one draw shifts every later value.
CNetworkNormals MakeNetworkNormals(const CNetworkOptions& options) {
    std::mt19937 random(options.m_nSeed);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_real_distribution<double> share(0.0, 1.0);
    CNetworkNormals network;
    const int points = options.m_nRows * options.m_nColumns;
    int unknowns = 0;
    for (int p = 0; p < points; ++p) {
        network.m_X.push_back((p / options.m_nColumns + options.m_dJitter * unit(random)) * kSpacing);
        network.m_Y.push_back((p % options.m_nColumns + options.m_dJitter * unit(random)) * kSpacing);
        const bool fixed = std::find(options.m_Fixed.begin(), options.m_Fixed.end(), p) != options.m_Fixed.end();
        network.m_Unknown.push_back(fixed ? -1 : 2 * unknowns++);
    }
    auto observed = [&](int p) {
        return std::find(options.m_Unobserved.begin(), options.m_Unobserved.end(), p) == options.m_Unobserved.end();
    };
    const double reach = options.m_dReach * kSpacing;
    std::vector<std::vector<int>> neighbours(points);
    for (int a = 0; a < points; ++a) {
        for (int b = a + 1; b < points; ++b) {
            if (!observed(a) || !observed(b) ||
                std::hypot(network.m_X[b] - network.m_X[a], network.m_Y[b] - network.m_Y[a]) > reach) {
                continue;
            }
            // Neighbours include pairs that the share draw below leaves unobserved, and the
            // station angles choose from them.
            neighbours[a].push_back(b);
            neighbours[b].push_back(a);
            if (share(random) > options.m_dObservedShare) {
                continue;
            }
            const double dx = network.m_X[b] - network.m_X[a];
            const double dy = network.m_Y[b] - network.m_Y[a];
            const double s2 = dx * dx + dy * dy;
            // 0 distance, 1 direction angle, 2 both (a rank-two update)
            const int kind = options.m_bDirectionAngles ? static_cast<int>(share(random) * 3.0) : 0;
            // kind truncates share * 3 to 0, 1 or 2 because share stays below 1. sigma lies in [2,
            // 10).
            const double sigmaSeconds = 2.0 + 8.0 * share(random);
            if (kind != 1) {
                network.AddDistance(a, b, 0.01 * unit(random));
            }
            if (kind != 0) {
                // For kind 2 this second row on the same pair makes the block update rank two.
                // AddDistance already recorded kinds 0 and 2, so only kind 1 records the pair
                // here.
                AddObservation(network, {{a, dy / s2, -dx / s2}, {b, -dy / s2, dx / s2}},
                               kRhoSquared / (sigmaSeconds * sigmaSeconds), 1e-5 * unit(random));
                if (kind == 1) {
                    network.m_Observed.emplace_back(a, b);
                }
            }
        }
    }
    // An angle at every station between two of its neighbours (three points, one row of A).
    for (int s = 0; s < points; ++s) {
        if (neighbours[s].size() < 2) {
            continue;
        }
        // back and fore are drawn independently, so they can coincide; when they do, the station
        // gets no angle.
        const int back = neighbours[s][random() % neighbours[s].size()];
        const int fore = neighbours[s][random() % neighbours[s].size()];
        if (back == fore) {
            continue;
        }
        const double bx = network.m_X[back] - network.m_X[s];
        const double by = network.m_Y[back] - network.m_Y[s];
        const double fx = network.m_X[fore] - network.m_X[s];
        const double fy = network.m_Y[fore] - network.m_Y[s];
        const double b2 = bx * bx + by * by;
        const double f2 = fx * fx + fy * fy;
        const CCoefficient cb{back, by / b2, -bx / b2};
        const CCoefficient cf{fore, -fy / f2, fx / f2};
        // Minus the sum of the other two makes the X coefficients and the Y coefficients each add
        // up to zero, so moving all three points alike leaves the angle unchanged.
        const CCoefficient cs{s, -(cb.m_dX + cf.m_dX), -(cb.m_dY + cf.m_dY)};
        AddObservation(network, {cb, cf, cs}, kRhoSquared / 25.0, 1e-5 * unit(random));
    }
    network.Assemble();
    return network;
}

// A point with first unknown 4 adds (4, 4), (4, 5), (5, 4) and (5, 5). Each recorded pair with
// both points free adds both of its off-diagonal blocks.
std::vector<std::pair<int, int>> PrecisionPositions(const CNetworkNormals& network) {
    std::vector<std::pair<int, int>> positions;
    auto block = [&positions](int r, int c) {
        for (int i = 0; i < 2; ++i) {
            for (int j = 0; j < 2; ++j) {
                positions.emplace_back(r + i, c + j);
            }
        }
    };
    for (int u : network.m_Unknown) {
        if (u >= 0) {
            block(u, u);
        }
    }
    for (const auto& [a, b] : network.m_Observed) {
        const int ua = network.m_Unknown[a];
        const int ub = network.m_Unknown[b];
        if (ua >= 0 && ub >= 0) {
            block(ua, ub);
            block(ub, ua);
        }
    }
    return positions;
}
