#pragma once
// The parts that the records of the objects share in the drawing file: the
// opening lines, the two points, a flag line, the dash block, the group block
// and the closing lines.
#include "drawing/base/Point.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class TextOutputStream;
}
class TPointille;

namespace Enregistrement {

// "1" or "0".
const char* Drapeau(bool on);

// x then y of LPoints 0 and 1, one number a line.
void Deux_Points(platform::TextOutputStream& out, const std::vector<Point>& points);

// The upper bound of a vertex list (-1 when empty), then x and y of each
// vertex, one number a line.
void Liste_Points(platform::TextOutputStream& out, const std::vector<Point>& points);

// The opening of an outlined object's record: its type, its width, its
// scale, its colour number, then its two points.
void Entete(platform::TextOutputStream& out, const char* type, double epTrait, double echObj, std::int64_t cLine,
            const std::vector<Point>& points);

// "1" and the four lengths dl1, de1, dl2, de2 when dashed, else "0". A
// dashed object without a pattern is a run-time error, caught by the record's
// caller.
void Bloc_Pointille(platform::TextOutputStream& out, bool isPointille, const std::shared_ptr<TPointille>& motif);

// "1" and the group number (Num_Group[0]) when grouped, else "0".
void Bloc_Groupe(platform::TextOutputStream& out, bool isGrouped, const std::vector<std::int64_t>& numGroup);

// The close of every record but a line's: the group block, "0" where a
// line's record has its arrow flag, then the layer index.
void Fin_Sans_Fleche(platform::TextOutputStream& out, bool isGrouped, const std::vector<std::int64_t>& numGroup,
                     std::int64_t numLayer);

// A text of the drawing file on its one line: line breaks and tabs become
// spaces, so that no text can shift the lines after it.
std::string Sur_Une_Ligne(std::string text);

} // namespace Enregistrement
