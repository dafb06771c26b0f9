// The document's line crossings with an oval, a rectangle and an arc, taken
// as the engine's callers take them: the line loaded into the registers, the
// shape given as an object of the document, the answer read from the
// registers and from Pts_Sol. The geometry of every position is tested with
// the plain functions.
#include "drawing/editing/EditingFixture.h"

#include "drawing/geometry/Geometrie.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const double r2 = std::sqrt(2.0);
const double r3 = std::sqrt(3.0);

struct Ligne {
    double x1, y1, x2, y2;
};

void Charge(const Ligne& l)
{
    Geometrie::CX1 = l.x1;
    Geometrie::CY1 = l.y1;
    Geometrie::CX2 = l.x2;
    Geometrie::CY2 = l.y2;
}

::testing::AssertionResult Registres(const Ligne& attendu)
{
    const double eps = 1e-9;
    const double lu[] = {Geometrie::CX1, Geometrie::CY1, Geometrie::CX2, Geometrie::CY2};
    const double voulu[] = {attendu.x1, attendu.y1, attendu.x2, attendu.y2};
    for (int i = 0; i < 4; ++i)
        if (!(std::abs(lu[i] - voulu[i]) < eps))
            return ::testing::AssertionFailure()
                   << "registers (" << lu[0] << "," << lu[1] << ") (" << lu[2] << "," << lu[3] << ") instead of ("
                   << voulu[0] << "," << voulu[1] << ") (" << voulu[2] << "," << voulu[3] << ")";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult Points(const std::vector<Point>& lu, const std::vector<Point>& voulu)
{
    bool pareil = lu.size() == voulu.size();
    for (std::size_t i = 0; pareil && i < lu.size(); ++i)
        pareil = std::abs(lu[i].x - voulu[i].x) < 1e-9 && std::abs(lu[i].y - voulu[i].y) < 1e-9;
    if (pareil)
        return ::testing::AssertionSuccess();
    auto echec = ::testing::AssertionFailure() << "Pts_Sol";
    for (const Point& p : lu)
        echec << " (" << p.x << "," << p.y << ")";
    return echec << " instead of " << voulu.size() << " points";
}

using IntersectionLigne = EditingFixture;

TEST_F(IntersectionLigne, AnOvalGivesTheLargerXFirstAndAMissLeavesTheLine)
{
    doc->Add_Oval(0, 0, 20, 10, 1, 7, 0, false);
    const struct {
        Ligne ligne;
        bool coupe;
        Ligne registres; // the line itself on a miss
    } cases[] = {
        {{0, 5, 20, 5}, true, {20, 5, 0, 5}},
        {{20, 5, 0, 5}, true, {20, 5, 0, 5}},
        {{0, 0, 20, 10}, true, {10 + 5 * r2, 5 + 2.5 * r2, 10 - 5 * r2, 5 - 2.5 * r2}},
        {{10, 3, 10, 4}, true, {10, 0, 10, 10}},
        {{0, 3, 0, 4}, true, {0, 5, 0, 5}}, // along the box's left edge: the tangent point twice
        {{0, 0, 20, 0}, false, {0, 0, 20, 0}}, // touching the top is a miss
        {{0, -1, 20, -1}, false, {0, -1, 20, -1}},
        {{21, 0, 21, 1}, false, {21, 0, 21, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ligne.x1 << "," << c.ligne.y1 << " " << c.ligne.x2 << "," << c.ligne.y2);
        Charge(c.ligne);
        EXPECT_EQ(doc->Intersection_Ligne_Oval(&Obj(1)), c.coupe);
        EXPECT_TRUE(Registres(c.registres));
    }
    EXPECT_THAT(crashes.Where(), IsEmpty());
}

TEST_F(IntersectionLigne, ARectangleTriesTheSidesThroughItsFirstCornerFirst)
{
    doc->Add_Rect(0, 0, 10, 20, 1, 7, 0, false);
    // The first corner at the bottom right, the box left as it was, so that
    // the order in which the sides are tried shows.
    Obj(1).LPoints = {{10, 20}, {0, 0}};
    const struct {
        Ligne ligne;
        bool coupe;
        Ligne registres;
    } cases[] = {
        {{-5, 5, 15, 5}, true, {10, 5, 0, 5}},
        {{5, 1, 5, 2}, true, {5, 20, 5, 0}},
        {{10, 1, 10, 2}, true, {10, 20, 10, 0}}, // along the right side: its two ends
        {{2, -1, 8, 30}, true, {188.0 / 31, 20, 68.0 / 31, 0}},
        {{11, 1, 11, 2}, false, {11, 1, 11, 2}},
        {{-5, 25, 15, 25}, false, {-5, 25, 15, 25}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ligne.x1 << "," << c.ligne.y1 << " " << c.ligne.x2 << "," << c.ligne.y2);
        Charge(c.ligne);
        EXPECT_EQ(doc->Intersection_Ligne_Rect(&Obj(1)), c.coupe);
        EXPECT_TRUE(Registres(c.registres));
    }
    EXPECT_THAT(crashes.Where(), IsEmpty());
}

TEST_F(IntersectionLigne, AnArcListsItsCrossingsThenItsRadiiAndLeavesTheLastInTheRegisters)
{
    struct Case {
        const char* nom;
        double debut, balayage;
        Ligne ligne;
        bool secteur;
        std::int64_t haut;
        std::vector<Point> sol;
        // With the radii, the first pair holds the last radius line's
        // crossing, on its radius or not; the second the circle stage's.
        Ligne registres;
    };
    const Case cases[] = {
        {"across, arc alone", 0, 90, {-20, 5, 20, 5}, false, 0, {{5 * r3, 5}}, {5 * r3, 5, -5 * r3, 5}},
        {"across, with the radii (the start radius is parallel)", 0, 90, {-20, 5, 20, 5}, true, 1,
         {{5 * r3, 5}, {0, 5}}, {0, 5, -5 * r3, 5}},
        {"through the centre: the centre once per radius", 0, 90, {-10, -10, 10, 10}, true, 2,
         {{5 * r2, 5 * r2}, {0, 0}, {0, 0}}, {0, 0, -5 * r2, -5 * r2}},
        {"vertical, the upper crossing outside the range", 0, 90, {5, 1, 5, 2}, false, 0, {{5, 5 * r3}},
         {5, -5 * r3, 5, 5 * r3}},
        {"beyond the circle, arc alone", 0, 90, {-20, 20, 20, 20}, false, -1, {}, {-20, 20, 20, 20}},
        {"beyond the circle, with the radii", 0, 90, {-20, 20, 20, 20}, true, -1, {}, {0, 20, 20, 20}},
        {"inside a 30 degree sector, the line's own points not reported", 0, 30, {5, 1, 5, 2}, true, 1,
         {{5, 0}, {5, 5 / r3}}, {5, 5 / r3, 5, 5 * r3}},
        {"negative sweep", 0, -90, {-20, -5, 20, -5}, false, 0, {{5 * r3, -5}}, {5 * r3, -5, -5 * r3, -5}},
    };
    // Each call replaces the whole list: the cases run one after the other
    // on the same document, a miss right after a hit.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nom);
        doc->Init_Dessin();
        doc->Add_Arc(0, 0, 10, c.debut, c.balayage, 1, 7, 0, false);
        Charge(c.ligne);
        EXPECT_EQ(doc->Intersection_Ligne_Arc(&Obj(1), c.secteur), c.haut);
        EXPECT_TRUE(Points(doc->Pts_Sol, c.sol));
        EXPECT_TRUE(Registres(c.registres));
    }
    EXPECT_THAT(crashes.Where(), IsEmpty());
}

TEST_F(IntersectionLigne, ARadiusCrossingIsJudgedWithinThreePixelsAtTheZoom)
{
    // The crossing with the slanted start radius lies on the radius's line up
    // to rounding: three pixels at any finite zoom take it, and none are
    // left at a zoom without end. The end radius runs along the line.
    doc->Add_Arc(0, 0, 10, 30, 60, 1, 7, 0, false);
    for (const double zoom : {1.0, 600.0 / 72, std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(zoom);
        doc->Coef_Zoom = zoom;
        Charge({5, 1, 5, 2});
        const bool juge = std::isfinite(zoom);
        EXPECT_EQ(doc->Intersection_Ligne_Arc(&Obj(1), true), juge ? 1 : 0);
        EXPECT_TRUE(Points(doc->Pts_Sol, juge ? std::vector<Point>{{5, 5 * r3}, {5, 5 / r3}}
                                               : std::vector<Point>{{5, 5 * r3}}));
    }
}

TEST_F(IntersectionLigne, AMissingShapeOrPointIsReportedUnderTheOperationAndMeetsNothing)
{
    doc->Add_Arc(0, 0, 10, 0, 90, 1, 7, 0, false);
    doc->Add_Rect(0, 0, 10, 20, 1, 7, 0, false);
    Obj(2).LPoints.resize(1);
    doc->Add_Arc(0, 0, 10, 0, 90, 1, 7, 0, false);
    Obj(3).LPoints.resize(2);
    const struct {
        const char* contexte;
        std::function<bool()> coupe;
    } cases[] = {
        {"WDessin:Intersection_Ligne_Oval", [&] { return doc->Intersection_Ligne_Oval(nullptr); }},
        {"WDessin:Intersection_Ligne_Rect", [&] { return doc->Intersection_Ligne_Rect(nullptr); }},
        {"WDessin:Intersection_Ligne_Rect", [&] { return doc->Intersection_Ligne_Rect(&Obj(2)); }},
        {"WDessin:Intersection_Ligne_Arc", [&] { return doc->Intersection_Ligne_Arc(nullptr, true) >= 0; }},
        {"WDessin:Intersection_Ligne_Arc", [&] { return doc->Intersection_Ligne_Arc(&Obj(3), false) >= 0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.contexte);
        // The crossings of a call that went well stay no longer.
        Charge({-20, 5, 20, 5});
        ASSERT_EQ(doc->Intersection_Ligne_Arc(&Obj(1), true), 1);
        crashes.Clear();
        Charge({-20, 5, 20, 5});
        EXPECT_FALSE(c.coupe());
        EXPECT_THAT(crashes.Where(), ElementsAre(c.contexte));
        EXPECT_TRUE(Registres({-20, 5, 20, 5}));
        if (std::string(c.contexte) == "WDessin:Intersection_Ligne_Arc") {
            EXPECT_THAT(doc->Pts_Sol, IsEmpty());
        }
    }
}

} // namespace
