// Totals, ratio and the take-off file.
#include "takeoff/WMetre.h"

#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/Numbers.h"
#include "platform/SaveDialog.h"
#include "platform/TextOutputStream.h"
#include "shared/Module1.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>

namespace {

// A total shown with two decimals; a sum that overflowed shows no number.
std::string Affiche(double x)
{
    return std::isfinite(x) ? Module1::rtoa(x, 2) : std::string();
}

// A number of the list or of a label as the file holds it: read back and
// written plainly ("10,50" gives "10,5"). A label that shows no number gives
// an empty field, never a 0 that was not computed.
std::string Champ(const std::string& texte)
{
    return texte.empty() ? std::string() : platform::ShortestText(platform::ParseNumber(texte));
}

// A name as the file holds it. A name pasted into a field may carry tabs and
// line breaks; written as they are, they would split the row's line or shift
// its fields, so they are written as spaces.
std::string Nom(std::string texte)
{
    for (char& c : texte)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return texte;
}

// The name the save dialog proposes: the window's title, which is the last
// file's name after a save, as a plain-text file that other programs open.
std::string NomPropose(const std::string& titre)
{
    return WMetre::FinitParExtension(titre) ? titre : titre + WMetre::kExtension;
}

} // namespace

bool WMetre::FinitParExtension(const std::string& nom)
{
    const std::string extension = kExtension;
    if (nom.size() < extension.size())
        return false;
    const std::size_t fin = nom.size() - extension.size();
    for (std::size_t i = 0; i < extension.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(nom[fin + i])) != extension[i])
            return false;
    return true;
}

void WMetre::Calcul_Totaux()
{
    PAcier = 0;
    VBeton = 0;
    const platform::ListBox& liste = ListBox1();
    for (int r = 0; r < liste.RowCount(); ++r) {
        // The cells hold the texts the entry row wrote, two-decimal
        // quantities: the totals are those of the values as shown.
        const std::int64_t n = platform::WholeNumber(platform::ParseNumber(liste.Cell(r, 1)));
        const double a = platform::ParseNumber(liste.Cell(r, 2));
        const double c = platform::ParseNumber(liste.Cell(r, 3));
        PAcier = PAcier + static_cast<double>(n) * a;
        VBeton = VBeton + static_cast<double>(n) * c;
    }
    StaticText6().SetText(Affiche(PAcier));
    StaticText7().SetText(Affiche(VBeton));
    // No concrete, no ratio: the label shows no number rather than the
    // outcome of a division by zero.
    std::string ratio;
    if (std::isfinite(PAcier) && std::isfinite(VBeton) && VBeton != 0)
        ratio = Affiche(PAcier / VBeton);
    StaticText9().SetText(ratio);
}

void WMetre::Enregistre_Fichier()
{
    if (!Myfile)
        Myfile = platform::ShowSaveDialog(NomPropose(Title()), "text");
    if (!Myfile)
        return;

    // The stream replaces the file only when it is closed whole: a failure
    // leaves the earlier take-off as it was.
    std::unique_ptr<platform::TextOutputStream> flux = platform::TextOutputStream::Create(*Myfile);
    bool ecrit = flux != nullptr;
    if (ecrit) {
        const platform::ListBox& liste = ListBox1();
        for (int r = 0; r < liste.RowCount(); ++r)
            flux->WriteLine(Nom(liste.Cell(r, 0)) + "\t" + Champ(liste.Cell(r, 1)) + "\t" + Champ(liste.Cell(r, 2)) +
                            "\t" + Champ(liste.Cell(r, 3)));
        flux->WriteLine("\tTotaux : \t" + Champ(StaticText6().Text()) + "\t" + Champ(StaticText7().Text()));
        flux->WriteLine("\tRatio : \t" + Champ(StaticText9().Text()) + "\tkg/m3");
        ecrit = flux->Close();
    }
    if (!ecrit) {
        // The rows stay marked unsaved, and the next save asks for a file
        // rather than trying the one that failed again without a word.
        const std::string nom = Myfile->Name();
        Myfile.reset();
        platform::MessageBox("Le m\u00e9tr\u00e9 n'a pas pu \u00eatre enregistr\u00e9 dans le fichier \u00ab " + nom +
                             " \u00bb.");
        return;
    }
    SetTitle(Myfile->Name());
    Est_Modifie = false;
}
