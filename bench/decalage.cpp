// Offsets: one parallel copy of a closed polygon of 10 000 vertices, as the
// plain vertex placement and as the document's operation (side trial, copy
// of the object, placement, box).
#include "drawing/document/WDessin.h"
#include "drawing/geometry/Decalage_Polygone.h"
#include "drawing/objects/Objet_Dessin.h"
#include "platform/PageSetup.h"
#include "support/EngineBench.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kSommets = 10000;

// A closed star about the middle of the page, its points alternately 300
// and 450 points from the centre.
std::vector<Point> Etoile()
{
    std::vector<Point> points;
    for (int i = 0; i < kSommets; ++i) {
        const double a = 2 * 3.141592653589793 * i / kSommets;
        const double r = i % 2 == 0 ? 300 : 450;
        points.push_back({500 + r * std::cos(a), 500 + r * std::sin(a)});
    }
    points.push_back(points.front());
    return points;
}

void ParSommet(benchmark::State& state)
{
    state.counters["per_vertex"] =
        benchmark::Counter(kSommets, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Place_Sommets_Decales(benchmark::State& state)
{
    const std::vector<Point> source = Etoile();
    std::vector<Point> copie;
    for (auto _ : state) {
        Geometrie::Place_Sommets_Decales(source, 2.5, copie);
        benchmark::DoNotOptimize(copie.data());
    }
    ParSommet(state);
}
BENCHMARK(BM_Place_Sommets_Decales)->Unit(benchmark::kMillisecond);

void BM_DoParallelePolygon(benchmark::State& state)
{
    auto doc = WDessin::Create();
    doc->MyPSetup = std::make_shared<platform::PageSetup>();
    doc->Init_Dessin();
    doc->Add_Polygon(0, 0, 0.5, 7, 0, false);
    doc->Liste_Objet.back()->LPoints = Etoile();
    doc->Liste_Objet.back()->Min_Max();
    for (auto _ : state) {
        doc->DoParallelePolygon(nullptr, 1, 1, 2.5, 0, 0, true);
        state.PauseTiming();
        doc->Liste_Objet.resize(2);
        doc->Dim_Liste = 1;
        state.ResumeTiming();
    }
    ParSommet(state);
    doc->Close();
}
BENCHMARK(BM_DoParallelePolygon)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWithDrawingSettings(argc, argv);
}
