#pragma once
// The weight of a measurement from its standard error, as the adjustment takes it: rho^2 / m^2
// for an angle, a direction or a direction angle (m in seconds of arc), 1 / m^2 for a distance
// (m in metres); an error below the smallest one (zero included) is replaced, so that a
// measurement entered without an error still weighs a finite amount.

// Seconds of arc -> weight in 1/radian^2.
double AngularWeight(double error);
// Metres -> weight in 1/metre^2.
double DistanceWeight(double error);
