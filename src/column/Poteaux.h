#pragma once
// The main window: the inputs and results of one column, the calculate, draw
// and clear buttons, the end conditions and the calculation modes.
#include "platform/Window.h"

#include <string>

namespace platform {
class Canvas;
class CheckBox;
class GroupBox;
class Label;
class LineShape;
class MenuItem;
class PopupMenu;
class PushButton;
class RectangleShape;
class TextField;
} // namespace platform

class Poteaux : public platform::Window {
public:
    Poteaux();
    // The one main window: made and opened by the first call.
    static Poteaux& Instance();
    // The drawing file that "Dessiner" hands to the CAD application.
    static constexpr const char* Fichier_Dessin = "Temp_Dessin.DRVX";

    // Controls, in creation order.
    platform::PushButton& PushButton1() const;
    platform::PushButton& PushButton2() const;
    platform::Label& StaticText1() const;
    platform::Label& StaticText2() const;
    platform::Label& StaticText3() const;
    platform::Label& StaticText4() const;
    platform::Label& StaticText5() const;
    platform::Label& StaticText6() const;
    platform::Label& StaticText7() const;
    platform::Label& StaticText8() const;
    platform::PopupMenu& PopupMenu1() const;
    platform::Label& Unite_G() const;
    platform::Label& StaticText14() const;
    platform::PushButton& PushButton3() const;
    platform::PopupMenu& PopupMenu2() const;
    platform::PopupMenu& PopupMenu3() const;
    platform::TextField& EditField1() const;
    platform::TextField& EditField2() const;
    platform::TextField& EditField3() const;
    platform::TextField& EditField4() const;
    platform::TextField& EditField5() const;
    platform::TextField& EditField6() const;
    platform::TextField& EditField7() const;
    platform::Label& StaticText22() const;
    platform::Canvas& Canvas1() const;
    platform::Label& StaticText9() const;
    platform::Label& Unite_Q() const;
    platform::Label& StaticText11() const;
    platform::Label& StaticText12() const;
    platform::Canvas& Canvas2() const;
    platform::RectangleShape& Rectangle1() const;
    platform::LineShape& Line1() const;
    platform::LineShape& Line2() const;
    platform::LineShape& Line3() const;
    platform::GroupBox& GroupBox1() const;
    platform::TextField& EditField12() const;
    platform::Label& StaticText20() const;
    platform::Label& StaticText21() const;
    platform::Label& StaticText23() const;
    platform::Label& StaticText24() const;
    platform::Label& Unite_Nu() const;
    platform::Label& StaticText33() const;
    platform::Label& StaticText34() const;
    platform::Label& StaticNu() const;
    platform::Label& StaticB() const;
    platform::Label& StaticLenda() const;
    platform::Label& StaticA() const;
    platform::GroupBox& GroupBox2() const;
    platform::TextField& EditField8() const;
    platform::Label& StaticText15() const;
    platform::TextField& EditField9() const;
    platform::Label& StaticText16() const;
    platform::TextField& EditField10() const;
    platform::Label& StaticText17() const;
    platform::TextField& EditField11() const;
    platform::Label& StaticText18() const;
    platform::Label& StaticText13() const;
    platform::Label& StaticText19() const;
    platform::Label& StaticText10() const;
    platform::CheckBox& CheckBox1() const;

    void PushButton1_Pressed();
    void PushButton2_Pressed();
    void PopupMenu1_SelectionChanged();
    void PushButton3_Pressed();
    void PopupMenu2_SelectionChanged();
    void PopupMenu3_SelectionChanged();

    // Entries of the window's menu bar.
    platform::MenuItem& Metre() const;
    platform::MenuItem& AppleAboutPilarix() const;
    platform::MenuItem& UntitledMenu13() const;
    platform::MenuItem& MCopieMetre() const;
    platform::MenuItem& MImprimeMetre() const;
    platform::MenuItem& MEnregistreMetre() const;
    platform::MenuItem& MAfficheMetre() const;
    platform::MenuItem& UntitledMenu0() const;
    platform::MenuItem& ChargesEnMegaNewton() const;
    platform::MenuItem& ChargesEnTonnes() const;
    platform::MenuItem& UntitledMenu1() const;
    platform::MenuItem& Apres90jours() const;
    platform::MenuItem& Avant28jours() const;
    platform::MenuItem& Avant90jours() const;
    platform::MenuItem& UntitledMenu2() const;
    platform::MenuItem& PoteauxAutres() const;
    platform::MenuItem& PoteauxBatiment() const;
    platform::MenuItem& UntitledMenu3() const;
    platform::MenuItem& OptionsDessinecran() const;
    platform::MenuItem& OptionsDessinimp() const;
    platform::MenuItem& UntitledMenu4() const;
    platform::MenuItem& OptionsCalculcharge() const;
    platform::MenuItem& OptionsCalculaciers() const;
    platform::MenuItem& OptionsDimensionnement() const;
    platform::MenuItem& UntitledMenu5() const;
    platform::MenuItem& EditSelectAll() const;
    platform::MenuItem& EditDupliquer() const;
    platform::MenuItem& UntitledMenu6() const;
    platform::MenuItem& EditClear() const;
    platform::MenuItem& EditPaste() const;
    platform::MenuItem& EditCopy() const;
    platform::MenuItem& EditCut() const;
    platform::MenuItem& UntitledMenu7() const;
    platform::MenuItem& EditUndo() const;
    platform::MenuItem& UntitledMenu8() const;
    platform::MenuItem& FileQuit() const;
    platform::MenuItem& UntitledMenu9() const;
    platform::MenuItem& FileImp() const;
    platform::MenuItem& FileFimp() const;

    void AddMenuHandlers();
    bool Event_CancelClosing(bool appQuitting) override;
    void Event_Closing() override;
    void Event_MenuBarSelected() override;
    void Event_Opening() override;
    bool _OptionsCalculcharge_Action();
    bool _OptionsCalculaciers_Action();
    bool _OptionsDimensionnement_Action();

    // The calculate-and-draw pipeline of "Calculer" (draw false) and
    // "Dessiner" (draw true), and the composition of the sheet.
    void Dessine_Poteaux(bool ecran, bool imprimante);
    void CalculetDessine(bool dessin);

    bool IsEventImplemented(const std::string& eventName) const;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    platform::MenuItem& menuItem(const char* name) const;
    void storePopupRows();
    // The condensed sheet of the columns gathered so far, with its frame,
    // legend, site and title.
    void Dessine_Feuille_Cond();
    // A request is running: its dialogs are modal, but a press can still
    // reach the window's buttons (through the accessibility interface), and
    // a request nested in another would replace the dialogs and the column
    // the first one is still using.
    bool requeteEnCours_ = false;
};
