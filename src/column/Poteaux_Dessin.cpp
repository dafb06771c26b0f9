// The calculate-and-draw pipeline of the main window.
#include "column/Poteaux.h"

#include "column/DialFichierDessin.h"
#include "column/Saisie.h"
#include "column/SubDessin.h"
#include "column/TPoteau.h"
#include "drawing/base/ScratchGraphics.h"
#include "drawing/document/WDessin.h"
#include "platform/Graphics.h"
#include "platform/PageSetup.h"
#include "platform/CheckBox.h"
#include "platform/Desktop.h"
#include "platform/EndHold.h"
#include "platform/MenuItem.h"
#include "platform/RuntimeErrors.h"
#include "platform/Text.h"
#include "platform/TextField.h"
#include "shared/Module1.h"
#include "takeoff/WMetre.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace {

// The program's name, which the title block of every full sheet carries.
constexpr const char* kNomProgramme = "Pilarix";

// A flag raised for a scope, lowered however the scope ends (a run-time
// error goes on to the framework's handler, and the next request must run).
class Levee {
public:
    explicit Levee(bool& drapeau) : drapeau_(drapeau) { drapeau_ = true; }
    ~Levee() { drapeau_ = false; }
    Levee(const Levee&) = delete;
    Levee& operator=(const Levee&) = delete;

private:
    bool& drapeau_;
};

// The names of the columns the sheet shows.
std::string Poteaux_Feuille()
{
    // The condensed sheet shows the columns gathered so far.
    const std::int64_t premier = Module1::Fl_Dessin_Cond ? 0 : Module1::Num_Poteau;
    std::string poteaux;
    for (std::int64_t i = premier; i <= Module1::Num_Poteau; ++i) {
        if (!poteaux.empty())
            poteaux += ", ";
        poteaux += platform::Deref(platform::At(Module1::MPoteaux, i).get()).Nom_Poteau;
    }
    return poteaux;
}

// The sheet's name, which a printed copy takes as its title: the site, then
// the columns the sheet shows.
std::string Nom_Feuille(const std::string& poteaux)
{
    return Module1::Nom_chantier.empty() ? poteaux : Module1::Nom_chantier + " - " + poteaux;
}

// No application of the system shows the drawing file: the user learns where
// it is, and may print the sheet instead (or into a PDF file).
void Propose_Impression(WDessin& dessin)
{
    DialFichierDessin& message = DialFichierDessin::Instance();
    message.Montre_Fichier(WDessin::Chemin_Fichier(Poteaux::Fichier_Dessin));
    message.ShowModal();
    const bool imprimer = message.Imprimer;
    message.Close();
    if (imprimer)
        dessin.Imprime_Dessin();
}

} // namespace

void Poteaux::CalculetDessine(bool dessin)
{
    // Printing lets the window system run between its pages: a drawing
    // request then would replace the document being printed. A request
    // refuses a second one that would start inside its own dialogs.
    if (requeteEnCours_ || (dessin && WDessin::Impression_En_Cours())) {
        platform::Beep();
        return;
    }
    const Levee enCours(requeteEnCours_);
    // On a condensed sheet a new name (letter case aside) is the next
    // column; the fourth starts a new sheet.
    if (Module1::Fl_Dessin_Cond) {
        TPoteau& current = platform::Deref(platform::At(Module1::MPoteaux, Module1::Num_Poteau).get());
        if (!platform::SameTextIgnoringCase(EditField1().Text(), current.Nom_Poteau)) {
            Module1::Num_Poteau += 1;
            if (Module1::Num_Poteau == 3) {
                Module1::Num_Poteau = 0;
                for (auto& column : Module1::MPoteaux)
                    platform::Deref(column.get()).Init_TPoteau();
            }
        }
    }
    TPoteau& column = platform::Deref(platform::At(Module1::MPoteaux, Module1::Num_Poteau).get());
    if (!column.Lit_Donnees())
        return;
    Module1::Fl_Dessin_Cond = CheckBox1().Value();
    // Without a load nothing is designed: there is nothing to show or draw.
    if (!column.Calcul())
        return;
    if (dessin) {
        // A dialog never confirmed, as the program ends: nothing to draw.
        if (!column.Donnees_sup())
            return;
        column.ChoixAciers();
        // Above a slenderness of 35 the corner bars carry all the steel, and
        // the diameter grows with it past the largest bar sold: no sheet is
        // drawn with bars that do not exist. The results stay shown.
        const std::int64_t fi = std::max({column.Fi_resist, column.Fi_Supa, column.Fi_Supb});
        if (fi > TPoteau::Fi_Maxi()) {
            Saisie::Refus("La section est trop petite pour ses aciers : il faudrait des barres de " +
                          std::to_string(fi) + " mm, au-del\u00e0 des " + std::to_string(TPoteau::Fi_Maxi()) +
                          " mm de la plus grosse barre");
            return;
        }
        Dessine_Poteaux(OptionsDessinecran().Checked(), OptionsDessinimp().Checked());
    }
}

void Poteaux::Dessine_Poteaux(bool ecran, bool imprimante)
{
    // The print lets the window system run, and a quit may be answered
    // there: the sheet is still printed whole, its file written and the
    // take-off's row filled, and only then does the program end.
    const platform::EndHold finRetenue;
    // The title block is measured in the engine's measuring context, at the
    // context's default size, in the sheet's font. A context that cannot be
    // made fails here, as the internal error it is, before anything is drawn.
    double wNom = 0;
    double wClient = 0;
    ScratchGraphics::Measure([&](platform::Graphics& g) {
        g.SetTextFont("Helvetica");
        wNom = g.StringWidth(kNomProgramme);
        wClient = g.StringWidth(Module1::Client);
    });

    WDessin& dessin = *WDessin::Replace(Module1::FDessin);

    const auto& partage = platform::Deref(Module1::MyPSetup.get());
    dessin.MyPSetup = std::make_shared<platform::PageSetup>();
    dessin.MyPSetup->SetSettingsString(partage.SettingsString());
    // The condensed table and its legend are wider than a portrait page: the
    // sheet is turned, unless the user has chosen the page in "Format
    // d'impression".
    if (Module1::Fl_Dessin_Cond && !partage.ChosenByUser())
        dessin.MyPSetup->SetLandscape(true);
    dessin.Init_Dessin();
    const std::string poteaux = Poteaux_Feuille();
    dessin.Titre = Nom_Feuille(poteaux);
    // The file printed into is named after the sheet too, the site
    // shortened where the name is too long for a file, never the columns.
    dessin.Nom_Pdf = SubDessin::Nom_Pdf(Module1::Nom_chantier, poteaux);

    TPoteau& column = platform::Deref(platform::At(Module1::MPoteaux, Module1::Num_Poteau).get());
    if (!Module1::Fl_Dessin_Cond) {
        column.Dessine_Entier();
        // Title block: both lines end about 10 points left of the page's
        // right edge, on baselines 21 and 10 points above its bottom edge.
        const double L = static_cast<double>(dessin.Largeur_Dessin);
        const double H = static_cast<double>(dessin.Hauteur_Dessin);
        const auto X = static_cast<std::int64_t>(std::round(L - wNom / 2 - 10));
        const double Y = H - SubDessin::kCartoucheHaut;
        dessin.Add_String(kNomProgramme, static_cast<double>(X) - std::round(wNom / 2), Y, 9, 0, false, false, false,
                          7, 0, "Helvetica", false, 0);
        dessin.Add_String(Module1::Client, static_cast<double>(X) + std::round(wNom / 2 - wClient), Y + 11, 9, 0,
                          false, false, false, 7, 0, "Helvetica", false, 0);
    } else {
        Dessine_Feuille_Cond();
    }

    if (imprimante)
        dessin.Imprime_Dessin();
    // The file carries the page the sheet is drawn on, turned or not, for
    // the CAD application to print it on.
    if (ecran && dessin.Enregistre_Fichier(Fichier_Dessin, dessin.MyPSetup->SettingsString()) ==
                     WDessin::Sort_Fichier::Sans_Application)
        Propose_Impression(dessin);
    // Printing and the file tell their own failures; the entry row is filled
    // whatever became of them. The take-off prints on the shared page setup,
    // which is the sheet's page unless the condensed sheet was turned.
    WMetre& metre = WMetre::Instance();
    metre.Largeur_Page = static_cast<std::int64_t>(partage.PageWidth());
    metre.Hauteur_Page = static_cast<std::int64_t>(partage.PageHeight());
    metre.AjouteAuto(column.Nom_Poteau, column.Nombre, column.Pda, column.VBeton);
}
