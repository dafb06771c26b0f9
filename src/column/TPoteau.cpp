#include "column/TPoteau.h"

#include "app/Module1.h"
#include "column/Poteaux.h"
#include "platform/Label.h"
#include "platform/MenuItem.h"
#include "platform/Numbers.h"
#include "platform/RuntimeErrors.h"
#include "platform/TextField.h"

void TPoteau::Init_TPoteau()
{
    Nom_Poteau = "Sans nom";
    for (int j = 1; j <= 16; ++j) {
        TMur& mur = platform::Deref(Murs_Poteau[static_cast<size_t>(j)].get(), "wall record missing");
        mur.Fl_existe = false;
        mur.Nature_mur = 1;
        mur.Epaisseur = 18;
        mur.Decalage = 0;
    }
}

bool TPoteau::Lit_Donnees()
{
    Poteaux& w = Poteaux::Instance();
    Nom_Poteau = w.EditField1().Text();
    Module1::Cf = platform::ParseNumber(w.EditField6().Text());
    if (Module1::Cf == 0) {
        Module1::Erreur(5);
        return false;
    }
    const double k = w.ChargesEnTonnes().Checked() ? 100 : 1;
    Module1::G = platform::ParseNumber(w.EditField2().Text()) / k;
    Module1::Q = platform::ParseNumber(w.EditField3().Text()) / k;
    return true;
}

void TPoteau::Calcul()
{
    Poteaux& w = Poteaux::Instance();
    Module1::Nu = 1.35 * Module1::G + 1.5 * Module1::Q;
    if (w.ChargesEnTonnes().Checked())
        w.StaticNu().SetText(Module1::rtoa(Module1::Nu * 100, 2));
    else
        w.StaticNu().SetText(Module1::rtoa(Module1::Nu, 4));
}

void TPoteau::Donnees_sup()
{
}

void TPoteau::ChoixAciers()
{
}
