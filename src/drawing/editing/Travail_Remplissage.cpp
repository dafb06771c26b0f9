#include "drawing/editing/Travail_Remplissage.h"

#include "drawing/editing/Limites_Remplissage.h"
#include "drawing/editing/Retour_Remplissage.h"
#include "drawing/settings/WDModule1.h"

#include <algorithm>

namespace {

// The count open, if any (the engine runs on one thread).
struct Ouvert {
    bool ouvert = false;
    Travail_Remplissage::Genre genre = Travail_Remplissage::Genre::Hachures;
    Travail_Remplissage::Compte compte;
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

Travail_Remplissage::Travail_Remplissage(Genre genre)
{
    Ouvert& c = Courant();
    if (c.ouvert)
        return;
    proprietaire_ = true;
    c.ouvert = true;
    c.genre = genre;
    // What the texture under construction holds is held by the fill too.
    const double deja = static_cast<double>(WDModule1::GTabx.size() / 2);
    c.compte = Compte{};
    c.compte.segments = deja;
    c.compte.pointe = deja;
    avant_ = Compte_Travail::Ecoute(&Recoit);
}

Travail_Remplissage::~Travail_Remplissage()
{
    if (!proprietaire_)
        return;
    Compte_Travail::Ecoute(avant_);
    Dernier_Compte() = Courant().compte;
    Courant() = Ouvert{};
}

void Travail_Remplissage::Recoit(Compte_Travail::Etape etape, double n)
{
    Compte& c = Courant().compte;
    c.etapes[static_cast<std::size_t>(etape)] += n;
    if (etape == Compte_Travail::Etape::Segment) {
        c.segments += n;
        c.pointe = std::max(c.pointe, c.segments);
        const double borne = Courant().genre == Genre::Hachures ? Limites_Remplissage::kSegmentsHachures
                                                                : Limites_Remplissage::kSegmentsMotif;
        if (!(c.segments <= borne))
            throw Refus{Cause::Segments, c.segments};
        // The pairs a cut removes cost their visit only.
        if (!(n > 0))
            return;
    }
    c.travail += n * Limites_Remplissage::kPoids[static_cast<std::size_t>(etape)];
    if (!(c.travail <= Limites_Remplissage::kTravail))
        throw Refus{Cause::Travail, c.travail};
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
            Limites_Remplissage::Hachures_Trop_Morcelees(refus.valeur);
        else
            Limites_Remplissage::Motifs_Trop_Nombreux(refus.valeur);
        break;
    case Cause::Travail:
        if (hachures)
            Limites_Remplissage::Hachures_Trop_Longues(refus.valeur);
        else
            Limites_Remplissage::Motifs_Trop_Longs(refus.valeur);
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
    const Travail_Remplissage compte(genre);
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
