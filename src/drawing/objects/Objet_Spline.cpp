/*
 * Smooths the control points LPoints into a curve held in LocalPoints, then draws, boxes and
 * hit-tests that curve rather than the points. LocalPoints is computed again by Min_Max and on
 * every draw, so a hit test reads the curve last computed. Its record is type "9", written through
 * Enregistre.
 */
#include "drawing/objects/Objet_Spline.h"

#include "drawing/geometry/Courbe_Spline.h"

std::string Objet_Spline::Contexte_Erreur(std::string_view operation) const
{
    static constexpr Contexte_Operation kContextes[] = {
        {"Clic_On", "Objet_Spline:Clic_on"},
        {"Min_Max", "Objet_Spline:DoMin_Max"},
        {"Fichier_Texte2", "Objet_Spline:Fichier_Texte2"},
        {"Centre_Near", "Objet_Spline:Centre_Near"},
    };
    if (const char* where = Contexte_Dans(kContextes, operation))
        return where;
    return Objet_BasePolygon::Contexte_Erreur(operation);
}

void Objet_Spline::Dessine(platform::Graphics& g, std::int64_t xo, std::int64_t yo, double zoom)
{
    Dessine_Ou_Rapporte("Objet_Spline:Dessine", [&] {
        CalculSpline(zoom);
        // Repeats dropped as from a polygon: a last edge of no length would
        // have no direction for its square end.
        Trace_Contour(g, xo, yo, zoom, Sans_Repetitions(LocalPoints));
    });
}

void Objet_Spline::CalculSpline(double)
{
    // The zoom argument plays no part, so the curve is the same at every zoom.
    LocalPoints = Geometrie::Courbe_Spline(LPoints);
}

bool Objet_Spline::Event_DoClic_On(double x, double y, double tol)
{
    return Touche(x, y, tol, LocalPoints, Geometrie::Point_In_Spline);
}

void Objet_Spline::Event_DoMin_Max()
{
    CalculSpline(1);
    Boite_Des_Points(LocalPoints);
}

void Objet_Spline::Event_DoFichier_Texte2(platform::TextOutputStream* flux)
{
    Enregistre(flux, "9");
}

bool Objet_Spline::Event_DoCentre_Near(double)
{
    // A spline offers no midpoint to snap to.
    return false;
}

std::shared_ptr<Objet_Dessin> Objet_Spline::Clone() const
{
    auto copie = std::make_shared<Objet_Spline>(*this);
    copie->Pointille_A_Soi();
    // Computed anew from the copied control points by Min_Max.
    copie->LocalPoints.clear();
    return copie;
}
