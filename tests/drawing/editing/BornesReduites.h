#pragma once
// The measured bounds of the fills made small for a test: a fill run to its
// bound on an input as much smaller takes a fraction of the time, and is
// refused or accepted as the larger input is under the measured bounds.
#include "drawing/base/Compte_Travail.h"
#include "drawing/editing/Limites_Remplissage.h"

// The work, the segments and the index entries held each divided by
// facteur; the weights as measured.
inline Compte_Travail::Bornes Bornes_Reduites(double facteur)
{
    Compte_Travail::Bornes bornes = Limites_Remplissage::Bornes();
    bornes.travail /= facteur;
    bornes.segments_hachures /= facteur;
    bornes.segments_motif /= facteur;
    bornes.entrees /= facteur;
    return bornes;
}
