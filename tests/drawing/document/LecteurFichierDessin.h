/*
 * Lignes splits a file into lines, a Curseur walks them in order, and every typed getter takes
 * exactly one line and checks it before handing back its text. Lit reads in a fixed order: the
 * header, then one Enregistrement per object through Lit_Enregistrement, then the layer lines, the
 * drawing settings, the layout lines, and finally the Base64 page setup. Lit_Enregistrement
 * chooses a record layout by its type code and fills the record through detail::Lecteur, whose
 * helpers add each field under a name in the order it was read. Layer and layout lines are handed
 * to those classes' own Lit_Fichier, so their layouts are not checked here.
 */
#pragma once
// A reader of the drawing file for tests only: the program writes the file
// for the CAD application and never reads it. It takes the frame apart
// section by section and every object record field by field, after the
// record layouts of the object classes, and is strict where the CAD
// application is: whole numbers without a decimal point, flags exactly "1"
// or "0", numbers that read back, the literal lines in their places. A fault
// throws Erreur_Lecture naming the line.
#include "drawing/base/NumberText.h"
#include "drawing/document/Layer.h"
#include "drawing/document/Layout.h"

#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace LecteurFichierDessin {

// Curseur::Faute throws it with a line number prefix; Text, DecodeBase64, Lignes and the
// page-setup length check in Lit throw it without one.
struct Erreur_Lecture : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One object record: its type code and its fields by name, in file order.
// Repeated fields (vertices, texture segments) are numbered: "x0", "y0",
// "x1", ...; the picture's Base64 lines are joined under "Picture".
struct Enregistrement {
    std::int64_t type = 0;
    std::vector<std::pair<std::string, std::string>> champs;

    // Linear search over the fields; records are short, and keeping file order matters more than
    // lookup speed.
    bool Has(const std::string& name) const
    {
        for (const auto& [n, v] : champs)
            if (n == name)
                return true;
        return false;
    }
    // The first field with the name wins. A missing name throws instead of giving an empty text,
    // so a test that asks a record type for a field it lacks fails with a clear message.
    const std::string& Text(const std::string& name) const
    {
        for (const auto& [n, v] : champs)
            if (n == name)
                return v;
        throw Erreur_Lecture("record of type " + std::to_string(type) + " has no field " + name);
    }
    double Number(const std::string& name) const { return NumberText::ToDouble(Text(name)); }
    // std::stoll throws std::invalid_argument or std::out_of_range, not Erreur_Lecture; fields
    // stored by W have already passed Curseur::Entier.
    std::int64_t Whole(const std::string& name) const { return std::stoll(Text(name)); }
    // Any text other than "1" reads as false; fields stored by F are already limited to "0" or
    // "1".
    bool Flag(const std::string& name) const { return Text(name) == "1"; }
};

struct Fichier {
    std::string version;
    std::int64_t nombreObjets = 0;
    std::vector<Enregistrement> objets;
    // Filled by Layer::Lit_Fichier, which does no checking of its own, so the layers are only as
    // strict as that reader.
    std::vector<std::shared_ptr<Layer>> calques;
    double pasGrille = 0;
    double unite = 0;
    std::int64_t uniteAngle = 0;
    std::int64_t nbVirgule = 0;
    std::int64_t fracDenominator = 0;
    bool afficheUnite = false;
    std::int64_t coteL1 = 0, coteL2 = 0, coteL3 = 0;
    bool coteL2Fixed = false, coteAfficheU = false, coteFlecheGauche = false, coteFlecheDroite = false;
    double coteUnite = 0;
    std::int64_t coteNbVirgule = 0;
    std::int64_t largeurPage = 0, hauteurPage = 0;
    std::vector<std::shared_ptr<Layout>> layouts;
    std::int64_t layoutActif = 0;
    // The Base64 lines of the page setup, and the text they decode to.
    std::vector<std::string> lignesReglage;
    std::string reglage;
};

// The file's lines, split at "\n"; a last line end gives no extra line.
inline std::vector<std::string> Lignes(const std::string& path)
{
    // Binary mode keeps any "\r". A file with CRLF line ends therefore leaves "\r" on each line,
    // and those lines then fail the literal and number checks.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw Erreur_Lecture("cannot open " + path);
    std::ostringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    // "a\nb\n" gives {"a","b"} because the last newline leaves start at the end. "a\n\nb" gives
    // {"a","","b"}. An empty file gives no lines.
    while (start < text.size()) {
        const auto end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Padding is not counted: decoding stops at the first '=', and any bits left over that do not make
// a whole byte are dropped.
inline std::string DecodeBase64(const std::string& text)
{
    static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    unsigned bits = 0;
    int count = 0;
    for (char c : text) {
        if (c == '=')
            break;
        const auto v = alphabet.find(c);
        if (v == std::string::npos)
            throw Erreur_Lecture(std::string("not a Base64 character: ") + c);
        // Each character adds 6 bits. Once 8 are pending, the top 8 of them form a byte. Example:
        // 'T' (19) then 'Q' (16) give bits 1232 and count 12; count drops to 4 and the byte is
        // 1232>>4 = 77. Older bits stay above the pending ones and may wrap the unsigned, but the
        // 0xFF mask reads only the wanted 8.
        bits = bits << 6 | static_cast<unsigned>(v);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out += static_cast<char>(bits >> count & 0xFF);
        }
    }
    return out;
}

class Curseur {
public:
    explicit Curseur(std::vector<std::string> lines)
        : lines_(std::move(lines))
    {
    }

    bool Fin() const { return pos_ >= lines_.size(); }
    // This is the 1-based number of the next line to be read.
    std::size_t Position() const { return pos_ + 1; }

    const std::string& Ligne(const char* what)
    {
        if (Fin())
            throw Erreur_Lecture(std::string("the file ends where ") + what + " was expected");
        // The reference points into lines_, so it stays valid for as long as the Curseur does.
        return lines_[pos_++];
    }
    void Litteral(const std::string& expected)
    {
        const std::string& l = Ligne(expected.c_str());
        if (l != expected)
            Faute("\"" + expected + "\" expected, found \"" + l + "\"");
    }
    // It returns the text unchanged, so a record keeps the number exactly as written; conversion
    // happens later through Enregistrement::Number.
    std::string Nombre(const char* what)
    {
        const std::string& l = Ligne(what);
        if (!EstNombre(l, false))
            Faute(std::string(what) + " is not a number: \"" + l + "\"");
        return l;
    }
    std::string Entier(const char* what)
    {
        const std::string& l = Ligne(what);
        if (!EstNombre(l, true))
            Faute(std::string(what) + " is not a whole number: \"" + l + "\"");
        return l;
    }
    // The whole line is -?(\d+(\.\d*)?|\.\d+)([eE][-+]?\d+)? or, for a whole
    // number, -?\d+ (a hand-written match: the library's regex trips a false
    // warning of the compiler under the sanitizers).
    static bool EstNombre(const std::string& l, bool entier)
    {
        // Examples: "-.5", "5." and "1.5E+3" pass as numbers. ".", "1e", "+1" and "1 " fail. "1.5"
        // fails as a whole number because the decimal point is not consumed.
        std::size_t pos = !l.empty() && l[0] == '-' ? 1 : 0;
        std::size_t chiffres = Chiffres(l, pos);
        if (!entier && pos < l.size() && l[pos] == '.') {
            ++pos;
            chiffres += Chiffres(l, pos);
        }
        if (chiffres == 0)
            return false;
        if (!entier && pos < l.size() && (l[pos] == 'e' || l[pos] == 'E')) {
            ++pos;
            if (pos < l.size() && (l[pos] == '-' || l[pos] == '+'))
                ++pos;
            if (Chiffres(l, pos) == 0)
                return false;
        }
        return pos == l.size();
    }
    // Moves pos past the digits there; their count.
    static std::size_t Chiffres(const std::string& l, std::size_t& pos)
    {
        const std::size_t debut = pos;
        while (pos < l.size() && l[pos] >= '0' && l[pos] <= '9')
            ++pos;
        return pos - debut;
    }
    std::string Drapeau(const char* what)
    {
        const std::string& l = Ligne(what);
        if (l != "0" && l != "1")
            Faute(std::string(what) + " is not a flag: \"" + l + "\"");
        return l;
    }

    [[noreturn]] void Faute(const std::string& message) const
    {
        // Ligne has already moved past the bad line, so pos_ is that line's 1-based number.
        throw Erreur_Lecture("line " + std::to_string(pos_) + ": " + message);
    }

private:
    std::vector<std::string> lines_;
    std::size_t pos_ = 0;
};

namespace detail {

// Each helper reads one line with the check that matches the field's kind (number, whole number,
// flag, or free text) and appends it to r under the given name.
struct Lecteur {
    Curseur& c;
    Enregistrement& r;

    void N(const std::string& name) { r.champs.emplace_back(name, c.Nombre(name.c_str())); }
    void W(const std::string& name) { r.champs.emplace_back(name, c.Entier(name.c_str())); }
    void F(const std::string& name) { r.champs.emplace_back(name, c.Drapeau(name.c_str())); }
    void T(const std::string& name) { r.champs.emplace_back(name, c.Ligne(name.c_str())); }

    void Coins()
    {
        N("x0");
        N("y0");
        N("x1");
        N("y1");
    }
    void Pointille()
    {
        // The four dash lengths follow only when the flag is "1"; with "0" the record goes
        // straight on to the group flag.
        F("IsPointille");
        if (r.Flag("IsPointille")) {
            N("dl1");
            N("de1");
            N("dl2");
            N("de2");
        }
    }
    void Groupe()
    {
        F("IsGrouped");
        if (r.Flag("IsGrouped"))
            W("Num_Group");
    }
    void Fin()
    {
        // A literal "0" line comes before the layer number in every record except the line record
        // (type 1).
        c.Litteral("0");
        W("Num_Layer");
    }
    void Boite()
    {
        N("Ep_Trait");
        N("Ech_Obj");
        W("CLine");
        Coins();
        W("CFond");
        F("Rempli");
    }
};

} // namespace detail

inline Enregistrement Lit_Enregistrement(Curseur& c)
{
    Enregistrement r;
    // The type code is read before the switch, so an unknown code is reported at the code's own
    // line.
    r.type = std::stoll(c.Entier("a record's type code"));
    detail::Lecteur l{c, r};
    switch (r.type) {
    case 1:
        l.N("Ep_Trait");
        l.N("Ech_Obj");
        l.W("CLine");
        l.Coins();
        l.Pointille();
        l.Groupe();
        l.F("Fleche");
        // The five arrow fields are present only when the arrow flag is "1".
        if (r.Flag("Fleche")) {
            l.W("Type");
            l.N("Angle");
            l.W("Longueur");
            l.F("A_gauche");
            l.F("A_droite");
        }
        // The line's record has no "0" line before its layer.
        l.W("Num_Layer");
        break;
    case 2:
    case 3:
        l.Boite();
        l.Pointille();
        l.Groupe();
        l.Fin();
        break;
    case 4:
        l.Boite();
        l.N("Diam1");
        l.N("Diam2");
        l.Pointille();
        l.Groupe();
        l.Fin();
        break;
    case 5:
        l.N("Ep_Trait");
        l.N("Ech_Obj");
        l.W("CLine");
        l.N("x0");
        l.N("y1");
        l.T("Texte");
        l.T("Font");
        l.W("Option1");
        l.W("Option2");
        l.W("CFond");
        l.F("Rempli");
        l.N("RotAngle");
        l.Groupe();
        l.Fin();
        break;
    case 6: {
        // The two literal "1" lines surround the scale. The picture's Base64 lines are stored
        // joined together and not decoded.
        c.Litteral("1");
        l.N("Ech_Obj");
        c.Litteral("1");
        l.Coins();
        c.Litteral("String_Picture");
        std::string picture;
        for (;;) {
            const std::string& line = c.Ligne("the picture's end \"The_End\"");
            if (line == "The_End")
                break;
            // Each Base64 line may be at most 76 characters long; unlike the page setup, lines of
            // any shorter length may appear anywhere.
            if (line.size() > 76)
                c.Faute("a Base64 line longer than 76 characters");
            picture += line;
        }
        r.champs.emplace_back("Picture", picture);
        c.Litteral("0");
        l.Groupe();
        l.Fin();
        break;
    }
    case 7:
    case 9: {
        l.N("Ep_Trait");
        l.N("Ech_Obj");
        l.W("CLine");
        l.W("CFond");
        l.F("Rempli");
        l.W("n");
        const std::int64_t n = r.Whole("n");
        // The loop runs from 0 to n inclusive, so n+1 vertices are read: n=2 reads x0,y0 through
        // x2,y2. A negative n reads none.
        for (std::int64_t i = 0; i <= n; ++i) {
            l.N("x" + std::to_string(i));
            l.N("y" + std::to_string(i));
        }
        l.Pointille();
        l.Groupe();
        l.Fin();
        break;
    }
    case 8:
        l.N("Ep_Trait");
        l.N("Ech_Obj");
        l.W("CLine");
        l.N("cx");
        l.N("cy");
        l.N("Rayon");
        l.N("Debut");
        l.N("Balayage");
        l.W("CFond");
        l.F("Rempli");
        l.Pointille();
        l.Groupe();
        l.Fin();
        break;
    case 10: {
        l.N("Ep_Trait");
        l.N("Ech_Obj");
        l.W("CLine");
        l.W("n");
        // Unlike types 7 and 9, this record has a literal "0" between n and its points.
        c.Litteral("0");
        const std::int64_t n = r.Whole("n");
        for (std::int64_t i = 0; i <= n; ++i) {
            l.N("Tabx" + std::to_string(i));
            l.N("Taby" + std::to_string(i));
        }
        l.Pointille();
        l.Groupe();
        l.Fin();
        break;
    }
    default:
        // Faute throws, so an unknown type never reaches the return.
        c.Faute("unknown record type " + std::to_string(r.type));
    }
    return r;
}

inline Fichier Lit(const std::vector<std::string>& lines)
{
    Curseur c(lines);
    Fichier f;
    c.Litteral("DRVX");
    f.version = c.Ligne("the version");
    // Only these two exact version texts are accepted; anything else stops before the object count
    // is read.
    if (f.version != "4.06" && f.version != "4.06cVFPage //1//4//")
        c.Faute("unknown version " + f.version);
    f.nombreObjets = std::stoll(c.Entier("the object count"));
    for (std::int64_t k = 1; k <= f.nombreObjets; ++k)
        f.objets.push_back(Lit_Enregistrement(c));

    // The file gives the last index, not a count: 2 means three layer lines, and -1 means none.
    // Every layer is read as version 4.06, whichever of the two accepted version texts the file
    // had.
    const std::int64_t dernierCalque = std::stoll(c.Entier("the layer index"));
    for (std::int64_t i = 0; i <= dernierCalque; ++i) {
        auto calque = std::make_shared<Layer>();
        calque->Lit_Fichier(c.Ligne("a layer line"), 4.06);
        f.calques.push_back(calque);
    }
    f.pasGrille = NumberText::ToDouble(c.Nombre("the grid step"));
    f.unite = NumberText::ToDouble(c.Nombre("the unit"));
    f.uniteAngle = std::stoll(c.Entier("the angle unit"));
    f.nbVirgule = std::stoll(c.Entier("the decimals"));
    f.fracDenominator = std::stoll(c.Entier("the fraction denominator"));
    f.afficheUnite = c.Drapeau("the show-units flag") == "1";
    f.coteL1 = std::stoll(c.Entier("dimension length 1"));
    f.coteL2 = std::stoll(c.Entier("dimension length 2"));
    f.coteL3 = std::stoll(c.Entier("dimension length 3"));
    f.coteL2Fixed = c.Drapeau("fixed length 2") == "1";
    f.coteAfficheU = c.Drapeau("the unit in dimension texts") == "1";
    f.coteFlecheGauche = c.Drapeau("the dimension arrow at the start") == "1";
    f.coteFlecheDroite = c.Drapeau("the dimension arrow at the end") == "1";
    f.coteUnite = NumberText::ToDouble(c.Nombre("the dimension unit factor"));
    f.coteNbVirgule = std::stoll(c.Entier("the dimension decimals"));
    f.largeurPage = std::stoll(c.Entier("the page width"));
    f.hauteurPage = std::stoll(c.Entier("the page height"));
    const std::int64_t dernierLayout = std::stoll(c.Entier("the layout index"));
    // As with layers, the value read is the last index, so one more layout line is read than the
    // number says.
    for (std::int64_t i = 0; i <= dernierLayout; ++i) {
        auto layout = std::make_shared<Layout>();
        layout->Lit_Fichier(c.Ligne("a layout line"));
        f.layouts.push_back(layout);
    }
    f.layoutActif = std::stoll(c.Entier("the active layout"));

    // The rest is the page setup: one line at least, even for an empty text.
    f.lignesReglage.push_back(c.Ligne("the page setup"));
    while (!c.Fin())
        f.lignesReglage.push_back(c.Ligne("the page setup"));
    std::string base64;
    for (std::size_t i = 0; i < f.lignesReglage.size(); ++i) {
        const std::string& line = f.lignesReglage[i];
        if (line.size() > 76 || (i + 1 < f.lignesReglage.size() && line.size() != 76))
            throw Erreur_Lecture("page setup line " + std::to_string(i + 1) + " is not a line of 76 characters");
        base64 += line;
    }
    f.reglage = DecodeBase64(base64);
    return f;
}

inline Fichier Lit(const std::string& path)
{
    // Errors opening the file and errors in its contents both come out as Erreur_Lecture.
    return Lit(Lignes(path));
}

} // namespace LecteurFichierDessin
