// Extending or shortening a line to a reference object.
#include "drawing/editing/EditingFixture.h"

#include "drawing/FamillesDegenerees.h"
#include "drawing/GeometrieReference.h"
#include "drawing/objects/Objet_Line.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Prolonge : public EditingFixture {
protected:
    std::vector<Point> Bouts(std::int64_t i) { return Obj(i).LPoints; }

    void Prolonge_(double xl, double yl, double xr, double yr, std::int64_t ligne = 1, std::int64_t ref = 2)
    {
        doc->ProlongAndCutLines(xl, yl, xr, yr, ligne, ref);
        EXPECT_TRUE(DocumentInvariants::Check(*doc));
        EXPECT_THAT(crashes.Where(), IsEmpty());
    }
};

TEST_F(Prolonge, ALineReferenceMovesTheNearerEndOrKeepsThePickedPiece)
{
    const struct {
        const char* nom;
        double refX; // a vertical reference line at this x, from y -5 to 5
        Point pickLine, pickRef;
        std::vector<Point> ligne, ref;
    } cas[] = {
        {"beyond both ends: the nearer end moves", 20, {5, 0}, {20, 4}, {{0, 0}, {20, 0}}, {{20, 0}, {20, 5}}},
        {"between the ends, picked on P0's side", 4, {2, 0}, {4, -3}, {{0, 0}, {4, 0}}, {{4, -5}, {4, 0}}},
        {"between the ends, picked on P1's side", 4, {8, 0}, {4, 3}, {{4, 0}, {10, 0}}, {{4, 0}, {4, 5}}},
        {"picked off the line: P0 moves", 4, {5, 20}, {40, 40}, {{4, 0}, {10, 0}}, {{4, 0}, {4, 5}}},
        // A pick beside a horizontal or vertical line is within reach.
        {"picked a pixel beside the line", 4, {2, 1}, {3, -3}, {{0, 0}, {4, 0}}, {{4, -5}, {4, 0}}},
        // The pick lies within reach of a piece of no length: the line stays.
        {"crossing on the end P0, picked there", 0, {0, 0}, {-1, -4}, {{0, 0}, {10, 0}}, {{0, -5}, {0, 0}}},
        {"crossing on the end P0, picked beside it", 0, {-1, 0}, {1, 4}, {{0, 0}, {10, 0}}, {{0, 0}, {0, 5}}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        doc = NewDocument();
        doc->Add_Line(0, 0, 10, 0, 1, 7, false, false);
        doc->Add_Line(c.refX, -5, c.refX, 5, 1, 7, false, false);
        Prolonge_(c.pickLine.x, c.pickLine.y, c.pickRef.x, c.pickRef.y);
        EXPECT_EQ(Bouts(1), c.ligne);
        EXPECT_EQ(Bouts(2), c.ref);
    }
}

TEST_F(Prolonge, ParallelLinesMeetOnlyAtASharedEnd)
{
    doc->Add_Line(0, 0, 10, 0, 1, 7, false, false);
    doc->Add_Line(0, 5, 10, 5, 1, 7, false, false);
    doc->Add_Line(10, 0, 20, 0, 1, 7, false, false);
    Prolonge_(5, 0, 5, 5);
    EXPECT_THAT(Bouts(1), ElementsAre(Point{0, 0}, Point{10, 0}));
    EXPECT_THAT(Bouts(2), ElementsAre(Point{0, 5}, Point{10, 5}));
    Prolonge_(5, 0, 15, 0, 1, 3);
    EXPECT_THAT(Bouts(1), ElementsAre(Point{0, 0}, Point{10, 0}));
    EXPECT_THAT(Bouts(3), ElementsAre(Point{10, 0}, Point{20, 0}));
}

// A line within 1e-8 radians of a polygon's edge or of a reference line,
// from a hair to some points beside it, is parallel to it: both stay as
// they are, at the origin and far from it, for edges of every direction,
// also where the edge runs from one side of the line to the other or the
// line ends on the edge's vertex. Their crossing used to take the line's
// end 1e5 points off and more: 99 915 for a line 1e-7 beside a triangle's
// edge of 20 at 1e-12 radians about (3 000, 3 000), 7e6 to 1e7 for one
// 1e-6 beside a reference line of 0.5 at 1e-13. At a clear angle the line
// ends where the two cross, and so does a reference line. Whether they are
// parallel is judged from the points as the drawing holds them: far from
// the origin their rounding turns a short edge by more than the angle a
// row gives, and a row is only laid where its gap is fifty times that of
// the coordinates.
TEST_F(Prolonge, ALineWithinTheAngleOfParallelsOfAnEdgeOrALineMeetsItOnlyAtASharedEnd)
{
    using Reference::Reel;
    const struct {
        const char* nom;
        Reel cx, cy;
    } directions[] = {
        {"horizontal", 1, 0}, {"slanted", 0.6L, 0.8L}, {"slanted back", -0.8L, 0.6L},
        {"steep", 0.001L, 1},   {"vertical", 0, 1},
    };
    // The edge runs from O over its length along the direction; the line,
    // 40 long, from 50 before O and ecart beside the edge's line, turned
    // by angle towards it, or, commun, up to O.
    const struct {
        double longueur, ecart, angle;
        bool commun = false;
    } cas[] = {
        {20, 1e-7, 1e-12},  {20, 1e-6, 1e-12},   {20, 1e-5, 1e-13},  {20, 0.4, 1e-12}, {0.5, 1e-6, 1e-13},
        {0.5, 1e-5, 1e-12}, {20, 1e-5, 9.9e-9}, {20, 0.4, 9.9e-9},
        // The edge's ends 3.5e-6 on either side of the line.
        {1000, 3.85e-6, 7e-9}, {20, 0, 7e-9, true},
        // Clear angles: the crossing beyond the line, on the edge, on the
        // line.
        {20, 1e-5, 1e-7}, {20, 6e-6, 1e-7}, {0.5, 1e-5, 1e-6}, {20, 0.6, 0.01}, {20, 10, 0.3},
    };
    for (const auto& dir : directions)
        for (const auto& c : cas)
            for (const double d : {0.0, 1e3, 3e3, 1e8, 1e9}) {
                if (!c.commun && c.ecart < 50 * (std::nextafter(d, 2e9) - d))
                    continue;
                // Along the edge and towards the line's side of it.
                const Reel ex = dir.cx / std::hypot(dir.cx, dir.cy), ey = dir.cy / std::hypot(dir.cx, dir.cy);
                const auto en = [&](Reel u, Reel v) {
                    return Point{static_cast<double>(d + u * ex - v * ey), static_cast<double>(d + u * ey + v * ex)};
                };
                const Point O = en(0, 0);
                const Point E = en(c.longueur, 0);
                const Point W = en(c.longueur / 2, -c.longueur / 2);
                const Reel su = 40 * std::cos(Reel(c.angle)), sv = -40 * std::sin(Reel(c.angle));
                const Point P0 = c.commun ? en(-su, -sv) : en(-50, c.ecart);
                const Point P1 = c.commun ? O : en(-50 + su, c.ecart + sv);
                // As the drawing holds them: their sine and crossing.
                const Reel dx = Reel(P1.x) - P0.x, dy = Reel(P1.y) - P0.y;
                const Reel fx = Reel(E.x) - O.x, fy = Reel(E.y) - O.y;
                const Reel vect = dx * fy - dy * fx;
                const Reel sinus = std::abs(vect) / (std::hypot(dx, dy) * std::hypot(fx, fy));
                const Reel t = ((Reel(O.x) - P0.x) * fy - (Reel(O.y) - P0.y) * fx) / vect;
                const Point C{static_cast<double>(P0.x + t * dx), static_cast<double>(P0.y + t * dy)};
                // The crossing's rounding grows as the lines turn parallel.
                const double eps = 8 * (std::nextafter(d, 2e9) - d) + 1e-9 +
                    static_cast<double>(1e-14L * std::abs(t) * 40 / std::max(sinus, Reel(1e-300)));
                for (const bool polygone : {true, false}) {
                    SCOPED_TRACE(::testing::Message()
                                 << (polygone ? "polygon edge " : "line ") << dir.nom << " " << c.longueur << ", "
                                 << c.ecart << " off at " << c.angle << " rad, at " << d);
                    doc = NewDocument();
                    doc->Add_Line(P0.x, P0.y, P1.x, P1.y, 1, 7, false, false);
                    if (polygone) {
                        doc->Add_Polygon(O.x, O.y, 1, 7, 0, false);
                        for (const Point& s : {E, W, O})
                            doc->Add_PointToPolygon(s.x, s.y);
                    } else {
                        doc->Add_Line(O.x, O.y, E.x, E.y, 1, 7, false, false);
                    }
                    const std::vector<Point> reference = Bouts(2);
                    Prolonge_(P0.x + 0.1 * (P1.x - P0.x), P0.y + 0.1 * (P1.y - P0.y), (O.x + E.x) / 2,
                              (O.y + E.y) / 2);
                    ASSERT_EQ(Bouts(1).size(), 2u);
                    EXPECT_EQ(Bouts(1)[0], P0);
                    if (sinus < 1e-8L) {
                        EXPECT_EQ(Bouts(1)[1], P1);
                        EXPECT_EQ(Bouts(2), reference);
                        continue;
                    }
                    const auto pres = [&](const Point& p) {
                        return std::abs(p.x - C.x) <= eps && std::abs(p.y - C.y) <= eps;
                    };
                    EXPECT_TRUE(pres(Bouts(1)[1])) << Bouts(1)[1].x << ", " << Bouts(1)[1].y;
                    // A reference line keeps one end and has the other on
                    // the crossing.
                    if (!polygone) {
                        const std::vector<Point> r = Bouts(2);
                        EXPECT_TRUE((r.at(0) == O && pres(r.at(1))) || (pres(r.at(0)) && r.at(1) == E));
                    }
                }
            }
}

// The crossing nearer the pick, or with the edge picked, the same wherever
// the shapes lie: a corner of a box or a polygon's vertex was on a line
// within a share of the coordinates' size, a point at 1e9, a tenth at 1e8,
// and the line was taken to it rather than to its crossing with the side; a
// polygon's edge or a line whose ends lay that near the line was taken to
// run along it, and the line stayed as it was.
TEST_F(Prolonge, EachReferenceGivesItsCrossingWhereverItLies)
{
    // A triangle, a slanted quadrilateral and a U whose notch, x from 10 to
    // 20 and y beyond 10, lies outside, each closed by its first vertex.
    const std::vector<Point> triangle = {{20, -10}, {40, -10}, {30, 0.5}, {20, -10}};
    const std::vector<Point> quadrilatere = {{20, 0.4}, {40, -0.4}, {35, 20}, {15, 15}, {20, 0.4}};
    const std::vector<Point> u = {{0, 0},   {30, 0},  {30, 30}, {20, 30}, {20, 10},
                                  {10, 10}, {10, 30}, {0, 30},  {0, 0}};
    const struct {
        const char* nom;
        int forme; // 0 rectangle, 1 rounded rectangle, 2 oval, 3 arc, 4 polygon, 5 line
        Point pickRef;
        std::vector<Point> ligne;
        std::vector<Point> depart = {{0, 0}, {10, 0}};
        std::vector<Point> sommets = {};
    } cas[] = {
        {"rectangle, far side", 0, {39, 5}, {{0, 0}, {40, 0}}},
        {"rectangle, near side", 0, {21, 5}, {{0, 0}, {20, 0}}},
        {"rounded rectangle as its box", 1, {39, 5}, {{0, 0}, {40, 0}}},
        {"oval, near side", 2, {21, 0}, {{0, 0}, {20, 0}}},
        // The arc is the left half of its circle: the crossing at x = 40 lies
        // on the missing half and is taken all the same.
        {"arc, the crossing off the arc", 3, {39, 1}, {{0, 0}, {40, 0}}},
        {"arc, the crossing on the arc", 3, {21, 1}, {{0, 0}, {20, 0}}},
        // Across the side 0.9 below a corner 0.86 off the line, and 0.045
        // below one 0.043 off it.
        {"rectangle, past a corner", 0, {20, 5}, {{0, 3.1}, {20, 9.1}}, {{0, 3.1}, {10, 6.1}}},
        {"rounded rectangle, past a corner", 1, {20, 5}, {{0, 3.1}, {20, 9.1}}, {{0, 3.1}, {10, 6.1}}},
        {"rectangle, a hair past a corner", 0, {20, 5}, {{0, 3.955}, {20, 9.955}}, {{0, 3.955}, {10, 6.955}}},
        // Across a slanted edge 0.48 from its vertex 0.5 off the line, and
        // 0.048 from one 0.05 off it; cut there, the pick on either side.
        {"triangle, near a vertex", 4, {35, -4.75}, {{0, 0}, {30.476190476190474, 0}}, {{0, 0}, {10, 0}}, triangle},
        {"triangle, near a vertex, cut", 4, {35, -4.75}, {{0, 0}, {30.476190476190474, 0}}, {{0, 0}, {50, 0}},
         triangle},
        {"triangle, near a vertex, the far piece kept", 4, {35, -4.75}, {{30.476190476190474, 0}, {50, 0}},
         {{20, 0}, {50, 0}}, triangle},
        {"triangle, a hair from a vertex", 4, {35, -4.75}, {{0, 0.45}, {30.04761904761905, 0.45}},
         {{0, 0.45}, {10, 0.45}}, triangle},
        // Nearly along a slanted edge, or a line, that runs from 0.4 above
        // the line to 0.4 below it.
        {"quadrilateral, nearly along an edge", 4, {30, 0}, {{0, 0}, {30, 0}}, {{0, 0}, {10, 0}}, quadrilatere},
        {"line, nearly along it", 5, {25, 0.2}, {{0, 0}, {30, 0}}, {{0, 0}, {10, 0}}, {{20, 0.4}, {40, -0.4}}},
        // Across the notch's side half a point from its inner corner.
        {"notched outline, near the notch's corner", 4, {20, 20}, {{20, 10.5}, {40, 10.5}}, {{30, 10.5}, {40, 10.5}},
         u},
    };
    for (const auto& c : cas)
        for (const double d : {0.0, 1e8, 1e9}) {
            SCOPED_TRACE(::testing::Message() << c.nom << " at " << d);
            doc = NewDocument();
            doc->Add_Line(c.depart[0].x + d, c.depart[0].y + d, c.depart[1].x + d, c.depart[1].y + d, 1, 7, false,
                          false);
            switch (c.forme) {
            case 0: doc->Add_Rect(20 + d, -10 + d, 40 + d, 10 + d, 1, 7, 0, false); break;
            case 1: doc->Add_RRect(20 + d, -10 + d, 40 + d, 10 + d, 4, 4, 1, 7, 0, false); break;
            case 2: doc->Add_Oval(20 + d, -10 + d, 40 + d, 10 + d, 1, 7, 0, false); break;
            case 3: doc->Add_Arc(30 + d, d, 10, 90, 180, 1, 7, 0, false); break;
            case 4:
                doc->Add_Polygon(c.sommets[0].x + d, c.sommets[0].y + d, 1, 7, 0, false);
                for (std::size_t k = 1; k < c.sommets.size(); ++k)
                    doc->Add_PointToPolygon(c.sommets[k].x + d, c.sommets[k].y + d);
                break;
            default:
                doc->Add_Line(c.sommets[0].x + d, c.sommets[0].y + d, c.sommets[1].x + d, c.sommets[1].y + d, 1, 7,
                              false, false);
                break;
            }
            Prolonge_((c.depart[0].x + c.depart[1].x) / 2 + d, (c.depart[0].y + c.depart[1].y) / 2 + d,
                      c.pickRef.x + d, c.pickRef.y + d);
            // Each end where it belongs, within 0.01 far from the origin.
            const double eps = d == 0 ? 1e-9 : 0.01;
            ASSERT_EQ(Bouts(1).size(), 2u);
            for (int k = 0; k < 2; ++k) {
                EXPECT_NEAR(Bouts(1)[k].x - d, c.ligne[k].x, eps);
                EXPECT_NEAR(Bouts(1)[k].y - d, c.ligne[k].y, eps);
            }
            if (d == 0 && c.depart[0].y == 0 && c.depart[1].y == 0) {
                EXPECT_EQ(Bouts(1)[1].y, 0);
            }
        }
}

// A line a hair off vertical reaches its true crossing: its slope of 1e10
// and more used to lose every digit of it.
TEST_F(Prolonge, ALineAHairOffVerticalReachesItsTrueCrossing)
{
    const struct {
        const char* nom;
        bool arc;
        Point p0, p1, pick, attendu;
    } cas[] = {
        {"oval", false, {4, -25}, {4.000000001, -15}, {4, 0}, {4, 1}},
        {"arc", true, {60, 200}, {60 + 1e-12, 190}, {60, 131}, {60, 130}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        doc = NewDocument();
        doc->Add_Line(c.p0.x, c.p0.y, c.p1.x, c.p1.y, 1, 7, false, false);
        if (c.arc)
            doc->Add_Arc(100, 100, 50, 0, 180, 1, 7, 0, false);
        else
            doc->Add_Oval(0, 0, 20, 10, 1, 7, 0, false);
        Prolonge_(c.p1.x, c.p1.y, c.pick.x, c.pick.y);
        EXPECT_EQ(Bouts(1)[0], c.p0);
        EXPECT_NEAR(Bouts(1)[1].x, c.attendu.x, 1e-6);
        EXPECT_NEAR(Bouts(1)[1].y, c.attendu.y, 1e-6);
    }
}

// A line a hair off vertical ends where it truly meets a line or a polygon
// edge: their crossing from slopes of 5e7 and 1e8 came out 2e-8 and 1e-6
// off the reference.
TEST_F(Prolonge, ALineAHairOffVerticalEndsWhereItMeetsALineOrAnEdge)
{
    const struct {
        const char* nom;
        double dx;
        bool polygone;
        Point attendu;
    } cas[] = {
        {"line", 0.000002, false, {55.300000442000017, 22.100000833962296}},
        {"polygon edge", 0.000001, true, {55.300000221000004, 22.100000416981140}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        doc = NewDocument();
        doc->Add_Line(55.3, 0, 55.3 + c.dx, 100, 1, 7, false, false);
        if (c.polygone) {
            doc->Add_Polygon(50, 12.1, 1, 7, 0, false);
            doc->Add_PointToPolygon(60.6, 32.1);
            doc->Add_PointToPolygon(70, 0);
        } else {
            doc->Add_Line(50, 12.1, 60.6, 32.1, 1, 7, false, false);
        }
        Prolonge_(55.3, 95, 58, 27);
        EXPECT_NEAR(Bouts(1)[0].x, c.attendu.x, 1e-9);
        EXPECT_NEAR(Bouts(1)[0].y, c.attendu.y, 1e-9);
        EXPECT_EQ(Bouts(1)[1], (Point{55.3 + c.dx, 100}));
    }
}

// An oval of no width is met by no line: the line's end used to become
// (50, -nan), which went into the drawing file.
TEST_F(Prolonge, AFlatOvalGivesNoCrossing)
{
    doc->Add_Oval(50, 0, 50, 100, 1, 7, 0, false);
    doc->Add_Line(50, -50, 50, -20, 1, 7, false, false);
    Prolonge_(50, -40, 50, 0, 2, 1);
    EXPECT_THAT(Bouts(2), ElementsAre(Point{50, -50}, Point{50, -20}));
}

TEST_F(Prolonge, NothingHappensWithoutACrossing)
{
    doc->Add_Line(0, 0, 10, 0, 1, 7, false, false);
    doc->Add_Rect(20, 5, 40, 10, 1, 7, 0, false);
    doc->Add_Oval(20, 5, 40, 10, 1, 7, 0, false);
    doc->Add_Arc(30, 20, 10, 0, 90, 1, 7, 0, false);
    doc->Add_Spline(20, -10, 30, 10, 1, 7, 0, false);
    doc->Add_Rect(50, -10, 60, 10, 1, 7, 0, false);
    for (std::int64_t ref = 2; ref <= 5; ++ref)
        Prolonge_(5, 0, 25, 5, 1, ref);
    EXPECT_THAT(Bouts(1), ElementsAre(Point{0, 0}, Point{10, 0}));
    // A rectangle as the line: nothing moves.
    Prolonge_(55, 0, 5, 0, 6, 1);
    EXPECT_THAT(Bouts(6), ElementsAre(Point{50, -10}, Point{60, 10}));
    EXPECT_THAT(Bouts(1), ElementsAre(Point{0, 0}, Point{10, 0}));
}

TEST_F(Prolonge, APolygonGivesTheEdgeWithinReachOfThePick)
{
    const struct {
        const char* nom;
        Point pickRef;
        std::vector<Point> ligne;
    } cas[] = {
        {"vertical edge", {20, 5}, {{20, 20}, {40, 40}}},
        // Half a pixel below a horizontal edge: it used to be out of reach.
        {"beside a horizontal edge", {10, 10.5}, {{10, 10}, {40, 40}}},
        {"on a vertex: the first edge through it", {20, 10}, {{20, 20}, {40, 40}}},
        // Both edges within reach: the pick lies on the nearer.
        {"beside a vertex, nearer the second edge", {19, 10.5}, {{10, 10}, {40, 40}}},
        {"on the missing closing edge of an open polygon", {0, 0}, {{30, 30}, {40, 40}}},
        {"far from every edge", {10, 0}, {{30, 30}, {40, 40}}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        doc = NewDocument();
        doc->Add_Line(30, 30, 40, 40, 1, 7, false, false);
        doc->Add_Polygon(0, -10, 1, 7, 0, false);
        doc->Add_PointToPolygon(20, -10);
        doc->Add_PointToPolygon(20, 10);
        doc->Add_PointToPolygon(0, 10);
        Prolonge_(35, 35, c.pickRef.x, c.pickRef.y);
        EXPECT_EQ(Bouts(1), c.ligne);
    }
}

// On tenths and hundredths, a line whose extension runs along a triangle's
// side, the side picked at its middle, as a polygon's edge or as a line:
// they are parallel and share no end, so nothing moves, except where the
// pick reaches another edge of the polygon first, which meets the line at a
// vertex of the side. A crossing computed from a side parallel up to the
// rounding of its coordinates used to fall anywhere on the line.
TEST_F(Prolonge, ALineAlongAnEdgeMeetsItOnlyAtASharedVertex)
{
    Reference::Hasard h(4103);
    for (const int pas : {10, 100}) {
        for (const bool polygone : {true, false}) {
            std::ostringstream rang;
            rang << (polygone ? "polygon" : "line") << " on steps of 1/" << pas;
            Reference::Juge_Cas<Reference::Prolongement>(
                rang.str(), Reference::Prolongements_Grille(h, pas, Reference::Rencontre::LeLong, 500),
                [&](const Reference::Prolongement& c) {
                    doc = NewDocument();
                    doc->Add_Line(c.A.x, c.A.y, c.B.x, c.B.y, 1, 7, false, false);
                    const Point& p = c.sommets[0];
                    const Point& q = c.sommets[1];
                    if (polygone) {
                        doc->Add_Polygon(c.contour[0].x, c.contour[0].y, 1, 7, 0, false);
                        for (std::size_t k = 1; k < c.contour.size(); ++k)
                            doc->Add_PointToPolygon(c.contour[k].x, c.contour[k].y);
                    } else {
                        doc->Add_Line(p.x, p.y, q.x, q.y, 1, 7, false, false);
                    }
                    const std::vector<Point> reference = Bouts(2);
                    doc->ProlongAndCutLines(c.A.x, c.A.y, (p.x + q.x) / 2, (p.y + q.y) / 2, 1, 2);
                    const std::vector<Point> lu = Bouts(1);
                    bool juste = lu == std::vector<Point>{c.A, c.B} && Bouts(2) == reference;
                    const auto pres = [](const Point& u, const Point& v) {
                        return std::abs(u.x - v.x) <= 1e-9 && std::abs(u.y - v.y) <= 1e-9;
                    };
                    for (const Point& s : c.sommets)
                        juste = juste || (polygone && ((pres(lu.at(0), s) && lu.at(1) == c.B) ||
                                                       (lu.at(0) == c.A && pres(lu.at(1), s))));
                    if (juste)
                        return std::string();
                    return "segment " + Reference::Texte(c.A, c.B) + " along " + Reference::Texte(p, q) + " became " +
                        Reference::Texte(lu.at(0), lu.at(1));
                });
            EXPECT_TRUE(DocumentInvariants::Check(*doc));
        }
    }
    EXPECT_THAT(crashes.Where(), IsEmpty());
}

TEST_F(Prolonge, AnIndexOutsideTheListGoesToTheCrashReport)
{
    doc->Add_Line(0, 0, 10, 0, 1, 7, false, false);
    doc->ProlongAndCutLines(0, 0, 0, 0, 1, 7);
    EXPECT_THAT(crashes.Where(), ElementsAre("WDessin:ProlongAndCutLines"));
    EXPECT_THAT(Bouts(1), ElementsAre(Point{0, 0}, Point{10, 0}));
}

using Reference::Reel;

Point Le_Long(const Point& A, const Point& B, Reel t)
{
    return {static_cast<double>(A.x + t * (Reel(B.x) - A.x)), static_cast<double>(A.y + t * (Reel(B.y) - A.y))};
}

Reel Position(const Point& A, const Point& B, const Point& p)
{
    const Reel dx = Reel(B.x) - A.x;
    const Reel dy = Reel(B.y) - A.y;
    return ((p.x - Reel(A.x)) * dx + (p.y - Reel(A.y)) * dy) / (dx * dx + dy * dy);
}

Reel Distance_Droite(const Point& p, const Point& A, const Point& B)
{
    const Reel dx = Reel(B.x) - A.x;
    const Reel dy = Reel(B.y) - A.y;
    return std::abs(dx * (p.y - Reel(A.y)) - dy * (p.x - Reel(A.x))) / std::hypot(dx, dy);
}

// A reference object and where the line through A and B meets it.
struct Cible {
    std::string nom;
    std::function<std::int64_t(WDessin&)> ajoute;
    // The places to pick; douteux when the engine may as well find none
    // (a crossing on an arc's end, whose side rounding decides).
    std::function<std::vector<Point>(const Point& A, const Point& B, bool& douteux)> croisements;
    // Whether a point lies on the reference, within the band.
    std::function<bool(const Point& p)> sur;
    Reel bande;
    Reel taille;
};

// The points of the line through A and B on the shape's outline, one for
// each place.
std::vector<Point> Sur_Le_Bord(const Reference::Forme& f, const Point& A, const Point& B)
{
    std::vector<Point> c;
    for (const Reel t : f.coupures(A, B)) {
        const Point p = Le_Long(A, B, t);
        if (f.cote(p.x, p.y) != Reference::Cote::Bord)
            continue;
        if (std::none_of(c.begin(), c.end(),
                         [&](const Point& q) { return std::hypot(Reel(p.x) - q.x, Reel(p.y) - q.y) <= f.bande; }))
            c.push_back(p);
    }
    return c;
}

// The crossing of the line through A and B with the line through P and Q,
// unless they are parallel up to rounding.
std::vector<Point> Croisement_Droites(const Point& A, const Point& B, const Point& P, const Point& Q)
{
    const Reel sinus = ((Reel(B.x) - A.x) * (Reel(Q.y) - P.y) - (Reel(B.y) - A.y) * (Reel(Q.x) - P.x)) /
        (std::hypot(Reel(B.x) - A.x, Reel(B.y) - A.y) * std::hypot(Reel(Q.x) - P.x, Reel(Q.y) - P.y));
    if (std::abs(sinus) < 1e-9)
        return {};
    std::vector<Reel> t;
    Reference::Coupure_Droite(A, B, P.x, P.y, Reel(Q.x) - P.x, Reel(Q.y) - P.y, t);
    std::vector<Point> c;
    for (const Reel u : t)
        c.push_back(Le_Long(A, B, u));
    return c;
}

Cible Forme_(const std::string& nom, const std::function<std::int64_t(WDessin&)>& ajoute, const Reference::Forme& f,
             Reel taille)
{
    return {nom,
            ajoute,
            [=](const Point& A, const Point& B, bool&) { return Sur_Le_Bord(f, A, B); },
            [=](const Point& p) { return f.cote(p.x, p.y) == Reference::Cote::Bord; },
            f.bande,
            taille};
}

Cible Rectangle_(double x0, double y0, double x1, double y1)
{
    std::ostringstream nom;
    nom << "rectangle (" << x0 << ", " << y0 << ")-(" << x1 << ", " << y1 << ")";
    return Forme_(
        nom.str(),
        [=](WDessin& d) {
            d.Add_Rect(x0, y0, x1, y1, 1, 7, 0, false);
            return d.Dim_Liste;
        },
        Reference::Rectangle(x0, y0, x1, y1), std::max(x1 - x0, y1 - y0));
}

// Whether a line meeting a smooth outline at these crossings touches it,
// up to rounding: a tangent meets it, or misses it, as rounding decides.
bool Tangente(const std::vector<Point>& c, Reel taille)
{
    return c.size() < 2 || std::hypot(Reel(c[0].x) - c[1].x, Reel(c[0].y) - c[1].y) < 1e-3 * taille;
}

Cible Ovale_(double x0, double y0, double x1, double y1)
{
    std::ostringstream nom;
    nom << "oval (" << x0 << ", " << y0 << ")-(" << x1 << ", " << y1 << ")";
    const Reference::Forme f = Reference::Ellipse(x0, y0, x1, y1);
    Cible c = Forme_(
        nom.str(),
        [=](WDessin& d) {
            d.Add_Oval(x0, y0, x1, y1, 1, 7, 0, false);
            return d.Dim_Liste;
        },
        f, std::max(x1 - x0, y1 - y0));
    c.croisements = [f, taille = c.taille](const Point& A, const Point& B, bool& douteux) {
        const auto croisements = Sur_Le_Bord(f, A, B);
        douteux = Tangente(croisements, taille);
        return croisements;
    };
    return c;
}

// The arc's whole circle, met where at least one crossing lies on the arc.
Cible Arc_(double cx, double cy, double r, double debut, double balayage)
{
    std::ostringstream nom;
    nom << "arc " << cx << ", " << cy << ", " << r << ", " << debut << ", " << balayage;
    const Reference::Forme cercle = Reference::Ellipse(cx - r, cy - r, cx + r, cy + r);
    const Reference::Forme secteur = Reference::Secteur(cx, cy, r, debut, balayage);
    const Point fins[2] = {
        {cx + r * std::cos(debut * M_PI / 180), cy + r * std::sin(debut * M_PI / 180)},
        {cx + r * std::cos((debut + balayage) * M_PI / 180), cy + r * std::sin((debut + balayage) * M_PI / 180)}};
    Cible c = Forme_(
        nom.str(),
        [=](WDessin& d) {
            d.Add_Arc(cx, cy, r, debut, balayage, 1, 7, 0, false);
            return d.Dim_Liste;
        },
        cercle, 2 * r);
    c.croisements = [=](const Point& A, const Point& B, bool& douteux) {
        auto croisements = Sur_Le_Bord(cercle, A, B);
        douteux = Tangente(croisements, 2 * r);
        bool surArc = false;
        for (const Point& p : croisements) {
            surArc = surArc || secteur.cote(p.x, p.y) == Reference::Cote::Bord;
            for (const Point& f : fins)
                douteux = douteux || std::hypot(p.x - f.x, p.y - f.y) < 1e-6 * r;
        }
        if (!surArc)
            croisements.clear();
        return croisements;
    };
    return c;
}

// A reference line: met where the infinite lines cross.
Cible Droite_(const Point& P, const Point& Q)
{
    const Reel longueur = std::hypot(Q.x - P.x, Q.y - P.y);
    return {"line " + Reference::Texte(P, Q),
            [=](WDessin& d) {
                d.Add_Line(P.x, P.y, Q.x, Q.y, 1, 7, false, false);
                return d.Dim_Liste;
            },
            [=](const Point& A, const Point& B, bool&) { return Croisement_Droites(A, B, P, Q); },
            [=](const Point& p) { return Distance_Droite(p, P, Q) <= Reference::kBande * longueur; },
            Reference::kBande * longueur,
            longueur};
}

// An open polygon: picked on an edge, met where the line crosses that
// edge's line; the pick goes to the first edge within three points of it,
// so only crossings farther from the edges before are picked.
Cible Polygone_(const std::vector<Point>& v)
{
    const Reference::Forme f = Reference::Contour(v);
    const auto distance = [v](const Point& p, std::size_t k) {
        return Reference::Distance_Segment(p.x, p.y, v[k - 1].x, v[k - 1].y, v[k].x, v[k].y);
    };
    Cible c = Forme_(
        "polygon on decimal vertices",
        [=](WDessin& d) {
            d.Add_Polygon(v[0].x, v[0].y, 1, 7, 0, false);
            for (std::size_t k = 1; k < v.size(); ++k)
                d.Add_PointToPolygon(v[k].x, v[k].y);
            return d.Dim_Liste;
        },
        f, 70);
    c.croisements = [=](const Point& A, const Point& B, bool&) {
        std::vector<Point> croisements;
        for (std::size_t k = 1; k < v.size(); ++k) {
            for (const Point& p : Croisement_Droites(A, B, v[k - 1], v[k])) {
                bool premiere = distance(p, k) <= f.bande;
                for (std::size_t j = 1; j < k; ++j)
                    premiere = premiere && distance(p, j) > 4;
                if (premiere)
                    croisements.push_back(p);
            }
        }
        return croisements;
    };
    return c;
}

// Empty when the line A-B, picked at A and cut or grown to the reference
// picked at its crossing C, became lu: it ends at C and keeps A when C lies
// beyond A towards B, else it keeps B; the end may be another point of the
// line on the reference near C (a tangent, whose crossings rounding moves
// along the line). Where the line runs along the reference beside C, or
// douteux, it may as well stay as it was, or end on any point of the line on
// the reference.
std::string Ecart(const Cible& cible, const Point& A, const Point& B, const Point& C, bool douteux,
                  const std::vector<Point>& lu)
{
    const Reel t = Position(A, B, C);
    const std::vector<Point> attendu = t > 0 ? std::vector<Point>{A, C} : std::vector<Point>{C, B};
    const auto pres = [&](const Point& p, const Point& q) {
        return std::hypot(Reel(p.x) - q.x, Reel(p.y) - q.y) <= cible.bande;
    };
    const auto au_croisement = [&](const Point& p) {
        return pres(p, C) ||
            (Distance_Droite(p, A, B) <= cible.bande && cible.sur(p) &&
             std::hypot(Reel(p.x) - C.x, Reel(p.y) - C.y) <= 1e-3 * cible.taille);
    };
    const Reel pas = 1e-3 * cible.taille / std::hypot(Reel(B.x) - A.x, Reel(B.y) - A.y);
    const bool le_long = cible.sur(Le_Long(A, B, t - pas)) || cible.sur(Le_Long(A, B, t + pas));
    if (lu.size() == 2 && pres(lu[t > 0 ? 0 : 1], attendu[t > 0 ? 0 : 1]) && au_croisement(lu[t > 0 ? 1 : 0]))
        return {};
    // Along the reference every point of the common stretch is a crossing:
    // the line may end on any, or stay.
    const auto sur_les_deux = [&](const Point& p) { return Distance_Droite(p, A, B) <= cible.bande && cible.sur(p); };
    if ((douteux || le_long) &&
        (lu == std::vector<Point>{A, B} ||
         (lu.size() == 2 && ((lu[0] == A && sur_les_deux(lu[1])) || (lu[1] == B && sur_les_deux(lu[0]))))))
        return {};
    return "segment " + Reference::Texte(A, B) + " became " +
        (lu.size() == 2 ? Reference::Texte(lu[0], lu[1]) : "no line") + ", not " +
        Reference::Texte(attendu[0], attendu[1]);
}

// Extended or shortened to every kind of reference, on whole-number and
// decimal coordinates, by the degenerate families: the line, picked at its
// first end, ends where it crosses the reference at the pick, and keeps the
// end on the side picked (or, the crossing beyond it, the end farther from
// the crossing).
TEST_F(Prolonge, TheLineEndsOnTheReferenceWhereItIsPicked)
{
    Reference::Hasard h(3801);
    const std::vector<Point> decimal{{0.3, 0.7},   {44.1, -10.3}, {55.3, 22.1}, {33.1, 11.3},
                                     {22.1, 44.3}, {66.1, 55.3},  {-10.9, 49.7}};
    const auto droite = [&](const Point& P, const Point& Q) {
        return std::pair{Droite_(P, Q), Reference::Familles_Contour(h, {P, Q}, 100)};
    };
    const auto rectangle = [&](double x0, double y0, double x1, double y1) {
        return std::pair{Rectangle_(x0, y0, x1, y1), Reference::Familles_Rectangle(h, x0, y0, x1, y1, 100)};
    };
    const auto ovale = [&](double x0, double y0, double x1, double y1) {
        return std::pair{Ovale_(x0, y0, x1, y1), Reference::Familles_Ellipse(h, x0, y0, x1, y1, 100)};
    };
    const auto arc = [&](double cx, double cy, double r, double debut, double balayage) {
        return std::pair{Arc_(cx, cy, r, debut, balayage),
                         Reference::Familles_Secteur(h, cx, cy, r, debut, balayage, 100)};
    };
    const std::vector<std::pair<Cible, std::vector<Reference::Famille>>> cas{
        droite({20, -10}, {20, 10}),      droite({14.1, 5.3}, {14.1, 26.3}),
        droite({12.6, 4.3}, {20.1, 9.3}), rectangle(20, -10, 40, 10),
        rectangle(14.1, 5.3, 24.1, 6.3),  rectangle(149, 43, 193, 167),
        ovale(20, -10, 40, 10),           ovale(0, 0, 20, 10),
        ovale(-20.3, 10.7, 60.1, 50.9),   arc(30, 0, 10, 90, 180),
        arc(119.5, 115, 52.1, 0, -270),   arc(116.1, 120.3, 21.1, 342, 152),
        arc(187, 142.5, 31.6, 270, 270),  {Polygone_(decimal), Reference::Familles_Contour(h, decimal, 100)},
    };
    for (const auto& [cible, familles] : cas) {
        for (const auto& famille : familles) {
            const std::string rang = cible.nom + " " + famille.nom;
            doc = NewDocument();
            const std::int64_t ref = cible.ajoute(*doc);
            int fautes = 0;
            for (const auto& [A, B] : famille.segments) {
                const Reel longueur = std::hypot(Reel(B.x) - A.x, Reel(B.y) - A.y);
                bool douteux = false;
                for (const Point& C : cible.croisements(A, B, douteux)) {
                    const Reel t = Position(A, B, C);
                    // A crossing within the pick's reach of the first end, or
                    // one far beyond the line (two lines all but parallel).
                    if (std::abs(t) * longueur < 4 || std::abs(t) > 100)
                        continue;
                    doc->Add_Line(A.x, A.y, B.x, B.y, 1, 7, false, false);
                    const std::int64_t i = doc->Dim_Liste;
                    doc->ProlongAndCutLines(A.x, A.y, C.x, C.y, i, ref);
                    const std::string e = Ecart(cible, A, B, C, douteux, Obj(i).LPoints);
                    if (!e.empty() && ++fautes <= 5)
                        ADD_FAILURE() << rang << " [picked at (" << C.x << ", " << C.y << ")]: " << e;
                }
            }
            EXPECT_EQ(fautes, 0) << rang;
            EXPECT_TRUE(DocumentInvariants::Check(*doc)) << rang;
        }
    }
    EXPECT_THAT(crashes.Where(), IsEmpty());
}

// On grids of sevenths near the origin and around 1e4 and 1e6, a line aimed
// at the vertex where two nearly collinear edges of a triangle meet, picked
// there: its end reaches the outline, up to rounding. The pick also reaches
// the third edge where it passes within a few points of the vertex (a flat
// triangle, or a small one), and that edge, first in vertex order, used to
// be taken: the line ended where it crossed that edge's line, off every side
// (5% of these cases, up to tenths of a point away).
TEST_F(Prolonge, ALineAimedAtAVertexOfTwoNearlyCollinearEdgesEndsOnTheOutline)
{
    Reference::Hasard h(4501);
    for (const double base : {0.0, 1e4, 1e6}) {
        // A thousand units in the last place of the coordinates there, grown
        // by the line's reach beyond its ends (up to twelve times its
        // length).
        const Reel bande = 1e-13L * std::max(1.0, base) * 12;
        std::ostringstream rang;
        rang << "sevenths around " << base;
        Reference::Juge_Cas<Reference::Prolongement>(
            rang.str(), Reference::Prolongements_Presque_Alignes(h, 7, base, 1000),
            [&](const Reference::Prolongement& c) {
                doc = NewDocument();
                doc->Add_Line(c.A.x, c.A.y, c.B.x, c.B.y, 1, 7, false, false);
                doc->Add_Polygon(c.contour[0].x, c.contour[0].y, 1, 7, 0, false);
                for (std::size_t k = 1; k <= c.contour.size(); ++k)
                    doc->Add_PointToPolygon(c.contour[k % c.contour.size()].x, c.contour[k % c.contour.size()].y);
                const Point& v = c.sommets[0];
                doc->ProlongAndCutLines(c.A.x, c.A.y, v.x, v.y, 1, 2);
                const std::vector<Point> lu = Bouts(1);
                const auto sur_le_bord = [&](const Point& p) {
                    Reel d = 1e300L;
                    for (std::size_t k = 0; k < c.contour.size(); ++k) {
                        const Point& a = c.contour[k];
                        const Point& b = c.contour[(k + 1) % c.contour.size()];
                        d = std::min(d, Reference::Distance_Segment(p.x, p.y, a.x, a.y, b.x, b.y));
                    }
                    return d <= bande;
                };
                const auto distance = [](const Point& p, const Point& q) {
                    return std::hypot(Reel(p.x) - q.x, Reel(p.y) - q.y);
                };
                bool juste = false;
                if (lu == std::vector<Point>{c.A, c.B}) {
                    // An end already on the outline, where the line crosses it.
                    juste = sur_le_bord(c.A) || sur_le_bord(c.B);
                } else if (lu.at(0) == c.A || lu.at(1) == c.B) {
                    // A crossing on the line keeps the picked end A, one
                    // beyond it moves the end nearer it (A on a tie).
                    const bool premier = lu.at(1) == c.B;
                    const Point& X = lu.at(premier ? 0 : 1);
                    const Reel t = Position(c.A, c.B, X);
                    const bool bout = t > 0 && t < 1 ? !premier : premier == (distance(X, c.A) <= distance(X, c.B));
                    juste = bout && sur_le_bord(X) && Distance_Droite(X, c.A, c.B) <= bande;
                }
                if (juste)
                    return std::string();
                return "segment " + Reference::Texte(c.A, c.B) + " aimed at" + Reference::Texte(c.sommets) +
                    " of the triangle" + Reference::Texte(c.contour) + " became " +
                    Reference::Texte(lu.at(0), lu.at(1));
            });
        EXPECT_TRUE(DocumentInvariants::Check(*doc));
    }
    EXPECT_THAT(crashes.Where(), IsEmpty());
}

} // namespace
