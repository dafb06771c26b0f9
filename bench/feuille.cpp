// One "Dessiner" on the main window, headless: read, calculate, the
// supplementary data at their defaults, bar choice, the full sheet (or the
// condensed sheet of three columns) composed and written as the drawing file
// (the opening only recorded).
#include "column/Poteaux.h"
#include "drawing/document/WDessin.h"
#include "platform/CheckBox.h"
#include "platform/MenuItem.h"
#include "platform/PopupMenu.h"
#include "platform/PushButton.h"
#include "platform/TestHooks.h"
#include "platform/TextField.h"
#include "shared/Menu.h"
#include "shared/Module1.h"

#include "support/AppBench.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Square 0.30 m, 0.5 and 0.3 MN, drawn for the screen.
Poteaux& Saisit(const char* nom, bool condense)
{
    Menu::Instance().Item("OptionsDessinecran")->SetChecked(true);
    Menu::Instance().Item("OptionsDessinimp")->SetChecked(false);
    Poteaux& w = Poteaux::Instance();
    w.EditField1().SetText(nom);
    w.EditField2().SetText("0.5");
    w.EditField3().SetText("0.3");
    w.EditField4().SetText("25");
    w.EditField5().SetText("500");
    w.EditField6().SetText("0.7");
    w.EditField7().SetText("3");
    w.PopupMenu3().SetSelectedRow(0);
    w.EditField8().SetText("0.30");
    w.CheckBox1().SetValue(condense);
    return w;
}

void Dessine(benchmark::State& state, Poteaux& w)
{
    for (auto _ : state) {
        w.PushButton2().Press();
        benchmark::DoNotOptimize(Module1::FDessin.get());
    }
    if (!Module1::FDessin || Module1::FDessin->Dim_Liste < 20)
        state.SkipWithError("no sheet drawn");
    else
        state.SetLabel(std::to_string(Module1::FDessin->Dim_Liste) + " objects");
}

void BM_DessinerFeuilleEntiere(benchmark::State& state)
{
    Dessine(state, Saisit("P1", false));
}
BENCHMARK(BM_DessinerFeuilleEntiere)->Unit(benchmark::kMillisecond);

// Three columns on one condensed sheet: the third is drawn again and again,
// each time with the rows of the first two.
void BM_DessinerFeuilleCondensee(benchmark::State& state)
{
    Saisit("P1", true).PushButton2().Press(); // takes the condensed choice
    Saisit("P1", true).PushButton2().Press();
    Saisit("P2", true).PushButton2().Press();
    Poteaux& w = Saisit("P3", true);
    Dessine(state, w);
    if (Module1::Num_Poteau != 2)
        state.SkipWithError("not three columns");
}
BENCHMARK(BM_DessinerFeuilleCondensee)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWithApplication(argc, argv);
}
