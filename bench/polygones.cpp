// Polygons and splines: the engine's cost of drawing a polygon of 10 000
// vertices, thin, thick and dashed, apart from the device (a context that
// discards every primitive) and into a real raster painter; and the cost of
// a spline's curve through 1 000 control points.
#include "drawing/objects/Objet_Polygon.h"
#include "drawing/objects/Objet_Spline.h"
#include "platform/Picture.h"
#include "platform/RecordingGraphics.h"
#include "support/EngineBench.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

constexpr int kSommets = 10000;
constexpr int kControles = 1000;
constexpr int kCote = 1000;

// Takes every primitive and keeps none: what is left is the engine's work.
class Defausse : public platform::RecordingGraphics {
public:
    Defausse()
        : RecordingGraphics(kCote, kCote)
    {
    }
    void DrawLine(double, double, double, double) override {}
    void FillPolygon(const std::vector<double>&) override {}
};

enum class Trait { Fin, Epais, Pointille, EpaisPointille };

// A closed star of 10 000 points about the middle of the page, its points
// alternately 300 and 450 points from the centre.
Objet_Polygon Etoile(Trait trait)
{
    Objet_Polygon p;
    p.LPoints.clear();
    for (int i = 0; i < kSommets; ++i) {
        const double a = 2 * 3.141592653589793 * i / kSommets;
        const double r = i % 2 == 0 ? 300 : 450;
        p.LPoints.push_back({500 + r * std::cos(a), 500 + r * std::sin(a)});
    }
    p.LPoints.push_back(p.LPoints.front());
    p.CLine = 7;
    p.Ep_Trait = trait == Trait::Fin || trait == Trait::Pointille ? 0.5 : 3;
    if (trait == Trait::Pointille || trait == Trait::EpaisPointille)
        p.AISPointille(true, 6, 3, 0, 0);
    p.Min_Max();
    return p;
}

void Dessin(benchmark::State& state, Trait trait, platform::Graphics& g)
{
    Objet_Polygon p = Etoile(trait);
    for (auto _ : state)
        p.Dessine(g, 0, 0, 1);
    state.counters["per_vertex"] =
        benchmark::Counter(kSommets, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Moteur(benchmark::State& state, Trait trait)
{
    Defausse g;
    Dessin(state, trait, g);
}

void Peintre(benchmark::State& state, Trait trait)
{
    platform::Picture image(kCote, kCote);
    Dessin(state, trait, image.graphics());
}

BENCHMARK_CAPTURE(Moteur, Fin, Trait::Fin)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Moteur, Epais, Trait::Epais)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Moteur, Pointille, Trait::Pointille)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Moteur, EpaisPointille, Trait::EpaisPointille)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Peintre, Fin, Trait::Fin)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Peintre, Epais, Trait::Epais)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Peintre, Pointille, Trait::Pointille)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Peintre, EpaisPointille, Trait::EpaisPointille)->Unit(benchmark::kMillisecond);

// A spline through 1 000 control points wandering over the page.
void BM_CalculSpline(benchmark::State& state)
{
    Objet_Spline s;
    s.LPoints.clear();
    for (int i = 0; i < kControles; ++i)
        s.LPoints.push_back({static_cast<double>(i), 500 + 200 * std::sin(i * 0.7) + 37 * std::cos(i * 2.3)});
    for (auto _ : state) {
        s.CalculSpline(1);
        benchmark::DoNotOptimize(s.LocalPoints.data());
    }
    state.counters["curve_points"] = static_cast<double>(s.LocalPoints.size());
}
BENCHMARK(BM_CalculSpline)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWithDrawingSettings(argc, argv);
}
