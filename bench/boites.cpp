// Box-shaped objects and texts drawn into the recording context at a 300 dpi
// printer's zoom, as a column sheet prints them: the time per object of the
// ovals' chords (the bars of a section), the rounded rectangles' quarter arcs
// (the ties), thin and thick, and the texts with their measured box.
#include "drawing/objects/Objet_Oval.h"
#include "drawing/objects/Objet_RRect.h"
#include "drawing/objects/Objet_String.h"
#include "drawing/settings/WDModule1.h"
#include "platform/RecordingGraphics.h"
#include "platform/TestEnvironment.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kObjets = 10000;
constexpr double kZoom = 300.0 / 72;

template <class O>
void Draw(benchmark::State& state, std::vector<O>& objets)
{
    platform::RecordingGraphics g(3500, 5000);
    g.SetResolution(300);
    for (auto _ : state) {
        for (int i = 0; i < kObjets; ++i) {
            objets[static_cast<size_t>(i)].Dessine(g, 0, 0, kZoom);
            // The log is emptied as it goes, its cost counted with the drawing.
            if (i % 100 == 99)
                g.Clear();
        }
        g.Clear();
    }
    state.counters["per_object"] =
        benchmark::Counter(kObjets, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Bars of 8 to 32 points across.
std::vector<Objet_Oval> Ovales(double width)
{
    std::vector<Objet_Oval> ovales(kObjets);
    for (int i = 0; i < kObjets; ++i) {
        Objet_Oval& o = ovales[static_cast<size_t>(i)];
        const double x = 20 + (i % 500);
        const double y = 20 + (i % 700);
        const double d = 8 + (i % 25);
        o.LPoints = {Point{x, y}, Point{x + d, y + d}};
        o.Ep_Trait = width;
        o.CLine = 7;
        o.Min_Max();
    }
    return ovales;
}

// Ties of 100 to 300 points with corners of 5.
std::vector<Objet_RRect> Cadres(double width)
{
    std::vector<Objet_RRect> cadres(kObjets);
    for (int i = 0; i < kObjets; ++i) {
        Objet_RRect& r = cadres[static_cast<size_t>(i)];
        const double x = 20 + (i % 300);
        const double y = 20 + (i % 500);
        r.LPoints = {Point{x, y}, Point{x + 100 + (i % 201), y + 100 + (i % 151)}};
        r.Diam1 = 5;
        r.Diam2 = 5;
        r.Ep_Trait = width;
        r.CLine = 7;
        r.Min_Max();
    }
    return cadres;
}

std::vector<Objet_String> Textes(double angle)
{
    std::vector<Objet_String> textes(kObjets);
    for (int i = 0; i < kObjets; ++i) {
        Objet_String& t = textes[static_cast<size_t>(i)];
        const double x = 20 + (i % 500);
        const double y = 20 + (i % 700);
        t.Texte = "HA 12 e=15";
        t.Font = "Helvetica";
        t.Ep_Trait = 8;
        t.CLine = 7;
        t.RotAngle = angle;
        t.LPoints = {Point{x, y - 6}, Point{x + 40, y}};
        t.Min_Max();
    }
    return textes;
}

void BM_Oval_Thin(benchmark::State& state)
{
    auto objets = Ovales(0.1);
    Draw(state, objets);
}
BENCHMARK(BM_Oval_Thin)->Unit(benchmark::kMillisecond);

void BM_Oval_Thick(benchmark::State& state)
{
    auto objets = Ovales(1.25);
    Draw(state, objets);
}
BENCHMARK(BM_Oval_Thick)->Unit(benchmark::kMillisecond);

void BM_RRect_Thin(benchmark::State& state)
{
    auto objets = Cadres(0.1);
    Draw(state, objets);
}
BENCHMARK(BM_RRect_Thin)->Unit(benchmark::kMillisecond);

void BM_RRect_Thick(benchmark::State& state)
{
    auto objets = Cadres(1.25);
    Draw(state, objets);
}
BENCHMARK(BM_RRect_Thick)->Unit(benchmark::kMillisecond);

void BM_Text(benchmark::State& state)
{
    auto objets = Textes(0);
    Draw(state, objets);
}
BENCHMARK(BM_Text)->Unit(benchmark::kMillisecond);

void BM_Text_Turned(benchmark::State& state)
{
    auto objets = Textes(90);
    Draw(state, objets);
}
BENCHMARK(BM_Text_Turned)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    platform::TestEnvironment environment(argc, argv);
    WDModule1::Init_Defauts();
    WDModule1::Gris_Illisible = platform::Color::RGB(126, 126, 126);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
