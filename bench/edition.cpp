// Editing a large drawing: selection by rectangle and by lasso over every
// object, and
// deleting half the objects one by one from the highest index down (as the
// fills remove a run), with no selection and with the other half selected,
// and the same with the other half selected in one pass beside one by one.
#include "drawing/document/WDessin.h"
#include "drawing/objects/Objet_Dessin.h"
#include "platform/PageSetup.h"
#include "support/EngineBench.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <unordered_map>
#include <vector>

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

// Each object by the index it had in the drawing first, and its flag, then
// the counts and the selection list.
struct Etat {
    std::int64_t dim = 0;
    std::vector<std::int64_t> objets;
    std::vector<bool> drapeaux;
    std::int64_t nbSelected = 0;
    std::vector<std::int64_t> selection;
    bool operator==(const Etat&) const = default;
};

Etat Etat_De(const WDessin& doc, const std::unordered_map<const Objet_Dessin*, std::int64_t>& rang)
{
    Etat e{doc.Dim_Liste, {}, {}, doc.NbSelected, doc.Liste_Selected};
    for (std::int64_t i = 1; i < static_cast<std::int64_t>(doc.Liste_Objet.size()); ++i) {
        const Objet_Dessin* o = doc.Liste_Objet[static_cast<size_t>(i)].get();
        e.objets.push_back(rang.at(o));
        e.drapeaux.push_back(o->Selected);
    }
    return e;
}

// The unselected half of the same drawing deleted both ways, the other half
// selected: one Delete_Objet per object from the highest index down, and
// Delete_Objets in one pass. The documents must come out the same; the
// counters give each way's time and how many times faster the pass is.
void BM_Delete_Half_Une_Passe(benchmark::State& state)
{
    using Horloge = std::chrono::steady_clock;
    const auto count = state.range(0);
    double ancien = 0, nouveau = 0;
    for (auto _ : state) {
        std::shared_ptr<WDessin> docs[2] = {Drawing(count), Drawing(count)};
        std::unordered_map<const Objet_Dessin*, std::int64_t> rang;
        for (auto& doc : docs) {
            doc->Liste_Objet[0]->LPoints = {Point{0, 900}, Point{600, 1100}};
            doc->Liste_Objet[0]->Min_Max();
            doc->Select_In_Rect(0);
            for (std::int64_t i = 1; i <= doc->Dim_Liste; ++i)
                rang[doc->Liste_Objet[static_cast<size_t>(i)].get()] = i;
        }
        std::vector<std::int64_t> indices;
        for (std::int64_t i = count - (count % 2 == 0 ? 1 : 0); i >= 1; i -= 2)
            indices.push_back(i);

        const auto t0 = Horloge::now();
        for (std::int64_t i : indices)
            docs[0]->Delete_Objet(i);
        const auto t1 = Horloge::now();
        docs[1]->Delete_Objets(indices);
        const auto t2 = Horloge::now();
        ancien = std::chrono::duration<double>(t1 - t0).count();
        nouveau = std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(nouveau);

        if (!(Etat_De(*docs[1], rang) == Etat_De(*docs[0], rang)))
            state.SkipWithError("the two ways leave different documents");
        if (docs[1]->NbSelected != count / 2)
            state.SkipWithError("the selected half did not stay selected");
        for (auto& doc : docs)
            doc->Close();
    }
    state.counters["un_par_un_ms"] = ancien * 1e3;
    state.counters["une_passe_ms"] = nouveau * 1e3;
    state.counters["rapport"] = nouveau > 0 ? ancien / nouveau : 0;
}
BENCHMARK(BM_Delete_Half_Une_Passe)->Arg(100000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWithDrawingSettings(argc, argv);
}
