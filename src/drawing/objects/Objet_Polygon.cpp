/*
 * Draws, boxes, writes, hit-tests and snaps polygon objects, handing most of the work to
 * Objet_BasePolygon helpers fed with LPoints. Drawing first drops near-repeated vertices, while
 * the box and the type "7" record use the vertices as stored.
 */
#include "drawing/objects/Objet_Polygon.h"


#include <cstddef>

std::string Objet_Polygon::Contexte_Erreur(std::string_view operation) const
{
    // The box reports nothing itself: its errors go to the operation that
    // asked for it.
    static constexpr Contexte_Operation kContextes[] = {
        {"Fichier_Texte2", "Objet_Dessin:Fichier_Texte2"},
        {"Clic_On", "Objet_Polygon:Clic_on"},
        {"Centre_Near", "Objet_Dessin:Centre_Near"},
    };
    if (const char* where = Contexte_Dans(kContextes, operation))
        return where;
    return Objet_BasePolygon::Contexte_Erreur(operation);
}

void Objet_Polygon::Dessine(platform::Graphics& g, std::int64_t xo, std::int64_t yo, double zoom)
{
    Dessine_Ou_Rapporte("Objet_Polygon:Dessine", [&] { Trace_Contour(g, xo, yo, zoom, Sans_Repetitions(LPoints)); });
}

void Objet_Polygon::Event_DoMin_Max()
{
    Boite_Des_Points(LPoints);
}

void Objet_Polygon::Event_DoFichier_Texte2(platform::TextOutputStream* flux)
{
    Enregistre(flux, "7");
}

bool Objet_Polygon::Event_DoClic_On(double x, double y, double tol)
{
    return Touche(x, y, tol, LPoints, Geometrie::Point_In_Polygon);
}

bool Objet_Polygon::Event_DoCentre_Near(double tol2)
{
    // Only consecutive vertices give midpoints. A closed polygon repeats its first vertex last, so
    // its closing edge is covered, but an open one gets no last-to-first midpoint. Fewer than two
    // vertices give false.
    for (std::size_t i = 1; i < LPoints.size(); ++i) {
        if (Attire(tol2, (LPoints[i].x + LPoints[i - 1].x) / 2, (LPoints[i].y + LPoints[i - 1].y) / 2))
            return true;
    }
    return false;
}

std::shared_ptr<Objet_Dessin> Objet_Polygon::Clone() const
{
    auto copie = std::make_shared<Objet_Polygon>(*this);
    copie->Pointille_A_Soi();
    return copie;
}
