#include "drawing/geometry/FindSplineCrossings.h"

#include "drawing/geometry/Croisements_Ligne.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/geometry/Index_Aretes.h"
#include "platform/RuntimeErrors.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace Geometrie {

namespace {

// Whether a crossing lies between the ends of the segment from p0 to p1, up
// to the rounding slack jeu of its ends.
class Sur_Segment {
public:
    Sur_Segment(const Point& p0, const Point& p1, double jeu)
    {
        // Along the line, 1 is the segment's far end (a point's own line
        // has only 0 on it, and is measured in points); the slack is a
        // length turned into that measure.
        const bool point = p0 == p1;
        fin_ = point ? 0 : 1;
        jeu_ = jeu / (point ? 1 : Distance(p0, p1));
    }

    bool operator()(const Croisement& c) const { return c.t >= -jeu_ && c.t <= fin_ + jeu_; }

private:
    double fin_;
    double jeu_;
};

// How far beyond the segment's box an edge may lie and still give a
// crossing on it: a vertex within the rounding of positions of the line is
// on it, and a crossing within the slack of an end counts; a crossing with
// an edge nearly along the line, solved, may lie off the edge by some 1e-6
// of the shape's size. Ten thousand times that rounding: of the shape's
// size too, so that a motif far from the origin reads the edges it reads
// near it.
double Marge(const Point& p0, const Point& p1, const Echelle_Contour& echelle)
{
    return 1e4 * echelle.Jeu_Avec_Contour({p0, p1});
}

} // namespace

SplineCrossings FindSplineCrossings(double x1, double y1, double x2, double y2, const std::vector<Point>& contour)
{
    return FindSplineCrossings(x1, y1, x2, y2, contour, Echelle_Contour::De(contour));
}

SplineCrossings FindSplineCrossings(double x1, double y1, double x2, double y2, const std::vector<Point>& contour,
                                    const Echelle_Contour& echelle)
{
    const Point p0{x1, y1};
    const Point p1{x2, y2};
    SplineCrossings resultat;
    resultat.jeu = echelle.Jeu({p0, p1});
    const Sur_Segment surSegment(p0, p1, resultat.jeu);
    const std::vector<Croisement> croisements = Croisements_Contour(p0, p1, contour, echelle);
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
        return Distance(c, m) > echelle.Jeu({c, m});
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

SplineCrossings Croisements_Sur_Segment(double x1, double y1, double x2, double y2, const std::vector<Point>& contour,
                                        const Index_Aretes& index)
{
    const Point p0{x1, y1};
    const Point p1{x2, y2};
    const auto toutes = [&] {
        SplineCrossings x = FindSplineCrossings(x1, y1, x2, y2, contour);
        SplineCrossings sur;
        sur.OnSegment = std::move(x.OnSegment);
        sur.jeu = x.jeu;
        return sur;
    };
    if (!index.Liste() || !std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return toutes();
    if (!index.Pris_Pour(contour))
        throw platform::RuntimeException("the edge index is not taken for the outline");
    const double marge = Marge(p0, p1, index.Echelle());
    const Boite boite{std::min(x1, x2) - marge, std::min(y1, y2) - marge, std::max(x1, x2) + marge,
                      std::max(y1, y2) + marge};
    std::vector<std::size_t> aretes;
    if (!index.Aretes_Pres(boite, aretes))
        return toutes();
    SplineCrossings sur;
    sur.jeu = index.Echelle().Jeu({p0, p1});
    const Sur_Segment surSegment(p0, p1, sur.jeu);
    for (const Croisement& c : Croisements_Aretes(p0, p1, contour, aretes, index.Echelle()))
        if (surSegment(c))
            sur.OnSegment.push_back(c.pt);
    return sur;
}

} // namespace Geometrie
