/*
 * Keeps one work count open at a time, held in a function-local static. The first
 * Travail_Remplissage built owns the count: it resets it, sets its bounds, starts its segments at
 * the pairs the texture under construction already holds, and gives it to Compte_Travail::Ecoute.
 * Any later one built while that count is open does nothing. The owner's destructor gives back the
 * listener it replaced, keeps the totals for Dernier, and clears the count. Mesure runs a task
 * under a count and, as owner, answers a Refus by restoring the document and telling the user.
 */
#include "drawing/editing/Travail_Remplissage.h"

#include "drawing/document/WDessin.h"
#include "drawing/editing/Limites_Remplissage.h"
#include "drawing/editing/Retour_Remplissage.h"
#include "drawing/settings/WDModule1.h"

#include <limits>

namespace {

// The count open, if any (the engine runs on one thread).
struct Ouvert {
    bool ouvert = false;
    Compte_Travail::Compteur compteur;
};

Ouvert& Courant()
{
    static Ouvert courant;
    return courant;
}

Travail_Remplissage::Compte& Dernier_Compte()
{
    static Travail_Remplissage::Compte dernier;
    return dernier;
}

} // namespace

Travail_Remplissage::Travail_Remplissage(Genre genre) : Travail_Remplissage(genre, Limites_Remplissage::Bornes()) {}

Travail_Remplissage::Travail_Remplissage(Genre genre, const Compte_Travail::Bornes& bornes)
{
    Ouvert& c = Courant();
    // A count already open keeps its owner; this object stays a non-owner, and its destructor does
    // nothing.
    if (c.ouvert)
        return;
    proprietaire_ = true;
    c.ouvert = true;
    // What the texture under construction holds is held by the fill too.
    const double deja = static_cast<double>(WDModule1::GTabx.size() / 2);
    Compte_Travail::Compteur& compteur = c.compteur;
    // The reset drops the totals of the last count, so nothing carries over into this one.
    compteur = Compte_Travail::Compteur{};
    compteur.poids = bornes.poids;
    compteur.borne_travail = bornes.travail;
    // For example, 200 coordinates in GTabx start both the count and its peak at 100 segments.
    compteur.segments = deja;
    compteur.pointe = deja;
    compteur.borne_segments = genre == Genre::Hachures ? bornes.segments_hachures : bornes.segments_motif;
    compteur.borne_entrees = bornes.entrees;
    compteur.depasse = &Depasse;
    // The listener this one replaces is kept, so the destructor can give it back.
    avant_ = Compte_Travail::Ecoute(&compteur);
}

Travail_Remplissage::~Travail_Remplissage()
{
    if (!proprietaire_)
        return;
    Compte_Travail::Ecoute(avant_);
    const Compte_Travail::Compteur& compteur = Courant().compteur;
    Dernier_Compte() =
        Compte{compteur.segments, compteur.pointe, compteur.travail, compteur.etapes, compteur.entrees};
    // Clearing the count lets the next constructor open and own a new one.
    Courant() = Ouvert{};
}

void Travail_Remplissage::Depasse(const Compte_Travail::Compteur& compteur)
{
    // The test is negated, so a segment count that is NaN is refused as well.
    if (!(compteur.segments <= compteur.borne_segments))
        throw Refus{Cause::Segments, compteur.segments, compteur.borne_segments};
    // Indexes larger than memory allows are refused as work beyond any
    // bound: the outlines would take too much to read.
    if (!(compteur.entrees <= compteur.borne_entrees))
        throw Refus{Cause::Travail, std::numeric_limits<double>::infinity(), compteur.borne_travail};
    // Neither the segment nor the entry bound failed, so the weighed work passed its bound.
    throw Refus{Cause::Travail, compteur.travail, compteur.borne_travail};
}

void Travail_Remplissage::Non_Fini()
{
    throw Refus{Cause::Non_Fini};
}

Travail_Remplissage::Compte Travail_Remplissage::Dernier()
{
    return Dernier_Compte();
}

void Travail_Remplissage::Dit(Genre genre, const Refus& refus)
{
    const bool hachures = genre == Genre::Hachures;
    switch (refus.cause) {
    case Cause::Segments:
        if (hachures)
            Limites_Remplissage::Hachures_Trop_Morcelees(refus.valeur, refus.borne);
        else
            Limites_Remplissage::Motifs_Trop_Nombreux(refus.valeur, refus.borne);
        break;
    case Cause::Travail:
        if (hachures)
            Limites_Remplissage::Hachures_Trop_Longues(refus.valeur, refus.borne);
        else
            Limites_Remplissage::Motifs_Trop_Longs(refus.valeur, refus.borne);
        break;
    case Cause::Non_Fini:
        if (hachures)
            Limites_Remplissage::Hachure_Non_Finie(false);
        else
            Limites_Remplissage::Motif_Non_Fini(false);
        break;
    }
}

void Travail_Remplissage::Mesure(WDessin& doc, Genre genre, const std::function<void()>& travail,
                                 const std::function<void()>& annule)
{
    const Travail_Remplissage compte(genre, doc.Bornes_Remplissage.value_or(Limites_Remplissage::Bornes()));
    // A non-owner restores nothing: its refusal goes on to the owner's Mesure.
    if (!compte.Proprietaire()) {
        try {
            travail();
        } catch (const Refus&) {
            if (annule)
                annule();
            throw;
        }
        return;
    }
    // Taken before the work runs, so Restaure brings back what the work changed.
    Retour_Remplissage retour(doc);
    try {
        travail();
    } catch (const Refus& refus) {
        if (annule)
            annule();
        retour.Restaure();
        Dit(genre, refus);
    }
}
