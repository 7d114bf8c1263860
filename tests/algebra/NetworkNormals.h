#pragma once
// Normal matrices that look like those of planar networks: points on a jittered grid, each
// point not held fixed owning two unknowns (X, Y), observations between neighbours (distances,
// direction angles, both at once, angles at a station) each adding w a a^T to N. Every pair of
// points that meet in an observation gets its whole 2 x 2 block stored, zeros included, as the
// adjustment stores it.

#include <random>
#include <utility>
#include <vector>

#include "algebra/NormalSolver.h"

struct CNetworkOptions {
    int m_nRows = 3;
    int m_nColumns = 3;
    double m_dJitter = 0.2;          // of a grid spacing; 0 leaves the points exactly on the grid
    double m_dReach = 2.4;           // neighbours lie within this many grid spacings
    double m_dObservedShare = 0.7;   // share of neighbour pairs that are observed
    bool m_bDirectionAngles = true;  // false: distances and station angles only (no azimuth)
    std::vector<int> m_Fixed;        // grid points held fixed (no unknowns)
    std::vector<int> m_Unobserved;   // grid points that keep their unknowns but get no observation
    unsigned m_nSeed = 1;
};

struct CNetworkNormals {
    std::vector<double> m_X;
    std::vector<double> m_Y;
    std::vector<int> m_Unknown;                   // first unknown of each point (2i), -1 when fixed
    std::vector<std::pair<int, int>> m_Observed;  // observed point pairs
    CSparseMatrix m_Normal;
    Eigen::VectorXd m_Rhs;

    int Dimension() const { return static_cast<int>(m_Normal.rows()); }
    // Adds a point at (x, y) with unknowns and returns its number; it gets no observation yet.
    int AddPoint(double x, double y);
    // Adds a distance between two points (weight 1/m^2 with m = 5 mm).
    void AddDistance(int a, int b, double freeTerm);
    // Rebuilds m_Normal from the accumulated contributions.
    void Assemble();

    std::vector<Eigen::Triplet<double, int>> m_Terms;
};

CNetworkNormals MakeNetworkNormals(const CNetworkOptions& options);

// The 2 x 2 block of every point with unknowns and the 4 x 4 block of every observed pair of
// points that both have unknowns.
std::vector<std::pair<int, int>> PrecisionPositions(const CNetworkNormals& network);
