#include "drawing/objects/Objet_Rect.h"

#include "drawing/document/TPointille.h"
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

std::shared_ptr<TPointille> Objet_Rect::Event_DoRSPointille()
{
    return SPointille;
}

bool Objet_Rect::Event_DoRIsPointille()
{
    return IsPointille;
}

void Objet_Rect::Event_DoAISPointille(bool on, double dl1, double de1, double dl2, double de2)
{
    Change_Pointille(IsPointille, SPointille, on, dl1, de1, dl2, de2);
}

void Objet_Rect::Event_DoARempli(bool filled)
{
    Rempli = filled;
}

void Objet_Rect::Event_DoACFond(std::int64_t colour)
{
    CFond = colour;
}

void Objet_Rect::Event_DoACLine(std::int64_t colour)
{
    CLine = colour;
}

void Objet_Rect::Event_DoAEp_Trait(double width)
{
    Ep_Trait = width;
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
    return x - Min_x < tol || Max_x - x < tol || y - Min_y < tol || Max_y - y < tol;
}
