// Trimming a segment against an arc's sector: the worked cases of the
// trimming rules, the crossings at the arc's ends and centre, and every mode
// against the reference geometry on random segments and on the degenerate
// families, on whole-number and decimal sectors.
#include "drawing/FamillesDegenerees.h"
#include "drawing/GeometrieReference.h"
#include "drawing/geometry/Coupe_Ligne_Arc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Geometrie;

constexpr double kPi = std::numbers::pi;

using Piece = std::pair<Point, Point>;

std::string Texte(const Ligne_Coupee_Arc& r)
{
    std::ostringstream s;
    s.precision(10);
    s << (r.marquee ? "marked " : "") << "(" << r.p0.x << ", " << r.p0.y << ")-(" << r.p1.x << ", " << r.p1.y << ")";
    for (const Piece& c : r.copies)
        s << " copy (" << c.first.x << ", " << c.first.y << ")-(" << c.second.x << ", " << c.second.y << ")";
    return s.str();
}

bool Pres(const Point& a, const Point& b, double decimales)
{
    const double e = 0.5 * std::pow(10.0, -decimales) + 1e-12;
    return std::abs(a.x - b.x) <= e && std::abs(a.y - b.y) <= e;
}

struct Cas {
    const char* nom;
    Secteur s;
    Point p0, p1;
    bool removeInside, removeOutside, extend;
    bool marquee;
    Piece ligne;
    std::vector<Piece> copies;
    double decimales;
};

const Secteur kOuvert100{100, 100, 50, 100, 250};
const Secteur kOuvert60{100, 100, 50, 60, 270};
const Secteur kOuvert30{100, 100, 50, 30, 270};

TEST(CoupeLigneArc, WorkedCasesOfTheTrimmingRules)
{
    const Cas cas[] = {
        {"K2b2b, P0 inside, C0 on the line", kOuvert100, {105, 85}, {115, 40}, false, false, false, false,
         {{105, 85}, {112.43, 51.57}}, {}, 2},
        {"K2b2b, P1 inside, C1 on the line", kOuvert100, {40, 115}, {85, 105}, false, false, false, false,
         {{51.57, 112.43}, {85, 105}}, {}, 2},
        {"K2b2c, C2 on the line", kOuvert100, {60, 110}, {105, 100}, false, false, false, false,
         {{60, 110}, {99.80, 101.16}}, {}, 2},
        {"K2b2c, C2 off the line", kOuvert100, {105, 80}, {100, 105}, false, false, false, false,
         {{105, 80}, {101.04, 99.82}}, {}, 2},
        {"K3a", kOuvert100, {40, 135}, {50, 130}, false, false, false, true, {{40, 135}, {50, 130}}, {}, 9},
        {"K3a, removeOutside and extend", kOuvert100, {40, 135}, {50, 130}, false, true, true, true,
         {{40, 135}, {50, 130}}, {}, 9},
        {"K3b1, two crossings: the chord, reversed", kOuvert100, {40, 40}, {65, 145}, false, false, false, false,
         {{62.03, 132.53}, {51.44, 88.07}}, {}, 2},
        {"K3b1, C3 nearer C0", kOuvert60, {143, 50}, {112, 165}, false, false, false, false,
         {{138.2137, 67.7555}, {134.9632, 79.8140}}, {{{120.1252, 134.8580}, {116.8300, 147.0824}}}, 4},
        {"K3b1, C2 nearer C0", kOuvert30, {143, 150}, {112, 35}, false, false, false, false,
         {{138.2137, 132.2445}, {134.9632, 120.1860}}, {{{120.1252, 65.1420}, {116.8300, 52.9176}}}, 4},
        {"K3b2 covering C0", kOuvert60, {143, 50}, {127.5, 107.5}, false, false, false, false,
         {{138.2137, 67.7555}, {134.9632, 79.8140}}, {}, 4},
        {"K3b2 covering C1, reversed", kOuvert60, {127.5, 107.5}, {112, 165}, false, false, false, false,
         {{116.8300, 147.0824}, {120.1252, 134.8580}}, {}, 4},
        // The same chord through the opening, with the inside removed: the
        // two outer pieces and the one across the opening remain.
        {"I3b, four crossings on the line", kOuvert60, {143, 50}, {112, 165}, true, false, false, false,
         {{143, 50}, {138.2137, 67.7555}},
         {{{116.8300, 147.0824}, {112, 165}}, {{120.1252, 134.8580}, {134.9632, 79.8140}}}, 4},
        {"I1b, both ends inside across the opening", kOuvert60, {136.8, 73}, {118.2, 142}, true, false, false, false,
         {{120.1252, 134.8580}, {134.9632, 79.8140}}, {}, 4},
        {"K1b without extend: split at the radii", kOuvert60, {136.8, 73}, {118.2, 142}, false, false, false, false,
         {{136.8, 73}, {134.9632, 79.8140}}, {{{120.1252, 134.8580}, {118.2, 142}}}, 4},
        {"K1b with extend: the two inside pieces of the chord", kOuvert60, {136.8, 73}, {118.2, 142}, false, false,
         true, false, {{138.2137, 67.7555}, {134.9632, 79.8140}}, {{{120.1252, 134.8580}, {116.8300, 147.0824}}},
         4},
        {"I3a without extend: outside, left alone", kOuvert60, {143, 50}, {139.9, 61.5}, true, true, false, false,
         {{143, 50}, {139.9, 61.5}}, {}, 9},
        {"I3a with extend: the nearer end to the nearest crossing", kOuvert60, {143, 50}, {139.9, 61.5}, true, false,
         true, false, {{143, 50}, {138.2137, 67.7555}}, {}, 4},
        {"I2a: the inside end to the crossing", kOuvert60, {136.8, 73}, {143, 50}, true, false, false, false,
         {{138.2137, 67.7555}, {143, 50}}, {}, 4},
        {"I2b: the opening split off, the inside end beyond it", kOuvert60, {136.8, 73}, {112, 165}, true, false,
         false, false, {{116.8300, 147.0824}, {112, 165}}, {{{120.1252, 134.8580}, {134.9632, 79.8140}}}, 4},
        {"K2b1: the chord's two inside pieces", kOuvert60, {136.8, 73}, {143, 50}, false, false, true, false,
         {{138.2137, 67.7555}, {134.9632, 79.8140}}, {{{120.1252, 134.8580}, {116.8300, 147.0824}}}, 4},
        {"K2b2a: the outside end pulled back, then split at the radii", kOuvert60, {136.8, 73}, {112, 165}, false,
         false, false, false, {{136.8, 73}, {134.9632, 79.8140}}, {{{120.1252, 134.8580}, {116.8300, 147.0824}}},
         4},
        // Through the end of the arc on the vertical radius: that radius's
        // crossing used to fall outside its box of no width, and the piece
        // kept ran across the missing quarter.
        {"through the arc's end at 90 degrees", {119.5, 115, 52.1, 0, -270}, {195.1, 66.3}, {81.7, 217.5}, false,
         false, false, false, {{169.516, 100.412}, {158.575, 115}}, {}, 3},
        // A slope of 1.6e14 used to lose every digit of the crossings. The
        // chord runs from the arc's crossing to the radius's, as the rules
        // put it for a vertical line.
        {"a hair off vertical", {100, 100, 50, 0, 180}, {60, 20}, {60 + 1e-12, 180}, false, false, false, false,
         {{60, 130}, {60, 100}}, {}, 9},
        {"N without removeOutside", kOuvert60, {0, 0}, {10, 0}, true, false, false, false, {{0, 0}, {10, 0}}, {}, 9},
        {"N with removeOutside", kOuvert60, {0, 0}, {10, 0}, false, true, false, true, {{0, 0}, {10, 0}}, {}, 9},
    };
    for (const Cas& c : cas) {
        const Ligne_Coupee_Arc r = Coupe_Ligne_Arc(c.p0, c.p1, c.s, c.removeInside, c.removeOutside, c.extend, 3, 3);
        const bool bon = r.marquee == c.marquee && Pres(r.p0, c.ligne.first, c.decimales) &&
                         Pres(r.p1, c.ligne.second, c.decimales) && r.copies.size() == c.copies.size() &&
                         std::equal(c.copies.begin(), c.copies.end(), r.copies.begin(), [&](const Piece& a, const Piece& b) {
                             return Pres(b.first, a.first, c.decimales) && Pres(b.second, a.second, c.decimales);
                         });
        EXPECT_TRUE(bon) << c.nom << ": " << Texte(r);
    }
}

TEST(CoupeLigneArc, CrossingsAtTheArcsEndsAndCentreAreOneCrossingOfTwoKinds)
{
    // A quarter sector: its end radius meets the start radius at the centre.
    const Secteur quart{0, 0, 10, 0, 90};
    const auto parCentre = Croisements_Secteur({-5, -5}, {5, 5}, quart, 3);
    ASSERT_EQ(parCentre.size(), 2u);
    EXPECT_EQ(parCentre[0].nature, unsigned{Sur_Courbe});
    EXPECT_EQ(parCentre[1].nature, unsigned{Sur_Rayon_Debut | Sur_Rayon_Fin});
    const auto parDebut = Croisements_Secteur({10, -5}, {10, 5}, quart, 3);
    ASSERT_EQ(parDebut.size(), 1u);
    EXPECT_EQ(parDebut[0].nature, unsigned{Sur_Courbe | Sur_Rayon_Debut});
}

TEST(CoupeLigneArc, ConvexSectorCrossedThroughItsCentreIsNotReadAsAWideOne)
{
    // Through the centre the two radius crossings coincide: three entries of
    // the list, which the rules read as a sector wider than 180 degrees.
    const Secteur quart{0, 0, 10, 0, 90};
    const struct {
        bool removeInside;
        Piece attendu;
    } cas[] = {{true, {{-5, -5}, {0, 0}}}, {false, {{0, 0}, {5, 5}}}};
    for (const auto& c : cas) {
        const Ligne_Coupee_Arc r = Coupe_Ligne_Arc({-5, -5}, {5, 5}, quart, c.removeInside, false, false, 3, 3);
        EXPECT_FALSE(r.marquee);
        EXPECT_TRUE(Pres(r.p0, c.attendu.first, 9) && Pres(r.p1, c.attendu.second, 9)) << Texte(r);
        EXPECT_TRUE(r.copies.empty()) << Texte(r);
    }
}

TEST(CoupeLigneArc, SegmentTouchingTheSectorAtAPointKeepsNothingOfNoLength)
{
    const Secteur quart{0, 0, 10, 0, 90};
    const struct {
        const char* nom;
        Point p0, p1;
    } cas[] = {
        // From the arc's start point outwards along the start radius: its
        // end on the outline used to be pulled onto that end.
        {"from the arc's end outwards", {10, 0}, {20, 0}},
        {"touching the arc's end", {10, -5}, {10, 5}},
        {"from the centre away from the sector", {0, 0}, {-5, -5}},
    };
    for (const auto& c : cas) {
        const Ligne_Coupee_Arc garde = Coupe_Ligne_Arc(c.p0, c.p1, quart, false, false, false, 3, 3);
        EXPECT_TRUE(garde.marquee) << c.nom << ": " << Texte(garde);
        EXPECT_TRUE(garde.copies.empty()) << c.nom;
        const Ligne_Coupee_Arc retire = Coupe_Ligne_Arc(c.p0, c.p1, quart, true, false, false, 3, 3);
        EXPECT_FALSE(retire.marquee) << c.nom;
        EXPECT_TRUE(retire.p0 == c.p0 && retire.p1 == c.p1 && retire.copies.empty()) << c.nom << ": " << Texte(retire);
    }
}

// ---------------------------------------------------------------------------
// Every mode against the reference geometry: the pieces left are exactly the
// segment's part on the kept side; with extend, a segment with an end inside
// the sector is judged as its whole line, which it may grow along.

// Empty when the trimming of p0-p1 is right, else what is wrong.
std::string Ecart(const Secteur& s, const Point& p0, const Point& p1, bool removeInside, bool extend)
{
    const Reference::Forme f = Reference::Secteur(s.cx, s.cy, s.r, s.debut, s.balayage);
    const Ligne_Coupee_Arc r = Coupe_Ligne_Arc(p0, p1, s, removeInside, !removeInside, extend, 3, 3);
    std::vector<Reference::Morceau> pieces;
    if (!r.marquee) {
        pieces.push_back({r.p0, r.p1});
        for (const Piece& c : r.copies)
            pieces.push_back({c.first, c.second});
    }
    const auto le_long = [&](Reference::Reel t) {
        return Point{static_cast<double>(p0.x + t * (Reference::Reel(p1.x) - p0.x)),
                     static_cast<double>(p0.y + t * (Reference::Reel(p1.y) - p0.y))};
    };
    const auto cote = [&](Reference::Reel t) {
        return f.cote(p0.x + t * (Reference::Reel(p1.x) - p0.x), p0.y + t * (Reference::Reel(p1.y) - p0.y));
    };
    // The line's true crossings: the parameters on the outline.
    std::vector<Reference::Reel> croisements;
    for (const Reference::Reel t : f.coupures(p0, p1))
        if (cote(t) == Reference::Cote::Bord)
            croisements.push_back(t);
    Reference::Reel premiere = 1;
    Reference::Reel derniere = 0;
    for (const Reference::Reel t : croisements) {
        if (t > 1e-9 && t < 1 - 1e-9) {
            premiere = std::min(premiere, t);
            derniere = std::max(derniere, t);
        }
    }
    Reference::Reel debut = 0;
    Reference::Reel fin = 1;
    for (const Reference::Reel t : croisements) {
        debut = std::min(debut, t);
        fin = std::max(fin, t);
    }
    // An end stretch lying along the outline has no side: the segment may be
    // read either way.
    const auto bout = [&](Reference::Cote c) { return cote(premiere / 2) == c || cote((1 + derniere) / 2) == c; };
    const bool ligne = !removeInside && extend && bout(Reference::Cote::Dedans);
    const bool lePeut = !removeInside && extend && bout(Reference::Cote::Bord);
    std::string e = Reference::Ecart(f, p0, p1, pieces, !removeInside, removeInside);
    if (ligne || (lePeut && !e.empty()))
        e = Reference::Ecart(f, le_long(debut), le_long(fin), pieces, !removeInside, removeInside);
    if (!e.empty())
        e = std::string(removeInside ? "[inside removed" : "[inside kept") + (extend ? ", extend]: " : "]: ") + e;
    return e;
}

TEST(CoupeLigneArc, KeptPiecesAreExactlyTheInsideOrOutsidePartsOfTheSegment)
{
    std::mt19937_64 alea(29);
    std::uniform_real_distribution<double> coord(-60, 60);
    std::uniform_real_distribution<double> angle(-200, 560);
    std::uniform_real_distribution<double> balayage(-340, 340);
    std::uniform_int_distribution<int> forme(0, 4);
    int essais = 0;
    int fautes = 0;
    for (int i = 0; i < 20000; ++i) {
        const Secteur s{0, 0, 40, angle(alea), balayage(alea)};
        const Point S{40 * std::cos(s.debut / 180 * kPi), 40 * std::sin(s.debut / 180 * kPi)};
        const Point E{40 * std::cos((s.debut + s.balayage) / 180 * kPi),
                      40 * std::sin((s.debut + s.balayage) / 180 * kPi)};
        Point p0{coord(alea), coord(alea)};
        Point p1{coord(alea), coord(alea)};
        // Besides segments in general position: lines through the centre and
        // the arc's ends, and segments that end on them.
        switch (forme(alea)) {
        case 1: {
            const Point via = i % 3 == 0 ? Point{0, 0} : i % 3 == 1 ? S : E;
            p1 = Point{2.5 * via.x - 1.5 * p0.x, 2.5 * via.y - 1.5 * p0.y};
            break;
        }
        case 2:
            p0 = i % 2 ? S : Point{0, 0};
            break;
        default:
            break;
        }
        if (std::hypot(p1.x - p0.x, p1.y - p0.y) < 1)
            continue;
        for (const auto& [removeInside, extend] :
             std::initializer_list<std::pair<bool, bool>>{{true, false}, {false, false}, {false, true}}) {
            ++essais;
            const std::string e = Ecart(s, p0, p1, removeInside, extend);
            if (!e.empty() && ++fautes <= 5)
                ADD_FAILURE() << "sector " << s.debut << " + " << s.balayage << " " << e;
        }
    }
    EXPECT_EQ(fautes, 0);
    EXPECT_GT(essais, 40000);
}

TEST(CoupeLigneArc, DegenerateSegmentsOnWholeAndDecimalSectors)
{
    Reference::Hasard h(2901);
    const Secteur secteurs[] = {kOuvert60,
                                {0, 0, 100, 0, 90},
                                {119.5, 115, 52.1, 0, -270},
                                {116.1, 120.3, 21.1, 342, 152},
                                {187, 142.5, 31.6, 270, 270}};
    for (const Secteur& s : secteurs) {
        std::ostringstream nom;
        nom << "sector " << s.cx << ", " << s.cy << ", " << s.r << ", " << s.debut << ", " << s.balayage << " ";
        for (const auto& famille : Reference::Familles_Secteur(h, s.cx, s.cy, s.r, s.debut, s.balayage, 500))
            Reference::Juge_Famille(
                nom.str() + famille.nom, famille.segments,
                [&](const Point& p0, const Point& p1) {
                    for (const auto& [removeInside, extend] :
                         std::initializer_list<std::pair<bool, bool>>{{true, false}, {false, false}, {false, true}}) {
                        const std::string e = Ecart(s, p0, p1, removeInside, extend);
                        if (!e.empty())
                            return e;
                    }
                    return std::string();
                });
    }
}

} // namespace
