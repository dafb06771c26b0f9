/*
 * Writes, snaps, hit-tests and copies the plain rectangle; its drawing lives in a separate file.
 * The record and the hit test both read the box and the fill flag, and the record adds fill colour
 * and dash block after its type "2" header.
 */
#include "drawing/objects/Objet_Rect.h"

#include "drawing/objects/Enregistrement.h"
#include "platform/RuntimeErrors.h"
#include "platform/TextOutputStream.h"

#include <string>

std::string Objet_Rect::Contexte_Erreur(std::string_view operation) const
{
    // The setters and getters report nothing themselves.
    static constexpr Contexte_Operation kContextes[] = {
        {"Fichier_Texte2", "Objet_Rect:Fichier_Texte2"},
        {"Extremite_Near", "Objet_Rect:Extremite_Near"},
        {"Clic_On", "Objet_Rect:Clic_on"},
    };
    if (const char* where = Contexte_Dans(kContextes, operation))
        return where;
    return Objet_4Poignees::Contexte_Erreur(operation);
}

void Objet_Rect::Event_DoFichier_Texte2(platform::TextOutputStream* flux)
{
    platform::TextOutputStream& out = platform::Deref(flux, "no stream for the drawing file");
    Enregistrement::Entete(out, "2", Ep_Trait, Ech_Obj, CLine, LPoints);
    out.WriteLine(std::to_string(CFond));
    out.WriteLine(Enregistrement::Drapeau(Rempli));
    Enregistrement::Bloc_Pointille(out, IsPointille, SPointille);
    Enregistrement::Fin_Sans_Fleche(out, IsGrouped, Num_Group, Num_Layer);
}

bool Objet_Rect::Event_DoExtremite_Near(double tol2)
{
    return Coin_Proche(tol2);
}

bool Objet_Rect::Event_DoClic_On(double x, double y, double tol)
{
    if (!Test_PtInObjet(x, y, tol))
        return false;
    if (Rempli)
        return true;
    // When unfilled, only a band along the sides counts. For example, in a box 0..100 with tol 2,
    // x 1 or x 99 hits, while (50, 50) misses. Points just outside a side pass because the
    // difference there is negative.
    return x - Min_x < tol || Max_x - x < tol || y - Min_y < tol || Max_y - y < tol;
}

std::shared_ptr<Objet_Dessin> Objet_Rect::Clone() const
{
    auto copie = std::make_shared<Objet_Rect>(*this);
    copie->Pointille_A_Soi();
    return copie;
}
