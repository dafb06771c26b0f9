#include "drawing/geometry/Croisements_Ligne.h"

#include "drawing/base/Compte_Travail.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/geometry/Intersection_Ligne_Forme.h"
#include "drawing/geometry/Tolerances.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <numbers>
#include <utility>

namespace Geometrie {

namespace {

constexpr double kPi = std::numbers::pi;

double Vectoriel(double ax, double ay, double bx, double by)
{
    return ax * by - ay * bx;
}

// The line through a and b, walked from a by t times its direction. With
// echelle, the direction is taken 2^echelle times, exactly.
class Droite {
public:
    Droite(const Point& a, const Point& b)
        : a_(a), dx_(b.x - a.x), dy_(b.y - a.y)
    {
        if (dx_ == 0 && dy_ == 0)
            dy_ = 1;
        longueur_ = std::hypot(dx_, dy_);
    }

    Droite(const Point& a, const Point& b, int echelle)
        : a_(a), dx_(std::ldexp(b.x - a.x, echelle)), dy_(std::ldexp(b.y - a.y, echelle))
    {
        if (dx_ == 0 && dy_ == 0)
            dy_ = std::ldexp(1.0, echelle);
        longueur_ = std::hypot(dx_, dy_);
    }

    // A horizontal or vertical line keeps its own coordinate exactly: a
    // crossing off it would fall outside the segment's flat box.
    Point En(double t) const { return Point{dx_ == 0 ? a_.x : a_.x + t * dx_, dy_ == 0 ? a_.y : a_.y + t * dy_}; }

    double Place(const Point& p) const
    {
        const double t = ((p.x - a_.x) * dx_ + (p.y - a_.y) * dy_) / (dx_ * dx_ + dy_ * dy_);
        if (std::isfinite(t))
            return t;
        // A length whose square passes the range of doubles, or vanishes in
        // it: the way along the unit direction, then over the length.
        return ((p.x - a_.x) * (dx_ / longueur_) + (p.y - a_.y) * (dy_ / longueur_)) / longueur_;
    }

    // Signed distance of p from the line, positive on the side of +90 degrees.
    double Cote(const Point& p) const { return Vectoriel(dx_, dy_, p.x - a_.x, p.y - a_.y) / Longueur(); }

    double Longueur() const { return longueur_; }

    const Point& a() const { return a_; }
    double dx() const { return dx_; }
    double dy() const { return dy_; }

private:
    Point a_;
    double dx_;
    double dy_;
    double longueur_;
};

// Which side of the line p lies on, 1 or -1, or 0 nearer than jeu to it, or
// 2 where no side can be told (a coordinate that is no number).
int Cote_Arrondi(const Droite& l, const Point& p, double jeu)
{
    // The cross product is the distance times the line's length.
    const double c = Vectoriel(l.dx(), l.dy(), p.x - l.a().x, p.y - l.a().y);
    const double borne = jeu * l.Longueur();
    return std::abs(c) <= borne ? 0 : c > 0 ? 1 : c < 0 ? -1 : 2;
}

// Where the line l through a and b meets the edge from q to r, their sides
// of it (Cote_Arrondi) cq and cr: at q when q is on it, else at r when r is,
// else where the edge runs from one side to the other.
std::optional<Croisement> Croisement_Cotes(const Point& a, const Point& b, const Droite& l, const Point& q, int cq,
                                           const Point& r, int cr)
{
    if (cq == 2 || cr == 2)
        return std::nullopt;
    if (cq == 0)
        return Croisement{q, 0, l.Place(q)};
    if (cr == 0)
        return Croisement{r, 0, l.Place(r)};
    if (cq != cr)
        if (const auto x = Croise_Droites(a, b, q, r))
            return Croisement{x->pt, 0, x->t};
    return std::nullopt;
}

// The end of the radius of the sector at angle (degrees) on its circle.
Point Bout_Rayon(const Secteur& s, double angle)
{
    return Point{s.r * std::cos(angle / 180 * kPi) + s.cx, s.r * std::sin(angle / 180 * kPi) + s.cy};
}

Corde Tangente(const Droite& l, double t)
{
    const Croisement c{l.En(t), 0, t};
    return Corde{Contact::Tangent, c, c};
}

// The line in the frame where the ellipse of centre (xc, yc) and half-axes
// ra, rb is the unit circle: its first point at o, its direction u (q its
// square, n its length), and w, the centre's distance from it, 1 at a
// tangent. grandeur is the largest coordinate in play: w comes out of the
// subtractions from the centre within arrondi of itself.
struct Ligne_Unite {
    double ox, oy, ux, uy, q, n, w, arrondi;
};

Ligne_Unite Vers_Unite(const Droite& l, double xc, double yc, double ra, double rb, double grandeur)
{
    Ligne_Unite u{};
    u.ox = (l.a().x - xc) / ra;
    u.oy = (l.a().y - yc) / rb;
    u.ux = l.dx() / ra;
    u.uy = l.dy() / rb;
    u.q = u.ux * u.ux + u.uy * u.uy;
    u.n = std::sqrt(u.q);
    u.w = std::abs(Vectoriel(u.ox, u.oy, u.ux, u.uy)) / u.n;
    u.arrondi = Tolerance::kArrondi * (1 + std::abs(grandeur) / std::min(ra, rb));
    return u;
}

// The ellipse of centre (xc, yc) and half-axes ra, rb, not flat, solved
// along the line in the frame where the ellipse is the unit circle. grandeur
// is the largest coordinate in play, for the rounding of w; jeu the rounding
// of positions, below which the two crossings are one.
Corde Ellipse_Sur(const Droite& l, double xc, double yc, double ra, double rb, double grandeur, double jeu)
{
    const Point& a = l.a();
    const auto [ox, oy, ux, uy, q, n, w, arrondi] = Vers_Unite(l, xc, yc, ra, rb, grandeur);
    if (!(w <= 1 + arrondi))
        return {};
    if (l.dx() == 0 || l.dy() == 0) {
        // A horizontal or vertical line: its crossings from the ellipse's
        // own equation, the centre's abscissa (ordinate) plus or minus the
        // half chord, as exact as the figure's numbers.
        const bool horizontal = l.dy() == 0;
        const double demi = (horizontal ? ra : rb) * std::sqrt(std::max(0.0, (1 - w) * (1 + w)));
        const Point milieu = horizontal ? Point{xc, a.y} : Point{a.x, yc};
        if (!(2 * demi > jeu))
            return Tangente(l, l.Place(milieu));
        const Point p = horizontal ? Point{xc - demi, a.y} : Point{a.x, yc - demi};
        const Point r = horizontal ? Point{xc + demi, a.y} : Point{a.x, yc + demi};
        const Croisement cp{p, 0, l.Place(p)};
        const Croisement cr{r, 0, l.Place(r)};
        return cp.t <= cr.t ? Corde{Contact::Secant, cp, cr} : Corde{Contact::Secant, cr, cp};
    }
    const double tm = -(ox * ux + oy * uy) / q;
    const double h = std::sqrt(std::max(0.0, (1 - w) * (1 + w))) / n;
    if (!(2 * h * l.Longueur() > jeu))
        return Tangente(l, tm);
    return Corde{Contact::Secant, {l.En(tm - h), 0, tm - h}, {l.En(tm + h), 0, tm + h}};
}

// The power of two by which the line's direction is taken so that its
// square in the ellipse's frame stays within the range of doubles: 0 where
// it does, else the one that brings the direction near the half-axes.
int Echelle_Ellipse(const Droite& l, double ra, double rb)
{
    const double ux = l.dx() / ra;
    const double uy = l.dy() / rb;
    if (std::isnormal(ux * ux + uy * uy) ||
        !(std::isfinite(l.dx()) && std::isfinite(l.dy()) && std::isfinite(ra) && std::isfinite(rb)))
        return 0;
    int e = std::numeric_limits<int>::min();
    if (l.dx() != 0)
        e = std::ilogb(l.dx()) - std::ilogb(ra);
    if (l.dy() != 0)
        e = std::max(e, std::ilogb(l.dy()) - std::ilogb(rb));
    return e == std::numeric_limits<int>::min() ? 0 : -e - 1;
}

// A line as short as 1e-200, or as long as 1e200, beside an ellipse of
// ordinary size: the square of its direction vanishes or passes the range
// of doubles. It is solved with its direction scaled by a power of two,
// exactly, its places then brought back.
Corde Ellipse(const Point& a, const Point& b, double xc, double yc, double ra, double rb, double grandeur,
             double jeu)
{
    const Droite l(a, b);
    const int echelle = Echelle_Ellipse(l, ra, rb);
    if (echelle == 0)
        return Ellipse_Sur(l, xc, yc, ra, rb, grandeur, jeu);
    Corde c = Ellipse_Sur(Droite(a, b, echelle), xc, yc, ra, rb, grandeur, jeu);
    c.entree.t = std::ldexp(c.entree.t, echelle);
    c.sortie.t = std::ldexp(c.sortie.t, echelle);
    return c;
}

double Grandeur(std::initializer_list<double> valeurs)
{
    double m = 0;
    for (const double v : valeurs)
        m = std::max(m, std::abs(v));
    return m;
}

// The rounding of positions of the line's crossings with the ellipse
// inscribed in the box: of the ellipse's size with the line's where that is
// smaller than the coordinates (Echelle_Contour), so that a chord a point
// long far from the origin is not taken for a touch, as 1e-9 of the
// coordinates took it at 1e9. Near the origin, 1e-9 of the coordinates.
double Jeu_Ellipse(const Point& a, const Point& b, const Boite& boite)
{
    Echelle_Contour e;
    e.Etend({boite.Min_x, boite.Min_y});
    e.Etend({boite.Max_x, boite.Max_y});
    return e.Jeu_Avec_Contour({a, b});
}

// Whether the line touches the ellipse of centre (xc, yc) and half-axes ra,
// rb up to the rounding of its position.
bool Touche(const Point& a, const Point& b, double xc, double yc, double ra, double rb, double grandeur)
{
    const Ligne_Unite u = Vers_Unite(Droite(a, b), xc, yc, ra, rb, grandeur);
    return std::abs(u.w - 1) <= u.arrondi;
}

// A Corde in the order and with the touching rule of the ellipse's register
// function; xMin, xMax bound a vertical line, yc is the centre's height.
std::optional<std::array<Point, 2>> Ordre_Ovale(const Corde& c, const Point& a, const Point& b, double xMin,
                                                double xMax, double yc)
{
    if (a.x == b.x) {
        if (!(xMin <= a.x && a.x <= xMax))
            return std::nullopt;
        // Within the box's width up to rounding of the side: its point of
        // contact.
        if (c.contact == Contact::Aucun)
            return std::array<Point, 2>{Point{a.x, yc}, Point{a.x, yc}};
        if (b.y < a.y)
            return std::array<Point, 2>{c.sortie.pt, c.entree.pt};
        return std::array<Point, 2>{c.entree.pt, c.sortie.pt};
    }
    if (c.contact != Contact::Secant)
        return std::nullopt;
    return b.x > a.x ? std::array<Point, 2>{c.sortie.pt, c.entree.pt} : std::array<Point, 2>{c.entree.pt, c.sortie.pt};
}

// Half of the way from u to v: no difference of the points passes the range
// of doubles.
Point Demi(const Point& u, const Point& v)
{
    return Point{v.x / 2 - u.x / 2, v.y / 2 - u.y / 2};
}

// The crossing solved on the two lines' unit directions, each difference
// taken by halves (Demi): no product or difference of the points passes the range
// of doubles, and a line far shorter than the way to the crossing finds its
// point, though its place t along it may then pass the range. None where the
// crossing itself lies beyond that range.
std::optional<Croisement_Droites> Croise_Droites_Unitaires(const Point& a, const Point& b, const Point& p,
                                                          const Point& q)
{
    // A line of no length is the vertical through its point, as for Droite.
    const Point d = a == b ? Point{0, 1} : Demi(a, b);
    const Point e = Demi(p, q);
    const double ld = std::hypot(d.x, d.y);
    const double le = std::hypot(e.x, e.y);
    if (!(ld > 0 && le > 0 && std::isfinite(ld) && std::isfinite(le)))
        return std::nullopt;
    const Point dn{d.x / ld, d.y / ld};
    const Point en{e.x / le, e.y / le};
    const double sinus = Vectoriel(dn.x, dn.y, en.x, en.y);
    if (!(std::abs(sinus) > Tolerance::kArrondi))
        return std::nullopt;
    const Point w = Demi(a, p);
    // The ways from a along dn and from p along en to the crossing.
    const double s = 2 * (Vectoriel(w.x, w.y, en.x, en.y) / sinus);
    const double r = 2 * (Vectoriel(w.x, w.y, dn.x, dn.y) / sinus);
    Croisement_Droites c;
    c.t = a == b ? s : s / 2 / ld;
    c.u = r / 2 / le;
    c.pt = Point{d.x == 0 ? a.x : a.x + s * dn.x, d.y == 0 ? a.y : a.y + s * dn.y};
    if (e.x == 0)
        c.pt.x = p.x;
    if (e.y == 0)
        c.pt.y = p.y;
    if (!std::isfinite(c.pt.x) || !std::isfinite(c.pt.y))
        return std::nullopt;
    return c;
}

// The crossing solved from a and p: right to the rounding of a, p and the
// crossing as long as neither is a far point (Partir_Des_Seconds).
std::optional<Croisement_Droites> Croise_Depuis_Premiers(const Point& a, const Point& b, const Point& p,
                                                        const Point& q)
{
    const Droite l(a, b);
    const double ex = q.x - p.x;
    const double ey = q.y - p.y;
    const double den = Vectoriel(l.dx(), l.dy(), ex, ey);
    const double seuil = Tolerance::kArrondi * l.Longueur() * std::hypot(ex, ey);
    // Directions whose products pass the range of doubles: an infinite
    // denominator would put the crossing at a, and an infinite threshold
    // would take lines parallel up to rounding for crossing.
    if (!std::isfinite(den) || !std::isfinite(seuil))
        return Croise_Droites_Unitaires(a, b, p, q);
    if (seuil > 0 && !(std::abs(den) > seuil))
        return std::nullopt;
    const double wx = p.x - a.x;
    const double wy = p.y - a.y;
    Croisement_Droites c;
    c.t = Vectoriel(wx, wy, ex, ey) / den;
    c.u = Vectoriel(wx, wy, l.dx(), l.dy()) / den;
    c.pt = l.En(c.t);
    if (ex == 0)
        c.pt.x = p.x;
    if (ey == 0)
        c.pt.y = p.y;
    // Points near the largest doubles, or a line whose length or the other's
    // vanishes in the products: solved again on unit directions.
    if (!std::isfinite(c.t) || !std::isfinite(c.u) || !std::isfinite(c.pt.x) || !std::isfinite(c.pt.y))
        return Croise_Droites_Unitaires(a, b, p, q);
    return c;
}

} // namespace

std::optional<Croisement_Droites> Croise_Droites(const Point& a, const Point& b, const Point& p, const Point& q)
{
    const auto [depuisB, depuisQ] = Partir_Des_Seconds(a, b, p, q);
    if (!depuisB && !depuisQ)
        return Croise_Depuis_Premiers(a, b, p, q);
    auto x = Croise_Depuis_Premiers(depuisB ? b : a, depuisB ? a : b, depuisQ ? q : p, depuisQ ? p : q);
    if (x && depuisB)
        x->t = 1 - x->t;
    if (x && depuisQ)
        x->u = 1 - x->u;
    return x;
}

std::optional<Point> Bout_Commun(const Point& c, const Point& d, const Point& e, const Point& f, double egaux)
{
    const auto egal = [&](const Point& u, const Point& v) {
        return std::abs(u.x - v.x) <= egaux && std::abs(u.y - v.y) <= egaux;
    };
    for (const Point& bout : {c, d})
        if (egal(bout, e) || egal(bout, f))
            return bout;
    return std::nullopt;
}

std::optional<Point> Croisement_Droites_Ou_Bout(const Point& a, const Point& b, const Point& p, const Point& q,
                                               double egaux)
{
    // A second line along the first up to the rounding of their positions
    // is parallel to it, whatever the rounding left of their directions. The
    // rounding of the lines' own size where that is smaller than their
    // coordinates: 1e-9 of these, a point at 1e9, took a line crossing the
    // first at a shallow angle for one along it, and no crossing was found.
    if (!Le_Long(a, b, p, q, Echelle_Contour().Jeu({a, b, p, q})) &&
        !Paralleles(a, b, p, q, Tolerance::kAngleParalleles))
        if (const auto x = Croise_Droites(a, b, p, q))
            return x->pt;
    return Bout_Commun(a, b, p, q, egaux);
}

bool Paralleles(const Point& a, const Point& b, const Point& p, const Point& q, double angle)
{
    // Each direction taken by halves and over its length: no figure passes
    // the range of doubles.
    const auto unite = [](const Point& u, const Point& v) {
        const Point d = u == v ? Point{0, 1} : Demi(u, v);
        const double l = std::hypot(d.x, d.y);
        return Point{d.x / l, d.y / l};
    };
    const Point d = unite(a, b);
    const Point e = unite(p, q);
    return std::abs(Vectoriel(d.x, d.y, e.x, e.y)) < std::sin(angle);
}

bool Le_Long(const Point& a, const Point& b, const Point& p, const Point& q, double jeu)
{
    const Droite l(a, b);
    return Cote_Arrondi(l, p, jeu) == 0 && Cote_Arrondi(l, q, jeu) == 0;
}

bool Ellipse_Plate(const Boite& boite)
{
    // The rounding of positions of the ellipse's own size: that of its
    // coordinates, a point at 1e9, took an oval of 3 by 2 there for flat.
    const double etendue = std::max(boite.Max_x - boite.Min_x, boite.Max_y - boite.Min_y);
    const double jeu = Tolerance::Jeu_Forme(etendue, Grandeur({boite.Min_x, boite.Min_y, boite.Max_x, boite.Max_y}));
    return !((boite.Max_x - boite.Min_x) / 2 > jeu && (boite.Max_y - boite.Min_y) / 2 > jeu);
}

Corde Croisements_Ellipse(const Point& a, const Point& b, const Boite& boite)
{
    if (Ellipse_Plate(boite))
        return {};
    return Ellipse(a, b, (boite.Min_x + boite.Max_x) / 2, (boite.Min_y + boite.Max_y) / 2,
                   (boite.Max_x - boite.Min_x) / 2, (boite.Max_y - boite.Min_y) / 2,
                   Grandeur({a.x, a.y, b.x, b.y, boite.Min_x, boite.Min_y, boite.Max_x, boite.Max_y}),
                   Jeu_Ellipse(a, b, boite));
}

Corde Croisements_Cercle(const Point& a, const Point& b, const Point& c, double r)
{
    const Boite boite{c.x - r, c.y - r, c.x + r, c.y + r};
    if (Ellipse_Plate(boite))
        return {};
    return Ellipse(a, b, c.x, c.y, r, r, Grandeur({a.x, a.y, b.x, b.y, c.x - r, c.x + r, c.y - r, c.y + r}),
                   Jeu_Ellipse(a, b, boite));
}

bool Touche_Ellipse(const Point& a, const Point& b, const Boite& boite)
{
    if (Ellipse_Plate(boite))
        return false;
    return Touche(a, b, (boite.Min_x + boite.Max_x) / 2, (boite.Min_y + boite.Max_y) / 2,
                  (boite.Max_x - boite.Min_x) / 2, (boite.Max_y - boite.Min_y) / 2,
                  Grandeur({a.x, a.y, b.x, b.y, boite.Min_x, boite.Min_y, boite.Max_x, boite.Max_y}));
}

bool Touche_Cercle(const Point& a, const Point& b, const Point& c, double r)
{
    if (Ellipse_Plate(Boite{c.x - r, c.y - r, c.x + r, c.y + r}))
        return false;
    return Touche(a, b, c.x, c.y, r, r, Grandeur({a.x, a.y, b.x, b.y, c.x - r, c.x + r, c.y - r, c.y + r}));
}

Corde Croisements_Boite(const Point& a, const Point& b, const Boite& boite)
{
    const Droite l(a, b);
    const Point coins[4] = {{boite.Min_x, boite.Min_y},
                            {boite.Max_x, boite.Min_y},
                            {boite.Max_x, boite.Max_y},
                            {boite.Min_x, boite.Max_y}};
    // A corner is on the line within the rounding of positions of the box's
    // size with the line's, as for the ellipse inscribed in it: 1e-9 of the
    // coordinates put a corner a point off a line at 1e9 on it, and took the
    // crossing there, 2 points along a slanted line from where it lies.
    const double jeu = Jeu_Ellipse(a, b, boite);
    double cote[4];
    int signe[4];
    for (int i = 0; i < 4; ++i) {
        cote[i] = l.Cote(coins[i]);
        if (std::isnan(cote[i]))
            return {};
        signe[i] = std::abs(cote[i]) <= jeu ? 0 : cote[i] > 0 ? 1 : -1;
    }
    std::vector<Croisement> trouves;
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        if (signe[i] == 0)
            trouves.push_back({coins[i], 0, l.Place(coins[i])});
        if (signe[i] * signe[j] < 0) {
            // Where the side's distance from the line runs through 0: on the
            // side, its own coordinate kept.
            const double f = cote[i] / (cote[i] - cote[j]);
            const Point& p = coins[i];
            const Point& q = coins[j];
            const Point c{p.x == q.x ? p.x : p.x + f * (q.x - p.x), p.y == q.y ? p.y : p.y + f * (q.y - p.y)};
            trouves.push_back({c, 0, l.Place(c)});
        }
    }
    if (trouves.empty())
        return {};
    const auto [premier, dernier] = std::minmax_element(
        trouves.begin(), trouves.end(), [](const Croisement& u, const Croisement& v) { return u.t < v.t; });
    if (trouves.size() == 1)
        return Corde{Contact::Tangent, *premier, *premier};
    return Corde{Contact::Secant, *premier, *dernier};
}

std::optional<std::array<Point, 2>> Croisement_Ovale(const Point& a, const Point& b, const Boite& boite)
{
    if (Ellipse_Plate(boite))
        return std::nullopt;
    return Ordre_Ovale(Croisements_Ellipse(a, b, boite), a, b, boite.Min_x, boite.Max_x,
                       (boite.Min_y + boite.Max_y) / 2);
}

std::optional<std::array<Point, 2>> Croisement_Rect(const Point& a, const Point& b, const Point& c0, const Point& c1)
{
    const Boite boite{std::min(c0.x, c1.x), std::min(c0.y, c1.y), std::max(c0.x, c1.x), std::max(c0.y, c1.y)};
    if (a.x == b.x) {
        if (!(boite.Min_x <= a.x && a.x <= boite.Max_x))
            return std::nullopt;
        return std::array<Point, 2>{Point{a.x, c0.y}, Point{a.x, c1.y}};
    }
    const Corde c = Croisements_Boite(a, b, boite);
    if (c.contact == Contact::Aucun)
        return std::nullopt;
    // The sides in the order they are tried; a crossing lies exactly on its
    // side, a corner on two, the first of which counts.
    const auto cote = [&](const Point& p) { return p.x == c0.x ? 0 : p.x == c1.x ? 1 : p.y == c0.y ? 2 : 3; };
    if (cote(c.sortie.pt) < cote(c.entree.pt))
        return std::array<Point, 2>{c.sortie.pt, c.entree.pt};
    return std::array<Point, 2>{c.entree.pt, c.sortie.pt};
}

std::optional<std::array<Point, 2>> Croisement_Cercle(const Point& a, const Point& b, const Point& c, double r)
{
    if (Ellipse_Plate(Boite{c.x - r, c.y - r, c.x + r, c.y + r}))
        return std::nullopt;
    return Ordre_Ovale(Croisements_Cercle(a, b, c, r), a, b, c.x - r, c.x + r, c.y);
}

std::vector<Croisement> Croisements_Arc(const Point& a, const Point& b, const Secteur& s, bool rayons,
                                        double tolRayons)
{
    std::vector<Croisement> liste;
    const Point centre{s.cx, s.cy};
    // An arc of no radius, or of one lost in the rounding of its centre.
    if (Ellipse_Plate(Boite{s.cx - s.r, s.cy - s.r, s.cx + s.r, s.cy + s.r}))
        return liste;
    const Droite l(a, b);
    if (const auto cercle = Croisement_Cercle(a, b, centre, s.r)) {
        for (const Point& p : *cercle)
            if (Point_In_Arc(p.x, p.y, s.cx, s.cy, s.r, s.debut, s.balayage))
                liste.push_back({p, Sur_Courbe, l.Place(p)});
    }
    if (!rayons)
        return liste;
    const std::pair<double, unsigned> bouts[2] = {{s.debut, Sur_Rayon_Debut}, {s.debut + s.balayage, Sur_Rayon_Fin}};
    for (const auto& [angle, nature] : bouts) {
        const Point e = Bout_Rayon(s, angle);
        const auto x = Croise_Droites(a, b, centre, e);
        if (!x) {
            // Along the radius: it meets the line only at an end of the
            // segment that one of its ends shares.
            if (const auto bout = Bout_Commun(centre, e, a, b, Tolerance::kPointsEgaux))
                liste.push_back({*bout, nature, l.Place(*bout)});
            continue;
        }
        const bool surLongueur = x->u >= -Tolerance::kConfondus && x->u <= 1 + Tolerance::kConfondus;
        const double ecart = std::abs(Vectoriel(e.x - s.cx, e.y - s.cy, x->pt.x - s.cx, x->pt.y - s.cy)) /
                             std::hypot(e.x - s.cx, e.y - s.cy);
        if (surLongueur && ecart < tolRayons)
            liste.push_back({x->pt, nature, x->t});
    }
    return liste;
}

std::vector<Croisement> Croisements_Secteur(const Point& a, const Point& b, const Secteur& s, double tolRayons)
{
    std::vector<Croisement> liste;
    const double confondus = Tolerance::Confondus(s.r);
    for (const Croisement& c : Croisements_Arc(a, b, s, true, tolRayons)) {
        const auto meme = std::find_if(liste.begin(), liste.end(), [&](const Croisement& d) {
            return std::abs(c.pt.x - d.pt.x) < confondus && std::abs(c.pt.y - d.pt.y) < confondus;
        });
        if (meme != liste.end())
            meme->nature |= c.nature;
        else
            liste.push_back(c);
    }
    return liste;
}

bool Croisements_Separes(const std::vector<Point>& croisements, const Point& a, const Point& b, const Secteur& s)
{
    const double jeu = Tolerance::Confondus(s.r);
    const Point coins[3] = {{s.cx, s.cy}, Bout_Rayon(s, s.debut), Bout_Rayon(s, s.debut + s.balayage)};
    for (std::size_t i = 0; i < croisements.size(); ++i) {
        const Point& c = croisements[i];
        if (!std::isfinite(c.x) || !std::isfinite(c.y))
            return false;
        if (Distance(c, a) <= jeu || Distance(c, b) <= jeu)
            return false;
        for (const Point& coin : coins)
            if (Distance(c, coin) <= jeu)
                return false;
        for (std::size_t j = 0; j < i; ++j)
            if (Distance(c, croisements[j]) <= jeu)
                return false;
    }
    return true;
}

std::vector<Point> Coupures_Secteur(const Point& a, const Point& b, const Secteur& s)
{
    std::vector<Point> coupes;
    const Point centre{s.cx, s.cy};
    const Corde cercle = Croisements_Cercle(a, b, centre, s.r);
    if (cercle.contact != Contact::Aucun) {
        coupes.push_back(cercle.entree.pt);
        coupes.push_back(cercle.sortie.pt);
    }
    for (const double angle : {s.debut, s.debut + s.balayage})
        if (const auto x = Croise_Droites(a, b, centre, Bout_Rayon(s, angle)))
            coupes.push_back(x->pt);
    return coupes;
}

std::optional<Croisement> Croisement_Arete(const Point& a, const Point& b, const Point& p, const Point& q,
                                           double jeu)
{
    const Droite l(a, b);
    return Croisement_Cotes(a, b, l, p, Cote_Arrondi(l, p, jeu), q, Cote_Arrondi(l, q, jeu));
}

std::vector<Croisement> Croisements_Contour(const Point& a, const Point& b, const std::vector<Point>& contour)
{
    return Croisements_Contour(a, b, contour, Echelle_Contour::De(contour));
}

std::vector<Croisement> Croisements_Contour(const Point& a, const Point& b, const std::vector<Point>& contour,
                                            const Echelle_Contour& echelle)
{
    std::vector<Croisement> liste;
    const Droite l(a, b);
    // One rounding for the whole outline, so that the two edges meeting at a
    // vertex put it on the same side of the line.
    const double jeu = echelle.Jeu_Avec_Contour({a, b});
    const auto cote = [&](const Point& p) { return Cote_Arrondi(l, p, jeu); };
    const auto arete = [&](const Point& q, int cq, const Point& r, int cr) {
        if (const auto x = Croisement_Cotes(a, b, l, q, cq, r, cr))
            liste.push_back(*x);
    };
    if (contour.empty())
        return liste;
    Compte_Travail::Compte(Compte_Travail::Etape::Forme, 1);
    Compte_Travail::Compte(Compte_Travail::Etape::Croisement, static_cast<double>(contour.size()));
    const int premier = cote(contour.front());
    int precedent = premier;
    for (std::size_t i = 1; i < contour.size(); ++i) {
        const int c = cote(contour[i]);
        arete(contour[i - 1], precedent, contour[i], c);
        precedent = c;
    }
    if (!(contour.back() == contour.front()))
        arete(contour.back(), precedent, contour.front(), premier);
    return liste;
}

namespace {

// The crossings with the edges aretes, each vertex put on a side of the line
// within jeu.
std::vector<Croisement> Croisements_Des_Aretes(const Point& a, const Point& b, const std::vector<Point>& contour,
                                               std::span<const std::size_t> aretes, double jeu)
{
    std::vector<Croisement> liste;
    if (contour.empty())
        return liste;
    const Droite l(a, b);
    Compte_Travail::Compte(Compte_Travail::Etape::Forme, 1);
    Compte_Travail::Compte(Compte_Travail::Etape::Croisement, static_cast<double>(aretes.size()));
    for (const std::size_t i : aretes) {
        const Point& q = contour[i];
        const Point& r = i + 1 < contour.size() ? contour[i + 1] : contour.front();
        if (const auto x = Croisement_Cotes(a, b, l, q, Cote_Arrondi(l, q, jeu), r, Cote_Arrondi(l, r, jeu)))
            liste.push_back(*x);
    }
    return liste;
}

} // namespace

std::vector<Croisement> Croisements_Aretes(const Point& a, const Point& b, const std::vector<Point>& contour,
                                           std::span<const std::size_t> aretes, const Echelle_Contour& echelle)
{
    return Croisements_Des_Aretes(a, b, contour, aretes, echelle.Jeu_Avec_Contour({a, b}));
}

} // namespace Geometrie
