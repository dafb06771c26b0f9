// The sweep's answers against every pair tested, on boxes of many size
// classes, and what its queries search.
#include "drawing/base/Compte_Travail.h"
#include "drawing/geometry/Balayage_Boites.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

using Geometrie::Boite;

std::vector<std::size_t> Toutes_Paires(const std::vector<Boite>& boites, const Boite& b)
{
    std::vector<std::size_t> r;
    for (std::size_t i = 0; i < boites.size(); ++i)
        if (!Geometrie::Boite_Finie(b) || !Geometrie::Boite_Finie(boites[i]) ||
            (boites[i].Max_x >= b.Min_x && boites[i].Min_x <= b.Max_x && boites[i].Max_y >= b.Min_y &&
             boites[i].Min_y <= b.Max_y))
            r.push_back(i);
    return r;
}

// A count open with no bound, for the tallies.
class Compte_Ouvert {
public:
    Compte_Ouvert()
    {
        compteur_.borne_travail = compteur_.borne_segments = compteur_.borne_entrees =
            std::numeric_limits<double>::infinity();
        avant_ = Compte_Travail::Ecoute(&compteur_);
    }
    ~Compte_Ouvert() { Compte_Travail::Ecoute(avant_); }
    Compte_Ouvert(const Compte_Ouvert&) = delete;
    Compte_Ouvert& operator=(const Compte_Ouvert&) = delete;

    double Etapes(Compte_Travail::Etape e) const { return compteur_.etapes[static_cast<std::size_t>(e)]; }

private:
    Compte_Travail::Compteur compteur_;
    Compte_Travail::Compteur* avant_ = nullptr;
};

TEST(BalayageBoites, MeetsTheBoxesEveryPairTestedMeetsAcrossManySizeClasses)
{
    std::mt19937 alea(54);
    std::uniform_real_distribution<double> u(0, 1);
    const double inf = std::numeric_limits<double>::infinity();
    for (int essai = 0; essai < 60; ++essai) {
        SCOPED_TRACE(essai);
        std::vector<Boite> boites;
        const int n = 1 + static_cast<int>(alea() % 300);
        for (int k = 0; k < n; ++k) {
            // Sides over thirty powers of two, on decimal positions, some
            // boxes flat or a point, a few with a side that is no number.
            const double x = std::round(1000 * u(alea)) / 10, y = std::round(1000 * u(alea)) / 10;
            const double w = alea() % 8 == 0 ? 0 : std::ldexp(u(alea), static_cast<int>(alea() % 30) - 20);
            const double h = alea() % 8 == 0 ? 0 : std::ldexp(u(alea), static_cast<int>(alea() % 30) - 20);
            boites.push_back({x, y, x + w, y + h});
            if (alea() % 100 == 0)
                boites.back().Max_x = alea() % 2 == 0 ? inf : std::nan("");
        }
        const Geometrie::Balayage_Boites balayage(boites);
        for (const Boite& b : boites)
            ASSERT_EQ(balayage.Rencontres(b), Toutes_Paires(boites, b));
        for (int k = 0; k < 50; ++k) {
            const double x = 120 * u(alea) - 10, y = 120 * u(alea) - 10;
            const Boite b{x, y, x + std::ldexp(u(alea), static_cast<int>(alea() % 12) - 6),
                          y + std::ldexp(u(alea), static_cast<int>(alea() % 12) - 6)};
            ASSERT_EQ(balayage.Rencontres(b), Toutes_Paires(boites, b));
        }
    }
}

// Each query searched every size class, each counted as one box: boxes in
// thousands of classes took tens of seconds before they were refused.
TEST(BalayageBoites, AQuerySearchesOnlyTheSizeClassesNearItAndCountsThem)
{
    using Compte_Travail::Etape;
    // 900 boxes apart on a grid, each of its own size class, the classes
    // growing along the rows and the columns.
    constexpr int kCote = 30;
    std::vector<Boite> boites;
    for (int i = 0; i < kCote; ++i)
        for (int j = 0; j < kCote; ++j)
            boites.push_back({4.0 * i, 4.0 * j, 4.0 * i + std::ldexp(2.0, -i), 4.0 * j + std::ldexp(2.0, -j)});
    const Geometrie::Balayage_Boites balayage(boites);
    const Compte_Ouvert compte;
    for (std::size_t k = 0; k < boites.size(); ++k)
        ASSERT_EQ(balayage.Rencontres(boites[k]), (std::vector<std::size_t>{k}));
    const double requetes = static_cast<double>(boites.size());
    EXPECT_GE(compte.Etapes(Etape::Classe), requetes);
    EXPECT_LE(compte.Etapes(Etape::Classe), 4 * requetes);
    // The tree's boxes read on the way: some tens a query, not the 900
    // classes.
    EXPECT_LE(compte.Etapes(Etape::Boite), 60 * requetes);
}

// The set-up copied, filed and sorted every box before anything was
// counted: millions of boxes took a second or more unweighed. Its boxes'
// share is counted before the copy, so a bound it passes stops it first;
// each class opened is counted too.
TEST(BalayageBoites, TheSetUpIsCountedBeforeItCopiesTheBoxes)
{
    using Compte_Travail::Etape;
    struct Depasse {
        double boites;
    };
    std::vector<Boite> boites;
    for (int i = 0; i < 30; ++i)
        boites.push_back({4.0 * i, 0, 4.0 * i + std::ldexp(2.0, -i), 1});
    {
        const Compte_Ouvert compte;
        const Geometrie::Balayage_Boites balayage(boites);
        // 30 boxes, each of its own class, and no query yet.
        EXPECT_GE(compte.Etapes(Etape::Boite), 30 * (60 + 500));
    }
    Compte_Travail::Compteur compteur;
    compteur.poids[static_cast<std::size_t>(Etape::Boite)] = 1;
    compteur.borne_travail = 100;
    compteur.borne_segments = compteur.borne_entrees = std::numeric_limits<double>::infinity();
    compteur.depasse = [](const Compte_Travail::Compteur& c) {
        throw Depasse{c.etapes[static_cast<std::size_t>(Etape::Boite)]};
    };
    Compte_Travail::Compteur* avant = Compte_Travail::Ecoute(&compteur);
    try {
        const Geometrie::Balayage_Boites balayage(boites);
        ADD_FAILURE() << "the set-up passed its bound unrefused";
    } catch (const Depasse& d) {
        // Refused at its first count: the boxes' share, before any class.
        EXPECT_EQ(d.boites, 30 * 60);
    }
    Compte_Travail::Ecoute(avant);
}

} // namespace
