// The work of the fill commands counted as it is done: ordinary drawings
// are filled, many shapes apart cost what each costs alone, and the
// clipping of the texture under construction is bounded at every spacing.
#include "drawing/base/Compte_Travail.h"
#include "drawing/base/TTexture.h"
#include "drawing/editing/BornesReduites.h"
#include "drawing/editing/Contours_Remplissage.h"
#include "drawing/editing/EditingFixture.h"
#include "drawing/editing/Limites_Remplissage.h"
#include "drawing/editing/Texture_Indexee.h"
#include "drawing/editing/Travail_Remplissage.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/geometry/Index_Aretes.h"
#include "drawing/geometry/Tolerances.h"
#include "drawing/objects/Objet_Spline.h"
#include "drawing/objects/Objet_Texture.h"
#include "drawing/settings/WDModule1.h"
#include "platform/Application.h"
#include "platform/TestHooks.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// A motif of the given step and segments (x1, y1, x2, y2), put at rang of
// the texture table.
// A slab carrying poteaux x poteaux columns 10 wide at a pitch of 20,
// ovals and rounded rectangles in turn.
void Dalle_Poteaux(WDessin& d, int poteaux)
{
    const double cote = 20.0 * poteaux + 10;
    d.Add_Rect(0, 0, cote, cote, 1, 7, 0, false);
    for (int j = 0; j < poteaux; ++j)
        for (int i = 0; i < poteaux; ++i) {
            const double x = 20.0 * i + 15;
            const double y = 20.0 * j + 15;
            if ((i + j) % 2 == 0)
                d.Add_Oval(x, y, x + 10, y + 10, 1, 7, 0, false);
            else
                d.Add_RRect(x, y, x + 10, y + 10, 4, 4, 1, 7, 0, false);
        }
}

void Motif(std::size_t rang, Point pas, std::initializer_list<std::array<double, 4>> segments)
{
    auto motif = std::make_shared<TTexture>();
    motif->Pasdeduplication = pas;
    for (const auto& [x1, y1, x2, y2] : segments)
        motif->New_Line(x1, y1, x2, y2);
    WDModule1::Tab_Textures[rang] = motif;
}

// The last object given copies concentric with it, pas apart inside.
void Decale(WDessin& d, std::int64_t copies, double pas)
{
    d.Liste_Selected = {0, d.Dim_Liste};
    d.NbSelected = 1;
    d.DoParallele(nullptr, copies, pas, 0, 0);
    d.Liste_Selected = {0};
    d.NbSelected = 0;
}

// A star of n points about (cx, cy), alternately r and R away.
void Etoile(WDessin& d, double cx, double cy, double r, double R, int n)
{
    d.Add_Polygon(cx + R, cy, 1, 7, 0, false);
    for (int i = 1; i <= 2 * n; ++i) {
        const double a = M_PI * i / n;
        const double rayon = i % 2 == 0 ? R : r;
        d.Add_PointToPolygon(cx + rayon * std::cos(a), cy + rayon * std::sin(a));
    }
}

// A round polygon of n vertices about (cx, cy).
void Ronde(WDessin& d, double cx, double cy, double r, int n)
{
    d.Add_Polygon(cx + r, cy, 1, 7, 0, false);
    for (int i = 1; i <= n; ++i)
        d.Add_PointToPolygon(cx + r * std::cos(2 * M_PI * i / n), cy + r * std::sin(2 * M_PI * i / n));
}

// A round polygon of n vertices about (500, 500), its points set at once:
// added one by one, its box is found again at each.
void Grande_Ronde(WDessin& d, int n)
{
    d.Add_Polygon(950, 500, 1, 7, 0, false);
    Objet_Dessin& ronde = *d.Liste_Objet.back();
    for (int i = 1; i <= n; ++i)
        ronde.LPoints.push_back({500 + 450 * std::cos(2 * M_PI * i / n), 500 + 450 * std::sin(2 * M_PI * i / n)});
    ronde.Min_Max();
}

void Spline(WDessin& d, double x, double y, double w, double h)
{
    d.Add_Spline(0, 0, 10, 10, 1, 7, 0, false);
    auto& s = dynamic_cast<Objet_Spline&>(*d.Liste_Objet.back());
    s.LPoints = {{x, y}, {x + w, y + h / 3}, {x + w / 2, y + h}, {x + w / 3, y + h / 2}, {x, y}};
    s.Min_Max();
}

// The comb of Points_Peigne.
void Peigne(WDessin& d, int dents, double bout)
{
    const std::vector<Point> pts = Points_Peigne(dents, bout);
    d.Add_Polygon(pts[0].x, pts[0].y, 1, 7, 0, false);
    for (std::size_t i = 1; i < pts.size(); ++i)
        d.Add_PointToPolygon(pts[i].x, pts[i].y);
}

// Everyday drawings: shapes of every kind, many with concentric offset
// copies, packed side by side and inside one another.
void Etoiles(WDessin& d)
{
    d.Add_Rect(0, 0, 1200, 1000, 1, 7, 0, false);
    for (int k = 0; k < 120; ++k) {
        Etoile(d, 50 + 100.0 * (k % 12), 50 + 100.0 * (k / 12), 25, 45, 12);
        Decale(d, 3, 4);
    }
}

// rangs rows of eight shapes.
void Anneaux(WDessin& d, int rangs)
{
    d.Add_Rect(0, 0, 1000, 120.0 * rangs + 20, 1, 7, 0, false);
    for (int k = 0; k < 8 * rangs; ++k) {
        const double x = 10 + 120.0 * (k % 8);
        const double y = 10 + 120.0 * (k / 8);
        switch (k % 4) {
        case 0:
            d.Add_Oval(x, y, x + 100, y + 70, 1, 7, 0, false);
            break;
        case 1:
            d.Add_Oval(x, y, x + 100, y + 100, 1, 7, 0, false);
            break;
        case 2:
            d.Add_RRect(x, y, x + 100, y + 90, 20, 20, 1, 7, 0, false);
            break;
        default:
            d.Add_Arc(x + 50, y + 50, 50, 0, 300, 1, 7, 0, false);
            break;
        }
        Decale(d, 3, 6);
    }
}

void Rondes(WDessin& d)
{
    d.Add_Rect(50, 50, 950, 650, 1, 7, 0, false);
    for (int k = 0; k < 40; ++k) {
        const double x = 60 + 110.0 * (k % 9);
        const double y = 60 + 150.0 * (k / 9);
        if (k % 3 == 2) {
            Spline(d, x, y, 90, 120);
        } else {
            Ronde(d, x + 45, y + 45, 45, 60);
            Decale(d, 4, 5);
        }
    }
    for (int k = 0; k < 10; ++k)
        d.Add_Line(0, 70.0 * k, 1000, 70.0 * k + 30, 1, 7, false, false);
}

// The sweep's set-up, counted as boxes read: 60 a box, 500 a size class.
double Mise_En_Place(double boites, double classes)
{
    return 60 * boites + 500 * classes;
}

// pieces rooms in rows of 20, each side drawn as morceaux lines end to end.
void Pieces(WDessin& d, int pieces, int morceaux = 1)
{
    for (int k = 0; k < pieces; ++k) {
        const double x = 30.0 * (k % 20), y = 25.0 * (k / 20);
        const Point coins[] = {{x, y}, {x + 20, y}, {x + 20, y + 15}, {x, y + 15}, {x, y}};
        for (int c = 0; c < 4; ++c)
            for (int m = 0; m < morceaux; ++m) {
                const Point& a = coins[c];
                const Point& b = coins[c + 1];
                const double t0 = static_cast<double>(m) / morceaux;
                const double t1 = static_cast<double>(m + 1) / morceaux;
                d.Add_Line(a.x + (b.x - a.x) * t0, a.y + (b.y - a.y) * t0, a.x + (b.x - a.x) * t1,
                           a.y + (b.y - a.y) * t1, 1, 7, false, false);
            }
    }
}

// What a refused fill must leave as it found it: the very objects, in
// order, their points, their flags and the selection list.
struct Etat_Document {
    std::vector<const Objet_Dessin*> objets;
    std::vector<std::vector<Point>> points;
    std::vector<bool> drapeaux;
    std::vector<std::int64_t> selection;
    std::int64_t nbSelected = 0;

    explicit Etat_Document(const WDessin& d) : selection(d.Liste_Selected), nbSelected(d.NbSelected)
    {
        for (std::int64_t i = 1; i <= d.Dim_Liste; ++i) {
            const Objet_Dessin* o = d.Liste_Objet[static_cast<std::size_t>(i)].get();
            objets.push_back(o);
            points.push_back(o->LPoints);
            drapeaux.push_back(o->Selected);
        }
    }
    bool operator==(const Etat_Document&) const = default;
};

// A round plan of radius 450 about (500, 500) drawn with lines: rayons
// spokes from its centre, and its rim as as many lines (or, with ovale, an
// oval): the spokes all meet at the centre.
void Plan_Rond(WDessin& d, int rayons, bool ovale)
{
    const auto point = [&](int i) {
        const double a = 2 * M_PI * i / rayons;
        return Point{500 + 450 * std::cos(a), 500 + 450 * std::sin(a)};
    };
    for (int i = 0; i < rayons; ++i) {
        const Point p = point(i);
        d.Add_Line(500, 500, p.x, p.y, 1, 7, false, false);
        if (!ovale) {
            const Point q = point((i + 1) % rayons);
            d.Add_Line(p.x, p.y, q.x, q.y, 1, 7, false, false);
        }
    }
    if (ovale)
        d.Add_Oval(50, 50, 950, 950, 1, 7, 0, false);
}

// One floor of a plan, as a draftsman draws it: the walls' outer face, 12
// rooms (the walls' inner faces, 15 thick), 20 columns where the walls
// cross, 15 doors swinging into the rooms, and a stair of 21 steps in its
// cage: 70 shapes.
void Etage(WDessin& d)
{
    constexpr double kMur = 15;
    constexpr double kPiece_x = (1200 - 5 * kMur) / 4;
    constexpr double kPiece_y = (800 - 4 * kMur) / 3;
    d.Add_Rect(0, 0, 1200, 800, 1, 7, 0, false);
    for (int k = 0; k < 12; ++k) {
        const double x = kMur + (kPiece_x + kMur) * (k % 4);
        const double y = kMur + (kPiece_y + kMur) * (k / 4);
        d.Add_Rect(x, y, x + kPiece_x, y + kPiece_y, 1, 7, 0, false);
    }
    for (int k = 0; k < 20; ++k) {
        const double x = (kPiece_x + kMur) * (k % 5);
        const double y = (kPiece_y + kMur) * (k / 5);
        d.Add_Rect(x - 4, y - 4, x + kMur + 4, y + kMur + 4, 1, 7, 0, false);
    }
    for (int p = 0; p < 15; ++p) {
        const double x = kMur + (kPiece_x + kMur) * (p % 4) + 30 + 60 * (p / 12);
        const double y = kMur + (kPiece_y + kMur) * (p / 4 % 3);
        d.Add_Arc(x, y, 45, 0, 90, 1, 7, 0, false);
    }
    const double cx = 1200 - kMur - kPiece_x + 40;
    const double cy = 800 - kMur - kPiece_y + 20;
    const double haut = kPiece_y - 40;
    d.Add_Polygon(cx, cy, 1, 7, 0, false);
    for (const Point& p : {Point{cx + 120, cy}, Point{cx + 120, cy + haut}, Point{cx, cy + haut}, Point{cx, cy}})
        d.Add_PointToPolygon(p.x, p.y);
    for (int m = 0; m < 21; ++m) {
        const double y = cy + haut * m / 21;
        d.Add_Rect(cx + 5, y + 1, cx + 115, y + haut / 21 - 1, 1, 7, 0, false);
    }
}

class RemplissageTravail : public EditingFixture {
protected:
    static double Segments_Poses(const WDessin& d, std::int64_t depuis)
    {
        double n = 0;
        for (std::int64_t i = depuis; i <= d.Dim_Liste; ++i)
            if (const auto* t = dynamic_cast<const Objet_Texture*>(d.Liste_Objet[static_cast<std::size_t>(i)].get()))
                n += static_cast<double>(t->Tabx.size() / 2);
        return n;
    }

    // A round plan (Plan_Rond) in a document of its own, hatched at 45
    // degrees 5 apart under a tenth of the bounds: accepted, the segments
    // it laid in segments, the document's rules kept. The fill's count.
    Travail_Remplissage::Compte Plan_Rond_Hache(int rayons, bool ovale, double& segments)
    {
        platform::TestHooks::Reset();
        doc = NewDocument();
        doc->Bornes_Remplissage = Bornes_Reduites(10);
        Plan_Rond(*doc, rayons, ovale);
        Tout_Selectionne(*doc);
        const std::int64_t objets = doc->Dim_Liste;
        doc->DoHachure(M_PI / 4, 5, 0, false);
        const Travail_Remplissage::Compte compte = Travail_Remplissage::Dernier();
        EXPECT_TRUE(platform::TestHooks::MessageBoxes().empty());
        segments = Segments_Poses(*doc, objets + 1);
        EXPECT_GT(segments, 0);
        EXPECT_TRUE(DocumentInvariants::Check(*doc));
        doc->Close();
        return compte;
    }
};

TEST_F(RemplissageTravail, OrdinaryDrawingsAreFilledAtEverydaySpacings)
{
    Motif(2, {6, 6}, {{0, 0, 6, 6}, {0, 3, 4, 3}});
    Motif(6, {5, 5}, {{0, 0, 600, 0}});
    const auto hachure = [](double angle, double s1, double s2, bool cross) {
        return [=](WDessin& d) { d.DoHachure(angle, s1, s2, cross); };
    };
    const auto motif_2 = [](WDessin& d) { d.DoTextures(2); };
    // The estimate made before laying anything refused each of these.
    const struct {
        const char* nom;
        std::function<void(WDessin&)> dessine;
        std::function<void(WDessin&)> remplit;
    } cas[] = {
        {"120 stars of 24 vertices with three offsets each, in a frame, cross-hatched at 5", Etoiles,
         hachure(0.3, 5, 0, true)},
        {"eight rows of ovals, circles, rounded rectangles and sectors in rings of four, hatched at 2",
         [](WDessin& d) { Anneaux(d, 8); },
         hachure(M_PI / 4, 2, 0, false)},
        {"four rows of them filled with the motif", [](WDessin& d) { Anneaux(d, 4); }, motif_2},
        {"round polygons of 60 vertices with offsets, splines and lines across a frame, filled with the motif",
         Rondes, motif_2},
        // 32 400 cells, each segment 600 long across a star of 1 000
        // vertices: counted as some 150 pieces each, a million in all.
        {"a long motif across a star of 1 000 vertices", [](WDessin& d) { Etoile(d, 500, 500, 300, 450, 500); },
         [](WDessin& d) { d.DoTextures(6); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        platform::TestHooks::Reset();
        doc = NewDocument();
        c.dessine(*doc);
        Tout_Selectionne(*doc);
        const std::int64_t objets = doc->Dim_Liste;
        c.remplit(*doc);
        EXPECT_TRUE(platform::TestHooks::MessageBoxes().empty());
        EXPECT_GT(doc->Dim_Liste, objets);
        EXPECT_GT(Segments_Poses(*doc, objets + 1), 0);
        EXPECT_EQ(doc->NbSelected, 0);
        EXPECT_TRUE(DocumentInvariants::Check(*doc));
        doc->Close();
    }
    EXPECT_TRUE(crashes.Reports().empty());
}

TEST_F(RemplissageTravail, ShapesApartCostWhatEachCostsAlone)
{
    // Each shape was tested against every other and cut by every other:
    // the work grew with the square of their number.
    const auto dessine = [](WDessin& d, int k) {
        const double x = 50.0 * (k % 20);
        const double y = 50.0 * (k / 20);
        switch (k % 4) {
        case 0:
            d.Add_Oval(x, y, x + 20, y + 20, 1, 7, 0, false);
            break;
        case 1:
            d.Add_Rect(x, y, x + 20, y + 20, 1, 7, 0, false);
            break;
        case 2:
            Ronde(d, x + 10, y + 10, 10, 100);
            break;
        default:
            d.Add_Arc(x + 10, y + 10, 10, 30, 270, 1, 7, 0, false);
            break;
        }
    };
    constexpr int kFormes = 200;
    double seules = 0;
    double segments = 0;
    for (int k = 0; k < kFormes; ++k) {
        auto d = NewDocument();
        dessine(*d, k);
        Tout_Selectionne(*d);
        d->DoHachure(0.4, 1, 0, false);
        seules += Travail_Remplissage::Dernier().travail;
        segments += Segments_Poses(*d, 2);
        d->Close();
    }
    for (int k = 0; k < kFormes; ++k)
        dessine(*doc, k);
    Tout_Selectionne(*doc);
    doc->DoHachure(0.4, 1, 0, false);
    EXPECT_EQ(Segments_Poses(*doc, kFormes + 1), segments);
    EXPECT_GT(seules, 0);
    EXPECT_LE(Travail_Remplissage::Dernier().travail, seules * 1.01);
    EXPECT_TRUE(platform::TestHooks::MessageBoxes().empty());
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
    EXPECT_TRUE(crashes.Reports().empty());
}

// Under bounds a hundredth of the measured ones, the texture held a hundredth
// as large.
TEST_F(RemplissageTravail, ASpacingOfZeroOrBelowStillClipsTheTextureUnderItsBound)
{
    const std::string calculs = "Hachurage impossible : ces hachures demanderaient trop de calculs pour ce contour.";
    const std::string non_fini = "Hachurage impossible : un contour a une coordonnée qui n'est pas un nombre fini.";
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* nom;
        double espacement;
        double bout;
        // Level segments already in the texture, across the comb.
        int tenus;
        double longueur;
        std::string message;
    } cas[] = {
        // 2 000 segments, each crossed with the 4 001 edges of the comb:
        // unbounded before, some 8e6 tests (8e8 for 200 000 segments).
        {"2 000 short segments held over a comb of 1 000 teeth, spacing 0", 0, 1000, 2000, 1, calculs},
        {"the same at spacing -1", -1, 1000, 2000, 1, calculs},
        {"a comb with a vertex that is no number, spacing 0", 0, nan, 20, 100, non_fini},
        {"20 segments held, cut into some 2 000 pieces", 0, 1000, 20, 100, ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        platform::TestHooks::Reset();
        doc = NewDocument();
        doc->Bornes_Remplissage = Bornes_Reduites(100);
        Peigne(*doc, 1000, c.bout);
        Tout_Selectionne(*doc);
        WDModule1::GTabx.clear();
        WDModule1::GTaby.clear();
        for (int k = 0; k < c.tenus; ++k) {
            const double y = 150 + 800.0 * k / c.tenus;
            const double x = 1000.0 * (k % 10) / 10;
            WDModule1::GTabx.insert(WDModule1::GTabx.end(), {x, x + c.longueur});
            WDModule1::GTaby.insert(WDModule1::GTaby.end(), {y, y});
        }
        const std::vector<double> tabx = WDModule1::GTabx;
        const std::vector<double> taby = WDModule1::GTaby;
        const std::int64_t groupes = doc->Nb_groupe;
        Geometrie::CX1 = 1.5;
        Geometrie::CY1 = 2.5;
        doc->DoHachure(0, c.espacement, 0, false);
        if (c.message.empty()) {
            EXPECT_TRUE(platform::TestHooks::MessageBoxes().empty());
            EXPECT_EQ(doc->Dim_Liste, 2);
            EXPECT_GT(Segments_Poses(*doc, 2), 10 * c.tenus);
        } else {
            EXPECT_EQ(platform::TestHooks::MessageBoxes(), (std::vector<std::string>{c.message}));
            EXPECT_EQ(doc->Dim_Liste, 1);
            EXPECT_EQ(doc->NbSelected, 1);
            EXPECT_EQ(doc->Nb_groupe, groupes);
            EXPECT_TRUE(WDModule1::GTabx == tabx && WDModule1::GTaby == taby);
            EXPECT_EQ((std::vector<double>{Geometrie::CX1, Geometrie::CY1}), (std::vector<double>{1.5, 2.5}));
        }
        EXPECT_TRUE(DocumentInvariants::Check(*doc));
        WDModule1::GTabx.clear();
        WDModule1::GTaby.clear();
        doc->Close();
    }
    EXPECT_TRUE(crashes.Reports().empty());
}

TEST_F(RemplissageTravail, EachStepCountsWhatItReallyReads)
{
    using Compte_Travail::Etape;
    using Compte = Travail_Remplissage::Compte;
    auto colonne = std::make_shared<TTexture>();
    colonne->Pasdeduplication = Point{2, 1};
    for (int k = 0; k < 40; ++k)
        colonne->New_Line(0.1, 0.025 * k, 1.1, 0.025 * k);
    WDModule1::Tab_Textures[3] = colonne;
    Motif(4, {3, 3}, {{0, 0, 3, 3}, {0, 1.5, 1.5, 1.5}});
    Motif(5, {20, 20}, {{0, 6, 20, 14}});
    const auto lignes_sur_peigne = [](int lignes) {
        for (int k = 0; k < lignes; ++k) {
            const double y = 540 + 20.0 * k / lignes;
            WDModule1::GTabx.insert(WDModule1::GTabx.end(), {-10, 1010});
            WDModule1::GTaby.insert(WDModule1::GTaby.end(), {y, y});
        }
    };
    const struct {
        const char* nom;
        std::function<void(WDessin&)> dessine;
        std::function<void(WDessin&)> remplit;
        std::string message;
        std::function<void(const Compte&)> juge;
    } cas[] = {
        // Each shape's empty texture met every box, and every other closed
        // shape ran its cutter on it: N squared cutter calls, none counted.
        {"300 round polygons of 100 vertices at spacing 0",
         [](WDessin& d) {
             for (int k = 0; k < 300; ++k)
                 Ronde(d, 100.0 * (k % 20), 100.0 * (k / 20), 45, 100);
         },
         [](WDessin& d) { d.DoHachure(0.3, 0, 0, false); }, "",
         [](const Compte& c) {
             // Each polygon's own clipping of what it laid, and no other.
             EXPECT_EQ(c.Etapes(Etape::Coupe), 300);
             EXPECT_EQ(c.Etapes(Etape::Paire), 0);
             // A box of the grid reads the column or the row it stands in,
             // beside the sweep's set-up.
             EXPECT_LE(c.Etapes(Etape::Boite), Mise_En_Place(300, 1) + 60 * 300);
         }},
        {"400 ovals and rectangles at a spacing wider than they are",
         [](WDessin& d) {
             for (int k = 0; k < 400; ++k) {
                 const double x = 30.0 * (k % 20), y = 30.0 * (k / 20);
                 if (k % 2 == 0)
                     d.Add_Oval(x, y, x + 20, y + 20, 1, 7, 0, false);
                 else
                     d.Add_Rect(x, y, x + 20, y + 20, 1, 7, 0, false);
             }
         },
         [](WDessin& d) { d.DoHachure(0, 1000, 0, false); }, "",
         [](const Compte& c) {
             EXPECT_EQ(c.Etapes(Etape::Coupe), 0);
             EXPECT_LE(c.Etapes(Etape::Boite), Mise_En_Place(400, 2) + 80 * 400);
         }},
        // Each piece of the lines across the teeth is judged by a ray cast
        // along x, which reads the whole band of the index: every tooth's
        // two sides. It was counted as 8 edges.
        {"20 lines across a comb of 200 teeth, spacing 0",
         [=](WDessin& d) {
             Peigne(d, 200, 1000);
             lignes_sur_peigne(20);
         },
         [](WDessin& d) { d.DoHachure(0, 0, 0, false); }, "",
         [](const Compte& c) {
             EXPECT_GE(c.Etapes(Etape::Rayon), 20 * 200);
             EXPECT_GE(c.Etapes(Etape::Arete), c.Etapes(Etape::Rayon) * 200);
             // Each line crossed once with the comb's 803 points.
             EXPECT_EQ(c.Etapes(Etape::Croisement), 20 * 803);
         }},
        // Every box in the column started within the widest box of every
        // other's left side: each query read them all.
        {"2 000 ovals in one column, hatched at 2",
         [](WDessin& d) {
             for (int k = 0; k < 2000; ++k)
                 d.Add_Oval(0, 12.0 * k, 10, 12.0 * k + 10, 1, 7, 0, false);
         },
         [](WDessin& d) { d.DoHachure(0, 2, 0, false); }, "",
         [](const Compte& c) { EXPECT_LE(c.Etapes(Etape::Boite), Mise_En_Place(2000, 1) + 2 * 4 * 2000); }},
        // Long thin shapes across one another's boxes: each tested inside
        // every other by a ray cast whose own cost went uncounted.
        {"150 thin diagonal parallelograms side by side",
         [](WDessin& d) {
             for (int k = 0; k < 150; ++k) {
                 const double x = 2.0 * k;
                 d.Add_Polygon(x, 0, 1, 7, 0, false);
                 d.Add_PointToPolygon(x + 0.5, 0);
                 d.Add_PointToPolygon(x + 1000.5, 1000);
                 d.Add_PointToPolygon(x + 1000, 1000);
                 d.Add_PointToPolygon(x, 0);
             }
         },
         [](WDessin& d) { d.DoHachure(0.3, 5000, 0, false); }, "",
         [](const Compte& c) { EXPECT_GE(c.Etapes(Etape::Rayon), 150 * 149); }},
        // Each outline's edge index, built for the fill, was counted as its
        // edges read once: 10 000 round polygons of 1 000 vertices apart
        // took six seconds and 1.6 GB, accepted.
        {"100 round polygons of 100 vertices apart, a few lines across each",
         [](WDessin& d) {
             for (int k = 0; k < 100; ++k)
                 Ronde(d, 100.0 * (k % 10), 100.0 * (k / 10), 45, 100);
         },
         [](WDessin& d) { d.DoHachure(0, 30, 0, false); }, "",
         // An entry at least for each edge on each of the two axes.
         [](const Compte& c) { EXPECT_GE(c.Etapes(Etape::Index), 2 * 100 * 100); }},
        // The column of a million cells of 40 segments was counted once laid
        // whole: 40 million segments held before the refusal.
        {"one tall column of a motif of 40 segments a cell",
         [](WDessin& d) { d.Add_Rect(0, 0, 1.5, 30000, 1, 7, 0, false); }, [](WDessin& d) { d.DoTextures(3); },
         "Remplissage impossible : ce motif donnerait plus d'un million de segments.",
         [](const Compte& c) {
             EXPECT_LE(c.pointe, Limites_Remplissage::kSegmentsMotif + 40);
             EXPECT_GT(c.pointe, Limites_Remplissage::kSegmentsMotif);
         }},
        // The joining of the copied lines went uncounted, and scanned the
        // whole selection again for each room it closed: 4 000 rooms took
        // 25 s. What it reads grows as the lines, twice the rooms twice the
        // reads.
        {"150 rooms drawn as four lines each", [=](WDessin& d) { Pieces(d, 150); },
         [](WDessin& d) { d.DoHachure(0, 5, 0, false); }, "",
         [](const Compte& c) {
             EXPECT_GE(c.Etapes(Etape::Jonction), 4 * 150);
             EXPECT_LE(c.Etapes(Etape::Jonction), 100 * 4 * 150);
         }},
        {"300 rooms drawn as four lines each", [=](WDessin& d) { Pieces(d, 300); },
         [](WDessin& d) { d.DoHachure(0, 5, 0, false); }, "",
         [](const Compte& c) {
             EXPECT_GE(c.Etapes(Etape::Jonction), 4 * 300);
             EXPECT_LE(c.Etapes(Etape::Jonction), 100 * 4 * 300);
         }},
        // Each shape's query searched every size class of the sweep, each
        // weighed as one box.
        {"225 rectangles apart, each of its own size class",
         [](WDessin& d) {
             for (int i = 0; i < 15; ++i)
                 for (int j = 0; j < 15; ++j) {
                     const double x = 300000.0 * i, y = 300000.0 * j;
                     d.Add_Rect(x, y, x + std::ldexp(8.0, i), y + std::ldexp(8.0, j), 1, 7, 0, false);
                 }
         },
         [](WDessin& d) { d.DoHachure(0, 0, 0, false); }, "",
         [](const Compte& c) {
             EXPECT_GE(c.Etapes(Etape::Classe), 225);
             EXPECT_LE(c.Etapes(Etape::Classe), 4 * 225);
         }},
        // Each cut visits every pair of the texture, weighed 100 ns where it
        // costs some 10: five such floors side by side, filled in a second,
        // were refused for work past the bound. Floors apart cost what each
        // costs alone, so one is filled under a fifth of it.
        {"a floor of a plan filled with a motif of step 3, under a fifth of the work bound", Etage,
         [](WDessin& d) {
             Compte_Travail::Bornes bornes = Limites_Remplissage::Bornes();
             bornes.travail /= 5;
             d.Bornes_Remplissage = bornes;
             d.DoTextures(4);
         },
         "",
         [](const Compte& c) {
             EXPECT_GT(c.segments, 0);
             EXPECT_GE(c.Etapes(Etape::Coupe), 69);
         }},
        // A cut wrote the texture into two new arrays: as many allocations
        // of its whole size as there were cuts. Here each oval removes the
        // three pairs inside it and splits one across it, in place.
        {"a frame of 20 ovals over pairs already in the texture, spacing 0",
         [](WDessin& d) {
             for (int k = 0; k < 20; ++k) {
                 const double x = 100 + 200.0 * (k % 5);
                 const double y = 100 + 200.0 * (k / 5);
                 d.Add_Oval(x - 50, y - 50, x + 50, y + 50, 1, 7, 0, false);
                 for (const double dy : {-10.0, 0.0, 10.0}) {
                     WDModule1::GTabx.insert(WDModule1::GTabx.end(), {x - 20, x + 20});
                     WDModule1::GTaby.insert(WDModule1::GTaby.end(), {y + dy, y + dy});
                 }
                 WDModule1::GTabx.insert(WDModule1::GTabx.end(), {x - 90, x + 90});
                 WDModule1::GTaby.insert(WDModule1::GTaby.end(), {y + 30, y + 30});
             }
             // Filled first, as the last drawn.
             d.Add_Rect(0, 0, 1000, 1000, 1, 7, 0, false);
             WDModule1::GTabx.shrink_to_fit();
             WDModule1::GTaby.shrink_to_fit();
         },
         [](WDessin& d) {
             const std::vector<double>& gx = WDModule1::GTabx;
             const std::vector<double>& gy = WDModule1::GTaby;
             const std::vector<const double*> donnees{gx.data(), gy.data()};
             const std::vector<std::size_t> capacites{gx.capacity(), gy.capacity()};
             d.DoHachure(0, 0, 0, false);
             EXPECT_EQ((std::vector<const double*>{gx.data(), gy.data()}), donnees);
             EXPECT_EQ((std::vector<std::size_t>{gx.capacity(), gy.capacity()}), capacites);
         },
         "",
         [](const Compte& c) {
             EXPECT_EQ(c.Etapes(Etape::Coupe), 20);
             EXPECT_EQ(c.segments, 20 * 2);
         }},
        // Each column's cut visited every pair laid in the slab: a slab of
        // many columns took their number times the pairs.
        {"a slab of 20 x 20 columns, ovals and rounded rectangles, filled with a motif of step 3",
         [](WDessin& d) { Dalle_Poteaux(d, 20); }, [](WDessin& d) { d.DoTextures(4); }, "",
         [](const Compte& c) {
             EXPECT_EQ(c.Etapes(Etape::Coupe), 400);
             EXPECT_LT(c.Etapes(Etape::Paire), c.Etapes(Etape::Coupe) * c.segments / 4);
         }},
        {"a slab of 20 x 20 columns, ovals and rounded rectangles, hatched at 45 degrees 5 apart",
         [](WDessin& d) { Dalle_Poteaux(d, 20); }, [](WDessin& d) { d.DoHachure(M_PI / 4, 5, 0, false); }, "",
         [](const Compte& c) {
             EXPECT_EQ(c.Etapes(Etape::Coupe), 400);
             EXPECT_LT(c.Etapes(Etape::Paire), c.Etapes(Etape::Coupe) * c.segments / 4);
         }},
        // Each segment of a motif was crossed with every edge of its
        // outline: some 2 000 segments with 2 001 edges each.
        {"a round polygon of 2 000 vertices filled with a motif of one segment a cell",
         [](WDessin& d) { Ronde(d, 500, 500, 450, 2000); }, [](WDessin& d) { d.DoTextures(5); }, "",
         [](const Compte& c) {
             // A crossing begun for each segment.
             EXPECT_GT(c.Etapes(Etape::Forme), 1500);
             EXPECT_LT(c.Etapes(Etape::Croisement), 20 * c.Etapes(Etape::Forme));
         }},
        // An outline's edge table, its index's copy of it and its band
        // starts took their memory before the index's entries were counted:
        // one of 20 million vertices held a gigabyte before its refusal.
        {"a round polygon of 20 000 vertices hatched under a bound of half its set-up",
         [](WDessin& d) {
             Grande_Ronde(d, 20000);
             Compte_Travail::Bornes bornes = Limites_Remplissage::Bornes();
             bornes.entrees = 150000;
             d.Bornes_Remplissage = bornes;
         },
         [](WDessin& d) { d.DoHachure(0.3, 30, 0, false); },
         "Hachurage impossible : ces hachures demanderaient trop de calculs pour ce contour.",
         [](const Compte& c) {
             // The table held while it was built, and given back; then the
             // index's entries, copy and band starts counted at once,
             // before any was allocated, and refused.
             EXPECT_EQ(c.Etapes(Etape::Index), 3.0 * 20001);
             EXPECT_GT(c.entrees, 15.0 * 20000);
         }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        platform::TestHooks::Reset();
        doc = NewDocument();
        WDModule1::GTabx.clear();
        WDModule1::GTaby.clear();
        c.dessine(*doc);
        Tout_Selectionne(*doc);
        const std::int64_t objets = doc->Dim_Liste;
        c.remplit(*doc);
        const Compte compte = Travail_Remplissage::Dernier();
        c.juge(compte);
        if (c.message.empty()) {
            EXPECT_TRUE(platform::TestHooks::MessageBoxes().empty());
            // The net count is what the fill laid.
            EXPECT_EQ(compte.segments, Segments_Poses(*doc, objets + 1));
        } else {
            EXPECT_EQ(platform::TestHooks::MessageBoxes(), (std::vector<std::string>{c.message}));
            EXPECT_EQ(doc->Dim_Liste, objets);
            EXPECT_TRUE(WDModule1::GTabx.empty());
        }
        EXPECT_TRUE(DocumentInvariants::Check(*doc));
        WDModule1::GTabx.clear();
        WDModule1::GTaby.clear();
        doc->Close();
    }
    EXPECT_TRUE(crashes.Reports().empty());
}

// Every end at the centre of a round plan fell in one cell of the joining's
// grid, and each look-up, removal and review there read them all: the
// joining grew as the cube of the spokes, each read weighed as one in a
// cell of one or two ends. 360 spokes were refused, 300 filled in 0.2 s.
// Under a tenth of the bounds, 200 spokes were refused the same way.
TEST_F(RemplissageTravail, PlansWhoseLinesMeetInCrowdsAreJoinedInWorkAsTheLines)
{
    using Compte_Travail::Etape;
    const struct {
        const char* nom;
        int rayons;
        bool ovale;
    } cas[] = {
        {"100 spokes and their rim", 100, false},
        {"200 spokes and their rim", 200, false},
        {"200 radial lines in an oval", 200, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        double segments = 0;
        const Travail_Remplissage::Compte compte = Plan_Rond_Hache(c.rayons, c.ovale, segments);
        const double lignes = c.ovale ? c.rayons : 2 * c.rayons;
        // As the rooms' lines: a hundred reads a line at most.
        EXPECT_GE(compte.Etapes(Etape::Jonction), lignes);
        EXPECT_LE(compte.Etapes(Etape::Jonction), 100 * lignes);
    }
    EXPECT_TRUE(crashes.Reports().empty());
}

// The copies of the selected lines and the joining's tables took their
// memory before any count saw it: 800 000 lines hatched were refused after
// 4.7 s holding 431 MB more. Under a hundredth of the bounds, on inputs a
// hundredth as large.
TEST_F(RemplissageTravail, CopiesAndTheJoiningsTablesAreCountedBeforeTheyAreMade)
{
    using Compte_Travail::Etape;
    using Limites_Remplissage::kCopieLigne;
    using Limites_Remplissage::kTablesJonction;
    const std::string calculs = "Hachurage impossible : ces hachures demanderaient trop de calculs pour ce contour.";
    const auto rrects = [](WDessin& d) {
        for (int k = 0; k < 600; ++k) {
            const double x = 30.0 * (k % 20), y = 25.0 * (k / 20);
            d.Add_RRect(x, y, x + 20, y + 15, 4, 4, 1, 7, 0, false);
        }
    };
    const struct {
        const char* nom;
        std::function<void(WDessin&)> dessine;
        // The memory bound, when not a hundredth of the measured one.
        double entrees;
        std::string message;
        // The memory counted and passed before, and the count refused, all
        // at once; accepted, the copies' and the tables' at least.
        double avant;
        double refusee;
    } cas[] = {
        {"200 rooms, each side 10 lines: refused before any copy", [](WDessin& d) { Pieces(d, 200, 10); }, 0,
         calculs, 0, 8000 * kCopieLigne},
        {"600 rounded rectangles: each copy counted as the polygon it becomes", rrects, 0, calculs, 0,
         600 * Limites_Remplissage::kCopieRRect},
        {"40 rooms, each side 10 lines, room for the copies only: refused before the joining's tables",
         [](WDessin& d) { Pieces(d, 40, 10); }, 1600 * (kCopieLigne + kTablesJonction / 2), calculs,
         1600 * kCopieLigne, 1600 * kTablesJonction},
        {"40 rooms, each side 10 lines: accepted", [](WDessin& d) { Pieces(d, 40, 10); }, 0, "",
         1600 * (kCopieLigne + kTablesJonction), 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        platform::TestHooks::Reset();
        doc = NewDocument();
        doc->Bornes_Remplissage = Bornes_Reduites(100);
        if (c.entrees > 0)
            doc->Bornes_Remplissage->entrees = c.entrees;
        c.dessine(*doc);
        Tout_Selectionne(*doc);
        const Etat_Document avant(*doc);
        doc->DoHachure(0.3, 2, 0, false);
        const Travail_Remplissage::Compte compte = Travail_Remplissage::Dernier();
        if (c.message.empty()) {
            EXPECT_TRUE(platform::TestHooks::MessageBoxes().empty());
            EXPECT_GE(compte.Etapes(Etape::Index), c.avant);
            // Given back by the fill's end.
            EXPECT_EQ(compte.entrees, 0);
            EXPECT_GT(Segments_Poses(*doc, static_cast<std::int64_t>(avant.objets.size()) + 1), 0);
        } else {
            EXPECT_EQ(platform::TestHooks::MessageBoxes(), (std::vector<std::string>{c.message}));
            EXPECT_EQ(compte.Etapes(Etape::Index), c.avant);
            // What passed the bound is held by the refused count; what
            // passed before it was given back with the copies.
            EXPECT_EQ(compte.entrees, c.refusee);
            // Nothing made: no table read.
            EXPECT_EQ(compte.Etapes(Etape::Jonction), 0);
            EXPECT_TRUE(Etat_Document(*doc) == avant);
        }
        EXPECT_TRUE(DocumentInvariants::Check(*doc));
        doc->Close();
    }
    EXPECT_TRUE(crashes.Reports().empty());
}

// A refusal while the copies are being joined, polygons made of some: the
// copies and the polygons leave, the drawing as it was. Left behind, 160
// copies broke the document's rules.
TEST_F(RemplissageTravail, ARefusalWhileTheCopiesAreJoinedTakesThemAllBack)
{
    using Compte_Travail::Etape;
    const auto poids = [](const Travail_Remplissage::Compte& c, Etape e) {
        return c.Etapes(e) * Limites_Remplissage::kPoids[static_cast<std::size_t>(e)];
    };
    // The joining's work, measured on the same drawing unbounded.
    Pieces(*doc, 40, 4);
    Tout_Selectionne(*doc);
    doc->DoHachure(0.3, 1000, 0, false);
    const Travail_Remplissage::Compte entier = Travail_Remplissage::Dernier();
    ASSERT_TRUE(platform::TestHooks::MessageBoxes().empty());
    ASSERT_GT(entier.Etapes(Etape::Jonction), 0);
    doc->Close();

    doc = NewDocument();
    Pieces(*doc, 40, 4);
    Tout_Selectionne(*doc);
    doc->Bornes_Remplissage = Limites_Remplissage::Bornes();
    // Halfway through the joining's reads, past everything counted before.
    doc->Bornes_Remplissage->travail = entier.travail - poids(entier, Etape::Jonction) / 2;
    const Etat_Document avant(*doc);
    doc->DoHachure(0.3, 1000, 0, false);
    const Travail_Remplissage::Compte refuse = Travail_Remplissage::Dernier();
    EXPECT_EQ(platform::TestHooks::MessageBoxes(),
              (std::vector<std::string>{
                  "Hachurage impossible : ces hachures demanderaient trop de calculs pour ce contour."}));
    // Refused in the joining, some chains made.
    EXPECT_GT(refuse.Etapes(Etape::Jonction), 0);
    EXPECT_LT(refuse.Etapes(Etape::Jonction), entier.Etapes(Etape::Jonction));
    EXPECT_TRUE(Etat_Document(*doc) == avant);
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
    EXPECT_TRUE(crashes.Reports().empty());
}

// Each spoke of a round plan, joined into a polygon of two points, cut the
// hatch of the rim through its box, which holds the crowd of pieces at the
// centre: every cut read some pairs as the spokes, and cast two rays for
// each, 360 spokes taking 1.5 million ray casts and 9.6 million pairs'
// visits. Under a tenth of the bounds they were refused; a spoke now reads
// the cells along it and cuts the pairs that come near it.
TEST_F(RemplissageTravail, SpokesOfARoundPlanCutOnlyThePiecesNearThem)
{
    using Compte_Travail::Etape;
    const struct {
        const char* nom;
        int rayons;
        bool ovale;
    } cas[] = {
        {"360 spokes and their rim", 360, false},
        {"360 radial lines in an oval", 360, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        double segments = 0;
        const Travail_Remplissage::Compte compte = Plan_Rond_Hache(c.rayons, c.ovale, segments);
        EXPECT_GE(compte.Etapes(Etape::Coupe), c.rayons);
        // Some a hundred visits a piece laid, where each spoke's cut read
        // some as many as the pieces of its box.
        EXPECT_LT(compte.Etapes(Etape::Paire), 150 * segments);
        // The texture's grid laid again as the pieces crowd its cells: laid
        // once, the spokes read some 90 to 110 pairs a piece laid, 1.6 to 2.3
        // times as many.
        EXPECT_LT(compte.Etapes(Etape::Paire), 75 * segments);
    }
    EXPECT_TRUE(crashes.Reports().empty());
}

// A square slab of 1 000 with a band of openings across its middle,
// hatched densely at 0.3 rad: every line through the band crosses many
// openings. The index listed each line in every row it crossed and handed
// each opening nearly every line of the band's rows, sorted: under the
// measured bounds 2 openings hatched 0.002 apart were refused where the
// plain scan laid them in half a second, and 10 hatched 0.005 apart took
// nearly three times the plain scan's work and memory. Under a fiftieth
// or a hundredth of the bounds, hatched as many times less densely, they
// are accepted, the index's cuts visiting fewer pairs than the plain scan,
// and a few openings cut by the plain scan.
TEST_F(RemplissageTravail, ASlabWithABandOfOpeningsIsCutInFewerVisitsThanThePlainScan)
{
    using Compte_Travail::Etape;
    const struct {
        int ouvertures;
        double espacement;
        double facteur;
    } cas[] = {{2, 0.035, 50}, {10, 0.1, 100}, {40, 0.4, 100}};
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.ouvertures) + " openings hatched " + std::to_string(c.espacement) + " apart");
        // The lines the slab lays, alone.
        double lignes = 0;
        for (const bool ouvertures : {false, true}) {
            platform::TestHooks::Reset();
            doc = NewDocument();
            doc->Bornes_Remplissage = Bornes_Reduites(c.facteur);
            doc->Add_Rect(0, 0, 1000, 1000, 1, 7, 0, false);
            const double largeur = 1000.0 / c.ouvertures;
            for (int k = 0; ouvertures && k < c.ouvertures; ++k)
                doc->Add_Rect(largeur * (k + 0.25), 450, largeur * (k + 0.75), 550, 1, 7, 0, false);
            Tout_Selectionne(*doc);
            const std::int64_t objets = doc->Dim_Liste;
            doc->DoHachure(0.3, c.espacement, 0, false);
            EXPECT_TRUE(platform::TestHooks::MessageBoxes().empty());
            if (ouvertures) {
                // The plain scan visits at each opening every line laid
                // and at most every segment laid in the end.
                const double posees = Segments_Poses(*doc, objets + 1);
                const double paires = Travail_Remplissage::Dernier().Etapes(Etape::Paire);
                EXPECT_GT(posees, lignes);
                EXPECT_LE(paires, c.ouvertures * posees);
                if (c.ouvertures >= static_cast<int>(Texture_Indexee::kCoupes)) {
                    EXPECT_LT(paires, c.ouvertures * lignes);
                }
                EXPECT_TRUE(DocumentInvariants::Check(*doc));
            }
            lignes = Segments_Poses(*doc, objets + 1);
            doc->Close();
        }
    }
    EXPECT_TRUE(crashes.Reports().empty());
}

// The index of the texture under construction is laid again once the
// cuts' pieces would fill four times its cells: laid for the few pairs the
// texture held, its cells would crowd with the pieces, each cut reading
// them all.
TEST_F(RemplissageTravail, TheTexturesIndexIsLaidAgainOverThePiecesTheCutsMake)
{
    for (int k = 0; k < 100; ++k) {
        WDModule1::GTabx.insert(WDModule1::GTabx.end(), {10.0 * k, 10.0 * k + 5});
        WDModule1::GTaby.insert(WDModule1::GTaby.end(), {10.0 * k, 10.0 * k + 5});
    }
    {
        const Travail_Remplissage compte(Travail_Remplissage::Genre::Hachures);
        const Texture_Indexee texture(1000);
        const Geometrie::Index_Paires* index = Texture_Indexee::Ouverte();
        ASSERT_NE(index, nullptr);
        const std::size_t cellules = index->Cellules();
        Texture_Indexee::Ouverte()->Ajoute({0, 0}, {1, 1});
        EXPECT_EQ(Texture_Indexee::Ouverte()->Cellules(), cellules);
        for (int k = 0; k < 10000; ++k)
            Texture_Indexee::Ouverte()->Ajoute({0.1 * k, 0.1 * k}, {0.1 * k + 0.05, 0.1 * k});
        EXPECT_GE(Texture_Indexee::Ouverte()->Cellules(), 4 * cellules);
    }
    EXPECT_EQ(WDModule1::GTabx.size(), 2 * (100 + 10001u));
    WDModule1::GTabx.clear();
    WDModule1::GTaby.clear();
}

// The fill held the edge table and index of every outline its tests had
// read until it ended, and a cut built its outline's index even with
// nothing to cut: 3 000 round polygons of 1 000 vertices apart held half a
// gigabyte, and one outline could hold as much as the work bound let it
// build.
TEST_F(RemplissageTravail, EdgeIndexesAreHeldOnlyWhileTheFillReadsThem)
{
    using Compte_Travail::Etape;
    // A row of round polygons, each overlapping the next: the tests of each
    // read its two neighbours only.
    constexpr int kFormes = 30;
    for (int k = 0; k < kFormes; ++k)
        Ronde(*doc, 30.0 * k, 0, 20, 100);
    std::vector<std::int64_t> bords;
    for (std::int64_t i = 1; i <= doc->Dim_Liste; ++i)
        bords.push_back(i);
    {
        Contours_Remplissage contours(*doc, bords, Geometrie::Tolerance::Prise(doc->Coef_Zoom));
        std::size_t pointe = 0;
        for (std::size_t m = 0; m < bords.size(); ++m) {
            EXPECT_TRUE(contours.Exterieur(m));
            contours.Decoupe_Autres(m);
            pointe = std::max(pointe, contours.Preparees());
        }
        EXPECT_LE(pointe, 3u);
        EXPECT_GT(pointe, 0u);
    }
    // Every index a fill builds is given back by its end.
    Tout_Selectionne(*doc);
    doc->DoHachure(0.3, 4, 0, false);
    EXPECT_GT(Travail_Remplissage::Dernier().Etapes(Etape::Index), 0);
    EXPECT_EQ(Travail_Remplissage::Dernier().entrees, 0);
    EXPECT_TRUE(platform::TestHooks::MessageBoxes().empty());

    // An index gives its entries back to the count it was counted under,
    // and to no other.
    const std::vector<Point> ronde = doc->Liste_Objet[1]->LPoints;
    {
        const Travail_Remplissage compte(Travail_Remplissage::Genre::Hachures);
        const Compte_Travail::Compteur& ouvert = *Compte_Travail::Ouvert();
        auto index = std::make_unique<Geometrie::Index_Aretes>(ronde);
        ASSERT_TRUE(index->Liste());
        EXPECT_GE(ouvert.entrees, 2.0 * 100);
        EXPECT_EQ(ouvert.entrees, ouvert.etapes[static_cast<std::size_t>(Etape::Index)]);
        index.reset();
        EXPECT_EQ(ouvert.entrees, 0);
    }
    auto avant = std::make_unique<Geometrie::Index_Aretes>(ronde);
    {
        const Travail_Remplissage compte(Travail_Remplissage::Genre::Hachures);
        avant.reset();
        EXPECT_EQ(Compte_Travail::Ouvert()->entrees, 0);
    }
    // One built under a fill and freed under a later one, whose count
    // stands where the first one's stood: it was taken off the later one.
    Travail_Remplissage::Mesure(*doc, Travail_Remplissage::Genre::Hachures,
                                [&] { avant = std::make_unique<Geometrie::Index_Aretes>(ronde); });
    EXPECT_GE(Travail_Remplissage::Dernier().entrees, 2.0 * 100);
    Travail_Remplissage::Mesure(*doc, Travail_Remplissage::Genre::Hachures, [&] {
        Compte_Travail::Compte(Etape::Index, 10);
        avant.reset();
    });
    EXPECT_EQ(Travail_Remplissage::Dernier().entrees, 10);

    // The entries held are bounded, those freed no longer held; passing
    // the bound tells the user the outline takes too much.
    const double borne = Limites_Remplissage::kEntreesIndex;
    Travail_Remplissage::Mesure(*doc, Travail_Remplissage::Genre::Hachures, [&] {
        Compte_Travail::Compte(Etape::Index, borne);
        Compte_Travail::Compte(Etape::Index, -borne);
        Compte_Travail::Compte(Etape::Index, borne);
    });
    EXPECT_TRUE(platform::TestHooks::MessageBoxes().empty());
    EXPECT_EQ(Travail_Remplissage::Dernier().Etapes(Etape::Index), 2 * borne);
    Travail_Remplissage::Mesure(*doc, Travail_Remplissage::Genre::Hachures, [&] {
        Compte_Travail::Compte(Etape::Index, borne);
        Compte_Travail::Compte(Etape::Index, 1);
        ADD_FAILURE() << "held past the bound";
    });
    EXPECT_EQ(platform::TestHooks::MessageBoxes(),
              (std::vector<std::string>{
                  "Hachurage impossible : ces hachures demanderaient trop de calculs pour ce contour."}));

    // A cut builds its outline's index at its first ray cast: none for a
    // texture that holds nothing.
    Geometrie::Construc_TabEquaDroite(doc->Liste_Objet[1]->LPoints);
    WDModule1::GTabx.clear();
    WDModule1::GTaby.clear();
    Travail_Remplissage::Mesure(*doc, Travail_Remplissage::Genre::Hachures,
                                [&] { doc->CutTextureWithPolygon(doc->Liste_Objet[1].get(), false, true); });
    EXPECT_EQ(Travail_Remplissage::Dernier().Etapes(Etape::Index), 0);
    WDModule1::GTabx = {-30, 30};
    WDModule1::GTaby = {0, 0};
    Travail_Remplissage::Mesure(*doc, Travail_Remplissage::Genre::Hachures,
                                [&] { doc->CutTextureWithPolygon(doc->Liste_Objet[1].get(), false, true); });
    EXPECT_GE(Travail_Remplissage::Dernier().Etapes(Etape::Index), 2.0 * 100);
    EXPECT_EQ(WDModule1::GTabx.size(), 2u);
    WDModule1::GTabx.clear();
    WDModule1::GTaby.clear();
    Geometrie::Tab_EquaDroite.clear();
    EXPECT_TRUE(crashes.Reports().empty());
}

// A fill let the event loop run, and told its refusal, with its count
// open: a counted step in an event handler counted into the fill, and
// past its bound threw the fill's refusal through the event loop.
TEST_F(RemplissageTravail, NoEventLoopRunsWhileACountIsOpen)
{
    using Compte_Travail::Etape;
    // The fills let the event loop run only under a running application.
    platform::Application application;
    // An event handler's counted step, far past any bound.
    int gestionnaires = 0;
    int refus = 0;
    const auto compte = [&] {
        ++gestionnaires;
        try {
            Compte_Travail::Compte(Etape::Paire, 1e12);
        } catch (const Travail_Remplissage::Refus&) {
            ++refus;
        }
    };
    doc->Add_Rect(0, 0, 100, 100, 1, 7, 0, false);
    Tout_Selectionne(*doc);
    QTimer::singleShot(0, compte);
    doc->DoHachure(0.3, 5, 0, false);
    EXPECT_EQ(gestionnaires, 1);
    EXPECT_EQ(refus, 0);
    EXPECT_EQ(Travail_Remplissage::Dernier().Etapes(Etape::Paire), 0);
    EXPECT_TRUE(platform::TestHooks::MessageBoxes().empty());
    EXPECT_EQ(doc->Dim_Liste, 2);

    // A refusal's message is shown once the count is closed: one passed
    // as the fill lays, and one counted before it lays anything.
    const struct {
        const char* nom;
        double espacement;
        std::string message;
    } cas[] = {
        {"past the segments held", 1,
         "Hachurage impossible : ces hachures donneraient plus de deux millions et demi de segments."},
        {"past a million lines", 1e-4, "Hachurage impossible : cet espacement donnerait plus d'un million de lignes."},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        platform::TestHooks::Reset();
        doc->Close();
        doc = NewDocument();
        doc->Bornes_Remplissage = Bornes_Reduites(1e5);
        doc->Add_Rect(0, 0, 100, 100, 1, 7, 0, false);
        Tout_Selectionne(*doc);
        gestionnaires = 0;
        bool ouvert = true;
        platform::TestHooks::WhenMessageBox([&] {
            ouvert = Compte_Travail::Ouvert() != nullptr;
            compte();
        });
        doc->DoHachure(0, c.espacement, 0, false);
        EXPECT_EQ(platform::TestHooks::MessageBoxes(), (std::vector<std::string>{c.message}));
        EXPECT_FALSE(ouvert);
        EXPECT_EQ(gestionnaires, 1);
        EXPECT_EQ(refus, 0);
        EXPECT_EQ(doc->Dim_Liste, 1);
        EXPECT_TRUE(DocumentInvariants::Check(*doc));
    }
    EXPECT_TRUE(crashes.Reports().empty());
}

// A motif's segments crossed with the edges the outline's index lists near
// them alone lay what they laid crossed with every edge, bit for bit.
TEST_F(RemplissageTravail, AMotifCrossedWithTheEdgesNearItLaysWhatItLaidWithEvery)
{
    Motif(2, {20, 20}, {{0, 6, 20, 14}, {0, 0, 20, 0}, {0, 0, 0, 20}});
    Motif(6, {40, 40}, {{0, 0, 300, 100}});
    const struct {
        const char* nom;
        std::function<void(WDessin&)> dessine;
    } formes[] = {
        {"a round polygon of 300 vertices", [](WDessin& d) { Ronde(d, 500, 500, 450, 300); }},
        {"a star of 150 points", [](WDessin& d) { Etoile(d, 500, 500, 300, 450, 150); }},
        {"a comb of 60 teeth", [](WDessin& d) { Peigne(d, 60, 1000); }},
        {"a spline", [](WDessin& d) { Spline(d, 100, 100, 800, 700); }},
    };
    const auto texture = [&](const auto& forme, int motif, std::size_t seuil) {
        const std::size_t avant = Geometrie::Index_Aretes::Seuil_Aretes;
        Geometrie::Index_Aretes::Seuil_Aretes = seuil;
        doc = NewDocument();
        forme.dessine(*doc);
        Tout_Selectionne(*doc);
        doc->DoTextures(motif);
        Geometrie::Index_Aretes::Seuil_Aretes = avant;
        const auto* t = dynamic_cast<const Objet_Texture*>(doc->Liste_Objet.back().get());
        std::vector<double> xy;
        if (t) {
            xy = t->Tabx;
            xy.insert(xy.end(), t->Taby.begin(), t->Taby.end());
        }
        doc->Close();
        return xy;
    };
    for (const auto& forme : formes)
        for (const int motif : {2, 6}) {
            SCOPED_TRACE(std::string(forme.nom) + ", motif " + std::to_string(motif));
            const std::vector<double> pres = texture(forme, motif, 4);
            EXPECT_GT(pres.size(), 0u);
            EXPECT_TRUE(pres == texture(forme, motif, std::numeric_limits<std::size_t>::max()));
        }
    EXPECT_TRUE(platform::TestHooks::MessageBoxes().empty());
    EXPECT_TRUE(crashes.Reports().empty());
}

// A motif far from the origin reads the edges it reads near it, and lays
// the pieces it lays there. The reach of the look-up of the edges near each
// of its segments was a share of the coordinates' size, 68 points at the
// northing of a survey in metres: a rough outline's fill, 0.15 s at the
// origin, was refused after some 3 s there. The pieces in a rectangle, an
// oval or a circle and the cuts by holes took crossings within a point of a
// segment's end, at 1e9, for crossings on it: a circle of 2.5 had chords
// laid past the segments that cross its outline, a corner of a box within a
// point of a segment was its crossing. A sector's pieces where its hits meet
// (a full turn's two radii, a segment through its centre or an arc's end)
// made one the cuts within a tenth of a point at 1e8: a segment crossing a
// circle of 2.5 near its end was kept whole. Small ovals were taken for flat
// at 1e9 or laid pieces past their outline.
TEST_F(RemplissageTravail, AMotifFarFromTheOriginIsFilledUnderTheBoundItTakesAtTheOrigin)
{
    Motif(7, {10, 10}, {{0, 3, 10, 7}});
    // Short segments on a grid of one point, ending near every outline.
    Motif(8, {1, 1}, {{0, 0.2, 0.6, 0.5}, {0.1, 0.9, 0.8, 0.7}});
    // Diagonals and mid-lines through the grid's points: segments through
    // a sector's centre and the ends of its arc, and along its radii.
    Motif(9, {1, 1}, {{0, 0, 1, 1}, {0, 0.5, 1, 0.5}, {0.5, 0, 0.5, 1}});
    const std::vector<Point> points = Points_Rugueux(3000);
    using Dessine = std::function<void(WDessin&, double)>;
    const Dessine rugueux = [&](WDessin& d, double decalage) {
        d.Add_Polygon(points[0].x + decalage, points[0].y + decalage, 1, 7, 0, false);
        Objet_Dessin& polygone = *d.Liste_Objet.back();
        for (std::size_t k = 1; k < points.size(); ++k)
            polygone.LPoints.push_back({points[k].x + decalage, points[k].y + decalage});
        polygone.Min_Max();
    };
    const struct {
        const char* nom;
        Dessine dessine;
        std::int64_t motif;
        std::size_t segments; // at least, at the origin
        std::vector<double> decalages;
    } cas[] = {
        {"a rough outline of 3 000 vertices", rugueux, 7, 1000, {6.8e6, 1e7}},
        {"a circle of 2.5", [](WDessin& d, double e) { d.Add_Oval(e, e, 2.5 + e, 2.5 + e, 1, 7, 0, false); }, 8, 6,
         {1e8, 1e9}},
        {"a rectangle", [](WDessin& d, double e) { d.Add_Rect(e, e, 30.3 + e, 20.7 + e, 1, 7, 0, false); }, 8, 600,
         {1e8, 1e9}},
        {"a rounded rectangle",
         [](WDessin& d, double e) { d.Add_RRect(e, e, 30.3 + e, 20.7 + e, 8, 8, 1, 7, 0, false); }, 8, 600,
         {1e8, 1e9}},
        {"an oval", [](WDessin& d, double e) { d.Add_Oval(e, e, 30.3 + e, 20.7 + e, 1, 7, 0, false); }, 8, 600,
         {1e8, 1e9}},
        // The holes cut the motif laid in the slab.
        {"a slab with a rectangle, an oval and a small oval for holes",
         [](WDessin& d, double e) {
             d.Add_Rect(e, e, 40 + e, 30 + e, 1, 7, 0, false);
             d.Add_Rect(3.3 + e, 4.45 + e, 15.7 + e, 12.15 + e, 1, 7, 0, false);
             d.Add_Oval(20.35 + e, 3.3 + e, 35.15 + e, 14.7 + e, 1, 7, 0, false);
             d.Add_Oval(10.05 + e, 18.35 + e, 16.05 + e, 22.35 + e, 1, 7, 0, false);
         },
         8, 1000, {1e8, 1e9}},
        {"an oval of 3 x 2", [](WDessin& d, double e) { d.Add_Oval(e, e, 3 + e, 2 + e, 1, 7, 0, false); }, 8, 10,
         {1e8, 1e9}},
        {"an oval of 6 x 4", [](WDessin& d, double e) { d.Add_Oval(e, e, 6 + e, 4 + e, 1, 7, 0, false); }, 8, 40,
         {1e8, 1e9}},
        {"a full turn of radius 1.25",
         [](WDessin& d, double e) { d.Add_Arc(1.25 + e, 1.25 + e, 1.25, 0, 360, 1, 7, 0, false); }, 8, 10, {1e8, 1e9}},
        {"a sector of radius 2 over 90 degrees",
         [](WDessin& d, double e) { d.Add_Arc(2 + e, 2 + e, 2, 180, 90, 1, 7, 0, false); }, 8, 5, {1e8, 1e9}},
        {"a sector of radius 5 over 90 degrees",
         [](WDessin& d, double e) { d.Add_Arc(5 + e, 5 + e, 5, 180, 90, 1, 7, 0, false); }, 8, 30, {1e8, 1e9}},
        {"a sector of radius 2 over 300 degrees",
         [](WDessin& d, double e) { d.Add_Arc(2 + e, 2 + e, 2, 31, 300, 1, 7, 0, false); }, 9, 30, {1e8, 1e9}},
        {"a sector of radius 5 over 300 degrees",
         [](WDessin& d, double e) { d.Add_Arc(5 + e, 5 + e, 5, 180, 300, 1, 7, 0, false); }, 9, 200, {1e8, 1e9}},
    };
    // The fill of the shapes moved by (d, d): its pieces moved back, and its
    // work.
    const auto remplit = [&](const auto& c, double d, const std::optional<Compte_Travail::Bornes>& bornes) {
        platform::TestHooks::Reset();
        doc = NewDocument();
        c.dessine(*doc, d);
        const std::int64_t objets = doc->Dim_Liste;
        doc->Bornes_Remplissage = bornes;
        Tout_Selectionne(*doc);
        doc->DoTextures(c.motif);
        EXPECT_TRUE(platform::TestHooks::MessageBoxes().empty());
        EXPECT_TRUE(DocumentInvariants::Check(*doc));
        std::vector<double> pieces;
        for (std::int64_t i = objets + 1; i <= doc->Dim_Liste; ++i)
            if (const auto* t = dynamic_cast<const Objet_Texture*>(doc->Liste_Objet[static_cast<std::size_t>(i)].get()))
                for (std::size_t k = 0; k < t->Tabx.size(); ++k) {
                    pieces.push_back(t->Tabx[k] - d);
                    pieces.push_back(t->Taby[k] - d);
                }
        const std::pair<std::vector<double>, double> fait{pieces, Travail_Remplissage::Dernier().travail};
        doc->Close();
        return fait;
    };
    for (const auto& c : cas) {
        const auto [pres, travail] = remplit(c, 0, std::nullopt);
        EXPECT_GE(pres.size() / 4, c.segments) << c.nom;
        Compte_Travail::Bornes bornes = Limites_Remplissage::Bornes();
        bornes.travail = 2 * travail;
        for (const double d : c.decalages) {
            SCOPED_TRACE(::testing::Message() << c.nom << " at " << d);
            const std::vector<double> loin = remplit(c, d, bornes).first;
            EXPECT_EQ(loin.size() / 4, pres.size() / 4);
            if (loin.size() != pres.size())
                continue;
            double pire = 0;
            for (std::size_t k = 0; k < loin.size(); ++k)
                pire = std::max(pire, std::abs(loin[k] - pres[k]));
            EXPECT_LE(pire, 0.01);
        }
    }
    EXPECT_TRUE(crashes.Reports().empty());
}

} // namespace
