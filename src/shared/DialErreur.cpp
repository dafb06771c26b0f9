/*
 * Builds the modal error window and hands out its one shared instance. The constructor applies the
 * window's settings, then creates the button, the icon canvas, the text label and the message
 * list, and attaches the button and canvas handlers only after all four exist. Message turns a
 * code into text by reading the list's rows; the label's text is left to callers. Pressing the
 * default button closes the window, so the next Instance call makes and opens a fresh one.
 */
#include "shared/DialErreur.h"

#include "platform/Canvas.h"
#include "platform/Desktop.h"
#include "platform/Graphics.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/PushButton.h"

namespace {

// Heading, then the messages of codes 1 to 12, one per line.
const char* const kErrorTable =
    "Liste d'erreurs\r"
    "Votre poteau tourne \u2026!\r"
    "Lenda > 70 \u2026!\r"
    "Fc28 <= 0 \u2026!\r"
    "Fe \u2260 240, 400, 500 \u2026!\r"
    "Le coef. de flambement doit \u00eatre sup\u00e9rieur \u00e0 0 \u2026!\r"
    "L0 doit \u00eatre sup\u00e9rieur \u00e0 0 \u2026!\r"
    "Les dimensions du poteau sont incompl\u00e8tes \u2026!\r"
    "A < 0 \u2026!\r"
    "Votre poteau est trop petit \u2026!\r"
    "Pour dimensionner, il faut une charge \u2026!\r"
    "Votre section est sup\u00e9rieure au pourcentage maxi \u2026!\r"
    "Votre section est inf\u00e9rieure au pourcentage mini... !";

} // namespace

DialErreur::DialErreur()
{
    Layout();
    CreateControls();
}

DialErreur& DialErreur::Instance()
{
    // Get opens a new window on the first call and again after each close, so every fresh instance
    // runs Event_Opening once.
    return platform::SharedInstance<DialErreur>::Get();
}

void DialErreur::Layout()
{
    SetTitle("Erreur");
    SetKind(Kind::Modal);
    SetSize(303, 119);
    SetCloseBox(false);
    SetMinimizeBox(false);
}

void DialErreur::CreateControls()
{
    _CreateControls0();
}

void DialErreur::_CreateControls0()
{
    auto& button = Create<platform::PushButton>("PushButton1");
    button.SetBounds(123, 89, 75, 20);
    button.SetCaption("D'accord");
    button.SetDefault(true);
    button.SetTabIndex(0);

    auto& canvas = Create<platform::Canvas>("Canvas1");
    canvas.SetBounds(13, 13, 38, 49);
    canvas.SetTransparent(true);

    auto& text = Create<platform::Label>("StaticText1");
    text.SetBounds(62, 19, 218, 43);
    text.SetMultiline(true);

    auto& list = Create<platform::ListBox>("ListBox1");
    list.SetBounds(58, 150, 100, 100);
    list.SetColumnCount(1);
    list.SetHasHeading(true);
    list.SetInitialValue(kErrorTable);
    list.SetEnabled(false);

    button.Pressed = [this] { PushButton1_Pressed(); };
    canvas.Paint = [this](platform::Graphics& g) { Canvas1_Paint(g); };
}

platform::PushButton& DialErreur::PushButton1() const { return ControlNamed<platform::PushButton>("PushButton1"); }
platform::Canvas& DialErreur::Canvas1() const { return ControlNamed<platform::Canvas>("Canvas1"); }
platform::Label& DialErreur::StaticText1() const { return ControlNamed<platform::Label>("StaticText1"); }
platform::ListBox& DialErreur::ListBox1() const { return ControlNamed<platform::ListBox>("ListBox1"); }

// A code outside 1 to RowCount gets the fallback text; code 3, for instance, reads row 2 of the
// single column.
std::string DialErreur::Message(std::int64_t code) const
{
    // The heading takes the list's first line, so code n is row n - 1.
    if (code >= 1 && code <= ListBox1().RowCount())
        return ListBox1().Cell(static_cast<int>(code - 1), 0);
    // No caller passes another code; should one, the user still learns that
    // the request stopped, and which code stopped it.
    return "Erreur inconnue (code " + std::to_string(code) + ") \u2026!";
}

void DialErreur::PushButton1_Pressed()
{
    // Once the window is closed, a ShowModal still running returns false, and Instance builds a
    // new window instead of reusing this one.
    Close();
}

void DialErreur::Canvas1_Paint(platform::Graphics& g)
{
    g.DrawStopIcon(0, 0);
}

void DialErreur::Event_Opening()
{
    // Sounds once per instance, when Get opens it, not at each later Show or ShowModal of the same
    // window.
    platform::Beep();
}
