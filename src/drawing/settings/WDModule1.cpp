/*
 * Supplies the built-in values of the shared drawing settings. Reset zeroes every setting,
 * releases the shared arrows and leaves each of the four style tables as ten empty slots.
 * Init_Defauts then creates the three arrows, loads the 256-colour palette through SetPalStandart,
 * sets the dimension, grid and text-with-arrow values, and calls Init_Tables. Init_Tables fills
 * the ten dash, arrow, hatch and texture slots from the constant tables here. It writes into
 * existing slots 0-9, so the tables must already be sized, as Reset sizes them, before it runs.
 * Pref_DRVEX later reads the user's preferences over these values.
 */
#include "drawing/settings/WDModule1.h"

#include "drawing/base/DrawingCrash.h"
#include "platform/RuntimeErrors.h"

#include <array>
#include <exception>
#include <span>

namespace WDModule1 {

namespace {

// 0-7 the primaries, 8-9 two greys, 10-249 a wheel of 24 hues 15 degrees
// apart, each at brightness 255, 166, 128, 76 and 38 in full saturation (even
// number) then half saturation (odd number), and 250-255 six greys. The wheel
// is the HSV conversion rounded to the nearest integer, but at brightness 166
// it was computed from 165.75, which gives 41 and 124 where 166 would give 42
// and 125: the table, not a formula, is what drawings were made with.
constexpr std::array<platform::Color, 256> kPalette = {{
    // 0-9: the named colours and two greys
    {255, 255, 255}, {255, 0, 0}, {255, 255, 0}, {0, 255, 0}, {0, 255, 255}, {0, 0, 255}, {255, 0, 255}, {0, 0, 0}, {152, 152, 152}, {192, 192, 192},
    // hue 0: 10-19
    {255, 0, 0}, {255, 128, 128}, {166, 0, 0}, {166, 83, 83}, {128, 0, 0},
    {128, 64, 64}, {76, 0, 0}, {76, 38, 38}, {38, 0, 0}, {38, 19, 19},
    // hue 15: 20-29
    {255, 64, 0}, {255, 159, 128}, {166, 41, 0}, {166, 104, 83}, {128, 32, 0},
    {128, 80, 64}, {76, 19, 0}, {76, 48, 38}, {38, 10, 0}, {38, 24, 19},
    // hue 30: 30-39
    {255, 128, 0}, {255, 191, 128}, {166, 83, 0}, {166, 124, 83}, {128, 64, 0},
    {128, 96, 64}, {76, 38, 0}, {76, 57, 38}, {38, 19, 0}, {38, 29, 19},
    // hue 45: 40-49
    {255, 191, 0}, {255, 223, 128}, {166, 124, 0}, {166, 145, 83}, {128, 96, 0},
    {128, 112, 64}, {76, 57, 0}, {76, 67, 38}, {38, 29, 0}, {38, 33, 19},
    // hue 60: 50-59
    {255, 255, 0}, {255, 255, 128}, {166, 166, 0}, {166, 166, 83}, {128, 128, 0},
    {128, 128, 64}, {76, 76, 0}, {76, 76, 38}, {38, 38, 0}, {38, 38, 19},
    // hue 75: 60-69
    {191, 255, 0}, {223, 255, 128}, {124, 166, 0}, {145, 166, 83}, {96, 128, 0},
    {112, 128, 64}, {57, 76, 0}, {67, 76, 38}, {29, 38, 0}, {33, 38, 19},
    // hue 90: 70-79
    {128, 255, 0}, {191, 255, 128}, {83, 166, 0}, {124, 166, 83}, {64, 128, 0},
    {96, 128, 64}, {38, 76, 0}, {57, 76, 38}, {19, 38, 0}, {29, 38, 19},
    // hue 105: 80-89
    {64, 255, 0}, {159, 255, 128}, {41, 166, 0}, {104, 166, 83}, {32, 128, 0},
    {80, 128, 64}, {19, 76, 0}, {48, 76, 38}, {10, 38, 0}, {24, 38, 19},
    // hue 120: 90-99
    {0, 255, 0}, {128, 255, 128}, {0, 166, 0}, {83, 166, 83}, {0, 128, 0},
    {64, 128, 64}, {0, 76, 0}, {38, 76, 38}, {0, 38, 0}, {19, 38, 19},
    // hue 135: 100-109
    {0, 255, 64}, {128, 255, 159}, {0, 166, 41}, {83, 166, 104}, {0, 128, 32},
    {64, 128, 80}, {0, 76, 19}, {38, 76, 48}, {0, 38, 10}, {19, 38, 24},
    // hue 150: 110-119
    {0, 255, 128}, {128, 255, 191}, {0, 166, 83}, {83, 166, 124}, {0, 128, 64},
    {64, 128, 96}, {0, 76, 38}, {38, 76, 57}, {0, 38, 19}, {19, 38, 29},
    // hue 165: 120-129
    {0, 255, 191}, {128, 255, 223}, {0, 166, 124}, {83, 166, 145}, {0, 128, 96},
    {64, 128, 112}, {0, 76, 57}, {38, 76, 67}, {0, 38, 29}, {19, 38, 33},
    // hue 180: 130-139
    {0, 255, 255}, {128, 255, 255}, {0, 166, 166}, {83, 166, 166}, {0, 128, 128},
    {64, 128, 128}, {0, 76, 76}, {38, 76, 76}, {0, 38, 38}, {19, 38, 38},
    // hue 195: 140-149
    {0, 191, 255}, {128, 223, 255}, {0, 124, 166}, {83, 145, 166}, {0, 96, 128},
    {64, 112, 128}, {0, 57, 76}, {38, 67, 76}, {0, 29, 38}, {19, 33, 38},
    // hue 210: 150-159
    {0, 128, 255}, {128, 191, 255}, {0, 83, 166}, {83, 124, 166}, {0, 64, 128},
    {64, 96, 128}, {0, 38, 76}, {38, 57, 76}, {0, 19, 38}, {19, 29, 38},
    // hue 225: 160-169
    {0, 64, 255}, {128, 159, 255}, {0, 41, 166}, {83, 104, 166}, {0, 32, 128},
    {64, 80, 128}, {0, 19, 76}, {38, 48, 76}, {0, 10, 38}, {19, 24, 38},
    // hue 240: 170-179
    {0, 0, 255}, {128, 128, 255}, {0, 0, 166}, {83, 83, 166}, {0, 0, 128},
    {64, 64, 128}, {0, 0, 76}, {38, 38, 76}, {0, 0, 38}, {19, 19, 38},
    // hue 255: 180-189
    {64, 0, 255}, {159, 128, 255}, {41, 0, 166}, {104, 83, 166}, {32, 0, 128},
    {80, 64, 128}, {19, 0, 76}, {48, 38, 76}, {10, 0, 38}, {24, 19, 38},
    // hue 270: 190-199
    {128, 0, 255}, {191, 128, 255}, {83, 0, 166}, {124, 83, 166}, {64, 0, 128},
    {96, 64, 128}, {38, 0, 76}, {57, 38, 76}, {19, 0, 38}, {29, 19, 38},
    // hue 285: 200-209
    {191, 0, 255}, {223, 128, 255}, {124, 0, 166}, {145, 83, 166}, {96, 0, 128},
    {112, 64, 128}, {57, 0, 76}, {67, 38, 76}, {29, 0, 38}, {33, 19, 38},
    // hue 300: 210-219
    {255, 0, 255}, {255, 128, 255}, {166, 0, 166}, {166, 83, 166}, {128, 0, 128},
    {128, 64, 128}, {76, 0, 76}, {76, 38, 76}, {38, 0, 38}, {38, 19, 38},
    // hue 315: 220-229
    {255, 0, 191}, {255, 128, 223}, {166, 0, 124}, {166, 83, 145}, {128, 0, 96},
    {128, 64, 112}, {76, 0, 57}, {76, 38, 67}, {38, 0, 29}, {38, 19, 33},
    // hue 330: 230-239
    {255, 0, 128}, {255, 128, 191}, {166, 0, 83}, {166, 83, 124}, {128, 0, 64},
    {128, 64, 96}, {76, 0, 38}, {76, 38, 57}, {38, 0, 19}, {38, 19, 29},
    // hue 345: 240-249
    {255, 0, 64}, {255, 128, 159}, {166, 0, 41}, {166, 83, 104}, {128, 0, 32},
    {128, 64, 80}, {76, 0, 19}, {76, 38, 48}, {38, 0, 10}, {38, 19, 24},
    // 250-255: greys from dark to white
    {84, 84, 84}, {118, 118, 118}, {152, 152, 152}, {187, 187, 187}, {221, 221, 221}, {255, 255, 255},
}};

// Dash patterns: dl1, de1, dl2, de2 in points.
constexpr double kPointilles[10][4] = {
    {30, 15, 5, 15}, {40, 5, 5, 5}, {40, 10, 1, 10}, {40, 40, 0, 0}, {40, 20, 0, 0},
    {20, 20, 0, 0},  {10, 10, 0, 0}, {5, 5, 0, 0},   {2, 3, 0, 0},   {1, 20, 0, 0},
};

// Arrow styles: type, length in points, half opening in degrees.
struct Fleche {
    // Arrow type code, passed as it stands as the first argument of TFleche::Affecte, in the same
    // order a preference file's arrow line is read.
    std::int64_t type;
    std::int64_t longueur;
    double angle;
};
// Entry i becomes Tab_Fleche slot i. For example, entry 4 gives type 2, length 8 and a 25 degree
// half opening, and entry 9 has a negative opening of -45.
constexpr Fleche kFleches[10] = {
    {1, 2, 0}, {1, 3, 3}, {11, 2, 0}, {11, 3, 0}, {2, 8, 25},
    {2, 8, 45}, {2, 6, 15}, {12, 8, 25}, {12, 8, 45}, {3, 6, -45},
};

// Hatch styles: angle in degrees, first and second spacing, cross-hatching.
struct Hachure {
    double angle;
    double space1;
    double space2;
    // Cross-hatching flag, the last Affecte argument; a preference file gives it as its fourth
    // field, true only when that field is exactly "1".
    bool fl_double;
};
// Entry i becomes Tab_Hachure slot i. A second spacing of 0 appears both with and without
// cross-hatching, for example entries 0 and 1.
constexpr Hachure kHachures[10] = {
    {45, 10, 0, false}, {45, 10, 0, true}, {45, 15, 5, false}, {45, 15, 0, true},   {0, 10, 0, false},
    {0, 10, 4, true},   {90, 10, 0, false}, {22.5, 10, 0, false}, {22.5, 10, 0, true}, {22.5, 15, 0, true},
};

// Texture motifs: segments x1, y1, x2, y2 in points in the motif's frame.
struct Segment {
    double x1, y1, x2, y2;
};

// motif 0
const Segment kMotif0[] = {
    {2, 2, 2.5, 2.5},
};
// motif 1
const Segment kMotif1[] = {
    {0, 2.5, 2.5, 0}, {4, 4, 6.5, 6.5},
};
// motif 2
const Segment kMotif2[] = {
    {0, 2.5, 2.5, 0}, {0, 6.5, 2.5, 4}, {4, 2.5, 6.5, 0}, {4, 6.5, 6.5, 4},
};
// motif 3
const Segment kMotif3[] = {
    {4, 4, 4, 6}, {4, 6, 2, 8}, {0, 8, 2, 8}, {4, 6, 6, 8}, {6, 8, 8, 8}, {0, 2, 2, 4},
    {0, 0, 0, 2}, {2, 4, 6, 4}, {6, 4, 8, 2},
};
// motif 4
const Segment kMotif4[] = {
    {0, 0, 12, 0}, {0, 0, 0, 4}, {0, 4, 12, 4}, {6, 4, 6, 8},
};
// motif 5
const Segment kMotif5[] = {
    {0, 0, 2, 2}, {8, 0, 6, 2}, {4, 4, 2, 6}, {4, 4, 6, 6},
};
// motif 6
const Segment kMotif6[] = {
    {0, 6, 2, 6}, {2, 6, 8, 0}, {8, 0, 10, 0}, {10, 0, 16, 6}, {0, 12, 2, 12}, {2, 12, 8, 6},
    {8, 6, 10, 6}, {10, 6, 16, 12},
};
// motif 7
const Segment kMotif7[] = {
    {0, 0, 2, 2}, {0, 2, 2, 0}, {4, 1, 6, 3}, {4, 3, 6, 1}, {1, 4, 3, 6}, {1, 6, 3, 4},
    {5, 5, 7, 7}, {5, 7, 7, 5},
};
// motif 8
const Segment kMotif8[] = {
    {2, 3, 6, 1}, {9, 4, 14, 2}, {5, 4, 9, 6}, {14, 4, 12, 8}, {1, 6, 3, 9}, {6, 7, 4, 11},
    {9, 10, 15, 9}, {7, 11, 12, 14}, {14, 11, 16, 16}, {2, 16, 8, 14},
};
// motif 9
const Segment kMotif9[] = {
    {2, 1, 2, 2}, {6.3, 0, 7, 1}, {7, 1, 9, 2}, {9, 2, 11.8, 0}, {12, 2, 13, 1}, {17.8, 0, 19, 2},
    {19, 2, 22, 3}, {22, 3, 25, 1}, {25, 1, 24.3, 0}, {26, 2, 27, 2}, {0, 4.6, 1, 5}, {1, 5, 1, 8},
    {1, 8, 0, 8.3}, {5, 4, 4, 6}, {4, 6, 6, 8}, {6, 8, 8, 8}, {8, 8, 9, 6}, {9, 6, 8, 4},
    {8, 4, 5, 4}, {14, 3, 12, 5}, {12, 5, 12, 7}, {12, 7, 15, 9}, {15, 9, 19, 7}, {19, 7, 19, 4},
    {19, 4, 16, 3}, {16, 3, 14, 3}, {30, 4.6, 29, 4}, {29, 4, 27, 4}, {27, 4, 26, 7},
    {26, 7, 28, 9}, {28, 9, 30, 8.3}, {21, 8, 23, 8}, {3, 9, 4, 10}, {10, 10, 11, 11},
    {19, 10, 19, 11}, {28, 11, 29, 11}, {6, 11, 7, 14}, {7, 14, 7, 16}, {7, 16, 5, 17},
    {5, 17, 2, 16}, {2, 16, 2, 13}, {2, 13, 3, 12}, {3, 12, 6, 11}, {12, 13, 12, 14},
    {12, 14, 14, 17}, {14, 17, 17, 16}, {17, 16, 18, 14}, {18, 14, 17, 12}, {17, 12, 14, 11},
    {14, 11, 12, 13}, {22, 13, 22, 15}, {22, 15, 24, 17}, {24, 17, 27, 17}, {27, 17, 28, 14},
    {28, 14, 27, 12}, {27, 12, 24, 11}, {24, 11, 22, 13}, {29, 15, 30, 15}, {9, 17, 10, 16},
    {17, 19, 18, 18}, {25, 19, 27, 20}, {2, 19, 4, 21}, {9, 19, 7, 21}, {7, 21, 8, 23},
    {8, 23, 10, 24}, {10, 24, 12, 23}, {12, 23, 13, 20}, {13, 20, 11, 18}, {11, 18, 9, 19},
    {20, 20, 17, 22}, {17, 22, 17, 24}, {17, 24, 21, 25}, {21, 25, 24, 23}, {24, 23, 23, 21},
    {23, 21, 20, 20}, {0, 22.3, 1, 22}, {1, 22, 3, 24}, {3, 24, 3, 26}, {3, 26, 1, 28},
    {1, 28, 0, 27.6}, {30, 22.3, 28, 23}, {28, 23, 28, 25}, {28, 25, 29, 27}, {29, 27, 30, 27.6},
    {3, 28, 4, 28}, {14, 26, 15, 27}, {24, 26, 25, 26}, {6.3, 30, 6, 29}, {6, 29, 8, 27},
    {8, 27, 11, 27}, {11, 27, 11.8, 30}, {17.8, 30, 19, 28}, {19, 28, 22, 28}, {22, 28, 24, 29},
    {24, 29, 24.3, 30},
};

// Motif 9's outlines that leave the 30 by 30 tile on one edge come back on
// the opposite edge at the same coordinate, so tiles join without a break.

struct Motif {
    // The motif's repeat step, copied into the texture's Pasdeduplication. For example, motif 4
    // repeats every 12 points across and 8 points up.
    double pasX;
    double pasY;
    // Views the namespace-scope motif arrays above, which have static storage, so the spans stay
    // valid for the whole run.
    std::span<const Segment> segments;
};
// Entry i fills Tab_Textures slot i; motif 9's 30 by 30 step matches the tile its wrapping
// outlines are drawn for.
const Motif kMotifs[10] = {
    {4, 4, kMotif0},   {8, 8, kMotif1},   {8, 8, kMotif2}, {8, 8, kMotif3}, {12, 8, kMotif4},
    {8, 8, kMotif5},   {16, 12, kMotif6}, {8, 8, kMotif7}, {16, 16, kMotif8}, {30, 30, kMotif9},
};

} // namespace

// Returns every setting to zero, empty or false. Afterwards Cote_Fleche, PTTA_Fleche and DFleche
// are null, so code that dereferences them, such as Pref_DRVEX's settings reader, needs
// Init_Defauts to run first.
void Reset()
{
    Cote_L1 = 0;
    Cote_L2 = 0;
    Cote_L3 = 0;
    Cote_L2Fixed = false;
    Cote_AfficheU = false;
    // Drops only this module's reference; any object still holding the same shared pointer keeps
    // the arrow alive and unchanged.
    Cote_Fleche.reset();
    Cote_Unite = 0;
    Cote_Nb_virgule = 0;
    Cote_Frac_Denominator = 0;
    Cote_TextFont.clear();
    Cote_TextSize = 0;
    Cote_LineSize = 0;
    Cote_Tolerance = 0;
    Cote_Tolerance_String1.clear();
    Cote_Tolerance_String2.clear();
    Cote_Flag_nozero = false;
    Cote_Flag_Tournetexte = false;

    G_Pas_Grille = 0;
    G_Unite = 0;
    G_Unite_Angle = 0;
    G_Nb_virgule = 0;
    G_Frac_Denominator = 0;
    G_Fl_Affiche_Unite = false;
    G_Fl_DessinePage = false;
    G_Echelle = 0;
    G_RoundPen = false;

    PTTA_Type = 0;
    PTTA_Fleche.reset();
    PTTA_TextFont.clear();
    PTTA_TextSize = 0;
    PTTA_LineSize = 0;

    DFleche.reset();
    Epaisseur_Hachure = 0;

    // Ten null slots each, which Init_Tables and Pref_DRVEX's table reader then fill by index 0-9.
    Tab_Pointille.assign(10, nullptr);
    Tab_Fleche.assign(10, nullptr);
    Tab_Hachure.assign(10, nullptr);
    Tab_Textures.assign(10, nullptr);
    Tab_ConstrainAngle.clear();
    // A one-colour palette: only colour number 0 lies inside it until SetPalStandart runs.
    mColors.assign(1, platform::Color{});
    Gris_Illisible = platform::Color{};
    GTabx.clear();
    GTaby.clear();
    Activ_FDessin.reset();
    rex = 0;
}

// The arrows are created first because the lines below write through Cote_Fleche and PTTA_Fleche.
// Init_Tables runs last and relies on the tables already having ten slots.
void Init_Defauts()
{
    // A new object on each call, so an arrow held elsewhere from an earlier call is never altered
    // by the defaults.
    DFleche = std::make_shared<TFleche>();
    Cote_Fleche = std::make_shared<TFleche>();
    PTTA_Fleche = std::make_shared<TFleche>();

    SetPalStandart();

    // Pref_DRVEX's length rule restores these same three lengths when a file's lengths sum to 0,
    // but it sets six decimals rather than the four set here.
    Cote_L1 = 5;
    Cote_L2 = 15;
    Cote_L3 = 0;
    Cote_L2Fixed = true;
    Cote_AfficheU = false;
    Cote_Fleche->A_gauche = true;
    Cote_Fleche->A_droite = true;
    Cote_Unite = 1.0;
    Cote_Nb_virgule = 4;
    Cote_Frac_Denominator = 64;
    Cote_TextFont = "Helvetica";
    Cote_TextSize = 10;
    Cote_LineSize = 0.25;
    Cote_Tolerance = 0;
    Cote_Tolerance_String1.clear();
    Cote_Tolerance_String2.clear();
    Cote_Flag_Tournetexte = true;

    // In points this is 72 / 25.4. Pref_DRVEX::Regles_Sanite resets the grid group to these same
    // values for an unknown unit, so the two must be changed together.
    G_Pas_Grille = 2.8346457; // one millimetre
    // The sanity rules replace a scale of 0 or less with 1, not with this default of 50.
    G_Echelle = 50.0;
    G_Unite = 1.0;
    G_Unite_Angle = 2.0;
    G_Nb_virgule = 4;
    G_Frac_Denominator = 64;
    G_Fl_Affiche_Unite = false;
    G_Fl_DessinePage = true;
    G_RoundPen = false;

    // Only the type is set here. The arrow's angle and length keep TFleche's own initial values
    // unless a preference file of version 2.50 or later supplies them.
    PTTA_Fleche->Type = 2;
    PTTA_LineSize = 0.25;
    PTTA_Type = 1;
    PTTA_TextFont = "Helvetica";
    PTTA_TextSize = 12;

    Init_Tables();

    Epaisseur_Hachure = 0.25;
}

// Every slot receives a new object, so any style object that a drawing still shares through an
// older pointer keeps its previous values.
void Init_Tables()
{
    // Replaced rather than appended to, so that defaults set twice in one
    // process (each test starts the program anew) still give four angles.
    Tab_ConstrainAngle = {0, 45, 90, 135};

    for (int i = 0; i < 10; ++i)
        platform::At(Tab_Pointille, i) = std::make_shared<TPointille>();
    for (int i = 0; i < 10; ++i) {
        const auto& p = kPointilles[i];
        // p holds dl1, de1, dl2, de2. For example, entry 3, {40, 40, 0, 0}, has a zero second dash
        // and gap, while entry 0 alternates a 30-point and a 5-point dash with 15-point gaps.
        platform::At(Tab_Pointille, i)->Affecte(p[0], p[1], p[2], p[3]);
    }

    for (int i = 0; i < 10; ++i)
        platform::At(Tab_Fleche, i) = std::make_shared<TFleche>();
    for (int i = 0; i < 10; ++i)
        platform::At(Tab_Fleche, i)->Affecte(kFleches[i].type, kFleches[i].longueur, kFleches[i].angle);

    for (int i = 0; i < 10; ++i)
        platform::At(Tab_Hachure, i) = std::make_shared<THachure>();
    for (int i = 0; i < 10; ++i) {
        const Hachure& h = kHachures[i];
        platform::At(Tab_Hachure, i)->Affecte(h.angle, h.space1, h.space2, h.fl_double);
    }

    for (int i = 0; i < 10; ++i)
        platform::At(Tab_Textures, i) = std::make_shared<TTexture>();
    for (int i = 0; i < 10; ++i) {
        // Dereferences the slot that the loop above just filled, so it is never null here.
        TTexture& texture = *platform::At(Tab_Textures, i);
        texture.Pasdeduplication.x = kMotifs[i].pasX;
        texture.Pasdeduplication.y = kMotifs[i].pasY;
        // New_Line is called once per segment in table order. For example, motif 1 adds two lines
        // on an 8 by 8 step, and motif 9 adds its whole wrapped outline on a 30 by 30 step.
        for (const Segment& s : kMotifs[i].segments)
            texture.New_Line(s.x1, s.y1, s.x2, s.y2);
    }
}

// Copies all 256 colours over whatever the palette held before, including the single colour Reset
// leaves. A standard exception from the copy is reported through DrawingCrash::Report with this
// location text, rather than passed to the caller.
void SetPalStandart()
{
    try {
        mColors.assign(kPalette.begin(), kPalette.end());
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), "Module1:SetPalStandart");
    }
}

} // namespace WDModule1
