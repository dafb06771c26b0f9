#pragma once
// A polyline through its vertices LPoints, closed when its last vertex equals
// its first exactly. Its record in the drawing file is type "7".
#include "drawing/objects/Objet_BasePolygon.h"

#include <memory>
#include <string>
#include <string_view>

class Objet_Polygon : public Objet_BasePolygon {
public:
    // The vertices without near repeats: filled, then outlined (a thick
    // outline's pieces meeting in mitres, an open one's ends squared off).
    void Dessine(platform::Graphics& g, std::int64_t xo, std::int64_t yo, double zoom) override;

    std::string_view Type_Objet() const override { return "O_Polygon"; }
    std::shared_ptr<Objet_Dessin> Clone() const override;

protected:
    // The box of the vertices alone, the width left out.
    void Event_DoMin_Max() override;
    void Event_DoFichier_Texte2(platform::TextOutputStream* flux) override;
    // Near an edge, or inside when filled.
    bool Event_DoClic_On(double x, double y, double tol) override;
    // The first edge midpoint within the squared tolerance.
    bool Event_DoCentre_Near(double tol2) override;

    std::string Contexte_Erreur(std::string_view operation) const override;
};
