#include "column/SubDessin.h"

#include "drawing/base/ScratchGraphics.h"
#include "drawing/document/WDessin.h"
#include "platform/Graphics.h"
#include "platform/PrintJob.h"
#include "platform/RuntimeErrors.h"
#include "shared/Module1.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <numeric>
#include <utility>
#include <vector>

namespace SubDessin {

namespace {

// Palette indices of the sheet: black lines on a white fill.
constexpr std::int64_t kNoir = 7;
constexpr std::int64_t kBlanc = 0;
constexpr double kTraitFin = 0.25; // frames, ticks, hatching
constexpr double kTraitBarre = 0.75; // schedule sketches
constexpr const char* kPolice = "Helvetica";

// The smallest size a text too long for its cell is set at before it is cut:
// that of the sheet's own title line, the smallest text the sheet prints.
// Its capitals stand about 2.3 mm high on paper, near the 2.5 mm that
// drawing practice takes as the least for lettering read on a plan.
constexpr std::int64_t kTailleLisible = 9;
constexpr const char* kSuite = "\u2026";

WDessin& Document()
{
    return platform::Deref(Module1::FDessin.get());
}

// A scale in cm per m: whole down to 1, then in tenths (the scale search
// steps by 0.1 below 1), so that 0.5 never prints as "1" or "0".
std::string TexteEchelle(double e)
{
    return Module1::rtoa(e, e < 1 ? 1 : 0);
}

} // namespace

void Reset()
{
    xo = 0;
    yo = 0;
    nbb = 0;
    dx = 0;
    dy = 0;
}

namespace {

// Whether v (m) needs its millimetres: its nearest millimetre is not a whole
// centimetre.
bool Millimetres(double v)
{
    const auto mm = static_cast<std::int64_t>(std::llround(1000 * v));
    return mm % 10 != 0;
}

} // namespace

std::string Texte_Hauteur(double h)
{
    return Module1::rtoa(h, Millimetres(h) ? 3 : 2);
}

std::string Texte_Centimetres(double h)
{
    return Module1::rtoa(100 * h, Millimetres(h) ? 1 : 0);
}

void Texte(const std::string& text, double x, double y, std::int64_t size, std::int64_t align, bool bold)
{
    Document().Add_String(text, x, y, size, align, bold, false, false, kNoir, kBlanc, kPolice, false, 0);
}

namespace {

// Where the character that holds byte n of a UTF-8 text starts: a cut
// there leaves whole characters.
std::size_t Debut_Caractere(const std::string& text, std::size_t n)
{
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;
    return n;
}

struct TexteAjuste {
    std::string texte; // empty when not even the mark fits
    std::int64_t taille = 0;
};

// Whether a text fits the room at a size.
using Tient = std::function<bool(const std::string&, std::int64_t)>;

// Runs use with the test of whether a text fits a room so many points wide,
// measured as the document measures the text it adds, so that the box it
// gives the text is the one fitted here.
void Mesure(bool bold, double largeur, const std::function<void(const Tient&)>& use)
{
    ScratchGraphics::Measure([&](platform::Graphics& g) {
        g.SetTextFont(kPolice);
        g.SetBold(bold);
        use([&](const std::string& s, std::int64_t taille) {
            g.SetTextSize(static_cast<double>(taille));
            return g.StringWidth(s) <= largeur;
        });
    });
}

bool Chiffre(const std::string& text, std::size_t n)
{
    return n < text.size() && std::isdigit(static_cast<unsigned char>(text[n])) != 0;
}

// Whether a cut before byte n of a text falls inside a number: between two
// of its digits, or at the decimal point or comma between them.
bool Dans_Nombre(const std::string& text, std::size_t n)
{
    if (n == 0 || (!Chiffre(text, n) && !(Chiffre(text, n + 1) && (text[n] == '.' || text[n] == ','))))
        return false;
    return Chiffre(text, n - 1) || (n >= 2 && Chiffre(text, n - 2) && (text[n - 1] == '.' || text[n - 1] == ','));
}

// The longest start of text, in whole characters, that fits at taille with
// suite after it, followed by suite; empty when no start does. The blanks
// before the cut go: the mark follows the last letter kept. A text cut with
// a mark keeps a number whole or leaves it out: "P1…" for "P12" would be read
// as another column, "Nombre = 1…" as another count.
std::string Debut_Tenant(const std::string& text, const std::string& suite, std::int64_t taille, const Tient& tient)
{
    for (std::size_t n = text.size();;) {
        n = n == 0 ? 0 : Debut_Caractere(text, n - 1);
        if (!suite.empty() && Dans_Nombre(text, n))
            continue;
        std::string debut = text.substr(0, n);
        while (!debut.empty() && debut.back() == ' ')
            debut.pop_back();
        if (tient(debut + suite, taille))
            return debut + suite;
        if (n == 0)
            return {};
    }
}

// What is drawn of a text too long for its room at a size, given the test
// of what fits there; empty when nothing does.
using Coupe = std::function<std::string(std::int64_t, const Tient&)>;

// The text and size that fit a room so many points wide: the text at the
// largest size from size down to the smallest legible one, else at that
// size as couper cuts it.
TexteAjuste Ajuste(const std::string& text, std::int64_t size, bool bold, double largeur, const Coupe& couper)
{
    TexteAjuste ajuste{text, size};
    Mesure(bold, largeur, [&](const Tient& tient) {
        const std::int64_t plancher = std::min(size, kTailleLisible);
        for (std::int64_t taille = size; taille >= plancher; --taille) {
            if (tient(text, taille)) {
                ajuste.taille = taille;
                return;
            }
        }
        ajuste.taille = plancher;
        ajuste.texte = couper(plancher, tient);
    });
    return ajuste;
}

// The same, a text too long cut with "…" after as many whole characters as
// leave room for the mark.
TexteAjuste Ajuste(const std::string& text, std::int64_t size, bool bold, double largeur)
{
    return Ajuste(text, size, bold, largeur, [&](std::int64_t taille, const Tient& tient) {
        return Debut_Tenant(text, kSuite, taille, tient);
    });
}

// The room of a text at x in the cell between gauche and droite, kept as far
// from the cell's right edge as it stands from its left.
double Largeur_Cellule(double x, double gauche, double droite)
{
    return droite - (x - gauche) - x;
}

// The byte after the character that starts at byte n of a UTF-8 text.
std::size_t Caractere_Suivant(const std::string& text, std::size_t n)
{
    do
        ++n;
    while (n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80);
    return n;
}

// Where each line of a text starts and ends, bytes.
using Bornes = std::vector<std::pair<std::size_t, std::size_t>>;

// Where each line of text starts and ends (bytes) at taille: a line ends
// with the last word that fits, the blanks at the break dropped; a word
// longer than a line is broken after its last hyphen or slash that leaves
// a start that fits, else where the room ends, between characters.
Bornes Lignes_Texte(const std::string& text, std::int64_t taille, const Tient& tient)
{
    Bornes lignes;
    for (std::size_t debut = 0; debut < text.size();) {
        std::size_t fin = text.size();
        if (!tient(text.substr(debut), taille)) {
            fin = debut;
            for (std::size_t i = debut + 1; i < text.size(); ++i) {
                if (text[i] != ' ' || text[i - 1] == ' ')
                    continue;
                if (!tient(text.substr(debut, i - debut), taille))
                    break;
                fin = i;
            }
            if (fin == debut) {
                const std::size_t lettre = std::min(text.find_first_not_of(' ', debut), text.size());
                const std::size_t mot = std::min(text.find(' ', lettre), text.size());
                const std::string tenant = Debut_Tenant(text.substr(debut, mot - debut), "", taille, tient);
                // A hyphen or slash that opens the word marks no break, be it
                // the line's first character or after blanks.
                const std::size_t trait = tenant.find_last_of("-/");
                fin = debut + (trait != std::string::npos && debut + trait > lettre ? trait + 1 : tenant.size());
                // A room narrower than a character still takes one a line.
                if (fin == debut)
                    fin = Caractere_Suivant(text, debut);
            }
        }
        lignes.emplace_back(debut, fin);
        debut = std::min(text.find_first_not_of(' ', fin), text.size());
    }
    return lignes;
}

// The pitch of the lines of texts set at taille.
double Interligne(std::int64_t taille)
{
    return 1.5 * static_cast<double>(taille);
}

// What one text stands further from the next than a line from the next:
// half a pitch once a text takes more than one line, where a reader must
// see where it ends; nothing while each is one line.
double Ecart(const std::vector<Bornes>& bornes, std::int64_t taille)
{
    const bool plusieurs = std::any_of(bornes.begin(), bornes.end(), [](const Bornes& b) { return b.size() > 1; });
    return plusieurs ? Interligne(taille) / 2 : 0;
}

// The baseline of the last line of texts laid out from y at taille.
// The lines of all the texts together.
std::size_t Nombre_Lignes(const std::vector<Bornes>& bornes)
{
    std::size_t lignes = 0;
    for (const auto& b : bornes)
        lignes += b.size();
    return lignes;
}

double Derniere_Ligne(const std::vector<Bornes>& bornes, double y, std::int64_t taille)
{
    return y + static_cast<double>(Nombre_Lignes(bornes) - 1) * Interligne(taille) +
           static_cast<double>(bornes.size() - 1) * Ecart(bornes, taille);
}

// Characters of a UTF-8 text.
std::size_t Caracteres(const std::string& text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// A note typed or pasted as one paragraph: its tabs and line breaks (a
// carriage return and line feed being one) taken as blanks, the blanks
// around it dropped; empty when it holds blanks only.
std::string Texte_Normalise(const std::string& text)
{
    std::string s;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        s += (c == '\t' || c == '\n' || c == '\r') ? ' ' : c;
    }
    const std::size_t debut = s.find_first_not_of(' ');
    if (debut == std::string::npos)
        return {};
    return s.substr(debut, s.find_last_not_of(' ') + 1 - debut);
}

// The texts that take room, each as Texte_Normalise lays it.
std::vector<std::string> Textes_Nets(const std::vector<std::string>& textes)
{
    std::vector<std::string> nets;
    for (const auto& t : textes) {
        std::string net = Texte_Normalise(t);
        if (!net.empty())
            nets.push_back(std::move(net));
    }
    return nets;
}

// The order in which texts give up lines: the most lines first, the longer
// in characters on a tie, the earlier on a full tie.
std::vector<std::size_t> Ordre_Coupe(const std::vector<std::string>& textes, const std::vector<Bornes>& bornes)
{
    std::vector<std::size_t> ordre(textes.size());
    std::iota(ordre.begin(), ordre.end(), std::size_t{0});
    std::stable_sort(ordre.begin(), ordre.end(), [&](std::size_t i, std::size_t k) {
        if (bornes[i].size() != bornes[k].size())
            return bornes[i].size() > bornes[k].size();
        return Caracteres(textes[i]) > Caracteres(textes[k]);
    });
    return ordre;
}

// Whether a character is a letter or a digit: one of ASCII's, or beyond it
// one of the letters of the Latin scripts and others, the signs of
// multiplication and division and the blocks of punctuation, symbols and
// arrows from U+2000 to U+2BFF (dashes, "…", "€") aside.
bool Lettre(char32_t c)
{
    if (c < 0x80)
        return std::isalnum(static_cast<unsigned char>(c)) != 0;
    return c >= 0xC0 && c != 0xD7 && c != 0xF7 && (c < 0x2000 || c > 0x2BFF);
}

// Whether a character reads as a blank: a space or a tab, or one of
// Unicode's spaces, such as the no-break space that French typing puts
// before a colon and that a site pasted from a letter brings along.
bool Espace(char32_t c)
{
    return c == ' ' || c == '\t' || c == 0xA0 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

// The character that starts at byte n of a UTF-8 text.
char32_t Code(const std::string& text, std::size_t n)
{
    const auto premier = static_cast<unsigned char>(text[n]);
    const int suite = premier >= 0xF0 ? 3 : premier >= 0xE0 ? 2 : premier >= 0xC0 ? 1 : 0;
    char32_t c = premier & (0x7F >> suite);
    for (int k = 1; k <= suite && n + static_cast<std::size_t>(k) < text.size(); ++k)
        c = (c << 6) | (static_cast<unsigned char>(text[n + static_cast<std::size_t>(k)]) & 0x3F);
    return c;
}

// Whether the bytes from debut to fin of a UTF-8 text hold a letter or a
// digit.
bool Mot_Plein(const std::string& text, std::size_t debut, std::size_t fin)
{
    for (std::size_t n = debut; n < fin; n = Caractere_Suivant(text, n))
        if (Lettre(Code(text, n)))
            return true;
    return false;
}

// The longest run of whole words that starts text and fits at taille with
// suite after it, followed by suite: a reader then sees where the words
// stop. Words are parted by blanks; with pleins by any blank Espace knows,
// and the run ends on a word that holds a letter or a digit: a dash or a
// colon standing alone, or a no-break space, would end the kept text as if
// what follows had been kept. Empty when no run fits.
std::string Mots_Tenant(const std::string& text, const std::string& suite, std::int64_t taille, const Tient& tient,
                        bool pleins)
{
    std::string tenant;
    std::size_t mot = 0;  // where the word before i starts
    bool blancAvant = true; // nothing yet, or a blank, before i
    for (std::size_t i = 0; i < text.size(); i = Caractere_Suivant(text, i)) {
        const bool blanc = pleins ? Espace(Code(text, i)) : text[i] == ' ';
        if (blanc && !blancAvant) {
            std::string debut = text.substr(0, i) + suite;
            if (!tient(debut, taille))
                break;
            if (!pleins || Mot_Plein(text, mot, i))
                tenant = std::move(debut);
        }
        if (!blanc && blancAvant)
            mot = i;
        blancAvant = blanc;
    }
    return tenant;
}

// Mots_Tenant's run; only when there is none, as for a word longer than the
// line, the longest start in whole characters.
std::string Debut_Mots(const std::string& text, const std::string& suite, std::int64_t taille, const Tient& tient,
                       bool pleins)
{
    std::string tenant = Mots_Tenant(text, suite, taille, tient, pleins);
    return tenant.empty() ? Debut_Tenant(text, suite, taille, tient) : tenant;
}

} // namespace

std::string Nom_Pdf(const std::string& chantier, const std::string& poteaux)
{
    constexpr std::size_t limite = platform::PrintJob::kLongestFileName;
    const std::string suite = chantier.empty() ? poteaux : " - " + poteaux;
    if (chantier.size() + suite.size() <= limite)
        return chantier + suite;
    if (!chantier.empty()) {
        const Tient tient = [](const std::string& nom, std::int64_t) { return nom.size() <= limite; };
        // No more of the site than the limit can ever be kept; the byte
        // after it tells whether its last word is whole.
        std::string nom = Mots_Tenant(chantier.substr(0, limite + 1), kSuite + suite, 0, tient, true);
        if (!nom.empty())
            return nom;
    }
    if (poteaux.size() <= limite)
        return poteaux;
    const std::string marque = kSuite;
    std::size_t debut = poteaux.size() - (limite - marque.size());
    while (debut < poteaux.size() && (static_cast<unsigned char>(poteaux[debut]) & 0xC0) == 0x80)
        ++debut;
    return marque + poteaux.substr(debut);
}

namespace {

// A text as Ajuste fitted it; nothing where not even the mark fits.
void Texte_Ajuste(const std::string& text, const TexteAjuste& ajuste, double x, double y, bool bold)
{
    if (ajuste.texte.empty() && !text.empty())
        return;
    Texte(ajuste.texte, x, y, ajuste.taille, 0, bold);
}

// Texte_Cellule for the plain text debut + nom + fin, where only nom is cut:
// a column's title keeps whole the count of identical columns after the
// name, which the sheet's masses and volumes are for. The name, from its
// start, is cut after a whole word that holds a letter or a digit (inside
// its first word only where none fits) and marked "…"; where not even the
// mark fits between debut and fin, the text is cut as a whole.
void Texte_Cellule_Nom(const std::string& debut, const std::string& nom, const std::string& fin, double x,
                       double y, std::int64_t size, double gauche, double droite)
{
    const std::string text = debut + nom + fin;
    const auto couper = [&](std::int64_t taille, const Tient& tient) {
        const Tient apres = [&](const std::string& s, std::int64_t t) { return tient(debut + s, t); };
        const std::string coupe = Debut_Mots(nom, kSuite + fin, taille, apres, true);
        return coupe.empty() ? Debut_Tenant(text, kSuite, taille, tient) : debut + coupe;
    };
    Texte_Ajuste(text, Ajuste(text, size, false, Largeur_Cellule(x, gauche, droite), couper), x, y, false);
}

} // namespace

void Texte_Cellule(const std::string& text, double x, double y, std::int64_t size, bool bold, double gauche,
                   double droite)
{
    Texte_Ajuste(text, Ajuste(text, size, bold, Largeur_Cellule(x, gauche, droite)), x, y, bold);
}

namespace {

// Where the lines of texts laid out at a size go: whether they all stand in
// the room, and the baseline of each line of each text (past the room's end
// too, where they do not).
struct Disposition {
    std::function<bool(const std::vector<Bornes>&, std::int64_t)> tient;
    std::function<std::vector<std::vector<double>>(const std::vector<Bornes>&, std::int64_t)> bases;
};

// The texts wrapped at one size, from size down to plancher until they
// stand in the room the disposition gives; at plancher, the longest text
// gives up its last lines until the others fit whole, so that a short site
// instruction is read whole beside a long note, the next longest only once
// it is down to its first line.
void Textes_Disposes(const std::vector<std::string>& textes, double x, double largeur, std::int64_t size,
                     std::int64_t plancher, const Disposition& disposition)
{
    const std::vector<std::string> nets = Textes_Nets(textes);
    if (nets.empty())
        return;
    std::vector<Bornes> bornes;
    std::vector<bool> coupes(nets.size(), false);
    std::vector<std::vector<std::string>> lignes(nets.size());
    std::int64_t taille = size;
    Mesure(false, largeur, [&](const Tient& tient) {
        for (;; --taille) {
            bornes.clear();
            for (const auto& t : nets)
                bornes.push_back(Lignes_Texte(t, taille, tient));
            if (disposition.tient(bornes, taille) || taille <= plancher)
                break;
        }
        for (const std::size_t k : Ordre_Coupe(nets, bornes)) {
            while (!disposition.tient(bornes, taille) && bornes[k].size() > 1) {
                bornes[k].pop_back();
                coupes[k] = true;
            }
        }
        for (std::size_t k = 0; k < nets.size(); ++k) {
            for (const auto& [debut, fin] : bornes[k])
                lignes[k].push_back(nets[k].substr(debut, fin - debut));
            // The last line room leaves takes the rest of the text, cut.
            if (coupes[k])
                lignes[k].back() = Debut_Mots(nets[k].substr(bornes[k].back().first), kSuite, taille, tient, false);
        }
    });
    const auto bases = disposition.bases(bornes, taille);
    for (std::size_t k = 0; k < lignes.size(); ++k)
        for (std::size_t i = 0; i < lignes[k].size(); ++i)
            if (!lignes[k][i].empty())
                Texte(lignes[k][i], x, bases[k][i], taille, 0, false);
}

// How far a plain text at a size reaches above its baseline, then below
// it, as the document boxes the text it adds.
std::pair<double, double> Etendue_Verticale(std::int64_t size)
{
    std::pair<double, double> etendue;
    ScratchGraphics::Measure([&](platform::Graphics& g) {
        g.SetTextFont(kPolice);
        g.SetTextSize(static_cast<double>(size));
        g.SetBold(false);
        etendue = {g.TextAscent(), g.TextHeight() - g.TextAscent()};
    });
    return etendue;
}

// The baselines a row holds at a size, given how far the size's letters
// reach above and below their baseline: as many lines 1.5 sizes apart as
// the row's height holds, the block set in the middle of the row so that
// the letters keep off the rules above and below it.
std::vector<double> Bases_Rangee(const Rangee& rangee, std::int64_t taille, std::pair<double, double> etendue)
{
    const double pas = Interligne(taille);
    const double lettres = etendue.first + etendue.second;
    const double hauteur = rangee.bas - rangee.haut;
    if (hauteur < lettres)
        return {};
    const auto n = static_cast<std::size_t>(std::floor((hauteur - lettres) / pas)) + 1;
    const double marge = (hauteur - lettres - static_cast<double>(n - 1) * pas) / 2;
    std::vector<double> bases;
    for (std::size_t i = 0; i < n; ++i)
        bases.push_back(rangee.haut + marge + etendue.first + static_cast<double>(i) * pas);
    return bases;
}

} // namespace

void Textes_Lignes(const std::vector<std::string>& textes, double x, double y, std::int64_t size, double gauche,
                   double droite, double bas)
{
    Disposition suite;
    suite.tient = [&](const std::vector<Bornes>& bornes, std::int64_t taille) {
        return Derniere_Ligne(bornes, y, taille) <= bas;
    };
    suite.bases = [&](const std::vector<Bornes>& bornes, std::int64_t taille) {
        const double pas = Interligne(taille);
        const double ecart = Ecart(bornes, taille);
        std::vector<std::vector<double>> bases;
        double ligne = y;
        for (const auto& b : bornes) {
            bases.emplace_back();
            for (std::size_t i = 0; i < b.size(); ++i, ligne += pas)
                bases.back().push_back(ligne);
            ligne += ecart;
        }
        return bases;
    };
    Textes_Disposes(textes, x, Largeur_Cellule(x, gauche, droite), size, std::min(size, kTailleLisible), suite);
}

void Textes_Rangees(const std::vector<std::string>& textes, double x, const std::vector<Rangee>& rangees,
                    std::int64_t size, std::int64_t plancher, double gauche, double droite)
{
    // The room's lines at each size, the rows' from the top down.
    std::vector<std::vector<double>> places(static_cast<std::size_t>(std::max<std::int64_t>(size, 0)) + 1);
    for (std::int64_t taille = std::min(size, plancher); taille <= size; ++taille) {
        const auto etendue = Etendue_Verticale(taille);
        for (const Rangee& r : rangees)
            for (const double b : Bases_Rangee(r, taille, etendue))
                places[static_cast<std::size_t>(taille)].push_back(b);
    }
    Disposition rangs;
    rangs.tient = [&](const std::vector<Bornes>& bornes, std::int64_t taille) {
        return Nombre_Lignes(bornes) <= places[static_cast<std::size_t>(taille)].size();
    };
    // Each text from a line of its own; a line the room cannot hold goes
    // under its last at the pitch, where the texts do not all stand.
    rangs.bases = [&](const std::vector<Bornes>& bornes, std::int64_t taille) {
        const auto& place = places[static_cast<std::size_t>(taille)];
        std::vector<std::vector<double>> bases;
        std::size_t n = 0;
        for (const auto& b : bornes) {
            bases.emplace_back();
            for (std::size_t i = 0; i < b.size(); ++i, ++n)
                bases.back().push_back(n < place.size() ? place[n]
                                                        : (place.empty() ? 0 : place.back()) +
                                                              static_cast<double>(n + 1 - place.size()) *
                                                                  Interligne(taille));
        }
        return bases;
    };
    Textes_Disposes(textes, x, Largeur_Cellule(x, gauche, droite), size, std::min(size, plancher), rangs);
}

void Ligne(double x1, double y1, double x2, double y2, double width)
{
    Document().Add_Line(x1, y1, x2, y2, width, kNoir, false, false);
}

void Rectangle(double x1, double y1, double x2, double y2, double width)
{
    Document().Add_Rect(x1, y1, x2, y2, width, kNoir, kBlanc, false);
}

bool Tient_Cellule(const std::string& text, double x, std::int64_t size, bool bold, double gauche, double droite)
{
    return Ajuste(text, size, bold, Largeur_Cellule(x, gauche, droite)).texte == text;
}

void Nomenclature_DesRect()
{
    Texte(Module1::rtoa(static_cast<double>(nbb), 0), xo + 3, yo + 15, 12, 0, true);
    nbb = nbb + 1;
    if (Module1::Fl_Dessin_Cond) {
        // Condensed rows overlap their neighbour's rule by one point; the
        // condensed sheet draws its own frame.
        yo = yo + dy - 1;
        return;
    }
    if (nbb % 2 != 0) {
        // A right-hand cell closed: on to the left cell of the next line.
        xo = xo - dx;
        yo = yo + dy;
        return;
    }
    // A left-hand cell closed: the whole line's frame, complete even when its
    // right cell stays empty.
    Rectangle(xo, yo, xo + 2 * dx, yo + dy, kTraitFin);
    Ligne(xo + 24, yo, xo + 24, yo + dy, kTraitFin);
    Ligne(xo + dx, yo, xo + dx, yo + dy, kTraitFin);
    Ligne(xo + dx + 24, yo, xo + dx + 24, yo + dy, kTraitFin);
    xo = xo + dx;
}

void Numerote(std::int64_t n, double x, double y)
{
    Texte(Module1::rtoa(static_cast<double>(n), 0), x + 3, y + 5, 12, 0, false);
    Rectangle(x, y - 7, x + 14, y + 7, kTraitFin);
}

void Hachure(double x1, double y1, double x2, double y2, std::int64_t step)
{
    const double s = static_cast<double>(step);
    // The first line of the walk lies one step from the top-left corner: when
    // width plus height is not beyond one step it would fall on the far
    // corner or outside the rectangle, hatching the sheet beside the wall.
    if (!(s > 0) || (x2 - x1) + (y2 - y1) <= s)
        return;
    // P walks down the left edge then along the bottom, Q along the top then
    // down the right edge; both cover the same distance, so they stop in the
    // same pass (whose line repeats the one before).
    double px = x1, py = y1, qx = x1, qy = y1;
    double pH = 0, pV = s, qH = s, qV = 0;
    do {
        if (pH > 0) {
            if (x2 > px + s)
                px = px + s;
            else
                pH = 0;
        }
        if (pV > 0) {
            if (y2 > py + s) {
                py = py + s;
            } else {
                px = px + (py + s - y2);
                py = y2;
                pV = 0;
                pH = s;
            }
        }
        if (qV > 0) {
            if (y2 > qy + s)
                qy = qy + s;
            else
                qV = 0;
        }
        if (qH > 0) {
            if (x2 > qx + s) {
                qx = qx + s;
            } else {
                qy = qy + (qx + s - x2);
                qx = x2;
                qH = 0;
                qV = s;
            }
        }
        Ligne(px, py, qx, qy, kTraitFin);
    } while (pH > 0 || pV > 0 || qH > 0 || qV > 0);
}

void Nomenclature_Entete(const std::string& chantier, const std::string& numero, const std::string& intitule,
                         const std::string& libelle, const std::string& titre, const std::string& compte)
{
    dx = 232;
    dy = 20;
    xo = std::floor(static_cast<double>(Document().Largeur_Dessin) / 2) - 233;
    yo = 50;
    Texte_Cellule("Chantier : " + chantier, xo + 6, yo - 24, 12, false, xo, xo + 232);
    Texte_Cellule("N° : " + numero, xo + 236, yo - 24, 12, false, xo + 232, xo + 464);
    if (!intitule.empty())
        Texte_Cellule(intitule, xo + 6, yo - 4, 12, false, xo, xo + 232);
    if (!(libelle + titre + compte).empty())
        Texte_Cellule_Nom(libelle, titre, compte, xo + 236, yo - 4, 12, xo + 232, xo + 464);
    Rectangle(xo, yo - 39, xo + 464, yo, kTraitFin);
    Ligne(xo + 232, yo - 39, xo + 232, yo, kTraitFin);
    Ligne(xo, yo - 19, xo + 464, yo - 19, kTraitFin);
}

void Nomenclature_PoidsVolume(double masse, double volume, double echElevation, double echCoupe)
{
    const int n = (nbb % 2 == 0) ? 2 : 1;
    for (int i = 0; i < n + 1; ++i)
        Nomenclature_DesRect();
    yo = yo + 15;
    Texte("Masse aciers " + Module1::rtoa(masse, 2) + " kg", xo, yo, 12, 0, false);
    Texte("Volume béton " + Module1::rtoa(volume, 2) + " m3", xo + 240, yo, 12, 0, false);
    yo = yo + dy;
    if (echElevation > 0) {
        Texte("Ech. longueur élévation: " + TexteEchelle(echElevation) + " cm/m", xo, yo, 12, 0, false);
        xo = xo + 240;
    }
    Texte("Ech. coupe: " + TexteEchelle(echCoupe) + " cm/m", xo, yo, 12, 0, false);
    yo = yo + 24;
}

void Nomenclature(const std::string& nombre, const std::string& diametre, const std::string& longueur)
{
    // The row's texts stand on a whole-point baseline.
    const double y = std::trunc(yo + 15);
    Texte("HA", xo + 54, y, 12, 0, false);
    Texte(nombre, xo + 50, y, 12, 2, false);
    Texte(diametre, xo + 88, y, 12, 2, false);
    Texte("x", xo + 92, y, 12, 0, false);
    Texte(longueur, xo + 101, y, 12, 0, false);
}

void Nomenclature_DessinAcier(double longueur, double crosse, bool deuxBouts)
{
    if (crosse > 0) {
        Nomenclature_Cote1(Module1::rtoa(longueur, 0), Module1::rtoa(crosse, 0), 165, 12, 210, 15);
        Ligne(xo + 150, yo + 13, xo + 205, yo + 13, kTraitBarre);
        Ligne(xo + 205, yo + 13, xo + 198, yo + 6, kTraitBarre);
        if (deuxBouts)
            Ligne(xo + 150, yo + 13, xo + 156, yo + 6, kTraitBarre);
    } else {
        Nomenclature_Cote1("Droites", "", 160, 15, 210, 15);
    }
}

void Nomenclature_Cote1(const std::string& texte1, const std::string& texte2, std::int64_t x1, std::int64_t y1,
                        std::int64_t x2, std::int64_t y2)
{
    if (!texte1.empty())
        Texte(texte1, xo + static_cast<double>(x1), yo + static_cast<double>(y1), 10, 0, false);
    if (!texte2.empty())
        Texte(texte2, xo + static_cast<double>(x2), yo + static_cast<double>(y2), 10, 0, false);
}

void Nomenclature_Cerce(double diametre)
{
    Texte(Module1::rtoa(100 * diametre, 0), xo + 180, yo + 15, 12, 0, false);
    Document().Add_Oval(xo + 155, yo + 2, xo + 171, yo + 18, kTraitBarre, kNoir, kBlanc, false);
    Ligne(xo + 163, yo + 2, xo + 163, yo + 6, kTraitBarre);
    Ligne(xo + 155, yo + 10, xo + 159, yo + 10, kTraitBarre);
}

void Nomenclature_Cadre(double largeur, double hauteur)
{
    Nomenclature_Cote1(Module1::rtoa(100 * std::max(largeur, hauteur), 0),
                       Module1::rtoa(100 * std::min(largeur, hauteur), 0), 165, 15, 200, 15);
    Ligne(xo + 160, yo + 7, xo + 156, yo + 3, kTraitBarre);
    // A fixed sketch, whatever the tie's proportions.
    Rectangle(xo + 156, yo + 3, xo + 194, yo + 17, kTraitBarre);
}

void Nomenclature_Epingle(std::int64_t longueur)
{
    Nomenclature_Cote1(Module1::rtoa(static_cast<double>(longueur), 0), "", 165, 15, 0, 0);
    Ligne(xo + 155, yo + 13, xo + 151, yo + 17, kTraitBarre);
    Ligne(xo + 151, yo + 17, xo + 189, yo + 17, kTraitBarre);
    Ligne(xo + 189, yo + 17, xo + 185, yo + 13, kTraitBarre);
}

} // namespace SubDessin
