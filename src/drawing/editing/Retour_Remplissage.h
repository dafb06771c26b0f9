#pragma once
// What a refused fill takes back besides the document's objects: the
// texture under construction, the result registers and the edge table the
// engine shares, the document's group count, its selection list and every
// object's flag, as they were when it was taken.
#include "drawing/base/Point.h"
#include "drawing/geometry/EquationDroite.h"

#include <cstdint>
#include <vector>

class WDessin;

class Retour_Remplissage {
public:
    explicit Retour_Remplissage(WDessin& doc);

    // Everything as it was; the objects beyond those there were keep their
    // flags.
    void Restaure();

private:
    WDessin& doc_;
    std::vector<double> gx_;
    std::vector<double> gy_;
    std::vector<EquationDroite> equations_;
    double registres_[4];
    std::int64_t groupes_;
    std::vector<Point> pts_sol_;
    std::vector<std::int64_t> selection_;
    std::int64_t nb_selected_;
    std::vector<bool> flags_;
};
