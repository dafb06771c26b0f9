// One "Calculer" on the main window, headless: read and check the inputs,
// calculate, write the result labels. Then the design-mode search alone.
#include "column/Poteaux.h"
#include "column/TPoteau.h"
#include "platform/Label.h"
#include "platform/MenuItem.h"
#include "platform/PopupMenu.h"
#include "platform/PushButton.h"
#include "platform/TextField.h"
#include "shared/Menu.h"
#include "shared/Module1.h"

#include "support/AppBench.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void TypeColumn(const char* g, const char* q)
{
    Poteaux& w = Poteaux::Instance();
    w.EditField1().SetText("P1");
    w.EditField2().SetText(g);
    w.EditField3().SetText(q);
    w.EditField4().SetText("25");
    w.EditField5().SetText("500");
    w.EditField6().SetText("0.7");
    w.EditField7().SetText("3");
    w.PopupMenu3().SetSelectedRow(0);
    w.EditField8().SetText("0.30");
}

void Mode(const char* item)
{
    g_app->ChooseMenuItem(item);
}

// Steel mode, square 0.30 m, 0.5 and 0.3 MN: the whole request of the button.
void BM_Calculer(benchmark::State& state)
{
    Mode("OptionsCalculaciers");
    TypeColumn("0.5", "0.3");
    Poteaux& w = Poteaux::Instance();
    for (auto _ : state) {
        w.PushButton1().Press();
        benchmark::DoNotOptimize(w.StaticA().Text().data());
    }
    if (w.StaticA().Text() != "4.80")
        state.SkipWithError("unexpected result");
}
BENCHMARK(BM_Calculer);

// The design loop alone, 0.01 m per step, the section found written to the window:
// 11 steps (0.30 m), 30 steps (0.49 m), 651 steps (6.70 m, 500 MN).
void BM_Dimensionnement(benchmark::State& state)
{
    Mode("OptionsDimensionnement");
    const char* loads[][2] = {{"0.5", "0.3"}, {"1.5", "1"}, {"300", "200"}};
    const auto& l = loads[state.range(0)];
    TypeColumn(l[0], l[1]);
    Poteaux& w = Poteaux::Instance();
    TPoteau& column = *Module1::MPoteaux[0];
    w.PushButton1().Press(); // reads the inputs and sets the loads
    for (auto _ : state) {
        column.Dimensionnement();
        benchmark::DoNotOptimize(column.a);
    }
    state.SetLabel(w.EditField8().Text() + " m");
    Mode("OptionsCalculaciers");
}
BENCHMARK(BM_Dimensionnement)->Arg(0)->Arg(1)->Arg(2);

} // namespace

int main(int argc, char** argv)
{
    return RunWithApplication(argc, argv);
}
