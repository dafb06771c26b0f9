// Containment and crossings: a point against a polygon of 10 000 vertices
// (the edge table built once, then one ray per point; and the table build
// alone), the same points over every edge and over the edges an index lists
// (built once, its building and its check of the outline timed apart), and
// one line against an oval, a rectangle, an arc and a sector.
#include "drawing/geometry/Geometrie.h"
#include "drawing/geometry/Index_Aretes.h"
#include "drawing/geometry/Intersection_Ligne_Forme.h"
#include "drawing/geometry/Point_In_Polygon.h"
#include "support/AvantApres.h"
#include "support/EngineBench.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kSommets = 10000;

// A closed star about (500, 500), its points alternately 300 and 450 away.
std::vector<Point> Etoile()
{
    std::vector<Point> pts;
    for (int i = 0; i < kSommets; ++i) {
        const double a = 2 * M_PI * i / kSommets;
        const double r = i % 2 == 0 ? 300 : 450;
        pts.push_back({500 + r * std::cos(a), 500 + r * std::sin(a)});
    }
    pts.push_back(pts.front());
    return pts;
}

void BM_ConstrucTabEquaDroite(benchmark::State& state)
{
    const std::vector<Point> pts = Etoile();
    for (auto _ : state) {
        Geometrie::Construc_TabEquaDroite(pts);
        benchmark::DoNotOptimize(Geometrie::Tab_EquaDroite.data());
    }
}
BENCHMARK(BM_ConstrucTabEquaDroite)->Unit(benchmark::kMicrosecond);

// Points spread over the star's box, one ray each.
void BM_PointInPolygon(benchmark::State& state)
{
    const std::vector<Point> pts = Etoile();
    const Geometrie::Boite boite{50, 50, 950, 950};
    Geometrie::Construc_TabEquaDroite(pts);
    int i = 0;
    for (auto _ : state) {
        const double x = 50 + (i * 37 % 900);
        const double y = 50 + (i * 53 % 900);
        benchmark::DoNotOptimize(Geometrie::Point_In_Polygon(x, y, pts, boite));
        ++i;
    }
}
BENCHMARK(BM_PointInPolygon)->Unit(benchmark::kMicrosecond);

void BM_IndexAretes(benchmark::State& state)
{
    const std::vector<Point> pts = Etoile();
    for (auto _ : state) {
        const Geometrie::Index_Aretes index(pts);
        benchmark::DoNotOptimize(&index);
    }
}
BENCHMARK(BM_IndexAretes)->Unit(benchmark::kMicrosecond);

// The index's check that the outline it is read with is the one it listed:
// in full when it is taken for the outline, once an operation.
void BM_IndexAretes_Du_Contour(benchmark::State& state)
{
    const std::vector<Point> pts = Etoile();
    const std::vector<Point> copie = pts;
    const Geometrie::Index_Aretes index(pts);
    for (auto _ : state) {
        const Geometrie::Index_Aretes::Prise prise(index, copie);
        benchmark::DoNotOptimize(&prise);
    }
}
BENCHMARK(BM_IndexAretes_Du_Contour)->Unit(benchmark::kMicrosecond);

// The points of BM_PointInPolygon, 10 000 of them, against the star with
// the index built beforehand: the answers and the registers after each.
struct Reponses {
    std::vector<bool> dedans;
    std::vector<double> registres;
    bool operator==(const Reponses&) const = default;
};

void BM_PointInPolygon_AvantApres(benchmark::State& state)
{
    const std::vector<Point> pts = Etoile();
    const Geometrie::Boite boite{50, 50, 950, 950};
    Geometrie::Construc_TabEquaDroite(pts);
    std::unique_ptr<Geometrie::Index_Aretes> index;
    constexpr int kPoints = 10000;
    Reponses r{std::vector<bool>(kPoints), std::vector<double>(2 * kPoints)};
    Avant_Apres(
        state,
        [&] {
            index = std::make_unique<Geometrie::Index_Aretes>(pts);
            Geometrie::CX1 = Geometrie::CY1 = 0;
        },
        [&] {
            const Geometrie::Index_Aretes::Prise prise(*index, pts);
            for (int i = 0; i < kPoints; ++i) {
                const double x = 50 + (i * 37 % 900);
                const double y = 50 + (i * 53 % 900);
                r.dedans[i] = Geometrie::Point_In_Polygon(x, y, pts, boite, *index);
                r.registres[2 * i] = Geometrie::CX1;
                r.registres[2 * i + 1] = Geometrie::CY1;
            }
        },
        [&] { return r; });
    state.counters["per_point_us"] = state.counters["after_ms"] * 1000 / kPoints;
}
BENCHMARK(BM_PointInPolygon_AvantApres)->Iterations(10)->Unit(benchmark::kMillisecond);

template <class F>
void UneLigne(benchmark::State& state, F forme)
{
    int i = 0;
    for (auto _ : state) {
        Geometrie::CX1 = -10;
        Geometrie::CY1 = (i % 100) * 0.3;
        Geometrie::CX2 = 40;
        Geometrie::CY2 = 30 - (i % 70) * 0.4;
        benchmark::DoNotOptimize(forme());
        ++i;
    }
}

void BM_LigneOval(benchmark::State& state)
{
    UneLigne(state, [] { return Geometrie::Intersection_Ligne_Oval(Geometrie::Boite{0, 0, 30, 20}); });
}
BENCHMARK(BM_LigneOval);

void BM_LigneRect(benchmark::State& state)
{
    UneLigne(state, [] { return Geometrie::Intersection_Ligne_Rect({30, 20}, {0, 0}); });
}
BENCHMARK(BM_LigneRect);

void BM_LigneArc(benchmark::State& state, bool secteur)
{
    std::vector<Point> sol;
    UneLigne(state, [&] { return Geometrie::Intersection_Ligne_Arc(15, 10, 12, 30, 200, secteur, 3, sol); });
}
BENCHMARK_CAPTURE(BM_LigneArc, Arc, false);
BENCHMARK_CAPTURE(BM_LigneArc, Secteur, true);

} // namespace

int main(int argc, char** argv)
{
    return RunWithDrawingSettings(argc, argv);
}
