#pragma once
// Newton's method on two equations in two unknowns, as both ellipse solvers
// run it: the foot of a perpendicular and the point of tangency differ only
// in their first equation.

namespace Newton_Ellipse {

struct Systeme {
    double (*fonction1)(double, double);
    double (*fonction2)(double, double);
    double (*df1x)(double, double);
    double (*df1y)(double, double);
    double (*df2x)(double, double);
    double (*df2y)(double, double);
};

// Steps from (solx, soly) until neither coordinate moves by more than eps,
// 101 steps at the most. A step that cannot be made puts (prevx, prevy) back
// and ends; running out of steps beeps and puts it back too. Returns the
// steps made (more than 100: gave up).
long Resoudre(const Systeme& s, double& solx, double& soly, double prevx, double prevy, double eps);

} // namespace Newton_Ellipse
