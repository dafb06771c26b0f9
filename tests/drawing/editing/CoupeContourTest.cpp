// Trimming lines at polygons and at splines' computed curves: one algorithm,
// so every case runs against both.
#include "drawing/editing/CoupeFixture.h"

#include "drawing/FamillesDegenerees.h"
#include "drawing/GeometrieReference.h"

#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// The reference outline of a case, as a polygon or as a spline whose curve
// it is.
enum class Forme { Polygone, Spline };

class CoupeContour : public CoupeFixture, public ::testing::WithParamInterface<Forme> {
protected:
    // The outline added; cut(i, removeInside, removeOutside, extend) cuts
    // line i at it.
    std::function<void(std::int64_t, bool, bool, bool)> Contour(const std::vector<Point>& points)
    {
        if (GetParam() == Forme::Polygone) {
            const Objet_Dessin* poly = Polygone(points);
            return [this, poly](std::int64_t i, bool ri, bool ro, bool ex) {
                doc->CutLinesWithPolygon(i, poly, ri, ro, ex);
            };
        }
        const Objet_Spline* spline = SplineDeCourbe(points);
        return [this, spline](std::int64_t i, bool ri, bool ro, bool ex) {
            doc->CutLinesWithSpline(i, spline, ri, ro, ex);
        };
    }
};


// A case of CasCoupe with its outline.
struct Cas {
    std::string quoi;
    std::vector<Point> contour;
    Segment ligne;
    bool removeInside, removeOutside, extend;
    bool marquee;
    Segment apres;
    std::vector<Segment> morceaux;

    CasCoupe Coupe() const { return {quoi, ligne, removeInside, removeOutside, extend, marquee, apres, morceaux}; }
};

const std::vector<Point> kCarre = {{10, 10}, {20, 10}, {20, 20}, {10, 20}};
const std::vector<Point> kCarreFerme = {{10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}};
// A U whose notch, x from 10 to 20 and y beyond 10, lies outside.
const std::vector<Point> kU = {{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}, {0, 0}};

const std::vector<Cas> kCas = {
    // An end on the outline makes no piece of no length.
    {"end on the left side, inside removed", kCarre, {{10, 15}, {30, 15}}, true, false, false, true,
     {{10, 15}, {30, 15}}, {{{20, 15}, {30, 15}}}},
    {"end on the left side, outside removed", kCarreFerme, {{10, 15}, {30, 15}}, false, true, false, true,
     {{10, 15}, {30, 15}}, {{{10, 15}, {20, 15}}}},
    {"from a side inwards, inside removed", kCarre, {{10, 15}, {15, 15}}, true, false, false, true,
     {{10, 15}, {15, 15}}, {}},
    {"one crossing, inside removed", kCarreFerme, {{0, 15}, {15, 15}}, true, false, false, true,
     {{0, 15}, {15, 15}}, {{{0, 15}, {10, 15}}}},
    {"one crossing, every piece kept", kCarreFerme, {{0, 15}, {15, 15}}, false, false, false, true,
     {{0, 15}, {15, 15}}, {{{0, 15}, {10, 15}}, {{10, 15}, {15, 15}}}},
    {"one crossing, outside removed", kCarre, {{0, 15}, {15, 15}}, false, true, false, true, {{0, 15}, {15, 15}},
     {{{10, 15}, {15, 15}}}},
    {"one crossing, everything removed", kCarre, {{0, 15}, {15, 15}}, true, true, false, true, {{0, 15}, {15, 15}},
     {}},
    {"outside, no crossing, inside and outside removed", kCarre, {{0, 30}, {30, 30}}, true, true, false, false,
     {{0, 30}, {30, 30}}, {}},
    {"outside, no crossing, nothing removed", kCarre, {{0, 30}, {30, 30}}, false, false, false, true,
     {{0, 30}, {30, 30}}, {}},
    {"inside, inside removed", kCarre, {{12, 15}, {18, 15}}, true, false, true, true, {{12, 15}, {18, 15}}, {}},
    {"inside, stretched both ways", kCarre, {{12, 15}, {18, 15}}, false, false, true, false, {{10, 15}, {20, 15}},
     {}},
    {"inside near the right side, stretched to it only", kCarre, {{16, 15}, {19, 15}}, false, false, true, false,
     {{16, 15}, {20, 15}}, {}},
    {"pointing at it, grown to it", kCarre, {{0, 15}, {5, 15}}, true, false, true, false, {{0, 15}, {10, 15}}, {}},
    {"pointing at it, infinite line misses", kCarre, {{0, 35}, {5, 35}}, true, false, true, false,
     {{0, 35}, {5, 35}}, {}},
    {"one end inside, grown to the outline before the split", kCarre, {{5, 15}, {15, 15}}, false, true, true, true,
     {{5, 15}, {20, 15}}, {{{10, 15}, {20, 15}}}},
    // Each vertex is found once for each of its edges, and makes one break.
    {"diagonal through two vertices, inside removed", kCarreFerme, {{5, 5}, {25, 25}}, true, false, false, true,
     {{5, 5}, {25, 25}}, {{{5, 5}, {10, 10}}, {{20, 20}, {25, 25}}}},
    {"touching a vertex from outside", kCarre, {{15, 5}, {25, 15}}, true, false, false, true, {{15, 5}, {25, 15}},
     {{{15, 5}, {20, 10}}, {{20, 10}, {25, 15}}}},
    // The line enters the triangle at its vertex (0.7, 0.4): computed from
    // the edges' slopes, that crossing fell outside both edges, and the
    // inside stretch was kept with the outside one before it.
    {"entering at a vertex", {{0.9, 0}, {0.7, 0.4}, {0.8, 1.0}, {0.9, 0}}, {{0.3, 0}, {0.7 + 0.4, 0.8}}, true, false,
     false, true, {{0.3, 0}, {0.7 + 0.4, 0.8}}, {{{0.3, 0}, {0.7, 0.4}}, {{93.0 / 110, 6.0 / 11}, {0.7 + 0.4, 0.8}}}},
    // Ends a twentieth of a point beyond two sides, and a line across two
    // sides half a point from the vertex between them: far from the origin,
    // places along the line within a share of the coordinates, a point at
    // 1e9, were one, and that vertex was on the line.
    {"a twentieth beyond both sides, inside removed", kCarre, {{9.95, 15}, {20.05, 15}}, true, false, false, true,
     {{9.95, 15}, {20.05, 15}}, {{{9.95, 15}, {10, 15}}, {{20, 15}, {20.05, 15}}}},
    {"half a point from a vertex, inside removed", {{20, -10}, {40, -10}, {30, 0.5}}, {{0, 0}, {50, 0}}, true, false,
     false, true, {{0, 0}, {50, 0}}, {{{0, 0}, {29.523809523809526, 0}}, {{30.476190476190474, 0}, {50, 0}}}},
    {"in the notch, grown to both sides of it", kU, {{12, 20}, {18, 20}}, true, false, true, false, {{10, 20}, {20, 20}},
     {}},
    {"in the notch near its right side, grown to it alone", kU, {{17, 20}, {19, 20}}, true, false, true, false,
     {{17, 20}, {20, 20}}, {}},
    {"across the notch, outside pieces kept", kU, {{-5, 20}, {35, 20}}, true, false, false, true, {{-5, 20}, {35, 20}},
     {{{-5, 20}, {0, 20}}, {{10, 20}, {20, 20}}, {{30, 20}, {35, 20}}}},
    {"across the notch from inside, outside end grown first", kU, {{15, 20}, {25, 20}}, true, false, true, true,
     {{10, 20}, {25, 20}}, {{{10, 20}, {20, 20}}}},
    // Outside, its extension along a side of a triangle on tenths: it used
    // to end at (-24, -14.8), on no side.
    {"extension along a side, grown to its nearer vertex", {{-25, -17.4}, {-28, -25.2}, {-21.3, -24.1}},
     {{-22, -9.6}, {-23, -12.2}}, true, false, true, false, {{-22, -9.6}, {-25, -17.4}}, {}},
    // Outside, its extension touching the triangle only at a vertex: both
    // ends used to move onto two copies of it.
    {"extension touching a vertex, grown to it", {{-19.9, -14.2}, {-27.4, -20.9}, {-12.6, -30.5}},
     {{-38.8, -9.3}, {-28, -12.1}}, true, false, true, false, {{-38.8, -9.3}, {-19.9, -14.2}}, {}},
};

// The same wherever the outline lies: each case moved to 1e8 and 1e9 leaves
// every end within 0.01 of where it leaves it at the origin.
TEST_P(CoupeContour, EachSituationUnderEachOption)
{
    const auto deplace = [](const Point& p, double d) { return Point{p.x + d, p.y + d}; };
    const auto deplaceSegment = [&](const Segment& s, double d) { return Segment{deplace(s.p0, d), deplace(s.p1, d)}; };
    for (const Cas& cas : kCas)
        for (const double d : {0.0, 1e8, 1e9}) {
            SCOPED_TRACE(::testing::Message() << cas.quoi << " at " << d);
            Cas c = cas;
            for (Point& p : c.contour)
                p = deplace(p, d);
            c.ligne = deplaceSegment(c.ligne, d);
            c.apres = deplaceSegment(c.apres, d);
            for (Segment& m : c.morceaux)
                m = deplaceSegment(m, d);
            doc = NewDocument();
            const auto coupe = Contour(c.contour);
            const auto i = Ligne(c.ligne);
            coupe(i, c.removeInside, c.removeOutside, c.extend);
            ExpectCut(c.Coupe(), i, d == 0 ? 1e-9 : 0.01);
            EXPECT_FALSE(Obj(i - 1).Selected) << "the outline is never marked";
        }
    EXPECT_TRUE(crashes.Reports().empty());
}

// Trimming with extend, the inside removed, on tenths and hundredths: a line
// outside whose extension runs along a side, touches a triangle only at a
// vertex, or passes through the knot of a bow tie between its lobes, grows
// to the nearer point of the outline and stops there, in either direction
// and with the outline in either order (a spline's curve closed by repeating
// its first point, a polygon by its implied edge). The extension used to end
// on a point of no side, or, at a point found as two copies rounded their
// own ways, to move both ends there, leaving a line of no length.
TEST_P(CoupeContour, AnExtensionAlongASideOrToAVertexReachesTheVertex)
{
    Reference::Hasard h(4102);
    const std::pair<Reference::Rencontre, const char*> rencontres[] = {
        {Reference::Rencontre::LeLong, "along a side"},
        {Reference::Rencontre::Sommet, "touching a vertex"},
        {Reference::Rencontre::Noeud, "through the knot of a bow tie"}};
    for (const int pas : {10, 100}) {
        for (const auto& [rencontre, nom] : rencontres) {
            std::ostringstream rang;
            rang << nom << " on steps of 1/" << pas;
            Reference::Juge_Cas<Reference::Prolongement>(
                rang.str(), Reference::Prolongements_Grille(h, pas, rencontre, 600),
                [&](const Reference::Prolongement& c) {
                    doc = NewDocument();
                    std::vector<Point> contour = c.contour;
                    if (GetParam() == Forme::Spline)
                        contour.push_back(contour.front());
                    const auto coupe = Contour(contour);
                    const auto i = Ligne(c.A.x, c.A.y, c.B.x, c.B.y);
                    coupe(i, true, false, true);
                    const Segment attendu{c.A_prolonge, c.B_prolonge};
                    if (!Obj(i).Selected && doc->Dim_Liste == i && SameSegment(Ends(i), attendu))
                        return std::string();
                    std::ostringstream s;
                    s.precision(17);
                    s << "line " << Reference::Texte(c.A, c.B) << ", outline" << Reference::Texte(c.contour);
                    s << ": became " << Reference::Texte(Ends(i).p0, Ends(i).p1) << (Obj(i).Selected ? " marked" : "")
                      << ", not " << Reference::Texte(attendu.p0, attendu.p1);
                    return s.str();
                });
        }
    }
    EXPECT_TRUE(crashes.Reports().empty());
}

INSTANTIATE_TEST_SUITE_P(Formes, CoupeContour, ::testing::Values(Forme::Polygone, Forme::Spline),
                         [](const auto& info) { return info.param == Forme::Polygone ? "Polygone" : "Spline"; });

class CoupeContourSeul : public CoupeFixture {};

// The edge table belongs to the outline: one left by another outline is
// reported rather than answering for that outline.
TEST_F(CoupeContourSeul, AnEdgeTableOfAnotherOutlineIsReported)
{
    // The other outline with more points, then with as many.
    const std::vector<Point> kCarreDecale = {{15, 10}, {25, 10}, {25, 20}, {15, 20}};
    for (const auto* autre : {&kU, &kCarreDecale}) {
        SCOPED_TRACE(autre->size());
        doc->Init_Dessin();
        crashes.Clear();
        const Objet_Dessin* carre = Polygone(kCarre);
        Polygone(*autre);
        const auto i = Ligne(0, 15, 30, 15);
        doc->CutLinesWithPolygon(i, carre, true, false, false);
        EXPECT_EQ(crashes.Where(), std::vector<std::string>{"WDessin:CutLinesWithPolygon"});
        EXPECT_EQ(doc->Dim_Liste, i);
        EXPECT_TRUE(SameSegment(Ends(i), {{0, 15}, {30, 15}}));
        EXPECT_FALSE(Obj(i).Selected);
        EXPECT_TRUE(Invariants());
    }
}

TEST_F(CoupeContourSeul, ASplineIsCutAtItsComputedCurve)
{
    // A closed spline through four points about (50, 50): its curve bulges
    // beyond the square of its control points.
    doc->Add_Spline(30, 50, 50, 30, 1, 7, 0, false);
    auto& spline = dynamic_cast<Objet_Spline&>(Obj(doc->Dim_Liste));
    spline.LPoints = {{30, 50}, {50, 30}, {70, 50}, {50, 70}, {30, 50}};
    spline.Min_Max();
    Geometrie::Construc_TabEquaDroite(&spline);
    const auto i = Ligne(0, 50, 100, 50);
    doc->CutLinesWithSpline(i, &spline, true, false, false);
    const std::vector<Segment> pieces = Appended(i + 1);
    ASSERT_EQ(pieces.size(), 2u);
    // The horizontal through the middle meets the curve at the control
    // points (30, 50) and (70, 50), which the curve passes through.
    EXPECT_TRUE(SameSegment(pieces[0], {{0, 50}, {30, 50}}, 1e-6));
    EXPECT_TRUE(SameSegment(pieces[1], {{70, 50}, {100, 50}}, 1e-6));
    EXPECT_TRUE(Obj(i).Selected);
    EXPECT_TRUE(Invariants());
}

} // namespace
