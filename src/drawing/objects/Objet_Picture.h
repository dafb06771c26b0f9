#pragma once
// A picture drawn into the box of its two corners. It has no outline, colour
// or dash pattern.
#include "drawing/objects/Objet_4Poignees.h"

#include <memory>
#include <string>

namespace platform {
class Picture;
}

class Objet_Picture : public Objet_4Poignees {
public:
    // Shared with whoever handed it over, not copied.
    std::shared_ptr<platform::Picture> MPict;
    std::string Texte;
};
