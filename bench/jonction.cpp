// Joining connected lines into polygons: one chain of count lines, all
// selected, drawn as a staircase (each line starting where the one before
// ends), joined into a single polygon.
#include "drawing/document/WDessin.h"
#include "platform/PageSetup.h"
#include "support/EngineBench.h"

#include <benchmark/benchmark.h>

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

} // namespace

int main(int argc, char** argv)
{
    return RunWithDrawingSettings(argc, argv);
}
