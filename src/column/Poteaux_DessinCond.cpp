// The condensed sheet: up to three columns as the rows of one table, with a
// legend of what A, B, N1, N2, N3 and the tie spacing mean, the site above
// and the title along the bottom of the page.
#include "column/Poteaux.h"

#include "column/SubDessin.h"
#include "column/TPoteau.h"
#include "drawing/document/WDessin.h"
#include "platform/RuntimeErrors.h"
#include "shared/Module1.h"

#include <string>

namespace {

// The frame's top-left corner.
constexpr double X0 = 10;
constexpr double Y0 = 20;

constexpr double kFin = 0.25;     // rules, dimension and level lines
constexpr double kMoyen = 0.75;   // outlines of the legend
constexpr double kEpais = 1.25;   // ties and bars of the legend
constexpr std::int64_t kNoir = 7;
constexpr std::int64_t kBlanc = 0;

WDessin& Document()
{
    return platform::Deref(Module1::FDessin.get());
}

void Ligne(double x1, double y1, double x2, double y2, double width)
{
    SubDessin::Ligne(X0 + x1, Y0 + y1, X0 + x2, Y0 + y2, width);
}

void Texte(const std::string& text, double x, double y, std::int64_t size, std::int64_t align)
{
    SubDessin::Texte(text, X0 + x, Y0 + y, size, align, false);
}

// The table: a 44-point header over three bands of 152.
void Cadre()
{
    for (double y : {0.0, 44.0, 196.0, 348.0, 500.0})
        Ligne(0, y, 604, y, kFin);
    Ligne(286, 22, 518, 22, kFin);
    for (double x : {0.0, 56.0, 99.0, 286.0, 604.0})
        Ligne(x, 0, x, 500, kFin);
    Ligne(309, 22, 309, 44, kFin);
    Ligne(518, 0, 518, 44, kFin);
}

// Each band's schedule lines, 19 points apart, and the columns of its numbers
// and of its side lengths.
void Bandes()
{
    for (int i = 0; i < 3; ++i) {
        const double T = 44 + 152.0 * i;
        for (int j = 1; j <= 7; ++j)
            Ligne(286, T + 19 * j, 604, T + 19 * j, kFin);
        Ligne(309, T, 309, T + 133, kFin);
        Ligne(518, T, 518, T + 133, kFin);
    }
}

void Entete()
{
    Texte("Repère", 4, 18, 14, 0);
    Texte("Poteau", 4, 34, 14, 0);
    Texte("Nbre", 60, 26, 14, 0);
    Texte("Coupe", 182, 26, 14, 1);
    Texte("Aciers", 402, 17, 14, 1);
    Texte("N°", 290, 38, 12, 0);
    Texte("Nb", 320, 38, 12, 0);
    Texte("Ø", 365, 38, 12, 0);
    Texte("Long.", 385, 38, 12, 0);
    Texte("Forme", 450, 38, 12, 0);
    Texte("Coffrage", 561, 26, 14, 1);
}

// The legend's section: outline, tie with its hook, corner bars, and the
// dimension lines of A and B.
void Legende_Coupe()
{
    WDessin& doc = Document();
    SubDessin::Rectangle(X0 + 676, Y0 + 65, X0 + 734, Y0 + 108, kMoyen);
    doc.Add_RRect(X0 + 681, Y0 + 70, X0 + 730, Y0 + 104, 5, 5, kEpais, kNoir, kBlanc, false);
    Ligne(686, 70, 692, 76, kEpais);
    Ligne(681, 75, 686, 81, kEpais);
    for (double x : {683.0, 723.0})
        for (double y : {72.0, 97.0})
            doc.Add_Oval(X0 + x, Y0 + y, X0 + x + 5, Y0 + y + 5, kMoyen, kNoir, kNoir, true);
    Ligne(653, 60, 653, 113, kFin);
    Ligne(648, 65, 658, 65, kFin);
    Ligne(648, 108, 658, 108, kFin);
    Texte("A", 650, 93, 12, 2);
    Ligne(671, 42, 739, 42, kFin);
    Ligne(676, 37, 676, 47, kFin);
    Ligne(734, 37, 734, 47, kFin);
    Texte("B", 705, 40, 12, 1);
}

// A level mark at v (from the frame's top) with its label.
void Repere_Niveau(double v, const std::string& label)
{
    Ligne(634, v, 664, v, kFin);
    Ligne(634, v - 5, 648, v - 5, kFin);
    Ligne(648, v - 5, 641, v, kFin);
    Ligne(641, v, 641, v - 11, kFin);
    Ligne(619, v - 11, 641, v - 11, kFin);
    Texte(label, 620, v - 12, 12, 0);
}

// The legend's elevation: the column between its levels under the slab,
// its ties with their spacing line (halved next to the foot) and its bars
// cranked at the top.
void Legende_Elevation()
{
    SubDessin::Rectangle(X0 + 676, Y0 + 268, X0 + 708, Y0 + 502, kMoyen);
    Repere_Niveau(502, "N1");
    Repere_Niveau(268, "N2");
    Repere_Niveau(214, "N3");
    Ligne(627, 214, 745, 214, kMoyen);
    Ligne(627, 236, 745, 236, kMoyen);
    Ligne(730, 244, 730, 507, kFin);
    for (int j = 0; j <= 11; ++j) {
        const double t = 249 + 22.0 * j;
        Ligne(725, t, 735, t, kFin);
        Ligne(678, t, 705, t, kEpais);
    }
    Ligne(725, 480, 735, 480, kFin);
    Ligne(678, 480, 705, 480, kEpais);
    Ligne(725, 502, 735, 502, kFin);
    Ligne(679, 160, 679, 501, kEpais);
    Ligne(679, 160, 685, 166, kEpais);
    Ligne(704, 160, 704, 501, kEpais);
    Ligne(704, 160, 698, 166, kEpais);
}

} // namespace

void Poteaux::Dessine_Feuille_Cond()
{
    Cadre();
    Bandes();
    Entete();
    Legende_Coupe();
    Legende_Elevation();
    // The site line's cell is the page's width above the frame.
    SubDessin::Texte_Cellule("Chantier : " + Module1::Nom_chantier + "  -  N° : " + Module1::Num_chantier + " " +
                                 Module1::Int_chantier,
                             10, 13, 12, false, 0, static_cast<double>(Document().Largeur_Dessin));
    // Earlier columns are drawn again from what their slots hold, with this
    // request's page.
    for (std::int64_t s = 0; s <= Module1::Num_Poteau; ++s)
        platform::Deref(platform::At(Module1::MPoteaux, s).get()).Dessine_Cond(s + 1);
    const double H = static_cast<double>(Document().Hauteur_Dessin);
    SubDessin::Texte("Pilarix - " + Module1::Client, 20, H - 10, 9, 0, false);
}
