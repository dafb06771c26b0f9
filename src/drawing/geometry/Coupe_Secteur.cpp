#include "drawing/geometry/Coupe_Secteur.h"

#include "drawing/base/Compte_Travail.h"
#include "drawing/geometry/Decoupe_Generique.h"
#include "drawing/geometry/Echelle_Contour.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/geometry/Intersection_Ligne_Forme.h"
#include "drawing/geometry/Tolerances.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace Geometrie {

namespace {

// The cases of one pair. Each answers false where it does not apply, and the
// pair then goes to the plain clipping.
class Cas {
public:
    Cas(const Point& A, const Point& B, const std::vector<Point>& H, double tol, double tolPixels,
        const Echelle_Contour& echelle, Coupe_Paire& sortie)
        : A_(A), B_(B), H_(H), code_(static_cast<std::int64_t>(H.size()) - 1), tol_(tol), tolPixels_(tolPixels),
          echelle_(echelle), a_(sortie.enPlace.a), b_(sortie.enPlace.b), sortie_(sortie)
    {
    }

    bool Efface_Dedans(bool bDedans, bool aDedans)
    {
        if (bDedans && aDedans)
            return Dedans_Deux_Bouts();
        if (bDedans || aDedans)
            return Dedans_Un_Bout(bDedans ? b_ : a_);
        return Dedans_Aucun_Bout();
    }

    bool Efface_Dehors(bool bDedans, bool aDedans)
    {
        if (bDedans && aDedans)
            return Dehors_Deux_Bouts();
        if (bDedans || aDedans)
            return Dehors_Un_Bout(bDedans ? a_ : b_);
        return Dehors_Aucun_Bout();
    }

private:
    // Hit j is listed and lies on the segment from p to q.
    bool Sur(std::int64_t j, double tol, const Point& p, const Point& q) const
    {
        return j <= code_ && Sur_Segment(H(j), p, q, tol, echelle_);
    }
    bool Sur(std::int64_t j, double tol) const { return Sur(j, tol, B_, A_); }
    const Point& H(std::int64_t j) const { return H_[static_cast<std::size_t>(j)]; }
    void Ajoute(const Point& a, const Point& b) { sortie_.ajouts.push_back({a, b}); }

    // Two cuts p and q: the one nearer depuis (p when it lies between depuis
    // and q) becomes the first end, and the piece from the other to bout is
    // appended.
    void Partage(const Point& p, const Point& q, const Point& depuis, const Point& bout, double tol)
    {
        const bool pDabord = Sur_Segment(p, depuis, q, tol, echelle_);
        Ajoute(pDabord ? q : p, bout);
        a_ = pDabord ? p : q;
    }

    // The hits on the segment, in list order.
    std::vector<std::int64_t> Sur_Le_Segment() const
    {
        std::vector<std::int64_t> pos;
        for (std::int64_t j = 0; j <= code_; ++j)
            if (Sur(j, tol_))
                pos.push_back(j);
        return pos;
    }

    bool Dedans_Deux_Bouts()
    {
        if (code_ < 2) {
            sortie_.retiree = true;
            return true;
        }
        if (code_ < 3)
            return false;
        const bool s2 = Sur(2, tol_);
        const bool s3 = Sur(3, tol_);
        if (!s2 && !s3) {
            sortie_.retiree = true;
            return true;
        }
        if (!(s2 && s3))
            return false;
        b_ = H(2);
        a_ = H(3);
        return true;
    }

    bool Dedans_Un_Bout(Point& bout)
    {
        const std::vector<std::int64_t> pos = Sur_Le_Segment();
        if (pos.empty())
            return false;
        if (pos.size() < 2) {
            bout = H(pos[0]);
            return true;
        }
        if (code_ < 2 || (code_ == 2 && Sur(2, tol_)))
            return false;
        if (code_ == 3 && Sur(2, tol_) && Sur(3, tol_))
            Ajoute(H(2), H(3));
        const Point* fin = nullptr;
        for (std::int64_t j = 0; j <= 1; ++j) {
            if (Sur(j, tol_, b_, a_)) {
                bout = H(j);
                fin = &H(j);
            }
        }
        return fin != nullptr;
    }

    bool Dedans_Aucun_Bout()
    {
        const std::vector<std::int64_t> pos = Sur_Le_Segment();
        if (pos.empty())
            return true;
        if (pos.size() != 2 && pos.size() != 4)
            return false;
        Partage(H(pos[0]), H(pos[1]), B_, A_, tol_);
        if (pos.size() == 4)
            Ajoute(H(2), H(3));
        return true;
    }

    bool Dehors_Deux_Bouts()
    {
        if (code_ < 2)
            return true;
        if (code_ < 3)
            return false;
        const bool s3 = Sur(3, tol_);
        if (!s3)
            return !Sur(2, tol_);
        if (!Sur(2, tol_))
            return false;
        Partage(H(3), H(2), B_, A_, tol_);
        return true;
    }

    bool Dehors_Un_Bout(Point& dehors)
    {
        if (code_ < 2) {
            if (Sur(0, tol_))
                dehors = H(0);
            else if (Sur(1, tol_))
                dehors = H(1);
            else
                return false;
            return true;
        }
        const bool s0 = Sur(0, tolPixels_);
        const bool s1 = Sur(1, tolPixels_);
        if (!s0 && !s1) {
            if (Sur(2, tolPixels_))
                dehors = H(2);
            else if (Sur(3, tolPixels_))
                dehors = H(3);
            else
                return false;
            return true;
        }
        dehors = s0 ? H(0) : H(1);
        if (!Sur(2, tolPixels_))
            return true;
        if (!Sur(3, tolPixels_))
            return false;
        const Point a = a_;
        Partage(H(3), H(2), B_, a, tolPixels_);
        return true;
    }

    bool Dehors_Aucun_Bout()
    {
        std::int64_t premier = 0;
        while (premier <= code_ && !Sur(premier, tol_))
            ++premier;
        if (premier > code_) {
            sortie_.retiree = true;
            return true;
        }
        const bool s0 = premier == 0;
        const bool s1 = Sur(1, tolPixels_);
        if (s0 && s1) {
            b_ = H(0);
            a_ = H(1);
            if (code_ < 3)
                return true;
            if (!Sur(2, tolPixels_) || !Sur(3, tolPixels_))
                return false;
            Partage(H(3), H(2), H(0), H(1), tolPixels_);
            return true;
        }
        if (code_ < 3 || (!s0 && !s1))
            return false;
        b_ = s0 ? H(0) : H(1);
        if (Sur(3, tolPixels_))
            a_ = H(3);
        else if (Sur(2, tolPixels_))
            a_ = H(2);
        else
            return false;
        return true;
    }

    const Point A_;
    const Point B_;
    const std::vector<Point>& H_;
    const std::int64_t code_;
    const double tol_;
    const double tolPixels_;
    const Echelle_Contour& echelle_;
    Point& a_;
    Point& b_;
    Coupe_Paire& sortie_;
};

} // namespace

Echelle_Contour Echelle_Cercle(const Secteur& s)
{
    Echelle_Contour e;
    e.Etend({s.cx - s.r, s.cy - s.r});
    e.Etend({s.cx + s.r, s.cy + s.r});
    return e;
}

void Coupe_Secteur(const Point& A, const Point& B, const Secteur& secteur, bool eraseInside, bool eraseOutside,
                   double tol, double tolPixels, std::vector<Point>& Pts_Sol, Coupe_Paire& sortie)
{
    Compte_Travail::Compte(Compte_Travail::Etape::Forme, 1);
    sortie.Debut(A, B);
    Pts_Sol.clear();
    for (const Croisement& c : Croisements_Arc(B, A, secteur, true, tolPixels))
        Pts_Sol.push_back(c.pt);
    if (Pts_Sol.empty()) {
        sortie.retiree = eraseOutside;
        return;
    }
    const auto dedans = [&](double x, double y) {
        return Point_In_Arc(x, y, secteur.cx, secteur.cy, secteur.r, secteur.debut, secteur.balayage);
    };
    // The hits are judged on the pair at the rounding of positions of the
    // circle's own size: that of the coordinates took, at 1e8, a hit a
    // tenth of a point beyond an end for one on the pair, and cut a line at
    // it.
    const Echelle_Contour echelle = Echelle_Cercle(secteur);
    if (Croisements_Separes(Pts_Sol, A, B, secteur)) {
        const bool bDedans = dedans(B.x, B.y);
        const bool aDedans = dedans(A.x, A.y);
        Cas cas(A, B, Pts_Sol, tol, tolPixels, echelle, sortie);
        if (eraseInside ? cas.Efface_Dedans(bDedans, aDedans) : cas.Efface_Dehors(bDedans, aDedans))
            return;
    }
    // A crossing at an end of the arc can be lost to rounding (the circle's
    // root a hair outside the angles): the plain clipping cuts at the whole
    // circle and the radii's whole lines as well, which holds every
    // crossing, and the pieces' middles decide. Crossings are one with an
    // end or with each other at the same rounding: that of the coordinates
    // made one, at 1e9, a crossing with the arc and the end of a line lying
    // along a radius half a point beyond it.
    std::vector<Point> coupes = Coupures_Secteur(A, B, secteur);
    coupes.insert(coupes.end(), Pts_Sol.begin(), Pts_Sol.end());
    Decoupe_Generique(A, B, coupes, dedans, eraseInside, eraseOutside, echelle.Jeu({A, B}), sortie);
}

} // namespace Geometrie
