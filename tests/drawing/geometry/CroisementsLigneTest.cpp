// The crossings of a line with another line, an ellipse, a box, an arc's
// sector and an outline, at the positions a draughtsman draws on purpose:
// through a corner, through an arc's end or centre, a hair off vertical, on
// shapes flat to the rounding of their coordinates.
#include "drawing/geometry/Croisements_Ligne.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/geometry/Intersection_Ligne_Forme.h"
#include "drawing/geometry/Point_In_Region.h"

#include "drawing/CroisementsDroites.h"
#include "drawing/FamillesDegenerees.h"
#include "drawing/GeometrieReference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Geometrie;

::testing::AssertionResult Pres(const Point& p, const Point& q, double eps)
{
    if (std::abs(p.x - q.x) <= eps && std::abs(p.y - q.y) <= eps)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << p.x << ", " << p.y << ") is not (" << q.x << ", " << q.y << ")";
}

TEST(CroiseDroites, PlacesAlongBothLinesAndAxisLinesKeepTheirCoordinate)
{
    const auto x = Croise_Droites({0, 0}, {4, 2}, {3, -1}, {3, 5});
    ASSERT_TRUE(x);
    EXPECT_EQ(x->pt.x, 3); // the vertical's own x
    EXPECT_DOUBLE_EQ(x->pt.y, 1.5);
    EXPECT_DOUBLE_EQ(x->t, 0.75);
    EXPECT_DOUBLE_EQ(x->u, 2.5 / 6);
    // A line 1e-12 off parallel still crosses, far along it.
    const auto loin = Croise_Droites({0, 0}, {1, 1e-12}, {0, 1}, {1, 1});
    ASSERT_TRUE(loin);
    EXPECT_NEAR(loin->t, 1e12, 1e-3 * 1e12);
    EXPECT_FALSE(Croise_Droites({0, 0}, {2, 2}, {1, 0}, {3, 2}));
    EXPECT_FALSE(Croise_Droites({0, 0}, {2, 2}, {1, 1}, {1, 1})); // the second line is a point
}

// Lines each given by a near point and a point far beyond it: from 1e16 out,
// where the rounding of the far point's coordinates passes the near ones
// whole, past where the products of the directions pass the range of doubles
// (1.4e154 out), to near the largest doubles.
struct Droites_Lointaines {
    const char* quoi;
    Point a, sensA;
    double loinA;
    Point p, sensP;
    double loinP;
};

const Droites_Lointaines kLointaines[] = {
    {"at right angles, 1e16 out", {0, 0}, {1, 1}, 1e16, {1, 0}, {-1, 1}, 1e16},
    {"at right angles, 1e100 out", {0.3, -0.4}, {1, 1}, 1e100, {1.1, 0.2}, {-1, 1}, 1e100},
    {"at right angles, 1e160 out", {0, 0}, {1, 1}, 1e160, {1, 0}, {-1, 1}, 1e160},
    {"just past the range, 1.4e154 out", {0, 0}, {1, 1}, 1.4e154, {1, 0}, {-1, 1}, 1.4e154},
    {"shallow and steep, 1e200 out", {-3.7, 2.1}, {1, 1e-3}, 1e200, {5.3, -0.2}, {-1e-3, 1}, 1e200},
    {"slopes of one sign, 1e155 out", {0.1, 0.3}, {1, 1e-3}, 1e155, {-0.6, 0.2}, {2, 5}, 1e155},
    {"one line far, the other farther", {2, 0}, {-3, 5}, 1e20, {0, 2}, {1, 1}, 1e290},
    {"near the largest doubles", {0, 0}, {1, 1}, 1.2e308, {1, 0}, {1, -1}, 1.2e308},
};

std::vector<Croisements_Droites::Droites> Lointaines()
{
    std::vector<Croisements_Droites::Droites> cas;
    for (const auto& c : kLointaines) {
        const Point b{c.a.x + c.loinA * c.sensA.x, c.a.y + c.loinA * c.sensA.y};
        const Point q{c.p.x + c.loinP * c.sensP.x, c.p.y + c.loinP * c.sensP.y};
        EXPECT_TRUE(std::isfinite(b.x) && std::isfinite(b.y) && std::isfinite(q.x) && std::isfinite(q.y)) << c.quoi;
        cas.push_back({c.quoi, c.a, b, c.p, q});
    }
    return cas;
}

// A unit in the last place of the near figures (the near points and the
// crossing): the far lines' crossing is known to a few such units, in every
// order alike. The wrong point once found lay as far off as the near points
// are apart.
double Unite(const Croisements_Droites::Droites& c, const Croisements_Droites::Croisement_Juste& x)
{
    return std::numeric_limits<double>::epsilon() *
           std::max({std::abs(c.a.x), std::abs(c.a.y), std::abs(c.p.x), std::abs(c.p.y),
                     std::abs(static_cast<double>(x.x)), std::abs(static_cast<double>(x.y))});
}

// The rounding of positions among the near figures, of 1 at least: the
// engine's tolerance, which a corner extended to the crossing must meet.
double Jeu_Proches(const Croisements_Droites::Droites& c, const Croisements_Droites::Croisement_Juste& x)
{
    return 1e-9 * std::max({1.0, std::abs(c.a.x), std::abs(c.a.y), std::abs(c.p.x), std::abs(c.p.y),
                            std::abs(static_cast<double>(x.x)), std::abs(static_cast<double>(x.y))});
}

Point Arrondi(const Croisements_Droites::Croisement_Juste& x)
{
    return {static_cast<double>(x.x), static_cast<double>(x.y)};
}

// Croise_Droites's point, and its places along both lines as ordered: a
// solve started from a line's second point turns its place round.
void Juge_Croise_Droites(const Point& u, const Point& v, const Point& w, const Point& z,
                         const Croisements_Droites::Croisement_Juste& x, double jeu)
{
    using Croisements_Droites::Place;
    using Croisements_Droites::Place_Juste;
    const auto c = Croise_Droites(u, v, w, z);
    ASSERT_TRUE(c);
    EXPECT_TRUE(Pres(c->pt, Arrondi(x), jeu));
    EXPECT_TRUE(Place_Juste("t", c->t, Place(x, u, v), u, v, jeu));
    EXPECT_TRUE(Place_Juste("u", c->u, Place(x, w, z), w, z, jeu));
}

// A line's height at x = 0 is rounded to its slope's share of the near
// figures, so its steepness widens the tolerance of the slopes' forms.
double Pente(const Point& u, const Point& v, const Point& w, const Point& z)
{
    return std::max({1.0, std::abs((v.y - u.y) / (v.x - u.x)), std::abs((z.y - w.y) / (z.x - w.x))});
}

// The products of far directions once ran to an infinite denominator that
// put the crossing on the first line's first point, and a solve from a far
// point first gave a near point instead of the crossing.
TEST(CroiseDroites, LinesGivenByFarPointsCrossWhereBothPass)
{
    Croisements_Droites::Dans_Chaque_Ordre(
        Lointaines(), [](const Point& u, const Point& v, const Point& w, const Point& z,
                         const Croisements_Droites::Droites& c, const Croisements_Droites::Croisement_Juste& x) {
            Juge_Croise_Droites(u, v, w, z, x, 16 * Unite(c, x));
        });
    // Parallel up to rounding, as near lines would be, though the threshold
    // that tells it passes the range of doubles: no crossing.
    EXPECT_FALSE(Croise_Droites({0, 0}, {1e300, 0}, {0, 1e-20}, {1e300, 1}));
}

// The intercepts were taken at the first points: from a far one, a near
// point came out instead of the crossing.
TEST(IntersectionLigneLigne, LinesGivenByFarPointsCrossWhereBothPass)
{
    Croisements_Droites::Dans_Chaque_Ordre(
        Lointaines(), [](const Point& u, const Point& v, const Point& w, const Point& z,
                         const Croisements_Droites::Droites& c, const Croisements_Droites::Croisement_Juste& x) {
            ASSERT_TRUE(Intersection_Ligne_Ligne(u.x, u.y, v.x, v.y, w.x, w.y, z.x, z.y));
            EXPECT_TRUE(Pres({CX1, CY1}, Arrondi(x), 16 * Pente(u, v, w, z) * Unite(c, x)));
        });
}

// At a shallow angle a far point's rounding is magnified by the angle: the
// near-point start was taken only from a far/near ratio of some 2.8e5 on,
// and below it, from a far point given first, the crossing was off by up to
// 8e-7 of the near figures, so a corner extended to it no longer equalled
// it.
TEST(CroiseDroites, ShallowCrossingsOfFarAndNearPointsAreRightToTheRoundingOfTheNearFigures)
{
    Croisements_Droites::Dans_Chaque_Ordre(
        Croisements_Droites::Rasantes(),
        [](const Point& u, const Point& v, const Point& w, const Point& z, const Croisements_Droites::Droites& c,
           const Croisements_Droites::Croisement_Juste& x) { Juge_Croise_Droites(u, v, w, z, x, Jeu_Proches(c, x)); });
}

TEST(IntersectionLigneLigne, ShallowCrossingsOfFarAndNearPointsAreRightToTheRoundingOfTheNearFigures)
{
    Croisements_Droites::Dans_Chaque_Ordre(
        Croisements_Droites::Rasantes(), [](const Point& u, const Point& v, const Point& w, const Point& z,
                                            const Croisements_Droites::Droites& c,
                                            const Croisements_Droites::Croisement_Juste& x) {
            ASSERT_TRUE(Intersection_Ligne_Ligne(u.x, u.y, v.x, v.y, w.x, w.y, z.x, z.y));
            EXPECT_TRUE(Pres({CX1, CY1}, Arrondi(x), Pente(u, v, w, z) * Jeu_Proches(c, x)));
        });
}

// Where no point dwarfs another, whatever the angle, the crossing is solved
// from the first points as it always was, to the bit.
TEST(CroiseDroites, CrossingsOfPointsOfOneScaleKeepTheirBits)
{
    using Croisements_Droites::Bits;
    for (const auto& c : Croisements_Droites::kUneEchelle) {
        SCOPED_TRACE(Bits(c.a) + "-" + Bits(c.b) + " with " + Bits(c.p) + "-" + Bits(c.q));
        const auto x = Croise_Droites(c.a, c.b, c.p, c.q);
        ASSERT_TRUE(x);
        EXPECT_EQ(Bits(x->pt), Bits(c.pt));
        EXPECT_EQ(x->t, c.t);
        EXPECT_EQ(x->u, c.u);
        ASSERT_TRUE(Intersection_Ligne_Ligne(c.a.x, c.a.y, c.b.x, c.b.y, c.p.x, c.p.y, c.q.x, c.q.y));
        EXPECT_EQ(Bits({CX1, CY1}), Bits(c.valeurs));
    }
}

TEST(CroisementsBoite, ACornerOnTheLineIsOneCrossingExactlyThere)
{
    const struct {
        const char* quoi;
        Boite b;
        Point a, z;
        Contact contact;
        Point entree, sortie;
    } cases[] = {
        {"two opposite corners", {149, 43, 193, 167}, {138, 12}, {204, 198}, Contact::Secant, {149, 43}, {193, 167}},
        {"a corner, then a side", {14.1, 5.3, 24.1, 6.3}, {12.6, 4.3}, {20.1, 9.3}, Contact::Secant, {14.1, 5.3},
         {15.6, 6.3}},
        {"touching a corner from outside", {0, 0, 10, 20}, {5, 25}, {15, 15}, Contact::Tangent, {10, 20}, {10, 20}},
        {"along a side", {0, 0, 10, 20}, {-5, 0}, {15, 0}, Contact::Secant, {0, 0}, {10, 0}},
        {"across two sides", {0, 0, 10, 20}, {-5, 5}, {15, 5}, Contact::Secant, {0, 5}, {10, 5}},
        {"a hair off vertical", {0, 0, 10, 20}, {4, -5}, {4 + 1e-12, 25}, Contact::Secant, {4, 0}, {4, 20}},
        {"missing it", {0, 0, 10, 20}, {-5, 25}, {15, 25}, Contact::Aucun, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quoi);
        const Corde corde = Croisements_Boite(c.a, c.z, c.b);
        ASSERT_EQ(corde.contact, c.contact);
        if (c.contact == Contact::Aucun)
            continue;
        EXPECT_TRUE(Pres(corde.entree.pt, c.entree, 1e-11));
        EXPECT_TRUE(Pres(corde.sortie.pt, c.sortie, 1e-11));
        EXPECT_LE(corde.entree.t, corde.sortie.t);
    }
    // A corner is the box's own point, to the bit.
    const Corde coin = Croisements_Boite({12.6, 4.3}, {20.1, 9.3}, {14.1, 5.3, 24.1, 6.3});
    EXPECT_EQ(coin.entree.pt, (Point{14.1, 5.3}));
    EXPECT_EQ(coin.sortie.pt.y, 6.3);
}

TEST(CroisementsEllipse, NoDirectionIsSingular)
{
    // The box (0, 0)-(20, 10) meets x = 4 at y 1 and 9; the lines lean by
    // one unit in the last place up to 1e-6.
    for (const double x : {4.0000000000000009, 4 + 1e-12, 4.000000001, 4.0000001, 4.000001}) {
        SCOPED_TRACE(x);
        const Corde c = Croisements_Ellipse({4, -5}, {x, 15}, {0, 0, 20, 10});
        ASSERT_EQ(c.contact, Contact::Secant);
        EXPECT_TRUE(Pres(c.entree.pt, {4, 1}, 1e-6));
        EXPECT_TRUE(Pres(c.sortie.pt, {4, 9}, 1e-6));
    }
    const Corde cercle = Croisements_Cercle({60, 20}, {60 + 1e-12, 180}, {100, 100}, 50);
    ASSERT_EQ(cercle.contact, Contact::Secant);
    EXPECT_TRUE(Pres(cercle.entree.pt, {60, 70}, 1e-9));
    EXPECT_TRUE(Pres(cercle.sortie.pt, {60, 130}, 1e-9));
}

TEST(CroisementsEllipse, TangentsTouchAndFlatEllipsesAreNeverMet)
{
    // Along the box's side, and along the top whatever its rounding.
    const Corde cote = Croisements_Ellipse({-5.0, 0}, {-5.0, 1}, {-5.0, -2.9, -3.7, 3.7});
    EXPECT_EQ(cote.contact, Contact::Tangent);
    EXPECT_TRUE(Pres(cote.entree.pt, {-5, 0.4}, 1e-12));
    EXPECT_EQ(Croisements_Ellipse({0, 0}, {20, 0}, {0, 0, 20, 10}).contact, Contact::Tangent);
    EXPECT_EQ(Croisements_Ellipse({0, -1e-3}, {20, -1e-3}, {0, 0, 20, 10}).contact, Contact::Aucun);
    EXPECT_EQ(Croisements_Ellipse({0, 1e-3}, {20, 1e-3}, {0, 0, 20, 10}).contact, Contact::Secant);
    for (const Boite& b : {Boite{50, 0, 50, 100}, Boite{0, 0, 1e-200, 100}, Boite{0, 5, 10, 5}}) {
        EXPECT_TRUE(Ellipse_Plate(b));
        for (const auto& [a, z] : {std::pair{Point{50, -50}, Point{50, -20}}, std::pair{Point{0, -50}, Point{0, 150}},
                                   std::pair{Point{-5, 5}, Point{15, 5}}}) {
            EXPECT_EQ(Croisements_Ellipse(a, z, b).contact, Contact::Aucun);
            EXPECT_FALSE(Croisement_Ovale(a, z, b));
        }
    }
    EXPECT_FALSE(Ellipse_Plate({0, 0, 1e-6, 100}));
}

// An oval or a circle of half-axes under a point is flat by the rounding of
// its own size, not of its coordinates: at 1e9 a share of these, a point,
// made an oval of 3 by 2 or a circle of radius 1 flat, holding nothing and
// met by no line. One of no width stays flat wherever it lies.
TEST(CroisementsEllipse, SmallEllipsesFarFromTheOriginAreMetAsAtTheOrigin)
{
    for (const double d : {0.0, 1e8, 1e9, -1e9}) {
        SCOPED_TRACE(d);
        const Boite ovale{d - 1.5, d - 1, d + 1.5, d + 1};
        EXPECT_FALSE(Ellipse_Plate(ovale));
        EXPECT_TRUE(Point_In_Oval(d + 1, d + 0.5, ovale));
        const Corde c = Croisements_Ellipse({d - 5, d}, {d + 5, d}, ovale);
        ASSERT_EQ(c.contact, Contact::Secant);
        EXPECT_TRUE(Pres(c.entree.pt, {d - 1.5, d}, 1e-6));
        EXPECT_TRUE(Pres(c.sortie.pt, {d + 1.5, d}, 1e-6));
        EXPECT_TRUE(Croisement_Ovale({d - 5, d}, {d + 5, d}, ovale));
        EXPECT_TRUE(Touche_Ellipse({d - 5, d + 1}, {d + 5, d + 1}, ovale));

        const Point centre{d, d};
        const Corde cercle = Croisements_Cercle({d, d - 5}, {d, d + 5}, centre, 1);
        ASSERT_EQ(cercle.contact, Contact::Secant);
        EXPECT_TRUE(Pres(cercle.entree.pt, {d, d - 1}, 1e-6));
        EXPECT_TRUE(Pres(cercle.sortie.pt, {d, d + 1}, 1e-6));
        EXPECT_TRUE(Croisement_Cercle({d - 5, d}, {d + 5, d}, centre, 1));
        EXPECT_TRUE(Touche_Cercle({d + 1, d - 5}, {d + 1, d + 5}, centre, 1));
        EXPECT_EQ(Croisements_Arc({d - 5, d + 0.5}, {d + 5, d + 0.5}, {d, d, 1, 0, 360}, false, 0.01).size(), 2U);

        EXPECT_TRUE(Ellipse_Plate({d, d, d, d + 100}));
    }
}

// The register forms keep the order and the touching rules of their callers.
TEST(CroisementsRegistres, FlatOvalsLeaveTheRegistersAndPutNoNaN)
{
    for (const Boite& b : {Boite{50, 0, 50, 100}, Boite{0, 0, 1e-200, 100}}) {
        CX1 = b.Min_x;
        CY1 = -50;
        CX2 = b.Min_x;
        CY2 = 150;
        EXPECT_FALSE(Intersection_Ligne_Oval(b));
        EXPECT_EQ(CY1, -50);
        EXPECT_EQ(CY2, 150);
    }
}

TEST(CroisementsArc, RadiusCrossingsCountUpToTheRoundingOfTheirEnds)
{
    const struct {
        const char* quoi;
        Secteur s;
        Point a, z;
        std::vector<Croisement> attendus;
    } cases[] = {
        // The horizontal through the centre meets both radii there.
        {"through the centre, along the axis", {116.1, 120.3, 21.1, 342, 152}, {5.5, 120.3}, {301.8, 120.3},
         {{{137.2, 120.3}, Sur_Courbe}, {{116.1, 120.3}, Sur_Rayon_Debut}, {{116.1, 120.3}, Sur_Rayon_Fin}}},
        // Through the arc's end at 90 degrees, on its vertical radius.
        {"through the arc's end", {119.5, 115, 52.1, 0, -270}, {195.1, 66.3}, {81.7, 217.5},
         {{{169.516, 100.412}, Sur_Courbe}, {{158.575, 115}, Sur_Rayon_Debut}, {{119.5, 167.1}, Sur_Rayon_Fin}}},
    };
    // The arc's end may be listed on the circle as well: only the crossings
    // named are asked for.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quoi);
        const std::vector<Croisement> liste = Croisements_Arc(c.a, c.z, c.s, true, 3);
        for (const Croisement& voulu : c.attendus)
            EXPECT_TRUE(std::any_of(liste.begin(), liste.end(), [&](const Croisement& x) {
                return x.nature == voulu.nature && Pres(x.pt, voulu.pt, 1e-3);
            })) << voulu.pt.x << ", " << voulu.pt.y << " nature " << voulu.nature;
    }
    // Merged, the centre is one crossing on both radii.
    const auto secteur = Croisements_Secteur({5.5, 120.3}, {301.8, 120.3}, {116.1, 120.3, 21.1, 342, 152}, 3);
    ASSERT_EQ(secteur.size(), 2u);
    EXPECT_EQ(secteur[1].nature, unsigned{Sur_Rayon_Debut | Sur_Rayon_Fin});
    // An arc of no radius has no crossing.
    EXPECT_TRUE(Croisements_Arc({-5, 0}, {5, 0}, {0, 0, 0, 0, 90}, true, 3).empty());
}

TEST(CroisementsContour, AVertexIsFoundOnBothEdgesAndAnEdgeAlongTheLineAtItsFirstPoint)
{
    const std::vector<Point> carre = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const auto diagonale = Croisements_Contour({-5, -5}, {15, 15}, carre);
    ASSERT_EQ(diagonale.size(), 4u);
    for (const Croisement& c : diagonale)
        EXPECT_TRUE(Pres(c.pt, c.t < 0.5 ? Point{0, 0} : Point{10, 10}, 1e-12));
    const auto cote = Croisements_Contour({-5, 0}, {15, 0}, carre);
    ASSERT_EQ(cote.size(), 3u); // the first edge along the line, and both edges that leave it
    EXPECT_EQ(cote[0].pt, (Point{0, 0}));
    // A line a hair off vertical through the square.
    const auto presque = Croisements_Contour({4, -5}, {4 + 1e-12, 15}, carre);
    ASSERT_EQ(presque.size(), 2u);
    EXPECT_TRUE(Pres(presque[0].pt, {4, 0}, 1e-9));
    EXPECT_TRUE(Pres(presque[1].pt, {4, 10}, 1e-9));
}

// On tenths and hundredths, a line along the line of a triangle's side, or
// touching the triangle at a vertex, meets it at those vertices and nowhere
// else, in either direction and with the outline in either order: an edge
// along the line up to the rounding of its coordinates used to give a
// crossing anywhere on the line, and a vertex a copy rounded its own way on
// each of its edges.
TEST(CroisementsContour, ALineAlongASideOrThroughAVertexMeetsTheOutlineOnlyThere)
{
    Reference::Hasard h(4101);
    for (const int pas : {10, 100}) {
        for (const bool leLong : {true, false}) {
            std::ostringstream rang;
            rang << (leLong ? "along a side" : "touching a vertex") << " on steps of 1/" << pas;
            const auto rencontre = leLong ? Reference::Rencontre::LeLong : Reference::Rencontre::Sommet;
            Reference::Juge_Cas<Reference::Prolongement>(
                rang.str(), Reference::Prolongements_Grille(h, pas, rencontre, 2500),
                [](const Reference::Prolongement& c) {
                    const auto croisements = Croisements_Contour(c.A, c.B, c.contour);
                    bool juste = !croisements.empty();
                    for (const Croisement& x : croisements)
                        juste = juste && std::find(c.sommets.begin(), c.sommets.end(), x.pt) != c.sommets.end();
                    for (const Point& s : c.sommets)
                        juste = juste && std::any_of(croisements.begin(), croisements.end(),
                                                     [&](const Croisement& x) { return x.pt == s; });
                    if (juste)
                        return std::string();
                    std::ostringstream s;
                    s.precision(17);
                    s << "line " << Reference::Texte(c.A, c.B) << ", triangle" << Reference::Texte(c.contour);
                    s << ": met at";
                    for (const Croisement& x : croisements)
                        s << " (" << x.pt.x << ", " << x.pt.y << ")";
                    return s.str();
                });
        }
    }
}

} // namespace
