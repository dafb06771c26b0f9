// Trimming 10 000 lines against an arc's sector with the trimming command:
// the inside removed, and kept. The lines cross the sector every way (through
// the opening, from inside out, wholly inside or outside), so every case of
// the cutter runs and the command deletes a share of them.
#include "drawing/document/WDessin.h"
#include "drawing/objects/Objet_Dessin.h"
#include "platform/PageSetup.h"
#include "support/EngineBench.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

std::shared_ptr<WDessin> Drawing(std::int64_t count)
{
    auto doc = WDessin::Create();
    doc->MyPSetup = std::make_shared<platform::PageSetup>();
    doc->Init_Dessin();
    doc->Add_Arc(500, 500, 300, 60, 270, 1, 7, 0, false);
    std::mt19937_64 alea(10000);
    std::uniform_real_distribution<double> coord(100, 900);
    for (std::int64_t i = 0; i < count; ++i)
        doc->Add_Line(coord(alea), coord(alea), coord(alea), coord(alea), 1, 7, false, false);
    doc->Selectionne_Objet(1, false);
    return doc;
}

void BM_Trim_Lines_Arc(benchmark::State& state)
{
    const bool removeInside = state.range(1) != 0;
    std::int64_t left = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = Drawing(state.range(0));
        state.ResumeTiming();
        doc->CutLineswithRO(true, removeInside, false, false, 0);
        left = doc->Dim_Liste;
        state.PauseTiming();
        doc->Close();
        state.ResumeTiming();
    }
    state.counters["objects_left"] = static_cast<double>(left);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Trim_Lines_Arc)->Args({10000, 1})->Args({10000, 0})->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWithDrawingSettings(argc, argv);
}
