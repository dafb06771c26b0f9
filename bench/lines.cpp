// Dashed lines drawn into the recording context: the time per line of the
// dash renderer, thin (one line per dash) and thick (one filled piece per
// dash, with its corner fix-up), and of solid lines for comparison.
#include "drawing/base/TPointille.h"
#include "drawing/objects/Objet_Line.h"
#include "platform/RecordingGraphics.h"
#include "support/EngineBench.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kLines = 100000;

// Lines of 40 to 160 points in every direction, each dashed (3, 1.5, 0.5,
// 1.5): about 20 to 50 dashes a line.
std::vector<Objet_Line> Lines(double width, bool dashed)
{
    std::vector<Objet_Line> lines(kLines);
    for (int i = 0; i < kLines; ++i) {
        Objet_Line& l = lines[static_cast<size_t>(i)];
        const double x = 50 + (i % 400);
        const double y = 50 + (i % 600);
        const double dx = 40 + (i % 121);
        const double dy = ((i % 7) - 3) * 20.0;
        l.LPoints = {Point{x, y}, Point{x + (i % 2 ? dx : -dx), y + dy}};
        l.Ep_Trait = width;
        l.CLine = 7;
        if (dashed)
            l.AISPointille(true, 3, 1.5, 0.5, 1.5);
        l.Min_Max();
    }
    return lines;
}

void Draw(benchmark::State& state, double width, bool dashed)
{
    std::vector<Objet_Line> lines = Lines(width, dashed);
    platform::RecordingGraphics g(2000, 2000);
    for (auto _ : state) {
        for (int i = 0; i < kLines; ++i) {
            lines[static_cast<size_t>(i)].Dessine(g, 0, 0, 1);
            // The log would hold millions of entries: it is emptied as it
            // goes, its cost counted with the drawing.
            if (i % 1000 == 999)
                g.Clear();
        }
        g.Clear();
    }
    state.counters["per_line"] =
        benchmark::Counter(kLines, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Dashed_Thin(benchmark::State& state)
{
    Draw(state, 0.5, true);
}
BENCHMARK(BM_Dashed_Thin)->Unit(benchmark::kMillisecond);

void BM_Dashed_Thick(benchmark::State& state)
{
    Draw(state, 2, true);
}
BENCHMARK(BM_Dashed_Thick)->Unit(benchmark::kMillisecond);

void BM_Solid_Thin(benchmark::State& state)
{
    Draw(state, 0.5, false);
}
BENCHMARK(BM_Solid_Thin)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWithDrawingSettings(argc, argv);
}
