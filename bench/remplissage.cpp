// Hatching and texture fills: a motif tiled over a large rectangle and kept
// inside it, and 1 000 hatch lines at 45 degrees over a box and over a
// polygon of 10 000 vertices; the star of them with the ray cast over every
// edge and with the edges indexed, in the same run.
#include "drawing/base/TTexture.h"
#include "drawing/base/Compte_Travail.h"
#include "drawing/document/WDessin.h"
#include "drawing/editing/Limites_Remplissage.h"
#include "drawing/editing/Travail_Remplissage.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/objects/Objet_Dessin.h"
#include "drawing/settings/WDModule1.h"
#include "platform/PageSetup.h"
#include "support/AvantApres.h"
#include "support/EngineBench.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

std::shared_ptr<WDessin> Document()
{
    auto doc = WDessin::Create();
    doc->MyPSetup = std::make_shared<platform::PageSetup>();
    doc->Init_Dessin();
    return doc;
}

void Vide()
{
    WDModule1::GTabx.clear();
    WDModule1::GTaby.clear();
}

// A rectangle of 2 000 by 2 000 points filled with a 10-point motif of two
// segments, one of which reaches into the next cell: 201 x 201 cells, 80 802
// placed segments, those along the right and bottom edges cut.
void BM_Texture_Rect_GrandRectangle(benchmark::State& state)
{
    auto doc = Document();
    doc->Add_Rect(0.5, 0.5, 2000.5, 2000.5, 1, 7, 0, false);
    auto motif = std::make_shared<TTexture>();
    motif->Pasdeduplication = Point{10, 10};
    motif->New_Line(0, 0, 10, 10);
    motif->New_Line(0, 5, 15, 5);
    WDModule1::Tab_Textures[0] = motif;
    const Objet_Dessin& r = *doc->Liste_Objet[1];
    std::size_t pieces = 0;
    for (auto _ : state) {
        Vide();
        doc->Texture_Rect(r.Min_x, r.Min_y, r.Max_x, r.Max_y, 0, 1);
        pieces = WDModule1::GTabx.size() / 2;
    }
    state.counters["pieces"] = static_cast<double>(pieces);
    state.SetItemsProcessed(state.iterations() * 201 * 201 * 2);
    Vide();
    doc->Close();
}
BENCHMARK(BM_Texture_Rect_GrandRectangle)->Unit(benchmark::kMillisecond);

// 1 000 lines at 45 degrees over a box 1 000 points wide and high.
void BM_Hachure_Rect_MilleLignes(benchmark::State& state)
{
    auto doc = Document();
    const double espacement = 1000 * std::sqrt(2.0) / 1000.5;
    std::size_t lignes = 0;
    for (auto _ : state) {
        Vide();
        doc->Hachure_Rect(0, 0, 1000, 1000, M_PI / 4, espacement, 0, false);
        lignes = WDModule1::GTabx.size() / 2;
    }
    state.counters["lines"] = static_cast<double>(lignes);
    Vide();
    doc->Close();
}
BENCHMARK(BM_Hachure_Rect_MilleLignes)->Unit(benchmark::kMicrosecond);

// A closed polygon of 10 000 vertices about (500, 500), hatched at 45 degrees
// with 1 000 lines over its box grown by 5 and clipped to it: round (radius
// 450, one piece a line), or a star whose vertices are alternately 300 and
// 450 points from its centre (some 370 pieces a line, each judged against
// every edge).
std::shared_ptr<WDessin> Polygone_10000Sommets(bool etoile)
{
    auto doc = Document();
    doc->Add_Polygon(950, 500, 1, 7, 0, false);
    for (int i = 1; i <= 10000; ++i) {
        const double a = 2 * M_PI * i / 10000;
        const double r = etoile && i % 2 == 1 ? 300 : 450;
        doc->Add_PointToPolygon(500 + r * std::cos(a), 500 + r * std::sin(a));
    }
    return doc;
}

// The hatch of 1 000 lines over the polygon's box grown by 5.
void Hachure_Mille_Lignes(WDessin& doc)
{
    const Objet_Dessin& p = *doc.Liste_Objet[1];
    const double cote = p.Max_x - p.Min_x + 10;
    const double espacement = cote * std::sqrt(2.0) / 1000.5;
    doc.Hachure_Polygon(p.Min_x, p.Min_y, p.Max_x, p.Max_y, M_PI / 4, espacement, 0, false, 1);
}

void BM_Hachure_Polygon_10000Sommets(benchmark::State& state)
{
    auto doc = Polygone_10000Sommets(state.range(0) == 1);
    std::size_t pieces = 0;
    for (auto _ : state) {
        Vide();
        Hachure_Mille_Lignes(*doc);
        pieces = WDModule1::GTabx.size() / 2;
    }
    state.counters["pieces"] = static_cast<double>(pieces);
    Vide();
    doc->Close();
}
BENCHMARK(BM_Hachure_Polygon_10000Sommets)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The texture the hatch leaves, and the registers.
struct Hachure {
    std::vector<double> x;
    std::vector<double> y;
    std::vector<double> registres;
    bool operator==(const Hachure&) const = default;
};

// The ray cast over every edge reads far more than a fill's work bound lets
// it: both ways run under a count opened here with no bound, so that neither
// is refused and both are timed alike.
void Hors_Borne(WDessin& doc)
{
    Compte_Travail::Bornes sans_borne = Limites_Remplissage::Bornes();
    sans_borne.travail = sans_borne.segments_hachures = sans_borne.entrees = std::numeric_limits<double>::infinity();
    const Travail_Remplissage compte(Travail_Remplissage::Genre::Hachures, sans_borne);
    Hachure_Mille_Lignes(doc);
}

void BM_Hachure_Etoile_10000Sommets_AvantApres(benchmark::State& state)
{
    auto doc = Polygone_10000Sommets(true);
    Avant_Apres(
        state,
        [] {
            Vide();
            Geometrie::CX1 = Geometrie::CY1 = Geometrie::CX2 = Geometrie::CY2 = 0;
        },
        [&] { Hors_Borne(*doc); },
        [] {
            return Hachure{WDModule1::GTabx, WDModule1::GTaby,
                           {Geometrie::CX1, Geometrie::CY1, Geometrie::CX2, Geometrie::CY2,
                            static_cast<double>(Geometrie::Tab_EquaDroite.size())}};
        });
    state.counters["pieces"] = static_cast<double>(WDModule1::GTabx.size() / 2);
    Vide();
    doc->Close();
}
BENCHMARK(BM_Hachure_Etoile_10000Sommets_AvantApres)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWithDrawingSettings(argc, argv);
}
