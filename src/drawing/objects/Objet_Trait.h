#pragma once
// The stroke of the outlined objects, over their base Base (the drawing
// object itself or the two-corner base): width, colour and dash pattern, the
// handlers that set and read them, and what every outline's drawing starts
// with. Built for Objet_Dessin and Objet_4Poignees.
#include "drawing/objects/Objet_Dessin.h"

#include "platform/Color.h"

#include <cstdint>
#include <memory>

class TPointille;

template <class Base>
class Objet_Trait : public Base {
public:
    // Outline width, points.
    double Ep_Trait = 0;
    // Colour number 0-255.
    std::int64_t CLine = 0;
    bool IsPointille = false;
    // Kept when dashing is switched off.
    std::shared_ptr<TPointille> SPointille;

protected:
    Objet_Trait() = default;

    void Event_DoAEp_Trait(double width) override { Ep_Trait = width; }
    void Event_DoACLine(std::int64_t colour) override { CLine = colour; }
    void Event_DoAISPointille(bool on, double dl1, double de1, double dl2, double de2) override
    {
        Base::Change_Pointille(IsPointille, SPointille, on, dl1, de1, dl2, de2);
    }
    bool Event_DoRIsPointille() override { return IsPointille; }
    std::shared_ptr<TPointille> Event_DoRSPointille() override { return SPointille; }

    // The outline's device width at scale ech: never under one unit, never
    // rounded.
    double Largeur(double ech) const;
    // The palette's colour for colour number n; one outside the palette is a
    // run-time error unless the class says otherwise.
    virtual platform::Color Couleur(std::int64_t n) const;
    // Sets g's colour to the line colour.
    void Couleur_Trait(platform::Graphics& g) const;
    // Whether the outline is drawn dashed at scale ech, the dashed renderer
    // then started on the pattern; a dashed object without a pattern is a
    // run-time error with the text sansMotif.
    bool Commence_Pointille(double ech, const char* sansMotif) const;
    // On a fresh copy, which shares its source's dash pattern: a pattern of
    // its own while dashed, none otherwise (a pattern kept from an earlier
    // dashed state is not carried).
    void Pointille_A_Soi();
};
