#pragma once
// The real application, headless, with its main window driven by control
// names. Numbers are shown with a period, whatever the test machine's mark.
#include "support/AppFixture.h"

#include "column/Poteaux.h"
#include "column/TPoteau.h"
#include "platform/Label.h"
#include "platform/Numbers.h"
#include "platform/PopupMenu.h"
#include "platform/PushButton.h"
#include "platform/TextField.h"
#include "shared/DialErreur.h"

#include <map>
#include <string>
#include <vector>

// The main window's inputs. Shape 0 square (a), 1 circle (a), 2 rectangle (a, b).
struct Inputs {
    const char* g = "0.5";
    const char* q = "0.3";
    const char* fc28 = "25";
    const char* fe = "500";
    const char* cf = "0.7";
    const char* l0 = "3";
    int shape = 0;
    const char* a = "0.30";
    const char* b = "";
};

class ColumnFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        platform::SetDecimalSeparatorForTest('.');
        StartApp();
        platform::TestHooks::Reset(); // forget the site dialog
    }

    void TearDown() override
    {
        AppFixture::TearDown();
        platform::SetDecimalSeparatorForTest(std::nullopt);
    }

    static Poteaux& W() { return Poteaux::Instance(); }
    static TPoteau& Column(std::int64_t i = 0) { return *Module1::MPoteaux[static_cast<size_t>(i)]; }
    void Choose(const char* item) { ASSERT_TRUE(app->ChooseMenuItem(item)) << item; }
    static void Mark(const char* item, bool on) { Menu::Instance().Item(item)->SetChecked(on); }

    static void Type(const Inputs& in, const char* name = "P1")
    {
        Poteaux& w = W();
        w.EditField1().SetText(name);
        w.EditField2().SetText(in.g);
        w.EditField3().SetText(in.q);
        w.EditField4().SetText(in.fc28);
        w.EditField5().SetText(in.fe);
        w.EditField6().SetText(in.cf);
        w.EditField7().SetText(in.l0);
        w.PopupMenu3().SetSelectedRow(in.shape);
        w.EditField8().SetText(in.shape == 0 ? in.a : "");
        w.EditField9().SetText(in.shape == 1 ? in.a : "");
        w.EditField10().SetText(in.shape == 2 ? in.a : "");
        w.EditField11().SetText(in.shape == 2 ? in.b : "");
    }

    // Presses the button and answers every modal window it shows: an error
    // is noted by its code ("E9"), any other window by its title, and its
    // default button is pressed. Message boxes are noted by their text.
    std::vector<std::string> Press(platform::PushButton& button)
    {
        std::vector<std::string> seen;
        for (int i = 0; i < 16; ++i)
            platform::TestHooks::AnswerNextModal([&seen](platform::Window& w) {
                if (auto* e = dynamic_cast<DialErreur*>(&w)) {
                    for (std::int64_t code = 1; code <= 12; ++code)
                        if (e->Message(code) == e->StaticText1().Text())
                            seen.push_back("E" + std::to_string(code));
                } else {
                    seen.push_back(w.Title());
                }
                w.PressReturn();
            });
        button.Press();
        for (const auto& text : platform::TestHooks::MessageBoxes())
            seen.push_back(text);
        platform::TestHooks::Reset(); // the answers left over
        return seen;
    }
    std::vector<std::string> Calculer() { return Press(W().PushButton1()); }

    // The four result labels as the user sees them.
    static std::vector<std::string> Results()
    {
        Poteaux& w = W();
        return {w.StaticNu().Text(), w.StaticB().Text(), w.StaticLenda().Text(), w.StaticA().Text()};
    }

    // What a window's text fields show, by name.
    static std::map<std::string, std::string> FieldTexts(const platform::Window& w)
    {
        std::map<std::string, std::string> texts;
        for (const auto& c : w.Controls())
            if (auto* f = dynamic_cast<platform::TextField*>(c.get()))
                texts[f->Name()] = f->Text();
        return texts;
    }

    static inline const std::string kMark = "\u2260\u2260\u2260\u2260\u2260";
    static inline const std::string kDialog = "Donn\u00e9es suppl\u00e9mentaires poteau";
};
