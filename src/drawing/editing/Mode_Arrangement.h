#pragma once
// The six modes of the alignment and the distribution: which edge or centre
// line of a box lines up, along which axis, and the object's align operation
// that moves it there.
#include <cstdint>
#include <optional>

namespace platform {
class Graphics;
}
class Objet_Dessin;

class Mode_Arrangement {
public:
    // Modes 1 to 6: left edge, horizontal centre, right edge, top edge,
    // vertical centre, bottom edge; none for any other number.
    static std::optional<Mode_Arrangement> De(std::int64_t mode);

    // The box's value for the mode, from its least and greatest x (y).
    double Valeur(double min_x, double min_y, double max_x, double max_y) const;
    // The left (top) edge, along which the distribution orders its items.
    double Ordre(double min_x, double min_y) const { return vertical_ ? min_y : min_x; }
    // Moves the object so that its value lands on position, drawing it on g.
    void Aligne(Objet_Dessin& objet, double position, platform::Graphics* g, std::int64_t xo, std::int64_t yo,
                double zoom) const;

private:
    enum class Cote { Min, Centre, Max };
    Mode_Arrangement(bool vertical, Cote cote)
        : vertical_(vertical), cote_(cote) {}

    bool vertical_;
    Cote cote_;
};
