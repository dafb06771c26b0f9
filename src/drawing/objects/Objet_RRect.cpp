/*
 * Gives the rounded rectangle its scaling, mirroring, box, length, move, file record, corner radii
 * and copy; drawing and picking live in separate files. Every geometric change works on the two
 * corners in LPoints through two-corner helpers. Rayon_x and Rayon_y read the box that Min_Max
 * sets, so the radii hold only once the box is up to date.
 */
#include "drawing/objects/Objet_RRect.h"

#include "drawing/base/NumberText.h"
#include "drawing/objects/Enregistrement.h"
#include "platform/RuntimeErrors.h"
#include "platform/TextOutputStream.h"

#include <cmath>
#include <string>

std::string Objet_RRect::Contexte_Erreur(std::string_view operation) const
{
    // Min_Max, the setters and the getters report nothing themselves.
    static constexpr Contexte_Operation kContextes[] = {
        {"Scale", "Objet_RRect:Scale"},
        {"MirrorV", "Objet_RRect:MirrorV"},
        {"MirrorH", "Objet_RRect:MirrorH"},
        {"Longueur_Objet", "Objet_RRect:Longueur_Objet"},
        {"Fichier_Texte2", "Objet_RRect:Fichier_Texte2"},
        {"Deplace", "Objet_RRect:Deplace"},
        {"Extremite_Near", "Objet_RRect:Extremite_Near"},
        {"Clic_On_Poignees", "Objet_RRect:Clic_on_Poignees"},
        {"Clic_OnText", "Objet_RRect:Clic_onText"},
        {"Clic_On", "Objet_RRect:Clic_on"},
        {"Centre_Near", "Objet_RRect:Centre_Near"},
    };
    if (const char* where = Contexte_Dans(kContextes, operation))
        return where;
    // Unlike the other objects, an operation not in the table gets an empty context rather than
    // the base class's.
    return {};
}

void Objet_RRect::Event_DoScale(platform::Graphics* g, std::int64_t xo, std::int64_t yo, double zoom, double fx,
                                double fy, bool)
{
    Multiplie_Deux_Points(fx, fy);
    // The corners scale with the box, each by the size of its own factor: a
    // negative factor turns the box over, not its corners inside out.
    Diam1 = Diam1 * std::abs(fx);
    // For example, Diam2 10 with fy -2 becomes 20, never -20.
    Diam2 = Diam2 * std::abs(fy);
    Reboite_Et_Redessine(g, xo, yo, zoom, true);
}

void Objet_RRect::Event_DoMirrorV(double axis)
{
    Miroir_Deux_Points(axis, &Point::y);
}

void Objet_RRect::Event_DoMirrorH(double axis)
{
    Miroir_Deux_Points(axis, &Point::x);
}

void Objet_RRect::Event_DoMin_Max()
{
    Ordonne_Coins();
}

double Objet_RRect::Event_DoLongueur_Objet(double factor)
{
    return Diagonale_Deux_Points(factor);
}

void Objet_RRect::Event_DoDeplace(double dx, double dy, platform::Graphics* g, std::int64_t xo, std::int64_t yo,
                                  double zoom, bool redraw)
{
    // The whole object moves, whatever handle a drag holds.
    Deplace_Deux_Points(dx, dy, g, xo, yo, zoom, redraw);
}

void Objet_RRect::Event_DoFichier_Texte2(platform::TextOutputStream* flux)
{
    using NumberText::FromDouble;
    platform::TextOutputStream& out = platform::Deref(flux, "no stream for the drawing file");
    // The type "4" header comes first, then fill colour, fill flag and the two diameters. A reader
    // must take them in this same order.
    Enregistrement::Entete(out, "4", Ep_Trait, Ech_Obj, CLine, LPoints);
    out.WriteLine(std::to_string(CFond));
    out.WriteLine(Enregistrement::Drapeau(Rempli));
    out.WriteLine(FromDouble(Diam1));
    out.WriteLine(FromDouble(Diam2));
    Enregistrement::Bloc_Pointille(out, IsPointille, SPointille);
    Enregistrement::Fin_Sans_Fleche(out, IsGrouped, Num_Group, Num_Layer);
}

double Objet_RRect::Rayon_x() const
{
    const double largeur = Max_x - Min_x;
    // The radius is held to half the box while the stored diameter is left as it is. For example,
    // Diam1 30 in a box 20 wide gives 10, while Diam1 8 gives 4.
    return Diam1 <= largeur ? Diam1 / 2 : largeur / 2;
}

double Objet_RRect::Rayon_y() const
{
    const double hauteur = Max_y - Min_y;
    // The same rule applies vertically, with Diam2 against the box height.
    return Diam2 <= hauteur ? Diam2 / 2 : hauteur / 2;
}

std::shared_ptr<Objet_Dessin> Objet_RRect::Clone() const
{
    auto copie = std::make_shared<Objet_RRect>(*this);
    copie->Pointille_A_Soi();
    return copie;
}
