/*
 * Sets and writes a hatch style. Each method catches a standard exception and reports it under
 * "THachure:" and its own name, and the writer then returns an empty text.
 */
#include "drawing/base/THachure.h"

#include "drawing/base/DrawingCrash.h"
#include "drawing/base/NumberText.h"

#include <exception>

void THachure::Affecte(double angle, double space1, double space2, bool fl_double)
{
    try {
        Angle = angle;
        Space1 = space1;
        Space2 = space2;
        Fl_double = fl_double;
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), "THachure:Affecte");
    }
}

std::string THachure::Fichier_Texte() const
{
    try {
        using NumberText::FromDouble;
        // Angle 45, spacings 2 and 3, crossed: "45\t2\t3\t1".
        return FromDouble(Angle) + '\t' + FromDouble(Space1) + '\t' + FromDouble(Space2) + '\t'
            + (Fl_double ? "1" : "0");
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), "THachure:Fichier_Texte");
        return {};
    }
}
