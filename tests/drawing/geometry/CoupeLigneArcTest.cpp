// Trimming a segment against an arc's sector: the worked cases of the
// trimming rules, the crossings at the arc's ends and centre, and every mode
// against a short reference on random segments.
#include "drawing/geometry/Coupe_Ligne_Arc.h"
#include "drawing/geometry/Intersection_Ligne_Forme.h"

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
// The reference: the segment's parameter at every crossing with the circle
// and the two radii, solved directly, the stretches between them kept by
// their middle's distance and angle.

struct Reference {
    Secteur s;

    bool Dedans(double x, double y) const
    {
        const double dx = x - s.cx;
        const double dy = y - s.cy;
        if (std::hypot(dx, dy) > s.r + 1e-9)
            return false;
        const double a = std::atan2(dy, dx);
        const double debut = s.debut / 180 * kPi;
        const double balayage = s.balayage / 180 * kPi;
        double ecart = std::fmod(balayage >= 0 ? a - debut : debut - a, 2 * kPi);
        if (ecart < 0)
            ecart += 2 * kPi;
        return ecart <= std::abs(balayage) + 1e-12 || ecart >= 2 * kPi - 1e-12;
    }

    // Parameters along p0 + t (p1 - p0) of the crossings with the outline.
    std::vector<double> Coupures(const Point& p0, const Point& p1) const
    {
        std::vector<double> t;
        const double dx = p1.x - p0.x;
        const double dy = p1.y - p0.y;
        const double fx = p0.x - s.cx;
        const double fy = p0.y - s.cy;
        const double a = dx * dx + dy * dy;
        const double b = 2 * (fx * dx + fy * dy);
        const double c = fx * fx + fy * fy - s.r * s.r;
        const double d = b * b - 4 * a * c;
        if (d > 0) {
            for (const double r : {(-b - std::sqrt(d)) / (2 * a), (-b + std::sqrt(d)) / (2 * a)})
                t.push_back(r);
        }
        for (const double angle : {s.debut, s.debut + s.balayage}) {
            const double ex = s.r * std::cos(angle / 180 * kPi);
            const double ey = s.r * std::sin(angle / 180 * kPi);
            const double det = dx * (-ey) - dy * (-ex);
            if (std::abs(det) < 1e-12)
                continue;
            const double tt = ((-fx) * (-ey) - (-fy) * (-ex)) / det;
            const double u = (dx * (-fy) - dy * (-fx)) / det;
            if (u >= -1e-12 && u <= 1 + 1e-12)
                t.push_back(tt);
        }
        return t;
    }

    // The parameter intervals that remain.
    std::vector<std::pair<double, double>> Gardes(const Point& p0, const Point& p1, bool removeInside,
                                                  bool extend) const
    {
        auto dedans = [&](double t) {
            return Dedans(p0.x + t * (p1.x - p0.x), p0.y + t * (p1.y - p0.y));
        };
        const std::vector<double> toutes = Coupures(p0, p1);
        // An end is inside when the segment goes in from it.
        double premiere = 1;
        double derniere = 0;
        for (const double v : toutes) {
            if (v > 1e-9 && v < 1 - 1e-9) {
                premiere = std::min(premiere, v);
                derniere = std::max(derniere, v);
            }
        }
        const bool ligne = !removeInside && extend && (dedans(premiere / 2) || dedans((1 + derniere) / 2));
        std::vector<double> t = toutes;
        std::erase_if(t, [&](double v) { return !ligne && (v <= 0 || v >= 1); });
        t.push_back(0);
        t.push_back(1);
        std::sort(t.begin(), t.end());
        std::vector<std::pair<double, double>> gardes;
        for (size_t i = 0; i + 1 < t.size(); ++i) {
            if (t[i + 1] - t[i] < 1e-12 || dedans((t[i] + t[i + 1]) / 2) == removeInside)
                continue;
            if (!gardes.empty() && std::abs(gardes.back().second - t[i]) < 1e-12)
                gardes.back().second = t[i + 1];
            else
                gardes.push_back({t[i], t[i + 1]});
        }
        return gardes;
    }
};

double Parametre(const Point& p0, const Point& p1, const Point& q)
{
    const double dx = p1.x - p0.x;
    const double dy = p1.y - p0.y;
    return ((q.x - p0.x) * dx + (q.y - p0.y) * dy) / (dx * dx + dy * dy);
}

TEST(CoupeLigneArc, KeptPiecesAreExactlyTheInsideOrOutsidePartsOfTheSegment)
{
    std::mt19937_64 alea(29);
    std::uniform_real_distribution<double> coord(-60, 60);
    std::uniform_real_distribution<double> angle(-200, 560);
    std::uniform_real_distribution<double> balayage(-340, 340);
    std::uniform_int_distribution<int> forme(0, 4);
    int essais = 0;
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
        const Reference ref{s};
        for (const auto& [removeInside, extend] :
             std::initializer_list<std::pair<bool, bool>>{{true, false}, {false, false}, {false, true}}) {
            ++essais;
            // What lies outside goes when the inside is kept, also a line
            // whose extension misses the sector.
            const Ligne_Coupee_Arc r = Coupe_Ligne_Arc(p0, p1, s, removeInside, !removeInside, extend, 3, 3);
            std::vector<std::pair<double, double>> obtenu;
            if (!r.marquee) {
                std::vector<Piece> pieces{{r.p0, r.p1}};
                pieces.insert(pieces.end(), r.copies.begin(), r.copies.end());
                for (const Piece& p : pieces) {
                    const double a = Parametre(p0, p1, p.first);
                    const double b = Parametre(p0, p1, p.second);
                    obtenu.push_back({std::min(a, b), std::max(a, b)});
                    // Away from its middle: a piece through the centre or an
                    // arc's end that it only touches has its middle there.
                    for (const double f : {0.3, 0.7}) {
                        const Point q{p.first.x + f * (p.second.x - p.first.x), p.first.y + f * (p.second.y - p.first.y)};
                        EXPECT_NE(Point_In_Arc(q.x, q.y, 0, 0, 40, s.debut, s.balayage), removeInside)
                            << "piece on the wrong side: sector " << s.debut << " + " << s.balayage << ", segment ("
                            << p0.x << ", " << p0.y << ")-(" << p1.x << ", " << p1.y << "), got " << Texte(r);
                    }
                }
                std::sort(obtenu.begin(), obtenu.end());
            }
            const auto attendu = ref.Gardes(p0, p1, removeInside, extend);
            bool egal = obtenu.size() == attendu.size();
            for (size_t k = 0; egal && k < obtenu.size(); ++k)
                egal = std::abs(obtenu[k].first - attendu[k].first) < 1e-7 &&
                       std::abs(obtenu[k].second - attendu[k].second) < 1e-7;
            if (!egal) {
                std::ostringstream attenduTexte;
                for (const auto& [a, b] : attendu)
                    attenduTexte << " [" << a << ", " << b << "]";
                ADD_FAILURE() << "sector " << s.debut << " + " << s.balayage << ", segment (" << p0.x << ", " << p0.y
                              << ")-(" << p1.x << ", " << p1.y << "), removeInside " << removeInside << " extend "
                              << extend << ": got " << Texte(r) << ", expected t" << attenduTexte.str();
                return;
            }
        }
    }
    EXPECT_GT(essais, 40000);
}

} // namespace
