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
    // Reads and checks the main window's inputs; false when an error was shown.
    virtual bool Lit_Donnees();
    // Computes by the calculation mode checked and shows the results.
    virtual void Calcul();
    // The supplementary data of a drawing, and the choice of bars and ties.
    virtual void Donnees_sup();
    virtual void ChoixAciers();

    std::string Nom_Poteau;
    // Walls 1 to 16 around the column; element 0 is never used.
    std::array<std::shared_ptr<TMur>, 17> Murs_Poteau;
};
