#pragma once
// The ray cast over every edge beside the one over the edges an
// Index_Aretes lists, timed in the same run on the same input: each
// iteration prepares the input and runs the operation once each way (the
// first with Index_Aretes::Seuil_Aretes raised beyond any outline), then
// reads its answer, the preparation and the reading untimed. The answers
// (registers included) must be the same both ways, or the benchmark stops
// with an error. Reported: each way's mean time in milliseconds and their
// ratio.
#include "drawing/geometry/Index_Aretes.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <limits>

template <class Prepare, class Operation, class Lecture>
void Avant_Apres(benchmark::State& state, Prepare prepare, Operation operation, Lecture lecture)
{
    using Horloge = std::chrono::steady_clock;
    const std::size_t seuil = Geometrie::Index_Aretes::Seuil_Aretes;
    double avant = 0;
    double apres = 0;
    const auto mesure = [&](std::size_t s, double& total) {
        state.PauseTiming();
        Geometrie::Index_Aretes::Seuil_Aretes = s;
        prepare();
        state.ResumeTiming();
        const auto t0 = Horloge::now();
        operation();
        total += std::chrono::duration<double, std::milli>(Horloge::now() - t0).count();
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
    const auto n = static_cast<double>(state.iterations());
    state.counters["before_ms"] = avant / n;
    state.counters["after_ms"] = apres / n;
    state.counters["ratio"] = apres > 0 ? avant / apres : 0;
}
