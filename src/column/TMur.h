#pragma once
#include <cstdint>

// One wall touching the column at one of its sixteen positions. A wall just
// made holds false and zeros until its column's Init_TPoteau runs.
class TMur {
public:
    bool Fl_existe = false;      // a wall stands at this position
    std::int64_t Nature_mur = 0; // 1 concrete wall, 2 block wall (hatched in the section)
    double Epaisseur = 0;        // thickness, cm
    double Decalage = 0;         // offset at its position, cm
};
