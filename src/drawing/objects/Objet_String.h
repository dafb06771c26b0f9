#pragma once
// A text. LPoints[0] is the top-left corner of its box (the left end of the
// text, one ascent above the baseline), LPoints[1] the right end of the text
// on its baseline; the width was measured once, at creation. It has no dash
// pattern and no handles. Its record in the drawing file is type "5".
#include "drawing/objects/Objet_Dessin.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class Objet_String : public Objet_Dessin {
public:
    // Text size, points.
    double Ep_Trait = 0;
    // A background box in the fill colour.
    bool Rempli = false;
    // Style code: 2 for bold + 3 for italic + 4 for underline.
    std::int64_t Option1 = 0;
    // Alignment on the creation point: 1 centred, 2 right, else left. Applied
    // once, when the points were placed.
    std::int64_t Option2 = 0;
    std::string Texte;
    // Font name.
    std::string Font;
    std::int64_t CLine = 0;
    std::int64_t CFond = 0;
    // Turn of the text, degrees, from +x towards +y (clockwise on the page).
    // Added to by Rotate; drawing brings 360 or more back below 360.
    double RotAngle = 0;

    // The text at its size on the device, turned about the middle of its
    // baseline, over its box in the fill colour when filled; a text of 5
    // device units or less is a grey box. On a printer page a turned text is
    // drawn through a transparent picture.
    void Dessine(platform::Graphics& g, std::int64_t xo, std::int64_t yo, double zoom) override;

    std::string_view Type_Objet() const override { return "O_String"; }
    std::shared_ptr<Objet_Dessin> Clone() const override;

protected:
    // About the drawing's origin, the size too when scaleSize (by the mean
    // of the two factors' sizes); boxed again and drawn. A negative factor
    // leaves the text upright, as a mirror does.
    void Event_DoScale(platform::Graphics* g, std::int64_t xo, std::int64_t yo, double zoom, double fx, double fy,
                       bool scaleSize) override;
    // The text box moves so that the box's centre turns about (cx, cy); the
    // box stays axis-parallel and RotAngle takes the turn. The caller boxes
    // the text afterwards.
    void Event_DoRotate(double cx, double cy, double angle) override;
    // The box lands on its mirror image, top still on top; the letters are
    // not reversed.
    void Event_DoMirrorV(double axis) override;
    void Event_DoMirrorH(double axis) override;
    // From the points as they stand down to one line height below the top,
    // measured in the font and size without the styles.
    void Event_DoMin_Max() override;
    // The text box's diagonal times factor.
    double Event_DoLongueur_Objet(double factor) override;
    void Event_DoFichier_Texte2(platform::TextOutputStream* flux) override;
    // A corner of the text box: top-left, right end of the baseline, left
    // end of the baseline, top-right.
    bool Event_DoExtremite_Near(double tol2) override;
    void Event_DoDeplace(double dx, double dy, platform::Graphics* g, std::int64_t xo, std::int64_t yo, double zoom,
                         bool redraw) override;
    bool Event_DoClic_On_Poignees(double x, double y, double tol) override;
    // A hit within 3 points selects the text (its own flag only).
    bool Event_DoClic_OnText(double x, double y) override;
    // Unturned, the bounding box grown by tol; turned, the text box (ascent
    // only) turned about the middle of its baseline and grown by tol.
    bool Event_DoClic_On(double x, double y, double tol) override;
    // The centre of the text box.
    bool Event_DoCentre_Near(double tol2) override;
    void Event_DoAEp_Trait(double width) override;
    void Event_DoAFont(const std::string& font) override;
    void Event_DoAOption1(std::int64_t value) override;
    void Event_DoAOption2(std::int64_t value) override;
    void Event_DoACLine(std::int64_t colour) override;
    void Event_DoACFond(std::int64_t colour) override;
    void Event_DoARempli(bool filled) override;

    std::string Contexte_Erreur(std::string_view operation) const override;

private:
    bool Touche(double x, double y, double tol);
    void Trace(platform::Graphics& g, std::int64_t xo, std::int64_t yo, double zoom);
};
