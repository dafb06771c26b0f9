#pragma once
// A point of tangency on an ellipse with axes parallel to x and y: a point of
// the ellipse whose tangent passes through a given point, found by Newton's
// method. In coordinates relative to the centre the ellipse is
// u^2/a^2 + v^2/b^2 = 1.
//
// The caller describes the ellipse (a, b, centre xc, yc) before each
// resolution and reads the answer in TO_solx, TO_soly right after it. The
// answer held on entry is the fallback: a resolution that cannot go on, or
// that does not converge, gives it back.

namespace Tang_Oval {

// Semi-axes along x and y.
inline double a = 0;
inline double b = 0;
// Centre.
inline double xc = 0;
inline double yc = 0;
// The given point relative to the centre, set by the resolution.
inline double x1 = 0;
inline double y1 = 0;
// The answer, in drawing coordinates.
inline double TO_solx = 0;
inline double TO_soly = 0;
// Newton steps made by the last resolution, for whoever studies the solver;
// more than 100 means it gave up.
inline long TO_Nb_Pas = 0;

// A point of tangency seen from (px, py), starting from (x0, y0); the steps
// stop once neither coordinate moves by more than eps.
void TO_Resolution(double px, double py, double x0, double y0, double eps);

// The two equations and their partial derivatives at (x, y) relative to the
// centre: the polar line of (x1, y1), and the ellipse.
double fonction1(double x, double y);
double fonction2(double x, double y);
double df1x(double x, double y);
double df1y(double x, double y);
double df2x(double x, double y);
double df2y(double x, double y);

} // namespace Tang_Oval
