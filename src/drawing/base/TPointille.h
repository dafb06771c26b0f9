#pragma once
// A dash pattern: one period is dash dl1, gap de1, dash dl2, gap de2, in
// points. dl2 and de2 both 0 make a plain dash-and-gap pattern. A new
// pattern has all four lengths 0.
#include <string>

class TPointille {
public:
    virtual ~TPointille() = default;

    virtual void Affecte(double dl1, double de1, double dl2, double de2);
    // dl1, de1, dl2, de2, tab-separated: the pattern's row in the CAD
    // application's preference files.
    virtual std::string Fichier_Texte() const;
    // True when both gaps would be narrower than one device unit at
    // `echelle` (device units per point); the outline is then drawn solid.
    virtual bool TropPetit(double echelle) const;

    double dl1 = 0;
    double de1 = 0;
    double dl2 = 0;
    double de2 = 0;
};
