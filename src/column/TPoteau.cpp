#include "column/TPoteau.h"

#include "platform/RuntimeErrors.h"

// The scales, drawing factors, bar lengths, tie count, quantities and the
// section's orientation are left as they are: the bar choice and the sheet
// set them afresh before they read them.
void TPoteau::Init_TPoteau()
{
    Nom_Poteau = "Sans nom";
    Niv_Bas = 0;
    Niv_Haut = 2.7;
    Arase = 2.2;
    L_Att = 0;
    a = 0;
    b = 0;
    Ht_Poutre = 0.5;
    L0 = 0;
    Ep_plancher = 0.2;
    Nombre = 1;
    Nbdia = 45;
    NbFrette_b = 1;
    NbFrette_h = 0;
    Form = 0;
    Nota_Coupe1.clear();
    Nota_Coupe2.clear();
    Espa_Trans = Fi_Trans = Fi_Supb = Fi_Supa = Fi_resist = 0;
    Nbbar_Supb = Nbbar_mini = Nbbar_Supa = Nbbar_resist = 0;
    Fl_cros = true;
    Enro = 0.02;
    MaxBael = 0.4;
    Espact_utilisateur = 15;
    Cadre_libre = true;
    FL_Att_decal = false;
    // The section-options dialog holds these very walls: reset them in place.
    for (size_t i = 1; i <= 16; ++i) {
        TMur& mur = platform::Deref(Murs_Poteau[i].get(), "wall record missing");
        mur.Fl_existe = false;
        mur.Nature_mur = 1;
        mur.Epaisseur = 18;
        mur.Decalage = 0;
    }
    Chanfrein = 0;
    Fl_Arretsousdalle = true;
}
