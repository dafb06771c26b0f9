#include "column/TPoteau.h"

#include "platform/RuntimeErrors.h"

void TPoteau::Init_TPoteau()
{
    Nom_Poteau.clear();
    for (int j = 1; j <= 16; ++j) {
        TMur& mur = platform::Deref(Murs_Poteau[static_cast<size_t>(j)].get(), "wall record missing");
        mur.Fl_existe = false;
        mur.Nature_mur = 1;
        mur.Epaisseur = 18;
        mur.Decalage = 0;
    }
}
