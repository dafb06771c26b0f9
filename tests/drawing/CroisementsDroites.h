#pragma once
// Crossings of two lines for the three forms that solve them (by places
// along the lines, by slopes on values, by slopes on line objects): lines
// each given by a near point and a point far beyond it, judged in every
// order of their points and lines against a crossing solved apart in long
// double; and crossings of points of one scale, pinned to the bit.
#include "drawing/FamillesDegenerees.h"
#include "drawing/base/Point.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace Croisements_Droites {

using Reel = long double;

// Two lines, the first through a and b, the second through p and q, a and p
// being near points.
struct Droites {
    std::string quoi;
    Point a, b, p, q;
};

// The crossing, solved in long double from the near points: they are exact,
// and a far point fixes its line's direction to a unit in its last place, so
// that the crossing is known to a few such units of the near figures.
struct Croisement_Juste {
    Reel x = 0;
    Reel y = 0;
};

inline Croisement_Juste Croisement_Reference(const Droites& d)
{
    const Reel dx = Reel(d.b.x) - d.a.x;
    const Reel dy = Reel(d.b.y) - d.a.y;
    const Reel ex = Reel(d.q.x) - d.p.x;
    const Reel ey = Reel(d.q.y) - d.p.y;
    const Reel s = ((Reel(d.p.x) - d.a.x) * ey - (Reel(d.p.y) - d.a.y) * ex) / (dx * ey - dy * ex);
    return {d.a.x + s * dx, d.a.y + s * dy};
}

// The place of the crossing along the line from u (at 0) to v (at 1).
inline Reel Place(const Croisement_Juste& c, const Point& u, const Point& v)
{
    const Reel dx = Reel(v.x) - u.x;
    const Reel dy = Reel(v.y) - u.y;
    return ((c.x - u.x) * dx + (c.y - u.y) * dy) / (dx * dx + dy * dy);
}

// Whether a computed place is the true one: a place along a line of length
// l found to the position's allowance jeu, and to the rounding of a place
// turned round from the other end of the line (1 - t).
inline ::testing::AssertionResult Place_Juste(const char* quoi, double t, Reel juste, const Point& u, const Point& v,
                                              double jeu)
{
    const double l = std::hypot(v.x - u.x, v.y - u.y);
    const Reel ecart = std::abs(t - juste);
    const double permis =
        jeu / l + 2 * std::numeric_limits<double>::epsilon() * std::max(1.0, std::abs(static_cast<double>(juste)));
    if (ecart <= permis)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << quoi << " " << t << " is not " << static_cast<double>(juste) << " (off by "
                                         << static_cast<double>(ecart) << ", allowed " << permis << ")";
}

// Each pair of lines in its eight orders: either line first, each line's
// points either way. The judge gets the lines as ordered, the pair as given
// and the crossing.
template <class Juge>
void Dans_Chaque_Ordre(const std::vector<Droites>& cas, Juge juge)
{
    for (const Droites& c : cas) {
        const Croisement_Juste x = Croisement_Reference(c);
        const std::pair<Point, Point> droites[2][2] = {{{c.a, c.b}, {c.b, c.a}}, {{c.p, c.q}, {c.q, c.p}}};
        for (int premiere = 0; premiere < 2; ++premiere)
            for (int sens1 = 0; sens1 < 2; ++sens1)
                for (int sens2 = 0; sens2 < 2; ++sens2) {
                    const auto [u, v] = droites[premiere][sens1];
                    const auto [w, z] = droites[1 - premiere][sens2];
                    std::ostringstream s;
                    s.precision(17);
                    s << c.quoi << ": (" << u.x << ", " << u.y << ")-(" << v.x << ", " << v.y << ") with (" << w.x
                      << ", " << w.y << ")-(" << z.x << ", " << z.y << ")";
                    SCOPED_TRACE(s.str());
                    juge(u, v, w, z, c, x);
                }
    }
}

// Lines crossing at a shallow angle at a corner among near figures (of
// about 1, and of about 50), each given by a near point and a point farther
// out by far/near ratios of 1e3 to 4e5, the second line also by two near
// points: below a ratio of some 2.8e5 a crossing solved from the far point
// first was off by up to 8e-7 of the near figures.
inline std::vector<Droites> Rasantes()
{
    Reference::Hasard h(5804);
    std::vector<Droites> cas;
    for (const double rapport : {1e3, 1e4, 1e5, 4e5})
        for (const double angle : {1e-2, 1e-3, 1e-4})
            for (const double proche : {1.0, 50.0})
                for (const bool secondeLoin : {true, false})
                    for (int k = 0; k < 3; ++k) {
                        const Point coin{h.Reel(-proche, proche), h.Reel(-proche, proche)};
                        const double phi = h.Reel(0, 2 * std::numbers::pi);
                        const double psi = phi + (h.Entier(0, 1) == 0 ? angle : -angle);
                        const auto sur = [&](double direction, double l) {
                            return Point{coin.x + l * std::cos(direction), coin.y + l * std::sin(direction)};
                        };
                        const auto cote = [&] { return h.Entier(0, 1) == 0 ? 1.0 : -1.0; };
                        const double pres = h.Reel(0.2, 1) * proche;
                        Droites d;
                        d.a = sur(phi, cote() * h.Reel(0.2, 1) * proche);
                        d.b = sur(phi, cote() * rapport * proche);
                        d.p = sur(psi, pres);
                        d.q = secondeLoin ? sur(psi, cote() * rapport * proche) : sur(psi, -pres);
                        std::ostringstream s;
                        s << "ratio " << rapport << ", angle " << angle << ", near figures " << proche
                          << (secondeLoin ? ", both lines far" : ", one line far");
                        d.quoi = s.str();
                        cas.push_back(d);
                    }
    return cas;
}

// Crossings of points of one scale, each line's nearer point second, as
// every form solved them from the first points: near the origin (far/near
// ratios up to 2.3), at 1e6 and at 1e9, the lines crossing at sines from
// 0.84 down to 1e-7. No far point dwarfs a near one at those angles, and a
// start from the second points gives other bits: Croise_Droites's for every
// case, the slopes' forms' for half of them.
struct Croisement_Fige {
    Point a, b, p, q;
    // Croise_Droites: the point and its places along both lines.
    Point pt;
    double t, u;
    // Intersection_Ligne_Ligne on values and on line objects.
    Point valeurs, objets;
};

inline const Croisement_Fige kUneEchelle[] = {
    {{0.49, 0.77}, {0.49, 0.61}, {0.54, 0.78}, {0.39, 0.68},
     {0x1.f5c28f5c28f5cp-2, 0x1.7e4b17e4b17e5p-1}, 0x1.2aaaaaaaaaaacp-3, 0x1.555555555555ap-2,
     {0x1.f5c28f5c28f5cp-2, 0x1.7e4b17e4b17e5p-1}, {0x1.f5c28f5c28f5cp-2, 0x1.7e4b17e4b17e5p-1}},
    {{-0.743604, -0.6369785}, {-0.6451016, -0.5426487}, {-0.7323691, -0.6262838}, {-0.6241202, -0.5224127},
     {-0x1.65d0e652387cbp-1, -0x1.3031b740d48acp-1}, 0x1.d12698d41f2c9p-2, 0x1.3cfdb3afda587p-2,
     {-0x1.65d0e6523880cp-1, -0x1.3031b740d48eap-1}, {-0x1.65d0e6523880cp-1, -0x1.3031b740d48eap-1}},
    {{-73, 66.4}, {-45.8, -52}, {-81.8, -53}, {11.7, 42.5},
     {-0x1.a3a55141f9608p+5, -0x1.7072d62e0f7e4p+4}, 0x1.82b740ce2db37p-1, 0x1.415ff122cebf8p-2,
     {-0x1.a3a55141f9608p+5, -0x1.7072d62e0f7e8p+4}, {-0x1.a3a55141f9608p+5, -0x1.7072d62e0f7e8p+4}},
    {{75, -50.4}, {56.2, -67.7}, {82.2, -49.4}, {56.8, -61.5},
     {0x1.1619c58259bddp+6, -0x1.bb810bc8bf0f2p+5}, 0x1.2a3421eae2d76p-2, 0x1.fefc416b5540ap-2,
     {0x1.1619c58259bddp+6, -0x1.bb810bc8bf0f1p+5}, {0x1.1619c58259bddp+6, -0x1.bb810bc8bf0f1p+5}},
    {{-44.58, -76.67}, {69.87, -73.43}, {-68.54, -77.85}, {57.31, -73.02},
     {-0x1.2b76963a93b8fp+4, -0x1.2fc054206cf6dp+6}, 0x1.cecf3aff1bccep-3, 0x1.9565d64e24e0fp-2,
     {-0x1.2b76963a93c2bp+4, -0x1.2fc054206cf6ep+6}, {-0x1.2b76963a93c2bp+4, -0x1.2fc054206cf6ep+6}},
    {{62.5842, 63.1723}, {-50.9811, -61.0023}, {90.0985, 93.0738}, {-34.9599, -43.3933},
     {0x1.a4ba6a2c9eef8p+2, 0x1.edf254a7d4cep+0}, 0x1.f9093a3288946p-2, 0x1.55f503d904f53p-1,
     {0x1.a4ba6a2c9ef15p+2, 0x1.edf254a7d4d4cp+0}, {0x1.a4ba6a2c9ef15p+2, 0x1.edf254a7d4d4cp+0}},
    {{-43.990505, 77.471234}, {65.659562, -52.375376}, {92.103857, -83.670304}, {-28.5255, 59.148904},
     {0x1.050fea009927cp+3, 0x1.f6f37a958a20cp+3}, 0x1.e70198aa749f9p-2, 0x1.644cac577a294p-1,
     {0x1.050fea008de0ep+3, 0x1.f6f37a95977b6p+3}, {0x1.050fea008de0ep+3, 0x1.f6f37a95977b6p+3}},
    {{73.5628722, 44.823426}, {-61.0329313, -71.1008636}, {88.5593458, 57.7407885}, {-59.4947628, -69.7774106},
     {0x1.13a1217351ddep+4, -0x1.d948157d4cbep+1}, 0x1.ac9a3dbb05333p-2, 0x1.ed5d0bc78a0cep-2,
     {0x1.13a121735dc8bp+4, -0x1.d948157cfaa1p+1}, {0x1.13a121735dc8bp+4, -0x1.d948157cfaa1p+1}},
    {{2926.2, 2568.1}, {-1651.3, 1811.2}, {2961.5, 4165.8}, {941.6, -521.1},
     {0x1.15da3cbdaeda7p+11, 0x1.32796c9d6f3ccp+11}, 0x1.3ab2422b8f4f2p-3, 0x1.767a67c903726p-2,
     {0x1.15da3cbdaeda6p+11, 0x1.32796c9d6f3ccp+11}, {0x1.15da3cbdaeda6p+11, 0x1.32796c9d6f3ccp+11}},
    {{-1594.93, -2396.16}, {1620.25, 2091.81}, {2535.2, 3302.3}, {-1050.69, -1598.86},
     {0x1.e58f60e1b77b8p+7, 0x1.5215b7d09c01p+7}, 0x1.24a536ec08352p-1, 0x1.4750e2a3eeacbp-1,
     {0x1.e58f60e1b7e29p+7, 0x1.5215b7d09c916p+7}, {0x1.e58f60e1b7e29p+7, 0x1.5215b7d09c916p+7}},
    {{-1507.23456, 2072.79609}, {-1518.70546, -1900.17808}, {-1505.08545, 2874.83251}, {-1517.26641, -1495.44032},
     {-0x1.796e922dcc3dp+10, 0x1.2e533dee9c1e4p+10}, 0x1.bd1df8c774fa1p-3, 0x1.864054b0b6f74p-2,
     {-0x1.796e922dcc3b8p+10, 0x1.2e533dee9e3p+10}, {-0x1.796e922dcc3b8p+10, 0x1.2e533dee9e3p+10}},
    {{1000080.29, 999989.32}, {1000065.63, 1000046.82}, {1000089.43, 1000008.69}, {1000027.49, 1000029.29},
     {0x1.e85141820db26p+19, 0x1.e849b9cb0a05dp+19}, 0x1.b41078fa6e401p-2, 0x1.fc9f8ffa3acd8p-3,
     {0x1.e85141820db28p+19, 0x1.e849b9cb0a058p+19}, {0x1.e85141820db28p+19, 0x1.e849b9cb0a058p+19}},
    {{999987.75, -1000058.374}, {1000037.767, -999983.225}, {999988.371, -1000057.337}, {1000043.472, -999974.728},
     {0x1.e84a8e8dc3729p+19, -0x1.e849278da17f1p+19}, 0x1.4ec88b75a7de7p-1, 0x1.2a1fa3ee9e1dep-1,
     {0x1.e84a8e8dc38dfp+19, -0x1.e849278da156p+19}, {0x1.e84a8e8dc38dfp+19, -0x1.e849278da156p+19}},
    {{1000036.10632, -1000099.17339}, {999942.90936, -999924.29715}, {1000041.35977, -1000109.03387},
     {999938.84504, -999916.66898},
     {0x1.e8455f0628e69p+19, -0x1.e846fec03d945p+19}, 0x1.39e518754ff9fp-1, 0x1.379a2af6eaf2cp-1,
     {0x1.e8455f062a704p+19, -0x1.e846fec040773p+19}, {0x1.e8455f062a704p+19, -0x1.e846fec040773p+19}},
    {{999936.35402, 999988.2769026}, {999969.5668288, 999933.832923}, {999932.5379276, 999994.5324159},
     {999969.0720233, 999934.644042},
     {0x1.e8407a56c2056p+19, 0x1.e845d2e340eecp+19}, 0x1.abd388400bb76p-4, 0x1.9862d1dc7bff3p-3,
     {0x1.e8407a5c44aacp+19, 0x1.e845d2da38896p+19}, {0x1.e8407a5c44aacp+19, 0x1.e845d2da38896p+19}},
    {{999999925.16, 999999983.86}, {999999949.15, 999999955.04}, {999999945.31, 999999974.36},
     {999999904.37, 999999969.29},
     {0x1.dcd64df1b2053p+29, 0x1.dcd64f27e28b2p+29}, 0x1.82605cce19aadp-2, 0x1.1596626ce164ep-2,
     {0x1.dcd64df1b2053p+29, 0x1.dcd64f27e28b2p+29}, {0x1.dcd64df1b2053p+29, 0x1.dcd64f27e28b2p+29}},
    {{999999938.5114, 1000000056.9749}, {999999959.5174, 1000000007.6443}, {999999940.7547, 1000000051.6985},
     {999999963.8667, 999999997.4371},
     {0x1.dcd64e8bca1f5p+29, 0x1.dcd650aeb2f13p+29}, 0x1.6cb0d4a84134fp-1, 0x1.19c3864294d62p-1,
     {0x1.dcd64e8bc8903p+29, 0x1.dcd650aeb69a4p+29}, {0x1.dcd64e8bc8903p+29, 0x1.dcd650aeb69a4p+29}},
    {{999999990.121672, 1000000094.06842}, {999999934.373102, 999999920.261773}, {999999983.464981, 1000000073.31506},
     {999999922.141745, 999999882.127681},
     {0x1.dcd64f1eaef32p+29, 0x1.dcd6512875fa5p+29}, 0x1.4fe299c38c383p-2, 0x1.8463d6b30c713p-3,
     {0x1.dcd64f1eb091fp+29, 0x1.dcd651287b078p+29}, {0x1.dcd64f1eb091fp+29, 0x1.dcd651287b078p+29}},
};

// The bits of a point, as a test reports them.
inline std::string Bits(const Point& p)
{
    std::ostringstream s;
    s << std::hexfloat << "(" << p.x << ", " << p.y << ")";
    return s.str();
}

} // namespace Croisements_Droites
