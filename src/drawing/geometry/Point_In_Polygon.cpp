#include "drawing/geometry/Point_In_Polygon.h"

#include "drawing/base/Compte_Travail.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/geometry/Index_Aretes.h"
#include "drawing/geometry/Tolerances.h"
#include "platform/RuntimeErrors.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace Geometrie {

namespace {

constexpr double kPiSur4 = 0.7853981633974483;
constexpr double kTroisPiSur4 = 2.356194490192345;
constexpr double kCinqPiSur4 = 3.9269908169872414;
constexpr double kSeptPiSur4 = 5.497787143782138;

// The ray: along x or y, towards growing or falling values. "across" is the
// coordinate constant on the ray's line, "along" the one that runs with it.
class Rayon {
public:
    Rayon(double x, double y, const Boite& boite)
        : x_(x), y_(y)
    {
        const double theta = Angle2Pt((boite.Min_x + boite.Max_x) / 2, (boite.Min_y + boite.Max_y) / 2, x, y);
        if (theta <= kPiSur4 || theta > kSeptPiSur4) {
            surX_ = true;
            croissant_ = true;
        } else if (theta <= kTroisPiSur4) {
            surX_ = false;
            croissant_ = true;
        } else if (theta <= kCinqPiSur4) {
            surX_ = true;
            croissant_ = false;
        } else {
            surX_ = false;
            croissant_ = false;
        }
    }

    double Travers(const Point& q) const { return surX_ ? q.y : q.x; }
    double Long(const Point& q) const { return surX_ ? q.x : q.y; }
    double Travers() const { return surX_ ? y_ : x_; }
    bool SurX() const { return surX_; }
    bool Croissant() const { return croissant_; }
    bool AuDela(double a) const
    {
        const double p = surX_ ? x_ : y_;
        return croissant_ ? a > p : a < p;
    }
    // The ray's line in equation form: the horizontal y = y_ or the vertical x = x_.
    double X() const { return x_; }
    double B() const { return surX_ ? y_ : 0; }
    bool NonVertical() const { return surX_; }
    double Croisement() const { return surX_ ? CX1 : CY1; }

private:
    double x_;
    double y_;
    bool surX_ = true;
    bool croissant_ = true;
};

} // namespace

void Construc_TabEquaDroite(const std::vector<Point>& points)
{
    const std::size_t taille = points.size();
    // Under a fill's count, the table's memory, in entries of an edge
    // index's 8 bytes, is held against the bound of the indexes before it is
    // allocated, then given back: a fill holds the tables of the outlines
    // it reads no longer than their indexes, which hold five times as much,
    // and a table of an outline too large for an index is refused first.
    const double memoire = static_cast<double>(taille) * static_cast<double>(sizeof(EquationDroite)) / 8;
    Compte_Travail::Compte(Compte_Travail::Etape::Index, memoire);
    Tab_EquaDroite.assign(taille, EquationDroite{});
    Compte_Travail::Compte(Compte_Travail::Etape::Index, -memoire);
    for (std::size_t k = 1; k < taille; ++k) {
        const Point& p0 = points[k - 1];
        const Point& p1 = points[k];
        EquationDroite& e = Tab_EquaDroite[k];
        if (p0.x != p1.x) {
            e.ad = (p1.y - p0.y) / (p1.x - p0.x);
            e.bd = p0.y - p0.x * e.ad;
            e.dd = true;
        } else {
            e.ad = p0.x;
            e.bd = 0;
            e.dd = false;
        }
    }
}

bool Table_Du_Contour(const std::vector<Point>& points)
{
    const auto meme = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    if (Tab_EquaDroite.size() != points.size())
        return false;
    Compte_Travail::Compte(Compte_Travail::Etape::Arete, static_cast<double>(points.size()));
    for (std::size_t k = 1; k < points.size(); ++k) {
        const Point& p0 = points[k - 1];
        const Point& p1 = points[k];
        const EquationDroite& e = Tab_EquaDroite[k];
        if (p0.x != p1.x) {
            const double ad = (p1.y - p0.y) / (p1.x - p0.x);
            if (!e.dd || !meme(e.ad, ad) || !meme(e.bd, p0.y - p0.x * ad))
                return false;
        } else if (e.dd || !meme(e.ad, p0.x)) {
            return false;
        }
    }
    return true;
}

namespace {

// The body of Intersection3_Ligne_Ligne, inlined into the ray casts, where
// the ray's line is known and most calls are made.
[[gnu::always_inline]] inline bool Croisement_Equations(double X1, double A1, double B1, bool nonVertical1,
                                                        double X2, double A2, double B2, bool nonVertical2)
{
    if (A1 == A2 && nonVertical1 == nonVertical2)
        return B1 == B2;
    if (nonVertical1 && nonVertical2) {
        CX1 = (B2 - B1) / (A1 - A2);
        // A horizontal edge gives its own y, free of the rounding of A1 x + B1.
        CY1 = A2 == 0 ? B2 : A1 * CX1 + B1;
        return true;
    }
    if (!nonVertical1 && nonVertical2) {
        CX1 = X1;
        CY1 = X1 * A2 + B2;
        return true;
    }
    if (!nonVertical1) {
        CX1 = X1;
        return X1 == X2;
    }
    CX1 = X2;
    CY1 = X2 * A1 + B1;
    return true;
}

} // namespace

bool Intersection3_Ligne_Ligne(double X1, double A1, double B1, bool nonVertical1,
                               double X2, double A2, double B2, bool nonVertical2)
{
    return Croisement_Equations(X1, A1, B1, nonVertical1, X2, A2, B2, nonVertical2);
}

namespace {

// The outline as a cycle of m vertices. One that repeats its first point as
// its last closes with its own edge n; the vertex before vertex 0 is then
// P(n - 1), never vertex 0 itself, so that a ray through vertex 0 is judged
// by its true neighbours.
struct Cycle {
    explicit Cycle(const std::vector<Point>& points)
        : n(points.size() - 1), m(points[n] == points[0] ? n : n + 1)
    {
    }
    std::size_t n;
    std::size_t m;
};

// Whether the ray crosses edge i of the cycle, from vertex i to vertex i + 1.
// Inlined into both walks over the edges: most edges are passed over at
// the first test, which costs less than the call.
[[gnu::always_inline]] inline bool Croise_Arete(const Rayon& rayon, const std::vector<Point>& points,
                                                const Cycle& cycle, std::size_t i)
{
    const std::size_t n = cycle.n;
    const std::size_t m = cycle.m;
    const double pc = rayon.Travers();
    const Point& v = points[i];
    const Point& w = points[(i + 1) % m];
    const double vc = rayon.Travers(v);
    const double wc = rayon.Travers(w);
    if ((pc > vc && pc >= wc) || (vc > pc && wc >= pc))
        return false;
    // An edge along the ray's line crosses nothing: the passage of the ray
    // along it is judged at the edge that leaves the line.
    if (vc == pc && wc == pc)
        return false;
    if (!rayon.AuDela(rayon.Long(v)) && !rayon.AuDela(rayon.Long(w)))
        return false;
    bool coupe;
    if (i < n) {
        const EquationDroite& e = Tab_EquaDroite.at(i + 1);
        coupe = Croisement_Equations(rayon.X(), 0, rayon.B(), rayon.NonVertical(), v.x, e.ad, e.bd, e.dd);
    } else {
        coupe = Intersection2_Ligne_Ligne(rayon.X(), 0, rayon.B(), rayon.NonVertical(), v.x, v.y, w.x, w.y);
    }
    if (!coupe || !rayon.AuDela(rayon.Croisement()))
        return false;
    if (vc == pc) {
        // The ray passes through V: it crosses the outline only when the
        // outline goes on to the other side, judged from the last vertex
        // before V that lies off the ray's line. The closing edge takes the
        // rule too, or a ray through its first end would flip the answer.
        std::size_t k = i;
        double uc = pc;
        for (std::size_t pas = 1; pas < m && uc == pc; ++pas) {
            k = (k + m - 1) % m;
            uc = rayon.Travers(points[k]);
        }
        if (uc == pc || (uc > pc) == (wc > pc))
            return false;
    }
    return true;
}

} // namespace

bool Point_In_Polygon(double x, double y, const std::vector<Point>& points, const Boite& boite)
{
    if (points.empty())
        return false;
    Compte_Travail::Compte(Compte_Travail::Etape::Rayon, 1);
    const Rayon rayon(x, y, boite);
    const Cycle cycle(points);
    if (cycle.m < 2)
        return false;
    Compte_Travail::Compte(Compte_Travail::Etape::Arete, static_cast<double>(cycle.m));
    bool impair = false;
    for (std::size_t i = 0; i < cycle.m; ++i)
        if (Croise_Arete(rayon, points, cycle, i))
            impair = !impair;
    return impair;
}

bool Point_In_Polygon(double x, double y, const std::vector<Point>& points, const Boite& boite,
                      const Index_Aretes& index)
{
    if (!index.Liste() || !std::isfinite(x) || !std::isfinite(y))
        return Point_In_Polygon(x, y, points, boite);
    if (!index.Pris_Pour(points))
        throw platform::RuntimeException("the edge index is not taken for the outline");
    Compte_Travail::Compte(Compte_Travail::Etape::Rayon, 1);
    const Rayon rayon(x, y, boite);
    const Cycle cycle(points);
    if (cycle.m < 2)
        return false;
    // The edges listed in their order: the registers are written edge after
    // edge as the ray cast over all of them writes them.
    bool impair = false;
    index.Parcourt(rayon.SurX(), rayon.Croissant(), x, y, [&](std::size_t i) {
        if (Croise_Arete(rayon, points, cycle, i))
            impair = !impair;
    });
    return impair;
}

bool Point_In_Spline(double x, double y, const std::vector<Point>& courbe, const Boite& boite)
{
    if (!(x >= boite.Min_x && x <= boite.Max_x && y >= boite.Min_y && y <= boite.Max_y))
        return false;
    return Point_In_Polygon(x, y, courbe, boite);
}

bool Point_In_Spline(double x, double y, const std::vector<Point>& courbe, const Boite& boite,
                     const Index_Aretes& index)
{
    if (!(x >= boite.Min_x && x <= boite.Max_x && y >= boite.Min_y && y <= boite.Max_y))
        return false;
    return Point_In_Polygon(x, y, courbe, boite, index);
}

bool Point_Sur_Arete(double x, double y, const Point& a, const Point& b)
{
    const double jx = Tolerance::Jeu({a.x, b.x});
    const double jy = Tolerance::Jeu({a.y, b.y});
    return x >= std::min(a.x, b.x) - jx && x <= std::max(a.x, b.x) + jx && y >= std::min(a.y, b.y) - jy &&
           y <= std::max(a.y, b.y) + jy;
}

} // namespace Geometrie
