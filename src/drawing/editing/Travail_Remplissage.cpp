#include "drawing/editing/Travail_Remplissage.h"

#include "drawing/editing/Limites_Remplissage.h"
#include "drawing/editing/Retour_Remplissage.h"
#include "drawing/geometry/Index_Aretes.h"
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
    c.compte = Compte{deja, deja, 0};
}

Travail_Remplissage::~Travail_Remplissage()
{
    if (!proprietaire_)
        return;
    Dernier_Compte() = Courant().compte;
    Courant() = Ouvert{};
}

Travail_Remplissage::Genre Travail_Remplissage::Sorte() const
{
    return Courant().genre;
}

void Travail_Remplissage::Essais(double n)
{
    Ouvert& c = Courant();
    if (!c.ouvert)
        return;
    c.compte.essais += n;
    if (!(c.compte.essais <= Limites_Remplissage::kEssais))
        throw Refus{Cause::Essais, c.compte.essais};
}

void Travail_Remplissage::Segments(double n)
{
    Ouvert& c = Courant();
    if (!c.ouvert)
        return;
    c.compte.segments += n;
    c.compte.pointe = std::max(c.compte.pointe, c.compte.segments);
    const double borne =
        c.genre == Genre::Hachures ? Limites_Remplissage::kSegmentsHachures : Limites_Remplissage::kSegmentsMotif;
    if (!(c.compte.segments <= borne))
        throw Refus{Cause::Segments, c.compte.segments};
    // A segment laid or cut off costs its own work, beside the tests that
    // made it.
    if (n > 0)
        Essais(n * kCoutSegment);
}

void Travail_Remplissage::Non_Fini()
{
    throw Refus{Cause::Non_Fini};
}

double Travail_Remplissage::Rayon(double aretes)
{
    // An index lists about five edges a band.
    constexpr double kListees = 8;
    return aretes < static_cast<double>(Geometrie::Index_Aretes::Seuil_Aretes) ? aretes : kListees;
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
    case Cause::Essais:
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

void Travail_Remplissage::Mesure(WDessin& doc, Genre genre, const std::function<void()>& travail)
{
    const Travail_Remplissage compte(genre);
    if (!compte.Proprietaire()) {
        travail();
        return;
    }
    Retour_Remplissage retour(doc);
    try {
        travail();
    } catch (const Refus& refus) {
        retour.Restaure();
        Dit(genre, refus);
    }
}
