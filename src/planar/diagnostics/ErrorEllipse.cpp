/*
 * Computes the semi-axes and bearing of an error ellipse from a symmetric 2 x 2 cofactor block,
 * using the closed-form eigenvalues mean ± radius. Also computes the factor that scales the
 * standard ellipse to a confidence level.
 */
#include "planar/diagnostics/ErrorEllipse.h"

#include <cmath>
#include <stdexcept>

#include "core/angles/AngleConstants.h"

CEllipseAxes EllipseAxes(double qxx, double qxy, double qyy) {
    const double mean = 0.5 * (qxx + qyy);
    const double half = 0.5 * (qxx - qyy);
    const double radius = std::hypot(half, qxy);
    CEllipseAxes axes;
    axes.m_dMajor = std::sqrt(std::fmax(mean + radius, 0.0));
    axes.m_dMinor = std::sqrt(std::fmax(mean - radius, 0.0));
    // For example, qxx = 4, qxy = 0, qyy = 1 gives mean 2.5 and radius 1.5, hence major 2, minor 1
    // and theta 0. A negative qxy makes atan2 negative, and half a turn is added.
    double theta = radius > 0.0 ? 0.5 * std::atan2(2.0 * qxy, qxx - qyy) : 0.0;
    if (theta < 0.0) theta += angle::kHalfTurn;
    if (theta >= angle::kHalfTurn) theta -= angle::kHalfTurn;
    axes.m_dTheta = theta;
    return axes;
}

double ConfidenceScale(double confidence) {
    if (!(confidence > 0.0 && confidence < 1.0)) throw std::invalid_argument("a confidence must lie strictly between 0 and 1");
    return std::sqrt(-2.0 * std::log1p(-confidence));
}
