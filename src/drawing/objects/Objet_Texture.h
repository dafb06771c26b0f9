#pragma once
// The segments of a hatch or texture fill, all in one colour, width and
// dash pattern: Tabx and Taby hold the ends, entries 2k and 2k + 1 the two
// ends of segment k. LPoints holds the two corners of the box, never a
// segment end. Its record in the drawing file is type "10".
#include "drawing/objects/Objet_Trait.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Objet_Texture : public Objet_Trait<Objet_Dessin> {
public:
    std::vector<double> Tabx;
    std::vector<double> Taby;

    // Colour 7 and the hatching width of the drawing settings at this moment.
    void Constructor();

    // Each segment by itself, in order: a thin line, or a band with square
    // or round ends by the active document's pen; one dash pattern runs on
    // across all of them.
    void Dessine(platform::Graphics& g, std::int64_t xo, std::int64_t yo, double zoom) override;

    std::string_view Type_Objet() const override { return "O_Texture"; }
    std::shared_ptr<Objet_Dessin> Clone() const override;

protected:
    // The box of the ends from maxima 0 and minima 1e8, copied into LPoints.
    void Event_DoMin_Max() override;
    void Event_DoFichier_Texte2(platform::TextOutputStream* flux) override;
    // Within tol of a segment's line and within its box grown by tol.
    bool Event_DoClic_On(double x, double y, double tol) override;
    bool Event_DoClic_OnText(double x, double y) override;
    bool Event_DoCentre_Near(double tol2) override;
    // Scaled about the drawing's origin, boxed and drawn whatever scaleSize
    // says.
    void Event_DoScale(platform::Graphics* g, std::int64_t xo, std::int64_t yo, double zoom, double fx, double fy,
                       bool scaleSize) override;
    // The box is left as it was: the caller boxes the texture afterwards.
    void Event_DoRotate(double cx, double cy, double angle) override;
    // The mirrored axis's extent recomputed, the other kept.
    void Event_DoMirrorV(double axis) override;
    void Event_DoMirrorH(double axis) override;
    // The box shifted with the ends, not recomputed.
    void Event_DoDeplace(double dx, double dy, platform::Graphics* g, std::int64_t xo, std::int64_t yo, double zoom,
                         bool redraw) override;

    std::string Contexte_Erreur(std::string_view operation) const override;

private:
    // The number of whole segments: an unpaired last entry, or entries of
    // one array beyond the other's, are left out.
    std::size_t Segments() const;
    // The extent of one array from maximum 0 and minimum 1e8.
    static void Etendue(const std::vector<double>& valeurs, double& mini, double& maxi);
    // The ends mirrored about axis on one axis (valeurs Tabx or Taby), that
    // axis's extent recomputed into mini, maxi and the corners' coord.
    void Miroir(std::vector<double>& valeurs, double axis, double& mini, double& maxi, double Point::*coord);
};
