// The fill commands ask which shape lies in which, and cut a fill out by
// the other shapes, only where the shapes' boxes meet. Judged against the
// fill that asks every pair (the reference below, as the commands were
// written before): the same textures, segment for segment and in the same
// order, and the same document after, on random drawings of every kind of
// shape, nested, crossing and apart.
#include "drawing/base/TTexture.h"
#include "drawing/document/Geometrie_Objets.h"
#include "drawing/document/Objet_In_Region.h"
#include "drawing/editing/EditingFixture.h"
#include "drawing/editing/Parties_Remplissage.h"
#include "drawing/editing/Preparation_Remplissage.h"
#include "drawing/objects/Objet_Spline.h"
#include "drawing/objects/Objet_Texture.h"
#include "drawing/settings/WDModule1.h"
#include "platform/TestHooks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool Fermee(std::string_view tag)
{
    return tag == "O_Rect" || tag == "O_Oval" || tag == "O_Polygon" || tag == "O_Spline" || tag == "O_Arc";
}

bool Dedans(const Objet_Dessin& b, const Objet_Dessin& e)
{
    const std::string_view type = e.Type_Objet();
    if (type == "O_Rect")
        return Geometrie::Objet_In_Rect(&b, &e);
    if (type == "O_Oval")
        return Geometrie::Objet_In_Oval(&b, &e);
    if (type == "O_Polygon")
        return Geometrie::Objet_In_Polygon(&b, &e);
    if (type == "O_Spline")
        return Geometrie::Objet_In_Spline(&b, dynamic_cast<const Objet_Spline*>(&e));
    if (type == "O_Arc")
        return Geometrie::Objet_In_Arc(&b, &e);
    return false;
}

using Remplit = std::function<void(WDessin&, std::int64_t, const Geometrie::Boite&, const std::string&)>;

// Every shape tested against every other, every other one cutting each
// fill through the selection.
void Remplit_Toutes_Paires(WDessin& doc, const Remplit& remplit)
{
    Preparation_Remplissage preparation(doc);
    const std::vector<std::int64_t>& bords = preparation.Bords();
    const auto objet = [&](std::int64_t i) -> Objet_Dessin& { return *doc.Liste_Objet.at(static_cast<std::size_t>(i)); };
    for (std::size_t m = 0; m < bords.size(); ++m) {
        doc.NbSelected = 0;
        doc.Liste_Selected.assign(1, 0);
        const Objet_Dessin& forme = objet(bords[m]);
        const std::string tag = WDessin::Return_Type_Objet(&forme);
        if (Fermee(tag)) {
            bool exterieur = true;
            for (std::size_t e = 0; e < bords.size() && exterieur; ++e)
                exterieur = e == m || !Dedans(forme, objet(bords[e]));
            if (exterieur) {
                // Over the box the fills take: an arc's holds its centre.
                remplit(doc, bords[m], Parties_Remplissage::Boite_Remplie(forme), tag);
                for (std::size_t e = 0; e < bords.size(); ++e) {
                    if (e == m)
                        continue;
                    objet(bords[e]).Selected = true;
                    doc.Liste_Selected = {0, bords[e]};
                    doc.NbSelected = 1;
                    doc.CutTexturewithRO(true, false);
                }
            }
        }
        doc.Add_Texture();
    }
    preparation.Termine();
}

struct Hachure {
    double angle, s1, s2;
    bool cross;
};

Remplit Hachure_Reference(const Hachure& h)
{
    return [=](WDessin& d, std::int64_t b, const Geometrie::Boite& x, const std::string& tag) {
        if (tag == "O_Rect")
            d.Hachure_Rect(x.Min_x, x.Min_y, x.Max_x, x.Max_y, h.angle, h.s1, h.s2, h.cross);
        else if (tag == "O_Oval")
            d.Hachure_Oval(x.Min_x, x.Min_y, x.Max_x, x.Max_y, h.angle, h.s1, h.s2, h.cross,
                           d.Liste_Objet.at(static_cast<std::size_t>(b)).get());
        else if (tag == "O_Polygon")
            d.Hachure_Polygon(x.Min_x, x.Min_y, x.Max_x, x.Max_y, h.angle, h.s1, h.s2, h.cross, b);
        else if (tag == "O_Spline")
            d.Hachure_Spline(x.Min_x, x.Min_y, x.Max_x, x.Max_y, h.angle, h.s1, h.s2, h.cross, b);
        else
            d.Hachure_Arc(x.Min_x, x.Min_y, x.Max_x, x.Max_y, h.angle, h.s1, h.s2, h.cross, b);
    };
}

Remplit Motif_Reference(std::int64_t motif)
{
    return [=](WDessin& d, std::int64_t b, const Geometrie::Boite& x, const std::string&) {
        d.Texture_Rect(x.Min_x, x.Min_y, x.Max_x, x.Max_y, motif, b);
    };
}

// A random drawing: shapes of every kind, some with concentric offset
// copies, in clusters where they nest and cross and apart from each other;
// some lines closing triangles.
void Dessine(WDessin& d, std::mt19937& alea)
{
    std::uniform_real_distribution<double> u(0, 1);
    const auto au_hasard = [&](double a, double b) { return a + (b - a) * u(alea); };
    const int amas = 1 + static_cast<int>(alea() % 4);
    for (int a = 0; a < amas; ++a) {
        const double cx = au_hasard(0, 600);
        const double cy = au_hasard(0, 600);
        const int formes = 1 + static_cast<int>(alea() % 5);
        for (int f = 0; f < formes; ++f) {
            const double x = cx + au_hasard(-60, 60);
            const double y = cy + au_hasard(-60, 60);
            const double w = au_hasard(5, 90);
            const double h = au_hasard(5, 90);
            const std::int64_t avant = d.Dim_Liste;
            switch (alea() % 8) {
            case 0:
                d.Add_Rect(x, y, x + w, y + h, 1, 7, 0, false);
                break;
            case 1:
                d.Add_Oval(x, y, x + w, y + h, 1, 7, 0, false);
                break;
            case 2:
                d.Add_Arc(x, y, w / 2, au_hasard(-180, 180), au_hasard(-350, 350), 1, 7, 0, false);
                break;
            case 3:
                d.Add_RRect(x, y, x + w, y + h, au_hasard(1, 20), au_hasard(1, 20), 1, 7, 0, false);
                break;
            case 4: {
                // A star of up to 60 vertices, or a round polygon of 90.
                const bool ronde = alea() % 3 == 0;
                const int n = ronde ? 90 : 3 + static_cast<int>(alea() % 28);
                const double r = w / 2;
                const double R = ronde ? r : r * au_hasard(1.2, 2.5);
                d.Add_Polygon(x + R, y, 1, 7, 0, false);
                const int sommets = ronde ? n : 2 * n;
                for (int i = 1; i <= sommets; ++i) {
                    const double t = 2 * M_PI * i / sommets;
                    const double rayon = ronde || i % 2 == 0 ? R : r;
                    d.Add_PointToPolygon(x + rayon * std::cos(t), y + rayon * std::sin(t));
                }
                break;
            }
            case 5: {
                d.Add_Spline(0, 0, 10, 10, 1, 7, 0, false);
                auto& s = dynamic_cast<Objet_Spline&>(*d.Liste_Objet.back());
                s.LPoints = {{x, y}, {x + w, y + h / 3}, {x + w / 2, y + h}, {x + w / 3, y + h / 2}, {x, y}};
                s.Min_Max();
                break;
            }
            case 6:
                d.Add_Line(x, y, x + w, y, 1, 7, false, false);
                d.Add_Line(x + w, y, x + w / 2, y + h, 1, 7, false, false);
                d.Add_Line(x + w / 2, y + h, x, y, 1, 7, false, false);
                break;
            default:
                d.Add_Line(x, y, x + w, y + h, 1, 7, false, false);
                break;
            }
            if (alea() % 4 == 0 && d.Dim_Liste == avant + 1) {
                const std::int64_t copies = 1 + static_cast<std::int64_t>(alea() % 3);
                d.Liste_Selected = {0, d.Dim_Liste};
                d.NbSelected = 1;
                d.DoParallele(nullptr, copies, au_hasard(2, 8), 0, 0);
                d.Liste_Selected = {0};
                d.NbSelected = 0;
            }
        }
    }
    d.Liste_Selected = {0};
    for (std::int64_t i = 1; i <= d.Dim_Liste; ++i) {
        d.Liste_Objet[static_cast<std::size_t>(i)]->Selected = true;
        d.Liste_Selected.push_back(i);
    }
    d.NbSelected = d.Dim_Liste;
}

// Everything a fill leaves that a reader of the drawing sees, exactly.
std::string Etat(const WDessin& d)
{
    std::ostringstream o;
    o << std::hexfloat;
    o << d.Dim_Liste << ' ' << d.NbSelected << ' ' << d.Nb_groupe << '\n';
    for (const std::int64_t s : d.Liste_Selected)
        o << s << ' ';
    o << '\n';
    for (std::int64_t i = 1; i <= d.Dim_Liste; ++i) {
        const Objet_Dessin& obj = *d.Liste_Objet[static_cast<std::size_t>(i)];
        o << obj.Type_Objet() << ' ' << obj.Selected << ' ' << obj.Min_x << ' ' << obj.Min_y << ' ' << obj.Max_x
          << ' ' << obj.Max_y;
        for (const Point& p : obj.LPoints)
            o << ' ' << p.x << ',' << p.y;
        if (const auto* t = dynamic_cast<const Objet_Texture*>(&obj))
            for (std::size_t k = 0; k < t->Tabx.size(); ++k)
                o << ' ' << t->Tabx[k] << ',' << t->Taby[k];
        o << '\n';
    }
    for (std::size_t k = 0; k < WDModule1::GTabx.size(); ++k)
        o << WDModule1::GTabx[k] << ',' << WDModule1::GTaby[k] << ' ';
    return o.str();
}

class RemplissagePaires : public EditingFixture {
protected:
    // The drawing prepare makes, filled by the program and by the reference
    // that cuts with every shape over every pair: the two documents alike.
    void Compare_Aux_Toutes_Paires(const std::function<void(WDessin&)>& prepare, bool par_motif, const Hachure& h,
                                   const std::string& nom)
    {
        auto reference = NewDocument();
        prepare(*reference);
        SCOPED_TRACE(nom + " of " + std::to_string(reference->Dim_Liste) + " objects");
        Remplit_Toutes_Paires(*reference, par_motif ? Motif_Reference(4) : Hachure_Reference(h));
        const std::string attendu = Etat(*reference);
        reference->Close();

        doc = NewDocument();
        prepare(*doc);
        if (par_motif)
            doc->DoTextures(4);
        else
            doc->DoHachure(h.angle, h.s1, h.s2, h.cross);
        ASSERT_EQ(Etat(*doc), attendu);
        EXPECT_TRUE(DocumentInvariants::Check(*doc));
        doc->Close();
    }
};



TEST_F(RemplissagePaires, FillsAskedOnlyWhereBoxesMeetLeaveWhatEveryPairLeft)
{
    auto motif = std::make_shared<TTexture>();
    motif->Pasdeduplication = Point{9, 7};
    motif->New_Line(0, 0, 9, 7);
    motif->New_Line(1, 3, 20, 3);
    motif->New_Line(4, -2, 4, 8);
    WDModule1::Tab_Textures[4] = motif;
    std::mt19937 alea(45);
    std::uniform_real_distribution<double> u(0, 1);
    for (int essai = 0; essai < 80; ++essai) {
        const unsigned graine = static_cast<unsigned>(alea());
        const bool par_motif = essai % 4 == 3;
        const Hachure h{u(alea) * 4 - 2, 2 + 10 * u(alea), alea() % 3 == 0 ? 2 + 10 * u(alea) : 0, alea() % 4 == 0};
        // Sometimes the texture under construction already holds segments,
        // which go into the first fill and are cut by every shape.
        const bool deja = essai % 5 == 1;
        const auto prepare = [&](WDessin& d) {
            std::mt19937 dessin(graine);
            Dessine(d, dessin);
            WDModule1::GTabx.clear();
            WDModule1::GTaby.clear();
            if (deja)
                for (int k = 0; k < 40; ++k) {
                    WDModule1::GTabx.insert(WDModule1::GTabx.end(), {15.0 * k, 15.0 * k + 7});
                    WDModule1::GTaby.insert(WDModule1::GTaby.end(), {20.0 * k, 600 - 14.0 * k});
                }
        };
        Compare_Aux_Toutes_Paires(prepare, par_motif, h, "drawing " + std::to_string(essai));
    }
    EXPECT_TRUE(platform::TestHooks::MessageBoxes().empty());
    EXPECT_TRUE(crashes.Reports().empty());
}

// A round plan drawn with lines: spokes from its centre, some along the
// hatch lines or square to them, its rim as lines, an oval or a polygon,
// and polygons with no inside (two points, a way back, a point repeated,
// no length) across it, on the hatch's lattice and off it. The spokes
// joined into polygons of two points cut the texture through its index
// along their one segment; the reference cuts it with every shape over
// every pair.
TEST_F(RemplissagePaires, RoundPlansOfSpokesAndFlatPolygonsLeaveWhatEveryPairLeft)
{
    auto motif = std::make_shared<TTexture>();
    motif->Pasdeduplication = Point{5, 5};
    motif->New_Line(0, 0, 5, 5);
    motif->New_Line(0, 2.5, 12, 2.5);
    WDModule1::Tab_Textures[4] = motif;
    std::mt19937 alea(5800);
    for (int essai = 0; essai < 24; ++essai) {
        const unsigned graine = static_cast<unsigned>(alea());
        const bool par_motif = essai % 6 == 5;
        const double angles[] = {M_PI / 4, 0, M_PI / 2, -M_PI / 4, 0.3};
        const Hachure h{angles[essai % 5], 5, essai % 7 == 3 ? 5.0 : 0.0, essai % 8 == 2};
        const auto prepare = [&](WDessin& d) {
            std::mt19937 dessin(graine);
            std::uniform_real_distribution<double> u(0, 1);
            const auto tirage = [&](int n) { return static_cast<int>(dessin() % static_cast<unsigned>(n)); };
            const double cx = 200 + 5 * tirage(3) + (tirage(2) == 0 ? 0.1 : 0);
            const double cy = 200 + 5 * tirage(3);
            const double r = 100 + 10 * tirage(5);
            const int rayons = 8 * (1 + tirage(8));
            const double tourne = tirage(2) == 0 ? 0 : u(dessin);
            const auto point = [&](int i) {
                const double a = 2 * M_PI * i / rayons + tourne;
                return Point{cx + r * std::cos(a), cy + r * std::sin(a)};
            };
            const int rim = tirage(3);
            if (rim == 1)
                d.Add_Oval(cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1, 1, 7, 0, false);
            if (rim == 2) {
                d.Add_Polygon(point(0).x, point(0).y, 1, 7, 0, false);
                for (int i = 1; i < rayons; ++i)
                    d.Add_PointToPolygon(point(i).x, point(i).y);
            }
            for (int i = 0; i < rayons; ++i) {
                const Point p = point(i);
                d.Add_Line(cx, cy, p.x, p.y, 1, 7, false, false);
                if (rim == 0)
                    d.Add_Line(p.x, p.y, point(i + 1).x, point(i + 1).y, 1, 7, false, false);
            }
            for (int k = 0; k < 6; ++k) {
                const double x = cx + 10 * tirage(10) - 50 + (tirage(3) == 0 ? 0.05 : 0);
                const double y = cy + 5 * tirage(10) - 25;
                const double l = 5 * (1 + tirage(8));
                const double sens[][2] = {{1, 1}, {1, 0}, {0, 1}, {1, -1}, {0.6, 0.8}};
                const double* v = sens[tirage(5)];
                const Point q{x + l * v[0], y + l * v[1]};
                d.Add_Polygon(x, y, 1, 7, 0, false);
                switch (tirage(4)) {
                case 0:
                    d.Add_PointToPolygon(q.x, q.y);
                    break;
                case 1:
                    d.Add_PointToPolygon(q.x, q.y);
                    d.Add_PointToPolygon(x, y);
                    break;
                case 2:
                    d.Add_PointToPolygon(q.x, q.y);
                    d.Add_PointToPolygon(q.x, q.y);
                    d.Add_PointToPolygon(x, y);
                    d.Add_PointToPolygon(q.x, q.y);
                    break;
                default:
                    d.Add_PointToPolygon(x, y);
                    break;
                }
            }
            Tout_Selectionne(d);
            WDModule1::GTabx.clear();
            WDModule1::GTaby.clear();
        };
        Compare_Aux_Toutes_Paires(prepare, par_motif, h, "plan " + std::to_string(essai));
    }
    EXPECT_TRUE(platform::TestHooks::MessageBoxes().empty());
    EXPECT_TRUE(crashes.Reports().empty());
}

// A slab carrying a grid of columns of every kind, on the hatch's own
// spacing: hatch lines run along the columns' sides, through their corners
// and past them at a hair, and long lines cross many columns. The fill cuts
// its texture through the index of its pairs, reading only those near each
// column; the reference cuts it column by column over every pair.
TEST_F(RemplissagePaires, ASlabOfManyColumnsCutThroughItsIndexLeavesWhatEveryPairLeft)
{
    auto motif = std::make_shared<TTexture>();
    motif->Pasdeduplication = Point{5, 5};
    motif->New_Line(0, 0, 5, 5);
    motif->New_Line(0, 2.5, 12, 2.5);
    WDModule1::Tab_Textures[4] = motif;
    std::mt19937 alea(58);
    std::uniform_real_distribution<double> u(0, 1);
    for (int essai = 0; essai < 24; ++essai) {
        const unsigned graine = static_cast<unsigned>(alea());
        const bool par_motif = essai % 6 == 5;
        const double angles[] = {0, M_PI / 2, M_PI / 4, -M_PI / 4, 4 * u(alea) - 2};
        const Hachure h{angles[essai % 5], 5, essai % 7 == 3 ? 5.0 : 0.0, essai % 8 == 2};
        const auto prepare = [&](WDessin& d) {
            std::mt19937 dessin(graine);
            const auto tirage = [&](int n) { return static_cast<int>(dessin() % static_cast<unsigned>(n)); };
            const int cote = 4 + tirage(5);
            const double pas = 20 + 5 * tirage(3);
            const double l = pas * cote + 10;
            switch (tirage(3)) {
            case 0:
                d.Add_Rect(0, 0, l, l, 1, 7, 0, false);
                break;
            case 1:
                d.Add_Oval(-l / 4, -l / 4, 1.25 * l, 1.25 * l, 1, 7, 0, false);
                break;
            default:
                d.Add_Polygon(0, 0, 1, 7, 0, false);
                d.Add_PointToPolygon(l, 0);
                d.Add_PointToPolygon(l, l);
                d.Add_PointToPolygon(0.5 * l, 1.2 * l);
                d.Add_PointToPolygon(0, l);
                break;
            }
            for (int j = 0; j < cote; ++j)
                for (int i = 0; i < cote; ++i) {
                    // On the lattice of the lines, or a hair off it.
                    const double x = 10 + pas * i + (tirage(4) == 0 ? 1e-9 * tirage(3) : 0);
                    const double y = 10 + pas * j + (tirage(4) == 0 ? 2.5 : 0);
                    const double w = 5 * (1 + tirage(3));
                    switch (tirage(5)) {
                    case 0:
                        d.Add_Rect(x, y, x + w, y + w, 1, 7, 0, false);
                        break;
                    case 1:
                        d.Add_Oval(x, y, x + w, y + w, 1, 7, 0, false);
                        break;
                    case 2:
                        d.Add_RRect(x, y, x + w, y + w, 4, 4, 1, 7, 0, false);
                        break;
                    case 3:
                        d.Add_Arc(x, y, w, 90 * tirage(4), 90 + 90 * tirage(3), 1, 7, 0, false);
                        break;
                    default:
                        d.Add_Polygon(x, y, 1, 7, 0, false);
                        d.Add_PointToPolygon(x + w, y + w);
                        d.Add_PointToPolygon(x, y + w);
                        break;
                    }
                }
            Tout_Selectionne(d);
            WDModule1::GTabx.clear();
            WDModule1::GTaby.clear();
        };
        Compare_Aux_Toutes_Paires(prepare, par_motif, h, "slab " + std::to_string(essai));
    }
    EXPECT_TRUE(platform::TestHooks::MessageBoxes().empty());
    EXPECT_TRUE(crashes.Reports().empty());
}

} // namespace
