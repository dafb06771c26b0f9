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

// A failed check aborts, so the fuzzer records that input as a crash.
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

// Each run starts from Reset and then the defaults, so the settings from one input cannot carry
// over to the next.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace WDModule1;
    Reset();
    Init_Defauts();
    // These snapshots of the four tables and the two flags of the PTTA arrow are taken from the
    // defaults, before the read, and are compared with the state after it.
    const auto pointille = Tab_Pointille;
    const auto fleches = Tab_Fleche;
    const auto hachures = Tab_Hachure;
    const auto textures = Tab_Textures;
    const bool pttaGauche = PTTA_Fleche->A_gauche;
    const bool pttaDroite = PTTA_Fleche->A_droite;

    // The checks below test the reader and Regles_Sanite together, because the rules only hold
    // once the sanitising pass has run.
    Pref_DRVEX::Lit_Texte(std::string_view(reinterpret_cast<const char*>(data), size));
    Pref_DRVEX::Regles_Sanite();

    Require(G_Echelle > 0);
    // After sanitising, the unit must be one of exactly these nine values.
    Require(G_Unite == 0.001 || G_Unite == 1 || G_Unite == 100 || G_Unite == 1000 || G_Unite == -1
            || G_Unite == -2 || G_Unite == -3 || G_Unite == -4 || G_Unite == -5);
    for (double x : {G_Pas_Grille, G_Unite_Angle, G_Echelle, Cote_Unite, Cote_LineSize, PTTA_LineSize,
                     Cote_Fleche->Angle, PTTA_Fleche->Angle})
        RequireFinite(x);
    // Both ends of the dimension arrow are on, whatever the file said.
    Require(Cote_Fleche->A_gauche && Cote_Fleche->A_droite);
    // The entries are changed in place, never replaced, and the reader
    // leaves every arrow flag but those of the dimension arrow alone.
    Require(Tab_Pointille == pointille && Tab_Fleche == fleches && Tab_Hachure == hachures
            && Tab_Textures == textures);
    Require(PTTA_Fleche->A_gauche == pttaGauche && PTTA_Fleche->A_droite == pttaDroite);
    Require(Tab_ConstrainAngle.size() <= static_cast<std::size_t>(Pref_DRVEX::Max_Angles));
    for (double a : Tab_ConstrainAngle)
        RequireFinite(a);
    // Indexes 0 to 9 are checked, so each table needs at least ten entries.
    for (int i = 0; i < 10; ++i) {
        for (double x : {Tab_Pointille[i]->dl1, Tab_Pointille[i]->de1, Tab_Pointille[i]->dl2, Tab_Pointille[i]->de2})
            RequireFinite(x);
        RequireFinite(Tab_Fleche[i]->Angle);
        // Every arrow in the table ends up with both of its flags off.
        Require(!Tab_Fleche[i]->A_gauche && !Tab_Fleche[i]->A_droite);
        for (double x : {Tab_Hachure[i]->Angle, Tab_Hachure[i]->Space1, Tab_Hachure[i]->Space2})
            RequireFinite(x);
        const TTexture& texture = *Tab_Textures[i];
        RequireFinite(texture.Pasdeduplication.x);
        RequireFinite(texture.Pasdeduplication.y);
        Require(texture.TabLines.size() <= static_cast<std::size_t>(Pref_DRVEX::Max_Segments));
        for (const TLine& l : texture.TabLines) {
            for (double x : {l.Pt1.x, l.Pt1.y, l.Pt2.x, l.Pt2.y})
                RequireFinite(x);
        }
    }
    // These four texts must already be in the form that Texte_UTF8 produces, so passing them
    // through it again changes nothing.
    for (const std::string* text : {&Cote_TextFont, &PTTA_TextFont, &Cote_Tolerance_String1, &Cote_Tolerance_String2})
        Require(Pref_DRVEX::Texte_UTF8(*text) == *text);
    return 0;
}
