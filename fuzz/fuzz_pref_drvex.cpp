// Any bytes as a CAD preference file: the reader must neither crash nor leave
// settings the engine cannot work with.
#include "drawing/settings/Pref_DRVEX.h"
#include "drawing/settings/WDModule1.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

void RequireFinite(double x)
{
    Require(std::isfinite(x));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace WDModule1;
    Reset();
    Init_Defauts();
    const auto pointille = Tab_Pointille;
    const auto textures = Tab_Textures;

    Pref_DRVEX::Lit_Texte(std::string_view(reinterpret_cast<const char*>(data), size));
    Pref_DRVEX::Regles_Sanite();

    Require(G_Echelle > 0);
    Require(G_Unite == 0.001 || G_Unite == 1 || G_Unite == 100 || G_Unite == 1000 || G_Unite == -1
            || G_Unite == -2 || G_Unite == -3 || G_Unite == -4 || G_Unite == -5);
    for (double x : {G_Pas_Grille, G_Unite_Angle, G_Echelle, Cote_Unite, Cote_LineSize, PTTA_LineSize,
                     Cote_Fleche->Angle, PTTA_Fleche->Angle})
        RequireFinite(x);
    Require(Cote_Fleche->A_gauche && Cote_Fleche->A_droite);
    Require(Tab_Pointille == pointille && Tab_Textures == textures);
    Require(Tab_ConstrainAngle.size() <= static_cast<std::size_t>(Pref_DRVEX::Max_Angles));
    for (double a : Tab_ConstrainAngle)
        RequireFinite(a);
    for (int i = 0; i < 10; ++i) {
        for (double x : {Tab_Pointille[i]->dl1, Tab_Pointille[i]->de1, Tab_Pointille[i]->dl2, Tab_Pointille[i]->de2})
            RequireFinite(x);
        RequireFinite(Tab_Fleche[i]->Angle);
        RequireFinite(Tab_Hachure[i]->Angle);
        Require(Tab_Textures[i]->TabLines.size() <= static_cast<std::size_t>(Pref_DRVEX::Max_Segments));
    }
    for (const std::string* text : {&Cote_TextFont, &PTTA_TextFont, &Cote_Tolerance_String1, &Cote_Tolerance_String2})
        Require(Pref_DRVEX::Texte_UTF8(*text) == *text);
    return 0;
}
