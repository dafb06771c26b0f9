// The supplementary data of a drawing: the dialog, what it shows, what it
// gives back to the column, and "Dessiner" through to the bar choice.
#include "ColumnFixture.h"

#include "column/DialDonnees_sup.h"
#include "platform/CheckBox.h"
#include "platform/Panel.h"
#include "platform/RadioButton.h"
#include "support/TextFits.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include <functional>
#include <map>

namespace {

using Strings = std::vector<std::string>;
using Dialog = DialDonnees_sup;

class SupplementaryData : public ColumnFixture {
protected:
    // Answers the next showing of the dialog.
    static void Answer(std::function<void(Dialog&)> answer)
    {
        // The hook passes a generic platform::Window, and the cast to a reference throws
        // std::bad_cast if the next modal is some other window. Use this only when the
        // supplementary dialog is the next window shown. The spacing test queues its own hook and
        // casts to a pointer for that reason.
        platform::TestHooks::AnswerNextModal([answer](platform::Window& w) { answer(dynamic_cast<Dialog&>(w)); });
    }

    // "Dessiner" on the square column of 0.30 m, 0.5 and 0.3 MN.
    void Dessiner(std::function<void(Dialog&)> answer)
    {
        // Retyping the default inputs means each Dessiner starts from the same main-window values,
        // whatever an earlier request or test step left there.
        Type(Inputs{});
        // The answer is queued before the press that shows the dialog, so that it runs while the
        // modal dialog is up.
        Answer(std::move(answer));
        W().PushButton2().Press();
    }
};

TEST_F(SupplementaryData, DefaultsOfANewColumnAreShown)
{
    // Everything is recorded inside the answer, because once D'accord is pressed the dialog is
    // closed and its shared instance is gone, as the last expectation checks.
    std::map<std::string, std::string> texts;
    std::string selected;
    std::string focus;
    std::map<std::string, bool> state;
    Dessiner([&](Dialog& d) {
        texts = FieldTexts(d);
        selected = d.EditField1().SelectedText();
        // FocusControl may be null. An empty name then fails the focus expectation with a readable
        // message instead of a crash.
        focus = d.FocusControl() ? d.FocusControl()->Name() : "";
        state = {{"CheckBox1", d.CheckBox1().Value()},       {"CheckBox2", d.CheckBox2().Value()},
                 {"CheckBox2 enabled", d.CheckBox2().Enabled()}, {"CheckBox3", d.CheckBox3().Value()},
                 {"EditField14 enabled", d.EditField14().Enabled()}, {"RadioButton1", d.RadioButton1().Value()},
                 {"RadioButton2", d.RadioButton2().Value()}, {"RadioButton3", d.RadioButton3().Value()},
                 {"RadioButton3 enabled", d.RadioButton3().Enabled()}, {"RadioButton4", d.RadioButton4().Value()},
                 {"RadioButton4 enabled", d.RadioButton4().Enabled()}};
        d.PushButton1().Press();
    });
    // Each field has its own fixed number of decimals: three for the levels (EditField2 "0.000"),
    // two for EditField5 and EditField8, one for the chamfer, and none for counts and whole
    // values. The later test shows a typed 1,5 coming back as "1.500".
    EXPECT_EQ(texts, (std::map<std::string, std::string>{
                         {"EditField1", "1"},     {"EditField2", "0.000"},  {"EditField12", "2.700"},
                         {"EditField3", "2.200"}, {"EditField4", "0.200"},  {"EditField5", "0.00"},
                         {"EditField6", "45"},    {"EditField7", "0.020"},  {"EditField8", "0.40"},
                         {"EditField9", "1"},     {"EditField10", "0"},     {"EditField11", "15"},
                         {"EditField13", "6"},    {"EditField14", "0.0"}}));
    EXPECT_EQ(selected, "1") << "typing replaces the count";
    EXPECT_EQ(focus, "EditField1") << "the count is typed over at once";
    // CheckBox2 starts enabled but unticked, and RadioButton3 and RadioButton4 are disabled. The
    // bar-stop pair follows CheckBox2's value, not its enabled state. EditField14 is likewise
    // disabled while CheckBox3 is unticked.
    EXPECT_EQ(state, (std::map<std::string, bool>{
                         {"CheckBox1", true}, {"CheckBox2", false}, {"CheckBox2 enabled", true},
                         {"CheckBox3", false}, {"EditField14 enabled", false}, {"RadioButton1", true},
                         {"RadioButton2", false}, {"RadioButton3", true}, {"RadioButton3 enabled", false},
                         {"RadioButton4", false}, {"RadioButton4 enabled", false}}));

    // "D'accord" at once: the height between the levels replaces the typed 3 m.
    const TPoteau& c = Column();
    // L0 is EditField12 minus EditField2: 2.700 - 0.000 = 2.7. Ht_Poutre is EditField12 minus
    // EditField3 minus EditField4: 2.7 - 2.2 - 0.2 = 0.3.
    EXPECT_NEAR(c.L0, 2.7, 1e-15);
    EXPECT_NEAR(c.Ht_Poutre, 0.3, 1e-15);
    // Only "Coupe ..." sets Button_Coupe. D'accord leaves it false.
    EXPECT_FALSE(Module1::Button_Coupe);
    EXPECT_EQ(platform::SharedInstance<Dialog>::Existing(), nullptr) << "closed once read";
}

TEST_F(SupplementaryData, DessinerChoosesTheBarsFromTheDialogsData)
{
    Dessiner([](Dialog& d) { d.PushButton1().Press(); });
    const TPoteau& c = Column();
    // ModalLog records each modal shown, by title. A single entry means the dialog was shown once
    // and not again.
    EXPECT_EQ(platform::TestHooks::ModalLog(), Strings{kDialog});
    // The results and bar fields below are pinned for the fixture's default column with the
    // dialog's defaults. Changing a default in the dialog moves them.
    EXPECT_EQ(Results(), (Strings{"1.1250", "900", "24.25", "4.80"}));
    EXPECT_EQ(c.Nbbar_resist, 4);
    EXPECT_EQ(c.Fi_resist, 14);
    EXPECT_EQ(c.Fi_Trans, 6);
    EXPECT_EQ(c.Espa_Trans, 21);
    EXPECT_EQ(c.Nbbar_Trans, 12);
    EXPECT_NEAR(c.HAcier, 3.33, 1e-12);

    // The request ends at a reading error: no dialog.
    W().EditField4().SetText("");
    // With a main-window field left empty, the request stops at the reading error E3 before the
    // dialog is built. No answer is queued here, and none is needed.
    EXPECT_EQ(Press(W().PushButton2()), Strings{"E3"});
}

TEST_F(SupplementaryData, TypedValuesAreTakenBackConvertedAndKeptForTheNextRequest)
{
    Dessiner([](Dialog& d) {
        d.EditField1().SetText("2");
        // A comma is accepted as the decimal separator: "1,5" is read back as 1.5.
        d.EditField2().SetText("1,5");
        d.EditField12().SetText("4.5");
        d.EditField3().SetText("4");
        d.EditField4().SetText("0.25");
        d.EditField5().SetText("0.8");
        d.EditField6().SetText("50");
        d.EditField7().SetText("0.03");
        // Values above the limit are clamped, so MaxBael becomes 0.4.
        d.EditField8().SetText("0.5"); // at most 0.4
        d.EditField9().SetText("2");
        d.EditField10().SetText("3");
        // The spacing is truncated, not rounded: 12.9 is kept as 12.
        d.EditField11().SetText("12.9"); // a spacing in whole centimetres
        d.EditField13().SetText("8");
        d.CheckBox3().SetValue(true);
        // The chamfer is typed in centimetres and kept in metres without its sign: -3 becomes
        // 0.03.
        d.EditField14().SetText("-3"); // a chamfer has no sign
        // Unticking CheckBox1 clears Fl_cros. Ticking CheckBox2 sets FL_Att_decal. RadioButton2
        // clears Cadre_libre, and RadioButton4 clears Fl_Arretsousdalle.
        d.CheckBox1().SetValue(false);
        d.CheckBox2().SetValue(true);
        d.RadioButton2().SetValue(true);
        d.RadioButton4().SetValue(true);
        d.PushButton1().Press();
    });
    const TPoteau& c = Column();
    EXPECT_EQ(c.Nombre, 2);
    EXPECT_EQ(c.Niv_Bas, 1.5);
    EXPECT_EQ(c.Niv_Haut, 4.5);
    EXPECT_EQ(c.Arase, 4);
    EXPECT_EQ(c.Ep_plancher, 0.25);
    EXPECT_EQ(c.L_Att, 0.8);
    EXPECT_EQ(c.Nbdia, 50);
    EXPECT_EQ(c.Enro, 0.03);
    EXPECT_EQ(c.MaxBael, 0.4);
    EXPECT_EQ(c.NbFrette_b, 2);
    EXPECT_EQ(c.NbFrette_h, 3);
    EXPECT_EQ(c.Espact_utilisateur, 12);
    // The tie diameter goes to Module1::Fi_Trans_Util, a module-wide value, not to a field of the
    // column.
    EXPECT_EQ(Module1::Fi_Trans_Util, 8);
    EXPECT_EQ(c.Chanfrein, 0.03);
    EXPECT_FALSE(c.Fl_cros);
    EXPECT_TRUE(c.FL_Att_decal);
    EXPECT_FALSE(c.Cadre_libre);
    EXPECT_FALSE(c.Fl_Arretsousdalle);
    // L0 = 4.5 - 1.5 = 3, and Ht_Poutre = 4.5 - 4 - 0.25 = 0.25.
    EXPECT_EQ(c.L0, 3);
    EXPECT_EQ(c.Ht_Poutre, 4.5 - 4 - 0.25);

    // The next request shows what was kept, in a dialog built afresh.
    std::map<std::string, std::string> texts;
    bool staggered = false, beam = false, beamEnabled = false, chamferEnabled = false, fixed = false;
    Dessiner([&](Dialog& d) {
        texts = FieldTexts(d);
        staggered = d.CheckBox2().Value();
        beam = d.RadioButton4().Value();
        beamEnabled = d.RadioButton4().Enabled();
        chamferEnabled = d.EditField14().Enabled();
        fixed = d.RadioButton2().Value();
        // 0.3 is within the limit and is kept as typed.
        d.EditField8().SetText("0.3");
        // With CheckBox3 unticked, Chanfrein becomes 0 even though EditField14 still shows 3.0.
        d.CheckBox3().SetValue(false); // the field's value no longer counts
        d.PushButton1().Press();
    });
    EXPECT_EQ(texts["EditField1"], "2");
    EXPECT_EQ(texts["EditField2"], "1.500");
    // The second showing shows the clamped value, not the typed 0.5.
    EXPECT_EQ(texts["EditField8"], "0.40");
    EXPECT_EQ(texts["EditField11"], "12");
    EXPECT_EQ(texts["EditField13"], "8");
    EXPECT_EQ(texts["EditField14"], "3.0");
    EXPECT_TRUE(staggered);
    EXPECT_TRUE(beam);
    EXPECT_TRUE(beamEnabled);
    EXPECT_TRUE(chamferEnabled);
    EXPECT_TRUE(fixed);
    EXPECT_EQ(c.MaxBael, 0.3);
    EXPECT_EQ(c.Chanfrein, 0);
}

TEST_F(SupplementaryData, TheTieDiameterIsSharedByEveryColumn)
{
    // With the condensed sheet ticked, the named second request adds a second column, which
    // becomes index 1.
    W().CheckBox1().SetValue(true); // condensed sheet: the next name is the next column
    Dessiner([](Dialog& d) {
        d.EditField13().SetText("10");
        d.PushButton1().Press();
    });
    std::string shown;
    Type(Inputs{}, "P2");
    // Answer is queued by hand here, because Dessiner would retype the default inputs without the
    // name P2.
    Answer([&](Dialog& d) {
        shown = d.EditField13().Text();
        d.PushButton1().Press();
    });
    W().PushButton2().Press();
    EXPECT_EQ(Module1::Num_Poteau, 1);
    // The second column's dialog shows 10, the diameter typed for the first column, because
    // Fi_Trans_Util is shared.
    EXPECT_EQ(shown, "10");
    EXPECT_EQ(Column(1).Fi_Trans, 10);
}

TEST_F(SupplementaryData, CondensedSheetOffersNoStaggeredStarters)
{
    // The flags are set before the request, so the expectations show the dialog overriding them on
    // the condensed sheet rather than inheriting them.
    Column().FL_Att_decal = true;
    Column().Fl_Arretsousdalle = false;
    W().CheckBox1().SetValue(true);
    bool ticked = true, enabled = true, dalleEnabled = true, poutreEnabled = true, poutre = false;
    Dessiner([&](Dialog& d) {
        ticked = d.CheckBox2().Value();
        enabled = d.CheckBox2().Enabled();
        dalleEnabled = d.RadioButton3().Enabled();
        poutreEnabled = d.RadioButton4().Enabled();
        poutre = d.RadioButton4().Value();
        d.PushButton1().Press();
    });
    EXPECT_FALSE(ticked);
    EXPECT_FALSE(enabled);
    EXPECT_FALSE(dalleEnabled);
    EXPECT_FALSE(poutreEnabled);
    // Disabling does not change the selection. Fl_Arretsousdalle is still read back as false from
    // RadioButton4.
    EXPECT_TRUE(poutre) << "the choice is shown, only disabled";
    EXPECT_FALSE(Column().FL_Att_decal);
    EXPECT_FALSE(Column().Fl_Arretsousdalle);
}

TEST_F(SupplementaryData, EnablingFollowsTheTwoBoxesAndKeepsSelectionAndText)
{
    Dessiner([](Dialog& d) {
        d.RadioButton4().SetValue(true);
        d.EditField14().SetText("2.5");
        const struct {
            bool staggered, chamfer;
        } steps[] = {{true, true}, {false, false}, {true, false}, {false, true}};
        for (const auto& s : steps) {
            d.CheckBox2().SetValue(s.staggered);
            d.CheckBox3().SetValue(s.chamfer);
            EXPECT_EQ(d.RadioButton3().Enabled(), s.staggered);
            EXPECT_EQ(d.RadioButton4().Enabled(), s.staggered);
            // Toggling the boxes never changes the radio selection or the chamfer text.
            EXPECT_TRUE(d.RadioButton4().Value());
            EXPECT_FALSE(d.RadioButton3().Value());
            EXPECT_EQ(d.EditField14().Enabled(), s.chamfer);
            EXPECT_EQ(d.EditField14().Text(), "2.5");
        }
        d.PushButton1().Press();
    });
    // The last step leaves CheckBox3 ticked, so 2.5 cm is read back as 0.025 m.
    EXPECT_EQ(Column().Chanfrein, 0.025);
}

TEST_F(SupplementaryData, RadioPairsAreTwoGroups)
{
    Dessiner([](Dialog& d) {
        d.CheckBox2().SetValue(true);
        d.RadioButton2().SetValue(true);
        // Choosing RadioButton2 leaves RadioButton3 selected, so RadioButton1/2 and RadioButton3/4
        // are separate exclusive groups.
        EXPECT_TRUE(d.RadioButton3().Value()) << "the bar-stop pair is apart";
        EXPECT_FALSE(d.RadioButton1().Value());
        d.RadioButton4().SetValue(true);
        EXPECT_TRUE(d.RadioButton2().Value()) << "the tie-spacing pair is apart";
        EXPECT_FALSE(d.RadioButton3().Value());
        d.PushButton1().Press();
    });
    EXPECT_FALSE(Column().Cadre_libre);
    EXPECT_FALSE(Column().Fl_Arretsousdalle);
}

// Counts the section options and notes whether the dialog was still there.
class ColumnWithSectionOptions : public TPoteau {
public:
    // Records the call count and whether the dialog's shared instance still exists at that moment.
    void Options_Coupe() override
    {
        ++calls;
        dialogOpen = platform::SharedInstance<DialDonnees_sup>::Existing() != nullptr;
    }
    int calls = 0;
    // Starts true, so if the options are never called the "closed" expectation fails along with
    // the count.
    bool dialogOpen = true;
};

TEST_F(SupplementaryData, CoupeKeepsTheDataThenOpensTheSectionOptionsOfTheSameColumn)
{
    auto column = std::make_shared<ColumnWithSectionOptions>();
    // The walls are copied and Init_TPoteau called before the subclass takes slot 0, so the
    // request works on this column.
    column->Murs_Poteau = Column().Murs_Poteau;
    column->Init_TPoteau();
    Module1::MPoteaux[0] = column;

    Dessiner([](Dialog& d) {
        d.EditField12().SetText("3");
        d.PushButton2().Press();
    });
    EXPECT_TRUE(Module1::Button_Coupe);
    EXPECT_EQ(column->calls, 1);
    EXPECT_FALSE(column->dialogOpen) << "the section options come after the dialog has closed";
    // "Coupe ..." still reads the data back: EditField12 gives 3 - 0 = 3.
    EXPECT_NEAR(column->L0, 3, 1e-15);
    EXPECT_GT(column->Nbbar_resist, 0) << "the bars are chosen after the section options";

    // Return acts as D'accord: Button_Coupe goes back to false, and the section options are not
    // called a second time.
    Dessiner([](Dialog& d) { d.PressReturn(); });
    EXPECT_FALSE(Module1::Button_Coupe);
    EXPECT_EQ(column->calls, 1);
}

TEST_F(SupplementaryData, ReturnInAnyFieldEndsTheDialogAsDaccord)
{
    for (const auto& [name, text] : {std::pair{"EditField1", "7"}, std::pair{"EditField5", "0.7"},
                                     std::pair{"EditField13", "8"}}) {
        bool hidden = false;
        Dessiner([&](Dialog& d) {
            d.ControlNamed<platform::TextField>(name).SetText(text);
            // A real Qt key event sent to the field's widget exercises the platform's own key
            // handling, not just a button press.
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
            QCoreApplication::sendEvent(d.ControlNamed<platform::TextField>(name).widget(), &key);
            // The answer never presses a button. The dialog being hidden afterwards comes from
            // Return alone.
            hidden = !d.Visible();
        });
        EXPECT_TRUE(hidden) << name;
        EXPECT_FALSE(Module1::Button_Coupe);
    }
    // The last field's 8 arrived in Fi_Trans_Util, so Return read the values back as D'accord
    // does.
    EXPECT_EQ(Module1::Fi_Trans_Util, 8);
}

TEST_F(SupplementaryData, TheWindowSystemCannotCloseTheDialog)
{
    bool closed = true;
    Dessiner([&](Dialog& d) {
        EXPECT_FALSE(d.RequestClose(false));
        closed = d.IsClosed();
        // The dialog still refuses to close with a 0 spacing, which D'accord would reject, as the
        // spacing test shows.
        d.EditField8().SetText("0");
        EXPECT_FALSE(d.RequestClose(false)) << "nor with a spacing it would refuse";
        d.EditField8().SetText("0.3");
        d.PushButton1().Press();
    });
    EXPECT_FALSE(closed);
    EXPECT_EQ(Column().MaxBael, 0.3);
}

// The session's end arriving while the dialog is up, after a value it
// refuses: the dialog went without being confirmed, and the program is
// ending. The request gives up: nothing read back, computed or drawn, no
// refusal shown, and no showing again, which would return at once, without
// end.
TEST_F(SupplementaryData, ARequestWhoseDialogGoesAsTheProgramEndsGivesUp)
{
    // The cap on showings ends the test if the dialog were shown again after the quit, instead of
    // repeating.
    platform::TestHooks::LimitDialogs(8);
    // FDessin is kept so the test can check that no new drawing replaced it.
    const auto dessin = Module1::FDessin;
    Dessiner([](Dialog& d) {
        d.EditField1().SetText("7");
        d.EditField8().SetText("0");
        // D'accord with a 0 spacing is refused, so the dialog is still up when the quit arrives.
        d.PushButton1().Press();
        QEvent quit(QEvent::Quit); // the session manager's request to die
        QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
    });
    EXPECT_EQ(platform::TestHooks::ModalLog(), Strings{kDialog});
    EXPECT_TRUE(platform::TestHooks::MessageBoxes().empty());
    EXPECT_EQ(platform::TestHooks::ExitCode(), 0);
    EXPECT_EQ(Column().Nombre, 1) << "nothing read back";
    EXPECT_EQ(Column().L0, 3.0);
    EXPECT_EQ(Module1::FDessin, dessin) << "nothing drawn";
}

TEST_F(SupplementaryData, EveryRequestBuildsTheDialogAfresh)
{
    std::weak_ptr<platform::Window> first;
    Dessiner([&](Dialog& d) {
        // A weak_ptr keeps the test from holding the first dialog alive, so "expired" stays a
        // possible outcome.
        first = d.shared_from_this();
        // Disabling CheckBox2 by hand creates a state that no filling step restores. Seeing it
        // enabled again on the next showing proves the dialog was rebuilt.
        d.CheckBox2().SetEnabled(false); // a state no filling step restores
        d.PushButton1().Press();
    });
    bool enabled = false;
    bool fresh = false;
    Dessiner([&](Dialog& d) {
        // The first dialog either is gone or, if still alive, is another object and already
        // closed.
        fresh = first.expired() || (first.lock().get() != &d && first.lock()->IsClosed());
        enabled = d.CheckBox2().Enabled();
        d.PushButton1().Press();
    });
    EXPECT_TRUE(fresh);
    EXPECT_TRUE(enabled);
}

// ---------------------------------------------------------------------------
// Spacings the bar choice cannot work with

struct SpacingCase {
    // Label used in the failure messages.
    const char* what;
    // Text typed into EditField8, the maximum spacing.
    const char* maxi;
    // True selects RadioButton2, the fixed tie spacing; false selects RadioButton1.
    bool fixe;
    // Text typed into EditField11, the fixed tie spacing in centimetres.
    const char* cadres;
    // Whether the dialog is expected to refuse the values and show itself again.
    bool refused;
};

TEST_F(SupplementaryData, SpacingsUnderACentimetreAreRefusedAndTheDialogShownAgain)
{
    // 0.01 m is accepted as the lower bound of the maximum spacing. The fixed value in EditField11
    // is only checked when RadioButton2 is chosen, so a 0 there passes with free ties.
    const SpacingCase cases[] = {
        {"maximum spacing 0", "0", false, "15", true},
        {"maximum spacing negative", "-0.2", false, "15", true},
        {"maximum spacing not a number", "abc", false, "15", true},
        {"maximum spacing under a centimetre", "0.009", false, "15", true},
        {"maximum spacing vanishing", "1e-300", false, "15", true},
        {"maximum spacing of a centimetre", "0.01", false, "0", false},
        {"fixed ties at 0", "0.4", true, "0", true},
        {"fixed ties under a centimetre", "0.4", true, "0.5", true},
        {"fixed ties negative", "0.4", true, "-10", true},
        {"free ties, the fixed value unused", "0.4", false, "0", false},
    };
    for (const auto& c : cases) {
        int showings = 0;
        std::string again;
        // Shape 1 is typed for every case, so each case starts from the same main-window inputs.
        Type(Inputs{.shape = 1});
        Answer([&](Dialog& d) {
            ++showings;
            d.EditField8().SetText(c.maxi);
            d.EditField11().SetText(c.cadres);
            (c.fixe ? d.RadioButton2() : d.RadioButton1()).SetValue(true);
            // "Coupe ..." is pressed on the first showing. When it is refused, the second showing
            // answers D'accord, so the last button pressed decides Button_Coupe.
            d.PushButton2().Press(); // "Coupe ...", then corrected with "D'accord"
        });
        // Accepted, "Coupe ..." goes on to the section options, which take
        // this answer instead.
        platform::TestHooks::AnswerNextModal([&](platform::Window& w) {
            auto* d = dynamic_cast<Dialog*>(&w);
            if (!d) {
                w.PressReturn();
                return;
            }
            ++showings;
            // Recorded before correcting, to check that the refused values are shown again as
            // typed.
            again = d->EditField8().Text() + " " + d->EditField11().Text();
            d->EditField8().SetText("0.35");
            d->EditField11().SetText("20");
            d->PushButton1().Press();
        });
        W().PushButton2().Press();
        const auto& boxes = platform::TestHooks::MessageBoxes();
        if (c.refused) {
            EXPECT_EQ(showings, 2) << c.what;
            EXPECT_EQ(again, std::string(c.maxi) + " " + c.cadres) << c.what << ": shown as the user left it";
            ASSERT_EQ(boxes.size(), 1u) << c.what;
            // The refusal names the faulty field: "cadres" for the fixed tie spacing, "aciers
            // verticaux" for the maximum spacing.
            EXPECT_NE(boxes[0].find(c.fixe ? "cadres" : "aciers verticaux"), std::string::npos) << boxes[0];
            EXPECT_EQ(Column().MaxBael, 0.35) << c.what;
            EXPECT_FALSE(Module1::Button_Coupe) << c.what << ": the last button decides";
        } else {
            EXPECT_EQ(showings, 1) << c.what;
            EXPECT_TRUE(boxes.empty()) << c.what;
            EXPECT_EQ(Column().Espact_utilisateur, 0) << c.what;
            EXPECT_TRUE(Module1::Button_Coupe) << c.what;
            EXPECT_EQ(platform::TestHooks::ModalLog(), (Strings{kDialog, "Options de coupe"})) << c.what;
        }
        // The bars are chosen in every case, whether the values were corrected or accepted.
        EXPECT_GT(Column().Nbbar_resist, 0) << c.what;
        // Reset clears the hooks, logs and message boxes, so each case's counts start from zero.
        platform::TestHooks::Reset();
    }
}

// ---------------------------------------------------------------------------
// The dialog's layout

TEST_F(SupplementaryData, LayoutControlsAndTabOrder)
{
    // Instance builds the dialog without showing it. Close at the end releases it.
    Dialog& d = Dialog::Instance();
    EXPECT_EQ(d.Title(), kDialog);
    EXPECT_EQ(d.Width(), 516);
    EXPECT_EQ(d.Height(), 341);
    EXPECT_EQ(d.WindowKind(), platform::Window::Kind::MovableModal);
    EXPECT_FALSE(d.HasCloseBox());
    EXPECT_FALSE(d.Visible()) << "shown only once filled";
    // D'accord is the default button, which Return presses.
    EXPECT_EQ(d.DefaultButton(), &d.PushButton1());

    const Strings names = {
        "PushButton1", "StaticText1", "EditField1", "CheckBox1", "RadioButton1", "StaticText2", "EditField2",
        "EditField12", "StaticText3", "EditField3", "StaticText4", "EditField4", "StaticText5", "EditField5",
        "EditField6", "StaticText6", "EditField7", "StaticText7", "EditField8", "StaticText8", "EditField9",
        "StaticText9", "EditField10", "StaticText10", "EditField11", "RadioButton2", "StaticText11",
        "StaticText12", "StaticText13", "StaticText14", "CheckBox2", "StaticText15", "StaticText16",
        "StaticText17", "PushButton2", "StaticText18", "StaticText19", "EditField13", "Placard1",
        "RadioButton3", "RadioButton4", "CheckBox3", "EditField14", "StaticText20"};
    Strings created;
    // Controls are listed in creation order, which the tab order below mostly follows.
    for (const auto& c : d.Controls())
        created.push_back(c->Name());
    EXPECT_EQ(created, names);

    const struct {
        const char* name;
        int left, top, width, height;
        const char* caption;
    } some[] = {
        {"PushButton1", 416, 149, 75, 20, "D'accord"},
        {"PushButton2", 416, 186, 75, 20, "Coupe ..."},
        {"CheckBox1", 261, 16, 135, 20, "Attentes cross\u00e9es"},
        {"CheckBox2", 261, 39, 135, 20, "Attentes d\u00e9cal\u00e9es"},
        {"CheckBox3", 261, 95, 96, 20, "Chanfreins ="},
        {"RadioButton1", 145, 285, 51, 20, "libre"},
        {"RadioButton2", 225, 286, 57, 18, "fix\u00e9 \u00e0"},
        {"RadioButton3", 406, 40, 99, 20, "sous dalle"},
        {"RadioButton4", 406, 61, 99, 20, "sous poutre"},
        {"Placard1", 399, 36, 108, 50, ""},
        {"StaticText18", 8, 70, 120, 16, "Niveau haut (m) ="},
        {"StaticText19", 8, 313, 110, 16, "Diam\u00e8tre cadres :"},
        {"StaticText15", 228, 204, 168, 16, "pour les aciers verticaux"},
        {"EditField14", 362, 94, 50, 22, ""},
    };
    for (const auto& s : some) {
        const platform::Control& c = d.ControlNamed<platform::Control>(s.name);
        EXPECT_EQ((std::vector<int>{c.Left(), c.Top(), c.Width(), c.Height()}),
                  (std::vector<int>{s.left, s.top, s.width, s.height}))
            << s.name;
        std::string caption;
        // The caption is read according to the control's type. Text fields and the panel keep an
        // empty caption and skip the fit check.
        if (auto* b = dynamic_cast<const platform::PushButton*>(&c))
            caption = b->Caption();
        else if (auto* x = dynamic_cast<const platform::CheckBox*>(&c))
            caption = x->Caption();
        else if (auto* r = dynamic_cast<const platform::RadioButton*>(&c))
            caption = r->Caption();
        else if (auto* l = dynamic_cast<const platform::Label*>(&c))
            caption = l->Text();
        EXPECT_EQ(caption, s.caption) << s.name;
        if (!caption.empty()) {
            EXPECT_TRUE(testsupport::ShowsWholeText(c)) << s.name;
        }
    }
    // Placard1 is the parent group of the bar-stop pair only. RadioButton1 has no parent group.
    EXPECT_EQ(d.RadioButton3().ParentGroup(), &d.Placard1());
    EXPECT_EQ(d.RadioButton4().ParentGroup(), &d.Placard1());
    EXPECT_EQ(d.RadioButton1().ParentGroup(), nullptr);

    // Creation order, the panel's pair at the panel's place, "sous dalle" first.
    EXPECT_EQ(d.TabOrder(),
              (Strings{"PushButton1", "EditField1", "CheckBox1", "RadioButton1", "EditField2", "EditField12",
                       "EditField3", "EditField4", "EditField5", "EditField6", "EditField7", "EditField8",
                       "EditField9", "EditField10", "EditField11", "RadioButton2", "CheckBox2", "PushButton2",
                       "EditField13", "RadioButton3", "RadioButton4", "CheckBox3", "EditField14"}));
    // Closing releases the instance built for the layout checks.
    d.Close();
}

TEST_F(SupplementaryData, DialogIsCentredOverTheMainWindow)
{
    W().SetPosition(30, 40);
    // A shown window moves through the event loop (which a drawing request
    // runs when it closes the previous sheet): let the move land first.
    platform::Application::Instance()->DoEvents();
    // 99 fails both expectations if the answer never runs.
    int dx = 99, dy = 99;
    Dessiner([&](Dialog& d) {
        // Frame centres include the window frames. The 1-point tolerance allows for halving odd
        // sizes.
        const auto mine = d.topWidget()->frameGeometry().center();
        const auto main = W().topWidget()->frameGeometry().center();
        dx = mine.x() - main.x();
        dy = mine.y() - main.y();
        d.PushButton1().Press();
    });
    EXPECT_LE(std::abs(dx), 1);
    EXPECT_LE(std::abs(dy), 1);
}

} // namespace
