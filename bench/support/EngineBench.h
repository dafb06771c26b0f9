#pragma once
// A benchmark run of the drafting engine alone: headless (private home), the
// drawing settings at their start-up defaults, no application.
#include "drawing/settings/WDModule1.h"
#include "platform/TestEnvironment.h"

#include <benchmark/benchmark.h>

inline int RunWithDrawingSettings(int argc, char** argv)
{
    platform::TestEnvironment environment(argc, argv);
    WDModule1::Init_Defauts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
