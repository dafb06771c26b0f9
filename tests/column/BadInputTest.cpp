// Typing mistakes and absurd values in the main window and in the
// supplementary-data dialog: each is refused with a message naming the field
// and the window left as typed, never read as another number, and never a
// hang, a negative, non-finite or cut number on the screen or on the sheet.
#include "ColumnFixture.h"

#include "column/DialDonnees_sup.h"
#include "column/SheetFixture.h"
#include "platform/CheckBox.h"
#include "platform/RadioButton.h"
#include "takeoff/WMetre.h"

#include <QFontMetrics>
#include <QWidget>

#include <functional>
#include <map>

namespace {

using Strings = std::vector<std::string>;
using Dialog = DialDonnees_sup;

// The first message of the list that holds `part`, or "" (for a readable failure).
std::string Holding(const Strings& seen, const std::string& part)
{
    for (const auto& s : seen)
        if (s.find(part) != std::string::npos)
            return s;
    return "";
}

class BadInput : public ColumnFixture {
protected:
    // A result as the user sees it: whole, or cut at the label's edge.
    static bool Fits(const platform::Label& label)
    {
        const QWidget* w = label.widget();
        return QFontMetrics(w->font()).horizontalAdvance(QString::fromStdString(label.Text())) <=
               w->contentsRect().width();
    }

    // A minus sign before a digit, at the start or after anything but a letter
    // or a digit (a hand-written search: the library's regex trips a false
    // warning of the compiler under the sanitizers).
    static bool ShowsANegativeNumber(const std::string& text)
    {
        const auto chiffre = [](char c) { return c >= '0' && c <= '9'; };
        const auto lettre = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
        for (std::size_t i = 0; i + 1 < text.size(); ++i) {
            const bool debut = i == 0 || !(chiffre(text[i - 1]) || lettre(text[i - 1]));
            if (debut && text[i] == '-' && chiffre(text[i + 1]))
                return true;
        }
        return false;
    }

    // Numbers written on the screen or the sheet: no minus sign, nothing
    // that is not finite, and a result label shows its text whole.
    static void ExpectSound(const std::string& text, const std::string& where)
    {
        EXPECT_FALSE(ShowsANegativeNumber(text)) << where << ": \"" << text << "\"";
        for (const char* bad : {"nan", "NaN", "inf", "INF"})
            EXPECT_EQ(text.find(bad), std::string::npos) << where << ": \"" << text << "\"";
    }

    void ExpectScreenAndSheetSound(const std::string& what)
    {
        for (platform::Label* r : {&W().StaticNu(), &W().StaticB(), &W().StaticLenda(), &W().StaticA()}) {
            ExpectSound(r->Text(), what + " " + r->Name());
            EXPECT_TRUE(Fits(*r)) << what << " " << r->Name() << " \"" << r->Text() << "\" is cut";
        }
        // Levels below the datum are negative, and written as they are.
        const TPoteau& c = Column();
        const std::string niveaux[] = {SubDessin::Texte_Hauteur(c.Niv_Bas), SubDessin::Texte_Hauteur(c.Arase),
                                       SubDessin::Texte_Hauteur(c.Niv_Bas + c.L0)};
        auto niveau = [&](const std::string& t) {
            for (const auto& n : niveaux)
                if (t.size() >= n.size() && t.compare(t.size() - n.size(), n.size(), n) == 0)
                    return true;
            return false;
        };
        if (Module1::FDessin)
            for (const auto& t : SheetFixture::Texts(SheetFixture::Entries()))
                ExpectSound(niveau(t) ? t.substr(t.find('-') + 1) : t, what + " sheet");
        const WMetre& metre = WMetre::Instance();
        for (const platform::TextField* f : {&metre.EditField2(), &metre.EditField3(), &metre.EditField4()})
            ExpectSound(f->Text(), what + " take-off row");
    }

    // "Dessiner" on the square column of 0.30 m, 0.5 and 0.3 MN, the dialog's
    // first showing answered by `first`, then "D'accord" clicked (which
    // takes the focus); every later showing puts back the texts the dialog
    // opened with and presses "D'accord". Gives the messages, and the texts
    // and the focused control each later showing found.
    struct Dessin {
        Strings seen;
        std::vector<std::map<std::string, std::string>> again;
        Strings focus;
        int showings = 0;
    };
    Dessin Dessiner(std::function<void(Dialog&)> first, std::function<void()> saisie = [] { Type(Inputs{}); })
    {
        auto r = std::make_shared<Dessin>();
        auto defaults = std::make_shared<std::map<std::string, std::string>>();
        saisie();
        // Any other window (an error, the section options) is answered by
        // its default button.
        for (int i = 0; i < 6; ++i)
            platform::TestHooks::AnswerNextModal([r, defaults, first](platform::Window& w) {
                auto* d = dynamic_cast<Dialog*>(&w);
                if (!d) {
                    w.PressReturn();
                    return;
                }
                if (++r->showings == 1) {
                    *defaults = FieldTexts(*d);
                    first(*d);
                    d->PushButton1().SetFocus();
                } else {
                    r->again.push_back(FieldTexts(*d));
                    r->focus.push_back(d->FocusControl() ? d->FocusControl()->Name() : "");
                    for (const auto& [name, text] : *defaults)
                        d->ControlNamed<platform::TextField>(name).SetText(text);
                    d->CheckBox3().SetValue(false);
                    d->RadioButton1().SetValue(true);
                }
                if (d->Visible())
                    d->PushButton1().Press();
            });
        W().PushButton2().Press();
        r->seen = platform::TestHooks::MessageBoxes();
        platform::TestHooks::Reset();
        return *r;
    }
};

// ---------------------------------------------------------------------------
// The main window

TEST_F(BadInput, TextsThatAreNotWhollyNumbersAreRefusedNamingTheField)
{
    const struct {
        const char* what;
        Inputs in;
        const char* field; // as named in the message
    } cases[] = {
        {"letter O for a zero", Inputs{.g = "O.5"}, "G"},
        {"two points", Inputs{.q = "2.5.3"}, "Q"},
        {"two commas", Inputs{.q = "1,2,3"}, "Q"},
        {"letters", Inputs{.fc28 = "25 MPa"}, "Fc28"},
        {"beyond a double", Inputs{.fe = "1e400"}, "Fe"},
        {"nan", Inputs{.cf = "nan"}, "Coefficient de flambement"},
        {"inf", Inputs{.l0 = "inf"}, "Lo"},
        {"square side", Inputs{.a = "0.3m"}, "a=b"},
        {"circle", Inputs{.shape = 1, .a = "O.5"}, "\u00d8"},
        {"rectangle b", Inputs{.shape = 2, .a = "0.3", .b = "0,5,"}, "b"},
    };
    Type(Inputs{});
    Calculer();
    const Strings before = Results();
    for (const auto& c : cases) {
        Type(c.in);
        const Strings seen = Calculer();
        ASSERT_EQ(seen.size(), 1u) << c.what;
        EXPECT_NE(seen[0].find(std::string("\u00ab ") + c.field + " \u00bb"), std::string::npos) << seen[0];
        EXPECT_NE(seen[0].find("\u2026!"), std::string::npos) << seen[0];
        EXPECT_EQ(Results(), before) << c.what << ": nothing calculated";
    }

    // Blanks around a number, either mark, and an empty load keep their meaning.
    Type(Inputs{.g = " 0,5 ", .q = "", .a = "0.30 "});
    EXPECT_EQ(Calculer(), Strings{});
    EXPECT_EQ(W().StaticNu().Text(), "0.6750");

    // In capacity mode the typed steel section is a field like the others.
    Choose("OptionsCalculcharge");
    W().EditField12().SetText("5cm2");
    Type(Inputs{});
    EXPECT_NE(Holding(Calculer(), "\u00ab A \u00bb"), "");
}

TEST_F(BadInput, ValuesNoColumnCanHaveAreRefused)
{
    const struct {
        const char* what;
        Inputs in;
        const char* part; // of the message
    } cases[] = {
        {"negative G", Inputs{.g = "-5"}, "G ne peut pas"},
        {"negative Q", Inputs{.q = "-0.1"}, "Q ne peut pas"},
        {"G of 1e308", Inputs{.g = "1e308"}, "G d\u00e9passe"},
        {"Q of 1e308", Inputs{.q = "1e308"}, "Q d\u00e9passe"},
        {"side of 1e308", Inputs{.a = "1e308"}, "\u00ab a=b \u00bb"},
        {"side over 10 m", Inputs{.a = "10.01"}, "\u00ab a=b \u00bb"},
        {"side under 5 cm", Inputs{.a = "0.04"}, "\u00ab a=b \u00bb"},
        {"rectangle b of 1e308", Inputs{.shape = 2, .a = "0.3", .b = "1e308"}, "\u00ab b \u00bb"},
        {"circle of 1e308", Inputs{.shape = 1, .a = "1e308"}, "\u00ab \u00d8 \u00bb"},
        {"Lo of 1e308", Inputs{.l0 = "1e308"}, "Lo doit"},
        {"coefficient of 1e308", Inputs{.cf = "1e308"}, "flambement doit"},
    };
    for (const auto& c : cases) {
        Type(c.in);
        const Strings seen = Calculer();
        ASSERT_EQ(seen.size(), 1u) << c.what;
        EXPECT_NE(seen[0].find(c.part), std::string::npos) << c.what << ": " << seen[0];
    }
    // Every value a real column can have passes.
    for (const Inputs& in : {Inputs{.g = "0", .q = "0"}, Inputs{.a = "10"}, Inputs{.g = "0.001", .q = "0", .l0 = "0.2", .a = "0.05"},
                             Inputs{.g = "20", .q = "10", .a = "1.5"}, Inputs{.g = "600", .l0 = "100", .a = "10"}}) {
        Type(in);
        EXPECT_EQ(Calculer(), Strings{}) << in.g << " " << in.a;
    }
}

// A result that no longer fits its label would read as another number
// ("13500000(" for 1.35e308): it is marked and the request ends.
TEST_F(BadInput, AResultTooLongForItsLabelIsMarkedNotCut)
{
    Type(Inputs{.g = "9000", .q = "9000", .a = "10"});
    const Strings seen = Press(W().PushButton2());
    EXPECT_NE(Holding(seen, "Nu est trop grand"), "") << (seen.empty() ? "" : seen.back());
    EXPECT_EQ(W().StaticNu().Text(), kMark);
    EXPECT_EQ(Holding(seen, kDialog), "") << "nothing drawn";
    ExpectScreenAndSheetSound("heavy");
}

// ---------------------------------------------------------------------------
// The supplementary-data dialog

TEST_F(BadInput, SupplementaryDataNoColumnCanHaveAreRefusedAndTheDialogKeptAsTyped)
{
    const struct {
        const char* what;
        const char* field;
        const char* text;
        const char* part; // of the message
    } cases[] = {
        {"confinement of 1e9 (memory without end)", "EditField9", "1e9", "Frettage"},
        {"confinement of 1e18 (bad_alloc)", "EditField9", "1e18", "Frettage"},
        {"more confinement than fits", "EditField10", "30", "Frettage"},
        {"negative confinement", "EditField9", "-1", "Frettage bas"},
        {"fraction of confinement", "EditField10", "1.5", "Frettage haut"},
        {"top level of 1e6 (1.4 GB file)", "EditField12", "1e6", "niveaux"},
        {"column of 200 m", "EditField12", "200", "au plus 100 m"},
        {"top below bottom", "EditField12", "-1", "niveau haut"},
        {"top at bottom", "EditField12", "0", "niveau haut"},
        {"count 0", "EditField1", "0", "Nombre"},
        {"count 2.7", "EditField1", "2.7", "Nombre"},
        {"count negative", "EditField1", "-3", "Nombre"},
        {"count letters", "EditField1", "deux", "Nombre"},
        {"pour level above the top", "EditField3", "3", "arase"},
        {"pour level at the bottom", "EditField3", "0", "arase"},
        {"negative slab", "EditField4", "-0.2", "plancher"},
        {"slab deeper than the column", "EditField4", "0.6", "plancher"},
        {"negative starters", "EditField5", "-1", "attentes"},
        {"starters longer than the column", "EditField5", "3", "attentes"},
        {"negative diameter count", "EditField6", "-45", "diam\u00e8tres"},
        {"diameter count beyond the column", "EditField6", "300", "diam\u00e8tres"},
        {"negative cover", "EditField7", "-0.02", "enrobage"},
        {"cover of half the side", "EditField7", "0.15", "enrobage"},
        {"tie diameter 7", "EditField13", "7", "cadres"},
        {"tie diameter 0", "EditField13", "0", "cadres"},
        {"tie diameter 50", "EditField13", "50", "cadres"},
        {"tie diameter 18, not sold", "EditField13", "18", "cadres"},
        {"level with a letter", "EditField2", "O", "Niveau bas"},
        {"bottom level of -1e6", "EditField2", "-1e6", "niveaux"},
        {"vertical spacing 0", "EditField8", "0", "espacement maxi"},
    };
    for (const auto& c : cases) {
        const Dessin r = Dessiner([&](Dialog& d) { d.ControlNamed<platform::TextField>(c.field).SetText(c.text); });
        EXPECT_EQ(r.showings, 2) << c.what;
        ASSERT_EQ(r.again.size(), 1u) << c.what;
        EXPECT_EQ(r.again[0].at(c.field), c.text) << c.what << ": shown again as typed";
        EXPECT_EQ(r.focus[0], c.field) << c.what << ": the focus in the field to mend";
        ASSERT_EQ(r.seen.size(), 1u) << c.what;
        EXPECT_NE(r.seen[0].find(c.part), std::string::npos) << c.what << ": " << r.seen[0];
        EXPECT_EQ(Column().Niv_Haut, 2.7) << c.what << ": the values accepted at last are stored";
        EXPECT_EQ(Column().NbFrette_b, 1) << c.what;
        ExpectScreenAndSheetSound(c.what);
    }

    // A chamfer wider than half the side, only while its box is ticked.
    Dessin r = Dessiner([](Dialog& d) {
        d.CheckBox3().SetValue(true);
        d.EditField14().SetText("20");
    });
    EXPECT_EQ(r.showings, 2);
    EXPECT_NE(Holding(r.seen, "chanfreins"), "");
    EXPECT_EQ(r.focus, Strings{"EditField14"});
    r = Dessiner([](Dialog& d) { d.EditField14().SetText("20"); });
    EXPECT_EQ(r.showings, 1) << "unticked, the field is not used";
}

TEST_F(BadInput, SupplementaryDataOfARealColumnPass)
{
    const std::map<std::string, std::string> values[] = {
        {{"EditField2", "-3.5"}, {"EditField12", "-0.5"}, {"EditField3", "-1"}, {"EditField4", "0.5"}},
        {{"EditField9", "23"}, {"EditField10", "0"}}, // 23 half spacings of 10.5 cm in 2.5 m
        {{"EditField1", "12"}, {"EditField5", "2.7"}, {"EditField6", "270"}},
        {{"EditField7", "0.149"}, {"EditField13", "40"}},
        {{"EditField2", "0"}, {"EditField12", "100"}, {"EditField3", "99"}},
    };
    for (const auto& v : values) {
        const Dessin r = Dessiner([&](Dialog& d) {
            for (const auto& [name, text] : v)
                d.ControlNamed<platform::TextField>(name).SetText(text);
        });
        EXPECT_EQ(r.showings, 1) << v.begin()->first << ": " << (r.seen.empty() ? "" : r.seen[0]);
        ExpectScreenAndSheetSound(v.begin()->first);
    }
}

// Above a slenderness of 35 the corner bars carry all the steel: 4 HA 57
// would be drawn for a 50 x 50 column under 2.6 + 1.2 MN.
TEST_F(BadInput, BarsLargerThanTheLargestSoldAreNotDrawn)
{
    Type(Inputs{.g = "2.6", .q = "1.2", .l0 = "12", .a = "0.5"});
    Module1::FDessin.reset();
    const Strings seen = Press(W().PushButton2());
    EXPECT_GT(Module1::Lenda, 35);
    EXPECT_GT(Column().Fi_resist, 40);
    EXPECT_NE(Holding(seen, "trop petite pour ses aciers"), "") << (seen.empty() ? "" : seen.back());
    EXPECT_EQ(Module1::FDessin, nullptr) << "no sheet";
    EXPECT_TRUE(platform::TestHooks::OpenedDocuments().empty());
    EXPECT_NE(W().StaticA().Text(), "") << "the results stay shown";
    EXPECT_EQ(W().StaticNu().Text(), "5.3100");
}

// A press delivered while a request's dialog is open (the accessibility
// interface reaches buttons behind a modal dialog) would nest a second
// request in the first, and closing the nested dialogs crashed at quit.
TEST_F(BadInput, ARunningRequestRefusesASecondOne)
{
    Strings during;
    int beeps = 0;
    const Dessin r = Dessiner([&](Dialog& d) {
        W().PushButton2().Press();
        W().PushButton1().Press();
        during = platform::TestHooks::ModalLog();
        beeps = platform::TestHooks::Beeps();
        d.PushButton2().Press(); // "Coupe ...", then the section options
    });
    EXPECT_EQ(during, Strings{kDialog}) << "no second dialog";
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(r.showings, 1);
    EXPECT_GT(Column().Nbbar_resist, 0) << "the first request went on";
    EXPECT_EQ(Press(W().PushButton1()), Strings{}) << "and the next request runs";
}

// ---------------------------------------------------------------------------
// Every numeric field with every kind of bad text

TEST_F(BadInput, EveryBadTextInEveryFieldIsRefusedOrHarmless)
{
    const std::string bad[] = {"",     "abc", "nan",  "inf", "1e400", "-0", std::string(10000, '9'),
                               "0,5",  "0.5", "  ",   "1,5.", "-1",   "1e-400"};
    // Each field with the shape that shows it; the steel section A in the
    // capacity mode that reads it.
    const struct {
        const char* field;
        int shape;
        bool capacite;
    } mainFields[] = {{"EditField2", 0, false},  {"EditField3", 0, false},  {"EditField4", 0, false},
                      {"EditField5", 0, false},  {"EditField6", 0, false},  {"EditField7", 0, false},
                      {"EditField8", 0, false},  {"EditField9", 1, false},  {"EditField10", 2, false},
                      {"EditField11", 2, false}, {"EditField12", 0, true}};
    for (const auto& m : mainFields) {
        Choose(m.capacite ? "OptionsCalculcharge" : "OptionsCalculaciers");
        for (const auto& text : bad) {
            const std::string what = std::string(m.field) + " \"" + text.substr(0, 12) + "\"";
            Module1::FDessin.reset();
            const Dessin r = Dessiner([](Dialog&) {}, [&] {
                Type(Inputs{.shape = m.shape, .a = "0.3", .b = "0.4"});
                W().EditField12().SetText("5");
                W().ControlNamed<platform::TextField>(m.field).SetText(text);
            });
            EXPECT_LE(r.showings, 1) << what;
            ExpectScreenAndSheetSound(what);
        }
    }
    Choose("OptionsCalculaciers");

    const char* dialogFields[] = {"EditField1", "EditField2", "EditField12", "EditField3", "EditField4",
                                  "EditField5", "EditField6", "EditField7",  "EditField8", "EditField9",
                                  "EditField10", "EditField11", "EditField13", "EditField14"};
    for (const char* field : dialogFields)
        for (const auto& text : bad) {
            const std::string what = std::string(field) + " \"" + text.substr(0, 12) + "\"";
            Module1::FDessin.reset();
            const Dessin r = Dessiner([&](Dialog& d) {
                d.CheckBox3().SetValue(true);
                d.RadioButton2().SetValue(true);
                d.ControlNamed<platform::TextField>(field).SetText(text);
            });
            EXPECT_LE(r.showings, 2) << what;
            EXPECT_EQ(r.showings == 2, r.seen.size() == 1) << what << ": a refusal says why";
            EXPECT_GE(Column().Nombre, 1) << what;
            ExpectScreenAndSheetSound(what);
        }
}

} // namespace
