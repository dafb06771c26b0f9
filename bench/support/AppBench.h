#pragma once
// The real application, headless (private home, offscreen windows), opened
// around a benchmark run and closed after it.
#include "app/Pilarix.h"
#include "platform/TestEnvironment.h"

#include <benchmark/benchmark.h>

#include <memory>

inline std::unique_ptr<Pilarix> g_app;

inline int RunWithApplication(int argc, char** argv)
{
    platform::TestEnvironment environment(argc, argv);
    g_app = Pilarix::Create();
    g_app->Open();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const auto& w : g_app->OpenWindows())
        w->Close();
    g_app.reset();
    return 0;
}
