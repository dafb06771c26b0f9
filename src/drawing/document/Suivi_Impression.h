#pragma once
// What printing shows the user while it goes through the page tiles: the
// tile being processed, the number of tiles, and how to stop. The engine
// has no windows: the application puts its progress window in place at
// start-up (Remplace), tests a recording one; with none in place
// printing shows nothing.
#include <cstdint>
#include <functional>

class Suivi_Impression {
public:
    virtual ~Suivi_Impression() = default;

    // Shows the progress, made on first use.
    virtual void Montre() = 0;
    virtual void Nombre_Pages(std::int64_t count) = 0;
    // The tile being processed, counted from 1 across each row, row after row.
    virtual void Page(std::int64_t number) = 0;
    // Closes the progress.
    virtual void Ferme() = 0;

    // The progress printing uses; the application's window when one is in
    // place, else one that shows nothing.
    static Suivi_Impression& Courant();

    using Fournisseur = std::function<Suivi_Impression&()>;
    // Puts provider in place and returns the one it replaces; an empty
    // provider brings the silent progress back.
    static Fournisseur Remplace(Fournisseur provider);
};
