#include "takeoff/WMetre.h"

#include "platform/Application.h"
#include "platform/Desktop.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/Numbers.h"
#include "platform/PushButton.h"
#include "platform/RuntimeErrors.h"
#include "platform/TextField.h"
#include "shared/Module1.h"
#include "takeoff/DMetre.h"

#include <cmath>
#include <utility>

namespace {

// The window's content width, in points.
constexpr int kLargeur = 292;
constexpr int kGaucheListe = 2;
// The list's columns: name, count, steel, concrete.
constexpr int kColonnes[4] = {90, 50, 66, 66};

std::optional<WMetre::Placement>& closedPlacement()
{
    static std::optional<WMetre::Placement> placement;
    return placement;
}

} // namespace

WMetre::WMetre()
{
    Layout();
    CreateControls();
}

WMetre& WMetre::Instance()
{
    return platform::SharedInstance<WMetre>::Get();
}

WMetre* WMetre::Existing()
{
    return platform::SharedInstance<WMetre>::Existing();
}

std::optional<WMetre::Placement> WMetre::LastPlacement()
{
    if (WMetre* open = Existing())
        return Placement{open->Left(), open->Top(), open->Visible()};
    return closedPlacement();
}

void WMetre::Layout()
{
    SetTitle(kTitre);
    SetKind(Kind::Floating);
    SetSize(kLargeur, 300);
    SetCloseBox(false);
    SetMinimizeBox(true);
    SetVisibleOnOpen(false);
}

void WMetre::CreateControls()
{
    _CreateControls0();
}

void WMetre::_CreateControls0()
{
    // A name such as "Poteau P12-A" and every quantity up to 999999.99, in
    // the list and in the totals, show whole: the list spans the window to
    // give its columns that room (the vertical scroll bar included), and the
    // entry row, the captions and the totals stand under and over the
    // columns they belong to.
    int x[4];
    x[0] = kGaucheListe + 1; // inside the list's border
    for (int c = 1; c < 4; ++c)
        x[c] = x[c - 1] + kColonnes[c - 1];
    constexpr int kCellMargin = 3; // a cell's text starts this far in

    int tab = 0;
    auto label = [&](const char* name, const char* text, int left, int top, int width, bool visible = true) {
        auto& l = Create<platform::Label>(name);
        l.SetBounds(left, top, width, 20);
        l.SetText(text);
        l.SetVisible(visible);
        l.SetTabIndex(tab++);
    };
    auto field = [&](const char* name, int column) {
        auto& f = Create<platform::TextField>(name);
        f.SetBounds(x[column] + 1, 199, kColonnes[column] - 2, 22);
        f.SetTabIndex(tab++);
    };
    label("StaticText1", "Nom", x[0] + kCellMargin, 0, 30);
    field("EditField1", 0);
    field("EditField2", 1);
    field("EditField3", 2);
    field("EditField4", 3);
    auto& button = Create<platform::PushButton>("PushButton1");
    button.SetBounds(4, 225, 58, 22);
    button.SetCaption("Ajouter");
    button.SetDefault(true);
    button.SetTabIndex(tab++);
    auto& list = Create<platform::ListBox>("ListBox1");
    list.SetBounds(kGaucheListe, 20, kLargeur - 2 * kGaucheListe, 176);
    list.SetColumnCount(4);
    list.SetColumnWidths({kColonnes[0], kColonnes[1], kColonnes[2], kColonnes[3]});
    list.SetTabIndex(tab++);
    label("StaticText16", "Modifier", 6, 175, 49, false);
    label("StaticText17", "Ajouter", 7, 192, 49, false);
    label("StaticText2", "Nb", x[1] + kCellMargin, 0, 29);
    label("StaticText3", "Acier", x[2] + kCellMargin, 0, 38);
    label("StaticText4", "B\u00e9ton", x[3] + kCellMargin, 0, 38);
    const int valueWidth = kColonnes[2] - kCellMargin;
    label("StaticText5", "Totaux :", 4, 253, x[2] - 4);
    label("StaticText6", "", x[2] + kCellMargin, 253, valueWidth);
    label("StaticText7", "", x[3] + kCellMargin, 253, valueWidth);
    label("StaticText8", "Ratio :", 4, 275, x[2] - 4);
    label("StaticText9", "", x[2] + kCellMargin, 275, valueWidth);
    label("StaticText10", "kg/m3", x[3] + kCellMargin, 275, 36);

    // A quantity beyond the room of its column or label shows the main
    // window's mark of a result that does not fit, never cut into another
    // number; the cells and the labels keep the numbers that the file, the
    // clipboard and the printed take-off read.
    for (int c = 1; c < 4; ++c)
        list.SetMarkWhenTooLong(c, Module1::kTropLong);
    for (const char* total : {"StaticText6", "StaticText7", "StaticText9"})
        ControlNamed<platform::Label>(total).SetMarkWhenTooLong(Module1::kTropLong);

    button.Pressed = [this] { PushButton1_Pressed(); };
    list.MouseExit = [this] { ListBox1_MouseExit(); };
    list.MouseEnter = [this] { ListBox1_MouseEnter(); };
    list.DoublePressed = [this] { ListBox1_DoublePressed(); };
    list.SelectionChanged = [this] { ListBox1_SelectionChanged(); };
}

platform::Label& WMetre::StaticText1() const { return ControlNamed<platform::Label>("StaticText1"); }
platform::TextField& WMetre::EditField1() const { return ControlNamed<platform::TextField>("EditField1"); }
platform::TextField& WMetre::EditField2() const { return ControlNamed<platform::TextField>("EditField2"); }
platform::TextField& WMetre::EditField3() const { return ControlNamed<platform::TextField>("EditField3"); }
platform::TextField& WMetre::EditField4() const { return ControlNamed<platform::TextField>("EditField4"); }
platform::PushButton& WMetre::PushButton1() const { return ControlNamed<platform::PushButton>("PushButton1"); }
platform::ListBox& WMetre::ListBox1() const { return ControlNamed<platform::ListBox>("ListBox1"); }
platform::Label& WMetre::StaticText16() const { return ControlNamed<platform::Label>("StaticText16"); }
platform::Label& WMetre::StaticText17() const { return ControlNamed<platform::Label>("StaticText17"); }
platform::Label& WMetre::StaticText2() const { return ControlNamed<platform::Label>("StaticText2"); }
platform::Label& WMetre::StaticText3() const { return ControlNamed<platform::Label>("StaticText3"); }
platform::Label& WMetre::StaticText4() const { return ControlNamed<platform::Label>("StaticText4"); }
platform::Label& WMetre::StaticText5() const { return ControlNamed<platform::Label>("StaticText5"); }
platform::Label& WMetre::StaticText6() const { return ControlNamed<platform::Label>("StaticText6"); }
platform::Label& WMetre::StaticText7() const { return ControlNamed<platform::Label>("StaticText7"); }
platform::Label& WMetre::StaticText8() const { return ControlNamed<platform::Label>("StaticText8"); }
platform::Label& WMetre::StaticText9() const { return ControlNamed<platform::Label>("StaticText9"); }
platform::Label& WMetre::StaticText10() const { return ControlNamed<platform::Label>("StaticText10"); }

void WMetre::Event_Opening()
{
    PAcier = 0;
    VBeton = 0;
    Fm = 0;
    Modif_en_cours = false;
    Est_Modifie = false;
}

void WMetre::PushButton1_Pressed()
{
    // Each quantity is written back evaluated, the count as a whole number.
    // A value that is not finite (a division by zero) would poison the
    // totals and the file: its field keeps the expression as typed, for the
    // user to mend, and the row is refused.
    bool finies = true;
    const std::pair<platform::TextField*, std::int64_t> quantites[] = {
        {&EditField2(), 0}, {&EditField3(), 2}, {&EditField4(), 2}};
    for (const auto& [champ, decimales] : quantites) {
        const double valeur = Evalue(champ->Text());
        if (std::isfinite(valeur))
            champ->SetText(Module1::rtoa(valeur, decimales));
        else
            finies = false;
    }
    // A count beyond the 64-bit range reads as 0, and is refused with the
    // counts below 1.
    const std::int64_t n = platform::WholeNumber(platform::ParseNumber(EditField2().Text()));
    if (finies && n >= 1) {
        Ajoute_ligne();
        Calcul_Totaux();
    } else {
        platform::Beep();
    }
    EditField1().SetFocus();
}

void WMetre::Ajoute_ligne()
{
    platform::ListBox& liste = ListBox1();
    std::int64_t r = 0;
    if (Modif_en_cours) {
        r = Row_Modif;
        liste.SetCellItalic(static_cast<int>(r), 0, false);
        // Cleared before the deselection, whose selection-change event must
        // find no modification under way.
        Modif_en_cours = false;
        liste.SetSelected(static_cast<int>(r), false);
        PushButton1().SetCaption(StaticText17().Text());
    } else {
        r = liste.RowCount();
        liste.AddRow({""});
    }
    const int ligne = static_cast<int>(r);
    liste.SetCell(ligne, 0, EditField1().Text());
    liste.SetCell(ligne, 1, EditField2().Text());
    liste.SetCell(ligne, 2, EditField3().Text());
    liste.SetCell(ligne, 3, EditField4().Text());
    EditField1().SetText("");
    EditField2().SetText("");
    EditField3().SetText("");
    EditField4().SetText("");
    LignesModifiees();
}

void WMetre::LignesModifiees()
{
    Est_Modifie = true;
    reponseSession_ = 0;
    // A quit answered during a print ends the program only once the print
    // is over, and rows may be added meanwhile: the answer was not about
    // them, and the closing asks again.
    invite_ = false;
}

void WMetre::AjouteAuto(const std::string& nom, std::int64_t nombre, double pda, double vbeton)
{
    EditField1().SetText(nom);
    EditField2().SetText(std::to_string(nombre));
    EditField3().SetText(Module1::rtoa(pda, 3));
    EditField4().SetText(Module1::rtoa(vbeton, 3));
    EditField1().SetFocus();
}

bool WMetre::Event_CancelClosing(bool appQuitting)
{
    if (!appQuitting) {
        Hide();
        return true;
    }
    // A quit that may be given up offers Escape as the way back, the rows
    // kept; one that may not (the crash report, the session's end) waits for
    // a button, unless this is the end of the logout whose question was
    // answered for these rows.
    const auto* app = platform::Application::Instance();
    const bool repondu = app && app->SessionAnswerHolds(reponseSession_);
    const Demande demande = !app || app->QuitMayBeRefused() ? Demande::Quit : Demande::Fermeture;
    if (!repondu && !Propose_Enregistrement(demande))
        return true;
    invite_ = true;
    return false;
}

bool WMetre::HasUnsavedWork() const
{
    return Est_Modifie && ListBox1().RowCount() > 0;
}

bool WMetre::Event_CommitData()
{
    const bool repondu = Propose_Enregistrement(Demande::Session);
    const auto* app = platform::Application::Instance();
    reponseSession_ = repondu && app ? app->SessionSaves() : 0;
    return repondu;
}

void WMetre::Event_Closing()
{
    // The preferences are written after the windows have closed: they keep
    // the place and visibility the window had, not a new window's. A window
    // never shown keeps the place it would have opened at, beside the main
    // window, and not a corner of the screen that nobody chose.
    Place();
    closedPlacement() = Placement{Left(), Top(), Visible()};
    ListBox1_MouseExit();
    if (!invite_)
        Propose_Enregistrement(Demande::Fermeture);
}

bool WMetre::Propose_Enregistrement(Demande demande)
{
    if (!Est_Modifie)
        return true;
    if (ListBox1().RowCount() <= 0)
        return true;
    const bool annulable = demande != Demande::Fermeture;
    // The rows are stored nowhere else. A save or a print given up, or a
    // save that failed, asks again: they are lost only when the user
    // abandons them, or after they were printed. The session's question
    // takes it as a refusal instead: the session waits for its answer.
    for (;;) {
        platform::Beep();
        DMetre& prompt = DMetre::Instance();
        prompt.Annulable = annulable;
        prompt.ShowModal();
        const std::int64_t choix = prompt.N_Button;
        bool fait = true;
        if (choix == 1)
            Enregistre_Fichier();
        if (choix == 2) {
            Myfile.reset();
            Enregistre_Fichier();
        }
        if (choix == 1 || choix == 2)
            fait = !Est_Modifie;
        if (choix == 4)
            fait = Imprime_Metre();
        prompt.Close();
        // No button: Escape, or a prompt that did not show because the
        // program is ending.
        if (choix == 0)
            return !annulable;
        if (fait)
            return true;
        if (demande == Demande::Session)
            return false;
    }
}
