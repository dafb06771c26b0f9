#pragma once
// One column: its name, geometry, detailing data, bar choice, walls and the
// quantities of its sheet. The loads, strengths and intermediate results of
// the calculation are not the column's: they live in Module1, shared by the
// three columns and overwritten by every calculation.
#include "column/TMur.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class DialDonnees_sup;

class TPoteau {
public:
    virtual ~TPoteau() = default;

    // The operations stand in the order of the class's table of operations.

    // Loads, then the calculation mode checked in the Options menu; the
    // results go to the main window. False when nothing could be calculated
    // (design without a load) or a result was too large to show: the request
    // ends there.
    virtual bool Calcul();
    // Reads and checks the main window's inputs; false once an error was shown.
    virtual bool Lit_Donnees();
    // Slenderness, alpha, gross and reduced sections, perimeter minimum and
    // the steel that the ultimate and service checks require.
    virtual void Cal_SAcier();
    // Grows a square section from 0.20 m until the steel falls under both minima.
    virtual void Dimensionnement();
    // Raises the steel to both minima, shows it, reports the maximum and the slenderness.
    virtual void Verif_Acier();
    // The detailing data of a drawing, through their dialog; false when the
    // dialog went without being confirmed (the program is ending), and the
    // column then keeps what it had.
    virtual bool Donnees_sup();
    // The column's defaults; walls 1 to 16 must exist, and stay the same objects.
    virtual void Init_TPoteau();
    // The walls and notes of the section.
    virtual void Options_Coupe();
    // The full sheet of the column into Module1::FDessin, a document just
    // reset; sets the scales, Pda and VBeton (m3, up to the slab's underside).
    virtual void Dessine_Entier();
    // The formwork elevation from the pen origin (the column's bottom-left
    // corner at its bottom level) at ecx, ecy points per m: outline, slab
    // faces, heights and level marks.
    virtual void Elevation_Coffrage();
    // The bar schedule from the pen origin, one numbered row per bar family,
    // and the steel mass of its rows into Pda (kg).
    virtual void Nomenclature_Aciers();
    // The concrete area of the section, m2: a disc of diameter a, or a x b.
    double Aire_Section() const;
    // Row k (1 to 3) of the condensed sheet in Module1::FDessin: name and
    // count, section with bars and marks, schedule with the tie spacing,
    // sides and levels, notes. Sets the scales, Pda and VBeton (m3, up to the
    // slab's underside); the document's scale is left as it opened.
    virtual void Dessine_Cond(std::int64_t k);
    // Bars and ties from the steel area, the slenderness and the detailing data.
    virtual void ChoixAciers();
    // The diameter (mm) of one of n bars sharing an area in cm2, on the bar series.
    virtual std::int64_t Cal_Fi(double aire, std::int64_t n);
    // A diameter raised to the bar series; kind 1 a longitudinal bar, else a tie.
    virtual std::int64_t Test_Fi(std::int64_t d, std::int64_t kind);
    // The largest bar of the series in use, mm: no larger one can be bought.
    static std::int64_t Fi_Maxi();
    // Whether a diameter (mm) is a bar of the series in use.
    bool Fi_Serie(std::int64_t d);
    // The elevation and section scales (cm per m) and the section's
    // orientation that fit the page of Module1::FDessin under the pen's y,
    // at WDModule1::rex points per cm; never below 0.1.
    virtual void Calcul_Echelle();
    // The reinforcement over it from the same origin: bars, starters, ties
    // with their spacing chain; leaves the intermediate bars' pitch in
    // SubDessin::dx.
    virtual void Elevation_Aciers();
    // The section's concrete outline (square, chamfered or round) and the
    // walls declared around it, from the pen origin.
    virtual void Coupe_Coffrage();
    // The section's tie or hoop, bars and pins from the pen origin (the
    // top-left corner of its outline); leaves the extra bars' pitches along x
    // and y in SubDessin::dx and dy (0 for a face without any).
    virtual void Coupe_Acier();
    // The section's overall dimensions in cm.
    virtual void Coupe_Cotation();
    // The bar marks of a circular, respectively square or rectangular,
    // section, numbered as the schedule's rows; the rectangular marks read
    // the pitches Coupe_Acier leaves in SubDessin::dx and dy.
    virtual void Coupe_Repere_Rond();
    virtual void Coupe_Repere_Rect();

    // The supplementary data as the dialog holds them, with the height between
    // the levels and the beam depth derived from them.
    void Relit_Donnees_sup(const DialDonnees_sup& d);
    // Chooses the bars, then whether the confinement ties fit in the height
    // the ties fill; false once the user was told how many do.
    bool FrettagesAcceptes(const DialDonnees_sup& d);

    std::string Nom_Poteau;
    double Niv_Bas = 0;      // bottom level, m
    double Niv_Haut = 0;     // top level, m
    double L_Att = 0;        // starter length typed, m
    double a = 0;            // side of a square, diameter, smaller side of a rectangle, m
    double b = 0;            // the other side (a for a square or a circle), m
    double Ht_Poutre = 0;    // beam depth over the column, m
    double L0 = 0;           // free length, m
    double Ep_plancher = 0;  // slab thickness, m
    std::int64_t Nombre = 0; // identical columns
    std::int64_t Form = 0;   // 0 square, 1 circular, 2 rectangular
    std::int64_t NbFrette_b = 0; // tie intervals at half spacing at the foot
    std::int64_t NbFrette_h = 0; // the same at the head
    std::int64_t Nbdia = 0;      // starter length in bar diameters
    std::int64_t Nbbar_resist = 0;
    std::int64_t Nbbar_Supa = 0; // extra bars on each face of width a
    std::int64_t Nbbar_mini = 0; // corner bars: 6 on a circle, else 4
    std::int64_t Nbbar_Supb = 0; // extra bars on each face of width b
    std::int64_t Fi_resist = 0;  // mm
    std::int64_t Fi_Supa = 0;    // mm
    std::int64_t Fi_Supb = 0;    // mm
    std::int64_t Fi_Trans = 0;   // tie diameter, mm
    std::int64_t Espa_Trans = 0; // tie spacing, cm
    std::string Nota_Coupe1;
    std::string Nota_Coupe2;
    bool Fl_cros = false; // cranked starters
    // Walls 1 to 16 around the column; element 0 is never used.
    std::array<std::shared_ptr<TMur>, 17> Murs_Poteau;
    double Enro = 0;    // concrete cover, m
    double MaxBael = 0; // largest spacing of the vertical bars, m (at most 0.4)
    std::int64_t Espact_utilisateur = 0; // tie spacing fixed by the user, cm
    bool Cadre_libre = false;  // true: the rules alone set the tie spacing
    bool FL_Att_decal = false; // staggered starters
    double ece = 0; // scale of the elevations, cm per m
    double ecc = 0; // scale of the section, cm per m
    double Arase = 0;   // pour level, m
    double HAcier = 0;  // length of the main bars, m
    double Long_Att = 0; // starter length used, m
    std::int64_t Nbbar_Trans = 0;
    double HPot = 0;    // height from the bottom level to the pour level, m
    double Pda = 0;     // steel mass of the bar schedule, kg
    double ecx = 0;     // drawing factor along x, points per m
    double ecy = 0;     // drawing factor along y, points per m
    double VBeton = 0;  // concrete volume, m3
    double Chanfrein = 0; // chamfer, m; 0 for none
    bool Fl_Arretsousdalle = false; // staggered starters: main bars stop under the slab (else under the beam)
    bool Fl_sensdessin_a = false;   // the section is drawn with side a along x
};
