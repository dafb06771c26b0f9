#pragma once
// An arrow style for the two ends of a line.
#include <cstdint>
#include <string>

class TFleche {
public:
    virtual ~TFleche() = default;

    // Type, length then angle: the order of the style's row in the files.
    // The end flags are left as they are.
    virtual void Affecte(std::int64_t type, std::int64_t longueur, double angle);
    // Type, Longueur, Angle, tab-separated; the end flags are no part of it.
    virtual std::string Fichier_Texte() const;

    // 1 circle, 2 open head, 3 open head reversed, 11 filled dot, 12 filled
    // triangle; any other code draws no head.
    std::int64_t Type = 11;
    // Half the opening of the head, degrees.
    double Angle = 45.0;
    // Size of the head, points.
    std::int64_t Longueur = 3;
    // An arrow at the line's first point, at its second point.
    bool A_gauche = false;
    bool A_droite = false;
};
