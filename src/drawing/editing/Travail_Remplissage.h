#pragma once
// The work of a hatch or a texture fill, counted as it is done: the
// segments the fill holds (laid, and the pieces its cuts make) and the
// segment-edge tests of its clipping and of its containment tests. When a
// count passes its bound the fill stops: Refus is thrown to whoever opened
// the count, which takes everything back and tells the user. So no fill is
// refused unless its real work passes the bound, and none accepted runs for
// more than some seconds.
//
// The first count opened owns it; the companions a command calls (the hatch
// of a polygon, the clipping of the texture) count into the command's.
#include <functional>

class WDessin;

class Travail_Remplissage {
public:
    enum class Genre { Hachures, Motif };
    enum class Cause { Segments, Essais, Non_Fini };

    // Not a std::exception: the guards that send run-time errors to the
    // crash report let it through to the owner of the count.
    struct Refus {
        Cause cause;
        // The count that passed its bound.
        double valeur = 0;
    };

    // What a count has counted: the segments held (deja, those the
    // texture under construction held when it opened, included), the most
    // held at once, and the tests made.
    struct Compte {
        double segments = 0;
        double pointe = 0;
        double essais = 0;
    };

    // Opens the count of a fill of the kind genre, unless one is open.
    explicit Travail_Remplissage(Genre genre);
    ~Travail_Remplissage();
    Travail_Remplissage(const Travail_Remplissage&) = delete;
    Travail_Remplissage& operator=(const Travail_Remplissage&) = delete;

    bool Proprietaire() const { return proprietaire_; }
    Genre Sorte() const;

    // n more segment-edge tests, counted before they are made; refused
    // past the bound. Nothing is counted while no count is open.
    static void Essais(double n);
    // The segments held grow by n (shrink, n below 0); refused past the
    // bound of the fill's kind.
    static void Segments(double n);
    // A shape of a coordinate that is no finite number: refused.
    [[noreturn]] static void Non_Fini();

    // What the work costs, in segment-edge tests, from the processor time
    // each takes (bench/remplissage_formes.cpp: some 5 ns a test): a pair
    // of the texture visited by a cut (its arrays written back, some 20
    // ns), a segment laid or a piece cut off (some 1 us: its judgement,
    // its storage), and a ray cast over an outline of aretes edges (those
    // the index lists near the point, when it lists them).
    static constexpr double kVisite = 4;
    static constexpr double kCoutSegment = 200;
    static double Rayon(double aretes);

    // What the last count closed had counted.
    static Compte Dernier();

    // The user told, in French, why a fill of the kind genre stopped.
    static void Dit(Genre genre, const Refus& refus);

    // Runs travail under a count of the kind genre. Opening it, a refusal
    // takes back the texture under construction, the result registers, the
    // edge table, the group count and doc's selection and flags as they
    // were, and tells the user; under an open count the refusal goes on to
    // its owner.
    static void Mesure(WDessin& doc, Genre genre, const std::function<void()>& travail);

private:
    bool proprietaire_ = false;
};
