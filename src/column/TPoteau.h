#pragma once
// One column: its name, inputs, results and the walls around it.
#include "column/TMur.h"

#include <array>
#include <memory>
#include <string>

class TPoteau {
public:
    virtual ~TPoteau() = default;

    // Sets the column's defaults and those of walls 1 to 16, which must exist.
    virtual void Init_TPoteau();

    std::string Nom_Poteau;
    // Walls 1 to 16 around the column; element 0 is never used.
    std::array<std::shared_ptr<TMur>, 17> Murs_Poteau;
};
