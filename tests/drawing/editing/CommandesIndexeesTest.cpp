// The commands that judge many points against one outline, run with the
// ray cast over every edge (Index_Aretes::Seuil_Aretes raised beyond any
// outline) and with the edges indexed: the same document, texture, edge
// table and registers either way.
#include "drawing/base/TTexture.h"
#include "drawing/editing/EditingFixture.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/geometry/Index_Aretes.h"
#include "drawing/objects/Objet_Spline.h"
#include "drawing/settings/WDModule1.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Everything a command may leave behind.
struct Etat {
    // Each object read as its type name, with " selected" appended when it is selected.
    std::vector<std::string> objets;
    std::vector<Point> points;
    std::vector<std::int64_t> selection;
    // The texture's x and y tables, read as interleaved pairs.
    std::vector<double> texture;
    // The four global registers CX1, CY1, CX2, CY2 in that order.
    std::vector<double> registres;
    // The edge table, read as its ad, bd and dd values with dd written as 1 or 0.
    std::vector<double> table;
    // The defaulted comparison tests every double for exact equality. The plain and indexed runs
    // must therefore agree bit for bit, not within a tolerance.
    bool operator==(const Etat&) const = default;
};

class CommandesIndexees : public EditingFixture {
protected:
    // A star of branches points about (cx, cy), alternately at radii r1 and
    // r2, its vertices rounded to tenths: many edges met at their ends.
    static std::vector<Point> Etoile(int branches, double cx, double cy, double r1, double r2)
    {
        // Vertex i sits at angle pi * i / branches, so 100 branches give 200 vertices. Even
        // indices use r1 and odd ones use r2.
        std::vector<Point> pts;
        for (int i = 0; i < 2 * branches; ++i) {
            const double a = std::numbers::pi * i / branches;
            const double r = i % 2 == 0 ? r1 : r2;
            pts.push_back({std::round((cx + r * std::cos(a)) * 10) / 10, std::round((cy + r * std::sin(a)) * 10) / 10});
        }
        // The first vertex is repeated to close the outline, so 100 branches yield 201 points.
        pts.push_back(pts.front());
        return pts;
    }

    void Polygone(const std::vector<Point>& pts)
    {
        // The polygon starts at the first point, and every other point, the closing one included,
        // is appended.
        doc->Add_Polygon(pts[0].x, pts[0].y, 1, 7, 0, false);
        for (std::size_t i = 1; i < pts.size(); ++i)
            doc->Add_PointToPolygon(pts[i].x, pts[i].y);
    }

    void Spline(const std::vector<Point>& pts)
    {
        // The spline is created with a placeholder box. Its points are then replaced, and Min_Max
        // recomputes the box from the new points; without that step the box would stay (0, 0)-(1,
        // 1).
        doc->Add_Spline(0, 0, 1, 1, 1, 7, 0, false);
        Obj(doc->Dim_Liste).LPoints = pts;
        Obj(doc->Dim_Liste).Min_Max();
    }

    // Lines across the star's box at every angle, some through its vertices
    // and some along the axes.
    void Lignes(const std::vector<Point>& pts)
    {
        // The angles k * pi / 60 cover half a turn, which gives every direction of a line. Each
        // line reaches 90 to either side of its point c.
        for (int k = 0; k < 60; ++k) {
            const double a = std::numbers::pi * k / 60;
            // For every third k, c is a star vertex picked by k * 7 modulo the point count; for k
            // = 3, that is pts[21]. The other lines pass through points scattered by sin and cos
            // of k around (14.1, 5.3).
            const Point& p = pts[static_cast<std::size_t>(k * 7) % pts.size()];
            const Point c = k % 3 == 0 ? p : Point{14.1 + 40 * std::sin(7.0 * k), 5.3 + 40 * std::cos(5.0 * k)};
            doc->Add_Line(c.x - 90 * std::cos(a), c.y - 90 * std::sin(a), c.x + 90 * std::cos(a),
                          c.y + 90 * std::sin(a), 1, 7, false, false);
        }
    }

    Etat Lu()
    {
        Etat e;
        // Objects are read from index 1 to Dim_Liste, so the entry at index 0 is not part of the
        // state.
        for (std::int64_t k = 1; k <= doc->Dim_Liste; ++k) {
            const Objet_Dessin& o = *doc->Liste_Objet.at(static_cast<std::size_t>(k));
            e.objets.push_back(doc->Return_Type_Objet(&o) + (o.Selected ? " selected" : ""));
            e.points.insert(e.points.end(), o.LPoints.begin(), o.LPoints.end());
        }
        e.selection = doc->Liste_Selected;
        for (std::size_t i = 0; i < WDModule1::GTabx.size(); ++i)
            e.texture.insert(e.texture.end(), {WDModule1::GTabx[i], WDModule1::GTaby.at(i)});
        e.registres = {Geometrie::CX1, Geometrie::CY1, Geometrie::CX2, Geometrie::CY2};
        for (const EquationDroite& d : Geometrie::Tab_EquaDroite)
            e.table.insert(e.table.end(), {d.ad, d.bd, d.dd ? 1.0 : 0.0});
        return e;
    }

    // The document drawn by dessine, then commande run on it, each way.
    void Compare(const std::string& nom, const std::function<void()>& dessine, const std::function<void()>& commande)
    {
        // Pass one uses the largest threshold, so no outline reaches it and every point is cast
        // against every edge. Pass two uses the saved threshold, which indexes the edges.
        const std::size_t seuil = Geometrie::Index_Aretes::Seuil_Aretes;
        std::vector<Etat> etats;
        for (const std::size_t s : {std::numeric_limits<std::size_t>::max(), seuil}) {
            Geometrie::Index_Aretes::Seuil_Aretes = s;
            doc = NewDocument();
            // The texture and the registers are globals that outlive a document. They are cleared
            // so that both passes start from the same state.
            WDModule1::GTabx.clear();
            WDModule1::GTaby.clear();
            Geometrie::CX1 = Geometrie::CY1 = Geometrie::CX2 = Geometrie::CY2 = 0;
            dessine();
            etats.push_back(Lu());
            commande();
            etats.push_back(Lu());
        }
        // The saved threshold is put back so that later tests see the usual one.
        Geometrie::Index_Aretes::Seuil_Aretes = seuil;
        // Four states are recorded: before and after pass one, then before and after pass two.
        // Comparing 0 with 1 shows that the command changed something. Comparing 1 with 3 demands
        // that the plain and indexed runs leave the same results.
        EXPECT_FALSE(etats[0] == etats[1]) << nom << ": the command did nothing";
        EXPECT_TRUE(etats[1] == etats[3]) << nom << ": the indexed ray cast left another result";
        EXPECT_TRUE(crashes.Where().empty()) << nom;
    }
};

TEST_F(CommandesIndexees, HatchingAStarPolygonOrSplineGivesTheSameTexture)
{
    // 201 points on radii 30 and 45.3: many more edges than a small outline, with edges meeting at
    // every vertex.
    const std::vector<Point> etoile = Etoile(100, 14.1, 5.3, 30, 45.3);
    // Four hatchings, each run on the polygon and on the spline. The last one sets the cross flag.
    const struct {
        double angle, s1, s2;
        bool cross;
    } hachures[] = {{std::numbers::pi / 4, 0.7, 0, false}, {0, 0.5, 0, false}, {std::numbers::pi / 2, 0.9, 0.3, false},
                    {0.3, 1.1, 0, true}};
    for (const auto& h : hachures) {
        // Object 1 is the star, and its box is what each hatch call covers.
        const auto hachure = [&](bool spline) {
            const Objet_Dessin& o = Obj(1);
            if (spline)
                doc->Hachure_Spline(o.Min_x, o.Min_y, o.Max_x, o.Max_y, h.angle, h.s1, h.s2, h.cross, 1);
            else
                doc->Hachure_Polygon(o.Min_x, o.Min_y, o.Max_x, o.Max_y, h.angle, h.s1, h.s2, h.cross, 1);
        };
        const std::string nom = "angle " + std::to_string(h.angle);
        Compare(nom + ", polygon", [&] { Polygone(etoile); }, [&] { hachure(false); });
        Compare(nom + ", spline", [&] { Spline(etoile); }, [&] { hachure(true); });
    }
}

TEST_F(CommandesIndexees, TrimmingLinesAtAStarPolygonOrSplineLeavesTheSameDocument)
{
    const std::vector<Point> etoile = Etoile(100, 14.1, 5.3, 30, 45.3);
    // Each option set removes one side of the outline, both with and without extend.
    const struct {
        bool removeInside, removeOutside, extend;
    } options[] = {{true, false, false}, {false, true, false}, {true, false, true}, {false, true, true}};
    for (const auto& o : options) {
        const std::string nom = "removeInside " + std::to_string(o.removeInside) + ", extend " +
                                std::to_string(o.extend);
        for (const bool spline : {false, true})
            Compare(
                nom + (spline ? ", spline" : ", polygon"),
                [&] {
                    spline ? Spline(etoile) : Polygone(etoile);
                    Lignes(etoile);
                    // Object 1, the star, is the outline the lines are cut at. The lines follow it
                    // as objects 2 to 61.
                    doc->Selectionne_Objet(1, true);
                },
                [&] { doc->CutLineswithRO(true, o.removeInside, o.removeOutside, o.extend, 0); });
    }
}

TEST_F(CommandesIndexees, FillingAStarWithAMotifGivesTheSameTexture)
{
    const std::vector<Point> etoile = Etoile(100, 14.1, 5.3, 30, 45.3);
    auto motif = std::make_shared<TTexture>();
    // A motif repeating every (3.7, 2.9), made of one line along that step and one horizontal
    // line, placed in slot 0 of the texture table.
    motif->Pasdeduplication = Point{3.7, 2.9};
    motif->New_Line(0, 0, 3.7, 2.9);
    motif->New_Line(0, 1.3, 5.1, 1.3);
    WDModule1::Tab_Textures[0] = motif;
    for (const bool spline : {false, true})
        Compare(
            spline ? "spline" : "polygon", [&] { spline ? Spline(etoile) : Polygone(etoile); },
            [&] {
                const Objet_Dessin& o = Obj(1);
                doc->Texture_Rect(o.Min_x, o.Min_y, o.Max_x, o.Max_y, 0, 1);
            });
}

} // namespace
