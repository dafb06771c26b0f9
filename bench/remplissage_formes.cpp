// Fills of many shapes, and the work counted against the processor time it
// takes: each fill of the whole selection reports its processor time (cpu_s),
// the work and segments the fill counted (travail, in nanoseconds as weighed,
// and segments) and the processor time a weighed nanosecond took
// (cpu_per_weighed_ns: at most about 1 when the weights hold). Disjoint shapes
// cost what each costs alone; the fill that asks every pair (the commands as
// they were written before) is timed beside it on the smaller drawings.
#include "drawing/base/TTexture.h"
#include "drawing/document/Geometrie_Objets.h"
#include "drawing/document/Objet_In_Region.h"
#include "drawing/document/WDessin.h"
#include "drawing/editing/Preparation_Remplissage.h"
#include "drawing/editing/Travail_Remplissage.h"
#include "drawing/objects/Objet_Dessin.h"
#include "drawing/objects/Objet_Spline.h"
#include "drawing/objects/Objet_Texture.h"
#include "drawing/settings/WDModule1.h"
#include "platform/PageSetup.h"
#include "support/EngineBench.h"
#include "support/RemplissageBench.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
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

// The hatch of the selection as the command was written before: every pair
// of shapes tested for containment, every other shape cutting each fill.
void Hachure_Toutes_Paires(WDessin& doc, double angle, double espacement)
{
    Preparation_Remplissage preparation(doc);
    const std::vector<std::int64_t>& bords = preparation.Bords();
    const auto objet = [&](std::int64_t i) -> Objet_Dessin& { return *doc.Liste_Objet[static_cast<std::size_t>(i)]; };
    for (std::size_t m = 0; m < bords.size(); ++m) {
        doc.NbSelected = 0;
        doc.Liste_Selected.assign(1, 0);
        const Objet_Dessin& forme = objet(bords[m]);
        const std::string tag = WDessin::Return_Type_Objet(&forme);
        bool exterieur = Fermee(tag);
        for (std::size_t e = 0; e < bords.size() && exterieur; ++e)
            exterieur = e == m || !Dedans(forme, objet(bords[e]));
        if (exterieur) {
            const Geometrie::Boite x = Geometrie::Boite_Objet(forme);
            if (tag == "O_Rect")
                doc.Hachure_Rect(x.Min_x, x.Min_y, x.Max_x, x.Max_y, angle, espacement, 0, false);
            else if (tag == "O_Oval")
                doc.Hachure_Oval(x.Min_x, x.Min_y, x.Max_x, x.Max_y, angle, espacement, 0, false, &forme);
            else if (tag == "O_Polygon")
                doc.Hachure_Polygon(x.Min_x, x.Min_y, x.Max_x, x.Max_y, angle, espacement, 0, false, bords[m]);
            else if (tag == "O_Arc")
                doc.Hachure_Arc(x.Min_x, x.Min_y, x.Max_x, x.Max_y, angle, espacement, 0, false, bords[m]);
            for (std::size_t e = 0; e < bords.size(); ++e) {
                if (e == m)
                    continue;
                objet(bords[e]).Selected = true;
                doc.Liste_Selected = {0, bords[e]};
                doc.NbSelected = 1;
                doc.CutTexturewithRO(true, false);
            }
        }
        doc.Add_Texture();
    }
    preparation.Termine();
}

struct Dessin {
    std::function<void(WDessin&)> dessine;
    // The command run on the whole selection.
    std::function<void(WDessin&)> remplit;
    // The same by every pair, when it ends in reasonable time.
    std::function<void(WDessin&)> toutes_paires;
};

// range(1) 0: the command; 1: the fill by every pair.
void Remplit(benchmark::State& state, const Dessin& d)
{
    const bool paires = state.range(1) == 1;
    if (paires && !d.toutes_paires) {
        state.SkipWithError("no fill by every pair for this drawing");
        return;
    }
    double cpu = 0;
    double segments = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = Document();
        d.dessine(*doc);
        Tout_Selectionne(*doc);
        WDModule1::GTabx.clear();
        WDModule1::GTaby.clear();
        const std::int64_t avant = doc->Dim_Liste;
        state.ResumeTiming();
        const double t0 = Processeur();
        (paires ? d.toutes_paires : d.remplit)(*doc);
        cpu = Processeur() - t0;
        state.PauseTiming();
        segments = 0;
        for (std::int64_t i = avant + 1; i <= doc->Dim_Liste; ++i)
            if (const auto* t = dynamic_cast<const Objet_Texture*>(doc->Liste_Objet[static_cast<std::size_t>(i)].get()))
                segments += static_cast<double>(t->Tabx.size() / 2);
        doc->Close();
        state.ResumeTiming();
    }
    state.counters["cpu_s"] = cpu;
    state.counters["laid"] = segments;
    if (!paires) {
        const Travail_Remplissage::Compte compte = Travail_Remplissage::Dernier();
        state.counters["travail"] = compte.travail;
        state.counters["segments"] = compte.pointe;
        state.counters["cpu_per_weighed_ns"] = compte.travail > 0 ? 1e9 * cpu / compte.travail : 0;
    }
}

Dessin Ovales(int n, double espacement)
{
    return {[n](WDessin& doc) {
                for (int k = 0; k < n; ++k) {
                    const double x = 30.0 * (k % 50);
                    const double y = 30.0 * (k / 50);
                    doc.Add_Oval(x, y, x + 20, y + 20, 1, 7, 0, false);
                }
            },
            [=](WDessin& doc) { doc.DoHachure(0.5, espacement, 0, false); },
            [=](WDessin& doc) { Hachure_Toutes_Paires(doc, 0.5, espacement); }};
}

// range(0) disjoint 20 x 20 ovals hatched at 0.05.
void BM_Ovales_Disjoints(benchmark::State& state)
{
    Remplit(state, Ovales(static_cast<int>(state.range(0)), 0.05));
}
BENCHMARK(BM_Ovales_Disjoints)->Args({200, 0})->Args({200, 1})->Args({2000, 0})->Iterations(1)->Unit(benchmark::kMillisecond);

// range(0) disjoint rectangles 20 x 20 hatched at 0.5.
void BM_Rectangles_Disjoints(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    Remplit(state, {[n](WDessin& doc) {
                        for (int k = 0; k < n; ++k) {
                            const double x = 30.0 * (k % 50);
                            const double y = 30.0 * (k / 50);
                            doc.Add_Rect(x, y, x + 20, y + 20, 1, 7, 0, false);
                        }
                    },
                    [](WDessin& doc) { doc.DoHachure(0.5, 0.5, 0, false); },
                    [](WDessin& doc) { Hachure_Toutes_Paires(doc, 0.5, 0.5); }});
}
BENCHMARK(BM_Rectangles_Disjoints)->Args({100, 0})->Args({100, 1})->Args({1000, 0})->Iterations(1)->Unit(benchmark::kMillisecond);

// range(0) disjoint round polygons of 1 000 vertices, radius 20, hatched at 5.
void BM_Polygones_Disjoints(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    Remplit(state, {[n](WDessin& doc) {
                        for (int k = 0; k < n; ++k)
                            Ronde(doc, 50.0 * (k % 30), 50.0 * (k / 30), 20, 1000);
                    },
                    [](WDessin& doc) { doc.DoHachure(0.5, 5, 0, false); },
                    [](WDessin& doc) { Hachure_Toutes_Paires(doc, 0.5, 5); }});
}
BENCHMARK(BM_Polygones_Disjoints)->Args({60, 0})->Args({60, 1})->Args({600, 0})->Iterations(1)->Unit(benchmark::kMillisecond);

// range(0) disjoint sectors of 270 degrees, radius 10, hatched at 0.5.
void BM_Arcs_Disjoints(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    Remplit(state, {[n](WDessin& doc) {
                        for (int k = 0; k < n; ++k)
                            doc.Add_Arc(30.0 * (k % 50), 30.0 * (k / 50), 10, 0, 270, 1, 7, 0, false);
                    },
                    [](WDessin& doc) { doc.DoHachure(0.5, 0.5, 0, false); },
                    [](WDessin& doc) { Hachure_Toutes_Paires(doc, 0.5, 0.5); }});
}
BENCHMARK(BM_Arcs_Disjoints)->Args({100, 0})->Args({100, 1})->Args({1000, 0})->Iterations(1)->Unit(benchmark::kMillisecond);

// The work the bounds weigh, at inputs near them: a round polygon of 1 000
// vertices under range(0) hatch lines (each read against every edge), a
// comb of 100 teeth cutting range(0) lines into pieces, the round polygon
// filled with a motif of range(0) cells, 1 300 small ovals inside a large
// rectangle at 0.25 (the pairs visited by the cut-outs).
void BM_Ronde_Hachee(benchmark::State& state)
{
    const double lignes = static_cast<double>(state.range(0));
    Remplit(state, {[](WDessin& doc) { Ronde(doc, 500, 500, 450, 1000); },
                    [=](WDessin& doc) { doc.DoHachure(M_PI / 4, 920 * std::sqrt(2.0) / lignes, 0, false); },
                    {}});
}
BENCHMARK(BM_Ronde_Hachee)->Args({190000, 0})->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Peigne_Hache(benchmark::State& state)
{
    const double lignes = static_cast<double>(state.range(0));
    Remplit(state, {[](WDessin& doc) { Peigne(doc, 100); }, [=](WDessin& doc) {
                        doc.DoHachure(0, 1010.0 / lignes, 0, false);
                    }, {}});
}
BENCHMARK(BM_Peigne_Hache)->Args({24000, 0})->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Ronde_Motif(benchmark::State& state)
{
    const double cellules = static_cast<double>(state.range(0));
    auto motif = std::make_shared<TTexture>();
    const double pas = 900 / std::sqrt(cellules);
    motif->Pasdeduplication = Point{pas, pas};
    motif->New_Line(0, 0.3 * pas, pas, 0.7 * pas);
    WDModule1::Tab_Textures[0] = motif;
    Remplit(state, {[](WDessin& doc) { Ronde(doc, 500, 500, 450, 1000); }, [](WDessin& doc) { doc.DoTextures(0); },
                    {}});
}
BENCHMARK(BM_Ronde_Motif)->Args({90000, 0})->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Ovales_Dans_Rectangle(benchmark::State& state)
{
    Remplit(state, {[](WDessin& doc) {
                        doc.Add_Rect(0, 0, 1000, 1000, 1, 7, 0, false);
                        for (int i = 0; i < 36; ++i)
                            for (int j = 0; j < 37; ++j)
                                if (36 * j + i < 1300)
                                    doc.Add_Oval(10 + 27 * i, 10 + 27 * j, 14 + 27 * i, 14 + 27 * j, 1, 7, 0, false);
                    },
                    [](WDessin& doc) { doc.DoHachure(0, 0.25, 0, false); }, {}});
}
BENCHMARK(BM_Ovales_Dans_Rectangle)->Args({0, 0})->Iterations(1)->Unit(benchmark::kMillisecond);

// An outline rough at every scale, as the tests draw it: n vertices about the
// origin at a radius of some 1 000, waved at every octave of the angle and
// each vertex moved by up to 0.7 along its radius.
std::vector<Point> Points_Rugueux(int n)
{
    std::uint32_t graine = 12345;
    const auto hasard = [&graine] {
        graine = graine * 1664525u + 1013904223u;
        return graine / 2147483648.0 - 1;
    };
    std::vector<Point> pts;
    for (int i = 0; i < n; ++i) {
        const double t = 2 * M_PI * i / n;
        double r = 1000;
        for (int j = 1; j < 17; ++j)
            r += 100 * std::pow(2.0, -0.6 * j) * std::sin(std::ldexp(t, j - 1) + j);
        r += 0.7 * hasard();
        pts.push_back({r * std::cos(t), r * std::sin(t)});
    }
    return pts;
}

// The rough outline of 100 000 vertices moved by range(0) / 10 on both axes
// (0, the northing of a survey in metres, 1e7), hatched at 30 degrees 2
// apart, or filled with a motif of one segment a cell of 10: the work and
// time are those at the origin.
void Rugueux_Loin(benchmark::State& state, const std::function<void(WDessin&)>& remplit)
{
    static const std::vector<Point> points = Points_Rugueux(100000);
    const double d = static_cast<double>(state.range(0)) / 10;
    Remplit(state, {[d](WDessin& doc) {
                        doc.Add_Polygon(points[0].x + d, points[0].y + d, 1, 7, 0, false);
                        Objet_Dessin& polygone = *doc.Liste_Objet.back();
                        for (std::size_t k = 1; k < points.size(); ++k)
                            polygone.LPoints.push_back({points[k].x + d, points[k].y + d});
                        polygone.Min_Max();
                    },
                    remplit, {}});
}

void BM_Rugueux_Hache_Loin(benchmark::State& state)
{
    Rugueux_Loin(state, [](WDessin& doc) { doc.DoHachure(M_PI / 6, 2, 0, false); });
}
BENCHMARK(BM_Rugueux_Hache_Loin)->Args({0, 0})->Args({68000000, 0})->Args({100000000, 0})->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Rugueux_Motif_Loin(benchmark::State& state)
{
    auto motif = std::make_shared<TTexture>();
    motif->Pasdeduplication = Point{10, 10};
    motif->New_Line(0, 3, 10, 7);
    WDModule1::Tab_Textures[0] = motif;
    Rugueux_Loin(state, [](WDessin& doc) { doc.DoTextures(0); });
}
BENCHMARK(BM_Rugueux_Motif_Loin)->Args({0, 0})->Args({68000000, 0})->Args({100000000, 0})->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWithDrawingSettings(argc, argv);
}
