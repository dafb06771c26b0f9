#pragma once
// The parts that the records of the outlined objects share in the drawing
// file: a flag line, the dash block and the group block.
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

// "1" and the four lengths dl1, de1, dl2, de2 when dashed, else "0". A
// dashed object without a pattern is a run-time error, caught by the record's
// caller.
void Bloc_Pointille(platform::TextOutputStream& out, bool isPointille, const std::shared_ptr<TPointille>& motif);

// "1" and the group number (Num_Group[0]) when grouped, else "0".
void Bloc_Groupe(platform::TextOutputStream& out, bool isGrouped, const std::vector<std::int64_t>& numGroup);

// A text of the drawing file on its one line: line breaks and tabs become
// spaces, so that no text can shift the lines after it.
std::string Sur_Une_Ligne(std::string text);

} // namespace Enregistrement
