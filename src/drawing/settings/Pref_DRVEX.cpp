#include "drawing/settings/Pref_DRVEX.h"

#include "drawing/base/NumberText.h"
#include "drawing/settings/WDModule1.h"
#include "platform/RuntimeErrors.h"
#include "platform/TextInputStream.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace Pref_DRVEX {

namespace {

using NumberText::Champ;

// Where the lines come from: a file's stream or text in memory.
class Source {
public:
    virtual ~Source() = default;
    virtual bool Fin() const = 0;
    virtual std::string Ligne() = 0;
};

class SourceFlux final : public Source {
public:
    explicit SourceFlux(platform::TextInputStream& flux) : flux_(flux) {}
    bool Fin() const override { return flux_.EndOfFile(); }
    std::string Ligne() override { return flux_.ReadLine(); }

private:
    platform::TextInputStream& flux_;
};

// Splits as the file stream does: LF, CRLF or CR ends a line, and a byte order
// mark at the start is no part of the text.
class SourceTexte final : public Source {
public:
    explicit SourceTexte(std::string_view texte) : texte_(texte)
    {
        if (texte_.starts_with("\xEF\xBB\xBF"))
            position_ = 3;
    }
    bool Fin() const override { return position_ >= texte_.size(); }
    std::string Ligne() override
    {
        if (Fin())
            return {};
        const size_t fin = texte_.find_first_of("\r\n", position_);
        if (fin == std::string_view::npos) {
            std::string ligne(texte_.substr(position_));
            position_ = texte_.size();
            return ligne;
        }
        std::string ligne(texte_.substr(position_, fin - position_));
        position_ = fin + 1;
        if (texte_[fin] == '\r' && position_ < texte_.size() && texte_[position_] == '\n')
            ++position_;
        return ligne;
    }

private:
    std::string_view texte_;
    size_t position_ = 0;
};

// Raised inside the reader when the file has no more lines or holds a count
// that no real file holds; what was read stays, the rest keeps its default.
struct Fin_Lecture {};

// The number of characters of "DravexPref V": the version number follows
// them, whatever they are.
constexpr size_t kLongueurPrefixe = 12;

// 2.10 files give arrow and hatch angles in radians; this constant, not
// 180/pi at full precision, is what the CAD application converts with.
constexpr double kDegresParRadian = 57.295779513082;

enum class Version { V2_10, V2_50, Posterieure };

// An angle of a 2.10 file in degrees. Only a damaged file holds one so large
// that it overflows, and an infinite angle would spoil every hatch drawn
// with it: that one becomes 0.
double Degres(double radians)
{
    const double degres = radians * kDegresParRadian;
    return std::isfinite(degres) ? degres : 0;
}

// The characters of a UTF-8 text after its first n.
std::string_view Apres(std::string_view texte, size_t n)
{
    size_t i = 0;
    for (size_t compte = 0; compte < n; ++compte) {
        if (i >= texte.size())
            return {};
        ++i;
        while (i < texte.size() && (static_cast<unsigned char>(texte[i]) & 0xC0) == 0x80)
            ++i;
    }
    return texte.substr(i);
}

class Lecteur {
public:
    explicit Lecteur(Source& source) : source_(source) {}

    Lecture Lit();

private:
    std::string Ligne()
    {
        if (source_.Fin())
            throw Fin_Lecture{};
        return source_.Ligne();
    }
    double Nombre() { return NumberText::ToDouble(Ligne()); }
    std::int64_t Entier() { return NumberText::ToWhole(Ligne()); }
    bool Drapeau() { return Ligne() == "1"; }
    std::string Texte() { return Texte_UTF8(Ligne()); }
    void Saute(int lignes)
    {
        for (int i = 0; i < lignes; ++i)
            Ligne();
    }

    void Lit_Reglages();
    void Lit_Angles();
    void Lit_Tables();
    void Lit_Textures();
    void Regle_Longueurs();

    bool Plus_Recente_Que(double seuil) const { return version_ == Version::Posterieure && numero_ > seuil; }

    Source& source_;
    Version version_ = Version::Posterieure;
    double numero_ = 0;
    bool longueursVerifiees_ = false;
};

Lecture Lecteur::Lit()
{
    if (source_.Fin())
        return Lecture::Non_Reconnu;
    const std::string premiere = Texte_UTF8(source_.Ligne());
    numero_ = NumberText::ToDouble(Apres(premiere, kLongueurPrefixe));
    if (premiere == "DravexPref V2.10")
        version_ = Version::V2_10;
    else if (premiere == "DravexPref V2.50")
        version_ = Version::V2_50;
    else if (numero_ > 2.5)
        version_ = Version::Posterieure;
    else
        return Lecture::Non_Reconnu;

    try {
        Lit_Reglages();
        Lit_Tables();
    } catch (const Fin_Lecture&) {
        // A file cut before its dimension unit still gets the length rule:
        // lengths of 0, 0 and 0 would leave dimensions without lines.
        if (!longueursVerifiees_)
            Regle_Longueurs();
        return Lecture::Interrompue;
    }
    return Lecture::Complete;
}

void Lecteur::Lit_Reglages()
{
    using namespace WDModule1;
    TFleche& coteFleche = platform::Deref(Cote_Fleche.get(), "no dimension arrow");
    TFleche& pttaFleche = platform::Deref(PTTA_Fleche.get(), "no text-with-arrow arrow");

    // Settings of the CAD application that this program has no use for.
    Saute(version_ == Version::V2_10 ? 12 : 19);
    if (Plus_Recente_Que(3.09))
        Saute(3);

    Cote_L1 = Entier();
    Cote_L2 = Entier();
    Cote_L3 = Entier();
    Cote_L2Fixed = Drapeau();
    Cote_AfficheU = Drapeau();
    coteFleche.Type = Entier();
    coteFleche.Angle = Nombre();
    coteFleche.Longueur = Entier();
    // Dimension lines always carry both heads, whatever the file says.
    coteFleche.A_gauche = true;
    coteFleche.A_droite = true;
    Cote_Nb_virgule = Entier();
    if (Plus_Recente_Que(3.01))
        Cote_Frac_Denominator = Entier();
    Cote_Unite = Nombre();
    Regle_Longueurs();

    if (version_ != Version::V2_10) {
        Cote_TextFont = Texte();
        Cote_TextSize = Entier();
        Cote_LineSize = Nombre();
    }
    if (version_ == Version::Posterieure)
        Cote_Flag_nozero = Plus_Recente_Que(3.0) ? Drapeau() : false;
    if (Plus_Recente_Que(3.01)) {
        Cote_Flag_Tournetexte = Drapeau();
        Cote_Tolerance = Entier();
        Cote_Tolerance_String1 = Texte();
        Cote_Tolerance_String2 = Texte();
    }

    G_Pas_Grille = Nombre();
    G_Unite = Nombre();
    G_Unite_Angle = Nombre();
    G_Nb_virgule = Entier();
    if (Plus_Recente_Que(3.01))
        G_Frac_Denominator = Entier();
    G_Fl_Affiche_Unite = Drapeau();
    G_Fl_DessinePage = Drapeau();
    G_Echelle = Nombre();
    if (version_ == Version::Posterieure)
        G_RoundPen = Drapeau();

    if (version_ == Version::V2_10)
        return;
    PTTA_Type = Entier();
    pttaFleche.Type = Entier();
    pttaFleche.Angle = Nombre();
    pttaFleche.Longueur = Entier();
    PTTA_TextFont = Texte();
    PTTA_TextSize = Entier();
    PTTA_LineSize = Nombre();
    Lit_Angles();
}

// Three dimension lengths adding up to 0 are a dimension style the CAD
// application never saves; the whole dimension group gets usable values.
void Lecteur::Regle_Longueurs()
{
    using namespace WDModule1;
    longueursVerifiees_ = true;
    // Summed without overflow: lengths from a damaged file may be anything.
    const __int128 somme = static_cast<__int128>(Cote_L1) + Cote_L2 + Cote_L3;
    if (somme != 0)
        return;
    TFleche& coteFleche = platform::Deref(Cote_Fleche.get(), "no dimension arrow");
    Cote_L1 = 5;
    Cote_L2 = 15;
    Cote_L3 = 0;
    Cote_L2Fixed = true;
    Cote_AfficheU = false;
    coteFleche.A_gauche = true;
    coteFleche.A_droite = true;
    Cote_Unite = 1.0;
    Cote_Nb_virgule = 6;
}

void Lecteur::Lit_Angles()
{
    // n is the index of the last angle: n + 1 lines follow, none when n < 0.
    const std::int64_t n = Entier();
    if (n >= Max_Angles)
        throw Fin_Lecture{};
    std::vector<double> angles;
    for (std::int64_t i = 0; i <= n; ++i)
        angles.push_back(Nombre());
    // Taken only once the whole list is read: part of a list is no list of
    // the user's.
    WDModule1::Tab_ConstrainAngle = std::move(angles);
}

void Lecteur::Lit_Tables()
{
    using namespace WDModule1;
    const auto angle = [this](std::string_view champ) {
        const double valeur = NumberText::ToDouble(champ);
        return version_ == Version::V2_10 ? Degres(valeur) : valeur;
    };

    for (int i = 0; i < 10; ++i) {
        const std::string ligne = Ligne();
        platform::Deref(platform::At(Tab_Pointille, i).get())
            .Affecte(NumberText::ToDouble(Champ(ligne, 1)), NumberText::ToDouble(Champ(ligne, 2)),
                     NumberText::ToDouble(Champ(ligne, 3)), NumberText::ToDouble(Champ(ligne, 4)));
    }
    for (int i = 0; i < 10; ++i) {
        const std::string ligne = Ligne();
        platform::Deref(platform::At(Tab_Fleche, i).get())
            .Affecte(NumberText::ToWhole(Champ(ligne, 1)), NumberText::ToWhole(Champ(ligne, 2)),
                     angle(Champ(ligne, 3)));
    }
    for (int i = 0; i < 10; ++i) {
        const std::string ligne = Ligne();
        platform::Deref(platform::At(Tab_Hachure, i).get())
            .Affecte(angle(Champ(ligne, 1)), NumberText::ToDouble(Champ(ligne, 2)),
                     NumberText::ToDouble(Champ(ligne, 3)), Champ(ligne, 4) == "1");
    }
    if (version_ != Version::V2_10)
        Lit_Textures();

    // Closing lines of the CAD application, unused here.
    if (version_ != Version::Posterieure)
        Saute(1);
    else
        Saute(numero_ > 3.49 ? 11 : 8);
}

void Lecteur::Lit_Textures()
{
    struct Segment {
        double x1, y1, x2, y2;
    };
    for (int i = 0; i < 10; ++i) {
        TTexture& texture = platform::Deref(platform::At(WDModule1::Tab_Textures, i).get());
        // n is the index of the last segment; below 0 the record is this
        // line alone and the motif stays as it was.
        const std::int64_t n = Entier();
        if (n < 0)
            continue;
        if (n >= Max_Segments)
            throw Fin_Lecture{};
        const double pasX = Nombre();
        const double pasY = Nombre();
        std::vector<Segment> segments;
        for (std::int64_t k = 0; k <= n; ++k) {
            Segment s{};
            s.x1 = Nombre();
            s.y1 = Nombre();
            s.x2 = Nombre();
            s.y2 = Nombre();
            segments.push_back(s);
        }
        // Taken only once the whole record is read, so that a cut file never
        // leaves half a motif.
        texture.TabLines.clear();
        texture.Pasdeduplication.x = pasX;
        texture.Pasdeduplication.y = pasY;
        for (const Segment& s : segments)
            texture.New_Line(s.x1, s.y1, s.x2, s.y2);
    }
}

bool Utf8Valide(std::string_view texte)
{
    size_t i = 0;
    while (i < texte.size()) {
        const auto c = static_cast<unsigned char>(texte[i]);
        size_t suite;
        char32_t minimum;
        char32_t code;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            suite = 1;
            minimum = 0x80;
            code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            suite = 2;
            minimum = 0x800;
            code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            suite = 3;
            minimum = 0x10000;
            code = c & 0x07;
        } else {
            return false;
        }
        if (texte.size() - i <= suite)
            return false;
        for (size_t k = 1; k <= suite; ++k) {
            const auto d = static_cast<unsigned char>(texte[i + k]);
            if ((d & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (d & 0x3F);
        }
        // Overlong forms, UTF-16 surrogates and code points beyond Unicode.
        if (code < minimum || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return false;
        i += suite + 1;
    }
    return true;
}

} // namespace

std::string Texte_UTF8(std::string_view ligne)
{
    if (Utf8Valide(ligne))
        return std::string(ligne);
    std::string texte;
    texte.reserve(ligne.size() * 2);
    for (const char octet : ligne) {
        const auto c = static_cast<unsigned char>(octet);
        if (c < 0x80) {
            texte += octet;
        } else {
            texte += static_cast<char>(0xC0 | (c >> 6));
            texte += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return texte;
}

Lecture Lit_Flux(platform::TextInputStream& flux)
{
    SourceFlux source(flux);
    return Lecteur(source).Lit();
}

Lecture Lit_Texte(std::string_view texte)
{
    SourceTexte source(texte);
    return Lecteur(source).Lit();
}

std::optional<platform::FolderItem> Fichier_Pref(const platform::FolderItem& dossier)
{
    for (const char* nom : Noms_Fichiers) {
        platform::FolderItem fichier = dossier.Child(nom);
        if (fichier.Exists())
            return fichier;
    }
    return std::nullopt;
}

void Regles_Sanite()
{
    using namespace WDModule1;
    if (G_Echelle <= 0)
        G_Echelle = 1.0;
    // The unit codes the CAD application knows; the values are compared
    // exactly, as the application writes them.
    constexpr double unites[] = {0.001, 1, 100, 1000, -1, -2, -3, -4, -5};
    for (double unite : unites) {
        if (G_Unite == unite)
            return;
    }
    G_Pas_Grille = 2.8346457;
    G_Unite = 1.0;
    G_Unite_Angle = 2.0;
    G_Nb_virgule = 4;
    G_Frac_Denominator = 64;
    G_Fl_Affiche_Unite = false;
}

Lecture Lit_Pref_DRVEX()
{
    Lecture lecture = Lecture::Aucun_Fichier;
    if (const auto fichier = Fichier_Pref(platform::FolderItem::PreferencesFolder())) {
        // A file that exists but will not open is as good as none: the
        // defaults stand and the program starts.
        lecture = Lecture::Illisible;
        if (auto flux = platform::TextInputStream::Open(*fichier, Max_Octets))
            lecture = Lit_Flux(*flux);
    }
    Regles_Sanite();
    return lecture;
}

} // namespace Pref_DRVEX
