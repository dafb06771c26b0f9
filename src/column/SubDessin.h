#pragma once
// The pen state shared while one column sheet is composed, and the small
// routines of the sheet: the header, the bar-schedule rows and their
// sketches, the bar-mark box, the hatching of block walls and the block of
// mass, volume and scales under the schedule. Everything is added to the
// current document Module1::FDessin; nothing is checked (a missing document
// fails at the first call and goes up to the caller).
//
// Coordinates are points, x to the right and y downwards from the page's
// top-left corner. Texts are Helvetica, colour 7 on fill 0, unfilled, plain
// unless bold is said, horizontal; lines colour 7 without arrows;
// rectangles and ovals colour 7, fill 0, unfilled.
#include <cstdint>
#include <string>
#include <vector>

namespace SubDessin {

// The full sheet's title block stands in the page's bottom right corner,
// its first line's baseline this far (points) above the page's bottom edge.
inline constexpr double kCartoucheHaut = 21;

// Origin of the view or schedule row being drawn, points.
inline double xo = 0;
inline double yo = 0;
// Number of the current schedule row, which the bar marks show too.
inline std::int64_t nbb = 0;
// Width of a schedule cell and height of a schedule line (232 and 20 after
// the header); the section views borrow them as scratch for bar pitches.
inline double dx = 0;
inline double dy = 0;

// Every pen value back to 0, as at start-up (tests).
void Reset();

// A height or level in m with two decimals, or three when its nearest
// millimetre is not a whole centimetre: 2.2 gives "2.20", 2.205 "2.205".
// Decided on the rounded value, so that a difference such as 3.00 - 2.45
// prints "0.55", not "0.549" or "0.550".
std::string Texte_Hauteur(double h);
// A height under 1 m in cm: whole, or with one decimal when its nearest
// millimetre is not a whole centimetre: 0.45 gives "45", 0.455 "45.5".
std::string Texte_Centimetres(double h);

// Sheet style shortcuts.
void Texte(const std::string& text, double x, double y, std::int64_t size, std::int64_t align, bool bold);
void Ligne(double x1, double y1, double x2, double y2, double width);
void Rectangle(double x1, double y1, double x2, double y2, double width);
// Whether Texte_Cellule draws text whole, at its size or smaller.
bool Tient_Cellule(const std::string& text, double x, std::int64_t size, bool bold, double gauche, double droite);

// A text at x in the cell between gauche and droite, alignment 0, kept as
// far from the cell's right edge as it stands from its left: at its size
// when it fits, else at the largest whole size that fits, down to the
// sheet's smallest legible size, else at that size cut with "…". A text
// that fits is drawn as Texte draws it.
void Texte_Cellule(const std::string& text, double x, double y, std::int64_t size, bool bold, double gauche,
                   double droite);
// Plain texts one under the other from (x, y), alignment 0, each trimmed,
// its tabs and line breaks taken as blanks, one of blanks only left out,
// in the room Texte_Cellule gives them between gauche and droite: each
// wrapped at its blanks, a word longer than a line broken after a hyphen or
// a slash where it has one, else between characters; their lines 1.5 sizes
// apart, and half a line more from one text to the next once one takes
// more than one line; the baselines not below bas. All are set at one
// size: smaller together, down to the sheet's smallest legible size, only
// when their lines would go below bas at size; then the text with the most
// lines (the longer in characters on a tie) gives up its last ones until
// the others fit whole, the next only once it is down to its first line,
// and is cut with "…" after a whole word (inside a word only when not even
// its first word fits with the mark) on the last line
// it keeps, each keeping one line at least. A text that fits one line is
// drawn as Texte draws it.
void Textes_Lignes(const std::vector<std::string>& textes, double x, double y, std::int64_t size, double gauche,
                   double droite, double bas);

// The name proposed for the PDF file of a sheet of the columns poteaux (their
// names, joined) on the site chantier: "<chantier> - <poteaux>" within the
// longest name a proposed file takes, bytes. Where it is longer, the site is
// cut with "…" after a whole word that holds a letter or a digit, so that
// the columns' names, which tell one sheet's file from the next, stay whole.
// Where they leave no room for such a word and the mark, the columns' names
// alone, and where even they pass the limit, "…" and their end, where one
// column's name differs from the next's. Cuts fall between characters.
std::string Nom_Pdf(const std::string& chantier, const std::string& poteaux);

// A row of a table, from its top rule to its bottom one, points.
struct Rangee {
    double haut = 0;
    double bas = 0;
};
// Plain texts laid as Textes_Lignes lays them, in the room between gauche
// and droite of rows one under the other (the free rows of a table, whose
// rules they must not cross): each text from a line of its own, no gap
// between texts, as many lines in a row as its height holds with the
// letters clear of its rules, the block set in the row's middle. All at one
// size, from size down to plancher; then the longest cut as Textes_Lignes
// cuts it.
void Textes_Rangees(const std::vector<std::string>& textes, double x, const std::vector<Rangee>& rangees,
                    std::int64_t size, std::int64_t plancher, double gauche, double droite);

// Writes the row number, frames the schedule line when its left cell closes
// (full sheet) and moves the pen to the next cell.
void Nomenclature_DesRect();
// A bar-mark box holding n; (x, y) is the middle of its left edge.
void Numerote(std::int64_t n, double x, double y);
// 45-degree hatching of the rectangle (x1, y1)-(x2, y2), x1 < x2, y1 < y2,
// one line every step points along the edges. Nothing when no line fits
// inside: width plus height not beyond one step, or a step of 0 or less.
void Hachure(double x1, double y1, double x2, double y2, std::int64_t step);
// Header box of the full sheet; sets the cell sizes and the origin of the
// first schedule line. The title's cell reads libelle, titre and compte;
// where they must be cut, titre is cut (after a whole word where one fits,
// marked "…") and libelle and compte are drawn whole.
void Nomenclature_Entete(const std::string& chantier, const std::string& numero, const std::string& intitule,
                         const std::string& libelle, const std::string& titre, const std::string& compte);
// Pads the schedule with a line of empty rows, then writes the steel mass
// (kg), the concrete volume (m3) and the scales (cm per m) under it.
void Nomenclature_PoidsVolume(double masse, double volume, double echElevation, double echCoupe);

// Row texts of the schedule: count, "HA", diameter, "x", length.
void Nomenclature(const std::string& nombre, const std::string& diametre, const std::string& longueur);
// Straight bar sketch, lengths in cm: with a crank at its right end (and its
// left end when both), or the word "Droites" without a crank.
void Nomenclature_DessinAcier(double longueur, double crosse, bool deuxBouts);
// Small dimension texts of a sketch, each only when not empty.
void Nomenclature_Cote1(const std::string& texte1, const std::string& texte2, std::int64_t x1, std::int64_t y1,
                        std::int64_t x2, std::int64_t y2);
// Hoop sketch; diameter in m, written in cm.
void Nomenclature_Cerce(double diametre);
// Rectangular tie sketch; sides in m, written in cm, the longer first.
void Nomenclature_Cadre(double largeur, double hauteur);
// Pin sketch; length in cm.
void Nomenclature_Epingle(std::int64_t longueur);

} // namespace SubDessin
