/*
 * Holds the fill bounds, shows the refusal message for each test that fails, and hands a fill's
 * count the weights and bounds declared beside it. Each test returns true only after showing its
 * message, so a caller just stops on true.
 */
#include "drawing/editing/Limites_Remplissage.h"

#include "drawing/geometry/Balayage_Hachures.h"
#include "platform/MessageBox.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Limites_Remplissage {

namespace {

constexpr double kMaximum = 1000000;

} // namespace

Compte_Travail::Bornes Bornes()
{
    Compte_Travail::Bornes bornes;
    // The step weights are copied in the order of kPoids, one per kind of step.
    std::copy(std::begin(kPoids), std::end(kPoids), bornes.poids.begin());
    bornes.travail = kTravail;
    bornes.segments_hachures = kSegmentsHachures;
    bornes.segments_motif = kSegmentsMotif;
    bornes.entrees = kEntreesIndex;
    return bornes;
}

bool Hachures_Trop_Denses(const Geometrie::Boite& boite, double angle, double space1, double space2, bool cross)
{
    // The line count comes from Geometrie::Nombre_Hachures; a hatch of exactly a million lines is
    // accepted.
    if (!(Geometrie::Nombre_Hachures(boite, angle, space1, space2, cross) > kMaximum))
        return false;
    platform::MessageBox("Hachurage impossible : cet espacement donnerait plus d'un million de lignes.");
    return true;
}

bool Cellules_Trop_Nombreuses(double w, double h, double sx, double sy)
{
    // Each axis holds floor(extent / step) + 1 cells. For example, w = 10 with sx = 3 gives 4
    // columns, and h = 5 with sy = 5 gives 2 rows, so 8 cells.
    const double cellules = (std::floor(w / sx) + 1) * (std::floor(h / sy) + 1);
    if (!(cellules > kMaximum))
        return false;
    platform::MessageBox("Remplissage impossible : ce motif donnerait plus d'un million de cellules.");
    return true;
}

bool Hachures_Trop_Morcelees(double segments, double borne)
{
    // A count equal to the bound is accepted.
    if (segments <= borne)
        return false;
    platform::MessageBox("Hachurage impossible : ces hachures donneraient plus de deux millions et demi de segments.");
    return true;
}

bool Motifs_Trop_Nombreux(double segments, double borne)
{
    if (segments <= borne)
        return false;
    platform::MessageBox("Remplissage impossible : ce motif donnerait plus d'un million de segments.");
    return true;
}

bool Hachures_Trop_Longues(double travail, double borne)
{
    if (travail <= borne)
        return false;
    platform::MessageBox("Hachurage impossible : ces hachures demanderaient trop de calculs pour ce contour.");
    return true;
}

bool Motifs_Trop_Longs(double travail, double borne)
{
    if (travail <= borne)
        return false;
    platform::MessageBox("Remplissage impossible : ce motif demanderait trop de calculs pour ce contour.");
    return true;
}

bool Hachure_Non_Finie(bool finie)
{
    // The finiteness is judged by the caller; here only the refusal is shown.
    if (finie)
        return false;
    platform::MessageBox("Hachurage impossible : un contour a une coordonnée qui n'est pas un nombre fini.");
    return true;
}

bool Motif_Non_Fini(bool finie)
{
    if (finie)
        return false;
    platform::MessageBox("Remplissage impossible : un contour a une coordonnée qui n'est pas un nombre fini.");
    return true;
}

} // namespace Limites_Remplissage
