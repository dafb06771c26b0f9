#pragma once
// The ray cast over every edge beside the one over the edges an
// Index_Aretes lists, timed in the same run on the same input: each
// iteration prepares the input and runs the operation once each way (the
// first with Index_Aretes::Seuil_Aretes raised beyond any outline), then
// reads its answer, the preparation and the reading untimed. The answers
// (registers included) must be the same both ways, or the benchmark stops
// with an error. Reported: each way's best time over the iterations in
// milliseconds (the machine's other work only ever adds to a time), and
// their ratio.
#include "drawing/geometry/Index_Aretes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <limits>

template <class Prepare, class Operation, class Lecture>
void Avant_Apres(benchmark::State& state, Prepare prepare, Operation operation, Lecture lecture)
{
    using Horloge = std::chrono::steady_clock;
    const std::size_t seuil = Geometrie::Index_Aretes::Seuil_Aretes;
    double avant = std::numeric_limits<double>::infinity();
    double apres = std::numeric_limits<double>::infinity();
    const auto mesure = [&](std::size_t s, double& meilleur) {
        state.PauseTiming();
        Geometrie::Index_Aretes::Seuil_Aretes = s;
        prepare();
        state.ResumeTiming();
        const auto t0 = Horloge::now();
        operation();
        meilleur = std::min(meilleur, std::chrono::duration<double, std::milli>(Horloge::now() - t0).count());
        state.PauseTiming();
        auto reponse = lecture();
        state.ResumeTiming();
        return reponse;
    };
    for (auto _ : state) {
        const auto ancien = mesure(std::numeric_limits<std::size_t>::max(), avant);
        const auto nouveau = mesure(seuil, apres);
        if (!(ancien == nouveau)) {
            Geometrie::Index_Aretes::Seuil_Aretes = seuil;
            state.SkipWithError("the indexed ray cast answered otherwise than the ray cast over every edge");
            return;
        }
    }
    Geometrie::Index_Aretes::Seuil_Aretes = seuil;
    state.counters["before_ms"] = avant;
    state.counters["after_ms"] = apres;
    state.counters["ratio"] = apres > 0 ? avant / apres : 0;
}
