// The take-off window: its entry row, the button, the pre-fill after a
// drawing, and the modification and deletion of rows.
#include "MetreFixture.h"

#include "column/Poteaux.h"
#include "platform/Application.h"
#include "support/TextFits.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>
#include <optional>
#include <utility>

namespace {

TEST_F(MetreTest, OpensEmptyHiddenAndAdding)
{
    EXPECT_FALSE(metre->Visible());
    EXPECT_EQ(metre->Title(), "M\u00e9tr\u00e9 Aciers-B\u00e9ton");
    EXPECT_EQ(metre->ListBox1().RowCount(), 0);
    EXPECT_EQ(Champs(), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(metre->PushButton1().Caption(), "Ajouter");
    EXPECT_EQ(Totaux(), (std::vector<std::string>{"", "", ""}));
    EXPECT_FALSE(metre->Est_Modifie);
    EXPECT_FALSE(metre->Modif_en_cours);
    EXPECT_FALSE(metre->Myfile.has_value());
    EXPECT_EQ(metre->DefaultButton(), &metre->PushButton1());
    EXPECT_EQ(metre->TabOrder(), (std::vector<std::string>{"EditField1", "EditField2", "EditField3", "EditField4",
                                                            "PushButton1", "ListBox1"}));
}

struct CasBouton {
    const char* nb;
    const char* acier;
    const char* beton;
    bool ajoute;
    std::vector<std::string> champs; // the quantity fields afterwards
};

TEST_F(MetreTest, ButtonEvaluatesTheQuantitiesAndTheCountDecides)
{
    const CasBouton cas[] = {
        {"", "", "", false, {"0", "0.00", "0.00"}},
        {"0", "12", "0.3", false, {"0", "12.00", "0.30"}},
        {"-2", "12", "0.3", false, {"-2", "12.00", "0.30"}},
        {"0.4", "1", "1", false, {"0", "1.00", "1.00"}},
        {"2+1", "10,5*2", "(0.1+0.2)*2", true, {"3", "21.00", "0.60"}},
        {"1.6", "1", "1", true, {"2", "1.00", "1.00"}},
        // Not finite: the field keeps what was typed, and the row is refused.
        {"2", "5/0", "1", false, {"2", "5/0", "1.00"}},
        {"(1/0)*0", "1", "1", false, {"(1/0)*0", "1.00", "1.00"}},
        // A count no whole number holds.
        {"99999999999999999999", "1", "1", false, {"100000000000000000000", "1.00", "1.00"}},
    };
    for (const CasBouton& c : cas) {
        SCOPED_TRACE(c.nb);
        metre->ListBox1().DeleteAllRows();
        platform::TestHooks::Reset();
        Entree("P", c.nb, c.acier, c.beton);
        metre->EditField3().SetFocus();
        metre->PushButton1().Press();
        EXPECT_EQ(platform::TestHooks::Beeps(), c.ajoute ? 0 : 1);
        EXPECT_EQ(metre->FocusControl(), &metre->EditField1());
        if (c.ajoute) {
            ASSERT_EQ(metre->ListBox1().RowCount(), 1);
            EXPECT_EQ(Liste()[0], (std::vector<std::string>{"P", c.champs[0], c.champs[1], c.champs[2]}));
            EXPECT_EQ(Champs(), (std::vector<std::string>{"", "", "", ""}));
        } else {
            EXPECT_EQ(metre->ListBox1().RowCount(), 0);
            EXPECT_EQ(Champs(), (std::vector<std::string>{"P", c.champs[0], c.champs[1], c.champs[2]}));
        }
    }
}

TEST_F(MetreTest, AddedRowsGoLastMarkTheListAndUpdateTheTotals)
{
    Ajoute("", "1", "10", "0.1"); // an empty name is accepted
    EXPECT_TRUE(metre->Est_Modifie);
    Ajoute("P2", "2", "5", "0.2");
    EXPECT_EQ(Liste(), (Lignes{{"", "1", "10.00", "0.10"}, {"P2", "2", "5.00", "0.20"}}));
    EXPECT_EQ(Totaux(), (std::vector<std::string>{"20.00", "0.50", "40.00"}));
    EXPECT_FALSE(metre->ListBox1().Selected(1)); // the new row is not selected

    // Return anywhere in the window presses the button.
    Entree("P3", "1", "1", "1");
    metre->PressReturn();
    EXPECT_EQ(metre->ListBox1().RowCount(), 3);
}

// Names of a dozen characters, as engineers give them, and every quantity up
// to 999 999,99 show whole, in the list and in the totals, measured in the
// controls' own font.
TEST_F(MetreTest, NamesAndQuantitiesUpTo999999_99ShowWhole)
{
    platform::SetDecimalSeparatorForTest(',');
    for (const char* nom : {"P1-RDC", "Poteau 12", "Radier", "Poteau P12-A", "POTEAU 12-AB", "Voile V12 R+1"})
        Ajoute(nom, "1", "0", "0");
    Ajoute("P1", "1", "999999,99", "999999,99");
    Ajoute("P2", "999999", "0", "0");
    EXPECT_EQ(Totaux(), (std::vector<std::string>{"999999,99", "999999,99", "1,00"}));
    const platform::ListBox& liste = metre->ListBox1();
    EXPECT_LE(testsupport::ColumnsAndScrollBarWidth(liste), liste.Width());
    EXPECT_LE(liste.Left() + liste.Width(), metre->Width());
    for (int r = 0; r < liste.RowCount(); ++r)
        for (int c = 0; c < 4; ++c) {
            SCOPED_TRACE(liste.Cell(r, c));
            EXPECT_TRUE(testsupport::CellShowsWhole(liste, r, c));
            EXPECT_EQ(testsupport::ShownCell(liste, r, c), liste.Cell(r, c));
        }

    // Each line of the totals: whole texts, side by side without overlap.
    const std::vector<std::vector<const platform::Label*>> lignes = {
        {&metre->StaticText5(), &metre->StaticText6(), &metre->StaticText7()},
        {&metre->StaticText8(), &metre->StaticText9(), &metre->StaticText10()}};
    for (const auto& ligne : lignes)
        for (size_t i = 0; i < ligne.size(); ++i) {
            SCOPED_TRACE(ligne[i]->Name());
            EXPECT_TRUE(testsupport::ShowsWholeText(*ligne[i]));
            EXPECT_EQ(testsupport::ShownText(*ligne[i]), ligne[i]->Text());
            EXPECT_LE(ligne[i]->Left() + ligne[i]->Width(),
                      i + 1 < ligne.size() ? ligne[i + 1]->Left() : metre->Width());
        }
}

struct CasTropLong {
    const char* nb;
    const char* acier;
    const char* beton;
    // Which show the mark: the row's steel cell, the total steel, the total
    // concrete, the ratio.
    bool marques[4];
};

// Beyond its room a quantity shows the mark of a result that does not fit,
// never a number cut at the edge, which would read as another. The cell and
// the label keep the number, for the file, the clipboard and the printing.
TEST_F(MetreTest, QuantityBeyondItsRoomShowsTheMarkAndKeepsItsNumber)
{
    const std::string marque = "\u2260\u2260\u2260\u2260\u2260";
    const CasTropLong cas[] = {
        {"1", "999999.99", "999999.99", {false, false, false, false}},
        {"2", "500000", "1", {false, true, false, false}}, // 1000000.00 kg in all
        {"1", "999999", "0.01", {false, false, false, true}},
        {"1", "123456789", "1", {true, true, false, true}},
    };
    for (const CasTropLong& c : cas) {
        SCOPED_TRACE(std::string(c.nb) + " x " + c.acier + " / " + c.beton);
        metre->ListBox1().DeleteAllRows();
        Ajoute("P", c.nb, c.acier, c.beton);
        const std::pair<std::string, std::string> montres[] = {
            {metre->ListBox1().Cell(0, 2), testsupport::ShownCell(metre->ListBox1(), 0, 2)},
            {metre->StaticText6().Text(), testsupport::ShownText(metre->StaticText6())},
            {metre->StaticText7().Text(), testsupport::ShownText(metre->StaticText7())},
            {metre->StaticText9().Text(), testsupport::ShownText(metre->StaticText9())}};
        for (size_t i = 0; i < 4; ++i) {
            const auto& [texte, montre] = montres[i];
            EXPECT_EQ(montre, c.marques[i] ? marque : texte) << i;
            EXPECT_TRUE(std::isfinite(platform::ParseNumber(texte))) << i << " " << texte;
        }
        EXPECT_TRUE(testsupport::ShowsWholeText(metre->StaticText6()));
        EXPECT_TRUE(testsupport::ShowsWholeText(metre->StaticText9()));
    }
    EXPECT_EQ(metre->ListBox1().Cell(0, 2), "123456789.00");
}

TEST_F(MetreTest, DrawingFillsTheEntryRowOfTheHiddenWindowAndAddsNothing)
{
    metre->AjouteAuto("P3", 4, 45.25, 0.35);
    EXPECT_EQ(Champs(), (std::vector<std::string>{"P3", "4", "45.250", "0.350"}));
    EXPECT_EQ(metre->FocusControl(), &metre->EditField1());
    EXPECT_FALSE(metre->Visible());
    EXPECT_EQ(metre->ListBox1().RowCount(), 0);
    EXPECT_FALSE(metre->Est_Modifie);

    // A second drawing overwrites the first; a negative count keeps its sign.
    metre->AjouteAuto("P1", -1, 0, 1.5);
    EXPECT_EQ(Champs(), (std::vector<std::string>{"P1", "-1", "0.000", "1.500"}));

    metre->AjouteAuto("P3", 4, 45.25, 0.35);
    metre->PushButton1().Press();
    EXPECT_EQ(Liste(), (Lignes{{"P3", "4", "45.25", "0.35"}}));
}

QRect Cadre(const platform::Window& w) { return w.topWidget()->frameGeometry(); }

// At the first start, with no preferences yet, the take-off opens beside the
// main window and inside the screen, not over the main window's fields and
// menus; wherever the user has put the main window.
TEST_F(MetreTest, FirstShownBesideTheMainWindowInsideTheScreen)
{
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    Poteaux& principale = Poteaux::Instance();
    ASSERT_TRUE(principale.Visible());
    const std::optional<QPoint> places[] = {std::nullopt, QPoint(0, ecran.bottom() - 320)};
    for (const auto& place : places) {
        SCOPED_TRACE(place ? "main window at the foot of the screen" : "main window where the program puts it");
        if (place)
            principale.SetPosition(place->x(), place->y());
        metre->Close();
        metre = &WMetre::Instance();
        app->ChooseMenuItem("MAfficheMetre");
        ASSERT_TRUE(metre->Visible());
        EXPECT_FALSE(Cadre(*metre).intersects(Cadre(principale)));
        EXPECT_TRUE(ecran.contains(Cadre(*metre)));
        app->ChooseMenuItem("MAfficheMetre");
    }
}

// A take-off never shown is kept, for the next start, at the place it would
// have opened at, not at a corner of the screen nobody chose.
TEST_F(MetreTest, NeverShownKeepsThePlaceItWouldHaveOpenedAt)
{
    const QRect principale = Cadre(Poteaux::Instance());
    const QSize taille = Cadre(*metre).size();
    app->Quit();
    const auto placement = WMetre::LastPlacement();
    ASSERT_TRUE(placement.has_value());
    EXPECT_FALSE(placement->visible);
    EXPECT_FALSE(QRect(QPoint(placement->left, placement->top), taille).intersects(principale));
}

class ModificationTest : public MetreTest {
protected:
    void SetUp() override
    {
        MetreTest::SetUp();
        Ajoute("A", "1", "10", "0.1");
        Ajoute("B", "2", "20", "0.2");
        Ajoute("C", "3", "30", "0.3");
        metre->Est_Modifie = false;
    }

    platform::ListBox& list() { return metre->ListBox1(); }
};

TEST_F(ModificationTest, DoubleClickCopiesTheRowAndModifierWritesItBack)
{
    list().DoubleClick(1);
    EXPECT_TRUE(metre->Modif_en_cours);
    EXPECT_EQ(metre->Row_Modif, 1);
    EXPECT_EQ(Italiques(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(Champs(), (std::vector<std::string>{"B", "2", "20.00", "0.20"}));
    EXPECT_EQ(metre->PushButton1().Caption(), "Modifier");
    EXPECT_EQ(metre->FocusControl(), &metre->EditField1());

    metre->EditField2().SetText("5");
    metre->PressReturn();
    EXPECT_EQ(Liste(), (Lignes{{"A", "1", "10.00", "0.10"}, {"B", "5", "20.00", "0.20"}, {"C", "3", "30.00", "0.30"}}));
    EXPECT_EQ(Italiques(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(list().Selected(1));
    EXPECT_FALSE(metre->Modif_en_cours);
    EXPECT_EQ(metre->PushButton1().Caption(), "Ajouter");
    EXPECT_EQ(Champs(), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_TRUE(metre->Est_Modifie);
    EXPECT_EQ(Totaux()[0], "200.00");
}

TEST_F(ModificationTest, UnchangedRowWrittenBackStillMarksTheList)
{
    list().DoubleClick(0);
    metre->PushButton1().Press();
    EXPECT_EQ(Liste()[0], (std::vector<std::string>{"A", "1", "10.00", "0.10"}));
    EXPECT_TRUE(metre->Est_Modifie);
}

TEST_F(ModificationTest, DoubleClickWithNoSelectedRowChangesNothing)
{
    Entree("x", "y", "z", "w");
    list().DoubleClick(-1);
    EXPECT_FALSE(metre->Modif_en_cours);
    EXPECT_EQ(metre->PushButton1().Caption(), "Ajouter");
    EXPECT_EQ(Champs(), (std::vector<std::string>{"x", "y", "z", "w"}));
    EXPECT_EQ(Italiques(), (std::vector<bool>{false, false, false}));
}

TEST_F(ModificationTest, DoubleClickOnAnotherRowMovesTheModification)
{
    list().DoubleClick(0);
    list().DoubleClick(2);
    EXPECT_EQ(Italiques(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(metre->Row_Modif, 2);
    EXPECT_EQ(metre->PushButton1().Caption(), "Modifier");
    EXPECT_EQ(Champs()[0], "C");
}

TEST_F(ModificationTest, ClickOnAnotherRowEndsTheModificationAndTheEntryIsAddedAsNew)
{
    list().DoubleClick(1);
    list().Click(0);
    EXPECT_FALSE(metre->Modif_en_cours);
    EXPECT_EQ(metre->PushButton1().Caption(), "Ajouter");
    EXPECT_EQ(Italiques(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Champs(), (std::vector<std::string>{"B", "2", "20.00", "0.20"}));
    metre->PushButton1().Press();
    EXPECT_EQ(Liste().size(), 4u);
    EXPECT_EQ(Liste()[1], Liste()[3]);
}

TEST_F(ModificationTest, RefusedCountKeepsTheModification)
{
    list().DoubleClick(1);
    metre->EditField2().SetText("0");
    metre->PushButton1().Press();
    EXPECT_EQ(platform::TestHooks::Beeps(), 1);
    EXPECT_TRUE(metre->Modif_en_cours);
    EXPECT_EQ(metre->PushButton1().Caption(), "Modifier");
    EXPECT_EQ(Liste()[1][1], "2");
}

TEST_F(ModificationTest, DrawingDuringAModificationReplacesThatRow)
{
    list().DoubleClick(2);
    metre->AjouteAuto("P9", 7, 1.5, 0.25);
    EXPECT_EQ(metre->PushButton1().Caption(), "Modifier");
    metre->PushButton1().Press();
    EXPECT_EQ(Liste()[2], (std::vector<std::string>{"P9", "7", "1.50", "0.25"}));
    EXPECT_EQ(Liste().size(), 3u);
}

TEST_F(ModificationTest, BackspaceDeletesTheSelectedRowAndRecomputesTheTotals)
{
    list().Click(1);
    platform::TestHooks::AnswerNextQuestion(true);
    EXPECT_FALSE(metre->Event_KeyDown("\b"));
    EXPECT_EQ(platform::TestHooks::Questions(),
              (std::vector<std::string>{"Supprimer la ligne \u00ab B \u00bb du m\u00e9tr\u00e9 ?"}));
    EXPECT_EQ(Liste(), (Lignes{{"A", "1", "10.00", "0.10"}, {"C", "3", "30.00", "0.30"}}));
    EXPECT_TRUE(metre->Est_Modifie);
    EXPECT_EQ(Totaux(), (std::vector<std::string>{"100.00", "1.00", "100.00"}));
    // Nothing is selected any more: a second backspace removes nothing.
    metre->KeyDown("\b");
    EXPECT_EQ(Liste().size(), 2u);
    EXPECT_EQ(platform::TestHooks::Questions().size(), 1u);
}

struct CasSuppression {
    const char* cas;
    const char* touche;
    bool copiee;        // the row was double-clicked: the entry row holds it
    const char* saisie; // then typed into the count field (nullptr: nothing)
    bool reponse;       // the answer to the question, if one is asked
    bool question;
    bool supprimee;
};

// Nothing brings a removed row back but the entry row. Backspace and Delete
// remove the selected row without a word when the entry row holds its texts,
// which the button adds again; otherwise they ask, and a row declined stays.
TEST_F(ModificationTest, BackspaceAndDeleteAskUnlessTheEntryRowCanBringTheRowBack)
{
    const CasSuppression cas[] = {
        {"backspace, confirmed", "\b", false, nullptr, true, true, true},
        {"delete, confirmed", "\x7f", false, nullptr, true, true, true},
        {"backspace, declined", "\b", false, nullptr, false, true, false},
        {"delete, declined", "\x7f", false, nullptr, false, true, false},
        {"backspace, held by the entry row", "\b", true, nullptr, false, false, true},
        {"delete, held by the entry row", "\x7f", true, nullptr, false, false, true},
        {"delete, the entry row changed since", "\x7f", true, "5", false, true, false},
    };
    const Lignes depart = Liste();
    for (const CasSuppression& c : cas) {
        SCOPED_TRACE(c.cas);
        list().DeleteAllRows();
        for (const auto& ligne : depart)
            Ajoute(ligne[0], ligne[1], ligne[2], ligne[3]);
        metre->Est_Modifie = false;
        platform::TestHooks::Reset();
        if (c.copiee)
            list().DoubleClick(1);
        else
            list().Click(1);
        if (c.saisie)
            metre->EditField2().SetText(c.saisie);
        platform::TestHooks::AnswerNextQuestion(c.reponse);

        metre->KeyDown(c.touche);
        EXPECT_EQ(platform::TestHooks::Questions().size(), c.question ? 1u : 0u);
        EXPECT_EQ(Liste().size(), c.supprimee ? 2u : 3u);
        EXPECT_EQ(metre->Est_Modifie, c.supprimee);
        if (c.supprimee) {
            EXPECT_EQ(Liste()[1][0], "C");
            EXPECT_EQ(Totaux()[0], "100.00");
        } else {
            EXPECT_TRUE(list().Selected(1));
        }
        if (c.copiee && c.supprimee) {
            // The row comes back with the button, as a new last row.
            metre->PushButton1().Press();
            EXPECT_EQ(Liste().back(), depart[1]);
        }
    }
}

TEST_F(ModificationTest, OtherKeysAndNoSelectionDeleteNothing)
{
    metre->StaticText6().SetText("untouched");
    metre->KeyDown("\b"); // no row selected
    metre->KeyDown("\x7f");
    list().Click(0);
    for (const char* key : {"a", "\r", "\x1b", "\t"})
        EXPECT_FALSE(metre->Event_KeyDown(key));
    EXPECT_EQ(Liste().size(), 3u);
    EXPECT_FALSE(metre->Est_Modifie);
    EXPECT_EQ(metre->StaticText6().Text(), "untouched");
    EXPECT_TRUE(platform::TestHooks::Questions().empty());
}

TEST_F(ModificationTest, DeletingEveryRowLeavesZeroTotalsAndNoRatio)
{
    for (int i = 0; i < 3; ++i) {
        list().Click(0);
        platform::TestHooks::AnswerNextQuestion(true);
        metre->KeyDown("\b");
    }
    EXPECT_EQ(list().RowCount(), 0);
    EXPECT_EQ(Totaux(), (std::vector<std::string>{"0.00", "0.00", ""}));
    EXPECT_DOUBLE_EQ(metre->PAcier, 0);
}

// The double-click leaves its row selected, so a backspace that reaches the
// window deletes the row under modification.
TEST_F(ModificationTest, DeletingTheRowUnderModificationEndsTheModification)
{
    list().DoubleClick(2);
    metre->KeyDown("\b");
    EXPECT_TRUE(platform::TestHooks::Questions().empty()); // the entry row holds it
    EXPECT_FALSE(metre->Modif_en_cours);
    EXPECT_EQ(metre->PushButton1().Caption(), "Ajouter");
    // The entry keeps the copied texts and is added as a new row; no other
    // row is overwritten and none past the end is addressed.
    metre->PushButton1().Press();
    EXPECT_EQ(Liste(), (Lignes{{"A", "1", "10.00", "0.10"}, {"B", "2", "20.00", "0.20"}, {"C", "3", "30.00", "0.30"}}));
}

// The list moves its selection only through the selection-change event, which
// ends a modification; this state is built by hand.
TEST_F(ModificationTest, DeletingARowAboveKeepsTheModificationOnItsItem)
{
    list().Click(0);
    list().SetCellItalic(2, 0, true);
    metre->Row_Modif = 2;
    metre->Modif_en_cours = true;
    metre->PushButton1().SetCaption("Modifier");
    Entree("C2", "4", "40", "0.4");

    platform::TestHooks::AnswerNextQuestion(true);
    metre->KeyDown("\b");
    EXPECT_TRUE(metre->Modif_en_cours);
    EXPECT_EQ(metre->Row_Modif, 1);
    EXPECT_EQ(Italiques(), (std::vector<bool>{false, true}));
    metre->PushButton1().Press();
    EXPECT_EQ(Liste(), (Lignes{{"B", "2", "20.00", "0.20"}, {"C2", "4", "40.00", "0.40"}}));
    EXPECT_EQ(Italiques(), (std::vector<bool>{false, false}));
}

TEST_F(ModificationTest, WaitCursorWhileThePointerIsOverTheList)
{
    platform::Application& application = *app;
    list().PointerEnters();
    EXPECT_TRUE(application.WaitCursorShown());
    list().PointerEnters(); // an enter without its exit is not stacked
    list().PointerLeaves();
    EXPECT_FALSE(application.WaitCursorShown());
    list().PointerLeaves();
    EXPECT_FALSE(application.WaitCursorShown());
    // Closed with the pointer over the list, the window gives the cursor back.
    list().PointerEnters();
    metre->Close();
    EXPECT_FALSE(application.WaitCursorShown());
}

} // namespace
