#pragma once
// The foot of the perpendicular dropped from a point onto an ellipse with
// axes parallel to x and y: a point of the ellipse whose normal passes through
// the given point, found by Newton's method. In coordinates relative to the
// centre the ellipse is u^2/a^2 + v^2/b^2 = 1.
//
// The caller describes the ellipse (a, b, cc = a^2 - b^2, centre xc, yc)
// before each resolution and reads the answer in PO_solx, PO_soly right
// after it. The answer held on entry is the fallback: a resolution that
// cannot go on, or that does not converge, gives it back.

namespace Perp_Oval {

// Semi-axes along x and y; cc is a^2 - b^2, the constant of the normal
// condition.
inline double a = 0;
inline double b = 0;
inline double cc = 0;
// Centre.
inline double xc = 0;
inline double yc = 0;
// The given point relative to the centre, set by the resolution.
inline double x1 = 0;
inline double y1 = 0;
// The answer, in drawing coordinates.
inline double PO_solx = 0;
inline double PO_soly = 0;
// Newton steps made by the last resolution, for whoever studies the solver;
// more than 100 means it gave up.
inline long PO_Nb_Pas = 0;

// The foot of the perpendicular from (px, py), starting from (x0, y0); the
// steps stop once neither coordinate moves by more than eps.
void PO_Resolution(double px, double py, double x0, double y0, double eps);

// The two equations and their partial derivatives at (x, y) relative to the
// centre: the normal through (x1, y1), and the ellipse.
double fonction1(double x, double y);
double fonction2(double x, double y);
double df1x(double x, double y);
double df1y(double x, double y);
double df2x(double x, double y);
double df2y(double x, double y);

} // namespace Perp_Oval
