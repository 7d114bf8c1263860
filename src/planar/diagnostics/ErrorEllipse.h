#pragma once
// The error ellipse of a point from its 2 x 2 block of cofactors (X, Y): the eigenvalues give
// the squared semi-axes, the eigenvector of the larger one the bearing of the major axis.

struct CEllipseAxes {
    double m_dMajor = 0.0;  // sqrt of the larger eigenvalue (multiply by mu for metres)
    double m_dMinor = 0.0;  // sqrt of the smaller one
    double m_dTheta = 0.0;  // bearing of the major axis, radians in [0, pi), from +X towards +Y
};

// A circle (equal variances, no covariance) has the bearing 0. A slightly negative eigenvalue
// (rounding of a nearly singular block) gives a semi-axis of 0.
CEllipseAxes EllipseAxes(double qxx, double qxy, double qyy);

// The factor that scales the standard ellipse to the given confidence (0 < p < 1): the square
// root of the chi-square quantile with two degrees of freedom, sqrt(-2 ln(1 - p)).
double ConfidenceScale(double confidence);
