// Trimming: 10 000 lines cut at a polygon of 1 000 vertices, with the edge
// table built once as the trimming command builds it; removing the inside
// (the pieces outside appended) and keeping it. The polygon is a round one,
// which most lines cross twice, or a star whose points alternate between two
// radii, which a line crosses some sixty times: every piece costs a
// containment test over all the edges. Then the trimming command on the
// star, with the ray cast over every edge and with the edges indexed, in the
// same run.
#include "drawing/document/Geometrie_Objets.h"
#include "drawing/document/WDessin.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/objects/Objet_Dessin.h"
#include "drawing/objects/Objet_Polygon.h"
#include "platform/PageSetup.h"
#include "support/AvantApres.h"
#include "support/EngineBench.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

constexpr int kLignes = 10000;
constexpr int kSommets = 1000;

// A polygon of kSommets points about (500, 500), 450 away or, for the star,
// alternately 450 and 300 away, then the lines: chords of its disc at every
// angle.
std::shared_ptr<WDessin> Dessin(bool etoile)
{
    auto doc = WDessin::Create();
    doc->MyPSetup = std::make_shared<platform::PageSetup>();
    doc->Init_Dessin();
    for (int k = 0; k < kSommets; ++k) {
        const double a = 2 * M_PI * k / kSommets;
        const double r = etoile && k % 2 == 1 ? 300 : 450;
        if (k == 0)
            doc->Add_Polygon(500 + r, 500, 0.5, 7, 0, false);
        else
            doc->Add_PointToPolygon(500 + r * std::cos(a), 500 + r * std::sin(a));
    }
    doc->Liste_Objet.back()->Min_Max();
    for (int k = 0; k < kLignes; ++k) {
        const double a = M_PI * k / kLignes;
        const double d = 400 * std::sin(7.0 * k);
        const double cx = 500 + d * std::cos(a + M_PI / 2);
        const double cy = 500 + d * std::sin(a + M_PI / 2);
        doc->Add_Line(cx - 600 * std::cos(a), cy - 600 * std::sin(a), cx + 600 * std::cos(a),
                      cy + 600 * std::sin(a), 0.5, 7, false, false);
    }
    return doc;
}

void BM_CutLinesWithPolygon(benchmark::State& state)
{
    const bool removeInside = state.range(0) != 0;
    const bool etoile = state.range(1) != 0;
    std::int64_t pieces = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = Dessin(etoile);
        const Objet_Dessin* poly = doc->Liste_Objet[1].get();
        state.ResumeTiming();
        Geometrie::Construc_TabEquaDroite(dynamic_cast<const Objet_Polygon*>(poly));
        for (std::int64_t i = kLignes + 1; i >= 2; --i)
            doc->CutLinesWithPolygon(i, poly, removeInside, !removeInside, false);
        state.PauseTiming();
        pieces = doc->Dim_Liste - kLignes - 1;
        doc->Close();
        state.ResumeTiming();
    }
    state.counters["pieces"] = static_cast<double>(pieces);
    state.SetItemsProcessed(state.iterations() * kLignes);
}
BENCHMARK(BM_CutLinesWithPolygon)
    ->ArgNames({"removeInside", "star"})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond);

// What the trimming leaves: every object's points in list order, and the
// registers.
struct Coupes {
    std::vector<Point> points;
    std::vector<double> registres;
    bool operator==(const Coupes&) const = default;
};

void BM_CutLineswithRO_Etoile_AvantApres(benchmark::State& state)
{
    const bool removeInside = state.range(0) != 0;
    std::shared_ptr<WDessin> doc;
    Avant_Apres(
        state,
        [&] {
            if (doc)
                doc->Close();
            doc = Dessin(true);
            doc->Selectionne_Objet(1, true);
            Geometrie::CX1 = Geometrie::CY1 = 0;
        },
        [&] { doc->CutLineswithRO(true, removeInside, !removeInside, false, 0); },
        [&] {
            Coupes c{{}, {Geometrie::CX1, Geometrie::CY1, static_cast<double>(doc->Dim_Liste)}};
            for (std::int64_t k = 1; k <= doc->Dim_Liste; ++k)
                c.points.insert(c.points.end(), doc->Liste_Objet[k]->LPoints.begin(),
                                doc->Liste_Objet[k]->LPoints.end());
            return c;
        });
    state.counters["objects"] = static_cast<double>(doc->Dim_Liste);
    doc->Close();
}
BENCHMARK(BM_CutLineswithRO_Etoile_AvantApres)
    ->ArgName("removeInside")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWithDrawingSettings(argc, argv);
}
