#pragma once
// A straight segment from LPoints[0] (its start) to LPoints[1] (its end),
// with a width, a colour, an optional dash pattern and an optional arrow
// style for its ends. Its record in the drawing file is type "1".
#include "drawing/objects/Objet_Trait.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class TFleche;

class Objet_Line : public Objet_Trait<Objet_Dessin> {
public:
    // None: no arrow head at either end.
    std::shared_ptr<TFleche> Fleche;

    // Under two device units wide the line is drawn with the context's pen,
    // from two device units on as a filled band with square ends (or round
    // ones when the document asks for round pens); then the arrow heads,
    // drawn with a pen as wide as the line and leaving the pen at 1.
    void Dessine(platform::Graphics& g, std::int64_t xo, std::int64_t yo, double zoom) override;

    std::string_view Type_Objet() const override { return "O_Line"; }
    std::shared_ptr<Objet_Dessin> Clone() const override;

protected:
    bool Event_DoCentre_Near(double tol2) override;
    bool Event_DoClic_On(double x, double y, double tol) override;
    bool Event_DoClic_OnText(double x, double y) override;
    bool Event_DoClic_On_Poignees(double x, double y, double tol) override;
    void Event_DoDeplace(double dx, double dy, platform::Graphics* g, std::int64_t xo, std::int64_t yo, double zoom,
                         bool redraw) override;
    bool Event_DoExtremite_Near(double tol2) override;
    void Event_DoFichier_Texte2(platform::TextOutputStream* flux) override;
    double Event_DoLongueur_Objet(double factor) override;
    void Event_DoMin_Max() override;
    void Event_DoMirrorH(double axis) override;
    void Event_DoMirrorV(double axis) override;
    void Event_DoRotate(double cx, double cy, double angle) override;
    void Event_DoScale(platform::Graphics* g, std::int64_t xo, std::int64_t yo, double zoom, double fx, double fy,
                       bool scaleSize) override;

    std::string Contexte_Erreur(std::string_view operation) const override;

private:
    void Trace(platform::Graphics& g, std::int64_t xo, std::int64_t yo, double zoom);
    void Trace_Fleches(platform::Graphics& g, std::int64_t xo, std::int64_t yo, double zoom, double w);
};
