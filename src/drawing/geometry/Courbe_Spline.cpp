#include "drawing/geometry/Courbe_Spline.h"

#include "drawing/geometry/Geometrie.h"

#include <cstddef>

namespace Geometrie {

namespace {

constexpr int kPointsParTravee = 40;
// Of the parameter; added 39 times across a span.
constexpr double kPas = 0.025;
// Points, the distance within which a point counts as on its chord.
constexpr double kTolerance = 0.1;

} // namespace

std::vector<double> Derivees_Secondes(const std::vector<double>& v)
{
    std::vector<double> m(v.size(), 0.0);
    if (v.size() < 3)
        return m;
    const std::size_t n = v.size() - 1;
    // Tridiagonal elimination of M(k-1) + 4 M(k) + M(k+1) = 6 (v(k+1) - 2 v(k)
    // + v(k-1)); the diagonal stays between 2 + sqrt(3) and 4.
    std::vector<double> diag(n + 1, 0.0);
    std::vector<double> rhs(n + 1, 0.0);
    for (std::size_t k = 1; k < n; ++k) {
        diag[k] = 4.0;
        rhs[k] = 6 * ((v[k + 1] - v[k]) - (v[k] - v[k - 1]));
    }
    for (std::size_t k = 1; k + 1 < n; ++k) {
        rhs[k + 1] = rhs[k + 1] - rhs[k] / diag[k];
        diag[k + 1] = diag[k + 1] - 1.0 / diag[k];
    }
    for (std::size_t k = n - 1; k >= 1; --k)
        m[k] = (rhs[k] - m[k + 1]) / diag[k];
    return m;
}

// One pass, the points kept moving down as it goes: removing them one by one
// from the middle of the list cost some 0.1 s for 1 000 control points.
void Eclaircit(std::vector<Point>& points)
{
    const std::size_t n = points.size();
    if (n < 4)
        return;
    std::size_t garde = 0; // the last point kept
    Point candidat = points[1];
    for (std::size_t suivant = 2; suivant + 1 < n; ++suivant) {
        const Point& a = points[garde];
        const Point& b = points[suivant];
        if (!Point_In_Line(candidat.x, candidat.y, a.x, a.y, b.x, b.y, kTolerance))
            points[++garde] = candidat;
        candidat = points[suivant];
    }
    points[++garde] = candidat;
    points[++garde] = points[n - 1];
    points.resize(garde + 1);
}

std::vector<Point> Courbe_Spline(const std::vector<Point>& controles)
{
    if (controles.empty())
        return {};
    const std::size_t n = controles.size() - 1;
    std::vector<double> xs(n + 1), ys(n + 1);
    for (std::size_t j = 0; j <= n; ++j) {
        xs[j] = controles[j].x;
        ys[j] = controles[j].y;
    }
    const std::vector<double> mx = Derivees_Secondes(xs);
    const std::vector<double> my = Derivees_Secondes(ys);

    std::vector<Point> courbe;
    courbe.reserve(kPointsParTravee * n + 1);
    for (std::size_t j = 0; j < n; ++j) {
        courbe.push_back(controles[j]);
        // The parameter by repeated addition, as the curve has always been
        // sampled.
        double t = static_cast<double>(j);
        for (int s = 1; s < kPointsParTravee; ++s) {
            t += kPas;
            const double a = t - static_cast<double>(j);
            const double b = 1 - a;
            const double wb = b * b * b - b;
            const double wa = a * a * a - a;
            courbe.push_back({(mx[j] * wb + mx[j + 1] * wa) / 6 + (xs[j] * b + xs[j + 1] * a),
                              (my[j] * wb + my[j + 1] * wa) / 6 + (ys[j] * b + ys[j + 1] * a)});
        }
    }
    courbe.push_back(controles[n]);
    Eclaircit(courbe);
    return courbe;
}

} // namespace Geometrie
