// Quantity expressions of the take-off's entry row: a million typical
// expressions, as typed for counts, steel masses and concrete volumes.
#include "platform/Numbers.h"
#include "takeoff/WMetre.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstddef>
#include <string>

namespace {

const std::array<std::string, 10> kExpressions = {
    "4",           "12+3*4",         "2*(3.5+4)",         "45.235",      "0.30*0.30*3.05",
    "2*(0.25*0.25*3)", "1 200 kg",   "(12.5+7.25)*2-1.5", "3*-2+10",     "((1+2)*3)/4",
};

void BM_UnMillionDExpressions(benchmark::State& state)
{
    platform::SetDecimalSeparatorForTest('.');
    constexpr std::size_t kCount = 1000000;
    for (auto _ : state) {
        std::size_t length = 0;
        for (std::size_t i = 0; i < kCount; ++i)
            length += WMetre::Calcul(kExpressions[i % kExpressions.size()], 2).size();
        benchmark::DoNotOptimize(length);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kCount));
}
BENCHMARK(BM_UnMillionDExpressions)->Unit(benchmark::kMillisecond);

// One expression at a time, to compare their costs.
void BM_Expression(benchmark::State& state)
{
    platform::SetDecimalSeparatorForTest('.');
    const std::string& expression = kExpressions[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state)
        benchmark::DoNotOptimize(WMetre::Evalue(expression));
    state.SetLabel(expression);
}
BENCHMARK(BM_Expression)->DenseRange(0, static_cast<int>(kExpressions.size()) - 1);

// Fields as full as they can be (32767 characters): deep parentheses, a run
// of ")" and a long sum closed again and again.
void BM_ChampPlein(benchmark::State& state)
{
    platform::SetDecimalSeparatorForTest('.');
    constexpr std::size_t kLongueur = 32767;
    std::string texte;
    switch (state.range(0)) {
    case 0: texte = std::string(kLongueur / 2, '(') + std::string(kLongueur / 2, ')'); break;
    case 1: texte = std::string(kLongueur, ')'); break;
    default:
        while (texte.size() + 4 <= kLongueur)
            texte += "1+1)";
        break;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(WMetre::Evalue(texte));
    state.SetLabel(texte.substr(0, 8) + "...");
}
BENCHMARK(BM_ChampPlein)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
