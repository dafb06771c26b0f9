#pragma once
// The drawing engine's settings for the whole run: dimension style, grid and
// units, text-with-arrow style, the default arrow, the style tables and the
// colour palette. Set to their defaults at start-up (Init_Defauts), then taken
// over from the CAD application's preference file (Pref_DRVEX); the drawing
// document and its objects read them. Single-threaded: plain variables, read
// and written directly.
#include "drawing/base/TFleche.h"
#include "drawing/base/THachure.h"
#include "drawing/base/TPointille.h"
#include "drawing/base/TTexture.h"
#include "platform/Color.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class WDessin;

namespace WDModule1 {

// Dimension style. The drawing-file writer passes it on to the CAD
// application; this program draws no dimension objects of its own.
inline std::int64_t Cote_L1 = 0;
inline std::int64_t Cote_L2 = 0;
inline std::int64_t Cote_L3 = 0;
inline bool Cote_L2Fixed = false;
inline bool Cote_AfficheU = false;
inline std::shared_ptr<TFleche> Cote_Fleche;
inline double Cote_Unite = 0;
inline std::int64_t Cote_Nb_virgule = 0;
inline std::int64_t Cote_Frac_Denominator = 0;
inline std::string Cote_TextFont;
inline std::int64_t Cote_TextSize = 0;
inline double Cote_LineSize = 0;
inline std::int64_t Cote_Tolerance = 0;
inline std::string Cote_Tolerance_String1;
inline std::string Cote_Tolerance_String2;
inline bool Cote_Flag_nozero = false;
inline bool Cote_Flag_Tournetexte = false;

// Grid and units; each drawing document copies all nine when it opens.
inline double G_Pas_Grille = 0; // points
inline double G_Unite = 0;
inline double G_Unite_Angle = 0;
inline std::int64_t G_Nb_virgule = 0;
inline std::int64_t G_Frac_Denominator = 0;
inline bool G_Fl_Affiche_Unite = false;
inline bool G_Fl_DessinePage = false;
inline double G_Echelle = 0;
inline bool G_RoundPen = false;

// Text-with-arrow style.
inline std::int64_t PTTA_Type = 0;
inline std::shared_ptr<TFleche> PTTA_Fleche;
inline std::string PTTA_TextFont;
inline std::int64_t PTTA_TextSize = 0;
inline double PTTA_LineSize = 0;

// The arrow a new line with an arrow head starts from.
inline std::shared_ptr<TFleche> DFleche;
// Line width of each new hatch or texture object.
inline double Epaisseur_Hachure = 0;

// Style tables, ten entries each (indices 0-9). The entries are made once at
// start-up; the preference reader changes their fields in place, so every
// holder of an entry sees the values read.
inline std::vector<std::shared_ptr<TPointille>> Tab_Pointille(10);
inline std::vector<std::shared_ptr<TFleche>> Tab_Fleche(10);
inline std::vector<std::shared_ptr<THachure>> Tab_Hachure(10);
inline std::vector<std::shared_ptr<TTexture>> Tab_Textures(10);
// Degrees.
inline std::vector<double> Tab_ConstrainAngle;

// Colour number (0-255) to colour; one entry until the palette is filled.
inline std::vector<platform::Color> mColors(1);
// Colour of the box drawn in place of a text too small to read; the
// application sets it at start-up.
inline platform::Color Gris_Illisible;

// The texture under construction by the hatching and texture operations:
// elements 2m and 2m+1 are the ends of segment m.
inline std::vector<double> GTabx;
inline std::vector<double> GTaby;

// The active drawing document, set and cleared by the documents themselves;
// the document list owns them.
inline std::weak_ptr<WDessin> Activ_FDessin;

// Points per centimetre of the column drawing, set by the sheet before it
// draws.
inline double rex = 0;

// Every variable back to its value at program start: zero, false, empty, no
// object, and the tables with their empty slots.
void Reset();

// The start-up defaults: the three arrows, the palette, the dimension, grid,
// unit and text-with-arrow settings, the style tables and the hatch width.
// rex, Activ_FDessin, GTabx, GTaby, Cote_Flag_nozero and Gris_Illisible are
// not touched.
void Init_Defauts();

// The constrain angles and the four style tables with their built-in
// contents, in new entries stored in the table slots.
void Init_Tables();

// The standard palette: 256 entries, colour numbers 0 to 255.
void SetPalStandart();

} // namespace WDModule1
