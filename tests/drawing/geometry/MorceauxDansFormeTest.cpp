// The parts of a motif segment kept inside a polygon or spline outline, an
// arc's sector, an oval and a rectangle.
#include "drawing/FamillesDegenerees.h"
#include "drawing/GeometrieReference.h"
#include "drawing/geometry/BoiteDe.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/geometry/Intersection_Ligne_Forme.h"
#include "drawing/geometry/Morceaux_Dans_Forme.h"
#include "drawing/geometry/Point_In_Polygon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Geometrie;
using Points = std::vector<Point>;

struct Seg {
    double x1, y1, x2, y2;
};

// The texture under construction as a list of segments.
struct Texture {
    std::vector<double> x, y;

    std::vector<Seg> Segments() const
    {
        EXPECT_EQ(x.size(), y.size());
        EXPECT_EQ(x.size() % 2, 0u);
        std::vector<Seg> s;
        for (std::size_t i = 0; i + 1 < x.size(); i += 2)
            s.push_back({x[i], y[i], x[i + 1], y[i + 1]});
        return s;
    }
};

std::string Texte(const std::vector<Seg>& segs)
{
    std::ostringstream o;
    for (const Seg& s : segs)
        o << "(" << s.x1 << "," << s.y1 << ")-(" << s.x2 << "," << s.y2 << ") ";
    return o.str();
}

::testing::AssertionResult Memes(const std::vector<Seg>& obtenus, const std::vector<Seg>& attendus, double eps = 1e-6)
{
    bool ok = obtenus.size() == attendus.size();
    for (std::size_t i = 0; ok && i < obtenus.size(); ++i) {
        const Seg& a = obtenus[i];
        const Seg& b = attendus[i];
        ok = std::abs(a.x1 - b.x1) < eps && std::abs(a.y1 - b.y1) < eps && std::abs(a.x2 - b.x2) < eps &&
             std::abs(a.y2 - b.y2) < eps;
    }
    if (ok)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << Texte(obtenus) << "\nexpected " << Texte(attendus);
}

// What a builder appends for one segment.
using Constructeur = std::function<std::vector<Seg>(const Seg&)>;

// Empty when the pieces appended for the segment are exactly its part inside
// the reference shape, else what is wrong.
std::string Ecart(const Reference::Forme& f, const Seg& s, const std::vector<Seg>& pieces)
{
    std::vector<Reference::Morceau> m;
    for (const Seg& p : pieces)
        m.push_back({{p.x1, p.y1}, {p.x2, p.y2}});
    return Reference::Ecart(f, {s.x1, s.y1}, {s.x2, s.y2}, m, true, false);
}

// Every segment of a family built and judged.
void Juge(const std::string& rang, const Reference::Forme& f, const Constructeur& construit,
          const Reference::Segments& segments)
{
    Reference::Juge_Famille(
        rang, segments,
        [&](const Point& A, const Point& B) {
            const Seg s{A.x, A.y, B.x, B.y};
            const std::string e = Ecart(f, s, construit(s));
            return e.empty() ? e : "[inside kept]: " + e;
        });
}

// The polygon operation's call: edge table built, probe at a third.
std::vector<Seg> DansPolygone(const Points& pts, Seg s, std::vector<double> avant = {})
{
    Construc_TabEquaDroite(pts);
    const Boite b = BoiteDe(pts);
    Texture t{avant, avant};
    Morceaux_Dans_Contour(
        pts, 3, [&](double x, double y) { return Point_In_Polygon(x, y, pts, b); }, s.x1, s.y1, s.x2, s.y2, t.x,
        t.y);
    return t.Segments();
}

const Points kCarre = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
const Points kCarreFerme = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
// A U open at the top: the notch runs from x 10 to 20, down to y 10.
const Points kSommet = {{4, 4}};
const Points kU = {{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}};

TEST(PieceInPolygon, WorkedSegments)
{
    const struct {
        const Points* poly;
        Seg s;
        std::vector<Seg> attendu;
    } cases[] = {
        {&kCarre, {2, 2, 8, 5}, {{2, 2, 8, 5}}},
        {&kCarre, {12, 0, 20, 5}, {}},
        {&kCarre, {-5, 5, 5, 5}, {{0, 5, 5, 5}}},      // enters through the closing edge
        {&kCarreFerme, {-5, 5, 5, 5}, {{0, 5, 5, 5}}}, // the same through its own edge
        {&kCarre, {5, 5, 5, 15}, {{5, 5, 5, 10}}},
        {&kCarre, {15, 3, -5, 3}, {{10, 3, 0, 3}}}, // in the segment's own direction
        {&kCarre, {3, 3, 3, 3}, {{3, 3, 3, 3}}},    // a point inside: a pair of no length
        {&kCarre, {13, 3, 13, 3}, {}},
        // Both ends inside the U, across its notch: two pieces, each its own pair.
        {&kU, {5, 20, 25, 20}, {{5, 20, 10, 20}, {20, 20, 25, 20}}},
        {&kU, {5, 5, 25, 5}, {{5, 5, 25, 5}}},
        {&kSommet, {0, 0, 9, 9}, {}}, // one vertex: no edge, no inside
    };
    for (const auto& c : cases)
        EXPECT_TRUE(Memes(DansPolygone(*c.poly, c.s), c.attendu)) << Texte({c.s});
}

TEST(PieceInPolygon, AppendsAfterWhatTheTextureHolds)
{
    const auto segs = DansPolygone(kCarre, {2, 2, 8, 5}, {7, 7});
    ASSERT_EQ(segs.size(), 2u);
    EXPECT_TRUE(Memes({segs[1]}, {{2, 2, 8, 5}}));
    EXPECT_EQ(segs[0].x1, 7);
}

TEST(PieceInPolygon, ThroughAVertexTheCrossingCountsOnBothEdges)
{
    // The diagonal meets vertex (0, 0) on the first edge and on the closing
    // one: the segment is cut there once, and no piece of no length is left
    // between the two crossings.
    EXPECT_TRUE(Memes(DansPolygone(kCarreFerme, {-5, -5, 5, 5}), {{0, 0, 5, 5}}));
}

TEST(PieceInPolygon, ACrossingAtAVertexIsNotLostToRounding)
{
    // The line y = 50 / 3 passes through the vertex (1, 50 / 3); its
    // crossings with the two edges that meet there are computed a hair
    // beyond the vertex, outside both edges' boxes. Lost, they left the
    // segment uncut there, and the piece kept ran from x = -10, outside.
    const Points triangle = {{60, 0}, {1, 50.0 / 3}, {53, 200}};
    const auto segs = DansPolygone(triangle, {-10, 50.0 / 3, 100, 50.0 / 3});
    ASSERT_EQ(segs.size(), 1u) << Texte(segs);
    EXPECT_NEAR(segs[0].x1, 1, 1e-9);
    EXPECT_NEAR(segs[0].x2, 60 - 7 * (50.0 / 3) / 200, 1e-9);
}

// Random outlines, star-shaped about their centre, and random segments.
Points Etoile(std::mt19937& gen)
{
    std::uniform_real_distribution<double> rayon(3, 20);
    std::uniform_int_distribution<int> nombre(3, 14);
    const int n = nombre(gen);
    Points pts;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n;
        const double r = rayon(gen);
        pts.push_back({r * std::cos(a), r * std::sin(a)});
    }
    if (n % 2 == 0)
        pts.push_back(pts.front()); // closed by its own last edge
    return pts;
}

Seg SegmentAuHasard(std::mt19937& gen)
{
    std::uniform_real_distribution<double> u(-25, 25);
    std::uniform_int_distribution<int> genre(0, 3);
    Seg s{u(gen), u(gen), u(gen), u(gen)};
    if (genre(gen) == 0)
        s.x2 = s.x1;
    else if (genre(gen) == 0)
        s.y2 = s.y1;
    return s;
}

// The polygon's builder (probe at a third) or the spline's (probe at the
// middle, its box tested first) on the outline through pts.
Constructeur Dans_Contour(const Points& pts, bool spline)
{
    return [pts, spline](const Seg& s) {
        const Boite b = BoiteDe(pts);
        const auto dedans = [&](double x, double y) {
            return spline ? Point_In_Spline(x, y, pts, b) : Point_In_Polygon(x, y, pts, b);
        };
        Construc_TabEquaDroite(pts);
        Texture t;
        Morceaux_Dans_Contour(pts, spline ? 2 : 3, dedans, s.x1, s.y1, s.x2, s.y2, t.x, t.y);
        return t.Segments();
    };
}

TEST(PieceInPolygon, KeptPiecesAreExactlyTheInsideOfRandomOutlines)
{
    std::mt19937 gen(28);
    int fautes = 0;
    for (int essai = 0; essai < 3000; ++essai) {
        const Points pts = Etoile(gen);
        const Seg s = SegmentAuHasard(gen);
        const std::string e = Ecart(Reference::Contour(pts), s, Dans_Contour(pts, essai % 2 == 1)(s));
        if (!e.empty() && ++fautes <= 5)
            ADD_FAILURE() << (essai % 2 ? "spline " : "polygon ") << essai << ": " << e;
    }
    EXPECT_EQ(fautes, 0);
}

TEST(PieceInPolygon, DegenerateSegmentsOnWholeAndDecimalVertices)
{
    Reference::Hasard h(2803);
    const Points uDecimal = {{0.3, 0.7},   {30.1, 0.7},  {30.1, 30.3}, {20.7, 30.3},
                             {20.7, 10.1}, {10.3, 10.1}, {10.3, 30.3}, {0.3, 30.3}};
    for (const auto& [nom, pts] : {std::pair{"U on whole vertices", kU}, std::pair{"U on decimal vertices", uDecimal}})
        for (const auto& famille : Reference::Familles_Contour(h, pts, 500))
            for (const bool spline : {false, true})
                Juge(std::string(spline ? "spline curve " : "polygon ") + nom + " " + famille.nom,
                     Reference::Contour(pts), Dans_Contour(pts, spline), famille.segments);
}

TEST(PieceInPolygon, AnOutlineWithoutPointsIsARunTimeError)
{
    Texture t;
    EXPECT_ANY_THROW(Morceaux_Dans_Contour(
        {}, 3, [](double, double) { return true; }, 0, 0, 1, 1, t.x, t.y));
    EXPECT_TRUE(t.x.empty());
}

// The quarter sector and the sector with a gap between -45 and 45 degrees.
const Secteur kQuart{0, 0, 100, 0, 90};
const Secteur kBreche{0, 0, 100, 45, 270};
// Sectors whose radii lie along the axes, at decimal coordinates: a radius
// crossing's exact box has no width or no height there.
const Secteur kSurAxe{116.1, 120.3, 21.1, 342, 152};
const Secteur kTroisQuarts{187, 142.5, 31.6, 270, 270};
const Secteur kQuartDecimal{116.1, 5.3, 21.1, 90, 90};

std::vector<Seg> DansSecteur(const Secteur& s, Seg seg, double tol = 3)
{
    Texture t;
    std::vector<Point> sol;
    Morceaux_Dans_Secteur(s, tol, 3, seg.x1, seg.y1, seg.x2, seg.y2, sol, t.x, t.y);
    return t.Segments();
}

TEST(PieceInSector, WorkedSegments)
{
    const double c45 = 70.71067811865476, s60 = 86.60254037844386;
    const struct {
        const Secteur* s;
        Seg seg;
        std::vector<Seg> attendu;
    } cases[] = {
        {&kQuart, {20, 10, 40, 30}, {{20, 10, 40, 30}}},
        {&kQuart, {-50, -10, -10, -50}, {}},
        {&kQuart, {50, 50, 120, 120}, {{50, 50, c45, c45}}},
        {&kQuart, {50, -20, 50, 150}, {{50, s60, 50, 0}}},
        // Touching the quarter at its centre only, where both radii are met:
        // a piece of no length there, as a rectangle keeps a corner it
        // touches.
        {&kQuart, {-50, 50, 50, -50}, {{0, 0, 0, 0}}},
        // Short of the centre by half a point, or a twentieth: nothing, where
        // the point where it would touch was kept up to a share of the
        // coordinates beyond the segment's end, a point at 1e9.
        {&kQuart, {-50, 50, -0.5, 0.5}, {}},
        {&kQuart, {-50, 50, -0.05, 0.05}, {}},
        // Through the centre into the quarter by half a point, or a
        // twentieth: that piece.
        {&kQuart, {-50, -50, 0.5, 0.5}, {{0, 0, 0.5, 0.5}}},
        {&kQuart, {-50, -50, 0.05, 0.05}, {{0, 0, 0.05, 0.05}}},
        {&kBreche, {60, 70, 60, -70}, {{60, -60, 60, -70}, {60, 70, 60, 60}}},
        {&kBreche, {60, -70, 60, 70}, {{60, 60, 60, 70}, {60, -70, 60, -60}}},
        {&kBreche, {60, 120, 60, -120}, {{60, 60, 60, 80}, {60, -80, 60, -60}}},
        {&kBreche, {60, 70, 60, 0}, {{60, 70, 60, 60}}},
        {&kBreche, {60, 70, 60, -120}, {{60, -60, 60, -80}, {60, 70, 60, 60}}},
        {&kBreche, {60, 120, 60, 0}, {{60, 80, 60, 60}}},
        {&kBreche, {-150, 10, 150, 10}, {{-99.498743710662, 10, 10, 10}}},
        // From the centre into the quarter: the hits are one crossing of the
        // arc and the centre twice, a list the tables leave open; the piece
        // runs from the centre to the end.
        {&kQuart, {0, 0, 30, 40}, {{0, 0, 30, 40}}},
        {&kQuart, {0, 0, 90, 120}, {{0, 0, 60, 80}}},
        // Through the centre along the axis: the centre, on both radii, used
        // to fall outside their boxes by a rounding, and nothing was kept.
        {&kSurAxe, {5.5, 120.3, 301.8, 120.3}, {{116.1, 120.3, 137.2, 120.3}}},
        // Through the arc's end at 180 degrees, from the missing quarter out
        // of the circle: only that corner is inside, a piece of no length (a
        // piece beyond the segment, in the missing quarter, used to be
        // appended).
        {&kTroisQuarts, {162.4, 137.6, 106.4, 176.8}, {{155.4, 142.5, 155.4, 142.5}}},
        // A diagonal through the centre of a quarter whose radii lie along
        // the axes: its half inside used to be lost.
        {&kQuartDecimal, {123.4, -2, 108.8, 12.6}, {{116.1, 5.3, 108.8, 12.6}}},
        // Through the arc's end at 45 degrees from just inside the gap and
        // out of the circle: only that corner is inside. The tables, short
        // of the circle's crossing there, took a radius crossing off the
        // segment for an end of the piece.
        {&kBreche,
         {57.027545278661641, 56.834746350241723, 107.62444720021418, 108.14457188263069},
         {{c45, c45, c45, c45}}},
    };
    // The same wherever the sector lies, within 0.01.
    for (const auto& c : cases)
        for (const double d : {0.0, 1e8, 1e9}) {
            const Secteur s{c.s->cx + d, c.s->cy + d, c.s->r, c.s->debut, c.s->balayage};
            std::vector<Seg> pieces = DansSecteur(s, {c.seg.x1 + d, c.seg.y1 + d, c.seg.x2 + d, c.seg.y2 + d});
            for (Seg& p : pieces)
                p = {p.x1 - d, p.y1 - d, p.x2 - d, p.y2 - d};
            EXPECT_TRUE(Memes(pieces, c.attendu, d == 0 ? 1e-6 : 0.01)) << Texte({c.seg}) << " at " << d;
        }
}

TEST(PieceInSector, KeptPiecesAreExactlyTheInsideOfRandomSectors)
{
    std::mt19937 gen(2802);
    std::uniform_real_distribution<double> u(-10, 10), rayon(3, 20), debut(-360, 360), balayage(-350, 350);
    int fautes = 0;
    for (int essai = 0; essai < 3000; ++essai) {
        const Secteur s{u(gen), u(gen), rayon(gen), debut(gen), balayage(gen)};
        const Seg seg = SegmentAuHasard(gen);
        const auto segs = DansSecteur(s, seg, 1e-6);
        EXPECT_LE(segs.size(), 2u);
        const std::string e = Ecart(Reference::Secteur(s.cx, s.cy, s.r, s.debut, s.balayage), seg, segs);
        if (!e.empty() && ++fautes <= 5)
            ADD_FAILURE() << "sector " << s.cx << ", " << s.cy << ", " << s.r << ", " << s.debut << ", " << s.balayage
                          << ": " << e;
    }
    EXPECT_EQ(fautes, 0);
}

TEST(PieceInSector, DegenerateSegmentsOnWholeAndDecimalSectors)
{
    Reference::Hasard h(2804);
    for (const Secteur& s : {kQuart, kBreche, Secteur{119.5, 115, 52.1, 0, -270}, Secteur{116.1, 120.3, 21.1, 342, 152},
                             Secteur{187, 142.5, 31.6, 270, 270}}) {
        std::ostringstream nom;
        nom << "sector " << s.cx << ", " << s.cy << ", " << s.r << ", " << s.debut << ", " << s.balayage << " ";
        for (const auto& famille : Reference::Familles_Secteur(h, s.cx, s.cy, s.r, s.debut, s.balayage, 500))
            Juge(
                nom.str() + famille.nom, Reference::Secteur(s.cx, s.cy, s.r, s.debut, s.balayage),
                [&](const Seg& seg) { return DansSecteur(s, seg); }, famille.segments);
    }
}

std::vector<Seg> DansOvale(const Boite& b, Seg s, double tol = 3)
{
    Texture t;
    Morceau_Dans_Ovale(b, tol, s.x1, s.y1, s.x2, s.y2, t.x, t.y);
    return t.Segments();
}

TEST(PieceInOval, WorkedSegments)
{
    // The circle of centre (5, 5) and radius 5.
    const Boite cercle{0, 0, 10, 10};
    const struct {
        Seg s;
        double tol;
        std::vector<Seg> attendu;
    } cases[] = {
        {{3, 4, 6, 6}, 3, {{3, 4, 6, 6}}},
        {{0, 5, 10, 5}, 3, {{0, 5, 10, 5}}}, // both ends on the ellipse
        {{5, 5, 15, 5}, 3, {{5, 5, 10, 5}}},
        {{15, 5, 5, 5}, 3, {{5, 5, 10, 5}}}, // from the inside end, against the segment
        {{-5, 5, 15, 5}, 3, {{10, 5, 0, 5}}}, // the chord from the crossing of larger x
        {{5, -5, 5, 15}, 3, {{5, 0, 5, 10}}}, // a vertical chord from its upper end
        {{-5, 5, -1, 5}, 3, {}},              // stops short of the ellipse
        {{0, -3, 10, -1}, 3, {}},             // the line misses
        {{0, 0, 10, 0}, 3, {}},               // the line only touches: it misses
        {{5, 5, 15, 5}, 0, {}},               // no crossing is within 0 of the line
        {{4, 4, 6, 6}, 0, {{4, 4, 6, 6}}},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(Memes(DansOvale(cercle, c.s, c.tol), c.attendu)) << Texte({c.s});
}

TEST(PieceInOval, AHorizontalPieceKeepsItsCrossingOnItsOwnLine)
{
    // Computed from the centre and shifted back, the crossing came out at y
    // 0.09999999999999998, off the segment's box of no height: the piece was
    // lost.
    const auto segs = DansOvale(Boite{0, 0, 10, 1}, {5, 0.1, 12, 0.1});
    ASSERT_EQ(segs.size(), 1u);
    EXPECT_EQ(segs[0].y2, 0.1);
    EXPECT_NEAR(segs[0].x2, 8, 1e-9);
}

TEST(PieceInOval, AnOvalOfNoWidthOrHeightHoldsNothing)
{
    for (const Boite& b : {Boite{5, 0, 5, 10}, Boite{0, 5, 10, 5}, Boite{5, 5, 5, 5}})
        for (const Seg& s : {Seg{5, -5, 5, 15}, Seg{-5, 5, 15, 5}, Seg{5, 5, 5, 5}})
            EXPECT_TRUE(DansOvale(b, s).empty()) << Texte({s});
    // A width of 1e-200 passed the test of no width, but its squared
    // half-axis is 0: the piece ended at a y that was not a number.
    EXPECT_TRUE(DansOvale(Boite{0, 0, 1e-200, 100}, {0, -50, 0, 150}).empty());
}

TEST(PieceInOval, AnEndOnTheEllipseReadOnTheWrongSideLosesNothing)
{
    // Ends on the ellipse up to rounding. The crossing there fell a hair
    // outside the segment's exact box: the first segment, from inside to
    // the ellipse, was lost, and the second, from the ellipse outwards, was
    // kept whole; it meets the ellipse at its first end only.
    const Seg dedans{-11.553142124753748, 29.874034608568458, -16.303022389554059, 21.602224023833198};
    EXPECT_TRUE(Memes(DansOvale(Boite{-20, 10, 60, 50}, dedans), {dedans}));
    const Seg dehors{0.012377765301840427, 5.2486976562831602, -7.6943175779952053, -3.4452925076742442};
    EXPECT_TRUE(
        Memes(DansOvale(Boite{0, 0, 20, 10}, dehors), {{dehors.x1, dehors.y1, dehors.x1, dehors.y1}}, 1e-12));
}

TEST(PieceInOval, ASegmentAHairOffVerticalKeepsItsTrueChord)
{
    // A slope of 2e10 used to lose every digit of the crossings. The chord
    // comes from the crossing of larger x, the lower one on this line.
    EXPECT_TRUE(Memes(DansOvale(Boite{0, 0, 20, 10}, {4, -5, 4.000000001, 15}), {{4, 9, 4, 1}}));
}

TEST(PieceInOval, DegenerateSegmentsOnWholeAndDecimalBoxes)
{
    Reference::Hasard h(2805);
    for (const Boite& b :
         {Boite{-20, 10, 60, 50}, Boite{0, 0, 20, 10}, Boite{-20.3, 10.7, 60.1, 50.9}, Boite{50, 50, 150, 150}}) {
        std::ostringstream nom;
        nom << "oval (" << b.Min_x << ", " << b.Min_y << ")-(" << b.Max_x << ", " << b.Max_y << ") ";
        for (const auto& famille : Reference::Familles_Ellipse(h, b.Min_x, b.Min_y, b.Max_x, b.Max_y, 1000))
            Juge(
                nom.str() + famille.nom, Reference::Ellipse(b.Min_x, b.Min_y, b.Max_x, b.Max_y),
                [&](const Seg& s) { return DansOvale(b, s); }, famille.segments);
    }
}

std::vector<Seg> DansRect(Seg s, double tol = 3, const Boite& b = Boite{0, 0, 10, 10})
{
    Texture t;
    Morceau_Dans_Rect(b, {b.Min_x, b.Min_y}, {b.Max_x, b.Max_y}, tol, s.x1, s.y1, s.x2, s.y2, t.x, t.y);
    return t.Segments();
}

TEST(PieceInRect, WorkedSegments)
{
    const struct {
        Seg s;
        double tol;
        std::vector<Seg> attendu;
    } cases[] = {
        {{2, 2, 8, 5}, 3, {{2, 2, 8, 5}}},
        {{0, 0, 10, 0}, 3, {{0, 0, 10, 0}}},
        {{12, 0, 20, 5}, 3, {}},
        {{-20, 5, -10, 5}, 3, {}},
        {{20, 5, -10, 5}, 3, {{0, 5, 10, 5}}},
        {{-10, 5, 20, 5}, 3, {{0, 5, 10, 5}}},
        {{5, 20, 5, -10}, 3, {{5, 0, 5, 10}}},
        {{5, 5, 15, 5}, 3, {{5, 5, 10, 5}}},
        {{15, 5, 5, 5}, 3, {{10, 5, 5, 5}}},
        {{5, 5, 15, 9}, 3, {{5, 5, 10, 7}}},
        {{-5, 2, 15, 8}, 3, {{0, 3.5, 10, 6.5}}},
        {{10, 5, -10, 5}, 3, {{0, 5, 10, 5}}},
        {{10, 5, 20, 5}, 3, {{10, 5, 10, 5}}},
        {{20, 5, 10, 5}, 3, {{10, 5, 10, 5}}},
        {{-5, 5, 5, -5}, 3, {{0, 0, 0, 0}}},
        {{5, 0, 20, 0}, 3, {{5, 0, 10, 0}}},
        {{0, 5, 0, 20}, 3, {{0, 5, 0, 10}}},
        {{20, 0, 30, 0}, 3, {}},
        {{3, 3, 3, 3}, 3, {{3, 3, 3, 3}}},
        {{3, 13, 3, 13}, 3, {}},
        // Through two corners: the corner met on two sides counts once.
        {{-5, 15, 15, -5}, 3, {{0, 10, 10, 0}}},
        {{-5, 15, 5, 5}, 3, {{0, 10, 5, 5}}},
        {{-4, -2, 16, 8}, 3, {{0, 0, 10, 5}}},
        {{5, 5, 15, 5}, 0, {}},
        {{5, 5, 5, -10}, 0, {{5, 5, 5, 0}}},
        {{2, 2, 8, 5}, 0, {{2, 2, 8, 5}}},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(Memes(DansRect(c.s, c.tol), c.attendu)) << Texte({c.s}) << " tol " << c.tol;
}

TEST(PieceInRect, DegenerateSegmentsOnWholeAndDecimalBoxes)
{
    Reference::Hasard h(2806);
    for (const Boite& b : {Boite{-20, 10, 60, 50}, Boite{14.1, 5.3, 24.1, 6.3}, Boite{149, 43, 193, 167}}) {
        std::ostringstream nom;
        nom << "rectangle (" << b.Min_x << ", " << b.Min_y << ")-(" << b.Max_x << ", " << b.Max_y << ") ";
        for (const auto& famille : Reference::Familles_Rectangle(h, b.Min_x, b.Min_y, b.Max_x, b.Max_y, 1000))
            Juge(
                nom.str() + famille.nom, Reference::Rectangle(b.Min_x, b.Min_y, b.Max_x, b.Max_y),
                [&](const Seg& s) { return DansRect(s, 3, b); }, famille.segments);
    }
}

// A segment that meets a shape at one point only keeps that point as a
// piece of no length, whether the shape is a rectangle, an oval or a sector,
// at a corner or at an end on the outline with the rest outside; on grids of
// tenths and hundredths, both ways along the segment.
TEST(PieceInShapes, ASegmentThatMeetsTheShapeAtOnePointKeepsItAsAPieceOfNoLength)
{
    for (const double pas : {0.1, 0.01}) {
        const auto g = [pas](int k) { return k * pas; };
        // Centre (cx, cy), radius r; the segments reach d either side.
        const double cx = g(1161), cy = g(53), r = g(211), d = g(37);
        const double tol = 30 * pas;
        const Boite ovale{g(950), g(-47), g(1372), g(153)}; // centre (cx, cy), half-axes r and g(100)
        const Boite rect{g(950), g(-47), g(1372), g(153)};
        const Secteur quart{cx, cy, r, 0, 90};
        using Forme = std::function<std::vector<Seg>(const Seg&)>;
        const Forme dansOvale = [&](const Seg& s) { return DansOvale(ovale, s, tol); };
        const Forme dansRect = [&](const Seg& s) { return DansRect(s, tol, rect); };
        const auto dansSecteur = [&](const Secteur& sec) {
            return Forme([&, sec](const Seg& s) { return DansSecteur(sec, s, tol); });
        };
        const double aCoin = 1e-12 * (cx + r);
        const struct {
            std::string nom;
            Forme forme;
            Seg s;
            Point contact;
            double eps;
        } cases[] = {
            {"quarter, through its centre", dansSecteur(quart), {cx - d, cy + d, cx + d, cy - d}, {cx, cy}, aCoin},
            {"quarter, through the arc's end on the start radius", dansSecteur(quart),
             {cx + r - d, cy - d, cx + r + d, cy + d}, {cx + r, cy}, aCoin},
            {"quarter, through the arc's end on the end radius", dansSecteur(quart),
             {cx - d, cy + r - d, cx + d, cy + r + d}, {cx, cy + r}, aCoin},
            {"quarter, from its centre out", dansSecteur(quart), {cx, cy, cx - d, cy - 2 * d}, {cx, cy}, aCoin},
            {"quarter, from its start radius out", dansSecteur(quart), {cx + d, cy, cx + d, cy - d}, {cx + d, cy},
             aCoin},
            {"oval, from its outline out", dansOvale, {ovale.Max_x, cy, ovale.Max_x + d, cy}, {ovale.Max_x, cy},
             aCoin},
            {"rectangle, through its corner", dansRect,
             {rect.Min_x - d, rect.Min_y + d, rect.Min_x + d, rect.Min_y - d}, {rect.Min_x, rect.Min_y}, aCoin},
            {"rectangle, from its side out", dansRect, {rect.Max_x, cy, rect.Max_x + d, cy + d}, {rect.Max_x, cy},
             aCoin},
        };
        for (const auto& c : cases)
            for (const bool renverse : {false, true}) {
                const Seg s = renverse ? Seg{c.s.x2, c.s.y2, c.s.x1, c.s.y1} : c.s;
                const Point& p = c.contact;
                EXPECT_TRUE(Memes(c.forme(s), {{p.x, p.y, p.x, p.y}}, c.eps))
                    << "grid " << pas << ", " << c.nom << (renverse ? ", reversed: " : ": ") << Texte({s});
            }
    }
}

// A line that only touches an oval or the arc of a sector misses it, unless
// it is vertical: then it gets the point of contact, which the crossings
// give twice. The line is given by the figures of its tangent, on grids of
// tenths and hundredths, or moved a unit in the last place nearer the centre
// or farther from it: by those figures it still only touches the curve.
TEST(PieceInShapes, ALineThatOnlyTouchesAnOvalOrAnArcMissesItUnlessItIsVertical)
{
    // Points of contact at (cos, sin) = (c / h, s / h), whole on the grid for
    // half-axes that h divides: the slope of the tangent is all that changes.
    const struct {
        long c, s, h;
    } contacts[] = {{0, 1, 1}, {0, -1, 1}, {3, 4, 5}, {4, -3, 5}, {-3, 4, 5}, {-12, -5, 13}, {5, 12, 13}};
    constexpr long kx = 1161, ky = 53, ka = 260, kb = 130;
    for (const double pas : {0.1, 0.01}) {
        const auto g = [pas](long k) { return k * pas; };
        const double cx = g(kx), cy = g(ky), r = g(ka);
        const Boite ovale{g(kx - ka), g(ky - kb), g(kx + ka), g(ky + kb)};
        for (const auto& k : contacts) {
            const double angle = std::atan2(double(k.s), double(k.c)) * 180 / M_PI;
            const struct {
                std::string nom;
                std::function<std::vector<Seg>(const Seg&)> forme;
                long px, py, dx, dy; // the point of contact and the tangent's direction, on the grid
            } formes[] = {
                {"oval", [&](const Seg& s) { return DansOvale(ovale, s); }, kx + ka * k.c / k.h, ky + kb * k.s / k.h,
                 -ka * k.s / k.h, kb * k.c / k.h},
                {"sector", [&](const Seg& s) { return DansSecteur(Secteur{cx, cy, r, angle - 30, 60}, s); },
                 kx + ka * k.c / k.h, ky + ka * k.s / k.h, -ka * k.s / k.h, ka * k.c / k.h},
            };
            // Moved along the axis nearer the normal, nearer the centre for -1.
            const bool enX = std::abs(k.c) >= std::abs(k.s);
            for (const auto& f : formes)
                for (const int ulp : {0, -1, 1})
                    for (const bool depuisContact : {false, true})
                        for (const bool renverse : {false, true}) {
                            Seg s{g(f.px - f.dx), g(f.py - f.dy), g(f.px + f.dx), g(f.py + f.dy)};
                            if (depuisContact)
                                s.x1 = g(f.px), s.y1 = g(f.py);
                            const double vers = ulp * (enX ? k.c : k.s) > 0 ? INFINITY : -INFINITY;
                            const auto bouge = [&](double& v) { v = ulp == 0 ? v : std::nextafter(v, vers); };
                            bouge(enX ? s.x1 : s.y1);
                            bouge(enX ? s.x2 : s.y2);
                            if (renverse)
                                s = {s.x2, s.y2, s.x1, s.y1};
                            EXPECT_TRUE(Memes(f.forme(s), {}))
                                << "grid " << pas << ", " << f.nom << " touched at " << angle << " degrees, "
                                << (depuisContact ? "from the point of contact" : "across it") << ", " << ulp
                                << " ulp farther: " << Texte({s});
                        }
        }
        // Vertical lines along the oval's box and the circle's: its point of
        // contact, known only to the square root of the rounding of the
        // line's position (a line a unit in the last place nearer the centre
        // cuts a chord of some 1e-8 r), or, a unit farther, outside the box,
        // nothing.
        const double d = g(37);
        const double aCourbe = 1e-7 * r;
        const auto dansOvale = [&](const Seg& s) { return DansOvale(ovale, s); };
        const auto dansSecteur = [&](const Seg& s) { return DansSecteur(Secteur{cx, cy, r, -45, 90}, s); };
        const struct {
            std::string nom;
            std::function<std::vector<Seg>(const Seg&)> forme;
            double x;
            double versCentre;
        } verticales[] = {
            {"oval, left", dansOvale, ovale.Min_x, INFINITY},
            {"oval, right", dansOvale, ovale.Max_x, -INFINITY},
            {"sector, right", dansSecteur, cx + r, -INFINITY},
        };
        for (const auto& v : verticales)
            for (const int ulp : {0, -1, 1}) {
                const double x = ulp == 0 ? v.x : std::nextafter(v.x, ulp < 0 ? v.versCentre : -v.versCentre);
                const std::vector<Seg> attendu =
                    ulp > 0 ? std::vector<Seg>{} : std::vector<Seg>{{v.x, cy, v.x, cy}};
                for (const Seg& s : {Seg{x, cy - d, x, cy + d}, Seg{x, cy + d, x, cy - d}})
                    EXPECT_TRUE(Memes(v.forme(s), attendu, aCourbe))
                        << "grid " << pas << ", " << v.nom << ", " << ulp << " ulp farther: " << Texte({s});
            }
    }
}

} // namespace
