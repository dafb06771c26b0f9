/*
 * Builds and runs the section-options dialog: an OK button, sixteen wall boxes in a four-by-four
 * grid each beside a pictogram of a grey square and two lines, a caption and two note fields.
 * Controls are created in a fixed order that gives the button index 0 and box N index N, which
 * CaseMur relies on, and tab indices run from 0 to 67 in that same order. Event_Opening fills
 * LMurs_Poteau with blank records and Event_Closing drops them. Between the two, ticking a box
 * calls Type_Mur, which loads that wall into the shared DialTMur dialog, shows it until its
 * numbers pass, and writes back only on confirmation. Window closes are refused unless the
 * application is quitting, and the button only hides the window.
 */
#include "column/DialCoupe.h"

#include "column/DialTMur.h"
#include "platform/CheckBox.h"
#include "platform/Label.h"
#include "platform/LineShape.h"
#include "platform/MessageBox.h"
#include "platform/Numbers.h"
#include "platform/PushButton.h"
#include "platform/RadioButton.h"
#include "platform/RectangleShape.h"
#include "platform/RuntimeErrors.h"
#include "platform/TextField.h"
#include "shared/Module1.h"

#include <string>

namespace {

constexpr platform::Color kBlack = platform::Color::RGB(0, 0, 0);
// Fill of every pictogram square; kBlack serves for their borders, the lines and the note text.
constexpr platform::Color kGrey = platform::Color::RGB(0xAF, 0xAF, 0xAF);

// Box N stands in column (N - 1) / 4 and row (N - 1) % 4 of the grid; a few
// boxes are narrower.
constexpr int kBoxLeft[] = {20, 90, 160, 230};
constexpr int kBoxTop[] = {20, 60, 100, 140};
// Indexed by box number minus one, unlike the two tables above, which are indexed by column and
// row; box 6 thus sits at left 90, top 60, and is 16 wide.
constexpr int kBoxWidth[] = {18, 18, 18, 18, 17, 16, 17, 17, 18, 16, 16, 16, 18, 18, 18, 18};

// What box N stands for, read out by screen readers in place of the
// pictogram beside it: a wall along a whole face, or across a face at one
// of its ends or at the wall's offset from its first end.
constexpr const char* kNomsMurs[16] = {
    "Mur sur toute la face gauche",
    "Mur \u00e0 l'extr\u00e9mit\u00e9 gauche de la face sup\u00e9rieure",
    "Mur d\u00e9cal\u00e9 depuis l'extr\u00e9mit\u00e9 gauche de la face sup\u00e9rieure",
    "Mur \u00e0 l'extr\u00e9mit\u00e9 droite de la face sup\u00e9rieure",
    "Mur sur toute la face droite",
    "Mur \u00e0 l'extr\u00e9mit\u00e9 gauche de la face inf\u00e9rieure",
    "Mur d\u00e9cal\u00e9 depuis l'extr\u00e9mit\u00e9 gauche de la face inf\u00e9rieure",
    "Mur \u00e0 l'extr\u00e9mit\u00e9 droite de la face inf\u00e9rieure",
    "Mur sur toute la face sup\u00e9rieure",
    "Mur \u00e0 l'extr\u00e9mit\u00e9 haute de la face gauche",
    "Mur d\u00e9cal\u00e9 depuis l'extr\u00e9mit\u00e9 haute de la face gauche",
    "Mur \u00e0 l'extr\u00e9mit\u00e9 basse de la face gauche",
    "Mur sur toute la face inf\u00e9rieure",
    "Mur \u00e0 l'extr\u00e9mit\u00e9 haute de la face droite",
    "Mur d\u00e9cal\u00e9 depuis l'extr\u00e9mit\u00e9 haute de la face droite",
    "Mur \u00e0 l'extr\u00e9mit\u00e9 basse de la face droite",
};

// The pictogram beside each box: the section as a grey square, the wall at
// that position as two lines, given by their end points.
struct Trait {
    // Name of the LineShape control this trait becomes; pictogramme finds the trait by comparing
    // control names with it.
    const char* name;
    // End points in window coordinates, handed unchanged to SetPoints, not offsets from the
    // square.
    int x1, y1, x2, y2;
};
// One box's pictogram: the top-left corner of its 15-by-15 square and its two wall lines.
struct Pictogramme {
    int left, top;
    Trait first, second;
};
// Indexed by box number minus one, like kNomsMurs. The line names do not follow box order (box 5
// holds Line17 and Line18, box 2 lists Line4 before Line3), so controls are found by name, never
// by computing a line number.
constexpr Pictogramme kPictogrammes[16] = {
    {47, 23, {"Line1", 47, 14, 47, 47}, {"Line2", 39, 14, 39, 47}},
    {47, 63, {"Line4", 47, 52, 47, 63}, {"Line3", 54, 52, 54, 63}},
    {47, 103, {"Line5", 50, 92, 50, 103}, {"Line6", 57, 92, 57, 103}},
    {47, 143, {"Line7", 54, 132, 54, 143}, {"Line8", 61, 132, 61, 143}},
    {111, 23, {"Line17", 133, 14, 133, 47}, {"Line18", 125, 14, 125, 47}},
    {111, 63, {"Line19", 111, 78, 111, 89}, {"Line20", 118, 78, 118, 89}},
    {111, 103, {"Line21", 114, 118, 114, 129}, {"Line22", 121, 118, 121, 129}},
    {111, 143, {"Line23", 118, 158, 118, 169}, {"Line24", 125, 158, 125, 169}},
    {190, 23, {"Line9", 181, 23, 214, 23}, {"Line10", 181, 15, 214, 15}},
    {190, 63, {"Line11", 179, 63, 190, 63}, {"Line12", 179, 70, 190, 70}},
    {190, 103, {"Line13", 179, 106, 190, 106}, {"Line14", 179, 113, 190, 113}},
    {190, 143, {"Line15", 179, 150, 190, 150}, {"Line16", 179, 157, 190, 157}},
    {260, 23, {"Line25", 251, 45, 284, 45}, {"Line26", 251, 37, 284, 37}},
    {260, 63, {"Line27", 275, 63, 286, 63}, {"Line28", 275, 70, 286, 70}},
    {260, 103, {"Line29", 275, 106, 286, 106}, {"Line30", 275, 113, 286, 113}},
    {260, 143, {"Line31", 275, 150, 286, 150}, {"Line32", 275, 157, 286, 157}},
};

// The pictograms' squares and lines in creation order, which is not the
// order of their boxes.
constexpr const char* kOrdrePictogrammes[] = {
    "Rectangle1",  "Line1",       "Line2",       "Rectangle2",  "Line4",       "Line3",       "Rectangle3",
    "Line5",       "Line6",       "Rectangle4",  "Line7",       "Line8",       "Rectangle5",  "Rectangle6",
    "Rectangle7",  "Rectangle8",  "Rectangle9",  "Line17",      "Line18",      "Rectangle10", "Line19",
    "Line20",      "Rectangle11", "Line21",      "Line22",      "Rectangle12", "Line23",      "Line24",
    "Rectangle13", "Rectangle14", "Rectangle15", "Rectangle16", "Line9",       "Line10",      "Line11",
    "Line12",      "Line13",      "Line14",      "Line15",      "Line16",      "Line25",      "Line26",
    "Line27",      "Line28",      "Line29",      "Line30",      "Line31",      "Line32",
};

// Creates a control of type C under the given name and puts it at position tab in the keyboard
// order; callers pass rising tab values in creation order.
template <class C>
C& add(platform::Window& w, const std::string& name, int tab)
{
    auto& control = w.Create<C>(name);
    control.SetTabIndex(tab);
    return control;
}

// Both note fields are 156 by 22 at left 20; only the name, the top (200 or 227) and the tab
// differ.
void noteField(platform::Window& w, const char* name, int top, int tab)
{
    auto& field = add<platform::TextField>(w, name, tab);
    field.SetBounds(20, top, 156, 22);
    field.SetTextColor(kBlack);
}

// Builds the square or line called name by scanning the sixteen entries of kPictogrammes in box
// order. A match on "Rectangle" plus n gives box n's grey square; a match on either trait gives
// that line. Any other name throws NilObjectException, so a name added to kOrdrePictogrammes also
// needs an entry in kPictogrammes.
void pictogramme(platform::Window& w, const std::string& name, int tab)
{
    for (int n = 1; n <= 16; ++n) {
        const Pictogramme& p = kPictogrammes[n - 1];
        if (name == "Rectangle" + std::to_string(n)) {
            auto& square = add<platform::RectangleShape>(w, name, tab);
            // Every square is 15 by 15 at its entry's corner; the lines are placed by absolute
            // points, so moving a square does not move its lines.
            square.SetBounds(p.left, p.top, 15, 15);
            square.SetFillColor(kGrey);
            square.SetFilled(true);
            square.SetBorderColor(kBlack);
            square.SetBorderWidth(1);
            return;
        }
        for (const Trait& t : {p.first, p.second})
            if (name == t.name) {
                auto& line = add<platform::LineShape>(w, name, tab);
                line.SetColor(kBlack);
                line.SetLineWidth(1);
                line.SetPoints(t.x1, t.y1, t.x2, t.y2);
                return;
            }
    }
    // Reached only when no entry matched; every one of the 48 names in kOrdrePictogrammes
    // (Rectangle1 to 16, Line1 to 32) has an entry.
    throw platform::NilObjectException("no pictogram control named " + name);
}

// A thickness or an offset in cm as the wall-type dialog shows it: the fewest
// decimals, up to three, that read back as the stored value. A whole number
// shows none; 12.5 shows as 12.5, so a wall confirmed untouched stays 12.5.
std::string Centimetres(double v)
{
    // Tries 0, 1, then 2 decimals and returns the first text that parses back to v. A whole 20
    // stops at 0 decimals, and 12.5 stops at 1. A value such as 0.1234 matches none of the three
    // and falls through to the three-decimal form below.
    for (std::int64_t n = 0; n < 3; ++n) {
        std::string text = Module1::rtoa(v, n);
        // Exact double equality: a text is kept only if it reads back as the very same value.
        if (platform::ParseNumber(text) == v)
            return text;
    }
    // This text may read back as a different number than v; Relu keeps the stored value when such
    // a field is confirmed untouched.
    return Module1::rtoa(v, 3);
}

// A field confirmed as it was shown keeps the stored value, which its text
// may show rounded; an edited field gives the number typed.
double Relu(const platform::TextField& field, const std::string& shown, double stored)
{
    const std::string text = field.Text();
    // Compares texts, not numbers: confirming "0.123" shown for a stored 0.1234 keeps 0.1234,
    // while typing "0.1230" differs from the shown text and stores whatever ParseNumber makes of
    // it.
    return text == shown ? stored : platform::ParseNumber(text);
}

// A number too large for a double would reach the drawing as an infinite
// band; it is refused and the dialog shown again as the user left it.
bool NombresAcceptes(const DialTMur& t)
{
    // Thickness is checked before offset and the first too-large field stops the check, so one
    // attempt shows at most one message; Type_Mur parses the fields only after this returns true.
    if (platform::NumberTooLarge(t.EditField1().Text())) {
        platform::MessageBox("L'\u00e9paisseur du mur est un nombre trop grand \u2026!");
        return false;
    }
    if (platform::NumberTooLarge(t.EditField2().Text())) {
        platform::MessageBox("Le d\u00e9calage du mur est un nombre trop grand \u2026!");
        return false;
    }
    return true;
}

} // namespace

// LMurs_Poteau starts as seventeen empty pointers; only Event_Opening fills positions 1 to 16.
DialCoupe::DialCoupe()
{
    Layout();
    CreateControls();
}

DialCoupe& DialCoupe::Instance()
{
    return platform::SharedInstance<DialCoupe>::Get();
}

// With no close box and closes refused by Event_CancelClosing, the OK button is the user's way
// out; the minimize box stays on.
void DialCoupe::Layout()
{
    SetTitle("Options de coupe");
    SetKind(Kind::MovableModal);
    SetSize(298, 255);
    SetCloseBox(false);
    SetMinimizeBox(true);
    // Shown only once filled, modally, in front of the main window.
    SetVisibleOnOpen(false);
}

// The three passes fix both the Controls() indices and the tab order: button, boxes, caption and
// first note, then the 48 pictogram shapes, then the second note.
void DialCoupe::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
    // Handlers last: creating the controls, boxes unticked, runs none of them.
    PushButton1().Pressed = [this] { PushButton1_Pressed(); };
    CheckBox1().Action = [this] { CheckBox1_ValueChanged(); };
    CheckBox2().Action = [this] { CheckBox2_ValueChanged(); };
    CheckBox3().Action = [this] { CheckBox3_ValueChanged(); };
    CheckBox4().Action = [this] { CheckBox4_ValueChanged(); };
    CheckBox5().Action = [this] { CheckBox5_ValueChanged(); };
    CheckBox6().Action = [this] { CheckBox6_ValueChanged(); };
    CheckBox7().Action = [this] { CheckBox7_ValueChanged(); };
    CheckBox8().Action = [this] { CheckBox8_ValueChanged(); };
    CheckBox9().Action = [this] { CheckBox9_ValueChanged(); };
    CheckBox10().Action = [this] { CheckBox10_ValueChanged(); };
    CheckBox11().Action = [this] { CheckBox11_ValueChanged(); };
    CheckBox12().Action = [this] { CheckBox12_ValueChanged(); };
    CheckBox13().Action = [this] { CheckBox13_ValueChanged(); };
    CheckBox14().Action = [this] { CheckBox14_ValueChanged(); };
    CheckBox15().Action = [this] { CheckBox15_ValueChanged(); };
    CheckBox16().Action = [this] { CheckBox16_ValueChanged(); };
}

// The button, then the sixteen boxes in position order: the exchange with the
// column reaches box N as control N.
void DialCoupe::_CreateControls0()
{
    // tab gives 0 to the button, 1 to 16 to the boxes, 17 to the caption and 18 to EditField1;
    // _CreateControls1 resumes at 19.
    int tab = 0;
    auto& ok = add<platform::PushButton>(*this, "PushButton1", tab++);
    ok.SetBounds(195, 210, 75, 20);
    ok.SetCaption("D'accord");
    // As default button it is pressed by Return, which hides the dialog.
    ok.SetDefault(true);
    for (int n = 1; n <= 16; ++n) {
        auto& box = add<platform::CheckBox>(*this, "CheckBox" + std::to_string(n), tab++);
        // Box 10: column (10 - 1) / 4 = 2 gives left 160, row (10 - 1) % 4 = 1 gives top 60, and
        // kBoxWidth[9] gives width 16.
        box.SetBounds(kBoxLeft[(n - 1) / 4], kBoxTop[(n - 1) % 4], kBoxWidth[n - 1], 20);
        // The boxes get no caption; the wall each one stands for is only drawn in its pictogram,
        // so this name is all a screen reader has.
        box.SetAccessibleName(kNomsMurs[n - 1]);
    }
    auto& caption = add<platform::Label>(*this, "StaticText1", tab++);
    caption.SetBounds(20, 179, 116, 16);
    caption.SetText("Nota sous coupe :");
    caption.SetTextColor(kBlack);
    // tab is 18 here and is not advanced; the next index is fixed separately in _CreateControls1.
    noteField(*this, "EditField1", 200, tab);
}

void DialCoupe::_CreateControls1()
{
    // 19 is one past EditField1; the 48 squares and lines take 19 to 66, and EditField2 follows at
    // 67.
    int tab = 19;
    for (const char* name : kOrdrePictogrammes)
        pictogramme(*this, name, tab++);
}

void DialCoupe::_CreateControls2()
{
    // Tab 67 continues the run ended in _CreateControls1; the field sits 27 pixels below
    // EditField1.
    noteField(*this, "EditField2", 227, 67);
}

// Holds only while _CreateControls0 creates the button first and the boxes in number order. The
// range test reports a bad position before at() is reached, and the cast check catches a change of
// order that puts another control at index i.
platform::CheckBox& DialCoupe::CaseMur(std::int64_t i) const
{
    if (i < 1 || i > 16)
        throw platform::OutOfBoundsException("wall box " + std::to_string(i));
    platform::Control& c = *Controls().at(static_cast<size_t>(i));
    auto* box = dynamic_cast<platform::CheckBox*>(&c);
    if (!box)
        throw platform::IllegalCastException("control " + std::to_string(i) + " is not a box");
    return *box;
}

void DialCoupe::PushButton1_Pressed()
{
    // Hides the window without closing it, so the boxes and the records stay for the column to
    // read back.
    Hide();
}

// Ticking a box opens the wall-type dialog for its wall; clearing it changes
// nothing until "D'accord", so the wall keeps its type and sizes.
void DialCoupe::CheckBox1_ValueChanged() { if (CheckBox1().Value()) Type_Mur(1); }
void DialCoupe::CheckBox2_ValueChanged() { if (CheckBox2().Value()) Type_Mur(2); }
void DialCoupe::CheckBox3_ValueChanged() { if (CheckBox3().Value()) Type_Mur(3); }
void DialCoupe::CheckBox4_ValueChanged() { if (CheckBox4().Value()) Type_Mur(4); }
void DialCoupe::CheckBox5_ValueChanged() { if (CheckBox5().Value()) Type_Mur(5); }
void DialCoupe::CheckBox6_ValueChanged() { if (CheckBox6().Value()) Type_Mur(6); }
void DialCoupe::CheckBox7_ValueChanged() { if (CheckBox7().Value()) Type_Mur(7); }
void DialCoupe::CheckBox8_ValueChanged() { if (CheckBox8().Value()) Type_Mur(8); }
void DialCoupe::CheckBox9_ValueChanged() { if (CheckBox9().Value()) Type_Mur(9); }
void DialCoupe::CheckBox10_ValueChanged() { if (CheckBox10().Value()) Type_Mur(10); }
void DialCoupe::CheckBox11_ValueChanged() { if (CheckBox11().Value()) Type_Mur(11); }
void DialCoupe::CheckBox12_ValueChanged() { if (CheckBox12().Value()) Type_Mur(12); }
void DialCoupe::CheckBox13_ValueChanged() { if (CheckBox13().Value()) Type_Mur(13); }
void DialCoupe::CheckBox14_ValueChanged() { if (CheckBox14().Value()) Type_Mur(14); }
void DialCoupe::CheckBox15_ValueChanged() { if (CheckBox15().Value()) Type_Mur(15); }
void DialCoupe::CheckBox16_ValueChanged() { if (CheckBox16().Value()) Type_Mur(16); }

// The records belong to the column; the dialog lets go of them.
void DialCoupe::Event_Closing()
{
    // Resetting drops only this dialog's share of each record; any other shared_ptr to the same
    // record, such as the column's own, keeps it alive.
    for (size_t i = 1; i <= 16; ++i)
        LMurs_Poteau[i].reset();
}

// Blank records until the column hands over its own.
void DialCoupe::Event_Opening()
{
    // Each opening gets sixteen distinct blank records, so a Type_Mur run before the column hands
    // over its own edits a blank record, never one left from an earlier opening.
    for (size_t i = 1; i <= 16; ++i)
        LMurs_Poteau[i] = std::make_shared<TMur>();
}

// "D'accord" is the only way out: the column always reads the boxes and the
// notes back. A close asked by the window system is refused.
bool DialCoupe::Event_CancelClosing(bool appQuitting)
{
    // true cancels the close; only while the application quits does it return false and let the
    // close go through.
    return !appQuitting;
}

void DialCoupe::Type_Mur(std::int64_t i)
{
    // at() throws std::out_of_range for any i above 16, including a negative i, which the cast
    // turns into a huge index; the box handlers pass only 1 to 16.
    TMur& mur = platform::Deref(LMurs_Poteau.at(static_cast<size_t>(i)).get(), "wall record missing");
    // The wall-type dialog is shared by all walls; a radio button and both fields are set below,
    // so the last wall's values are not shown again.
    DialTMur& t = DialTMur::Instance();
    // Any kind but concrete shows as blocks, and is stored as blocks.
    if (mur.Nature_mur == 1)
        t.RadioButton1().SetValue(true);
    else
        t.RadioButton2().SetValue(true);
    // The texts shown are kept so that Relu can tell a field confirmed untouched from one the user
    // edited.
    const std::string epaisseur = Centimetres(mur.Epaisseur);
    const std::string decalage = Centimetres(mur.Decalage);
    t.EditField1().SetText(epaisseur);
    t.EditField2().SetText(decalage);
    bool confirme = false;
    // Repeats until the numbers pass or ShowModal returns false; a refused attempt leaves the text
    // as typed for the next showing.
    while (!confirme && t.ShowModal())
        confirme = NombresAcceptes(t);
    // Closed under the program's quitting, or left as the program ends, the
    // dialog was not confirmed: the wall keeps its values, and a refused
    // number brings back no dialog that is gone (showing it again would
    // return at once, without end).
    if (!confirme) {
        t.Close();
        return;
    }
    mur.Nature_mur = t.RadioButton1().Value() ? 1 : 2;
    // Each field is compared with its own shown text, so a thickness left at "12.5" keeps the
    // stored 12.5 even when the offset was edited.
    mur.Epaisseur = Relu(t.EditField1(), epaisseur, mur.Epaisseur);
    mur.Decalage = Relu(t.EditField2(), decalage, mur.Decalage);
    // Closed only after the radio buttons and both fields have been read.
    t.Close();
}

// Each accessor looks its control up by name on every call; the names must stay the same as those
// given in _CreateControls0, _CreateControls2 and kOrdrePictogrammes.
platform::PushButton& DialCoupe::PushButton1() const { return ControlNamed<platform::PushButton>("PushButton1"); }
platform::CheckBox& DialCoupe::CheckBox1() const { return ControlNamed<platform::CheckBox>("CheckBox1"); }
platform::CheckBox& DialCoupe::CheckBox2() const { return ControlNamed<platform::CheckBox>("CheckBox2"); }
platform::CheckBox& DialCoupe::CheckBox3() const { return ControlNamed<platform::CheckBox>("CheckBox3"); }
platform::CheckBox& DialCoupe::CheckBox4() const { return ControlNamed<platform::CheckBox>("CheckBox4"); }
platform::CheckBox& DialCoupe::CheckBox5() const { return ControlNamed<platform::CheckBox>("CheckBox5"); }
platform::CheckBox& DialCoupe::CheckBox6() const { return ControlNamed<platform::CheckBox>("CheckBox6"); }
platform::CheckBox& DialCoupe::CheckBox7() const { return ControlNamed<platform::CheckBox>("CheckBox7"); }
platform::CheckBox& DialCoupe::CheckBox8() const { return ControlNamed<platform::CheckBox>("CheckBox8"); }
platform::CheckBox& DialCoupe::CheckBox9() const { return ControlNamed<platform::CheckBox>("CheckBox9"); }
platform::CheckBox& DialCoupe::CheckBox10() const { return ControlNamed<platform::CheckBox>("CheckBox10"); }
platform::CheckBox& DialCoupe::CheckBox11() const { return ControlNamed<platform::CheckBox>("CheckBox11"); }
platform::CheckBox& DialCoupe::CheckBox12() const { return ControlNamed<platform::CheckBox>("CheckBox12"); }
platform::CheckBox& DialCoupe::CheckBox13() const { return ControlNamed<platform::CheckBox>("CheckBox13"); }
platform::CheckBox& DialCoupe::CheckBox14() const { return ControlNamed<platform::CheckBox>("CheckBox14"); }
platform::CheckBox& DialCoupe::CheckBox15() const { return ControlNamed<platform::CheckBox>("CheckBox15"); }
platform::CheckBox& DialCoupe::CheckBox16() const { return ControlNamed<platform::CheckBox>("CheckBox16"); }
platform::Label& DialCoupe::StaticText1() const { return ControlNamed<platform::Label>("StaticText1"); }
platform::TextField& DialCoupe::EditField1() const { return ControlNamed<platform::TextField>("EditField1"); }
platform::RectangleShape& DialCoupe::Rectangle1() const { return ControlNamed<platform::RectangleShape>("Rectangle1"); }
platform::LineShape& DialCoupe::Line1() const { return ControlNamed<platform::LineShape>("Line1"); }
platform::LineShape& DialCoupe::Line2() const { return ControlNamed<platform::LineShape>("Line2"); }
platform::RectangleShape& DialCoupe::Rectangle2() const { return ControlNamed<platform::RectangleShape>("Rectangle2"); }
platform::LineShape& DialCoupe::Line4() const { return ControlNamed<platform::LineShape>("Line4"); }
platform::LineShape& DialCoupe::Line3() const { return ControlNamed<platform::LineShape>("Line3"); }
platform::RectangleShape& DialCoupe::Rectangle3() const { return ControlNamed<platform::RectangleShape>("Rectangle3"); }
platform::LineShape& DialCoupe::Line5() const { return ControlNamed<platform::LineShape>("Line5"); }
platform::LineShape& DialCoupe::Line6() const { return ControlNamed<platform::LineShape>("Line6"); }
platform::RectangleShape& DialCoupe::Rectangle4() const { return ControlNamed<platform::RectangleShape>("Rectangle4"); }
platform::LineShape& DialCoupe::Line7() const { return ControlNamed<platform::LineShape>("Line7"); }
platform::LineShape& DialCoupe::Line8() const { return ControlNamed<platform::LineShape>("Line8"); }
platform::RectangleShape& DialCoupe::Rectangle5() const { return ControlNamed<platform::RectangleShape>("Rectangle5"); }
platform::RectangleShape& DialCoupe::Rectangle6() const { return ControlNamed<platform::RectangleShape>("Rectangle6"); }
platform::RectangleShape& DialCoupe::Rectangle7() const { return ControlNamed<platform::RectangleShape>("Rectangle7"); }
platform::RectangleShape& DialCoupe::Rectangle8() const { return ControlNamed<platform::RectangleShape>("Rectangle8"); }
platform::RectangleShape& DialCoupe::Rectangle9() const { return ControlNamed<platform::RectangleShape>("Rectangle9"); }
platform::LineShape& DialCoupe::Line17() const { return ControlNamed<platform::LineShape>("Line17"); }
platform::LineShape& DialCoupe::Line18() const { return ControlNamed<platform::LineShape>("Line18"); }
platform::RectangleShape& DialCoupe::Rectangle10() const { return ControlNamed<platform::RectangleShape>("Rectangle10"); }
platform::LineShape& DialCoupe::Line19() const { return ControlNamed<platform::LineShape>("Line19"); }
platform::LineShape& DialCoupe::Line20() const { return ControlNamed<platform::LineShape>("Line20"); }
platform::RectangleShape& DialCoupe::Rectangle11() const { return ControlNamed<platform::RectangleShape>("Rectangle11"); }
platform::LineShape& DialCoupe::Line21() const { return ControlNamed<platform::LineShape>("Line21"); }
platform::LineShape& DialCoupe::Line22() const { return ControlNamed<platform::LineShape>("Line22"); }
platform::RectangleShape& DialCoupe::Rectangle12() const { return ControlNamed<platform::RectangleShape>("Rectangle12"); }
platform::LineShape& DialCoupe::Line23() const { return ControlNamed<platform::LineShape>("Line23"); }
platform::LineShape& DialCoupe::Line24() const { return ControlNamed<platform::LineShape>("Line24"); }
platform::RectangleShape& DialCoupe::Rectangle13() const { return ControlNamed<platform::RectangleShape>("Rectangle13"); }
platform::RectangleShape& DialCoupe::Rectangle14() const { return ControlNamed<platform::RectangleShape>("Rectangle14"); }
platform::RectangleShape& DialCoupe::Rectangle15() const { return ControlNamed<platform::RectangleShape>("Rectangle15"); }
platform::RectangleShape& DialCoupe::Rectangle16() const { return ControlNamed<platform::RectangleShape>("Rectangle16"); }
platform::LineShape& DialCoupe::Line9() const { return ControlNamed<platform::LineShape>("Line9"); }
platform::LineShape& DialCoupe::Line10() const { return ControlNamed<platform::LineShape>("Line10"); }
platform::LineShape& DialCoupe::Line11() const { return ControlNamed<platform::LineShape>("Line11"); }
platform::LineShape& DialCoupe::Line12() const { return ControlNamed<platform::LineShape>("Line12"); }
platform::LineShape& DialCoupe::Line13() const { return ControlNamed<platform::LineShape>("Line13"); }
platform::LineShape& DialCoupe::Line14() const { return ControlNamed<platform::LineShape>("Line14"); }
platform::LineShape& DialCoupe::Line15() const { return ControlNamed<platform::LineShape>("Line15"); }
platform::LineShape& DialCoupe::Line16() const { return ControlNamed<platform::LineShape>("Line16"); }
platform::LineShape& DialCoupe::Line25() const { return ControlNamed<platform::LineShape>("Line25"); }
platform::LineShape& DialCoupe::Line26() const { return ControlNamed<platform::LineShape>("Line26"); }
platform::LineShape& DialCoupe::Line27() const { return ControlNamed<platform::LineShape>("Line27"); }
platform::LineShape& DialCoupe::Line28() const { return ControlNamed<platform::LineShape>("Line28"); }
platform::LineShape& DialCoupe::Line29() const { return ControlNamed<platform::LineShape>("Line29"); }
platform::LineShape& DialCoupe::Line30() const { return ControlNamed<platform::LineShape>("Line30"); }
platform::LineShape& DialCoupe::Line31() const { return ControlNamed<platform::LineShape>("Line31"); }
platform::LineShape& DialCoupe::Line32() const { return ControlNamed<platform::LineShape>("Line32"); }
platform::TextField& DialCoupe::EditField2() const { return ControlNamed<platform::TextField>("EditField2"); }
