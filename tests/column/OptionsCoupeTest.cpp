// The section options: the dialog of the sixteen wall positions and the two
// notes, the wall-type dialog opened from its boxes, and their exchange with
// the column's own wall records.
#include "ColumnFixture.h"

#include "column/DialCoupe.h"
#include "column/DialDonnees_sup.h"
#include "column/DialTMur.h"
#include "platform/CheckBox.h"
#include "platform/LineShape.h"
#include "platform/RadioButton.h"
#include "platform/RectangleShape.h"
#include "support/TypeKey.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include <functional>
#include <set>
#include <tuple>

namespace {

using Strings = std::vector<std::string>;
// Titles of the two dialogs as the modal log records them; tests compare Log() against sequences
// of these to check which dialogs opened and in what order.
const std::string kCoupe = "Options de coupe";
const std::string kTMur = "Type de mur";

// One wall record as a value: presence, kind, thickness and offset in cm.
struct Wall {
    // Field order matches WallOf and SetWall: presence, kind, thickness, offset. The defaults are
    // the values the tests expect of a wall of a freshly reset column: absent, kind 1, 18 cm, no
    // offset.
    bool present = false;
    std::int64_t nature = 1;
    double epaisseur = 18;
    double decalage = 0;
    // Defaulted equality lets EXPECT_EQ compare a whole record at once; the stream operator prints
    // both sides when a comparison fails.
    friend bool operator==(const Wall&, const Wall&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Wall& w)
    {
        return os << "{" << w.present << ", " << w.nature << ", " << w.epaisseur << ", " << w.decalage << "}";
    }
};
// Compared against walls that were never ticked, or that were ticked and then cleared without a
// wall-type answer changing them.
const Wall kDefault{};

// What the wall-type dialog showed.
struct Shown {
    // The two kind radio buttons are kept apart because a newly created dialog shows both off, so
    // {false, false} is a possible reading.
    bool beton = false;
    bool parpaings = false;
    std::string epaisseur;
    std::string decalage;
    friend bool operator==(const Shown&, const Shown&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Shown& s)
    {
        return os << "{" << s.beton << ", " << s.parpaings << ", \"" << s.epaisseur << "\", \"" << s.decalage
                  << "\"}";
    }
};

// Helpers that script the modal dialogs before the call that opens them and read the column's wall
// records as values. Answers queue in the order they are registered, and each is taken by the next
// modal window shown.
class SectionOptions : public ColumnFixture {
protected:
    static void AnswerCoupe(std::function<void(DialCoupe&)> answer)
    {
        // The reference dynamic_cast throws std::bad_cast when the next modal is not a DialCoupe,
        // so a dialog opening out of the expected order fails the test instead of being answered
        // wrongly.
        platform::TestHooks::AnswerNextModal([answer](platform::Window& w) { answer(dynamic_cast<DialCoupe&>(w)); });
    }
    static void AnswerTMur(std::function<void(DialTMur&)> answer)
    {
        // Same as AnswerCoupe, for the wall-type dialog; a test registers one of these for each
        // tick it expects to open that dialog.
        platform::TestHooks::AnswerNextModal([answer](platform::Window& w) { answer(dynamic_cast<DialTMur&>(w)); });
    }
    // Notes what the wall-type dialog shows, then types and confirms.
    static void AnswerTMur(Shown* shown, const char* epaisseur = nullptr, const char* decalage = nullptr,
                           bool parpaings = false)
    {
        // Captured by value because the handler runs later, inside the modal, after this helper
        // has returned; only the caller's Shown pointer must still be alive by then.
        AnswerTMur([=](DialTMur& t) {
            // Read first, so the Shown holds what the dialog was filled with, before any typing
            // below changes it.
            if (shown)
                *shown = Read(t);
            // This helper can only choose block walls; a test that needs concrete chosen
            // explicitly writes its own handler.
            if (parpaings)
                t.RadioButton2().SetValue(true);
            if (epaisseur)
                t.EditField1().SetText(epaisseur);
            if (decalage)
                t.EditField2().SetText(decalage);
            // D'accord confirms and closes; a null text argument leaves that field exactly as
            // shown.
            t.PushButton1().Press();
        });
    }
    // Brace order follows Shown: concrete button, block button, thickness text, offset text.
    static Shown Read(const DialTMur& t)
    {
        return {t.RadioButton1().Value(), t.RadioButton2().Value(), t.EditField1().Text(), t.EditField2().Text()};
    }

    // Murs_Poteau is indexed by wall position 1 to 16, the same numbers as the boxes and CaseMur.
    static Wall WallOf(const TPoteau& c, size_t i)
    {
        const TMur& m = *c.Murs_Poteau[i];
        return {m.Fl_existe, m.Nature_mur, m.Epaisseur, m.Decalage};
    }
    // Writes through the pointer into the column's existing record, so a dialog sharing that
    // record sees the new values.
    static void SetWall(TPoteau& c, size_t i, const Wall& w)
    {
        TMur& m = *c.Murs_Poteau[i];
        m.Fl_existe = w.present;
        m.Nature_mur = w.nature;
        m.Epaisseur = w.epaisseur;
        m.Decalage = w.decalage;
    }
    static std::vector<bool> Boxes(const DialCoupe& d)
    {
        // CaseMur takes positions 1 to 16; the layout test shows it throws outside that range, so
        // the loop must not start at 0.
        std::vector<bool> ticked;
        for (std::int64_t i = 1; i <= 16; ++i)
            ticked.push_back(d.CaseMur(i).Value());
        return ticked;
    }
    static std::vector<bool> Present(const TPoteau& c)
    {
        std::vector<bool> present;
        for (size_t i = 1; i <= 16; ++i)
            present.push_back(c.Murs_Poteau[i]->Fl_existe);
        return present;
    }
    // Positions are 1-based: Only({3, 9}) sets v[2] and v[8] and leaves the other fourteen false.
    static std::vector<bool> Only(std::initializer_list<int> positions)
    {
        std::vector<bool> v(16, false);
        for (int p : positions)
            v[static_cast<size_t>(p - 1)] = true;
        return v;
    }
    // Titles of the modal windows opened since the last TestHooks::Reset.
    static const Strings& Log() { return platform::TestHooks::ModalLog(); }
};

// ---------------------------------------------------------------------------
// The exchange with the column

TEST_F(SectionOptions, OpensWithTheColumnsWallsTickedAndConfirmingUntouchedKeepsThem)
{
    TPoteau& c = Column();
    SetWall(c, 3, {true, 2, 12.5, 7});
    SetWall(c, 9, {true, 1, 20, 0});
    // An absent wall with values other than the defaults checks that filling the dialog neither
    // ticks it nor resets its sizes.
    SetWall(c, 4, {false, 2, 25, 3}); // values of a wall cleared earlier
    c.Nota_Coupe1 = "Voile";
    // Raw pointers taken before the dialog runs, to check afterwards that the dialog neither
    // replaced nor copied the records.
    std::vector<TMur*> records;
    for (size_t i = 0; i <= 16; ++i)
        records.push_back(c.Murs_Poteau[i].get());

    DialCoupe* seen = nullptr;
    std::vector<bool> boxes;
    Strings notes;
    // Starts true and is ANDed over positions 1 to 16, so a single record the dialog does not
    // share makes it false.
    bool shared = true;
    AnswerCoupe([&](DialCoupe& d) {
        seen = &d;
        boxes = Boxes(d);
        notes = {d.EditField1().Text(), d.EditField2().Text()};
        for (size_t i = 1; i <= 16; ++i)
            shared = shared && d.LMurs_Poteau[i].get() == records[i];
        // Nothing is changed before D'accord, so every wall and note must come back as stored.
        d.PushButton1().Press();
    });
    // The handler registered above runs inside this call, while the dialog is modal.
    c.Options_Coupe();

    // Mended: the walls the column has are shown, without opening the
    // wall-type dialog, and "D'accord" alone (to edit a note) keeps them.
    EXPECT_EQ(boxes, Only({3, 9}));
    EXPECT_EQ(Log(), Strings{kCoupe}) << "filling the dialog opens no wall-type dialog";
    EXPECT_TRUE(shared) << "the dialog edits the column's own records";
    EXPECT_EQ(notes, (Strings{"Voile", ""}));
    EXPECT_EQ(WallOf(c, 3), (Wall{true, 2, 12.5, 7}));
    EXPECT_EQ(WallOf(c, 9), (Wall{true, 1, 20, 0}));
    EXPECT_EQ(WallOf(c, 4), (Wall{false, 2, 25, 3}));
    EXPECT_EQ(Present(c), Only({3, 9}));
    EXPECT_EQ(c.Nota_Coupe1, "Voile");
    // Index 0 is included: the column's slot 0 must stay as it was, even though the dialog only
    // shares positions 1 to 16.
    for (size_t i = 0; i <= 16; ++i)
        EXPECT_EQ(c.Murs_Poteau[i].get(), records[i]) << "the same records stay in place, " << i;

    // Closed once read, letting go of the records.
    EXPECT_EQ(platform::SharedInstance<DialCoupe>::Existing(), nullptr);
    ASSERT_NE(seen, nullptr);
    // Once closed, the dialog's slots are null, so it holds no share of the column's records
    // between openings.
    for (size_t i = 0; i <= 16; ++i)
        EXPECT_EQ(seen->LMurs_Poteau[i], nullptr) << i;
}

TEST_F(SectionOptions, TickingABoxOpensTheWallTypeDialogFilledFromThatWall)
{
    const struct {
        const char* what;
        Wall before;
        Shown shown;
        Wall after; // "D'accord" at once in both dialogs
    } cases[] = {
        {"a wall as reset", kDefault, {true, false, "18", "0"}, {true, 1, 18, 0}},
        {"a block wall", {false, 2, 20, 5}, {false, true, "20", "5"}, {true, 2, 20, 5}},
        {"a kind neither 1 nor 2", {false, 0, 0, 0}, {false, true, "0", "0"}, {true, 2, 0, 0}},
        {"negative sizes", {false, 1, -10, -4}, {true, false, "-10", "-4"}, {true, 1, -10, -4}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        TPoteau& c = Column();
        // Column() returns the same column on every pass, so it is reset before each case to start
        // from the reset wall values.
        c.Init_TPoteau();
        SetWall(c, 6, k.before);
        Shown shown;
        AnswerCoupe([](DialCoupe& d) {
            // Ticking the box opens the wall-type dialog right away, inside SetValue, before
            // D'accord is pressed in the section dialog.
            d.CheckBox6().SetValue(true);
            d.PushButton1().Press();
        });
        AnswerTMur(&shown);
        c.Options_Coupe();

        EXPECT_EQ(shown, k.shown);
        EXPECT_EQ(WallOf(c, 6), k.after);
        EXPECT_EQ(Present(c), Only({6}));
        EXPECT_EQ(Log(), (Strings{kCoupe, kTMur}));
        EXPECT_EQ(platform::SharedInstance<DialTMur>::Existing(), nullptr) << "closed after each use";
        // Clears the modal log and any unused answers, so the next case compares its own log only.
        platform::TestHooks::Reset();
    }
}

// Tick and choose, clear, tick again: the record keeps what was chosen, and
// confirming the wall-type dialog untouched keeps 12.5 cm (mended: it was
// shown and stored back as a whole number).
TEST_F(SectionOptions, ChoicesGoToTheColumnAtOnceAndSurviveAClearedBox)
{
    TPoteau& c = Column();
    Wall during;
    AnswerCoupe([&](DialCoupe& d) {
        d.CheckBox3().SetValue(true);
        // Read inside the handler, after the tick: the wall-type dialog has already written kind
        // and sizes into the column's record, while presence is still false until D'accord.
        during = WallOf(c, 3);
        d.PushButton1().Press();
    });
    // Typed with a comma as the decimal mark, and read back as 12.5.
    AnswerTMur(nullptr, "12,5", "-3", true);
    c.Options_Coupe();
    EXPECT_EQ(during, (Wall{false, 2, 12.5, -3})) << "written into the column's record before \"D'accord\"";
    EXPECT_EQ(WallOf(c, 3), (Wall{true, 2, 12.5, -3}));

    // Cleared: absent, its sizes kept.
    AnswerCoupe([](DialCoupe& d) {
        EXPECT_TRUE(d.CheckBox3().Value());
        d.CheckBox3().SetValue(false);
        d.PushButton1().Press();
    });
    c.Options_Coupe();
    EXPECT_EQ(WallOf(c, 3), (Wall{false, 2, 12.5, -3}));

    // Ticked again: shown as stored, and kept when confirmed untouched.
    Shown shown;
    AnswerCoupe([](DialCoupe& d) {
        d.CheckBox3().SetValue(true);
        // Return presses the default button, D'accord, just like PushButton1().Press().
        d.PressReturn();
    });
    AnswerTMur(&shown);
    c.Options_Coupe();
    EXPECT_EQ(shown, (Shown{false, true, "12.5", "-3"}));
    EXPECT_EQ(WallOf(c, 3), (Wall{true, 2, 12.5, -3}));
    // The middle opening, which only clears the box, opens no wall-type dialog.
    EXPECT_EQ(Log(), (Strings{kCoupe, kTMur, kCoupe, kCoupe, kTMur}));
}

TEST_F(SectionOptions, EachTickOpensTheWallTypeDialogAgain)
{
    TPoteau& c = Column();
    AnswerCoupe([](DialCoupe& d) {
        // Tick, clear, tick: the two ticks each open the wall-type dialog, so two answers are
        // queued below.
        d.CheckBox7().SetValue(true);
        d.CheckBox7().SetValue(false);
        d.CheckBox7().SetValue(true);
        d.PushButton1().Press();
    });
    AnswerTMur(nullptr, "15");
    Shown second;
    // The second answer changes only the offset, so the thickness stored afterwards is the 15 set
    // by the first.
    AnswerTMur(&second, nullptr, "40");
    c.Options_Coupe();
    EXPECT_EQ(Log(), (Strings{kCoupe, kTMur, kTMur}));
    EXPECT_EQ(second.epaisseur, "15") << "the second opening shows the first one's choice";
    EXPECT_EQ(WallOf(c, 7), (Wall{true, 1, 15, 40}));
}

TEST_F(SectionOptions, AllBoxesTickedThenAllCleared)
{
    TPoteau& c = Column();
    AnswerCoupe([](DialCoupe& d) {
        for (std::int64_t i = 1; i <= 16; ++i)
            d.CaseMur(i).SetValue(true);
        d.PushButton1().Press();
    });
    // No wall-type answers are queued for the sixteen openings; the checks after the second pass
    // show each wall still holds the reset values.
    c.Options_Coupe();
    EXPECT_EQ(Present(c), std::vector<bool>(16, true));
    EXPECT_EQ(std::count(Log().begin(), Log().end(), kTMur), 16) << "one wall-type dialog per box";

    AnswerCoupe([](DialCoupe& d) {
        EXPECT_EQ(Boxes(d), std::vector<bool>(16, true));
        for (std::int64_t i = 1; i <= 16; ++i)
            d.CaseMur(i).SetValue(false);
        d.PushButton1().Press();
    });
    c.Options_Coupe();
    EXPECT_EQ(Present(c), std::vector<bool>(16, false));
    for (size_t i = 1; i <= 16; ++i)
        EXPECT_EQ(WallOf(c, i), kDefault) << i;
}

// Each box opens the wall-type dialog for its own position, whichever order
// they are ticked in.
TEST_F(SectionOptions, BoxNEditsWallN)
{
    TPoteau& c = Column();
    AnswerCoupe([](DialCoupe& d) {
        // Ticked from 16 down to 1, and answered in that same order below, with each thickness
        // equal to its position, so a box that opened the wrong record would store a wrong number.
        for (std::int64_t i = 16; i >= 1; --i)
            d.CaseMur(i).SetValue(true);
        d.PushButton1().Press();
    });
    for (int i = 16; i >= 1; --i) {
        const std::string e = std::to_string(i);
        AnswerTMur([e](DialTMur& t) {
            t.EditField1().SetText(e);
            t.PushButton1().Press();
        });
    }
    c.Options_Coupe();
    for (size_t i = 1; i <= 16; ++i)
        EXPECT_EQ(WallOf(c, i), (Wall{true, 1, static_cast<double>(i), 0})) << i;
}

TEST_F(SectionOptions, NotesAreShownAndKeptExactlyAsTyped)
{
    // 600 characters, to show that a long note is stored in full.
    const std::string longNote(600, 'x');
    const struct {
        std::string stored1, stored2, typed1, typed2;
    } cases[] = {
        {"", "", "", ""},
        {"", "", "  avec blancs  ", " "},
        {"Voile b\u00e9ton ep. 20 cm", "Mur \u00ab mitoyen \u00bb", "Voile b\u00e9ton ep. 20 cm",
         "Mur \u00ab mitoyen \u00bb"},
        {"ancienne", "autre", longNote, ""},
    };
    for (const auto& k : cases) {
        TPoteau& c = Column();
        c.Nota_Coupe1 = k.stored1;
        c.Nota_Coupe2 = k.stored2;
        Strings shown;
        AnswerCoupe([&](DialCoupe& d) {
            shown = {d.EditField1().Text(), d.EditField2().Text()};
            d.EditField1().SetText(k.typed1);
            d.EditField2().SetText(k.typed2);
            d.PushButton1().Press();
        });
        c.Options_Coupe();
        EXPECT_EQ(shown, (Strings{k.stored1, k.stored2}));
        EXPECT_EQ(c.Nota_Coupe1, k.typed1);
        EXPECT_EQ(c.Nota_Coupe2, k.typed2);
    }
}

TEST_F(SectionOptions, TwoColumnsKeepTheirOwnWallsAndNotes)
{
    TPoteau& first = Column(0);
    TPoteau& second = Column(1);
    second.Nota_Coupe1 = "deuxi\u00e8me";
    AnswerCoupe([](DialCoupe& d) {
        d.CheckBox1().SetValue(true);
        d.EditField1().SetText("premier");
        d.PushButton1().Press();
    });
    AnswerTMur(nullptr, "25");
    // The first column is handled in full, with its own tick and wall-type answer, before the
    // second column's dialog is opened.
    first.Options_Coupe();

    std::vector<bool> boxes;
    Strings notes;
    AnswerCoupe([&](DialCoupe& d) {
        boxes = Boxes(d);
        notes = {d.EditField1().Text(), d.EditField2().Text()};
        d.CheckBox13().SetValue(true);
        d.EditField2().SetText("bas");
        d.PushButton1().Press();
    });
    AnswerTMur(nullptr, "30");
    second.Options_Coupe();

    // The dialog is refilled from each column, so nothing ticked for the first column remains when
    // the second is shown.
    EXPECT_EQ(boxes, std::vector<bool>(16, false)) << "the second column's walls, not the first's";
    EXPECT_EQ(notes, (Strings{"deuxi\u00e8me", ""}));
    EXPECT_EQ(Present(first), Only({1}));
    EXPECT_EQ(WallOf(first, 1), (Wall{true, 1, 25, 0}));
    EXPECT_EQ(WallOf(first, 13), kDefault);
    EXPECT_EQ(Present(second), Only({13}));
    EXPECT_EQ(WallOf(second, 13), (Wall{true, 1, 30, 0}));
    EXPECT_EQ(WallOf(second, 1), kDefault);
    EXPECT_EQ(first.Nota_Coupe1, "premier");
    EXPECT_EQ(first.Nota_Coupe2, "");
    EXPECT_EQ(second.Nota_Coupe1, "deuxi\u00e8me");
    EXPECT_EQ(second.Nota_Coupe2, "bas");
    // The two columns own separate records, so editing one wall can never change the other column.
    for (size_t i = 1; i <= 16; ++i)
        EXPECT_NE(first.Murs_Poteau[i], second.Murs_Poteau[i]) << i;
}

// "Dessiner", then "Coupe ..." in the supplementary data: the section options
// of the column being drawn, after that dialog has closed.
TEST_F(SectionOptions, CoupeInTheSupplementaryDataOpensTheSectionOptionsOfTheColumnDrawn)
{
    Type(Inputs{});
    bool dataClosed = false;
    // PushButton2 of the supplementary-data dialog is the Coupe button that leads to the section
    // options.
    platform::TestHooks::AnswerNextModal([](platform::Window& w) {
        dynamic_cast<DialDonnees_sup&>(w).PushButton2().Press();
    });
    AnswerCoupe([&](DialCoupe& d) {
        // Read when the section dialog is shown, to prove the supplementary-data dialog closed
        // before it opened.
        dataClosed = platform::SharedInstance<DialDonnees_sup>::Existing() == nullptr;
        d.CheckBox9().SetValue(true);
        d.EditField1().SetText("Voile");
        d.PushButton1().Press();
    });
    AnswerTMur(nullptr, "20", nullptr, true);
    // Everything above runs inside this single press of the main window's drawing button.
    W().PushButton2().Press();

    // kDialog comes from the fixture; the three titles give the order of the modals opened by the
    // press.
    EXPECT_EQ(Log(), (Strings{kDialog, kCoupe, kTMur}));
    EXPECT_TRUE(dataClosed);
    const TPoteau& c = Column();
    EXPECT_EQ(Present(c), Only({9}));
    EXPECT_EQ(WallOf(c, 9), (Wall{true, 2, 20, 0}));
    EXPECT_EQ(c.Nota_Coupe1, "Voile");
    EXPECT_GT(c.Nbbar_resist, 0) << "the drawing request goes on";
    EXPECT_EQ(platform::SharedInstance<DialCoupe>::Existing(), nullptr);
    EXPECT_EQ(platform::SharedInstance<DialTMur>::Existing(), nullptr);
}

TEST_F(SectionOptions, ReturnConfirmsAndTheWindowSystemClosesNeitherDialog)
{
    TPoteau& c = Column();
    bool coupeRefused = false, tmurRefused = false, tmurHidden = false;
    AnswerCoupe([&](DialCoupe& d) {
        // RequestClose(false) stands for a close asked by the window system; it must be refused
        // and leave the dialog open.
        coupeRefused = !d.RequestClose(false) && !d.IsClosed();
        d.CheckBox2().SetValue(true);
        d.PressReturn();
    });
    AnswerTMur([&](DialTMur& t) {
        tmurRefused = !t.RequestClose(false) && !t.IsClosed();
        t.EditField1().SetText("9");
        // A real Qt key event sent to the field's widget, so Return goes through the keyboard path
        // instead of calling Press directly.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QCoreApplication::sendEvent(t.EditField1().widget(), &key);
        // Read after the key, while still inside the handler; hidden means the key confirmed the
        // dialog.
        tmurHidden = !t.Visible();
    });
    c.Options_Coupe();
    EXPECT_TRUE(coupeRefused);
    EXPECT_TRUE(tmurRefused);
    EXPECT_TRUE(tmurHidden) << "Return in a field presses \"D'accord\"";
    EXPECT_EQ(WallOf(c, 2), (Wall{true, 1, 9, 0}));
}

// Keys typed as the dialog opens go, as from the keyboard, to the window's
// focus: into the first note, in place of the one shown, where a blank is a
// blank, not a press of "D'accord" that would close the dialog without the
// note.
TEST_F(SectionOptions, ANoteTypedAsTheDialogOpensGoesIntoTheFirstNote)
{
    TPoteau& c = Column();
    c.Nota_Coupe1 = "Ancienne note";
    c.Nota_Coupe2 = "Mur";
    std::string focus;
    std::vector<bool> shownAfter;
    std::string first, second;
    AnswerCoupe([&](DialCoupe& d) {
        // Typed one character at a time; focus is noted after the first key, and the loop stops
        // early if any key hides the dialog.
        for (const char ch : std::string("Voile ep. 20")) {
            testsupport::TypeText(d, std::string(1, ch));
            if (focus.empty())
                focus = d.FocusControl() ? d.FocusControl()->Name() : "none";
            shownAfter.push_back(d.Visible());
            if (!d.Visible())
                break;
        }
        first = d.EditField1().Text();
        second = d.EditField2().Text();
        d.PressReturn();
    });
    c.Options_Coupe();
    EXPECT_EQ(focus, "EditField1");
    // "Voile ep. 20" is twelve characters, so twelve readings, each taken while the dialog is
    // still shown.
    EXPECT_EQ(shownAfter, std::vector<bool>(12, true)) << "no key closes the dialog";
    EXPECT_EQ(first, "Voile ep. 20");
    EXPECT_EQ(second, "Mur");
    EXPECT_EQ(c.Nota_Coupe1, "Voile ep. 20");
    EXPECT_EQ(c.Nota_Coupe2, "Mur");
}

// ---------------------------------------------------------------------------
// Sizes shown and read back by the wall-type dialog

class WallSizes : public SectionOptions {
protected:
    // Type_Mur on a record of our own, at position 5.
    Shown Edit(TMur& mur, std::function<void(DialTMur&)> answer)
    {
        // Drives Type_Mur on the dialog singleton directly, without going through Options_Coupe
        // and the section dialog.
        DialCoupe& d = DialCoupe::Instance();
        // The no-op deleter lets the dialog drop its pointer without deleting a record that lives
        // on the test's stack.
        d.LMurs_Poteau[5] = std::shared_ptr<TMur>(&mur, [](TMur*) {});
        Shown shown;
        // shown is captured by reference; this holds because Type_Mur runs the modal and this
        // handler before it returns.
        AnswerTMur([&](DialTMur& t) {
            shown = Read(t);
            answer(t);
        });
        d.Type_Mur(5);
        // Closing empties the dialog's slots, so the borrowed record is released before Edit
        // returns.
        d.Close();
        return shown;
    }
};

// Mended: a size is shown with the decimals it needs (up to three), and one
// confirmed untouched is kept as stored, even where three decimals round it.
TEST_F(WallSizes, ConfirmedUntouchedTheStoredSizeIsKept)
{
    const struct {
        double stored;
        const char* shown; // with a period as the decimal mark
    } cases[] = {
        {18, "18"},         {12.5, "12.5"},      {-3, "-3"},         {0.25, "0.25"},
        {1.0 / 3, "0.333"}, {12.3456, "12.346"}, {1e-9, "0.000"},    {-0.0, "0"},
        {2.675, "2.675"},   {1e20, "100000000000000000000"},
    };
    // Each case is run with both decimal marks; the expected text gets its periods swapped for the
    // current mark.
    for (const char separator : {'.', ','}) {
        platform::SetDecimalSeparatorForTest(separator);
        for (const auto& k : cases) {
            SCOPED_TRACE(testing::Message() << k.stored << " separator " << separator);
            std::string expected = k.shown;
            std::replace(expected.begin(), expected.end(), '.', separator);
            TMur mur{true, 1, k.stored, k.stored};
            const Shown shown = Edit(mur, [](DialTMur& t) { t.PushButton1().Press(); });
            EXPECT_EQ(shown.epaisseur, expected);
            EXPECT_EQ(shown.decalage, expected);
            // Exact equality: an untouched field must store the original double, not the shown
            // text read back, which would turn 12.3456 into 12.346.
            EXPECT_EQ(mur.Epaisseur, k.stored);
            EXPECT_EQ(mur.Decalage, k.stored);
            EXPECT_TRUE(mur.Fl_existe) << "the wall-type dialog leaves the presence alone";
        }
    }
    // Restores the period so later tests see the default decimal mark.
    platform::SetDecimalSeparatorForTest('.');
}

TEST_F(WallSizes, AnEditedFieldGivesTheNumberTypedAndTheOtherKeepsItsValue)
{
    const struct {
        const char* typed;
        double read;
    } cases[] = {{"12.75", 12.75}, {"13", 13}, {"12,5", 12.5}, {" 7 cm", 7}, {"abc", 0}, {"", 0}, {"-2.5", -2.5}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.typed);
        // The offset 1/3 shows as 0.333, but since it is not edited it must come back as exactly
        // 1/3.
        TMur mur{false, 2, 12.3456, 1.0 / 3};
        Edit(mur, [&](DialTMur& t) {
            t.EditField1().SetText(k.typed);
            // Concrete is chosen over the stored block kind, so the kind is also written back on
            // D'accord.
            t.RadioButton1().SetValue(true);
            t.PushButton1().Press();
        });
        EXPECT_EQ(mur.Epaisseur, k.read);
        EXPECT_EQ(mur.Decalage, 1.0 / 3);
        EXPECT_EQ(mur.Nature_mur, 1);
        EXPECT_TRUE(platform::TestHooks::MessageBoxes().empty()) << "text that is no number reads as 0, unrefused";
        // Presence stays false: only the section dialog changes it.
        EXPECT_FALSE(mur.Fl_existe);
    }
}

// Mended: a number too large for a double is refused with a message and the
// dialog shown again as the user left it; nothing infinite reaches the wall.
TEST_F(WallSizes, ANumberTooLargeIsRefusedAndTheDialogShownAgain)
{
    const struct {
        const char* field;
        const char* message;
    } cases[] = {
        {"EditField1", "L'\u00e9paisseur du mur est un nombre trop grand \u2026!"},
        {"EditField2", "Le d\u00e9calage du mur est un nombre trop grand \u2026!"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.field);
        platform::TestHooks::Reset();
        TMur mur{true, 1, 18, 0};
        std::string again;
        Edit(mur, [&](DialTMur& t) {
            // -1e400 overflows a double, which triggers the refusal.
            t.ControlNamed<platform::TextField>(k.field).SetText("-1e400");
            t.PushButton1().Press();
            // The showing after the refusal.
            AnswerTMur([&](DialTMur& shownAgain) {
                again = shownAgain.ControlNamed<platform::TextField>(k.field).Text();
                shownAgain.ControlNamed<platform::TextField>(k.field).SetText("20");
                shownAgain.PushButton1().Press();
            });
        });
        EXPECT_EQ(platform::TestHooks::MessageBoxes(), Strings{k.message});
        EXPECT_EQ(Log(), (Strings{kTMur, kTMur}));
        // The second showing keeps the text exactly as it was typed.
        EXPECT_EQ(again, "-1e400");
        // Only the refused field takes the 20 typed on the second showing; the other field keeps
        // its stored value.
        EXPECT_EQ(mur.Epaisseur, std::string(k.field) == "EditField1" ? 20 : 18);
        EXPECT_EQ(mur.Decalage, std::string(k.field) == "EditField2" ? 20 : 0);
    }
}

// Closed under the program's quitting, the wall-type dialog was not
// confirmed: the wall keeps its values, and a number refused as too large
// does not bring the closed dialog back (it returned at once, without end).
TEST_F(WallSizes, ClosedUnderQuittingTheWallKeepsItsValues)
{
    // Both a value too large for a double and an ordinary one are discarded when the dialog is
    // closed this way.
    for (const char* typed : {"-1e400", "25"}) {
        SCOPED_TRACE(typed);
        platform::TestHooks::Reset();
        TMur mur{true, 1, 18, 0};
        Edit(mur, [&](DialTMur& t) {
            t.RadioButton2().SetValue(true);
            t.EditField1().SetText(typed);
            // RequestClose(true) stands for a close during quitting, which is accepted, unlike the
            // window-system close in the Return test.
            EXPECT_TRUE(t.RequestClose(true));
        });
        EXPECT_EQ(Log(), Strings{kTMur});
        EXPECT_TRUE(platform::TestHooks::MessageBoxes().empty());
        // The change of kind made through RadioButton2 is discarded along with the typed
        // thickness.
        EXPECT_EQ(mur.Nature_mur, 1);
        EXPECT_EQ(mur.Epaisseur, 18);
        EXPECT_EQ(mur.Decalage, 0);
    }
}

// ---------------------------------------------------------------------------
// Layouts

TEST_F(SectionOptions, SectionOptionsLayoutOrderAndTabOrder)
{
    // Instance() creates the dialog without showing it; the empty log confirms that no modal has
    // run.
    DialCoupe& d = DialCoupe::Instance();
    EXPECT_EQ(d.Title(), kCoupe);
    EXPECT_EQ(d.Width(), 298);
    EXPECT_EQ(d.Height(), 255);
    EXPECT_EQ(d.WindowKind(), platform::Window::Kind::MovableModal);
    EXPECT_FALSE(d.HasCloseBox());
    EXPECT_FALSE(d.Visible()) << "shown only once filled";
    EXPECT_EQ(d.DefaultButton(), &d.PushButton1());
    EXPECT_EQ(d.PushButton1().Caption(), "D'accord");
    EXPECT_TRUE(Log().empty());

    // Controls are listed in creation order: the button, the 16 boxes, the captions and pictogram
    // shapes, 16 further lines, then EditField2 last.
    Strings names = {"PushButton1"};
    for (int i = 1; i <= 16; ++i)
        names.push_back("CheckBox" + std::to_string(i));
    for (const char* n :
         {"StaticText1", "EditField1", "Rectangle1", "Line1", "Line2", "Rectangle2", "Line4", "Line3", "Rectangle3",
          "Line5", "Line6", "Rectangle4", "Line7", "Line8", "Rectangle5", "Rectangle6", "Rectangle7", "Rectangle8",
          "Rectangle9", "Line17", "Line18", "Rectangle10", "Line19", "Line20", "Rectangle11", "Line21", "Line22",
          "Rectangle12", "Line23", "Line24", "Rectangle13", "Rectangle14", "Rectangle15", "Rectangle16"})
        names.push_back(n);
    for (int i : {9, 10, 11, 12, 13, 14, 15, 16, 25, 26, 27, 28, 29, 30, 31, 32})
        names.push_back("Line" + std::to_string(i));
    names.push_back("EditField2");
    Strings created;
    for (const auto& c : d.Controls())
        created.push_back(c->Name());
    EXPECT_EQ(created, names);
    // 1 button, 16 boxes, 34 named shapes and fields, 16 lines and EditField2 come to 68.
    ASSERT_EQ(created.size(), 68u);

    // A new dialog: boxes unticked and captionless, notes empty, blank records.
    for (std::int64_t i = 1; i <= 16; ++i) {
        // Slots 1 to 16 of Controls() are the boxes, because slot 0 is PushButton1.
        const auto* box = dynamic_cast<const platform::CheckBox*>(d.Controls()[static_cast<size_t>(i)].get());
        ASSERT_NE(box, nullptr) << i;
        EXPECT_EQ(&d.CaseMur(i), box);
        EXPECT_FALSE(box->Value()) << i;
        EXPECT_EQ(box->Caption(), "") << i;
        ASSERT_NE(d.LMurs_Poteau[static_cast<size_t>(i)], nullptr) << i;
        const TMur& blank = *d.LMurs_Poteau[static_cast<size_t>(i)];
        // A new dialog's blank records are all zero, kind 0 included, which differs from a reset
        // column's wall values.
        EXPECT_EQ((std::tuple{blank.Fl_existe, blank.Nature_mur, blank.Epaisseur, blank.Decalage}),
                  (std::tuple{false, std::int64_t{0}, 0.0, 0.0}))
            << i;
    }
    EXPECT_EQ(d.LMurs_Poteau[0], nullptr);
    EXPECT_THROW(d.CaseMur(0), platform::OutOfBoundsException);
    EXPECT_THROW(d.CaseMur(17), platform::OutOfBoundsException);
    EXPECT_EQ(d.EditField1().Text(), "");
    EXPECT_EQ(d.EditField2().Text(), "");
    EXPECT_EQ(d.StaticText1().Text(), "Nota sous coupe :");

    const struct {
        const char* name;
        int left, top, width, height;
    } outside[] = {{"PushButton1", 195, 210, 75, 20},
                   {"StaticText1", 20, 179, 116, 16},
                   {"EditField1", 20, 200, 156, 22},
                   {"EditField2", 20, 227, 156, 22}};
    for (const auto& o : outside) {
        const auto& c = d.ControlNamed<platform::Control>(o.name);
        EXPECT_EQ((std::vector<int>{c.Left(), c.Top(), c.Width(), c.Height()}),
                  (std::vector<int>{o.left, o.top, o.width, o.height}))
            << o.name;
    }

    // Shapes and captions take no focus, so the tab order is only the button, the boxes and the
    // two notes.
    Strings tab = {"PushButton1"};
    for (int i = 1; i <= 16; ++i)
        tab.push_back("CheckBox" + std::to_string(i));
    tab.push_back("EditField1");
    tab.push_back("EditField2");
    EXPECT_EQ(d.TabOrder(), tab);
    d.Close();
}

// Each box's pictogram shows the face and the place of its wall position: a
// wall along a whole face as two lines 8 apart and 33 long, the inner one on
// the square's edge; a wall leaving a face as two lines 7 apart and 11 long,
// at the face's first end, middle or second end.
TEST_F(SectionOptions, EachBoxHasItsSquareAndTwoLinesShowingItsPosition)
{
    DialCoupe& d = DialCoupe::Instance();
    const int boxLeft[] = {20, 90, 160, 230};
    const int squareLeft[] = {47, 111, 190, 260};
    const int boxTop[] = {20, 60, 100, 140};
    const int boxWidth[] = {18, 18, 18, 18, 17, 16, 17, 17, 18, 16, 16, 16, 18, 18, 18, 18};
    // The lines' numbers are irregular.
    const std::pair<int, int> lineNames[] = {{1, 2},   {4, 3},   {5, 6},   {7, 8},   {17, 18}, {19, 20},
                                             {21, 22}, {23, 24}, {9, 10},  {11, 12}, {13, 14}, {15, 16},
                                             {25, 26}, {27, 28}, {29, 30}, {31, 32}};
    using Segment = std::tuple<int, int, int, int>;
    enum Face { Left, Right, Top, Bottom };
    const Face wholeFace[] = {Left, Right, Top, Bottom}; // row 1 of each column of boxes
    const Face crossedFace[] = {Top, Bottom, Left, Right}; // rows 2 to 4
    const int along[] = {0, 3, 7};                         // first end, middle, second end

    std::set<std::string> pictogramLines;
    for (int n = 1; n <= 16; ++n) {
        SCOPED_TRACE(n);
        // k picks the column of boxes and j the row; n = 6 gives k = 1 and j = 1, a box at (90,
        // 60) whose square is at (111, 63).
        const int k = (n - 1) / 4, j = (n - 1) % 4;
        const auto& box = d.CaseMur(n);
        EXPECT_EQ((std::vector<int>{box.Left(), box.Top(), box.Width(), box.Height()}),
                  (std::vector<int>{boxLeft[k], boxTop[j], boxWidth[n - 1], 20}));

        const auto& square = d.ControlNamed<platform::RectangleShape>("Rectangle" + std::to_string(n));
        // The square sits 3 below its box's top; for n = 6, crossed face Bottom with a = 0 draws
        // lines at x 111 and 118, from y 78 to 89.
        const int L = squareLeft[k], T = boxTop[j] + 3;
        EXPECT_EQ((std::vector<int>{square.Left(), square.Top(), square.Width(), square.Height()}),
                  (std::vector<int>{L, T, 15, 15}));
        EXPECT_TRUE(square.Filled());
        EXPECT_EQ(square.FillColor(), platform::Color::RGB(175, 175, 175));
        EXPECT_EQ(square.BorderColor(), platform::Color::RGB(0, 0, 0));
        EXPECT_EQ(square.BorderWidth(), 1);

        std::set<Segment> expected;
        if (j == 0) {
            switch (wholeFace[k]) {
            // A whole-face wall on the left: the inner line on the square's edge at L, the outer
            // one at L - 8, both from T - 9 to T + 24.
            case Left: expected = {{L, T - 9, L, T + 24}, {L - 8, T - 9, L - 8, T + 24}}; break;
            case Right: expected = {{L + 14, T - 9, L + 14, T + 24}, {L + 22, T - 9, L + 22, T + 24}}; break;
            case Top: expected = {{L - 9, T, L + 24, T}, {L - 9, T - 8, L + 24, T - 8}}; break;
            case Bottom: expected = {{L - 9, T + 14, L + 24, T + 14}, {L - 9, T + 22, L + 24, T + 22}}; break;
            }
        } else {
            // The second line is always 7 past the first; a of 0, 3 or 7 places the pair at the
            // first end, the middle or the second end.
            const int a = along[j - 1], b = a + 7;
            switch (crossedFace[k]) {
            case Top: expected = {{L + a, T - 11, L + a, T}, {L + b, T - 11, L + b, T}}; break;
            case Bottom: expected = {{L + a, T + 15, L + a, T + 26}, {L + b, T + 15, L + b, T + 26}}; break;
            case Left: expected = {{L - 11, T + a, L, T + a}, {L - 11, T + b, L, T + b}}; break;
            case Right: expected = {{L + 15, T + a, L + 26, T + a}, {L + 15, T + b, L + 26, T + b}}; break;
            }
        }
        std::set<Segment> drawn;
        for (int line : {lineNames[n - 1].first, lineNames[n - 1].second}) {
            const std::string name = "Line" + std::to_string(line);
            pictogramLines.insert(name);
            const auto& l = d.ControlNamed<platform::LineShape>(name);
            drawn.insert({l.X1(), l.Y1(), l.X2(), l.Y2()});
            EXPECT_EQ(l.LineColor(), platform::Color::RGB(0, 0, 0));
            EXPECT_EQ(l.LineWidth(), 1);
        }
        EXPECT_EQ(drawn, expected);
    }
    // 32 distinct names for 16 pairs means no line is shared between two pictograms.
    EXPECT_EQ(pictogramLines.size(), 32u) << "every line belongs to one pictogram";
    // In box 2 the line on the square's edge is Line4.
    EXPECT_EQ(d.Line4().X1(), d.Rectangle2().Left());
    d.Close();
}

// The boxes have no caption: a screen reader reads each by the wall it
// stands for, the face and the place along it that its pictogram shows.
TEST_F(SectionOptions, ScreenReadersNameEachBoxAfterItsWall)
{
    DialCoupe& d = DialCoupe::Instance();
    struct Face {
        const char* nom;
        const char* premiere; // the first end, then the second
        const char* seconde;
    };
    // Each face's two ends are named in the order the pictograms count them: top then bottom for
    // side faces, left then right for the upper and lower faces.
    const Face gauche{"gauche", "haute", "basse"}, droite{"droite", "haute", "basse"};
    const Face haut{"sup\u00e9rieure", "gauche", "droite"}, bas{"inf\u00e9rieure", "gauche", "droite"};
    const Face wholeFace[] = {gauche, droite, haut, bas};   // row 1 of each column of boxes
    const Face crossedFace[] = {haut, bas, gauche, droite}; // rows 2 to 4
    for (int n = 1; n <= 16; ++n) {
        const int k = (n - 1) / 4, j = (n - 1) % 4;
        // Row 1 names a wall along the whole face; rows 2 to 4 name a wall at the first end, set
        // back from the first end, or at the second end.
        const Face& f = j == 0 ? wholeFace[k] : crossedFace[k];
        const std::string face = std::string(" de la face ") + f.nom;
        const std::string expected = j == 0   ? std::string("Mur sur toute la face ") + f.nom
                                     : j == 1 ? "Mur \u00e0 l'extr\u00e9mit\u00e9 " + std::string(f.premiere) + face
                                     : j == 2 ? "Mur d\u00e9cal\u00e9 depuis l'extr\u00e9mit\u00e9 " +
                                                    std::string(f.premiere) + face
                                              : "Mur \u00e0 l'extr\u00e9mit\u00e9 " + std::string(f.seconde) + face;
        // The name is read through Qt's accessibility interface of the box's widget, as a screen
        // reader would get it.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(d.CaseMur(n).widget());
        ASSERT_NE(a, nullptr) << n;
        EXPECT_EQ(a->text(QAccessible::Name).toStdString(), expected) << n;
    }
    d.Close();
}

TEST_F(SectionOptions, WallTypeLayoutAndRadioGroup)
{
    DialTMur& t = DialTMur::Instance();
    EXPECT_EQ(t.Title(), kTMur);
    EXPECT_EQ(t.Width(), 233);
    EXPECT_EQ(t.Height(), 123);
    EXPECT_EQ(t.WindowKind(), platform::Window::Kind::MovableModal);
    EXPECT_FALSE(t.HasCloseBox());
    EXPECT_EQ(t.DefaultButton(), &t.PushButton1());

    const struct {
        const char* name;
        int left, top, width, height;
        const char* text;
    } controls[] = {
        {"PushButton1", 144, 24, 75, 20, "D'accord"}, {"RadioButton1", 18, 13, 80, 20, "B\u00e9ton"},
        {"StaticText1", 13, 71, 76, 16, "Epaisseur ="}, {"EditField1", 94, 68, 50, 22, ""},
        {"RadioButton2", 18, 37, 85, 20, "Parpaings"},  {"StaticText2", 149, 71, 27, 16, "cm"},
        {"StaticText3", 13, 95, 76, 16, "D\u00e9calage ="}, {"EditField2", 94, 92, 50, 22, ""},
        {"StaticText4", 149, 95, 27, 16, "cm"},
    };
    // Nine controls, checked in creation order against the table, with positions, sizes and texts.
    ASSERT_EQ(t.Controls().size(), std::size(controls));
    for (size_t i = 0; i < std::size(controls); ++i) {
        const auto& k = controls[i];
        const platform::Control& c = *t.Controls()[i];
        EXPECT_EQ(c.Name(), k.name);
        EXPECT_EQ((std::vector<int>{c.Left(), c.Top(), c.Width(), c.Height()}),
                  (std::vector<int>{k.left, k.top, k.width, k.height}))
            << k.name;
        std::string text;
        // The text checked depends on the control's type: a caption for buttons, the text for
        // labels and fields.
        if (auto* b = dynamic_cast<const platform::PushButton*>(&c))
            text = b->Caption();
        else if (auto* r = dynamic_cast<const platform::RadioButton*>(&c))
            text = r->Caption();
        else if (auto* l = dynamic_cast<const platform::Label*>(&c))
            text = l->Text();
        else
            text = dynamic_cast<const platform::TextField&>(c).Text();
        EXPECT_EQ(text, k.text) << k.name;
    }

    // Both off as created; then one group.
    EXPECT_FALSE(t.RadioButton1().Value());
    EXPECT_FALSE(t.RadioButton2().Value());
    // Setting one button clears the other, so the two act as a single group once either has been
    // set.
    t.RadioButton2().SetValue(true);
    t.RadioButton1().SetValue(true);
    EXPECT_FALSE(t.RadioButton2().Value());
    t.RadioButton2().SetValue(true);
    EXPECT_FALSE(t.RadioButton1().Value());
    t.Close();
}

} // namespace
