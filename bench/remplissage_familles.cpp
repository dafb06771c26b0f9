// The fills that ran for tens of seconds, or held far more than their
// bound, before each step counted what it reads: each run in a child
// process of its own, its processor time (cpu_s), the child's peak resident
// size (peak_MB), whether the fill was refused, the segments it laid, and
// its count's work as weighed (work_s) and pairs visited. The families only
// call the commands and read the count, so this file and the benches'
// support header build against older versions of the engine too, for a
// timing side by side.
#include "drawing/base/Point.h"
#include "drawing/base/TTexture.h"
#include "drawing/document/WDessin.h"
#include "drawing/editing/Travail_Remplissage.h"
#include "drawing/objects/Objet_Dessin.h"
#include "drawing/objects/Objet_Texture.h"
#include "drawing/settings/WDModule1.h"
#include "platform/TestHooks.h"
#include "support/EngineBench.h"
#include "support/RemplissageBench.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cmath>
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>

namespace {

struct Mesure {
    double cpu = 0;
    double refus = 0;
    double segments = 0;
    // The child's peak size before the fill, in kB.
    double avant = 0;
    // The fill's count: its work as weighed, in seconds, and the pairs its
    // cuts visited.
    double travail = 0;
    double paires = 0;
};

double Segments(const WDessin& doc)
{
    double n = 0;
    for (std::int64_t i = 1; i <= doc.Dim_Liste; ++i)
        if (const auto* t = dynamic_cast<const Objet_Texture*>(doc.Liste_Objet[static_cast<std::size_t>(i)].get()))
            n += static_cast<double>(t->Tabx.size() / 2);
    return n;
}

// dessine builds the drawing in a child, every shape selected; remplit
// fills it there.
void En_Processus(benchmark::State& state, const std::function<void(WDessin&)>& dessine,
                  const std::function<void(WDessin&)>& remplit)
{
    for (auto _ : state) {
        rusage fils{};
        const auto m = En_Enfant<Mesure>(
            [&] {
                auto doc = Document();
                dessine(*doc);
                Tout_Selectionne(*doc);
                platform::TestHooks::Reset();
                Mesure mesure;
                rusage soi{};
                getrusage(RUSAGE_SELF, &soi);
                mesure.avant = static_cast<double>(soi.ru_maxrss);
                const double t0 = Processeur();
                remplit(*doc);
                mesure.cpu = Processeur() - t0;
                mesure.refus = platform::TestHooks::MessageBoxes().empty() ? 0 : 1;
                mesure.segments = Segments(*doc);
                const Travail_Remplissage::Compte compte = Travail_Remplissage::Dernier();
                mesure.travail = compte.travail / 1e9;
                mesure.paires = compte.Etapes(Compte_Travail::Etape::Paire);
                return mesure;
            },
            fils);
        if (!m) {
            state.SkipWithError("the child failed");
            return;
        }
        state.SetIterationTime(m->cpu);
        state.counters["cpu_s"] = m->cpu;
        state.counters["peak_MB"] = static_cast<double>(fils.ru_maxrss) / 1024;
        // What the fill took beyond the drawing.
        state.counters["fill_MB"] = (static_cast<double>(fils.ru_maxrss) - m->avant) / 1024;
        state.counters["refused"] = m->refus;
        state.counters["segments"] = m->segments;
        state.counters["work_s"] = m->travail;
        state.counters["pairs_visited"] = m->paires;
    }
}

void Hachure(WDessin& doc, double pas)
{
    doc.DoHachure(0.3, pas, 0, false);
}

// range(0) teeth under range(1) level lines across them, already in the
// texture under construction, hatched at spacing 0: only the clipping.
void BM_Peigne_Sous_Lignes(benchmark::State& state)
{
    const auto dents = static_cast<int>(state.range(0));
    const auto lignes = static_cast<int>(state.range(1));
    En_Processus(state, [=](WDessin& d) {
        Peigne(d, dents);
        WDModule1::GTabx.clear();
        WDModule1::GTaby.clear();
        for (int k = 0; k < lignes; ++k) {
            const double y = 500 + 100.0 * k / lignes;
            WDModule1::GTabx.insert(WDModule1::GTabx.end(), {-10, 1010});
            WDModule1::GTaby.insert(WDModule1::GTaby.end(), {y, y});
        }
    }, [](WDessin& d) { Hachure(d, 0); });
}
BENCHMARK(BM_Peigne_Sous_Lignes)->Args({5000, 240})->Args({1000, 40})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// range(0) round polygons of range(1) vertices side by side, at spacing 0.
void BM_Rondes_Pas_Nul(benchmark::State& state)
{
    const auto formes = static_cast<int>(state.range(0));
    const auto sommets = static_cast<int>(state.range(1));
    En_Processus(state, [=](WDessin& d) {
        for (int k = 0; k < formes; ++k) {
            Ronde(d, 100.0 * (k % 40), 100.0 * (k / 40), 45, sommets);
        }
    }, [](WDessin& d) { Hachure(d, 0); });
}
BENCHMARK(BM_Rondes_Pas_Nul)->Args({1600, 1000})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// range(0) ovals (range(1) 0) or rectangles (1) side by side, at spacing 0.
void BM_Formes_Pas_Nul(benchmark::State& state)
{
    const auto formes = static_cast<int>(state.range(0));
    const bool rectangles = state.range(1) == 1;
    En_Processus(state, [=](WDessin& d) {
        for (int k = 0; k < formes; ++k) {
            const double x = 30.0 * (k % 200);
            const double y = 30.0 * (k / 200);
            if (rectangles)
                d.Add_Rect(x, y, x + 20, y + 20, 1, 7, 0, false);
            else
                d.Add_Oval(x, y, x + 20, y + 20, 1, 7, 0, false);
        }
    }, [](WDessin& d) { Hachure(d, 0); });
}
BENCHMARK(BM_Formes_Pas_Nul)->Args({16000, 0})->Args({24000, 1})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// range(0) long thin parallelograms across the diagonal of a square of
// 1 000, side by side a unit apart: every box meets every other, hatched
// at 20.
void BM_Diagonales(benchmark::State& state)
{
    const auto formes = static_cast<int>(state.range(0));
    En_Processus(state, [=](WDessin& d) {
        for (int k = 0; k < formes; ++k) {
            const double x = static_cast<double>(k) * 1000.0 / formes;
            d.Add_Polygon(x, 0, 1, 7, 0, false);
            d.Add_PointToPolygon(x + 0.4, 0);
            d.Add_PointToPolygon(x + 1000.4, 1000);
            d.Add_PointToPolygon(x + 1000, 1000);
            d.Add_PointToPolygon(x, 0);
        }
    }, [](WDessin& d) { Hachure(d, 20); });
}
BENCHMARK(BM_Diagonales)->Arg(2000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// range(0) round polygons of 1 000 vertices, radius 20, apart, hatched at
// 5: the edge indexes built for their ray casts are most of the work, each
// freed once the fill has passed its shape.
void BM_Rondes_Apart(benchmark::State& state)
{
    const auto formes = static_cast<int>(state.range(0));
    En_Processus(state, [=](WDessin& d) {
        for (int k = 0; k < formes; ++k) {
            Ronde(d, 50.0 * (k % 100), 50.0 * (k / 100), 20, 1000);
        }
    }, [](WDessin& d) { Hachure(d, 5); });
}
BENCHMARK(BM_Rondes_Apart)->Arg(10000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// range(0) ovals in one column, hatched at 2.
void BM_Ovales_Colonne(benchmark::State& state)
{
    const auto formes = static_cast<int>(state.range(0));
    En_Processus(state, [=](WDessin& d) {
        for (int k = 0; k < formes; ++k)
            d.Add_Oval(0, 12.0 * k, 10, 12.0 * k + 10, 1, 7, 0, false);
    }, [](WDessin& d) { Hachure(d, 2); });
}
BENCHMARK(BM_Ovales_Colonne)->Arg(60000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// A rectangle one cell wide and range(0) cells tall, filled with a motif of
// 40 level segments a cell.
void BM_Colonne_Motif(benchmark::State& state)
{
    const auto cellules = static_cast<double>(state.range(0));
    En_Processus(state, [=](WDessin& d) {
        auto motif = std::make_shared<TTexture>();
        motif->Pasdeduplication = Point{2, 1};
        for (int k = 0; k < 40; ++k)
            motif->New_Line(0.1, 0.025 * k, 1.1, 0.025 * k);
        WDModule1::Tab_Textures[0] = motif;
        d.Add_Rect(0, 0, 1.5, cellules - 0.5, 1, 7, 0, false);
    }, [](WDessin& d) { d.DoTextures(0); });
}
BENCHMARK(BM_Colonne_Motif)->Arg(1000000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// range(0) rooms, each side drawn as range(1) lines end to end, in rows,
// hatched at 2: the fill joins the copies of the lines into the rooms'
// outlines before it lays anything.
void BM_Pieces_En_Lignes(benchmark::State& state)
{
    const auto pieces = static_cast<int>(state.range(0));
    const auto morceaux = static_cast<int>(state.range(1));
    En_Processus(state, [=](WDessin& d) {
        for (int k = 0; k < pieces; ++k) {
            const double x = 30.0 * (k % 64);
            const double y = 25.0 * (k / 64);
            const Point coins[] = {{x, y}, {x + 20, y}, {x + 20, y + 15}, {x, y + 15}, {x, y}};
            for (int c = 0; c < 4; ++c)
                for (int m = 0; m < morceaux; ++m) {
                    const double t0 = static_cast<double>(m) / morceaux;
                    const double t1 = static_cast<double>(m + 1) / morceaux;
                    const Point& a = coins[c];
                    const Point& b = coins[c + 1];
                    d.Add_Line(a.x + (b.x - a.x) * t0, a.y + (b.y - a.y) * t0, a.x + (b.x - a.x) * t1,
                               a.y + (b.y - a.y) * t1, 1, 7, false, false);
                }
        }
    }, [](WDessin& d) { Hachure(d, 2); });
}
BENCHMARK(BM_Pieces_En_Lignes)->Args({4000, 1})->Args({20000, 10})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// range(0) rectangles apart on a grid, their widths and heights each in one
// of 49 powers of two, some 2 400 size classes in all; range(1) 0: each
// class's rectangles side by side, 1: the classes spread over the grid.
// Hatched at spacing 0: only the tests of the shapes.
void BM_Rectangles_Classes(benchmark::State& state)
{
    const auto formes = static_cast<int>(state.range(0));
    const bool epars = state.range(1) == 1;
    En_Processus(state, [=](WDessin& d) {
        constexpr int kClasses = 2422;
        const int par_classe = (formes + kClasses - 1) / kClasses;
        for (int k = 0; k < formes; ++k) {
            const int classe = epars ? k % kClasses : k / par_classe;
            const double x = 4.0 * (k % 512);
            const double y = 4.0 * (k / 512);
            const double w = std::ldexp(2.0, -(classe % 49));
            const double h = std::ldexp(2.0, -(classe / 49));
            d.Add_Rect(x, y, x + w, y + h, 1, 7, 0, false);
        }
    }, [](WDessin& d) { Hachure(d, 0); });
}
BENCHMARK(BM_Rectangles_Classes)->Args({300000, 0})->Args({300000, 1})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The plan of range(0) floors filled with a motif of step 3: two segments
// a cell, its walls' fill cut by every other shape of its floor.
void BM_Plan_Etages(benchmark::State& state)
{
    const auto etages = static_cast<int>(state.range(0));
    En_Processus(state, [=](WDessin& d) {
        auto motif = std::make_shared<TTexture>();
        motif->Pasdeduplication = Point{3, 3};
        motif->New_Line(0, 0, 3, 3);
        motif->New_Line(0, 1.5, 1.5, 1.5);
        WDModule1::Tab_Textures[0] = motif;
        Plan_Etages(d, etages);
    }, [](WDessin& d) { d.DoTextures(0); });
}
BENCHMARK(BM_Plan_Etages)->Arg(5)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// A plate of side range(0) pierced with 50 x 50 holes, hatched at 0.1: its
// texture cut 2 500 times, each cut visiting more pairs the larger the
// plate (some 26 000 for a side of 100).
void BM_Plaque_Percee(benchmark::State& state)
{
    const auto cote = static_cast<double>(state.range(0));
    En_Processus(state, [=](WDessin& d) { Plaque_Percee(d, cote, 50); }, [](WDessin& d) { Hachure(d, 0.1); });
}
BENCHMARK(BM_Plaque_Percee)->Arg(100)->Arg(300)->Arg(1000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// A slab of 3 000 carrying range(0) x range(0) columns 20 wide at a pitch of
// 50, ovals and rounded rectangles in turn, filled whole: each column cuts
// its inside out of the slab's fill. range(1) 0: a motif of one segment a
// cell of 10; 1: hatched at 45 degrees 5 apart.
void BM_Dalle_Poteaux(benchmark::State& state)
{
    const auto poteaux = static_cast<int>(state.range(0));
    const bool hachee = state.range(1) == 1;
    En_Processus(state, [=](WDessin& d) {
        auto motif = std::make_shared<TTexture>();
        motif->Pasdeduplication = Point{10, 10};
        motif->New_Line(1, 2, 8, 7);
        WDModule1::Tab_Textures[0] = motif;
        const double cote = 50.0 * poteaux + 50;
        d.Add_Rect(0, 0, cote, cote, 1, 7, 0, false);
        for (int j = 0; j < poteaux; ++j)
            for (int i = 0; i < poteaux; ++i) {
                const double x = 50.0 * i + 40;
                const double y = 50.0 * j + 40;
                if ((i + j) % 2 == 0)
                    d.Add_Oval(x, y, x + 20, y + 20, 1, 7, 0, false);
                else
                    d.Add_RRect(x, y, x + 20, y + 20, 6, 6, 1, 7, 0, false);
            }
    }, [=](WDessin& d) {
        if (hachee)
            d.DoHachure(M_PI / 4, 5, 0, false);
        else
            d.DoTextures(0);
    });
}
BENCHMARK(BM_Dalle_Poteaux)->Args({60, 0})->Args({100, 1})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// A square slab of 1 000 with a band of range(0) openings across its
// middle, each half as wide as their pitch, hatched range(1) thousandths
// apart: every hatch line through the band crosses every opening, so that
// each opening's cut meets nearly every pair the plain scan visits.
void BM_Dalle_Bande(benchmark::State& state)
{
    const auto ouvertures = static_cast<int>(state.range(0));
    const double pas = static_cast<double>(state.range(1)) / 1000;
    En_Processus(state, [=](WDessin& d) {
        d.Add_Rect(0, 0, 1000, 1000, 1, 7, 0, false);
        const double largeur = 1000.0 / ouvertures;
        for (int k = 0; k < ouvertures; ++k)
            d.Add_Rect(largeur * (k + 0.25), 450, largeur * (k + 0.75), 550, 1, 7, 0, false);
    }, [=](WDessin& d) { Hachure(d, pas); });
}
BENCHMARK(BM_Dalle_Bande)->Args({200, 20})->Args({50, 10})->Args({20, 10})->Args({10, 5})->Args({2, 2})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWithDrawingSettings(argc, argv);
}
