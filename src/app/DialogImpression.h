#pragma once
// The small window that printing shows while it goes through the page
// tiles: how to stop, then "Impression page : N sur M". Not modal: the
// printing keeps control and lets the window system run between tiles.
// One implicit instance, made and shown on first use, made anew after it
// has closed.
#include "drawing/document/Suivi_Impression.h"
#include "platform/Window.h"

namespace platform {
class Label;
}

class DialogImpression : public platform::Window, public Suivi_Impression {
public:
    DialogImpression();
    static DialogImpression& Instance();
    // The instance as the drawing engine's printing progress; the
    // application puts it in place at start-up.
    static Suivi_Impression& Suivi();

    platform::Label& StaticText1() const;
    platform::Label& StaticText2() const;
    platform::Label& StaticText3() const;
    platform::Label& StaticText4() const;
    platform::Label& StaticText5() const;

    void Montre() override;
    void Nombre_Pages(std::int64_t count) override;
    void Page(std::int64_t number) override;
    void Ferme() override;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
};
