#pragma once
// A hatch style. A new style has every field 0 or false.
#include <string>

class THachure {
public:
    virtual ~THachure() = default;

    // Note the order: both spacings before the flag, as in the files, while
    // the fields keep Fl_double between them.
    virtual void Affecte(double angle, double space1, double space2, bool fl_double);
    // Angle, Space1, Space2, then "1" or "0" for Fl_double, tab-separated.
    virtual std::string Fichier_Texte() const;

    // Degrees.
    double Angle = 0;
    double Space1 = 0;
    // Cross-hatching: a second set of lines at right angles.
    bool Fl_double = false;
    double Space2 = 0;
};
