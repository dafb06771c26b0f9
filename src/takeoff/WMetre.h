#pragma once
// The quantity take-off window: one row per column type with its count,
// steel mass and concrete volume, an entry row that adds or modifies rows,
// and the totals below. The list is the only store of the rows.
#include "platform/FolderItem.h"
#include "platform/Window.h"

#include <cstdint>
#include <optional>
#include <string>

namespace platform {
class Graphics;
class Label;
class ListBox;
class PushButton;
class TextField;
} // namespace platform

class WMetre : public platform::Window {
public:
    // The window's own title, until a save names it after its file.
    static constexpr const char* kTitre = "M\u00e9tr\u00e9 Aciers-B\u00e9ton";
    // The take-off's files are plain text: ".txt", in any case, ends a
    // saved file's name, which the save proposes and the print replaces.
    static constexpr const char* kExtension = ".txt";
    static bool FinitParExtension(const std::string& nom);

    WMetre();
    // The one take-off window: made, hidden, by the first call.
    static WMetre& Instance();
    // The open take-off window, without making one.
    static WMetre* Existing();

    // Position and visibility of the take-off window as the preferences keep
    // them: the open window's, else those it had when it last closed.
    struct Placement {
        int left = 0;
        int top = 0;
        bool visible = false;
    };
    static std::optional<Placement> LastPlacement();

    platform::Label& StaticText1() const;
    platform::TextField& EditField1() const;
    platform::TextField& EditField2() const;
    platform::TextField& EditField3() const;
    platform::TextField& EditField4() const;
    platform::PushButton& PushButton1() const;
    platform::ListBox& ListBox1() const;
    platform::Label& StaticText16() const;
    platform::Label& StaticText17() const;
    platform::Label& StaticText2() const;
    platform::Label& StaticText3() const;
    platform::Label& StaticText4() const;
    platform::Label& StaticText5() const;
    platform::Label& StaticText6() const;
    platform::Label& StaticText7() const;
    platform::Label& StaticText8() const;
    platform::Label& StaticText9() const;
    platform::Label& StaticText10() const;

    // "Ajouter" / "Modifier": evaluates the entry row and adds or replaces a
    // row.
    void PushButton1_Pressed();
    // The list's events: the wait cursor over it, a double-click that starts
    // the modification of the selected row, a selection change that ends it.
    void ListBox1_MouseExit();
    void ListBox1_MouseEnter();
    void ListBox1_DoublePressed();
    void ListBox1_SelectionChanged();
    // A close asked by the window system only hides the window, as "Fermer
    // le métré" does: the rows are stored nowhere else. A quit offers to save
    // rows not saved yet, and Escape in that prompt gives up a quit that may
    // be given up. The session's end asks nothing that the question of the
    // logout it ends answered for the same rows.
    bool Event_CancelClosing(bool appQuitting) override;
    // Rows not saved yet, which the prompt asks about.
    bool HasUnsavedWork() const override;
    // The session's question: the quit's prompt, where Escape, or a save or
    // print given up, answers no rather than asking again, so as not to
    // hold the session up. Nothing else of the window changes.
    bool Event_CommitData() override;
    // Offers to save rows not saved yet, unless the quit already did for
    // these rows.
    void Event_Closing() override;
    // Backspace or Delete removes the selected row, asking first unless the
    // entry row can bring it back; never reports the key as handled.
    bool Event_KeyDown(const std::string& key) override;
    void Event_Opening() override;

    // Quantity expressions: "+", "-", "*", "/", signs and parentheses; any
    // other character is dropped. Calc evaluates a text without parentheses
    // and gives the value as plain text; Calcul evaluates a whole expression
    // and writes the value with that many decimals. Evalue is Calcul's value
    // before it is written: not finite when a division by zero or an
    // overflow happened anywhere in the expression.
    static std::string Calc(const std::string& texte);
    static std::string Calcul(const std::string& texte, std::int64_t decimales);
    static double Evalue(const std::string& texte);

    // Adds the entry row to the list, or puts it in place of the row under
    // modification.
    void Ajoute_ligne();
    // The total steel mass, total concrete volume and their ratio, from the
    // rows, into PAcier, VBeton and the three total labels.
    void Calcul_Totaux();
    // Saves the list as tab-separated text, asking for a file the first time.
    void Enregistre_Fichier();

    // Printing, in points from the page's top-left corner: the totals and
    // ratio under the columns of a block starting at x, the whole list, one
    // row.
    void Dessine_Totaux(platform::Graphics& g, std::int64_t x, std::int64_t y, std::int64_t w0, std::int64_t w1,
                        std::int64_t w2, std::int64_t w3);
    void Dessine_Liste(platform::Graphics& g, bool sauts_de_page, bool totaux);
    void Dessine_ligne(platform::Graphics& g, std::int64_t ligne, std::int64_t x, std::int64_t y, std::int64_t w0,
                       std::int64_t w1, std::int64_t w2, std::int64_t w3);
    // The print dialog, then the list on as many pages as it needs; false
    // when the dialog was given up and nothing printed.
    bool Imprime_Metre();

    // Fills the entry row with the name, count, steel mass (kg) and concrete
    // volume (m3) of the column just drawn; adds no row.
    void AjouteAuto(const std::string& nom, std::int64_t nombre, double pda, double vbeton);

    double VBeton = 0; // m3, total of the list
    // The page of the last drawing, in points, handed over by the drawing
    // sheet; the printing lays the list out on it. Before any drawing, or
    // for a drawing whose page setup gave no size, the shared page setup
    // gives the page.
    std::int64_t Largeur_Page = 0;
    std::int64_t Hauteur_Page = 0;
    double PAcier = 0; // kg, total of the list
    double Fm = 0;
    // The file the take-off was last saved to.
    std::optional<platform::FolderItem> Myfile;
    // The list changed since it was last saved.
    bool Est_Modifie = false;
    // Index of the row under modification, while Modif_en_cours.
    std::int64_t Row_Modif = 0;
    bool Modif_en_cours = false;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    // Ends the modification under way: the button adds again.
    void FinModification();
    // Whether the entry row holds the texts of that row of the list.
    bool DansLaSaisie(int ligne) const;
    // The question asked before that row of the list is removed.
    std::string QuestionSuppression(int ligne) const;
    // Who asks about rows not saved yet: a closing that cannot be given up,
    // a quit that can, or the session's question.
    enum class Demande { Fermeture, Quit, Session };
    // The prompt for rows not saved yet, until they are saved, printed or
    // abandoned; false when the user went back, which a quit and the
    // session offer (Escape), and, for the session, a save or print given
    // up.
    bool Propose_Enregistrement(Demande demande);
    // The list changed: it is unsaved, and the answers given to the
    // session's question and to the quit's are stale.
    void LignesModifiees();
    // Widens the printed columns w so that the totals fit under them.
    void LargeursPourTotaux(platform::Graphics& g, std::int64_t (&w)[4]) const;

    // The wait cursor shown for the pointer over the list, to be given back.
    bool curseurListe_ = false;
    // The quit's close request has prompted already, for the rows as they
    // are.
    bool invite_ = false;
    // The session's save whose question was answered (saved, printed or
    // abandoned) for the rows as they are; 0: none. The answer holds for
    // the request to die of that save's logout only.
    int reponseSession_ = 0;
};
