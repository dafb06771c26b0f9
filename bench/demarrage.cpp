// The start-up, headless: the application made and opened through the
// site-name dialog (answered with its default button) and the reading of the
// preference files; the closing is not timed. Without any preference file,
// and with only a CAD preference file "DravexPrefV3.50" of 100 MB. The peak
// memory of the process is shown too.
#include "app/Pilarix.h"
#include "platform/FolderItem.h"
#include "platform/TestEnvironment.h"
#include "platform/Window.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdint>
#include <fstream>
#include <string>

namespace {

// A folder of preferences holding, when megabytes > 0, a CAD preference file
// of that size: a version line, then lines of numbers.
platform::FolderItem Preferences(std::int64_t megabytes)
{
    const platform::FolderItem folder =
        platform::FolderItem(platform::TestEnvironment::Home()).Child("prefs-" + std::to_string(megabytes));
    folder.CreateAsFolder();
    if (megabytes > 0) {
        std::ofstream out(folder.Child("DravexPrefV3.50").Path(), std::ios::binary);
        out << "DravexPref V3.50\n";
        const std::string block = [] {
            std::string lines;
            while (lines.size() < (1 << 20))
                lines += "12.5\n";
            return lines;
        }();
        for (std::int64_t i = 0; i < megabytes; ++i)
            out << block;
    }
    return folder;
}

void BM_Demarrage(benchmark::State& state)
{
    const platform::FolderItem folder = Preferences(state.range(0));
    platform::FolderItem::OverrideForTest(platform::FolderItem::Preferences, folder.Path());
    for (auto _ : state) {
        auto app = Pilarix::Create();
        app->Open();
        state.PauseTiming();
        for (const auto& w : app->OpenWindows())
            w->Close();
        app.reset();
        state.ResumeTiming();
    }
    platform::FolderItem::OverrideForTest(platform::FolderItem::Preferences, std::nullopt);
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.SetLabel(state.range(0) == 0 ? "no preference file" : "DravexPrefV3.50 of 100 MB");
}
// The file-less start-up first: the peak memory only grows.
BENCHMARK(BM_Demarrage)->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    platform::TestEnvironment environment(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
