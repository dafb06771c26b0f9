#pragma once
// A picture stretched over the box of its two corners, each axis by itself.
// It has no outline, colour or dash pattern, and a turn leaves it as it is;
// a mirror moves its box but never flips the image. Its record in the
// drawing file is type "6", the picture in it as PNG bytes in Base64.
#include "drawing/objects/Objet_4Poignees.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class Picture;
}

class Objet_Picture : public Objet_4Poignees {
public:
    // Shared with whoever handed it over, not copied.
    std::shared_ptr<platform::Picture> MPict;
    // Kept with the object only: neither drawn nor written.
    std::string Texte;

    // The whole picture into the box, at unrounded device coordinates.
    void Dessine(platform::Graphics& g, std::int64_t xo, std::int64_t yo, double zoom) override;

    std::string_view Type_Objet() const override { return "O_Picture"; }
    std::shared_ptr<Objet_Dessin> Clone() const override;

protected:
    bool Event_DoRIsPointille() override;
    void Event_DoFichier_Texte2(platform::TextOutputStream* flux) override;
    // The four corners in the handle order, leaving out the one dragged.
    bool Event_DoExtremite_Near(double tol2) override;
    // The box grown by tol; the pixels are not looked at.
    bool Event_DoClic_On(double x, double y, double tol) override;

    std::string Contexte_Erreur(std::string_view operation) const override;
};
