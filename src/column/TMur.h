#pragma once
#include <cstdint>

// One wall touching the column at one of its sixteen positions.
class TMur {
public:
    bool Fl_existe = false;        // the wall is there
    std::int64_t Nature_mur = 0;   // 1 concrete, 2 blocks
    double Epaisseur = 0;          // thickness, cm
    double Decalage = 0;           // offset, cm
};
