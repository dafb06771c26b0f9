#pragma once
#include <memory>
#include <string>

namespace platform {

// Paper, orientation and margins of printed pages. Sizes are in points
// (1/72 inch); the page rectangle is the printable area inside the margins.
class PageSetup {
public:
    // The platform's defaults: the locale's paper (A4, Letter in the US),
    // portrait, 10 mm margins.
    PageSetup();
    ~PageSetup();
    PageSetup(const PageSetup& other);
    PageSetup& operator=(const PageSetup& other);

    double PaperWidth() const;
    double PaperHeight() const;
    // Offsets of the printable area from the paper's top-left corner.
    double PageLeft() const;
    double PageTop() const;
    double PageWidth() const;
    double PageHeight() const;
    bool Landscape() const;
    void SetLandscape(bool on);
    void SetMargins(double left, double top, double right, double bottom);

    // The settings as one line of text, and back. A text that cannot be
    // read leaves the settings as they were and answers false.
    std::string SettingsString() const;
    bool SetSettingsString(const std::string& text);

    // The page-setup dialog; true when the user confirmed it, and only then
    // are the settings changed.
    bool ShowDialog();
    // Whether the user has confirmed the page-setup dialog for these
    // settings, rather than left them as they came.
    bool ChosenByUser() const;

    struct Impl;
    Impl& impl() const { return *d; }

private:
    std::unique_ptr<Impl> d;
};

} // namespace platform
