// The largest hatch, texture fill and offset the bounds accept, and the
// drawing of an arc and a dashed line far larger than any page, each run in
// a child process of its own so that its peak memory is its alone: the
// operation's time, its processor time (cpu_s, user and system), the
// child's peak resident size (getrusage ru_maxrss, peak_MB) and its size
// before the operation (base_MB), and what the operation made (items:
// texture segments, objects, or lines and corners drawn). A bound is chosen
// so that its largest accepted input takes at most some five seconds of
// processor time: for each kind of step a fill counts, the largest input
// that kind dominates is found by filling, and timed with the refusal of a
// larger one.
#include "drawing/base/TTexture.h"
#include "drawing/document/WDessin.h"
#include "drawing/editing/Limites_Remplissage.h"
#include "drawing/editing/Preparation_Remplissage.h"
#include "drawing/editing/Travail_Remplissage.h"
#include "drawing/geometry/Balayage_Boites.h"
#include "drawing/geometry/Balayage_Hachures.h"
#include "drawing/objects/Objet_Arc.h"
#include "drawing/objects/Objet_Dessin.h"
#include "drawing/objects/Objet_Line.h"
#include "drawing/objects/Objet_Texture.h"
#include "drawing/settings/WDModule1.h"
#include "platform/RecordingGraphics.h"
#include "platform/TestHooks.h"
#include "support/EngineBench.h"
#include "support/RemplissageBench.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace {

struct Mesure {
    double secondes = 0;
    double cpu = 0;
    double base = 0;
    double items = 0;
    // The steps of each kind the last fill counted.
    std::array<double, Compte_Travail::kEtapes> etapes{};
    // The processor time of a refusal the operation timed beside, if any.
    double refus = -1;
};

// Set in the child by an operation that times a refusal too.
double Refus_Cpu = -1;

const char* const kNomsEtapes[Compte_Travail::kEtapes] = {"n_rayon",  "n_arete", "n_croisement", "n_boite",
                                                          "n_coupe", "n_paire", "n_forme",      "n_segment", "n_index",
                                                          "n_jonction", "n_classe"};

double Mo(long kilo)
{
    return static_cast<double>(kilo) / 1024;
}

double Secondes(const rusage& r)
{
    const auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec); };
    return s(r.ru_utime) + s(r.ru_stime);
}

// prepare builds the document in the child and hands back the operation,
// which answers how many items it made.
using Operation = std::function<double()>;
void En_Processus(benchmark::State& state, const std::function<Operation()>& prepare)
{
    for (auto _ : state) {
        rusage fils{};
        const auto mesure = En_Enfant<Mesure>(
            [&] {
                const Operation operation = prepare();
                rusage avant{};
                getrusage(RUSAGE_SELF, &avant);
                Mesure m;
                m.base = Mo(avant.ru_maxrss);
                const auto t0 = std::chrono::steady_clock::now();
                m.items = operation();
                m.secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
                rusage apres{};
                getrusage(RUSAGE_SELF, &apres);
                m.cpu = Secondes(apres) - Secondes(avant);
                m.etapes = Travail_Remplissage::Dernier().etapes;
                m.refus = Refus_Cpu;
                return m;
            },
            fils);
        if (!mesure) {
            state.SkipWithError("the child failed");
            return;
        }
        const Mesure& m = *mesure;
        state.SetIterationTime(m.secondes);
        state.counters["cpu_s"] = m.cpu;
        state.counters["peak_MB"] = Mo(fils.ru_maxrss);
        state.counters["base_MB"] = m.base;
        state.counters["items"] = m.items;
        if (m.refus >= 0)
            state.counters["refusal_cpu_s"] = m.refus;
        double travail = 0;
        for (std::size_t k = 0; k < Compte_Travail::kEtapes; ++k) {
            if (m.etapes[k] > 0)
                state.counters[kNomsEtapes[k]] = m.etapes[k];
            travail += m.etapes[k] * Limites_Remplissage::kPoids[k];
        }
        // The processor time over the work as weighed: at most about 1
        // when the weights hold.
        if (travail > 0)
            state.counters["cpu_per_weighed"] = 1e9 * m.cpu / travail;
    }
}

void Selectionne(WDessin& doc, std::int64_t index)
{
    doc.Liste_Objet[static_cast<std::size_t>(index)]->Selected = true;
    doc.Liste_Selected = {0, index};
    doc.NbSelected = 1;
}

// The segments of the textures from index on.
double Segments(const WDessin& doc, std::int64_t depuis)
{
    double n = 0;
    for (std::int64_t i = depuis; i <= doc.Dim_Liste; ++i)
        if (const auto* t = dynamic_cast<const Objet_Texture*>(doc.Liste_Objet[static_cast<std::size_t>(i)].get()))
            n += static_cast<double>(t->Tabx.size() / 2);
    return n;
}

// The finest step at which fill, run on a new document, is accepted, near
// enough: the fill counts its work as it does it, so the step is found by
// filling. The work grows as the step shrinks, about as its inverse: from a
// coarse step accepted, the step that brings the work to just under its
// bounds is foreseen from the counts, then widened until it is accepted.
double Pas_Accepte(double grossier, double borne_segments, const std::function<void(double)>& remplit)
{
    const auto accepte = [&](double pas, Travail_Remplissage::Compte& compte) {
        platform::TestHooks::Reset();
        remplit(pas);
        compte = Travail_Remplissage::Dernier();
        return platform::TestHooks::MessageBoxes().empty();
    };
    Travail_Remplissage::Compte compte;
    if (!accepte(grossier, compte))
        return grossier;
    const double part = std::max(compte.travail / Limites_Remplissage::kTravail,
                                 compte.pointe / borne_segments);
    double pas = grossier * part / 0.98;
    // A bound the counts do not show (the lines or cells of one box) may
    // come first: wider steps then.
    for (int i = 0; i < 40 && !accepte(pas, compte); ++i)
        pas *= i < 6 ? 1.03 : 1.1;
    return pas;
}

// A round polygon of range(0) vertices, radius 450 about (500, 500).
std::shared_ptr<WDessin> Ronde(std::int64_t sommets)
{
    auto doc = Document();
    doc->Add_Polygon(950, 500, 1, 7, 0, false);
    // Its vertices set at once, its box found once: adding them one by one
    // finds the box again at each.
    Objet_Dessin& ronde = *doc->Liste_Objet[1];
    for (std::int64_t i = 1; i <= sommets; ++i) {
        const double a = 2 * M_PI * static_cast<double>(i) / static_cast<double>(sommets);
        ronde.LPoints.push_back(Point{500 + 450 * std::cos(a), 500 + 450 * std::sin(a)});
    }
    ronde.Min_Max();
    Selectionne(*doc, 1);
    return doc;
}

// The round polygon hatched at 45 degrees at the finest spacing accepted:
// each line read against every edge.
void BM_Hachure_Ronde(benchmark::State& state)
{
    const auto sommets = state.range(0);
    En_Processus(state, [sommets] {
        const double pas = Pas_Accepte(20, Limites_Remplissage::kSegmentsHachures, [sommets](double p) {
            auto essai = Ronde(sommets);
            essai->DoHachure(M_PI / 4, p, 0, false);
            essai->Close();
        });
        auto doc = Ronde(sommets);
        return Operation([doc, pas] {
            doc->DoHachure(M_PI / 4, pas, 0, false);
            return Segments(*doc, 2);
        });
    });
}
BENCHMARK(BM_Hachure_Ronde)->Arg(1000)->Arg(100)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The round polygon filled with the smallest cells accepted.
void BM_Texture_Ronde(benchmark::State& state)
{
    const auto sommets = state.range(0);
    En_Processus(state, [sommets] {
        const auto motif = [](double pas) {
            auto m = std::make_shared<TTexture>();
            m->Pasdeduplication = Point{pas, pas};
            m->New_Line(0, 0.3 * pas, pas, 0.7 * pas);
            return m;
        };
        // The cells grow as the square of the step's inverse.
        const double pas = std::sqrt(Pas_Accepte(400, Limites_Remplissage::kSegmentsMotif, [&](double p) {
            WDModule1::Tab_Textures[0] = motif(std::sqrt(p));
            auto essai = Ronde(sommets);
            essai->DoTextures(0);
            essai->Close();
        }));
        auto doc = Ronde(sommets);
        WDModule1::Tab_Textures[0] = motif(pas);
        return Operation([doc] {
            doc->DoTextures(0);
            return Segments(*doc, 2);
        });
    });
}
BENCHMARK(BM_Texture_Ronde)->Arg(1000)->Arg(100)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// range(0) squares of 1 000 points side by side, each hatched level with
// 999 999 lines (the most one box may take).
void BM_Hachure_Carres(benchmark::State& state)
{
    const auto carres = state.range(0);
    En_Processus(state, [carres] {
        auto doc = Document();
        doc->Liste_Selected = {0};
        for (std::int64_t k = 0; k < carres; ++k) {
            const double x = 2000 * static_cast<double>(k);
            doc->Add_Rect(x, 0, x + 1000, 1000, 1, 7, 0, false);
            doc->Liste_Objet.back()->Selected = true;
            doc->Liste_Selected.push_back(doc->Dim_Liste);
        }
        doc->NbSelected = carres;
        return Operation([doc, carres] {
            doc->DoHachure(0, 1000.0 / 999998, 0, false);
            return Segments(*doc, carres + 1);
        });
    });
}
BENCHMARK(BM_Hachure_Carres)->Arg(1)->Arg(2)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// A comb 1 000 points wide: a back 100 high and range(0) teeth 900 long,
// each as wide as the gap after it, hatched across the teeth at the
// finest spacing accepted. Each line crossing the teeth is cut into as
// many pieces as there are teeth, nearly as many as the count allows for.
void BM_Hachure_Peigne(benchmark::State& state)
{
    const auto dents = state.range(0);
    En_Processus(state, [dents] {
        const auto peigne = [dents] {
            auto d = Document();
            Peigne(*d, static_cast<int>(dents));
            Selectionne(*d, 1);
            return d;
        };
        auto doc = peigne();
        const double haut = Pas_Accepte(20, Limites_Remplissage::kSegmentsHachures, [&](double p) {
            auto essai = peigne();
            essai->DoHachure(0, p, 0, false);
            essai->Close();
        });
        return Operation([doc, haut] {
            doc->DoHachure(0, haut, 0, false);
            return Segments(*doc, 2);
        });
    });
}
BENCHMARK(BM_Hachure_Peigne)->Arg(100)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// A 1 000-point square filled with a motif of range(0) segments, its cells
// as many as bring the segments placed just under a million.
void BM_Texture_Carre(benchmark::State& state)
{
    const auto segments = state.range(0);
    En_Processus(state, [segments] {
        auto doc = Document();
        doc->Add_Rect(0, 0, 1000, 1000, 1, 7, 0, false);
        const double cote = std::floor(std::sqrt(999999.0 / static_cast<double>(segments)));
        const double pas = 1000 / (cote - 1);
        auto motif = std::make_shared<TTexture>();
        motif->Pasdeduplication = Point{pas, pas};
        for (std::int64_t k = 0; k < segments; ++k) {
            const double y = pas * static_cast<double>(k) / static_cast<double>(segments);
            motif->New_Line(0, y, pas * 0.9, y);
        }
        WDModule1::Tab_Textures[0] = motif;
        Selectionne(*doc, 1);
        return Operation([doc] {
            doc->DoTextures(0);
            return Segments(*doc, 2);
        });
    });
}
BENCHMARK(BM_Texture_Carre)->Arg(1)->Arg(10)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// n level lines from x0 to x1, between y0 and y1, in the texture under
// construction.
void Lignes(std::int64_t n, double x0, double x1, double y0, double y1)
{
    WDModule1::GTabx.clear();
    WDModule1::GTaby.clear();
    for (std::int64_t k = 0; k < n; ++k) {
        const double y = y0 + (y1 - y0) * static_cast<double>(k) / static_cast<double>(n);
        WDModule1::GTabx.insert(WDModule1::GTabx.end(), {x0, x1});
        WDModule1::GTaby.insert(WDModule1::GTaby.end(), {y, y});
    }
}

// pieces rooms, each drawn as four lines meeting at its corners, in rows of
// 64, every line selected.
std::shared_ptr<WDessin> Pieces_En_Lignes(std::int64_t pieces)
{
    auto doc = Document();
    for (std::int64_t k = 0; k < pieces; ++k) {
        const double x = 30.0 * static_cast<double>(k % 64);
        const double y = 25.0 * static_cast<double>(k / 64);
        doc->Add_Line(x, y, x + 20, y, 1, 7, false, false);
        doc->Add_Line(x + 20, y, x + 20, y + 15, 1, 7, false, false);
        doc->Add_Line(x + 20, y + 15, x, y + 15, 1, 7, false, false);
        doc->Add_Line(x, y + 15, x, y, 1, 7, false, false);
    }
    Tout_Selectionne(*doc);
    return doc;
}

// The boxes of formes rectangles apart on a grid of rows of 512, each in
// one of 2 422 size classes (its width and its height each one of 49
// powers of two), the classes spread over the grid.
std::vector<Geometrie::Boite> Boites_Classes(std::int64_t formes)
{
    std::vector<Geometrie::Boite> boites;
    for (std::int64_t k = 0; k < formes; ++k) {
        const auto classe = static_cast<int>(k % 2422);
        const double x = 4.0 * static_cast<double>(k % 512);
        const double y = 4.0 * static_cast<double>(k / 512);
        boites.push_back({x, y, x + std::ldexp(2.0, -(classe % 49)), y + std::ldexp(2.0, -(classe / 49))});
    }
    return boites;
}

// The outline, selected, whose ray casts a step of the kind etape
// dominates: a diamond (a ray cast's own cost), a comb of 2 000 teeth (the
// edges it reads in its band), a round polygon of 10 000 vertices (the
// edges a segment is crossed with).
std::shared_ptr<WDessin> Contour_Etape(Compte_Travail::Etape etape)
{
    using Compte_Travail::Etape;
    auto doc = Document();
    if (etape == Etape::Arete) {
        Peigne(*doc, 2000);
    } else {
        doc->Add_Polygon(1000, 0, 1, 7, 0, false);
        const int n = etape == Etape::Rayon ? 4 : 10000;
        for (int i = 1; i <= n; ++i)
            doc->Add_PointToPolygon(500 + 500 * std::cos(2 * M_PI * i / n), 500 + 500 * std::sin(2 * M_PI * i / n));
    }
    Selectionne(*doc, 1);
    return doc;
}

// The processor time of one step of each kind (Compte_Travail::Etape,
// range(0)), on an input that step dominates, under an open count: the
// steps counted of every kind, and ns_per_step, the processor time over the
// count of the kind timed, with the other kinds' weighed share taken off
// by hand.
void BM_Poids(benchmark::State& state)
{
    using Compte_Travail::Etape;
    const auto etape = static_cast<Etape>(state.range(0));
    En_Processus(state, [etape] {
        auto doc = Document();
        std::function<void()> travail;
        switch (etape) {
        case Etape::Rayon:
        case Etape::Arete:
        case Etape::Croisement: {
            doc = Contour_Etape(etape);
            // Across the comb's teeth: each piece judged by a ray cast along x.
            Lignes(etape == Etape::Croisement ? 20000 : etape == Etape::Arete ? 40 : 2000000, -10, 1010, 540, 560);
            travail = [doc] { doc->DoHachure(0, 0, 0, false); };
            break;
        }
        case Etape::Boite: {
            // Boxes that all meet, each read by every query.
            for (int k = 0; k < 6000; ++k)
                doc->Add_Oval(0.001 * k, 0, 1000 + 0.001 * k, 1000, 1, 7, 0, false);
            Selectionne(*doc, 1);
            Tout_Selectionne(*doc);
            travail = [doc] { doc->DoHachure(0, 5000, 0, false); };
            break;
        }
        case Etape::Coupe:
        case Etape::Paire:
        case Etape::Forme: {
            // A cut run on one pair, a pair beyond the shape's reach (cut
            // again and again: the fill's take-back copy of the texture is
            // paid once), a pair inside an oval erased.
            doc->Add_Oval(0, 0, 1000, 1000, 1, 7, 0, false);
            const bool loin = etape == Etape::Paire;
            Lignes(etape == Etape::Coupe ? 1 : 2000000, loin ? 2000 : 400, loin ? 2100 : 600, 400, 600);
            const int fois = etape == Etape::Coupe ? 1000000 : loin ? 20 : 1;
            travail = [doc, fois] {
                Travail_Remplissage::Mesure(*doc, Travail_Remplissage::Genre::Hachures, [&] {
                    for (int k = 0; k < fois; ++k)
                        doc->CutTextureWithOval(doc->Liste_Objet[1].get(), true, false, 1);
                });
            };
            break;
        }
        case Etape::Segment:
            doc->Add_Rect(0, 0, 1000, 1000, 1, 7, 0, false);
            Selectionne(*doc, 1);
            travail = [doc] { doc->DoHachure(0, 1000.0 / 999998, 0, false); };
            break;
        case Etape::Index:
            // A few lines across a round polygon of 900 000 vertices: its
            // index, its memory touched first, is most of the work.
            doc = Ronde(900000);
            travail = [doc] { doc->DoHachure(M_PI / 4, 300, 0, false); };
            break;
        case Etape::Jonction:
            // 100 000 rooms drawn as lines: the copies of the lines made,
            // joined into the rooms' outlines and taken out. The copies and
            // the tables, weighed by their memory, pass the bound on it.
            doc = Pieces_En_Lignes(100000);
            doc->Bornes_Remplissage = Limites_Remplissage::Bornes();
            doc->Bornes_Remplissage->entrees = std::numeric_limits<double>::infinity();
            doc->Bornes_Remplissage->travail = std::numeric_limits<double>::infinity();
            travail = [doc] {
                Travail_Remplissage::Mesure(*doc, Travail_Remplissage::Genre::Hachures, [&] {
                    Preparation_Remplissage preparation(*doc);
                    preparation.Termine();
                });
            };
            break;
        case Etape::Classe: {
            // Each of 600 000 boxes in 2 422 size classes spread over a grid
            // asked which boxes it meets: each query searches the classes
            // near it, whose arrays lie far apart in memory.
            const auto boites = std::make_shared<std::vector<Geometrie::Boite>>(Boites_Classes(600000));
            travail = [doc, boites] {
                Travail_Remplissage::Mesure(*doc, Travail_Remplissage::Genre::Hachures, [&] {
                    const Geometrie::Balayage_Boites balayage(*boites);
                    for (const Geometrie::Boite& b : *boites)
                        benchmark::DoNotOptimize(balayage.Rencontres(b));
                });
            };
            break;
        }
        }
        return Operation([travail, etape] {
            platform::TestHooks::Reset();
            travail();
            return Travail_Remplissage::Dernier().Etapes(etape);
        });
    });
}
BENCHMARK(BM_Poids)->DenseRange(0, Compte_Travail::kEtapes - 1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// A pair a cut visits, beyond the reach of an oval whose inside is erased,
// range(0) pairs cut range(1) times: many cuts of a small texture held in
// cache, or a few of one far larger than the cache. With range(2) 1, the
// lowest pair is moved inside the oval before each cut and goes, every
// pair above it written down a place, and a pair beyond the oval's reach
// is put back on top.
void BM_Poids_Paire(benchmark::State& state)
{
    const auto paires = state.range(0);
    const auto fois = state.range(1);
    const bool retire = state.range(2) == 1;
    En_Processus(state, [paires, fois, retire] {
        auto doc = Document();
        doc->Add_Oval(0, 0, 1000, 1000, 1, 7, 0, false);
        Lignes(paires, 2000, 2100, 400, 600);
        return Operation([doc, fois, retire] {
            platform::TestHooks::Reset();
            Travail_Remplissage::Mesure(*doc, Travail_Remplissage::Genre::Hachures, [&] {
                for (std::int64_t k = 0; k < fois; ++k) {
                    if (retire) {
                        WDModule1::GTabx[0] = 450;
                        WDModule1::GTabx[1] = 550;
                        WDModule1::GTaby[0] = WDModule1::GTaby[1] = 500;
                    }
                    doc->CutTextureWithOval(doc->Liste_Objet[1].get(), true, false, 1);
                    if (retire) {
                        WDModule1::GTabx.insert(WDModule1::GTabx.end(), {2000, 2100});
                        WDModule1::GTaby.insert(WDModule1::GTaby.end(), {500, 500});
                    }
                }
            });
            return Travail_Remplissage::Dernier().Etapes(Compte_Travail::Etape::Paire);
        });
    });
}
BENCHMARK(BM_Poids_Paire)
    ->Args({2000000, 20, 1})
    ->Args({1000, 40000, 0})
    ->Args({1000, 40000, 1})
    ->Args({20, 2000000, 0})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// What one kind of step reads, on an input of size n that it dominates:
// built on a new document, filled (under a count), and whether the fill was
// accepted.
struct Entree_Dominee {
    // How the work grows with n: as n to this power.
    double puissance = 1;
    // Whether the segments held grow with n too.
    bool tient = true;
    double n0 = 1;
    std::function<std::shared_ptr<WDessin>(double n)> dessine;
    std::function<void(WDessin& doc, double n)> remplit;
};

// A diamond (4 vertices), the comb of 2 000 teeth, a round polygon of
// 10 000 vertices under n level lines already in the texture, hatched at
// spacing 0: the pieces judged by ray casts, the edges they read, the edges
// the lines are crossed with.
Entree_Dominee Sous_Lignes(Compte_Travail::Etape etape)
{
    using Compte_Travail::Etape;
    Entree_Dominee e;
    e.n0 = etape == Etape::Arete ? 10 : 1000;
    e.dessine = [etape](double n) {
        auto doc = Contour_Etape(etape);
        Lignes(static_cast<std::int64_t>(n), -10, 1010, 540, 560);
        return doc;
    };
    e.remplit = [](WDessin& doc, double) { doc.DoHachure(0, 0, 0, false); };
    return e;
}

// n cuts by an oval of a texture of pairs held: one pair inside it (each
// cut run), 2 million pairs beyond its reach (each visited), or 2 million
// pairs in its box's corners (each judged and kept).
Entree_Dominee Coupes_Repetees(Compte_Travail::Etape etape)
{
    using Compte_Travail::Etape;
    Entree_Dominee e;
    e.tient = false;
    e.n0 = etape == Etape::Coupe ? 100000 : 1;
    e.dessine = [etape](double) {
        auto doc = Document();
        doc->Add_Oval(0, 0, 1000, 1000, 1, 7, 0, false);
        if (etape == Etape::Forme)
            Lignes(2000000, 1, 20, 1, 21);
        else if (etape == Etape::Paire)
            Lignes(2000000, 2000, 2100, 400, 600);
        else
            Lignes(1, 400, 600, 400, 600);
        return doc;
    };
    e.remplit = [](WDessin& doc, double n) {
        const auto fois = static_cast<std::int64_t>(n);
        Travail_Remplissage::Mesure(doc, Travail_Remplissage::Genre::Hachures, [&] {
            for (std::int64_t k = 0; k < fois; ++k)
                doc.CutTextureWithOval(doc.Liste_Objet[1].get(), true, false, 1);
        });
    };
    return e;
}

// The input each kind of step (Compte_Travail::Etape, and after them the
// pieces of motif cells) dominates.
Entree_Dominee Entree(std::int64_t genre)
{
    using Compte_Travail::Etape;
    const auto etape = static_cast<Etape>(genre);
    Entree_Dominee e;
    switch (genre) {
    case static_cast<std::int64_t>(Etape::Rayon):
    case static_cast<std::int64_t>(Etape::Arete):
    case static_cast<std::int64_t>(Etape::Croisement):
        return Sous_Lignes(etape);
    case static_cast<std::int64_t>(Etape::Coupe):
    case static_cast<std::int64_t>(Etape::Paire):
    case static_cast<std::int64_t>(Etape::Forme):
        return Coupes_Repetees(etape);
    case static_cast<std::int64_t>(Etape::Boite):
        // n ovals in one column, hatched at 2: each query of the sweep
        // scans the column's boxes.
        e.n0 = 1000;
        e.dessine = [](double n) {
            auto doc = Document();
            const auto formes = static_cast<std::int64_t>(n);
            for (std::int64_t k = 0; k < formes; ++k)
                doc->Add_Oval(0, 12.0 * static_cast<double>(k), 10, 12.0 * static_cast<double>(k) + 10, 1, 7, 0,
                              false);
            Tout_Selectionne(*doc);
            return doc;
        };
        e.remplit = [](WDessin& doc, double) { doc.DoHachure(0.3, 2, 0, false); };
        return e;
    case static_cast<std::int64_t>(Etape::Segment):
        // A comb of 100 teeth hatched level with n lines: 100 pieces each.
        e.n0 = 1000;
        e.dessine = [](double) {
            auto doc = Document();
            Peigne(*doc, 100);
            Selectionne(*doc, 1);
            return doc;
        };
        e.remplit = [](WDessin& doc, double n) { doc.DoHachure(0, 900 / n, 0, false); };
        return e;
    case static_cast<std::int64_t>(Etape::Index):
        // A few lines across a round polygon of n vertices: the entries its
        // index holds come to their bound before the work does.
        e.tient = false;
        e.n0 = 100000;
        e.dessine = [](double n) { return Ronde(static_cast<std::int64_t>(n)); };
        e.remplit = [](WDessin& doc, double) { doc.DoHachure(M_PI / 4, 300, 0, false); };
        return e;
    case static_cast<std::int64_t>(Etape::Jonction):
        // n rooms drawn as lines, hatched at spacing 0: their joining into
        // outlines, and the tests of the outlines.
        e.n0 = 1000;
        e.dessine = [](double n) { return Pieces_En_Lignes(static_cast<std::int64_t>(n)); };
        e.remplit = [](WDessin& doc, double) { doc.DoHachure(0, 0, 0, false); };
        return e;
    case static_cast<std::int64_t>(Etape::Classe):
        // n boxes in 2 422 size classes spread over a grid, each asked which
        // boxes it meets: a fill's reaches are grown by the pick tolerance,
        // which merges the small classes, so the sweep is run alone.
        e.tient = false;
        e.n0 = 2000;
        e.dessine = [](double) { return Document(); };
        e.remplit = [](WDessin& doc, double n) {
            const std::vector<Geometrie::Boite> boites = Boites_Classes(static_cast<std::int64_t>(n));
            Travail_Remplissage::Mesure(doc, Travail_Remplissage::Genre::Hachures, [&] {
                const Geometrie::Balayage_Boites balayage(boites);
                for (const Geometrie::Boite& b : boites)
                    benchmark::DoNotOptimize(balayage.Rencontres(b));
            });
        };
        return e;
    default:
        // A square filled with n x n cells of a motif of ten segments.
        e.puissance = 2;
        e.n0 = 30;
        e.dessine = [](double) {
            auto doc = Document();
            doc->Add_Rect(0, 0, 1000, 1000, 1, 7, 0, false);
            Selectionne(*doc, 1);
            return doc;
        };
        e.remplit = [](WDessin& doc, double n) {
            const double pas = 1000 / n;
            auto motif = std::make_shared<TTexture>();
            motif->Pasdeduplication = Point{pas, pas};
            for (int k = 0; k < 10; ++k)
                motif->New_Line(0, 0.1 * pas * k, 0.9 * pas, 0.1 * pas * k);
            WDModule1::Tab_Textures[0] = motif;
            doc.DoTextures(0);
        };
        return e;
    }
}

// For each kind of step (range(0): Compte_Travail::Etape, then the pieces
// of motif cells), the largest input it dominates that the fill accepts,
// found by filling: from a small input, the size that brings the work or
// the segments held to just under their bounds is foreseen from the
// counts, then shrunk until accepted. Reported: that size (items), the
// fill's processor time (cpu_s) and counts, and the processor time of the
// refusal of an input half as large again (refusal_cpu_s).
void Borne_Entree(benchmark::State& state, const std::function<Entree_Dominee()>& entree, double borne)
{
    En_Processus(state, [entree, borne] {
        const Entree_Dominee e = entree();
        const auto accepte = [&](double n) {
            auto doc = e.dessine(n);
            platform::TestHooks::Reset();
            e.remplit(*doc, n);
            doc->Close();
            return platform::TestHooks::MessageBoxes().empty();
        };
        double n = e.n0;
        bool accepte_n = accepte(n);
        // A part of the work that does not grow with n (an outline's
        // index) makes the first size foreseen too small: foreseen again
        // from each size accepted.
        for (int i = 0; i < 8 && accepte_n; ++i) {
            const Travail_Remplissage::Compte c = Travail_Remplissage::Dernier();
            const double part = std::max(c.travail / Limites_Remplissage::kTravail, e.tient ? c.pointe / borne : 0);
            const double suivant = std::floor(n * std::pow(0.98 / part, 1 / e.puissance));
            if (part > 0.9 || !(suivant > n))
                break;
            n = suivant;
            accepte_n = accepte(n);
        }
        for (int i = 0; i < 40 && !accepte_n; ++i) {
            n = std::floor(n * std::pow(0.97, 1 / e.puissance));
            accepte_n = accepte(n);
        }
        const double grand = std::ceil(n * std::pow(1.5, 1 / e.puissance));
        auto refuse = e.dessine(grand);
        rusage avant{};
        getrusage(RUSAGE_SELF, &avant);
        e.remplit(*refuse, grand);
        rusage apres{};
        getrusage(RUSAGE_SELF, &apres);
        Refus_Cpu = Secondes(apres) - Secondes(avant);
        refuse->Close();
        auto doc = e.dessine(n);
        return Operation([e, doc, n] {
            platform::TestHooks::Reset();
            e.remplit(*doc, n);
            return n;
        });
    });
}

void BM_Borne_Etape(benchmark::State& state)
{
    const auto genre = state.range(0);
    const bool motif = genre == static_cast<std::int64_t>(Compte_Travail::kEtapes);
    Borne_Entree(
        state, [genre] { return Entree(genre); },
        motif ? Limites_Remplissage::kSegmentsMotif : Limites_Remplissage::kSegmentsHachures);
}
BENCHMARK(BM_Borne_Etape)->DenseRange(0, Compte_Travail::kEtapes)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// A comb 1 000 points wide of dents teeth, each side of a tooth cut into
// pieces edges, its points set at once.
std::shared_ptr<WDessin> Grand_Peigne(std::int64_t dents, int pieces)
{
    auto doc = Document();
    doc->Add_Polygon(0, 0, 1, 7, 0, false);
    Objet_Dessin& peigne = *doc->Liste_Objet[1];
    const double pas = 1000.0 / static_cast<double>(dents);
    peigne.LPoints.push_back(Point{1000, 0});
    for (std::int64_t k = dents; k-- > 0;) {
        const double x = pas * static_cast<double>(k);
        peigne.LPoints.insert(peigne.LPoints.end(), {Point{x + pas, 100}, Point{x + pas / 2, 100}});
        for (int i = 1; i < pieces; ++i)
            peigne.LPoints.push_back(Point{x + pas / 2, 100 + 900.0 * i / pieces});
        peigne.LPoints.push_back(Point{x + pas / 2, 1000});
        peigne.LPoints.push_back(Point{x, 1000});
        for (int i = pieces - 1; i > 0; --i)
            peigne.LPoints.push_back(Point{x, 100 + 900.0 * i / pieces});
    }
    peigne.LPoints.push_back(Point{0, 0});
    peigne.Min_Max();
    Selectionne(*doc, 1);
    return doc;
}

// The inputs whose reads leave the processor's caches: n level lines in
// the texture across a round polygon of 900 000 vertices, each crossed with
// every edge (range(0) 0); a line across a comb of n teeth, each piece's
// ray cast reading a band that lists every tooth (1); a round
// polygon of 900 000 vertices filled with n x n cells of a motif of one
// segment, each crossed with the edges listed near it (2); a round polygon
// of n vertices hatched at 300, its set-up (its table, its index and its
// copy) most of the work (3); n lines across a comb of 4 500 teeth whose
// sides are cut into 100 edges each, a band listing one edge of each side,
// each far from the next in memory (4).
Entree_Dominee Entree_Hors_Cache(std::int64_t genre)
{
    Entree_Dominee e;
    switch (genre) {
    case 0:
        e.n0 = 20;
        e.dessine = [](double n) {
            auto doc = Ronde(900000);
            Lignes(static_cast<std::int64_t>(n), -10, 1010, 300, 700);
            return doc;
        };
        e.remplit = [](WDessin& doc, double) { doc.DoHachure(0, 0, 0, false); };
        return e;
    case 1:
        e.puissance = 2;
        e.n0 = 2000;
        e.dessine = [](double n) {
            auto doc = Grand_Peigne(static_cast<std::int64_t>(n), 1);
            Lignes(1, -10, 1010, 540, 560);
            return doc;
        };
        e.remplit = [](WDessin& doc, double) { doc.DoHachure(0, 0, 0, false); };
        return e;
    case 2:
        e.puissance = 2;
        e.n0 = 100;
        e.dessine = [](double) { return Ronde(900000); };
        e.remplit = [](WDessin& doc, double n) {
            const double pas = 900 / n;
            auto motif = std::make_shared<TTexture>();
            motif->Pasdeduplication = Point{pas, pas};
            motif->New_Line(0, 0.3 * pas, pas, 0.7 * pas);
            WDModule1::Tab_Textures[0] = motif;
            doc.DoTextures(0);
        };
        return e;
    case 4:
        e.n0 = 1;
        e.dessine = [](double n) {
            auto doc = Grand_Peigne(4500, 100);
            Lignes(static_cast<std::int64_t>(n), -10, 1010, 540, 560);
            return doc;
        };
        e.remplit = [](WDessin& doc, double) { doc.DoHachure(0, 0, 0, false); };
        return e;
    default:
        e.tient = false;
        e.n0 = 100000;
        e.dessine = [](double n) { return Ronde(static_cast<std::int64_t>(n)); };
        e.remplit = [](WDessin& doc, double) { doc.DoHachure(M_PI / 4, 300, 0, false); };
        return e;
    }
}

// The largest input of each family out of cache the fill accepts, with the
// refusal of one half as large again, as BM_Borne_Etape.
void BM_Borne_Hors_Cache(benchmark::State& state)
{
    const auto genre = state.range(0);
    Borne_Entree(
        state, [genre] { return Entree_Hors_Cache(genre); },
        genre == 2 ? Limites_Remplissage::kSegmentsMotif : Limites_Remplissage::kSegmentsHachures);
}
BENCHMARK(BM_Borne_Hors_Cache)->DenseRange(0, 4)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// A round polygon of range(0) vertices filled with a motif of one segment a
// cell at range(1) points: each segment crossed with the outline.
void BM_Motif_Ronde(benchmark::State& state)
{
    const auto sommets = state.range(0);
    const auto pas = static_cast<double>(state.range(1));
    En_Processus(state, [sommets, pas] {
        auto motif = std::make_shared<TTexture>();
        motif->Pasdeduplication = Point{pas, pas};
        motif->New_Line(0, 0.3 * pas, pas, 0.7 * pas);
        WDModule1::Tab_Textures[0] = motif;
        auto doc = Ronde(sommets);
        return Operation([doc] {
            platform::TestHooks::Reset();
            doc->DoTextures(0);
            return Segments(*doc, 2);
        });
    });
}
BENCHMARK(BM_Motif_Ronde)->Args({10000, 5})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// One round polygon of range(0) vertices hatched at 300, refused: the
// processor time and the memory its set-up takes before the refusal.
void BM_Preparation_Refusee(benchmark::State& state)
{
    const auto sommets = state.range(0);
    En_Processus(state, [sommets] {
        auto doc = Ronde(sommets);
        return Operation([doc] {
            platform::TestHooks::Reset();
            doc->DoHachure(M_PI / 4, 300, 0, false);
            return static_cast<double>(platform::TestHooks::MessageBoxes().size());
        });
    });
}
BENCHMARK(BM_Preparation_Refusee)->Arg(20000000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// range(0) objects of range(1) vertices (lines for 2, closed polygons
// otherwise), each given 100 000 copies: a million objects, and with 10
// vertices ten million vertices, the most the offset makes.
void BM_Parallele(benchmark::State& state)
{
    const auto objets = state.range(0);
    const auto sommets = state.range(1);
    En_Processus(state, [objets, sommets] {
        auto doc = Document();
        doc->Liste_Selected = {0};
        for (std::int64_t k = 0; k < objets; ++k) {
            const double y = 100 * static_cast<double>(k);
            if (sommets == 2) {
                doc->Add_Line(0, y, 100, y, 1, 7, false, false);
            } else {
                doc->Add_Polygon(50, y, 1, 7, 0, false);
                for (std::int64_t i = 1; i < sommets - 1; ++i) {
                    const double a = 2 * M_PI * static_cast<double>(i) / static_cast<double>(sommets - 1);
                    doc->Add_PointToPolygon(50 * std::cos(a), y + 50 * std::sin(a));
                }
                doc->Add_PointToPolygon(50, y);
            }
            doc->Liste_Objet.back()->Selected = true;
            doc->Liste_Selected.push_back(doc->Dim_Liste);
        }
        doc->NbSelected = objets;
        return Operation([doc, objets] {
            doc->DoParallele(nullptr, 50000, 1e-4, 50000, 1e-4);
            return static_cast<double>(doc->Dim_Liste - objets);
        });
    });
}
BENCHMARK(BM_Parallele)->Args({10, 2})->Args({10, 10})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Counts what is drawn, without a log line for each of millions.
class Compte : public platform::RecordingGraphics {
public:
    void DrawLine(double, double, double, double) override { ++traits; }
    void FillPolygon(const std::vector<double>& xy) override { coins += static_cast<double>(xy.size() / 2); }

    double traits = 0;
    double coins = 0;
};

// A full circle of radius 1e13 points at zoom 1, thin (range(0) 0) or thick
// and filled (1): its chords, or the corners of its fill and ring.
void BM_Dessine_Arc_Immense(benchmark::State& state)
{
    const bool epais = state.range(0) == 1;
    En_Processus(state, [epais] {
        auto arc = std::make_shared<Objet_Arc>();
        arc->LPoints = {{0, 0}, {1e13, 0}, {360, 0}};
        arc->Ep_Trait = epais ? 4 : 1;
        arc->Rempli = epais;
        arc->Ech_Obj = 1;
        arc->CLine = 7;
        return Operation([arc] {
            Compte g;
            arc->Dessine(g, 0, 0, 1);
            return g.traits + g.coins;
        });
    });
}
BENCHMARK(BM_Dessine_Arc_Immense)->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// A dashed line 1e8 points long across a page, thin (range(0) 0) or 4
// points wide (1): its dashes.
void BM_Dessine_Pointille_Long(benchmark::State& state)
{
    const bool epais = state.range(0) == 1;
    En_Processus(state, [epais] {
        auto ligne = std::make_shared<Objet_Line>();
        ligne->LPoints = {{-5e7, 300}, {5e7, 300}};
        ligne->Ep_Trait = epais ? 4 : 1;
        ligne->Ech_Obj = 1;
        ligne->CLine = 7;
        ligne->AISPointille(true, 3, 2, 0, 0);
        return Operation([ligne] {
            Compte g;
            ligne->Dessine(g, 0, 0, 1);
            return g.traits + g.coins / 4;
        });
    });
}
BENCHMARK(BM_Dessine_Pointille_Long)->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWithDrawingSettings(argc, argv);
}
