#include "drawing/geometry/Morceaux_Dans_Forme.h"

#include "drawing/base/Compte_Travail.h"
#include "drawing/geometry/Croisements_Ligne.h"
#include "drawing/geometry/Decoupe_Texture.h"
#include "drawing/geometry/Echelle_Contour.h"
#include "drawing/geometry/FindSplineCrossings.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/geometry/Index_Aretes.h"
#include "drawing/geometry/Intersection_Ligne_Forme.h"
#include "drawing/geometry/Ordre_Coupures.h"
#include "drawing/geometry/Point_In_Polygon.h"
#include "drawing/geometry/Point_In_Region.h"
#include "platform/RuntimeErrors.h"

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>

namespace Geometrie {

namespace {

void Ajoute(std::vector<double>& tabx, std::vector<double>& taby, const Point& p, const Point& q)
{
    Ajoute_Segment(tabx, taby, p.x, p.y, q.x, q.y);
}

// A segment that meets a closed shape at one point only (a corner it
// touches, a point where a vertical line touches a curve, an end on the
// outline with the rest outside) keeps that point as a piece of no length,
// whatever the shape: the first of the points where its line meets the
// outline that lies on it (Sur_Segment, within tol of it, and within its
// box up to the rounding of positions of the shape's size with the
// segment's, Echelle_Contour).
void Ajoute_Contact(const Point& a, const Point& b, std::span<const Point> contacts, double tol,
                    const Echelle_Contour& echelle, std::vector<double>& tabx, std::vector<double>& taby)
{
    for (const Point& c : contacts)
        if (Sur_Segment(c, a, b, tol, echelle)) {
            Ajoute(tabx, taby, c, c);
            return;
        }
}

} // namespace

namespace {

// The pieces of the segment inside, cut at its crossings with the outline.
void Morceaux_Coupes(const SplineCrossings& x, double diviseur, const std::function<bool(double, double)>& dedans,
                     double x1, double y1, double x2, double y2, std::vector<double>& tabx, std::vector<double>& taby)
{
    const Point A{x1, y1};
    const Point B{x2, y2};
    const std::vector<Point>& croisements = x.OnSegment;
    if (croisements.empty()) {
        if (dedans(x1, y1) || dedans(x2, y2))
            Ajoute_Segment(tabx, taby, x1, y1, x2, y2);
        return;
    }
    const auto dans = [&](const Point& p) { return dedans(p.x, p.y); };
    for (const Troncon_Juge& t : Troncons_Juges(A, B, croisements, dans, {1 / diviseur, false}, x.jeu))
        if (t.dedans)
            Ajoute(tabx, taby, t.a, t.b);
}

} // namespace

void Morceaux_Dans_Contour(const std::vector<Point>& points, double diviseur,
                           const std::function<bool(double, double)>& dedans, double x1, double y1, double x2,
                           double y2, std::vector<double>& tabx, std::vector<double>& taby)
{
    if (points.empty())
        throw platform::OutOfBoundsException("an outline without points");
    // dedans reads the shared edge table: one left by another outline would
    // answer for that outline.
    if (!Table_Du_Contour(points))
        throw platform::RuntimeException("the edge table was not built from the outline");
    Morceaux_Coupes(FindSplineCrossings(x1, y1, x2, y2, points), diviseur, dedans, x1, y1, x2, y2, tabx, taby);
}

void Morceaux_Dans_Contour(const std::vector<Point>& points, const Index_Aretes& index, double diviseur,
                           const std::function<bool(double, double)>& dedans, double x1, double y1, double x2,
                           double y2, std::vector<double>& tabx, std::vector<double>& taby)
{
    if (points.empty())
        throw platform::OutOfBoundsException("an outline without points");
    // An index listed was compared with the outline in full when taken for
    // it, beside the table its caller built then; comparing the table again
    // for each of a motif's segments would read the whole outline for each.
    if (index.Liste() ? Tab_EquaDroite.size() != points.size() : !Table_Du_Contour(points))
        throw platform::RuntimeException("the edge table was not built from the outline");
    Morceaux_Coupes(Croisements_Sur_Segment(x1, y1, x2, y2, points, index), diviseur, dedans, x1, y1, x2, y2, tabx,
                    taby);
}

namespace {

// The pieces of the segment from a to b inside the sector, cut at the hits
// and wherever else the line may change sides (Coupures_Secteur), each
// stretch kept when its middle is inside: for the hit lists the tables leave
// open. With no stretch inside, a hit on the segment is a point where it
// touches the sector. Places along the segment and on it are judged up to
// the rounding of positions of the circle's size with the segment's
// (Echelle_Cercle): 1e-9 of the coordinates, a point at 1e9, made one of the
// centre and an end half a point into the sector, kept the centre half a
// point beyond a segment's end, and kept whole a segment that crosses a
// small circle near its end.
void Morceaux_Par_Limites(const Secteur& s, const Point& a, const Point& b, const std::vector<Point>& coups,
                          double tol, std::vector<double>& tabx, std::vector<double>& taby)
{
    std::vector<Point> coupes = Coupures_Secteur(a, b, s);
    coupes.insert(coupes.end(), coups.begin(), coups.end());
    const auto dedans = [&](const Point& p) { return Point_In_Arc(p.x, p.y, s.cx, s.cy, s.r, s.debut, s.balayage); };
    const Echelle_Contour echelle = Echelle_Cercle(s);
    bool garde = false;
    for (const Troncon_Juge& t : Troncons_Juges(a, b, coupes, dedans, {}, echelle.Jeu({a, b})))
        if (t.dedans) {
            Ajoute(tabx, taby, t.a, t.b);
            garde = true;
        }
    if (!garde)
        Ajoute_Contact(a, b, coups, tol, echelle, tabx, taby);
}

} // namespace

void Morceaux_Dans_Secteur(const Secteur& s, double tol, double troisPx, double x1, double y1, double x2,
                           double y2, std::vector<Point>& Pts_Sol, std::vector<double>& tabx,
                           std::vector<double>& taby)
{
    Compte_Travail::Compte(Compte_Travail::Etape::Forme, 1);
    const Point A{x1, y1};
    const Point B{x2, y2};
    // A line that is not vertical and only touches the circle meets the arc
    // nowhere, as the register function has it, even where the rounding of
    // its position left it a hair nearer the centre, across a chord of some
    // 1e-8 r.
    const bool touche = x1 != x2 && Touche_Cercle(A, B, {s.cx, s.cy}, s.r);
    Pts_Sol.clear();
    for (const Croisement& c : Croisements_Arc(A, B, s, true, troisPx))
        if (!(touche && c.nature == Sur_Courbe))
            Pts_Sol.push_back(c.pt);
    const auto code = static_cast<std::int64_t>(Pts_Sol.size()) - 1;
    if (code < 0)
        return;
    const auto dedans = [&](const Point& p) { return Point_In_Arc(p.x, p.y, s.cx, s.cy, s.r, s.debut, s.balayage); };
    const auto H = [&](int j) { return platform::At(Pts_Sol, j); };
    const auto surSegment = [&](int j) { return Point_In_Line(H(j).x, H(j).y, x1, y1, x2, y2, tol); };
    // Whether p lies between q and r.
    const auto entre = [](const Point& p, const Point& q, const Point& r, double t) {
        return Point_In_Line(p.x, p.y, q.x, q.y, r.x, r.y, t);
    };
    const auto ajoute = [&](const Point& p, const Point& q) { Ajoute(tabx, taby, p, q); };
    const bool aDedans = dedans(A);
    const bool bDedans = dedans(B);
    const bool on2 = code > 1 && surSegment(2);
    const auto parLimites = [&] { Morceaux_Par_Limites(s, A, B, Pts_Sol, tol, tabx, taby); };
    // The tables take each hit for a crossing of its own between the ends.
    if (!Croisements_Separes(Pts_Sol, A, B, s)) {
        parLimites();
        return;
    }

    if (aDedans && bDedans) {
        if (code < 2 || !on2)
            ajoute(A, B);
        else if (code == 3 && entre(H(3), A, H(2), tol)) {
            ajoute(H(2), B);
            ajoute(A, H(3));
        } else if (code == 3) {
            ajoute(H(3), B);
            ajoute(A, H(2));
        } else
            parLimites();
        return;
    }
    const bool on0 = surSegment(0);
    const bool on1 = code > 0 && surSegment(1);
    if (aDedans || bDedans) {
        const Point E = aDedans ? A : B;
        if (code < 2 && on0)
            ajoute(E, H(0));
        else if (code == 1)
            ajoute(E, H(1));
        else if (code == 3 && (on0 || on1) && on2) {
            const Point F = on0 ? H(0) : H(1);
            if (entre(H(3), E, H(2), troisPx)) {
                ajoute(H(2), F);
                ajoute(E, H(3));
            } else {
                ajoute(H(3), F);
                ajoute(E, H(2));
            }
        } else if (code >= 2 && (on0 || on1) && !on2)
            ajoute(E, on0 ? H(0) : H(1));
        else if (code >= 2 && !on0 && !on1 && on2)
            ajoute(E, H(2));
        else if (code == 3 && !on0 && !on1 && !on2)
            ajoute(E, H(3));
        else
            parLimites();
        return;
    }
    const bool on3 = code > 2 && surSegment(3);
    if (!on0 && !on1 && !on2 && !on3)
        return;
    if (on0 && on1) {
        if (code == 3 && entre(H(3), H(0), H(2), troisPx)) {
            ajoute(H(2), H(1));
            ajoute(H(0), H(3));
        } else if (code == 3) {
            ajoute(H(3), H(1));
            ajoute(H(0), H(2));
        } else
            ajoute(H(0), H(1));
    } else if (on0 && on3)
        ajoute(H(0), H(3));
    else if (on0 && code >= 2)
        ajoute(H(0), H(2));
    else if (!on0 && on3)
        ajoute(H(1), H(3));
    else if (!on0 && (on1 || on2) && code >= 2)
        ajoute(H(1), H(2));
    else
        parLimites();
}

namespace {

// The piece of the segment from a to b inside a convex shape (dedans) in the
// box boite, that its line crosses at c1 and c2: the chord when both lie on
// the segment (Sur_Segment, within tol of it), else from the end inside to
// the one that does; with sens, a piece from an end keeps the segment's
// direction. Places on the segment are judged up to the rounding of
// positions of the shape's size with the segment's (Echelle_Contour): 1e-9
// of the coordinates, a point at 1e9, took crossings a point beyond a motif
// segment's end for ones on it, and laid the chord past the segment.
// Crossings on the segment (up to that rounding) that do not agree with the
// ends inside, as when an end on the outline is read outside by a rounding,
// leave that rule: the segment is cut at them and each stretch kept when its
// middle is inside, or, with none inside, the point where it meets the
// outline kept.
void Morceau_Convexe(const Point& a, const Point& b, const Boite& boite, const std::array<Point, 2>& croisements,
                     const std::function<bool(const Point&)>& dedans, double tol, bool sens,
                     std::vector<double>& tabx, std::vector<double>& taby)
{
    const auto& [c1, c2] = croisements;
    Echelle_Contour echelle;
    echelle.Etend({boite.Min_x, boite.Min_y});
    echelle.Etend({boite.Max_x, boite.Max_y});
    const double jeu = echelle.Jeu({a, b});
    const bool aDedans = dedans(a);
    const bool bDedans = dedans(b);
    if (aDedans && bDedans) {
        Ajoute(tabx, taby, a, b);
        return;
    }
    // An end inside may lie on the outline, and be one of the crossings.
    constexpr double partout = std::numeric_limits<double>::infinity();
    const int entre =
        (Sur_Segment(c1, a, b, partout, echelle) ? 1 : 0) + (Sur_Segment(c2, a, b, partout, echelle) ? 1 : 0);
    const Point& interieur = aDedans ? a : b;
    const bool surLeBord = Distance(c1, interieur) <= jeu || Distance(c2, interieur) <= jeu;
    const bool accord = aDedans || bDedans ? entre == 1 || (entre == 2 && surLeBord) : entre != 1;
    if (!accord) {
        bool garde = false;
        for (const Troncon_Juge& t : Troncons_Juges(a, b, croisements, dedans, {}, jeu))
            if (t.dedans) {
                Ajoute(tabx, taby, t.a, t.b);
                garde = true;
            }
        if (!garde)
            Ajoute_Contact(a, b, croisements, tol, echelle, tabx, taby);
        return;
    }
    const bool sur1 = Sur_Segment(c1, a, b, tol, echelle);
    const bool sur2 = Sur_Segment(c2, a, b, tol, echelle);
    if (sur1 && sur2) {
        Ajoute(tabx, taby, c1, c2);
    } else if (sur1 || sur2) {
        const Point& c = sur1 ? c1 : c2;
        if (aDedans)
            Ajoute(tabx, taby, a, c);
        else if (sens)
            Ajoute(tabx, taby, c, b);
        else
            Ajoute(tabx, taby, b, c);
    }
}

} // namespace

void Morceau_Dans_Ovale(const Boite& boite, double tol, double x1, double y1, double x2, double y2,
                        std::vector<double>& tabx, std::vector<double>& taby)
{
    Compte_Travail::Compte(Compte_Travail::Etape::Forme, 1);
    const Point a{x1, y1};
    const Point b{x2, y2};
    const auto c = Croisement_Ovale(a, b, boite);
    // A line that is not vertical and only touches the ellipse misses it,
    // even where the rounding of its position left it a hair nearer the
    // centre, across a chord of some 1e-8 of its size.
    if (!c || (x1 != x2 && Touche_Ellipse(a, b, boite)))
        return;
    Morceau_Convexe(a, b, boite, *c, [&](const Point& p) { return Point_In_Oval(p.x, p.y, boite); }, tol, false,
                    tabx, taby);
}

void Morceau_Dans_Rect(const Boite& boite, const Point& c0, const Point& c1, double tol, double x1, double y1,
                       double x2, double y2, std::vector<double>& tabx, std::vector<double>& taby)
{
    Compte_Travail::Compte(Compte_Travail::Etape::Forme, 1);
    const Point a{x1, y1};
    const Point b{x2, y2};
    const auto dedans = [&](const Point& p) { return Point_In_Rect(p.x, p.y, boite); };
    if (dedans(a) && dedans(b)) {
        Ajoute(tabx, taby, a, b);
        return;
    }
    if (const auto h = Croisement_Rect(a, b, c0, c1))
        Morceau_Convexe(a, b, boite, *h, dedans, tol, true, tabx, taby);
}

} // namespace Geometrie
