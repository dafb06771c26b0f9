// The program's preferences file "PilxPref": eighteen lines written at quit,
// the first fourteen read at start-up. The format is fixed: files written by
// earlier versions of the program read the same, and the other way round.
#include "app/Pilarix.h"

#include "column/Module1_Poteaux.h"
#include "column/Poteaux.h"
#include "platform/Desktop.h"
#include "platform/FolderItem.h"
#include "platform/MenuItem.h"
#include "platform/MessageBox.h"
#include "platform/Numbers.h"
#include "platform/PopupMenu.h"
#include "platform/RuntimeErrors.h"
#include "platform/TextInputStream.h"
#include "platform/TextOutputStream.h"
#include "shared/Menu.h"
#include "shared/Module1.h"
#include "takeoff/WMetre.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace {

platform::FolderItem preferencesFile()
{
    return platform::FolderItem::PreferencesFolder().Child("PilxPref");
}

// The file holds eighteen short lines; anything much larger is not ours.
constexpr std::uintmax_t kMaxBytes = 1 << 20;

bool checked(const char* name)
{
    return platform::Deref(Menu::Instance().Item(name), name).Checked();
}

void mark(const char* name)
{
    platform::Deref(Menu::Instance().Item(name), name).SetChecked(true);
}

// The code of the marked item of a group, 1 for the first; a group with no
// mark (never the case after start-up) keeps the default choice.
const char* groupCode(std::initializer_list<const char*> items, const char* fallback)
{
    int code = 1;
    for (const char* name : items) {
        if (checked(name))
            return code == 1 ? "1" : code == 2 ? "2" : "3";
        ++code;
    }
    return fallback;
}

// A line read as a typed number, truncated toward zero; an empty line (or
// one past the end of the file) gives 0.
std::int64_t readValue(platform::TextInputStream& in)
{
    const double value = std::trunc(platform::ParseNumber(in.ReadLine()));
    constexpr double limit = 9.0e18; // inside the range of a 64-bit whole number
    return static_cast<std::int64_t>(std::clamp(value, -limit, limit));
}

// A row the pop-up does not have would leave it without a selection.
void selectStoredRow(platform::PopupMenu& popup, std::int64_t row)
{
    popup.SetSelectedRow(row >= 0 && row < popup.RowCount() ? static_cast<int>(row) : 0);
}

// Kept where the user can reach it, whatever screen the file was written on.
int onScreen(std::int64_t position, int extent, int screenExtent)
{
    const std::int64_t highest = std::max(0, screenExtent - extent);
    return static_cast<int>(std::clamp<std::int64_t>(position, 0, highest));
}

} // namespace

void Pilarix::Ecrit_Preferences()
{
    if (!Ecrit_Options())
        // The options would be lost unseen: the next start would show the
        // defaults, or the options of the last file that was written whole.
        platform::MessageBox("Les options n'ont pas pu \u00eatre enregistr\u00e9es dans le fichier "
                             "\u00ab PilxPref \u00bb.");
}

bool Pilarix::Ecrit_Options()
{
    auto out = platform::TextOutputStream::Create(preferencesFile());
    if (!out)
        return false;
    const auto placement = WMetre::LastPlacement().value_or(WMetre::Placement{});
    out->WriteLine(Module1::Norme_Din ? "1" : "0");
    out->WriteLine(Module1::Fl_Dessin_Cond ? "1" : "0");
    out->WriteLine(groupCode({"OptionsDimensionnement", "OptionsCalculaciers", "OptionsCalculcharge"}, "2"));
    out->WriteLine(groupCode({"OptionsDessinimp", "OptionsDessinecran"}, "2"));
    out->WriteLine(groupCode({"PoteauxBatiment", "PoteauxAutres"}, "1"));
    out->WriteLine(groupCode({"Avant90jours", "Avant28jours", "Apres90jours"}, "3"));
    out->WriteLine(groupCode({"ChargesEnTonnes", "ChargesEnMegaNewton"}, "2"));
    out->WriteLine(Module1::rtoa(static_cast<double>(Module1::PPopupMenu1), 0));
    out->WriteLine(Module1::rtoa(static_cast<double>(Module1::PPopupMenu2), 0));
    out->WriteLine(Module1::rtoa(static_cast<double>(Module1::PPopupMenu3), 0));
    out->WriteLine(Module1::rtoa(static_cast<double>(Module1::Fi_Trans_Util), 0));
    out->WriteLine(Module1::rtoa(placement.left, 0));
    out->WriteLine(Module1::rtoa(placement.top, 0));
    out->WriteLine(placement.visible ? "1" : "0");
    for (const char* unused : {"15", "70", "80", "70"})
        out->WriteLine(unused);
    return out->Close();
}

void Pilarix::Init_Preferences()
{
    Module1::Norme_Din = false;
    Module1::Fi_Trans_Util = 6;
    for (const char* name : {"OptionsCalculaciers", "OptionsDessinecran", "PoteauxBatiment", "Apres90jours",
                             "ChargesEnMegaNewton"})
        mark(name);
    // The main window's first use opens it, after the marks are in place.
    Poteaux& main = Poteaux::Instance();
    main.PopupMenu1().SetSelectedRow(0);
    main.PopupMenu2().SetSelectedRow(0);
    main.PopupMenu3().SetSelectedRow(0);
}

void Pilarix::Lit_Preferences()
{
    const platform::FolderItem file = preferencesFile();
    platform::TextOutputStream::RemoveLeftovers(file);
    auto in = file.Exists() ? platform::TextInputStream::Open(file, kMaxBytes) : nullptr;
    if (!in) {
        Init_Preferences();
    } else {
        Module1::Norme_Din = readValue(*in) == 1;
        readValue(*in); // the condensed sheet is never restored

        const std::int64_t mode = readValue(*in);
        mark(mode == 1 ? "OptionsDimensionnement" : mode == 3 ? "OptionsCalculcharge" : "OptionsCalculaciers");
        mark(readValue(*in) == 1 ? "OptionsDessinimp" : "OptionsDessinecran");
        mark(readValue(*in) == 1 ? "PoteauxBatiment" : "PoteauxAutres");
        const std::int64_t age = readValue(*in);
        mark(age == 1 ? "Avant90jours" : age == 2 ? "Avant28jours" : "Apres90jours");
        mark(readValue(*in) == 1 ? "ChargesEnTonnes" : "ChargesEnMegaNewton");

        // The main window opens here, after every mark is in place.
        Poteaux& main = Poteaux::Instance();
        selectStoredRow(main.PopupMenu1(), readValue(*in));
        selectStoredRow(main.PopupMenu2(), readValue(*in));
        selectStoredRow(main.PopupMenu3(), readValue(*in));

        Module1::Fi_Trans_Util = readValue(*in);

        WMetre& metre = WMetre::Instance();
        const platform::ScreenSize screen = platform::MainScreenSize();
        const std::int64_t left = readValue(*in);
        const std::int64_t top = readValue(*in);
        metre.SetPosition(onScreen(left, metre.Width(), screen.width), onScreen(top, metre.Height(), screen.height));
        if (readValue(*in) == 1) {
            metre.Show();
            platform::Deref(Menu::Instance().Item("MAfficheMetre")).SetText("Fermer le m\u00e9tr\u00e9");
        }

        Module1::Change_Unite();
        Module1::Flamb();
    }
    Module1::precedent_popupmenu1 = Poteaux::Instance().PopupMenu1().SelectedRow();
    Module1::precedent_popupmenu2 = Poteaux::Instance().PopupMenu2().SelectedRow();
    Module1::Num_Poteau = 0;
    Module1::Fl_Dessin_Cond = false;
}
