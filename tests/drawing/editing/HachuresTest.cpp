// Hatch lines laid into the texture under construction, whole over a box or
// cut to an oval.
#include "drawing/FamillesDegenerees.h"
#include "drawing/GeometrieReference.h"
#include "drawing/editing/EditingFixture.h"
#include "drawing/editing/JugeHachures.h"
#include "drawing/objects/Objet_Spline.h"
#include "drawing/objects/Objet_Texture.h"
#include "drawing/settings/WDModule1.h"
#include "platform/TestHooks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Seg {
    double x1, y1, x2, y2;
};

class Hachures : public EditingFixture {
protected:
    std::vector<Seg> Texture() const
    {
        EXPECT_EQ(WDModule1::GTabx.size(), WDModule1::GTaby.size());
        std::vector<Seg> s;
        for (std::size_t i = 0; i + 1 < WDModule1::GTabx.size(); i += 2)
            s.push_back({WDModule1::GTabx[i], WDModule1::GTaby[i], WDModule1::GTabx[i + 1], WDModule1::GTaby[i + 1]});
        return s;
    }

    void Vide()
    {
        WDModule1::GTabx.clear();
        WDModule1::GTaby.clear();
    }

    // The oval of box (0, 0)-(100, 60), hatched over its own box.
    std::vector<Seg> Ovale(double angle, double s1, double s2, bool cross, double w = 100, double h = 60)
    {
        Vide();
        doc->Add_Oval(0, 0, w, h, 1, 7, 0, false);
        const Objet_Dessin& o = Obj(doc->Dim_Liste);
        doc->Hachure_Oval(o.Min_x, o.Min_y, o.Max_x, o.Max_y, angle, s1, s2, cross, &o);
        return Texture();
    }
};

TEST_F(Hachures, ABoxsLinesFollowWhatTheTextureHolds)
{
    WDModule1::GTabx = {1, 2};
    WDModule1::GTaby = {3, 4};
    doc->Hachure_Rect(0, 0, 100, 50, 0, 10, 0, false);
    const auto s = Texture();
    ASSERT_EQ(s.size(), 5u);
    EXPECT_EQ(s[0].x1, 1);
    EXPECT_EQ(s[1].y1, 40);
    EXPECT_EQ(s[4].y1, 10);
    EXPECT_EQ(doc->Nb_groupe, 1);
    doc->Hachure_Rect(0, 0, 10, 10, M_PI / 4, 20, 0, false); // no line meets the box: still a walk
    EXPECT_EQ(doc->Nb_groupe, 2);
    for (const double s1 : {0.0, -10.0, std::nan("")})
        doc->Hachure_Rect(0, 0, 100, 50, 0, s1, 0, false);
    EXPECT_EQ(doc->Nb_groupe, 2);
    EXPECT_EQ(Texture().size(), 5u);
}

TEST_F(Hachures, AMillionLinesAreRefusedWithAMessageAndNothingChanges)
{
    doc->Hachure_Rect(0, 0, 1000, 1000, M_PI / 4, 0.001, 0, false);
    doc->Add_Oval(0, 0, 1000, 1000, 1, 7, 0, false);
    doc->Hachure_Oval(0, 0, 1000, 1000, 0, 0.0005, 0, true, &Obj(doc->Dim_Liste));
    // A box given with its corners reversed is as wide as the other way.
    doc->Hachure_Rect(0, 1000, 1000, 0, -1.57, 1e-4, 0, true);
    ASSERT_EQ(platform::TestHooks::MessageBoxes().size(), 3u);
    EXPECT_EQ(platform::TestHooks::MessageBoxes()[0],
              "Hachurage impossible : cet espacement donnerait plus d'un million de lignes.");
    EXPECT_TRUE(WDModule1::GTabx.empty());
    EXPECT_EQ(doc->Nb_groupe, 0);
}

TEST_F(Hachures, AnOvalKeepsEachLinesChordFromItsFirstCrossing)
{
    auto s = Ovale(0, 10, 0, false);
    ASSERT_EQ(s.size(), 5u);
    EXPECT_NEAR(s[0].x1, 87.2678, 1e-4);
    EXPECT_NEAR(s[0].x2, 12.7322, 1e-4);
    EXPECT_EQ(s[0].y1, 50);
    EXPECT_EQ(s[0].y2, 50);
    EXPECT_EQ(s[2].y1, 30);
    EXPECT_NEAR(s[2].x1, 100, 1e-9);
    EXPECT_NEAR(s[2].x2, 0, 1e-9);

    for (const double angle : {M_PI / 2, -M_PI / 2}) {
        s = Ovale(angle, 10, 0, false);
        ASSERT_EQ(s.size(), 9u);
        EXPECT_NEAR(s[0].x1, 10, 1e-9);
        EXPECT_NEAR(s[0].y1, 12, 1e-9);
        EXPECT_NEAR(s[0].y2, 48, 1e-9);
    }
    EXPECT_EQ(Ovale(0, 10, 0, true).size(), 14u);
    EXPECT_EQ(Ovale(-M_PI / 2, 10, 0, true).size(), 9u);
    EXPECT_EQ(Ovale(M_PI / 4, 10, 5, false).size(), 10u);
    EXPECT_EQ(Ovale(M_PI / 4, 12, 0, false, 20, 20).size(), 2u);
    EXPECT_EQ(Ovale(M_PI / 4, 30, 0, false, 20, 100).size(), 2u);
    EXPECT_TRUE(crashes.Reports().empty());
}

TEST_F(Hachures, OvalChordsEndOnTheEllipseAndTheirMiddlesLieInside)
{
    for (const double angle : {0.3, -1.1, 0.0, M_PI / 2, 2.2}) {
        const auto s = Ovale(angle, 3, 1.5, true, 90, 40);
        ASSERT_GT(s.size(), 20u);
        const Objet_Dessin& o = Obj(doc->Dim_Liste);
        for (const Seg& c : s) {
            EXPECT_EQ(Reference::Ellipse(o.Min_x, o.Min_y, o.Max_x, o.Max_y).cote((c.x1 + c.x2) / 2, (c.y1 + c.y2) / 2),
                      Reference::Cote::Dedans);
            for (const Point& p : {Point{c.x1, c.y1}, Point{c.x2, c.y2}}) {
                const double u = (p.x - 45) / 45, v = (p.y - 20) / 20;
                EXPECT_NEAR(u * u + v * v, 1, 1e-9);
            }
        }
    }
}

// Hatched a hair off vertical, every line keeps its true chord: their slope
// of 1e9 used to lose every digit, leaving 4 of the 9 chords at x = 10 to
// 90, one of them from (10, -453) to (10, 513). (The walk at this angle also
// lays a line a hair inside the right side, whose short chord is true too.)
TEST_F(Hachures, AnOvalHatchedAHairOffVerticalKeepsEveryChord)
{
    const auto s = Ovale(M_PI / 2 - 1e-9, 10, 0, false);
    for (int k = 1; k <= 9; ++k)
        EXPECT_TRUE(std::any_of(s.begin(), s.end(), [&](const Seg& c) { return std::abs(c.x1 - 10 * k) < 1e-6; }))
            << "no chord at x = " << 10 * k;
    for (const Seg& c : s) {
        for (const Point& p : {Point{c.x1, c.y1}, Point{c.x2, c.y2}}) {
            const double u = (p.x - 50) / 50, v = (p.y - 30) / 30;
            EXPECT_NEAR(u * u + v * v, 1, 1e-9) << p.x << ", " << p.y;
        }
    }
}

TEST_F(Hachures, AnOvalOfNoWidthOrHeightHasNoChord)
{
    // Cut with a zero half-axis, the lines gave crossings that are not
    // numbers, which went into the texture and the drawing file.
    for (const auto& [w, h] : {std::pair{0.0, 60.0}, std::pair{100.0, 0.0}}) {
        EXPECT_TRUE(Ovale(M_PI / 4, 5, 0, true, w, h).empty()) << w << "x" << h;
        EXPECT_TRUE(Ovale(M_PI / 2, 5, 0, false, w, h).empty()) << w << "x" << h;
    }
    EXPECT_TRUE(crashes.Reports().empty());
}

TEST_F(Hachures, AMissingOvalIsReportedUnderTheOperationsName)
{
    doc->Hachure_Oval(0, 0, 10, 10, 0, 1, 0, false, nullptr);
    EXPECT_EQ(crashes.Where(), std::vector<std::string>{"WDessin:Hachure_Oval"});
    EXPECT_TRUE(WDModule1::GTabx.empty());
}

// The angles the hatch property is drawn at: slanted ones, the axes, and a
// hair off the vertical (within a degree of the horizontal the lines are
// laid horizontal, so only the vertical has such lines).
std::vector<std::pair<std::string, double>> Angles()
{
    const double d = M_PI / 2;
    std::vector<std::pair<std::string, double>> a{{"0.3", 0.3}, {"-1.1", -1.1}, {"2.2", 2.2},
                                                  {"0", 0},     {"pi/2", d},    {"-pi/2", -d}};
    a.push_back({"pi/2 - 1 ulp", std::nextafter(d, 0.0)});
    a.push_back({"-pi/2 + 1 ulp", std::nextafter(-d, 0.0)});
    for (const double ecart : {1e-12, 1e-9, 1e-6}) {
        std::ostringstream s;
        s << ecart;
        a.push_back({"pi/2 - " + s.str(), d - ecart});
        a.push_back({"-pi/2 + " + s.str(), -d + ecart});
    }
    return a;
}

// Every kind of hatched shape, on whole-number and decimal coordinates: the
// texture holds on each hatch line its part inside the shape, at slanted
// angles, on the axes and a hair off the vertical, with and without cross.
TEST_F(Hachures, EachLineKeepsExactlyItsPartInsideTheShape)
{
    std::vector<Point> etoile;
    for (int k = 0; k < 14; ++k) {
        const double a = 2 * M_PI * k / 14;
        etoile.push_back({50 + (k % 2 == 0 ? 45 : 20) * std::cos(a), 50 + (k % 2 == 0 ? 45 : 20) * std::sin(a)});
    }
    const std::vector<Point> decimal{{0.3, 0.7},   {44.1, -10.3}, {55.3, 22.1}, {33.1, 11.3},
                                     {22.1, 44.3}, {66.1, 55.3},  {-10.9, 49.7}};
    struct Forme {
        std::string nom;
        std::function<std::int64_t(WDessin&)> ajoute;
        // The hatch of the shape at index i over its box.
        std::function<void(WDessin&, std::int64_t, double angle, double s1, bool cross)> hachure;
        // The box the walk covers, from the shape's.
        double marge;
    };
    const auto rect = [](double x0, double y0, double x1, double y1) {
        return [=](WDessin& d) {
            d.Add_Rect(x0, y0, x1, y1, 1, 7, 0, false);
            return d.Dim_Liste;
        };
    };
    const auto ovale = [](double x0, double y0, double x1, double y1) {
        return [=](WDessin& d) {
            d.Add_Oval(x0, y0, x1, y1, 1, 7, 0, false);
            return d.Dim_Liste;
        };
    };
    const auto arc = [](double cx, double cy, double r, double debut, double balayage) {
        return [=](WDessin& d) {
            d.Add_Arc(cx, cy, r, debut, balayage, 1, 7, 0, false);
            return d.Dim_Liste;
        };
    };
    const auto polygone = [](const std::vector<Point>& pts) {
        return [=](WDessin& d) {
            d.Add_Polygon(pts[0].x, pts[0].y, 1, 7, 0, false);
            for (std::size_t k = 1; k < pts.size(); ++k)
                d.Add_PointToPolygon(pts[k].x, pts[k].y);
            return d.Dim_Liste;
        };
    };
    const auto spline = [](const std::vector<Point>& pts) {
        return [=](WDessin& d) {
            d.Add_Spline(0, 0, 1, 1, 1, 7, 0, false);
            auto& s = dynamic_cast<Objet_Spline&>(*d.Liste_Objet.back());
            s.LPoints = pts;
            s.LPoints.push_back(pts.front());
            s.Min_Max();
            return d.Dim_Liste;
        };
    };
    using Appel = std::function<void(WDessin&, std::int64_t, double, double, bool)>;
    const auto boite = [](WDessin& d, std::int64_t i) -> const Objet_Dessin& { return *d.Liste_Objet.at(i); };
    const Appel parRect = [&](WDessin& d, std::int64_t i, double angle, double s1, bool cross) {
        const Objet_Dessin& o = boite(d, i);
        d.Hachure_Rect(o.Min_x, o.Min_y, o.Max_x, o.Max_y, angle, s1, 0, cross);
    };
    const Appel parOvale = [&](WDessin& d, std::int64_t i, double angle, double s1, bool cross) {
        const Objet_Dessin& o = boite(d, i);
        d.Hachure_Oval(o.Min_x, o.Min_y, o.Max_x, o.Max_y, angle, s1, 0, cross, &o);
    };
    const Appel parArc = [&](WDessin& d, std::int64_t i, double angle, double s1, bool cross) {
        const Objet_Dessin& o = boite(d, i);
        d.Hachure_Arc(o.Min_x, o.Min_y, o.Max_x, o.Max_y, angle, s1, 0, cross, i);
    };
    const Appel parPolygone = [&](WDessin& d, std::int64_t i, double angle, double s1, bool cross) {
        const Objet_Dessin& o = boite(d, i);
        d.Hachure_Polygon(o.Min_x, o.Min_y, o.Max_x, o.Max_y, angle, s1, 0, cross, i);
    };
    const Appel parSpline = [&](WDessin& d, std::int64_t i, double angle, double s1, bool cross) {
        const Objet_Dessin& o = boite(d, i);
        d.Hachure_Spline(o.Min_x, o.Min_y, o.Max_x, o.Max_y, angle, s1, 0, cross, i);
    };
    const std::vector<Forme> formes{
        {"rectangle (0, 0)-(100, 60)", rect(0, 0, 100, 60), parRect, 0},
        {"rectangle (14.1, 5.3)-(24.1, 6.3)", rect(14.1, 5.3, 24.1, 6.3), parRect, 0},
        {"oval (0, 0)-(100, 60)", ovale(0, 0, 100, 60), parOvale, 0},
        {"oval (-20.3, 10.7)-(60.1, 50.9)", ovale(-20.3, 10.7, 60.1, 50.9), parOvale, 0},
        {"oval (50, 50)-(150, 150)", ovale(50, 50, 150, 150), parOvale, 0},
        {"arc 50, 50, 40, 0, 90", arc(50, 50, 40, 0, 90), parArc, 0},
        {"arc 119.5, 115, 52.1, 0, -270", arc(119.5, 115, 52.1, 0, -270), parArc, 0},
        {"arc 116.1, 120.3, 21.1, 342, 152", arc(116.1, 120.3, 21.1, 342, 152), parArc, 0},
        {"arc 187, 142.5, 31.6, 270, 270", arc(187, 142.5, 31.6, 270, 270), parArc, 0},
        {"polygon star", polygone(etoile), parPolygone, 5},
        {"polygon on decimal vertices", polygone(decimal), parPolygone, 5},
        {"spline star", spline(etoile), parSpline, 5},
        {"spline on decimal vertices", spline(decimal), parSpline, 5},
    };
    for (const Forme& forme : formes) {
        doc = NewDocument();
        const std::int64_t i = forme.ajoute(*doc);
        const Objet_Dessin& o = Obj(i);
        Reference::Forme f;
        if (forme.nom.rfind("rectangle", 0) == 0)
            f = Reference::Rectangle(o.Min_x, o.Min_y, o.Max_x, o.Max_y);
        else if (forme.nom.rfind("oval", 0) == 0)
            f = Reference::Ellipse(o.Min_x, o.Min_y, o.Max_x, o.Max_y);
        else if (forme.nom.rfind("arc", 0) == 0)
            f = Reference::Secteur(o.LPoints[0].x, o.LPoints[0].y, o.LPoints[1].x, o.LPoints[1].y, o.LPoints[2].x);
        else if (forme.nom.rfind("polygon", 0) == 0)
            f = Reference::Contour(o.LPoints);
        else
            f = Reference::Contour(dynamic_cast<const Objet_Spline&>(o).LocalPoints);
        const Geometrie::Boite b{o.Min_x - forme.marge, o.Min_y - forme.marge, o.Max_x + forme.marge,
                                 o.Max_y + forme.marge};
        const double s1 = std::max(b.Max_x - b.Min_x, b.Max_y - b.Min_y) / 23;
        for (const auto& [nomAngle, angle] : Angles()) {
            for (const bool cross : {false, true}) {
                const std::string rang = forme.nom + " at " + nomAngle + (cross ? " crossed" : "");
                Vide();
                forme.hachure(*doc, i, angle, s1, cross);
                std::vector<Reference::Morceau> pieces;
                for (const Seg& p : Texture())
                    pieces.push_back({{p.x1, p.y1}, {p.x2, p.y2}});
                const std::string e = Reference::Ecart_Hachures(f, b, angle, s1, cross, pieces);
                EXPECT_TRUE(e.empty()) << rang << " [hatched]: " << e;
            }
        }
    }
    EXPECT_TRUE(crashes.Reports().empty());
}

// A shape drawn about the origin, moved by (d, d).
using Forme_Deplacee = std::function<void(WDessin&, double)>;

Forme_Deplacee Polygone(std::vector<Point> points)
{
    return [points = std::move(points)](WDessin& d, double decalage) {
        d.Add_Polygon(points[0].x + decalage, points[0].y + decalage, 1, 7, 0, false);
        Objet_Dessin& polygone = *d.Liste_Objet.back();
        for (std::size_t k = 1; k < points.size(); ++k)
            polygone.LPoints.push_back({points[k].x + decalage, points[k].y + decalage});
        polygone.Min_Max();
    };
}

// An arc of radius r about (r, r), from debut degrees over balayage.
Forme_Deplacee Secteur(double debut, double balayage, double r = 500)
{
    return [=](WDessin& d, double decalage) {
        d.Add_Arc(r + decalage, r + decalage, r, debut, balayage, 1, 7, 0, false);
    };
}

// An oval in the box (0, 0)-(largeur, hauteur), and a rectangle with
// rounded corners in (0, 0)-(1000, 600).
Forme_Deplacee Ovale_Deplacee(double largeur, double hauteur)
{
    return [=](WDessin& d, double decalage) {
        d.Add_Oval(decalage, decalage, largeur + decalage, hauteur + decalage, 1, 7, 0, false);
    };
}

Forme_Deplacee Arrondi()
{
    return [](WDessin& d, double decalage) {
        d.Add_RRect(decalage, decalage, 1000 + decalage, 600 + decalage, 200, 100, 1, 7, 0, false);
    };
}

// A slab of 200 x 150 with a rectangle, an oval and a small oval for holes.
Forme_Deplacee Dalle_Percee()
{
    return [](WDessin& d, double e) {
        d.Add_Rect(e, e, 200 + e, 150 + e, 1, 7, 0, false);
        d.Add_Rect(33.3 + e, 44.5 + e, 97.1 + e, 121.5 + e, 1, 7, 0, false);
        d.Add_Oval(110.35 + e, 23.3 + e, 185.15 + e, 94.7 + e, 1, 7, 0, false);
        d.Add_Oval(140.05 + e, 118.35 + e, 146.05 + e, 122.35 + e, 1, 7, 0, false);
    };
}

// The hatch of the shape moved by (d, d), every object of it selected, its
// pieces moved back.
std::vector<Seg> Hachure_Deplacee(WDessin& d, const Forme_Deplacee& forme, double decalage, double angle,
                                  double espacement)
{
    forme(d, decalage);
    Tout_Selectionne(d);
    WDModule1::GTabx.clear();
    WDModule1::GTaby.clear();
    d.DoHachure(angle, espacement, 0, false);
    std::vector<Seg> pieces;
    if (const auto* t = dynamic_cast<const Objet_Texture*>(d.Liste_Objet.back().get()))
        for (std::size_t i = 0; i + 1 < t->Tabx.size(); i += 2)
            pieces.push_back({t->Tabx[i] - decalage, t->Taby[i] - decalage, t->Tabx[i + 1] - decalage,
                              t->Taby[i + 1] - decalage});
    return pieces;
}

// A shape hatched far from the origin lays the lines it lays at the origin.
// The crossings were judged with shares of the coordinates' size, a point at
// 1e9, so that crossings of the shape's own scale were made one: a square of
// 1 000 at (1e9, 1e9) lost a line of 1 155 through its middle and joined two
// others, and a rough outline at the northing of a survey in metres had
// lines up to a point longer or shorter and pieces across two lines. An arc
// was hatched over a box from minima 1e8 and maxima 0, refused at 1e9 for a
// million lines, and its sector cut took a crossing a tenth of a point
// beyond a line's end for one on it at 1e8; a circle's or an oval's chord
// shorter than a point was a touch at 1e9, and an oval or a circle of half-axes
// under a point was flat there; the plain cut of a sector made its crossings
// one within a point of each other at 1e9. A rectangular hole's corner
// within a point of a line at 1e9 was taken for its crossing, the line cut
// up to 2 points from where it crosses the side.
TEST_F(Hachures, AShapeFarFromTheOriginLaysTheLinesItLaysAtTheOrigin)
{
    struct Lignes {
        std::map<long long, double> longueurs;
        int aCheval = 0;
    };
    // The place of a point across the lines at angle: they run along
    // (cos, -sin).
    const auto travers = [](double angle, double x, double y) { return x * std::sin(angle) + y * std::cos(angle); };
    // Each piece's length added to its line's, the lines counted from the
    // place of a first one.
    const auto lignes = [&](const std::vector<Seg>& pieces, double angle, double espacement, double premiere) {
        Lignes l;
        for (const Seg& p : pieces) {
            const double t0 = travers(angle, p.x1, p.y1);
            const double t1 = travers(angle, p.x2, p.y2);
            if (std::abs(t0 - t1) > 1e-3)
                ++l.aCheval;
            l.longueurs[std::llround(((t0 + t1) / 2 - premiere) / espacement)] += std::hypot(p.x2 - p.x1, p.y2 - p.y1);
        }
        return l;
    };
    const struct {
        std::string nom;
        Forme_Deplacee forme;
        std::vector<double> decalages;
        double angle = M_PI / 6;
        double espacement = 2;
    } cas[] = {
        {"a square of 1 000", Polygone({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}), {1e8, 1e9}},
        {"a rough outline of 3 000 vertices", Polygone(Points_Rugueux(3000)), {6.8e6, 1e7}},
        // Over the box that holds its centre, its lines 2 apart end with one
        // that grazes the arc with a chord of 1e-4, whose length far away
        // follows where the walk lays that line, some 1e-5 off at 1e9: they
        // are laid a little farther apart.
        {"a sector of 60 degrees", Secteur(20, 60), {1e8, 1e9}, M_PI / 6, 2.2},
        {"a sector of 300 degrees", Secteur(-100, 300), {1e8, 1e9}},
        {"a sector of 359 degrees", Secteur(45, 359), {1e8, 1e9}},
        {"a sector of 2 degrees", Secteur(200, 2), {1e8, 1e9}},
        {"a sector of -135 degrees", Secteur(10, -135), {1e8, 1e9}},
        // A line cuts a chord of 0.43 from its arc.
        {"a small sector a line grazes", Secteur(45, 359, 20.29449), {1e8, 1e9}},
        {"an oval", Ovale_Deplacee(1000, 600), {1e8, 1e9}},
        // Its last line cuts a chord of 0.45, which at 1e9 was taken for a
        // touch and lost.
        {"an oval a line grazes", Ovale_Deplacee(42.7834, 24), {1e8, 1e9}},
        {"a rounded rectangle", Arrondi(), {1e8, 1e9}},
        // The holes' corners within a point of a line were its crossings.
        {"a slab with holes", Dalle_Percee(), {1e8, 1e9}},
        // A radius along an axis: a line along it, or through the arc's end,
        // goes to the plain cut, whose crossings were made one with the
        // line's end within a point at 1e9, a tenth at 1e8, and the line
        // laid half a point past the arc.
        {"a quarter disc hatched along a radius", Secteur(0, 90, 100), {1e8, 1e9}, 0, 10},
        {"a quarter disc hatched across a radius", Secteur(0, 90, 100), {1e8, 1e9}, M_PI / 2, 10},
        {"a door swing hatched along its leaf", Secteur(0, 90, 480.5), {1e8, 1e9}, 0, 10},
        {"a door swing turned back", Secteur(180, -90, 480.5), {1e8, 1e9}, M_PI / 4, 10},
        {"a door swing hatched 5 apart", Secteur(270, 90, 480.5), {1e8, 1e9}, M_PI / 4, 5},
        // Half-axes under a point: flat at 1e9 for the coordinates' allowance,
        // hatched with nothing.
        {"a small oval", Ovale_Deplacee(3, 2), {1e8, 1e9}, M_PI / 6, 0.2},
        {"a small circle", Secteur(0, 360, 1), {1e8, 1e9}, M_PI / 6, 0.2},
    };
    for (const auto& c : cas) {
        const std::vector<Seg> origine = Hachure_Deplacee(*NewDocument(), c.forme, 0, c.angle, c.espacement);
        ASSERT_FALSE(origine.empty());
        const double premiere = travers(c.angle, origine[0].x1, origine[0].y1);
        const Lignes attendues = lignes(origine, c.angle, c.espacement, premiere);
        ASSERT_EQ(attendues.aCheval, 0);
        for (const double d : c.decalages) {
            SCOPED_TRACE(c.nom + " at " + std::to_string(d));
            const Lignes loin = lignes(Hachure_Deplacee(*NewDocument(), c.forme, d, c.angle, c.espacement), c.angle,
                                       c.espacement, premiere);
            EXPECT_EQ(loin.aCheval, 0);
            EXPECT_EQ(loin.longueurs.size(), attendues.longueurs.size());
            double pire = 0;
            for (const auto& [k, longueur] : attendues.longueurs) {
                const auto l = loin.longueurs.find(k);
                pire = std::max(pire, std::abs((l == loin.longueurs.end() ? 0 : l->second) - longueur));
            }
            EXPECT_LE(pire, 0.01);
        }
    }
    EXPECT_TRUE(platform::TestHooks::MessageBoxes().empty());
    EXPECT_TRUE(crashes.Reports().empty());
}

// The length of the line through a and b inside the sector, from the
// reference's own crossings and sides.
double Longueur_Dans_Secteur(const Reference::Forme& f, const Point& a, const Point& b)
{
    std::vector<Reference::Reel> t{0, 1};
    for (const Reference::Reel c : f.coupures(a, b))
        if (c > 0 && c < 1)
            t.push_back(c);
    std::sort(t.begin(), t.end());
    const Reference::Reel dx = Reference::Reel(b.x) - a.x;
    const Reference::Reel dy = Reference::Reel(b.y) - a.y;
    Reference::Reel dedans = 0;
    for (std::size_t k = 1; k < t.size(); ++k) {
        const Reference::Reel m = (t[k - 1] + t[k]) / 2;
        if (f.cote(a.x + m * dx, a.y + m * dy) == Reference::Cote::Dedans)
            dedans += t[k] - t[k - 1];
    }
    return static_cast<double>(dedans * std::hypot(dx, dy));
}

// An arc's fill is laid over its whole closed sector, filled or not. The
// hatch and the motif of an arc that is not filled were laid over the box of
// its points, which leaves the centre out where the arc spans under 180
// degrees and sweeps past no axis through it: the pie between that box and
// the centre stayed bare (3 lines where the same sector filled had 4).
TEST_F(Hachures, AnArcsHatchAndMotifCoverItsWholeSectorFilledOrNot)
{
    const struct {
        std::string nom;
        double cx, cy, r, debut, balayage, angle, espacement;
    } cas[] = {
        {"radius 35 from 200 degrees over 100", 60, -200, 35, 200, 100, 0, 7},
        {"radius 200 from 20 to 80 degrees", 300, 100, 200, 20, 60, M_PI / 4, 5},
    };
    // Lays fill on the arc, filled or not, and gives back the texture's
    // segments.
    const auto remplie = [&](const auto& c, double decalage, bool rempli, const std::function<void(WDessin&)>& fill) {
        auto d = NewDocument();
        d->Add_Arc(c.cx + decalage, c.cy + decalage, c.r, c.debut, c.balayage, 1, 7, 0, rempli);
        d->Liste_Objet.back()->Selected = true;
        d->Liste_Selected = {0, d->Dim_Liste};
        d->NbSelected = 1;
        fill(*d);
        std::vector<Seg> pieces;
        if (const auto* t = dynamic_cast<const Objet_Texture*>(d->Liste_Objet.back().get()))
            for (std::size_t i = 0; i + 1 < t->Tabx.size(); i += 2)
                pieces.push_back({t->Tabx[i], t->Taby[i], t->Tabx[i + 1], t->Taby[i + 1]});
        return pieces;
    };
    const auto memes = [](const std::vector<Seg>& u, const std::vector<Seg>& v) {
        return u.size() == v.size() && std::equal(u.begin(), u.end(), v.begin(), [](const Seg& p, const Seg& q) {
                   return p.x1 == q.x1 && p.y1 == q.y1 && p.x2 == q.x2 && p.y2 == q.y2;
               });
    };
    for (const auto& c : cas) {
        for (const double decalage : {0.0, 1e3, 1e8, 1e9}) {
            SCOPED_TRACE(c.nom + " moved by " + std::to_string(decalage));
            const double cx = c.cx + decalage;
            const double cy = c.cy + decalage;
            const auto hachure = [&](WDessin& d) { d.DoHachure(c.angle, c.espacement, 0, false); };
            const std::vector<Seg> pieces = remplie(c, decalage, false, hachure);
            ASSERT_FALSE(pieces.empty());
            EXPECT_TRUE(memes(pieces, remplie(c, decalage, true, hachure)));
            const auto motif = [](WDessin& d) { d.DoTextures(1); };
            EXPECT_TRUE(memes(remplie(c, decalage, false, motif), remplie(c, decalage, true, motif)));

            // Each line of the hatch, from the first one's place on, holds
            // its length inside the pie; the lines over the pie's whole
            // breadth are there.
            const Point le_long{std::cos(c.angle), -std::sin(c.angle)};
            const Point travers{std::sin(c.angle), std::cos(c.angle)};
            const auto place = [&](double x, double y) { return (x - cx) * travers.x + (y - cy) * travers.y; };
            const double premiere = place(pieces[0].x1, pieces[0].y1);
            const auto rang = [&](double t) { return std::llround((t - premiere) / c.espacement); };
            std::map<long long, double> longueurs;
            for (const Seg& p : pieces)
                longueurs[rang((place(p.x1, p.y1) + place(p.x2, p.y2)) / 2)] += std::hypot(p.x2 - p.x1, p.y2 - p.y1);
            double min = 0;
            double max = 0;
            for (int k = 0; k <= 10000; ++k) {
                const double a = (c.debut + c.balayage * k / 10000) * M_PI / 180;
                const double t = c.r * (std::cos(a) * travers.x + std::sin(a) * travers.y);
                min = std::min(min, t);
                max = std::max(max, t);
            }
            for (long long k = rang(min) - 1; k <= rang(max) + 1; ++k)
                longueurs.try_emplace(k, 0.0);
            const Reference::Forme f = Reference::Secteur(cx, cy, c.r, c.debut, c.balayage);
            for (const auto& [k, longueur] : longueurs) {
                const double t = premiere + static_cast<double>(k) * c.espacement;
                const Point pied{cx + t * travers.x, cy + t * travers.y};
                const Point a{pied.x - 2 * c.r * le_long.x, pied.y - 2 * c.r * le_long.y};
                const Point b{pied.x + 2 * c.r * le_long.x, pied.y + 2 * c.r * le_long.y};
                EXPECT_NEAR(longueur, Longueur_Dans_Secteur(f, a, b), 0.01) << "line " << k;
            }
        }
    }
    EXPECT_TRUE(platform::TestHooks::MessageBoxes().empty());
    EXPECT_TRUE(crashes.Reports().empty());
}

} // namespace
