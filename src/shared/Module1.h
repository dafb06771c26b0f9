#pragma once
// State shared for the whole run by the shell, the main window, the column
// calculation, the drawing sheet and the take-off window, with its helpers.
// Single-threaded: plain variables, read and written directly.
#include "platform/Color.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class PageSetup;
}
class TPoteau;
class WDessin;

namespace Module1 {

// Site texts, for the sheets' title blocks.
inline std::string Nom_chantier;
inline std::string Num_chantier;
inline std::string Int_chantier;

inline std::int64_t Fc28 = 0; // MPa
inline std::int64_t FeE = 0;  // MPa
inline std::int64_t precedent_popupmenu1 = 0;
inline std::int64_t precedent_popupmenu2 = 0;

// The columns of the current sheet.
inline std::array<std::shared_ptr<TPoteau>, 3> MPoteaux;

inline double G = 0;     // MN
inline double Q = 0;     // MN
inline double Cf = 0;    // buckling coefficient
inline double Nu = 0;    // MN
inline double Ne = 0;    // MN
inline double S = 0;     // m2
inline double Lenda = 0; // slenderness
inline double Sa = 0;    // cm2
inline double rel = 0;   // cm2
inline double Alpha = 0;
inline double Br = 0; // m2
inline bool Button_Coupe = false;

inline std::shared_ptr<platform::PageSetup> MyPSetup;
inline bool Norme_Din = false;
inline bool Fl_Dessin_Cond = false;
inline std::int64_t Num_Poteau = 0;
inline std::string Client;
inline std::shared_ptr<WDessin> FDessin;
inline platform::Color grey;
inline std::int64_t Fi_Trans_Util = 0; // mm
inline std::int64_t PPopupMenu1 = 0;
inline std::int64_t PPopupMenu2 = 0;
inline std::int64_t PPopupMenu3 = 0;

// Every property back to its initial value: zero, false, empty, no object.
void Reset();

// Shown in place of a number too long for its field, in the main window
// and the take-off alike.
inline constexpr const char* kTropLong = "\u2260\u2260\u2260\u2260\u2260";

// x written with n decimals and the system's decimal mark.
std::string rtoa(double x, std::int64_t n);

// Shows the message of an error code and waits for the user.
void Erreur(std::int64_t n);

} // namespace Module1
