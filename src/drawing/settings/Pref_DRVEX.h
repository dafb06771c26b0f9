#pragma once
// The reader of the CAD application's preference files: at start-up the
// drawing settings are taken over from the newest file the user has, over the
// defaults of WDModule1::Init_Defauts. The files belong to the CAD
// application and are never written here.
//
// Lines are counted, never searched: a line's position alone says what it
// holds, and the layout depends on the version named on the first line. A
// file of another program must never stop this one, so a file that is cut
// short, damaged or unreadable leaves whatever it does not give at its
// default, and the sanity rules run in every case.
#include "platform/FolderItem.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class TextInputStream;
}

namespace Pref_DRVEX {

// Candidate names in the Preferences folder, newest first.
inline constexpr std::array<const char*, 4> Noms_Fichiers = {
    "DravexPrefV3.50", "DravexPrefV3.10", "DravexPrefV3", "DravexPref"};

// Damage guards, far above what a real file holds: a count line beyond them
// is taken for a damaged file, and reading stops there.
inline constexpr std::int64_t Max_Angles = 10000;
inline constexpr std::int64_t Max_Segments = 100000;
// A file larger than this is not opened, and counts as unreadable. A real
// file is a few kilobytes; the whole file is read at start-up, which one of
// hundreds of megabytes (within the counts above) would hold up for seconds.
inline constexpr std::uintmax_t Max_Octets = std::uintmax_t{4} << 20;

enum class Lecture {
    Aucun_Fichier, // no candidate in the folder
    Illisible,     // a candidate exists but is no plain file of a sensible
                   // size, or cannot be opened
    Non_Reconnu,   // its first line names no known version
    Complete,      // read to its last line
    Interrompue,   // it ended early or held an impossible count
};

// The whole start-up step: the newest candidate of the Preferences folder is
// read, then the sanity rules run, whether a file was read or not.
Lecture Lit_Pref_DRVEX();

// The first candidate that exists in `dossier`; the later ones are not
// looked at.
std::optional<platform::FolderItem> Fichier_Pref(const platform::FolderItem& dossier);

// Reads a preference file's lines over the current settings, from a stream
// or from text in memory (lines end with LF, CRLF or CR). The settings and
// the tables must have their defaults. No sanity rules.
Lecture Lit_Flux(platform::TextInputStream& flux);
Lecture Lit_Texte(std::string_view texte);

// A scale of 0 or less becomes 1; a grid unit that the CAD application does
// not know resets the grid and unit settings.
void Regles_Sanite();

// A text line of a file as UTF-8: the line itself when it is valid UTF-8,
// else its bytes taken as Latin-1, as older files were written.
std::string Texte_UTF8(std::string_view ligne);

} // namespace Pref_DRVEX
