#pragma once
// A texture motif: segments in the motif's own frame (origin at its top-left
// corner, y downwards), repeated every Pasdeduplication.x across and
// Pasdeduplication.y down.
#include "drawing/base/Point.h"
#include "drawing/base/TLine.h"

#include <vector>

namespace platform {
class TextOutputStream;
}

class TTexture {
public:
    TTexture();
    virtual ~TTexture() = default;

    // Appends the segment from (x1, y1) to (x2, y2) after the others.
    virtual void New_Line(double x1, double y1, double x2, double y2);
    // The motif one value a line, as the CAD application's preference files
    // hold it: the last segment index ("-1" for no segment), the two steps,
    // then x1, y1, x2, y2 of each segment. No stream is a run-time error.
    virtual void Fichier_Texte(platform::TextOutputStream* flux) const;

    Point Pasdeduplication;
    std::vector<TLine> TabLines;
};
