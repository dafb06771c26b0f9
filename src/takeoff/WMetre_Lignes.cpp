// Modifying and deleting the rows of the take-off list.
#include "takeoff/WMetre.h"

#include "platform/Application.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/PushButton.h"
#include "platform/TextField.h"

void WMetre::ListBox1_DoublePressed()
{
    platform::ListBox& liste = ListBox1();
    for (int i = 0; i < liste.RowCount(); ++i) {
        if (!liste.Selected(i))
            continue;
        Row_Modif = i;
        liste.SetCellItalic(i, 0, true);
        EditField1().SetText(liste.Cell(i, 0));
        EditField2().SetText(liste.Cell(i, 1));
        EditField3().SetText(liste.Cell(i, 2));
        EditField4().SetText(liste.Cell(i, 3));
        EditField1().SetFocus();
        PushButton1().SetCaption(StaticText16().Text());
        Modif_en_cours = true;
        return;
    }
}

void WMetre::ListBox1_SelectionChanged()
{
    if (!Modif_en_cours)
        return;
    ListBox1().SetCellItalic(static_cast<int>(Row_Modif), 0, false);
    FinModification();
}

void WMetre::FinModification()
{
    Modif_en_cours = false;
    PushButton1().SetCaption(StaticText17().Text());
}

bool WMetre::Event_KeyDown(const std::string& key)
{
    // Backspace and the forward-delete key alike. A key typed in an entry
    // field stays with the field and never comes here.
    if (key != "\b" && key != "\x7f")
        return false;
    platform::ListBox& liste = ListBox1();
    for (int i = 0; i < liste.RowCount(); ++i) {
        if (!liste.Selected(i))
            continue;
        // Nothing brings a removed row back but the entry row: when that
        // holds the row's texts, the button adds it again, and the row goes
        // without a word; otherwise the user confirms.
        if (!DansLaSaisie(i) && !platform::Confirm(QuestionSuppression(i), "Supprimer", "Annuler"))
            return false;
        // The entry row must keep pointing at the item it was copied from:
        // when that row goes the modification ends, and a row removed above
        // it moves it up by one. Otherwise "Modifier" would overwrite another
        // row, or one past the end of the list.
        if (Modif_en_cours) {
            if (i == Row_Modif)
                FinModification();
            else if (i < Row_Modif)
                --Row_Modif;
        }
        liste.RemoveRow(i);
        LignesModifiees();
        Calcul_Totaux();
        break;
    }
    return false;
}

bool WMetre::DansLaSaisie(int ligne) const
{
    const platform::ListBox& liste = ListBox1();
    return EditField1().Text() == liste.Cell(ligne, 0) && EditField2().Text() == liste.Cell(ligne, 1) &&
           EditField3().Text() == liste.Cell(ligne, 2) && EditField4().Text() == liste.Cell(ligne, 3);
}

std::string WMetre::QuestionSuppression(int ligne) const
{
    const std::string nom = ListBox1().Cell(ligne, 0);
    const std::string quelle = nom.empty() ? std::to_string(ligne + 1) : "\u00ab " + nom + " \u00bb";
    return "Supprimer la ligne " + quelle + " du m\u00e9tr\u00e9 ?";
}

void WMetre::ListBox1_MouseEnter()
{
    platform::Application* app = platform::Application::Instance();
    if (!app || curseurListe_)
        return;
    app->SetWaitCursor(true);
    curseurListe_ = true;
}

void WMetre::ListBox1_MouseExit()
{
    platform::Application* app = platform::Application::Instance();
    if (!app || !curseurListe_)
        return;
    app->SetWaitCursor(false);
    curseurListe_ = false;
}
