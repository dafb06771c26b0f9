// A drawing document filled the way the column sheet fills one, then painted:
// creation cost per object, and the painting pass that culls by layer and
// box before any drawing (the objects themselves draw nothing here, so the
// pass is the culling alone).
#include "drawing/document/WDessin.h"
#include "platform/PageSetup.h"
#include "platform/RecordingGraphics.h"
#include "support/EngineBench.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::shared_ptr<WDessin> NewDocument()
{
    auto doc = WDessin::Create();
    doc->MyPSetup = std::make_shared<platform::PageSetup>();
    doc->Init_Dessin();
    return doc;
}

void BM_Add_Line(benchmark::State& state)
{
    const auto count = state.range(0);
    for (auto _ : state) {
        auto doc = NewDocument();
        for (std::int64_t i = 0; i < count; ++i)
            doc->Add_Line(static_cast<double>(i % 500), 10, static_cast<double>(i % 500) + 20, 30, 0.5, 7, false,
                          false);
        benchmark::DoNotOptimize(doc->Dim_Liste);
        doc->Close();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_Add_Line)->Arg(1000)->Arg(10000)->Arg(100000);

void BM_Dessine_All(benchmark::State& state)
{
    const auto count = state.range(0);
    auto doc = NewDocument();
    // Half the objects lie beyond the right edge of a 600-point view.
    for (std::int64_t i = 0; i < count; ++i) {
        const double x = static_cast<double>(i % 1200);
        doc->Add_Rect(x, 10, x + 5, 30, 0.5, 7, 0, false);
    }
    platform::RecordingGraphics g(600, 800);
    for (auto _ : state)
        doc->Dessine_All(g);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_Dessine_All)->Arg(100000);

} // namespace

int main(int argc, char** argv)
{
    return RunWithDrawingSettings(argc, argv);
}
