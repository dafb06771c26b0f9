// Editing a large drawing: selection by rectangle and by lasso over every
// object, and
// deleting half the objects one by one from the highest index down (as the
// fills remove a run), with no selection and with the other half selected.
#include "drawing/document/WDessin.h"
#include "drawing/document/Objet_Dessin.h"
#include "platform/PageSetup.h"
#include "support/EngineBench.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// count rectangles in rows of 500; the even-numbered ones at y 10, the odd
// ones at y 1000.
std::shared_ptr<WDessin> Drawing(std::int64_t count)
{
    auto doc = WDessin::Create();
    doc->MyPSetup = std::make_shared<platform::PageSetup>();
    doc->Init_Dessin();
    for (std::int64_t i = 0; i < count; ++i) {
        const double x = static_cast<double>(i % 500);
        const double y = i % 2 == 0 ? 10 : 1000;
        doc->Add_Rect(x, y, x + 5, y + 20, 0.5, 7, 0, false);
    }
    return doc;
}

void BM_Select_In_Rect(benchmark::State& state)
{
    auto doc = Drawing(state.range(0));
    // Holds the even-numbered half.
    doc->Liste_Objet[0]->LPoints = {Point{0, 0}, Point{600, 100}};
    doc->Liste_Objet[0]->Min_Max();
    for (auto _ : state) {
        doc->Select_In_Rect(0); // selects the half, the next call deselects it
        benchmark::DoNotOptimize(doc->NbSelected);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    doc->Close();
}
BENCHMARK(BM_Select_In_Rect)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A lasso of 400 vertices round the even-numbered half (a zigzag along its
// lower edge), appended anew for each call, which removes it.
void BM_Select_In_Polygon(benchmark::State& state)
{
    auto doc = Drawing(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        doc->Add_Polygon(-1, 0, 0.5, 7, 0, false);
        for (int k = 0; k <= 200; ++k)
            doc->Add_PointToPolygon(-1 + 3.01 * k, k % 2 == 0 ? 40 : 50);
        doc->Add_PointToPolygon(610, 0);
        doc->Liste_Objet.back()->Min_Max();
        state.ResumeTiming();
        doc->Select_In_Polygon();
        benchmark::DoNotOptimize(doc->NbSelected);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    doc->Close();
}
BENCHMARK(BM_Select_In_Polygon)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_Delete_Half(benchmark::State& state)
{
    const auto count = state.range(0);
    const bool selection = state.range(1) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = Drawing(count);
        if (selection) {
            doc->Liste_Objet[0]->LPoints = {Point{0, 900}, Point{600, 1100}};
            doc->Liste_Objet[0]->Min_Max();
            doc->Select_In_Rect(0);
        }
        state.ResumeTiming();
        for (std::int64_t i = count - (count % 2 == 0 ? 1 : 0); i >= 1; i -= 2)
            doc->Delete_Objet(i);
        state.PauseTiming();
        benchmark::DoNotOptimize(doc->Dim_Liste);
        doc->Close();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count / 2);
}
BENCHMARK(BM_Delete_Half)
    ->Args({10000, 0})
    ->Args({100000, 0})
    ->Args({10000, 1})
    ->Args({100000, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWithDrawingSettings(argc, argv);
}
