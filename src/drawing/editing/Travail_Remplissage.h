#pragma once
// The work of a hatch or a texture fill, counted as it is done: every step says
// what it reads as it reads it (Compte_Travail), and the count weighs each kind
// of step by its processor time (Limites_Remplissage::kPoids), and keeps the
// segments the fill holds (laid, and the pieces its cuts make), each against
// its bound. When a count passes its bound the fill stops: Refus is thrown to
// whoever opened the count, which takes everything back and tells the user. So
// no fill is refused unless its real work passes the bound, and none, accepted
// or refused, runs for more than some seconds.
//
// The first count opened owns it; the companions a command calls (the hatch
// of a polygon, the clipping of the texture) count into the command's.
#include "drawing/base/Compte_Travail.h"

#include <array>
#include <functional>

class WDessin;

class Travail_Remplissage {
public:
    enum class Genre { Hachures, Motif };
    enum class Cause { Segments, Travail, Non_Fini };

    // Not a std::exception: the guards that send run-time errors to the
    // crash report let it through to the owner of the count.
    struct Refus {
        Cause cause;
        // The count that passed its bound, and that bound.
        double valeur = 0;
        double borne = 0;
    };

    // What a count has counted: the segments held (deja, those the
    // texture under construction held when it opened, included), the most
    // held at once, the work weighed, and the steps of each kind
    // (Compte_Travail::Etape) as the steps gave them.
    struct Compte {
        double segments = 0;
        double pointe = 0;
        double travail = 0;
        std::array<double, Compte_Travail::kEtapes> etapes{};
        // Index entries held when the count closed: those of the indexes
        // the fill has not freed.
        double entrees = 0;

        double Etapes(Compte_Travail::Etape etape) const { return etapes[static_cast<std::size_t>(etape)]; }
    };

    // Opens the count of a fill of the kind genre under bornes (the
    // measured ones, Limites_Remplissage, unless given), unless one is open.
    explicit Travail_Remplissage(Genre genre);
    Travail_Remplissage(Genre genre, const Compte_Travail::Bornes& bornes);
    ~Travail_Remplissage();
    Travail_Remplissage(const Travail_Remplissage&) = delete;
    Travail_Remplissage& operator=(const Travail_Remplissage&) = delete;

    bool Proprietaire() const { return proprietaire_; }

    // A shape of a coordinate that is no finite number: refused.
    [[noreturn]] static void Non_Fini();

    // What the last count closed had counted.
    static Compte Dernier();

    // The user told, in French, why a fill of the kind genre stopped.
    static void Dit(Genre genre, const Refus& refus);

    // Runs travail under a count of the kind genre, with doc's bounds
    // (WDessin::Bornes_Remplissage, the measured ones unless given). Opening
    // it, a refusal
    // runs annule (what travail made that the registers do not hold), takes
    // back the texture under construction, the result registers, the edge
    // table, the group count and doc's selection and flags as they were,
    // and tells the user; under an open count the refusal runs annule and
    // goes on to its owner.
    static void Mesure(WDessin& doc, Genre genre, const std::function<void()>& travail,
                       const std::function<void()>& annule = {});

private:
    // A bound passed: the refusal thrown to the count's owner.
    [[noreturn]] static void Depasse(const Compte_Travail::Compteur& compteur);

    bool proprietaire_ = false;
    Compte_Travail::Compteur* avant_ = nullptr;
};
