#pragma once
// A smooth curve through its control points LPoints: the natural cubic
// spline with the point's index for parameter, flattened into LocalPoints.
// Drawn, boxed and hit through LocalPoints; moved, written and handled
// through the control points. Its record in the drawing file is type "9".
#include "drawing/objects/Objet_BasePolygon.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Objet_Spline : public Objet_BasePolygon {
public:
    // The curve's points, drawing units, as the last CalculSpline left them.
    std::vector<Point> LocalPoints;

    // The curve computed again, then drawn as a polygon through it; closed
    // when its first and last control points are the same.
    void Dessine(platform::Graphics& g, std::int64_t xo, std::int64_t yo, double zoom) override;

    std::string_view Type_Objet() const override { return "O_Spline"; }
    std::shared_ptr<Objet_Dessin> Clone() const override;

    // Rebuilds LocalPoints from the control points; the scale is not read.
    // No control point gives no curve point.
    virtual void CalculSpline(double ech);

protected:
    bool Event_DoClic_On(double x, double y, double tol) override;
    // The box of the curve computed again, overshoots included.
    void Event_DoMin_Max() override;
    void Event_DoFichier_Texte2(platform::TextOutputStream* flux) override;
    // A spline offers no midpoint to snap to.
    bool Event_DoCentre_Near(double tol2) override;

    std::string Contexte_Erreur(std::string_view operation) const override;
};
