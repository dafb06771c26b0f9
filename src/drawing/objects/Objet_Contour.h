#pragma once
// The outlined objects that can be filled: the stroke of Objet_Trait with a
// fill colour and the fill switch, and their handlers. Built for
// Objet_Dessin and Objet_4Poignees.
#include "drawing/objects/Objet_Trait.h"

#include <cstdint>

template <class Base>
class Objet_Contour : public Objet_Trait<Base> {
public:
    bool Rempli = false;
    // Colour number 0-255.
    std::int64_t CFond = 0;

protected:
    Objet_Contour() = default;

    void Event_DoARempli(bool filled) override { Rempli = filled; }
    void Event_DoACFond(std::int64_t colour) override { CFond = colour; }

    // A filled object is filled first, in the fill colour, by fill(); g is
    // left at the line colour for the outline, filled or not.
    template <class F>
    void Remplit(platform::Graphics& g, F&& fill) const
    {
        if (Rempli) {
            Couleur_Fond(g);
            fill();
        }
        this->Couleur_Trait(g);
    }

private:
    void Couleur_Fond(platform::Graphics& g) const;
};
