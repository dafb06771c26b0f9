#include "drawing/geometry/FindSplineCrossings.h"

#include "drawing/geometry/Coupe_Ligne.h"
#include "drawing/geometry/Croisements_Ligne.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/geometry/Tolerances.h"

#include <algorithm>
#include <cstddef>

namespace Geometrie {

SplineCrossings FindSplineCrossings(double x1, double y1, double x2, double y2, const std::vector<Point>& contour)
{
    const Point p0{x1, y1};
    const Point p1{x2, y2};
    SplineCrossings resultat;
    // Along the line, 1 is the segment's far end (a point's own line has
    // only 0 on it, and is measured in points); the slack is a length turned
    // into that measure.
    const bool point = p0 == p1;
    const double fin = point ? 0 : 1;
    const double jeu = Jeu_Coupe(p0, p1) / (point ? 1 : Distance(p0, p1));
    const auto surSegment = [&](const Croisement& c) { return c.t >= -jeu && c.t <= fin + jeu; };
    const std::vector<Croisement> croisements = Croisements_Contour(p0, p1, contour);
    // Sized once: a trimming or a hatch finds these once a line.
    const auto sur = static_cast<std::size_t>(std::count_if(croisements.begin(), croisements.end(), surSegment));
    resultat.OnSegment.reserve(sur);
    resultat.Outside.reserve(croisements.size() - sur);
    // Crossings within the rounding of each other are one, the first found:
    // two edges crossing each other on the line give that point twice, each
    // copy rounded its own way, and the line's two ends must not take one
    // copy each.
    bool debutChoisi = false;
    bool finChoisie = false;
    const auto autre = [&](const Point& c, bool choisi, std::int64_t i) {
        if (!choisi)
            return true;
        const Point& m = resultat.Outside[static_cast<std::size_t>(i)];
        return Distance(c, m) > Tolerance::Jeu({c.x, c.y, m.x, m.y});
    };
    for (const Croisement& c : croisements) {
        if (surSegment(c)) {
            resultat.OnSegment.push_back(c.pt);
            continue;
        }
        const auto j = static_cast<std::int64_t>(resultat.Outside.size());
        resultat.Outside.push_back(c.pt);
        const double d0 = Distance(c.pt, p0);
        if (resultat.dStart > d0 && autre(c.pt, debutChoisi, resultat.iStart)) {
            resultat.dStart = d0;
            resultat.iStart = j;
            debutChoisi = true;
        }
        const double d1 = Distance(c.pt, p1);
        if (resultat.dEnd > d1 && autre(c.pt, finChoisie, resultat.iEnd)) {
            resultat.dEnd = d1;
            resultat.iEnd = j;
            finChoisie = true;
        }
    }
    return resultat;
}

} // namespace Geometrie
