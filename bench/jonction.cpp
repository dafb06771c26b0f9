// Joining connected lines into polygons: one chain of count lines, all
// selected, drawn as a staircase (each line starting where the one before
// ends), joined into a single polygon; and plans whose lines meet in crowds
// hatched, the fill joining the copies of their lines first.
#include "drawing/base/Compte_Travail.h"
#include "drawing/document/WDessin.h"
#include "drawing/editing/Travail_Remplissage.h"
#include "platform/PageSetup.h"
#include "platform/TestHooks.h"
#include "support/EngineBench.h"
#include "support/RemplissageBench.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

std::shared_ptr<WDessin> Escalier(std::int64_t count)
{
    auto doc = WDessin::Create();
    doc->MyPSetup = std::make_shared<platform::PageSetup>();
    doc->Init_Dessin();
    double x = 0, y = 0;
    for (std::int64_t i = 0; i < count; ++i) {
        const double nx = i % 2 == 0 ? x + 3 : x;
        const double ny = i % 2 == 0 ? y : y + 2;
        doc->Add_Line(x, y, nx, ny, 0.5, 7, false, false);
        x = nx;
        y = ny;
    }
    doc->Select_All();
    return doc;
}

void BM_DoConverttoPolygon(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = Escalier(state.range(0));
        state.ResumeTiming();
        doc->DoConverttoPolygon();
        state.PauseTiming();
        if (doc->Dim_Liste != 1)
            state.SkipWithError("the chain was not joined into one polygon");
        doc->Close();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DoConverttoPolygon)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

struct Mesure {
    double cpu = 0;
    double refus = 0;
    double lectures = 0;
    double paires = 0;
    double rayons = 0;
    double formes = 0;
};

// A round plan drawn with lines: rayons spokes from its centre, its rim as
// as many lines, or an oval; every object selected. The spokes all meet at
// the centre.
std::shared_ptr<WDessin> Plan_Rond(int rayons, bool ovale)
{
    auto doc = Document();
    const auto point = [&](int i) {
        const double a = 2 * M_PI * i / rayons;
        return Point{500 + 450 * std::cos(a), 500 + 450 * std::sin(a)};
    };
    for (int i = 0; i < rayons; ++i) {
        const Point p = point(i);
        doc->Add_Line(500, 500, p.x, p.y, 1, 7, false, false);
        if (!ovale) {
            const Point q = point(i + 1 == rayons ? 0 : i + 1);
            doc->Add_Line(p.x, p.y, q.x, q.y, 1, 7, false, false);
        }
    }
    if (ovale)
        doc->Add_Oval(50, 50, 950, 950, 1, 7, 0, false);
    Tout_Selectionne(*doc);
    return doc;
}

// The round plan of range(0) spokes with its rim as lines (range(1) 0) or an
// oval (1) joined into polygons.
void BM_Plan_Rond_Jonction(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = Plan_Rond(static_cast<int>(state.range(0)), state.range(1) == 1);
        state.ResumeTiming();
        doc->DoConverttoPolygon();
        state.PauseTiming();
        doc->Close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Plan_Rond_Jonction)
    ->Args({360, 0})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Unit(benchmark::kMillisecond);

// The round plan of range(0) spokes with its rim as lines (range(1) 0) or an
// oval (1), hatched at 45 degrees 5 apart: the fill joins the copies of its
// lines first.
void BM_Plan_Rond(benchmark::State& state)
{
    const auto rayons = static_cast<int>(state.range(0));
    const bool ovale = state.range(1) == 1;
    for (auto _ : state) {
        rusage fils{};
        const auto m = En_Enfant<Mesure>(
            [&] {
                auto doc = Plan_Rond(rayons, ovale);
                platform::TestHooks::Reset();
                Mesure mesure;
                const double t0 = Processeur();
                doc->DoHachure(M_PI / 4, 5, 0, false);
                mesure.cpu = Processeur() - t0;
                mesure.refus = platform::TestHooks::MessageBoxes().empty() ? 0 : 1;
                const Travail_Remplissage::Compte compte = Travail_Remplissage::Dernier();
                mesure.lectures = compte.Etapes(Compte_Travail::Etape::Jonction);
                mesure.paires = compte.Etapes(Compte_Travail::Etape::Paire);
                mesure.rayons = compte.Etapes(Compte_Travail::Etape::Rayon);
                mesure.formes = compte.Etapes(Compte_Travail::Etape::Forme);
                return mesure;
            },
            fils);
        if (!m) {
            state.SkipWithError("the child failed");
            return;
        }
        state.SetIterationTime(m->cpu);
        state.counters["cpu_s"] = m->cpu;
        state.counters["refused"] = m->refus;
        state.counters["join_reads"] = m->lectures;
        state.counters["pairs_visited"] = m->paires;
        state.counters["ray_casts"] = m->rayons;
        state.counters["shape_tests"] = m->formes;
    }
}
BENCHMARK(BM_Plan_Rond)
    ->Args({300, 0})
    ->Args({360, 0})
    ->Args({1000, 0})
    ->Args({360, 1})
    ->Args({1000, 1})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWithDrawingSettings(argc, argv);
}
