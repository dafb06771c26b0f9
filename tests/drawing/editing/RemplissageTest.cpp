// The hatching and texture-fill commands and the hatching of polygons,
// splines and arcs: which shapes are filled, what is cut out, the texture
// objects made, and the selection and temporaries after them.
#include "drawing/document/LecteurFichierDessin.h"
#include "drawing/base/TTexture.h"
#include "drawing/editing/EditingFixture.h"
#include "drawing/editing/BornesReduites.h"
#include "drawing/editing/Limites_Remplissage.h"
#include "drawing/editing/Travail_Remplissage.h"
#include "drawing/editing/JugeHachures.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/objects/Objet_Arc.h"
#include "drawing/objects/Objet_Polygon.h"
#include "drawing/objects/Objet_Spline.h"
#include "drawing/objects/Objet_Texture.h"
#include "drawing/settings/WDModule1.h"
#include "platform/FolderItem.h"
#include "platform/TestEnvironment.h"
#include "platform/TestHooks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// One segment of a texture: entries 2k and 2k+1 of Tabx and Taby taken together.
struct Seg {
    Point a, b;
};

// Adds shapes to doc and returns each new shape's index, which is Dim_Liste right after the add,
// as each add puts its object at the end of the list. It also reads a texture object's flat
// coordinate arrays back as segments.
class Remplissage : public EditingFixture {
protected:
    std::int64_t Rect(double x1, double y1, double x2, double y2)
    {
        // The value returned below is only the rectangle's index because Add_Rect appends and
        // nothing else is added in between.
        doc->Add_Rect(x1, y1, x2, y2, 1, 7, 0, false);
        return doc->Dim_Liste;
    }

    std::int64_t Polygone(const std::vector<Point>& pts)
    {
        // pts must hold at least one point, since pts[0] starts the polygon. Each further point is
        // appended in order. Closing is left to the caller: Etoile and Ronde repeat the first
        // point.
        doc->Add_Polygon(pts[0].x, pts[0].y, 1, 7, 0, false);
        for (std::size_t i = 1; i < pts.size(); ++i)
            doc->Add_PointToPolygon(pts[i].x, pts[i].y);
        return doc->Dim_Liste;
    }

    // A closed star of 2n points about (cx, cy), alternately r and R away.
    std::int64_t Etoile(double cx, double cy, double r, double R, int n)
    {
        std::vector<Point> pts;
        for (int i = 0; i < 2 * n; ++i) {
            // The 2n points lie pi/n apart and so make one whole turn. The 0.1 offset puts the
            // first vertex at 0.1 rad rather than on the x axis; for n = 7 the step is about 0.449
            // rad.
            const double a = M_PI * i / n + 0.1;
            // Even indices sit at R and odd ones at r, so with R > r the even points are the tips.
            const double d = i % 2 == 0 ? R : r;
            pts.push_back({cx + d * std::cos(a), cy + d * std::sin(a)});
        }
        // Repeating the first vertex closes the outline, giving 2n + 1 points.
        pts.push_back(pts.front());
        return Polygone(pts);
    }

    // The teeth come from Points_Peigne with bout passed through. The bound cases below pass NaN
    // or an infinity as bout to put a non-finite vertex into the comb.
    std::int64_t Peigne(int dents, double bout = 1000) { return Polygone(Points_Peigne(dents, bout)); }

    // A round polygon of n vertices, radius 450 about (500, 500).
    std::int64_t Ronde(int n)
    {
        std::vector<Point> pts;
        // i runs from 0 to n inclusive, so the last point comes back to angle 2π and the ring has
        // n + 1 points.
        for (int i = 0; i <= n; ++i)
            pts.push_back({500 + 450 * std::cos(2 * M_PI * i / n), 500 + 450 * std::sin(2 * M_PI * i / n)});
        return Polygone(pts);
    }

    // Reads the fixture's own document; the static overload serves documents made with
    // NewDocument.
    const Objet_Texture& Texture(std::int64_t index) { return Texture(*doc, index); }

    static const Objet_Texture& Texture(const WDessin& d, std::int64_t index)
    {
        // at() throws on an index past the list. dynamic_cast gives null when the object there is
        // not a texture.
        const auto* t = dynamic_cast<const Objet_Texture*>(d.Liste_Objet.at(static_cast<std::size_t>(index)).get());
        EXPECT_NE(t, nullptr) << "object " << index << " is no texture";
        return *t;
    }

    static std::vector<Seg> Segments(const Objet_Texture& t)
    {
        EXPECT_EQ(t.Tabx.size(), t.Taby.size());
        std::vector<Seg> s;
        // Entries go in pairs, and a trailing odd entry is dropped by i + 1 < size: 5 entries give
        // 2 segments.
        for (std::size_t i = 0; i + 1 < t.Tabx.size(); i += 2)
            s.push_back({{t.Tabx[i], t.Taby[i]}, {t.Tabx[i + 1], t.Taby[i + 1]}});
        return s;
    }
};

TEST_F(Remplissage, AnEmptySelectionChangesNothing)
{
    // The rectangle is drawn but never listed, so neither command has anything to fill. The two
    // entries put in GTabx must still be there afterwards.
    Rect(0, 0, 100, 50);
    WDModule1::GTabx = {1, 2};
    WDModule1::GTaby = {3, 4};
    doc->DoHachure(0, 10, 0, false);
    doc->DoTextures(0);
    EXPECT_EQ(doc->Dim_Liste, 1);
    EXPECT_EQ(WDModule1::GTabx.size(), 2u);
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

TEST_F(Remplissage, ARectangleGetsOneTextureOfItsBoxsLines)
{
    const std::int64_t r = Rect(0, 0, 100, 50);
    Listed({r});
    // A 100 by 50 box at angle 0 and spacing 10 gets the interior lines y = 40, 30, 20, 10, top
    // first. None lies on the edges y = 0 or y = 50.
    doc->DoHachure(0, 10, 0, false);
    ASSERT_EQ(doc->Dim_Liste, 2);
    const auto s = Segments(Texture(2));
    ASSERT_EQ(s.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        // i = 0 gives 40 and i = 3 gives 10; each line spans the whole width, from x 0 to 100.
        EXPECT_EQ(s[i].a.y, 40 - 10.0 * static_cast<double>(i));
        EXPECT_EQ(s[i].a.x, 0);
        EXPECT_EQ(s[i].b.x, 100);
    }
    EXPECT_EQ(Texture(2).CLine, 7);
    EXPECT_EQ(Texture(2).Num_Layer, doc->Actif_Layer);
    // Afterwards the shape is deselected and GTabx is empty, since the lines now live in texture
    // 2.
    EXPECT_FALSE(Obj(r).Selected);
    EXPECT_EQ(doc->NbSelected, 0);
    EXPECT_TRUE(WDModule1::GTabx.empty());
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

TEST_F(Remplissage, InnerShapesAreCutOutAndOnlyTheOuterOneIsFilled)
{
    // A holds B, which holds C. Only A lies outside every other shape, so a single texture is
    // added, at index 4. B is cut out of A's fill, and C sits in that hole and is not filled
    // again.
    const std::int64_t a = Rect(0, 0, 200, 200);
    const std::int64_t b = Rect(50, 50, 150, 150);
    const std::int64_t c = Rect(80, 80, 120, 120);
    Listed({a, b, c});
    doc->DoHachure(M_PI / 4, 7, 0, false);
    ASSERT_EQ(doc->Dim_Liste, 4); // A only: C is no island
    const auto s = Segments(Texture(4));
    ASSERT_GT(s.size(), 30u);
    // The inequalities are strict, so segments that merely reach B's border pass.
    const auto inB = [](double x, double y) { return x > 50 && x < 150 && y > 50 && y < 150; };
    for (const Seg& g : s)
        EXPECT_FALSE(inB((g.a.x + g.b.x) / 2, (g.a.y + g.b.y) / 2));
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

TEST_F(Remplissage, OverlappingShapesLeaveTheOverlapEmptyAndEqualBoxesFillNothing)
{
    // A and B cross, so neither lies inside the other. Each is filled and cut by the other, which
    // adds textures 3 and 4.
    const std::int64_t a = Rect(0, 0, 100, 100);
    const std::int64_t b = Rect(50, 50, 150, 150);
    Listed({a, b});
    doc->DoHachure(0.3, 5, 0, false);
    ASSERT_EQ(doc->Dim_Liste, 4);
    // The last selected first.
    for (const std::int64_t t : {3, 4})
        for (const Seg& g : Segments(Texture(t))) {
            const double x = (g.a.x + g.b.x) / 2, y = (g.a.y + g.b.y) / 2;
            EXPECT_FALSE(x > 50 && x < 100 && y > 50 && y < 100);
        }
    // Texture 3 begins at x 50 or more, so it is B's: B was listed last and is filled first.
    EXPECT_GE(Segments(Texture(3)).front().a.x, 50);

    const std::int64_t c = Rect(300, 300, 400, 400);
    // Two equal boxes each count as inside the other, so neither is outside and no texture is
    // added. Dim_Liste grows from 4 to 6 by the two rectangles alone.
    const std::int64_t d = Rect(300, 300, 400, 400);
    Listed({c, d});
    doc->DoHachure(0.3, 5, 0, false);
    EXPECT_EQ(doc->Dim_Liste, 6);
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

TEST_F(Remplissage, HatchedPolygonsSplinesAndArcsKeepTheirLinesInside)
{
    const std::int64_t etoile = Etoile(200, 200, 60, 150, 7);
    // The spline is made with a placeholder box and then given its own points. Min_Max is run
    // after LPoints is replaced so that the box read below matches the new points.
    doc->Add_Spline(0, 0, 10, 10, 1, 7, 0, false);
    auto& spline = dynamic_cast<Objet_Spline&>(Obj(doc->Dim_Liste));
    spline.LPoints = {{420, 20}, {560, 60}, {600, 200}, {470, 160}, {430, 240}, {420, 20}};
    spline.Min_Max();
    const std::int64_t courbe = doc->Dim_Liste;
    doc->Add_Arc(700, 200, 120, 30, 250, 1, 7, 0, false);
    const std::int64_t arc = doc->Dim_Liste;

    // The reference judges the star by its vertices, the spline by LocalPoints rather than the
    // LPoints set above, and the arc by its three stored points. The polygon and spline are judged
    // with a margin of 5 and the arc with none, matching the boxes the companions hatch.
    const Objet_Dessin& a = Obj(arc);
    const struct {
        std::int64_t index;
        double marge;
        Reference::Forme forme;
    } cases[] = {
        {etoile, 5, Reference::Contour(Obj(etoile).LPoints)},
        {courbe, 5, Reference::Contour(spline.LocalPoints)},
        {arc, 0, Reference::Secteur(a.LPoints[0].x, a.LPoints[0].y, a.LPoints[1].x, a.LPoints[1].y, a.LPoints[2].x)},
    };
    for (const auto& c : cases) {
        for (const double angle : {M_PI / 4, -0.4, 0.0, M_PI / 2}) {
            // Each angle must add exactly one texture, so its index is Dim_Liste.
            const std::int64_t avant = doc->Dim_Liste;
            Listed({c.index});
            doc->DoHachure(angle, 4.5, 0, false);
            ASSERT_EQ(doc->Dim_Liste, avant + 1) << c.index;
            const Objet_Dessin& f = Obj(c.index);
            std::vector<Reference::Morceau> pieces;
            for (const Seg& g : Segments(Texture(doc->Dim_Liste)))
                pieces.push_back({g.a, g.b});
            EXPECT_EQ(Reference::Ecart_Hachures(
                          c.forme, {f.Min_x - c.marge, f.Min_y - c.marge, f.Max_x + c.marge, f.Max_y + c.marge}, angle,
                          4.5, false, pieces),
                      "")
                << c.index << " at " << angle;
            // Deleting that texture restores the drawing, so the next angle starts from the same
            // three shapes.
            doc->Delete_Objet(doc->Dim_Liste);
        }
    }
    EXPECT_TRUE(crashes.Reports().empty());
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

TEST_F(Remplissage, FourLinesClosingASquareAreHatchedThroughATemporaryPolygon)
{
    // The four lines close a square and are hatched as one outline. The fifth line adds no
    // texture, so only index 6 is new.
    doc->Add_Line(0, 0, 100, 0, 1, 7, false, false);
    doc->Add_Line(100, 0, 100, 100, 1, 7, false, false);
    doc->Add_Line(100, 100, 0, 100, 1, 7, false, false);
    doc->Add_Line(0, 100, 0, 0, 1, 7, false, false);
    doc->Add_Line(300, 0, 400, 50, 1, 7, false, false); // meets no other
    Listed({1, 2, 3, 4, 5});
    doc->DoHachure(M_PI / 4, 10, 0, false);
    ASSERT_EQ(doc->Dim_Liste, 6);
    const auto s = Segments(Texture(6));
    EXPECT_GT(s.size(), 10u);
    for (const Seg& g : s)
        for (const Point& p : {g.a, g.b})
            EXPECT_TRUE(p.x >= -1e-9 && p.x <= 100 + 1e-9 && p.y >= -1e-9 && p.y <= 100 + 1e-9);
    // The lines are not replaced by the polygon the hatch used.
    for (std::int64_t i = 1; i <= 5; ++i)
        EXPECT_EQ(Obj(i).LPoints.size(), 2u) << "line " << i << " stays a line";
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

TEST_F(Remplissage, ARoundedRectangleIsHatchedInsideItsRoundedOutline)
{
    // With a corner diameter of 60, the rounded corner's closest point to the origin is 30√2 − 30
    // ≈ 12.4 away. Every endpoint must therefore stay more than 10 from (0, 0).
    doc->Add_RRect(0, 0, 100, 100, 60, 60, 1, 7, 0, false);
    Listed({1});
    doc->DoHachure(-M_PI / 4, 3, 0, false);
    ASSERT_EQ(doc->Dim_Liste, 2);
    for (const Seg& g : Segments(Texture(2)))
        for (const Point& p : {g.a, g.b}) // clear of the corner's cut
            EXPECT_GT(std::hypot(p.x, p.y), 10) << p.x << "," << p.y;
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

TEST_F(Remplissage, TexturesTakeTheActiveLayersColourAndTextsFillNothing)
{
    // Layer 0 is given colour 5 with its flag set, and the texture takes CLine 5 instead of the 7
    // the rectangle was drawn with. This relies on layer 0 being the active one here.
    doc->Tab_Layers[0]->Couleur = 5;
    doc->Tab_Layers[0]->Fl_Color = true;
    const std::int64_t r = Rect(0, 0, 100, 50);
    doc->Add_String("Poteau", 10, 10, 12, 0, false, false, false, 7, 0, "Geneva", false, 0);
    Listed({r, 2});
    doc->DoHachure(0, 10, 0, false);
    // Three objects means one texture: the text adds none, yet it still ends up deselected.
    ASSERT_EQ(doc->Dim_Liste, 3);
    EXPECT_EQ(Texture(3).CLine, 5);
    EXPECT_FALSE(Obj(2).Selected);
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

TEST_F(Remplissage, AGroupedShapeIsClippedToItselfAlone)
{
    // Selecting the star would bring its group, or with group number 0
    // every ungrouped object: the clipping took the first closed shape
    // among them, the rectangle.
    const std::int64_t r = Rect(0, 0, 50, 50);
    // The star's vertices lie at least 80 from x = 0 and the rectangle ends at x = 50. Every hatch
    // x above 60 therefore shows that the rectangle was not used to clip.
    const std::int64_t etoile = Etoile(200, 200, 50, 120, 5);
    for (const std::int64_t groupe : {0, 4}) {
        Group(groupe, {etoile});
        // For group 4 both shapes share the group; for 0 both stay ungrouped.
        if (groupe != 0)
            Group(groupe, {r, etoile});
        // GTabx is cleared each round so that the check reads only this round's lines.
        WDModule1::GTabx.clear();
        WDModule1::GTaby.clear();
        const Objet_Dessin& e = Obj(etoile);
        doc->Hachure_Polygon(e.Min_x, e.Min_y, e.Max_x, e.Max_y, M_PI / 4, 6, 0, false, etoile);
        ASSERT_FALSE(WDModule1::GTabx.empty());
        for (const double x : WDModule1::GTabx)
            EXPECT_GT(x, 60) << "group " << groupe;
        EXPECT_EQ(doc->NbSelected, 0);
        EXPECT_TRUE(DocumentInvariants::Check(*doc));
    }
}

TEST_F(Remplissage, TheCompanionsHatchTheirShapesBox)
{
    const std::int64_t r = Rect(10, 10, 50, 30);
    // Returns the sorted y values of the lines laid, and clears both arrays for the next call.
    const auto lignes = [] {
        std::vector<double> y = WDModule1::GTaby;
        std::sort(y.begin(), y.end());
        WDModule1::GTabx.clear();
        WDModule1::GTaby.clear();
        return y;
    };
    // An arc's hatch covers exactly the box given, a polygon's the box grown
    // by 5; the rectangle clips both.
    doc->Hachure_Arc(10, 10, 50, 30, 0, 4, 0, false, r);
    // The arc walks down from its box top, 30, in steps of 4: 26, 22, 18, 14. The line at 10 lies
    // on the edge and is left out. Each y appears twice, once per endpoint.
    EXPECT_EQ(lignes(), (std::vector<double>{14, 14, 18, 18, 22, 22, 26, 26}));
    doc->Hachure_Polygon(10, 10, 50, 30, 0, 4, 0, false, r);
    // The polygon's box grown by 5 starts at 35, giving 31, 27, …, 11, 7. The rectangle keeps only
    // 27 down to 11.
    EXPECT_EQ(lignes(), (std::vector<double>{11, 11, 15, 15, 19, 19, 23, 23, 27, 27}));
    EXPECT_EQ(doc->Nb_groupe, 2);
    EXPECT_EQ(doc->NbSelected, 0);
    // Only object 1 exists, so index 9 is past the list. The call is caught and reported once,
    // under the method's name.
    doc->Hachure_Spline(10, 10, 50, 30, 0, 5, 0, false, 9);
    EXPECT_EQ(crashes.Where(), std::vector<std::string>{"WDessin:Hachure_Spline"});
}

TEST_F(Remplissage, TheCompanionsLeaveNoFlagOfTheSelectionTheyEmpty)
{
    using Compagnon = void (WDessin::*)(double, double, double, double, double, double, double, bool, std::int64_t);
    struct Case {
        const char* nom;
        Compagnon hachure;
    };
    for (const Case& c : {Case{"polygon", &WDessin::Hachure_Polygon}, Case{"spline", &WDessin::Hachure_Spline},
                          Case{"arc", &WDessin::Hachure_Arc}}) {
        SCOPED_TRACE(c.nom);
        // Reset for each companion, so the rectangle, line and polygon are always objects 1, 2 and
        // 3.
        doc->Init_Dessin();
        Rect(0, 0, 40, 40);
        doc->Add_Line(0, 50, 40, 50, 1, 7, false, false);
        const std::int64_t p = Polygone({{100, 100}, {160, 100}, {130, 150}, {100, 100}});
        // Everything is selected, so the companion has a full selection to empty.
        doc->Select_All();
        const Objet_Dessin& forme = Obj(p);
        ((*doc).*c.hachure)(forme.Min_x, forme.Min_y, forme.Max_x, forme.Max_y, 0.5, 10, 0, false, p);
        EXPECT_EQ(doc->NbSelected, 0);
        EXPECT_TRUE(DocumentInvariants::Check(*doc));
        // What the selection held can be selected again.
        doc->Selectionne_Objet(1, false);
        doc->Selectionne_Objet(2, false);
        EXPECT_EQ(Selection(), (std::vector<std::int64_t>{1, 2}));
        EXPECT_TRUE(DocumentInvariants::Check(*doc));
        WDModule1::GTabx.clear();
        WDModule1::GTaby.clear();
    }
    EXPECT_TRUE(crashes.Where().empty());
}

TEST_F(Remplissage, AHugeAngleLaysTheLinesOfItsTurnBackAndANonFiniteOneNone)
{
    // 1e300 radians is far beyond any whole number of degrees a 64-bit
    // integer holds: the angle was never turned back, and the walk never
    // ended.
    double tourne = std::fmod(1e300, M_PI);
    // The angle is folded into (-π/2, π/2], since a hatch at a and at a + π lays the same lines.
    // The hatch at 1e300 must match the one at this residue point for point.
    if (tourne > M_PI / 2)
        tourne -= M_PI;
    // Rebuilds a 100 by 100 square and hatches it. A result of 2 means a texture was added; 1
    // means none was.
    const auto hachure = [&](double angle) {
        doc->Init_Dessin();
        Listed({Rect(0, 0, 100, 100)});
        doc->DoHachure(angle, 5, 0, false);
        EXPECT_EQ(doc->NbSelected, 0);
        EXPECT_TRUE(DocumentInvariants::Check(*doc));
        return doc->Dim_Liste;
    };
    ASSERT_EQ(hachure(tourne), 2);
    const std::vector<Seg> attendu = Segments(Texture(2));
    ASSERT_EQ(hachure(1e300), 2);
    const std::vector<Seg> lu = Segments(Texture(2));
    ASSERT_EQ(lu.size(), attendu.size());
    for (std::size_t i = 0; i < lu.size(); ++i) {
        EXPECT_EQ(lu[i].a, attendu[i].a) << i;
        EXPECT_EQ(lu[i].b, attendu[i].b) << i;
    }
    const double infini = std::numeric_limits<double>::infinity();
    // NaN and both infinities lay nothing, and report no crash.
    for (const double angle : {std::nan(""), infini, -infini}) {
        SCOPED_TRACE(angle);
        EXPECT_EQ(hachure(angle), 1);
    }
    EXPECT_TRUE(crashes.Where().empty());
}

TEST_F(Remplissage, AMillionLinesOrCellsAreRefusedAndTheDrawingIsUnchanged)
{
    const std::int64_t r = Rect(0, 0, 1000, 1000);
    doc->Add_Line(0, 0, 2000, 0, 1, 7, false, false);
    Listed({r, 2});
    // At 45° the square's diagonal, 1000√2 ≈ 1414, at spacing 0.001 gives about 1.41 million
    // lines. The 0.5 cell over a box of 1000 gives 2000 by 2000 cells. Both fills are refused with
    // one message each, and the drawing, selection and GTabx are left as they were.
    doc->DoHachure(M_PI / 4, 0.001, 0, false);
    auto motif = std::make_shared<TTexture>();
    motif->Pasdeduplication = Point{0.5, 0.5};
    motif->New_Line(0, 0, 0.2, 0.2);
    WDModule1::Tab_Textures[3] = motif;
    doc->DoTextures(3);
    EXPECT_EQ(platform::TestHooks::MessageBoxes().size(), 2u);
    EXPECT_EQ(doc->Dim_Liste, 2);
    EXPECT_EQ(Selection(), (std::vector<std::int64_t>{r, 2}));
    EXPECT_TRUE(WDModule1::GTabx.empty());
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

// A drawing of each kind of part a fill takes, as it is selected before a
// fill: shapes alone, shapes inside and across one another, lines.
struct Scene {
    // The name shown in SCOPED_TRACE for the scene.
    const char* nom;
    // Draws the scene into the document it is given, so that each fill can replay it on a fresh
    // document.
    std::function<void(WDessin&)> dessine;
};

std::vector<Scene> Scenes()
{
    // Starts at angle 0.1 on radius R; its last point, at i = 2n, returns to that angle and closes
    // the star.
    const auto etoile = [](WDessin& d, double cx, double cy, double r, double R, int n) {
        d.Add_Polygon(cx + R * std::cos(0.1), cy + R * std::sin(0.1), 1, 7, 0, false);
        for (int i = 1; i <= 2 * n; ++i) {
            const double a = M_PI * i / n + 0.1;
            const double rayon = i % 2 == 0 ? R : r;
            d.Add_PointToPolygon(cx + rayon * std::cos(a), cy + rayon * std::sin(a));
        }
    };
    return {
        {"a rectangle", [](WDessin& d) { d.Add_Rect(0, 0, 100, 60, 1, 7, 0, false); }},
        {"an oval", [](WDessin& d) { d.Add_Oval(0, 0, 100, 60, 1, 7, 0, false); }},
        {"a sector of 250 degrees", [](WDessin& d) { d.Add_Arc(60, 60, 50, 30, 250, 1, 7, 0, false); }},
        {"a star", [=](WDessin& d) { etoile(d, 60, 60, 15, 55, 12); }},
        {"a spline",
         [](WDessin& d) {
             d.Add_Spline(0, 0, 10, 10, 1, 7, 0, false);
             auto& s = dynamic_cast<Objet_Spline&>(*d.Liste_Objet.back());
             s.LPoints = {{20, 20}, {160, 60}, {100, 200}, {70, 60}, {30, 140}, {20, 20}};
             s.Min_Max();
         }},
        {"a rounded rectangle", [](WDessin& d) { d.Add_RRect(0, 0, 100, 70, 40, 30, 1, 7, 0, false); }},
        {"four lines closing a square",
         [](WDessin& d) {
             d.Add_Line(0, 0, 100, 0, 1, 7, false, false);
             d.Add_Line(100, 0, 100, 100, 1, 7, false, false);
             d.Add_Line(100, 100, 0, 100, 1, 7, false, false);
             d.Add_Line(0, 100, 0, 0, 1, 7, false, false);
         }},
        {"a star, an oval and a sector inside a rectangle",
         [=](WDessin& d) {
             d.Add_Rect(0, 0, 240, 160, 1, 7, 0, false);
             etoile(d, 60, 80, 15, 50, 9);
             d.Add_Oval(130, 20, 220, 70, 1, 7, 0, false);
             d.Add_Arc(175, 120, 30, 0, 270, 1, 7, 0, false);
         }},
        {"a rounded rectangle of 1 by 0 with corners of 200",
         [](WDessin& d) { d.Add_RRect(0, 0, 1, 0, 200, 200, 1, 7, 0, false); }},
        {"two squares of lines across each other",
         [](WDessin& d) {
             for (const double o : {0.0, 30.0}) {
                 d.Add_Line(o, o, o + 100, o, 1, 7, false, false);
                 d.Add_Line(o + 100, o, o + 100, o + 100, 1, 7, false, false);
                 d.Add_Line(o + 100, o + 100, o, o + 100, 1, 7, false, false);
                 d.Add_Line(o, o + 100, o, o, 1, 7, false, false);
             }
         }},
        {"six small triangles of lines side by side",
         [](WDessin& d) {
             for (int k = 0; k < 6; ++k) {
                 const double x = 10.0 * k;
                 d.Add_Line(x, 0, x + 8, 0, 1, 7, false, false);
                 d.Add_Line(x + 8, 0, x + 4, 6.8, 1, 7, false, false);
                 d.Add_Line(x + 4, 6.8, x, 0, 1, 7, false, false);
             }
         }},
        {"forty small ovals inside a rectangle",
         [](WDessin& d) {
             d.Add_Rect(0, 0, 240, 160, 1, 7, 0, false);
             for (int i = 0; i < 8; ++i)
                 for (int j = 0; j < 5; ++j)
                     d.Add_Oval(10 + 30 * i, 10 + 30 * j, 14 + 30 * i, 14 + 30 * j, 1, 7, 0, false);
         }},
        {"an oval and a star across a rectangle",
         [=](WDessin& d) {
             d.Add_Rect(0, 0, 100, 100, 1, 7, 0, false);
             d.Add_Oval(60, 20, 160, 80, 1, 7, 0, false);
             etoile(d, 20, 90, 10, 40, 7);
         }},
    };
}

TEST_F(Remplissage, TheWorkCountHoldsEverySegmentTheFillLays)
{
    auto motif = std::make_shared<TTexture>();
    motif->Pasdeduplication = Point{7, 5};
    motif->New_Line(0, 0, 7, 5);
    // The 29-long segment over cells 7 wide is cut at several cell borders, so the count must
    // include each of its pieces.
    motif->New_Line(1, 2.5, 30, 2.5); // across four cells
    motif->New_Line(3, -4, 3, 9);
    WDModule1::Tab_Textures[4] = motif;
    const struct {
        double angle, s1, s2;
        bool cross;
    } familles[] = {{M_PI / 4, 3, 0, false}, {0, 2, 0, true}, {-0.3, 1.5, 4, false}, {M_PI / 2, 2.5, 0, false}};
    for (const Scene& scene : Scenes()) {
        SCOPED_TRACE(scene.nom);
        const auto remplie = [&](const std::function<void(WDessin&)>& remplit) {
            auto d = NewDocument();
            scene.dessine(*d);
            // The selection is built by hand with the leading 0 slot, every Selected flag set and
            // NbSelected equal to the count, as the fills expect.
            d->Liste_Selected = {0};
            for (std::int64_t i = 1; i <= d->Dim_Liste; ++i) {
                d->Liste_Objet[static_cast<std::size_t>(i)]->Selected = true;
                d->Liste_Selected.push_back(i);
            }
            d->NbSelected = d->Dim_Liste;
            const std::int64_t avant = d->Dim_Liste;
            remplit(*d);
            double segments = 0;
            // Only textures from avant + 1 on are counted, that is, what this fill added.
            for (std::int64_t i = avant + 1; i <= d->Dim_Liste; ++i)
                segments += static_cast<double>(Segments(Texture(*d, i)).size());
            // The bound is judged on this count: a segment laid uncounted
            // would let a fill run past it.
            EXPECT_GT(segments, 0);
            // Travail_Remplissage::Dernier() reports the fill just run, and its segment count must
            // equal the segments actually laid.
            EXPECT_EQ(segments, Travail_Remplissage::Dernier().segments);
            d->Close();
        };
        for (const auto& f : familles)
            remplie([&](WDessin& d) { d.DoHachure(f.angle, f.s1, f.s2, f.cross); });
        remplie([&](WDessin& d) { d.DoTextures(4); });
    }
    EXPECT_TRUE(platform::TestHooks::MessageBoxes().empty());
    EXPECT_TRUE(crashes.Reports().empty());
}

// Each fill runs under bounds a hundredth of the measured ones, on an input
// a hundredth as large where it passes one: the same bound is passed first,
// in a hundredth of the time.
TEST_F(Remplissage, FillsPastTheirSegmentBoundAreRefusedAndTheDrawingIsUnchanged)
{
    // Bornes_Reduites(kReduction) below divides every bound by this number.
    constexpr double kReduction = 100;
    // The exact texts of the refusal messages; each case must raise exactly one of them.
    const std::string hachures = "Hachurage impossible : ces hachures donneraient plus de deux millions et demi de segments.";
    const std::string motifs = "Remplissage impossible : ce motif donnerait plus d'un million de segments.";
    auto dix = std::make_shared<TTexture>();
    // Ten horizontal strokes of 0.9 in a cell just over 1 wide (1000/998). A box of 100 then holds
    // about 99 cells each way.
    dix->Pasdeduplication = Point{1000.0 / 998, 1000.0 / 998};
    for (int k = 0; k < 10; ++k)
        dix->New_Line(0, 0.1 * k, 0.9, 0.1 * k);
    WDModule1::Tab_Textures[5] = dix;
    const std::string hachures_finies =
        "Hachurage impossible : un contour a une coordonnée qui n'est pas un nombre fini.";
    const std::string motifs_finis = "Remplissage impossible : un contour a une coordonnée qui n'est pas un nombre fini.";
    const std::string calculs = "Hachurage impossible : ces hachures demanderaient trop de calculs pour ce contour.";
    const std::string motifs_calculs = "Remplissage impossible : ce motif demanderait trop de calculs pour ce contour.";
    auto pas_201 = std::make_shared<TTexture>();
    // One stroke per 2.01 cell.
    pas_201->Pasdeduplication = Point{2.01, 2.01};
    pas_201->New_Line(0, 0, 1, 0.5);
    WDModule1::Tab_Textures[7] = pas_201;
    const double nan = std::nan("");
    const double infini = std::numeric_limits<double>::infinity();
    // Hatches object 1 through the polygon companion, over its own box.
    const auto hachure_polygone = [](WDessin& d) {
        const Objet_Dessin& p = *d.Liste_Objet[1];
        d.Hachure_Polygon(p.Min_x, p.Min_y, p.Max_x, p.Max_y, 0.3, 50, 0, false, 1);
    };
    const struct {
        const char* nom;
        std::function<void()> dessine;
        std::function<void(WDessin&)> remplit;
        std::string message;
    } cases[] = {
        // The estimate was NaN, and NaN > bound false: 6.67 million pieces
        // laid in 399 s where the finite twin was refused.
        {"a comb of 1 000 teeth with a vertex that is no number", [=, this] { Peigne(1000, nan); },
         [](WDessin& d) { d.DoHachure(0, 0.135, 0, false); }, hachures_finies},
        // Each piece judged by a ray cast across the whole comb: the work
        // passes its bound before the segments do.
        {"its finite twin", [this] { Peigne(1000); }, [](WDessin& d) { d.DoHachure(0, 13.5, 0, false); },
         calculs},
        {"a comb with an infinite vertex, filled", [=, this] { Peigne(10, infini); },
         [](WDessin& d) { d.DoTextures(7); }, motifs_finis},
        {"a comb with a vertex that is no number, by the companions", [=, this] { Peigne(10, -infini); },
         hachure_polygone, hachures_finies},
        {"the same tiled by the companion", [=, this] { Peigne(10, nan); },
         [](WDessin& d) { d.Texture_Rect(0, 0, 1000, 1000, 7, 1); }, motifs_finis},
        {"a square of lines, one end no number",
         [=, this] {
             doc->Add_Line(0, 0, 100, 0, 1, 7, false, false);
             doc->Add_Line(100, 0, 100, 100, 1, 7, false, false);
             doc->Add_Line(100, 100, nan, 100, 1, 7, false, false);
         },
         [](WDessin& d) { d.DoHachure(0.3, 5, 0, false); }, hachures_finies},
        {"a rounded rectangle of an infinite corner diameter",
         [=, this] { doc->Add_RRect(0, 0, 100, 100, infini, 20, 1, 7, 0, false); },
         [](WDessin& d) { d.DoTextures(7); }, motifs_finis},
        // Corners wider than the box: each becomes an outline some 200
        // points across, where the stored box is 1 by 0 (with corners of
        // 2 000, 1 064 980 segments laid for a count of 30 592). Each of its
        // 10 000 cells crosses the outline's edges: the work passes its
        // bound before the segments.
        {"five rounded rectangles of 1 by 0 with corners of 200",
         [this] {
             for (int k = 0; k < 5; ++k)
                 doc->Add_RRect(0, 0, 1, 0, 200, 200, 1, 7, 0, false);
         },
         [](WDessin& d) { d.DoTextures(7); }, motifs_calculs},
        // The lines the texture held were cut by the 1 000 teeth into some
        // 1 000 segments each (10 000 lines: 197 s, 648 MB) for a count of
        // 6 008.
        {"a comb under 100 lines already laid",
         [this] {
             Peigne(1000);
             doc->Hachure_Rect(0, 0, 1000, 1000, 0, 10, 0, false);
         },
         hachure_polygone, calculs},
        // Each triangle is hatched over its own box grown by 5: 100 boxes of
        // some 9 430 lines, where the box of all the lines was counted once
        // (56 s at 943 000 lines a box); the lines laid pass the bound on
        // the work.
        {"100 triangles of lines of side 1e-4",
         [this] {
             for (int i = 0; i < 10; ++i)
                 for (int j = 0; j < 10; ++j) {
                     const double x = 2e-4 * i, y = 2e-4 * j;
                     doc->Add_Line(x, y, x + 1e-4, y, 1, 7, false, false);
                     doc->Add_Line(x + 1e-4, y, x + 0.5e-4, y + 0.866e-4, 1, 7, false, false);
                     doc->Add_Line(x + 0.5e-4, y + 0.866e-4, x, y, 1, 7, false, false);
                 }
         },
         [](WDessin& d) { d.DoHachure(M_PI / 4, 1.5e-3, 0, false); }, calculs},
        // Each line read against 1 000 edges (a million lines: 38 s).
        {"a round polygon of 1 000 vertices under 10 000 lines", [this] { Ronde(1000); },
         [](WDessin& d) { d.DoHachure(M_PI / 4, 910 * std::sqrt(2.0) / 9990, 0, false); }, calculs},
        // 99 by 99 cells pass the cell bound; their 99 000 segments pass
        // the bound on the segments held (999 by 999 cells, at the measured
        // bounds, laid 9.98 million in 11.5 s and 630 MB).
        {"10 000 cells of a ten-segment motif", [this] { Rect(0, 0, 100, 100); },
         [](WDessin& d) { d.DoTextures(5); }, motifs},
        {"the same tiled by the companion", [this] { Rect(0, 0, 100, 100); },
         [](WDessin& d) { d.Texture_Rect(0, 0, 100, 100, 5, 1); }, motifs},
        // 2 000 lines, each cut some 38 times by a star of 1 000 vertices.
        {"a star cut into 76 000 pieces", [this] { Etoile(500, 500, 300, 450, 500); },
         [](WDessin& d) { d.DoHachure(M_PI / 4, 910 * std::sqrt(2.0) / 2000, 0, false); }, hachures},
        {"the same hatched by the companion", [this] { Etoile(500, 500, 300, 450, 500); },
         [](WDessin& d) {
             const Objet_Dessin& p = *d.Liste_Objet[1];
             d.Hachure_Polygon(p.Min_x, p.Min_y, p.Max_x, p.Max_y, M_PI / 4, 910 * std::sqrt(2.0) / 2000, 0,
                               false, 1);
         },
         hachures},
        // Each box's lines under the bound on the segments held, 54 000 in
        // all past it (at the measured bounds, 600 000 a box, each under
        // the bound on the lines, and 5.4 million in all).
        {"nine boxes of 6 000 lines",
         [this] {
             // Nine 1000 by 1000 boxes set 2000 apart. A spacing of 1000/5999 gives about 6 000
             // lines per box and 54 000 in all.
             for (int k = 0; k < 9; ++k)
                 Rect(2000 * k, 0, 2000 * k + 1000, 1000);
         },
         [](WDessin& d) { d.DoHachure(0, 1000.0 / 5999, 0, false); }, hachures},
    };
    // Each case gets a fresh document and a reset of the message hooks, so exactly one message is
    // expected. doc must be replaced before c.dessine(), which draws into doc.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nom);
        platform::TestHooks::Reset();
        doc = NewDocument();
        c.dessine();
        // Every object is selected, and the refused fill must leave that selection exactly as it
        // was.
        std::vector<std::int64_t> tous;
        for (std::int64_t i = 1; i <= doc->Dim_Liste; ++i)
            tous.push_back(i);
        doc->Liste_Selected = {0};
        for (const std::int64_t i : tous) {
            Obj(i).Selected = true;
            doc->Liste_Selected.push_back(i);
        }
        doc->NbSelected = doc->Dim_Liste;
        const std::int64_t objets = doc->Dim_Liste;
        const std::int64_t groupes = doc->Nb_groupe;
        const std::size_t equations = Geometrie::Tab_EquaDroite.size();
        // The snapshot is taken after drawing, so lines laid while drawing (the comb under 100
        // lines) count as state that the refused fill must keep.
        const std::vector<double> tabx = WDModule1::GTabx;
        const std::vector<double> taby = WDModule1::GTaby;
        // Marker values that show whether the refused fill wrote these globals.
        Geometrie::CX1 = 1.5;
        Geometrie::CY1 = 2.5;
        Geometrie::CX2 = 3.5;
        Geometrie::CY2 = 4.5;
        doc->Bornes_Remplissage = Bornes_Reduites(kReduction);
        c.remplit(*doc);
        EXPECT_EQ((std::vector<double>{Geometrie::CX1, Geometrie::CY1, Geometrie::CX2, Geometrie::CY2}),
                  (std::vector<double>{1.5, 2.5, 3.5, 4.5}));
        EXPECT_EQ(platform::TestHooks::MessageBoxes(), (std::vector<std::string>{c.message}));
        EXPECT_EQ(doc->Dim_Liste, objets);
        EXPECT_EQ(Selection(), tous);
        EXPECT_EQ(doc->Nb_groupe, groupes);
        // The sizes are compared before the contents, so a mismatch reads clearly.
        EXPECT_EQ(WDModule1::GTabx.size(), tabx.size());
        EXPECT_TRUE(WDModule1::GTabx == tabx && WDModule1::GTaby == taby);
        // Cleared so the next case starts with an empty texture under construction.
        WDModule1::GTabx.clear();
        WDModule1::GTaby.clear();
        // The line-equation table must not grow from a refused fill.
        EXPECT_EQ(Geometrie::Tab_EquaDroite.size(), equations);
        EXPECT_TRUE(DocumentInvariants::Check(*doc));
    }
    EXPECT_TRUE(crashes.Reports().empty());
}

TEST_F(Remplissage, ManySmallShapesInsideALargeOneAreFilledNotRefused)
{
    // The count made before the fill took each oval as cut by every line of
    // the rectangle: 1 300 ovals at 0.25 made 5.25 million segments and the
    // fill was refused, where it lays some 23 500.
    Rect(0, 0, 1000, 1000);
    // 36 columns on a 27 pitch, stopped at 1300 ovals: 36 × 36 = 1296 plus 4 in row 36. The
    // rectangle at index 1 makes 1301 objects.
    for (int i = 0; i < 36; ++i)
        for (int j = 0; j < 37; ++j)
            if (36 * j + i < 1300)
                doc->Add_Oval(10 + 27 * i, 10 + 27 * j, 14 + 27 * i, 14 + 27 * j, 1, 7, 0, false);
    ASSERT_EQ(doc->Dim_Liste, 1301);
    doc->Select_All();
    // Spacing 0.25 over 1000 gives about 4 000 lines. Each oval is 4 tall, so about 16 of them
    // cross it. That adds about 1300 × 16 extra pieces, hence the window of 20 000 to 30 000.
    doc->DoHachure(0, 0.25, 0, false);
    EXPECT_TRUE(platform::TestHooks::MessageBoxes().empty());
    ASSERT_EQ(doc->Dim_Liste, 1302);
    const double segments = static_cast<double>(Segments(Texture(*doc, 1302)).size());
    EXPECT_GT(segments, 20000);
    EXPECT_LT(segments, 30000);
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

TEST_F(Remplissage, TheBoundsAcceptUpToTheirCountsAndRefuseACountThatIsNoNumber)
{
    // A count exactly at a bound passes without a message.
    EXPECT_FALSE(Limites_Remplissage::Hachures_Trop_Morcelees(2500000));
    EXPECT_FALSE(Limites_Remplissage::Motifs_Trop_Nombreux(1000000));
    EXPECT_TRUE(platform::TestHooks::MessageBoxes().empty());
    EXPECT_FALSE(Limites_Remplissage::Hachures_Trop_Longues(Limites_Remplissage::kTravail));
    EXPECT_FALSE(Limites_Remplissage::Motifs_Trop_Longs(Limites_Remplissage::kTravail));
    EXPECT_TRUE(platform::TestHooks::MessageBoxes().empty());
    EXPECT_TRUE(Limites_Remplissage::Hachures_Trop_Morcelees(2500001));
    EXPECT_TRUE(Limites_Remplissage::Motifs_Trop_Nombreux(1000001));
    // Multiplying by 1 + 1e-15 moves the value a few units in the last place above kTravail, and
    // that is refused.
    EXPECT_TRUE(Limites_Remplissage::Hachures_Trop_Longues(Limites_Remplissage::kTravail * (1 + 1e-15)));
    EXPECT_TRUE(Limites_Remplissage::Motifs_Trop_Longs(Limites_Remplissage::kTravail * (1 + 1e-15)));
    const double n = std::nan("");
    // The && chain stops at the first false, so a total of 8 messages also shows that all four NaN
    // checks ran and refused. That is four messages above plus these four.
    EXPECT_TRUE(Limites_Remplissage::Hachures_Trop_Morcelees(n) && Limites_Remplissage::Motifs_Trop_Nombreux(n) &&
                Limites_Remplissage::Hachures_Trop_Longues(n) && Limites_Remplissage::Motifs_Trop_Longs(n));
    EXPECT_EQ(platform::TestHooks::MessageBoxes().size(), 8u);
}

TEST_F(Remplissage, ATextureFillKeepsTheMotifInTheBandBetweenOuterAndInnerShapes)
{
    auto motif = std::make_shared<TTexture>();
    motif->Pasdeduplication = Point{10, 10};
    motif->New_Line(0, 0, 8, 8);
    motif->New_Line(0, 5, 12, 5);
    WDModule1::Tab_Textures[2] = motif;
    // The star's inner radius, 80, holds the whole square, whose corners lie about 42 from the
    // centre. Only the star is filled, whichever is listed first.
    const std::int64_t a = Etoile(150, 150, 80, 140, 6);
    const std::int64_t b = Rect(120, 120, 180, 180);
    Listed({b, a});
    doc->DoTextures(2);
    ASSERT_EQ(doc->Dim_Liste, 3);
    const Reference::Forme etoile = Reference::Contour(Obj(a).LPoints);
    const auto s = Segments(Texture(3));
    EXPECT_GT(s.size(), 50u);
    for (const Seg& g : s) {
        const double x = (g.a.x + g.b.x) / 2, y = (g.a.y + g.b.y) / 2;
        // Midpoints may lie on the star's edge but not outside it, and none lies strictly inside
        // the square.
        EXPECT_NE(etoile.cote(x, y), Reference::Cote::Dehors);
        EXPECT_FALSE(x > 120 && x < 180 && y > 120 && y < 180);
    }
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

class RemplissageFichier : public Remplissage {
protected:
    void SetUp() override
    {
        Remplissage::SetUp();
        // The test works in a folder under the test home, emptied and recreated for each test, and
        // the Documents location points there.
        documents = platform::FolderItem(platform::TestEnvironment::Home()).Child("documents").Child("Remplissage");
        std::filesystem::remove_all(documents.Path());
        ASSERT_TRUE(documents.CreateAsFolder());
        platform::FolderItem::OverrideForTest(platform::FolderItem::Documents, documents.Path());
    }
    void TearDown() override
    {
        // The override is lifted before the base teardown runs.
        platform::FolderItem::OverrideForTest(platform::FolderItem::Documents, std::nullopt);
        Remplissage::TearDown();
    }
    // A placeholder until SetUp sets the real folder.
    platform::FolderItem documents{"/"};
};

TEST_F(RemplissageFichier, AHatchedPolygonReadsBackFromTheDrawingFile)
{
    const std::int64_t p = Etoile(200, 200, 70, 150, 5);
    Listed({p});
    // A crossed hatch with a second spacing of 3.
    doc->DoHachure(0.5, 6, 3, true);
    ASSERT_EQ(doc->Dim_Liste, 2);
    const Objet_Texture& t = Texture(2);
    // The file is saved under the Documents location, in its Dravex folder, which is where it is
    // read back from.
    doc->Enregistre_Fichier("Temp_Dessin.DRVX", "Man");
    const auto f = LecteurFichierDessin::Lit(documents.Child("Dravex").Child("Temp_Dessin.DRVX").Path());
    ASSERT_EQ(f.objets.size(), 2u);
    const auto& r = f.objets[1];
    ASSERT_EQ(r.type, 10);
    // The record stores the last index n, so its entries run from 0 to n and number n + 1.
    ASSERT_EQ(r.Whole("n") + 1, static_cast<std::int64_t>(t.Tabx.size()));
    for (std::size_t i = 0; i < t.Tabx.size(); ++i) {
        EXPECT_DOUBLE_EQ(r.Number("Tabx" + std::to_string(i)), t.Tabx[i]) << i;
        EXPECT_DOUBLE_EQ(r.Number("Taby" + std::to_string(i)), t.Taby[i]) << i;
        EXPECT_TRUE(std::isfinite(t.Tabx[i]) && std::isfinite(t.Taby[i]));
    }
    EXPECT_EQ(r.Whole("CLine"), t.CLine);
    EXPECT_TRUE(crashes.Reports().empty());
}

} // namespace
