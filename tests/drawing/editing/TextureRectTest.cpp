// A texture motif tiled over a box and kept inside its boundary object, and
// the per-shape operations it hands each placed segment to.
#include "drawing/GeometrieReference.h"
#include "drawing/base/TTexture.h"
#include "drawing/document/Geometrie_Objets.h"
#include "drawing/editing/EditingFixture.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/objects/Objet_Polygon.h"
#include "drawing/objects/Objet_Spline.h"
#include "drawing/settings/WDModule1.h"
#include "platform/TestHooks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Texture_Rect(x1, y1, x2, y2, motif, boundary) tiles motif number `motif` from
// WDModule1::Tab_Textures over the box and appends the kept pieces to GTabx and GTaby.
class TextureRect : public EditingFixture {
protected:
    // Motif 0: the given segments, repeated every sx across and sy down.
    void Motif(double sx, double sy, std::vector<std::vector<double>> segments)
    {
        auto motif = std::make_shared<TTexture>();
        // Pasdeduplication is the repeat step: sx across, sy down.
        motif->Pasdeduplication = Point{sx, sy};
        for (const auto& s : segments)
            motif->New_Line(s[0], s[1], s[2], s[3]);
        // Replaces texture 0, the one every test here asks for.
        WDModule1::Tab_Textures[0] = motif;
    }

    std::int64_t Rect(double x1, double y1, double x2, double y2)
    {
        doc->Add_Rect(x1, y1, x2, y2, 1, 7, 0, false);
        return doc->Dim_Liste;
    }

    std::vector<Point> Ends() const
    {
        std::vector<Point> p;
        for (std::size_t i = 0; i < WDModule1::GTabx.size(); ++i)
            p.push_back({WDModule1::GTabx[i], WDModule1::GTaby[i]});
        return p;
    }
};

// With step 4 and box (0, 0)-(10, 6), columns start at x 0, 4, 8 (12 passes 10) and rows at y 0,
// 4; an edge landing exactly on the box, as 8 in the 8 by 8 case, still counts.
TEST_F(TextureRect, CellsFollowColumnByColumnFromTheBoxCorner)
{
    const std::int64_t bord = Rect(-100, -100, 100, 100);
    Motif(4, 4, {{0, 0, 0, 0}}); // a point: each piece is its cell's origin
    const struct {
        double x2, y2;
        std::vector<Point> origines;
    } cases[] = {
        {10, 6, {{0, 0}, {0, 4}, {4, 0}, {4, 4}, {8, 0}, {8, 4}}},
        {8, 8, {{0, 0}, {0, 4}, {0, 8}, {4, 0}, {4, 4}, {4, 8}, {8, 0}, {8, 4}, {8, 8}}},
        {3, 3, {{0, 0}}},
    };
    for (const auto& c : cases) {
        WDModule1::GTabx.clear();
        WDModule1::GTaby.clear();
        doc->Texture_Rect(0, 0, c.x2, c.y2, 0, bord);
        std::vector<Point> attendu;
        // A point motif gives two equal ends per cell.
        for (const Point& o : c.origines) {
            attendu.push_back(o);
            attendu.push_back(o);
        }
        EXPECT_EQ(Ends(), attendu) << c.x2 << "," << c.y2;
    }
    WDModule1::GTabx.clear();
    WDModule1::GTaby.clear();
    Motif(3, 4, {{0, 0, 0, 0}});
    doc->Texture_Rect(0.1, 0, 2, 2, 0, bord);
    ASSERT_FALSE(WDModule1::GTabx.empty());
    // Checked for exact equality: x must be that floating-point sum, one step back then one
    // forward, bit for bit.
    EXPECT_EQ(WDModule1::GTabx[0], (0.1 - 3) + 3); // accumulated, not 0.1
    EXPECT_TRUE(crashes.Reports().empty());
}

// Zero, negative or NaN steps and zero or negative sizes place nothing and add no group.
TEST_F(TextureRect, NoTilingWithoutPositiveStepsAndSizes)
{
    const std::int64_t bord = Rect(0, 0, 50, 50);
    const struct {
        double sx, sy, x2, y2;
    } cases[] = {{0, 4, 50, 50}, {4, -1, 50, 50}, {4, 4, 0, 50}, {4, 4, 50, -3}, {std::nan(""), 4, 50, 50}};
    for (const auto& c : cases) {
        Motif(c.sx, c.sy, {{0, 0, 1, 1}});
        Listed({bord});
        // Filled beforehand so that its emptying on return can be seen.
        Geometrie::Tab_EquaDroite.assign(3, {});
        const std::int64_t groupes = doc->Nb_groupe;
        doc->Texture_Rect(0, 0, c.x2, c.y2, 0, bord);
        EXPECT_TRUE(WDModule1::GTabx.empty());
        EXPECT_EQ(doc->Nb_groupe, groupes);
        // The listed boundary is no longer selected afterwards, though nothing was tiled.
        EXPECT_EQ(doc->NbSelected, 0);
        EXPECT_TRUE(Geometrie::Tab_EquaDroite.empty());
        EXPECT_TRUE(DocumentInvariants::Check(*doc));
    }
    Motif(4, 4, {});
    doc->Texture_Rect(0, 0, 50, 50, 0, bord);
    // A motif with no segments still tiles, so the call adds its group.
    EXPECT_EQ(doc->Nb_groupe, 1); // tiled, though with no segment
    EXPECT_TRUE(WDModule1::GTabx.empty());
}

// Every kind of boundary: each kept piece's middle lies inside the boundary
// (or on it, a piece along it), and a segment of the motif that lies wholly
// inside is kept whole.
TEST_F(TextureRect, EachKindOfBoundaryKeepsThePiecesInsideIt)
{
    doc->Add_Oval(10, 10, 90, 60, 1, 7, 0, false);
    const std::int64_t ovale = doc->Dim_Liste;
    doc->Add_Arc(50, 50, 40, 200, 250, 1, 7, 0, false);
    const std::int64_t arc = doc->Dim_Liste;
    doc->Add_Polygon(10, 10, 1, 7, 0, false);
    for (const Point& p : std::vector<Point>{{90, 20}, {50, 50}, {85, 80}, {15, 70}})
        doc->Add_PointToPolygon(p.x, p.y);
    const std::int64_t polygone = doc->Dim_Liste;
    doc->Add_Spline(10, 10, 90, 80, 1, 7, 0, false);
    auto& spline = dynamic_cast<Objet_Spline&>(Obj(doc->Dim_Liste));
    spline.LPoints = {{20, 10}, {90, 30}, {70, 80}, {15, 60}, {20, 10}};
    spline.Min_Max();
    const std::int64_t courbe = doc->Dim_Liste;
    const std::int64_t rect = Rect(20, 15, 70, 55);

    Motif(7, 5, {{0, 0, 6, 3}, {1, 4, 1, 4.5}});
    const auto& a = Obj(arc);
    // Reference shapes built independently of the document, one per boundary, in the order of
    // bords.
    const Reference::Forme formes[] = {
        Reference::Ellipse(10, 10, 90, 60),
        Reference::Secteur(a.LPoints[0].x, a.LPoints[0].y, a.LPoints[1].x, a.LPoints[1].y, a.LPoints[2].x),
        Reference::Contour(Obj(polygone).LPoints),
        Reference::Contour(spline.LocalPoints),
        Reference::Rectangle(20, 15, 70, 55),
    };
    const std::int64_t bords[] = {ovale, arc, polygone, courbe, rect};
    for (int i = 0; i < 5; ++i) {
        WDModule1::GTabx.clear();
        WDModule1::GTaby.clear();
        const Objet_Dessin& b = Obj(bords[i]);
        doc->Texture_Rect(b.Min_x, b.Min_y, b.Max_x, b.Max_y, 0, bords[i]);
        EXPECT_TRUE(Geometrie::Tab_EquaDroite.empty()) << i;
        const std::vector<Point> ends = Ends();
        ASSERT_GT(ends.size(), 20u) << i;
        int entiers = 0;
        for (std::size_t k = 0; k + 1 < ends.size(); k += 2) {
            const Point& p = ends[k];
            const Point& q = ends[k + 1];
            // Pieces of zero length are skipped, since a single point has no middle to test.
            if (std::hypot(q.x - p.x, q.y - p.y) < 1e-9)
                continue;
            EXPECT_NE(formes[i].cote((p.x + q.x) / 2, (p.y + q.y) / 2), Reference::Cote::Dehors)
                << i << " piece " << k / 2;
            // Counts pieces of the full length of the motif's first segment, sqrt(45), so whole
            // segments are kept whole.
            entiers += std::abs(std::hypot(q.x - p.x, q.y - p.y) - std::hypot(6, 3)) < 1e-9;
        }
        // At least four whole segments must survive in each boundary.
        EXPECT_GT(entiers, 3) << i;
    }
    EXPECT_TRUE(crashes.Reports().empty());
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

// A motif's diagonal through the centre of a quarter sector keeps its half
// inside. The centre, met by both radii along the axes, used to fall outside
// the radii's boxes of no width or height, and the diagonal was lost.
TEST_F(TextureRect, AQuarterSectorKeepsTheMotifsDiagonalThroughItsCentre)
{
    doc->Add_Arc(116.1, 5.3, 21.1, 90, 90, 1, 7, 0, false);
    Motif(100, 100, {{14.6, 0, 0, 14.6}});
    // Both expected ends lie on x + y = 121.4, the motif diagonal's line: one at the arc's centre
    // (116.1, 5.3), the other at the box's left edge x = 108.8.
    doc->Texture_Rect(108.8, -2, 120, 10, 0, doc->Dim_Liste);
    const std::vector<Point> ends = Ends();
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_NEAR(ends[0].x, 116.1, 1e-9);
    EXPECT_NEAR(ends[0].y, 5.3, 1e-9);
    EXPECT_NEAR(ends[1].x, 108.8, 1e-9);
    EXPECT_NEAR(ends[1].y, 12.6, 1e-9);
}

TEST_F(TextureRect, AMillionCellsAreRefusedAndNothingChanges)
{
    // 10000 / 5 gives 2000 columns by 2000 rows, four million cells, over the limit.
    const std::int64_t bord = Rect(0, 0, 10000, 10000);
    Motif(5, 5, {{0, 0, 1, 1}});
    Listed({bord});
    doc->Texture_Rect(0, 0, 10000, 10000, 0, bord);
    ASSERT_EQ(platform::TestHooks::MessageBoxes().size(), 1u);
    EXPECT_NE(platform::TestHooks::MessageBoxes()[0].find("million"), std::string::npos);
    EXPECT_TRUE(WDModule1::GTabx.empty());
    EXPECT_EQ(doc->Nb_groupe, 0);
    // Unlike the refusals of bad steps, this refusal keeps the boundary selected.
    EXPECT_EQ(doc->NbSelected, 1);
    // 999 by 999 cells pass (a motif without segments, to keep it quick).
    Motif(5, 5, {});
    // 4990 / 5 = 998 steps plus the cell at 0 make 999 per side, 998001 cells, under a million.
    doc->Texture_Rect(0, 0, 4990, 4990, 0, bord);
    EXPECT_EQ(doc->Nb_groupe, 1);
    EXPECT_EQ(platform::TestHooks::MessageBoxes().size(), 1u);
}

TEST_F(TextureRect, RunTimeErrorsAreReportedUnderTheOperationsName)
{
    const std::int64_t bord = Rect(0, 0, 50, 50);
    Motif(4, 4, {{0, 0, 1, 1}});
    const struct {
        std::function<void()> appel;
        std::string where;
    } cases[] = {
        {[&] { doc->Texture_Rect(0, 0, 50, 50, 10, bord); }, "WDessin:Texture_Rect"},
        {[&] { doc->Texture_Rect(0, 0, 50, 50, 0, 99); }, "WDessin:Texture_Rect"},
        {[&] { doc->AddToTextureWithPolygon(nullptr, 0, 0, 1, 1); }, "WDessin:AddToTextureWithPolygon"},
        {[&] { doc->AddToTextureWithSpline(&Obj(bord), 0, 0, 1, 1); }, "WDessin:AddToTextureWithSpline"},
        {[&] { doc->AddToTextureWithArc(&Obj(bord), 3, 0, 0, 1, 1); }, "WDessin:AddToTextureWithArc"},
        {[&] { doc->AddToTextureWithOval(nullptr, 3, 0, 0, 1, 1); }, "WDessin:AddToTextureWithOval"},
        {[&] { doc->AddToTextureWithRect(nullptr, 3, 0, 0, 1, 1); }, "WDessin:AddToTextureWithRect"},
    };
    // Each call is checked alone, with the report cleared first, so each must report exactly once
    // under its own name.
    for (const auto& c : cases) {
        crashes.Clear();
        c.appel();
        EXPECT_EQ(crashes.Where(), std::vector<std::string>{c.where});
    }
    // A polygon whose edge table was not built for it.
    doc->Add_Polygon(0, 0, 1, 7, 0, false);
    doc->Add_PointToPolygon(10, 0);
    doc->Add_PointToPolygon(10, 10);
    // One line equation for a polygon of three points, so the clipping is reported instead of run.
    Geometrie::Tab_EquaDroite.assign(1, {});
    crashes.Clear();
    doc->AddToTextureWithPolygon(&Obj(doc->Dim_Liste), -5, 5, 15, 5);
    EXPECT_EQ(crashes.Where(), std::vector<std::string>{"WDessin:AddToTextureWithPolygon"});
}

} // namespace
