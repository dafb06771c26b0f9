// Clipping a texture under construction of 100 000 segments (a hatch of
// slanted lines over a 1000-point square, 10 segments per line) against one
// shape of each kind about the square's middle, keeping the inside
// (eraseInside False) and cutting a hole (eraseInside True). Each run starts
// from a fresh copy of the texture; the copy is timed apart.
#include "drawing/document/Geometrie_Objets.h"
#include "drawing/document/WDessin.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/objects/Objet_Dessin.h"
#include "drawing/objects/Objet_Polygon.h"
#include "drawing/objects/Objet_Spline.h"
#include "platform/PageSetup.h"
#include "support/EngineBench.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kSegments = 100000;

struct Texture {
    std::vector<double> x;
    std::vector<double> y;
};

// Builds the hatch once, on first call, and hands the same texture to every run; x and y hold two
// entries per segment, its two ends, so each holds 200 000 values.
const Texture& Hachure()
{
    static const Texture t = [] {
        Texture h;
        // 10 000 lines of 10 pieces make the kSegments segments.
        const int lignes = kSegments / 10;
        for (int i = 0; i < lignes; ++i) {
            // Starting heights run from -500 up to 1499.8 in steps of 0.2, so with the slope of
            // 0.5 some lines enter the square from its left side and some from below.
            const double y0 = -500 + 2000.0 * i / lignes;
            for (int k = 0; k < 10; ++k) {
                // A slanted line cut in ten, with a gap between the pieces.
                const double x1 = 100 * k;
                // Each piece is 95 long and the next starts at x1 + 100, which leaves a gap of 5
                // between pieces, e.g. k = 2 gives x from 200 to 295.
                const double x2 = x1 + 95;
                h.x.insert(h.x.end(), {x1, x2});
                h.y.insert(h.y.end(), {y0 + 0.5 * x1, y0 + 0.5 * x2});
            }
        }
        return h;
    }();
    return t;
}

std::shared_ptr<WDessin> Document()
{
    auto doc = WDessin::Create();
    doc->MyPSetup = std::make_shared<platform::PageSetup>();
    doc->Init_Dessin();
    return doc;
}

enum class Forme { Rect, Oval, Polygon, Spline, Arc };

void BM_Decoupe(benchmark::State& state, Forme forme)
{
    auto doc = Document();
    switch (forme) {
    case Forme::Rect:
        doc->Add_Rect(200, 250, 800, 750, 1, 7, 0, false);
        break;
    case Forme::Oval:
        doc->Add_Oval(200, 250, 800, 750, 1, 7, 0, false);
        break;
    case Forme::Polygon: {
        // A 24-pointed star.
        doc->Add_Polygon(800, 500, 1, 7, 0, false);
        // With i = 48 the angle reaches 2π at radius 300, back at (800, 500), so the star closes
        // on the first point given to Add_Polygon.
        for (int i = 1; i <= 48; ++i) {
            const double a = M_PI * i / 24;
            const double r = i % 2 == 0 ? 300 : 180;
            doc->Add_PointToPolygon(500 + r * std::cos(a), 500 + r * std::sin(a));
        }
        break;
    }
    case Forme::Spline: {
        doc->Add_Spline(200, 500, 500, 200, 1, 7, 0, false);
        auto& s = *doc->Liste_Objet.back();
        // Replaces the points Add_Spline made with a closed loop of six points; Min_Max must
        // follow so the box matches the new points.
        s.LPoints = {{200, 500}, {500, 200}, {800, 500}, {600, 650}, {500, 800}, {200, 500}};
        s.Min_Max();
        break;
    }
    case Forme::Arc:
        doc->Add_Arc(500, 500, 300, 30, 250, 1, 7, 0, false);
        break;
    }
    doc->Selectionne_Objet();
    const bool eraseInside = state.range(0) != 0;
    const Texture& h = Hachure();
    // The shape is the last object added, the only one in the document.
    Objet_Dessin* shape = doc->Liste_Objet.back().get();
    for (auto _ : state) {
        state.PauseTiming();
        // The cut rewrites the global texture, so each run restores the full hatch with timing
        // paused and never cuts an already clipped one.
        WDModule1::GTabx = h.x;
        WDModule1::GTaby = h.y;
        state.ResumeTiming();
        switch (forme) {
        case Forme::Rect:
            doc->CutTextureWithRect(shape, eraseInside, !eraseInside, 3);
            break;
        case Forme::Oval:
            doc->CutTextureWithOval(shape, eraseInside, !eraseInside, 3);
            break;
        case Forme::Polygon:
            // The edge table is rebuilt inside the timed part for the polygon and spline, so its
            // cost is counted with their cuts.
            Geometrie::Construc_TabEquaDroite(dynamic_cast<const Objet_Polygon*>(shape));
            doc->CutTextureWithPolygon(shape, eraseInside, !eraseInside);
            break;
        case Forme::Spline:
            Geometrie::Construc_TabEquaDroite(dynamic_cast<const Objet_Spline*>(shape));
            doc->CutTextureWithSpline(dynamic_cast<const Objet_Spline*>(shape), eraseInside, !eraseInside);
            break;
        case Forme::Arc:
            doc->CutTextureWithArc(shape, eraseInside, !eraseInside, 3);
            break;
        }
        benchmark::DoNotOptimize(WDModule1::GTabx.data());
    }
    // Counts what the last run left, two entries per segment.
    state.counters["segments_out"] = static_cast<double>(WDModule1::GTabx.size() / 2);
}
BENCHMARK_CAPTURE(BM_Decoupe, Rect, Forme::Rect)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Decoupe, Oval, Forme::Oval)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Decoupe, Polygon, Forme::Polygon)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Decoupe, Spline, Forme::Spline)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Decoupe, Arc, Forme::Arc)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWithDrawingSettings(argc, argv);
}
