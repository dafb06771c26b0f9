// The site's and the column's texts in their cells, on the full and on the
// condensed sheet: a text too long for its cell is set smaller, down to a
// legible size, then cut with "…", and stays inside its cell and the page; a
// text that fits is drawn as it always was. Each drawn text is judged by its
// extent at the pinned metrics (0.6 of the size per character, ascent 0.8)
// against the cell that the sheet's own rules enclose around it, the page
// edges where no rule stands. The section notes of the full sheet, which no
// rule encloses, wrap onto lines in the room the page leaves them.
#include "ColumnFixture.h"

#include "column/SheetFixture.h"
#include "drawing/PinnedTextMetrics.h"
#include "drawing/document/WDessin.h"
#include "platform/CheckBox.h"
#include "platform/PageSetup.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kSuite = "\u2026";
const char* const kA4Debout = "paper=595x842;orientation=P;margins=0,0,0,0";
const char* const kA4Couche = "paper=595x842;orientation=L;margins=0,0,0,0";

// Characters of a UTF-8 text; -1 when the text is no valid UTF-8 (a cut
// through a character).
int Caracteres(const std::string& s)
{
    int n = 0;
    for (std::size_t i = 0; i < s.size(); ++n) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t longueur = c < 0x80            ? 1
                                     : (c >> 5) == 0x6  ? 2
                                     : (c >> 4) == 0xE  ? 3
                                     : (c >> 3) == 0x1E ? 4
                                                        : 0;
        if (longueur == 0 || i + longueur > s.size())
            return -1;
        for (std::size_t k = 1; k < longueur; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return -1;
        i += longueur;
    }
    return n;
}

struct Cellule {
    double gauche, haut, droite, bas;
};

// The cell around (x, y): the nearest rule on each side among the sheet's
// lines and the edges of its boxes, a page edge where none stands.
Cellule CelluleAutour(const std::vector<SheetEntry>& e, double x, double y, double L, double H)
{
    struct Regle {
        double x1, y1, x2, y2;
    };
    std::vector<Regle> regles;
    for (const auto& o : e) {
        if (o.kind == "line") {
            regles.push_back({std::min(o.x1, o.x2), std::min(o.y1, o.y2), std::max(o.x1, o.x2), std::max(o.y1, o.y2)});
        } else if (o.kind == "rect") {
            regles.push_back({o.x1, o.y1, o.x2, o.y1});
            regles.push_back({o.x1, o.y2, o.x2, o.y2});
            regles.push_back({o.x1, o.y1, o.x1, o.y2});
            regles.push_back({o.x2, o.y1, o.x2, o.y2});
        }
    }
    Cellule c{0, 0, L, H};
    for (const auto& r : regles) {
        if (r.x1 == r.x2 && r.y1 <= y && y <= r.y2) {
            if (r.x1 <= x)
                c.gauche = std::max(c.gauche, r.x1);
            else
                c.droite = std::min(c.droite, r.x1);
        }
        if (r.y1 == r.y2 && r.x1 <= x && x <= r.x2) {
            if (r.y1 < y)
                c.haut = std::max(c.haut, r.y1);
            else
                c.bas = std::min(c.bas, r.y1);
        }
    }
    return c;
}

// A text the sheet writes in a cell, as it is composed, and its size.
struct Attendu {
    std::string texte;
    double taille;
};

class CellulesFeuille : public ColumnFixture {
protected:
    void SetUp() override
    {
        ColumnFixture::SetUp();
        saved_ = {Module1::Nom_chantier, Module1::Num_chantier, Module1::Int_chantier};
        Module1::Num_chantier = "2026-114";
        Mark("OptionsDessinecran", false);
        Mark("OptionsDessinimp", false);
    }

    void TearDown() override
    {
        Module1::Nom_chantier = saved_[0];
        Module1::Num_chantier = saved_[1];
        Module1::Int_chantier = saved_[2];
        ColumnFixture::TearDown();
    }

    // The sheet of one column alone, on A4 without margins (the condensed
    // one turned).
    static std::vector<SheetEntry> Feuille(bool condensee, const std::string& poteau)
    {
        return Feuille(condensee, poteau, condensee ? kA4Couche : kA4Debout);
    }

    // The same on the page the settings text gives.
    static std::vector<SheetEntry> Feuille(bool condensee, const std::string& poteau, const char* page)
    {
        EXPECT_TRUE(Module1::MyPSetup->SetSettingsString(page));
        Module1::Fl_Dessin_Cond = false;
        Module1::Num_Poteau = 0;
        W().CheckBox1().SetValue(condensee);
        Type(Inputs{}, poteau.c_str());
        W().PushButton2().Press(); // the supplementary data at their defaults
        return SheetFixture::Entries();
    }

    PinnedTextMetrics metrics;

private:
    std::array<std::string, 3> saved_;
};

// The drawn text of a, judged: inside its cell, as far from the cell's right
// edge as it stands from its left, and on the page; at a's size when that fits, else at the
// largest that fits, not under 9; else at 9 cut with "…" after as much of
// a's text as leaves room for the mark. Fails with the reason.
::testing::AssertionResult Juge(const std::vector<SheetEntry>& e, const Attendu& a, bool inchange, double L,
                                double H)
{
    const SheetEntry* t = nullptr;
    std::string debut;
    for (const auto& o : e) {
        if (o.kind != "text")
            continue;
        if (o.text == a.texte) {
            t = &o;
            break;
        }
        if (o.text.size() > kSuite.size() && o.text.ends_with(kSuite)) {
            const std::string tete = o.text.substr(0, o.text.size() - kSuite.size());
            if (a.texte.starts_with(tete)) {
                t = &o;
                debut = tete;
                break;
            }
        }
    }
    if (!t)
        return ::testing::AssertionFailure() << "not drawn, whole or cut: \"" << a.texte << "\"";
    const int n = Caracteres(t->text);
    if (n < 0)
        return ::testing::AssertionFailure() << "cut through a character: " << *t;
    const double s = t->width;
    const double gauche = t->x;
    const double droite = t->x + 0.6 * s * n;
    // Up to the ascent above the baseline; below it the descenders, which
    // the lower cells of the title block have always let touch its edge.
    const double haut = t->y - 0.8 * s;
    const double bas = t->y;
    const Cellule c = CelluleAutour(e, t->x, t->y - 1, L, H);
    const double fin = c.droite - (t->x - c.gauche);
    if (gauche < c.gauche || droite > fin || haut < c.haut || bas > c.bas)
        return ::testing::AssertionFailure() << *t << " spans " << gauche << ".." << droite << " x " << haut << ".."
                                             << bas << " out of its cell " << c.gauche << ".." << fin << " x "
                                             << c.haut << ".." << c.bas;
    if (gauche < 0 || droite > L || haut < 0 || bas > H)
        return ::testing::AssertionFailure() << *t << " leaves the page";
    if (inchange && (t->text != a.texte || s != a.taille))
        return ::testing::AssertionFailure() << *t << " changed, though it fits";
    if (s > a.taille || s < 9)
        return ::testing::AssertionFailure() << *t << " at a size out of " << a.taille << " down to 9";
    const double place = fin - t->x;
    if (debut.empty()) {
        if (s < a.taille && 0.6 * (s + 1) * n <= place)
            return ::testing::AssertionFailure() << *t << " smaller than it need be";
        return ::testing::AssertionSuccess();
    }
    if (s != 9)
        return ::testing::AssertionFailure() << *t << " cut before reaching size 9";
    if (0.6 * s * Caracteres(a.texte) <= place)
        return ::testing::AssertionFailure() << *t << " cut, though it fits at 9";
    // The next character of the text (after any blanks dropped before the
    // mark) would not have fitted.
    std::size_t suivant = debut.size();
    while (suivant < a.texte.size() && a.texte[suivant] == ' ')
        ++suivant;
    const int blancs = static_cast<int>(suivant - debut.size());
    if (0.6 * s * (n + 1 + blancs) <= place)
        return ::testing::AssertionFailure() << *t << " cut shorter than its cell allows";
    return ::testing::AssertionSuccess();
}

TEST_F(CellulesFeuille, LongTextsAreSetSmallerThenCutInsideTheirCell)
{
    std::string motAccentue;
    for (int i = 0; i < 80; ++i)
        motAccentue += "\u00e9";
    const struct Case {
        const char* nom;
        std::string chantier;
        std::string intitule;
        std::string poteau;
        std::string note;
        bool entiereInchangee;  // every text of the full sheet's title block as composed
        bool condenseeInchangee; // the condensed heading and row as composed
        // The condensed note too long for its line even at 9: it wraps
        // under the schedule, where CondensedNotesShareTheRoomUnderTheSchedule
        // judges it.
        bool noteEnLignes;
    } cases[] = {
        {"short", "Quai", "Halle B", "P1", "", true, true, false},
        // "Chantier : " and the name, and the heading, 30 characters each at
        // 12: 216 points of the 220 their cells leave between the text's
        // start and its clearance.
        {"site name exactly fitting", "Les Tilleuls, lot 3", "Extension du b\u00e2timent B, lot 3", "P12", "", true,
         true, false},
        // One more: 31 characters, set at 11.
        {"site name one character too long", "Les Tilleuls, lot 3B", "Halle B", "P1", "", false, true, false},
        // The condensed heading of 114 characters: 820.8 points of 822.
        {"condensed heading exactly fitting", "Groupe scolaire Jules Ferry, Rouen, lot 4",
         "Extension du b\u00e2timent B, niveaux 0 \u00e0 2, lot", "P12", "", false, true, false},
        {"34 characters", "Groupe scolaire Jules Ferry, Rouen", "B\u00e2timent B", "P12", "", false, true, false},
        {"76 and 67 characters", "Groupe scolaire Jules Ferry et gymnase municipal, 12 rue des Capucins, Rouen",
         "Extension du b\u00e2timent B : poteaux du rez-de-chauss\u00e9e, \u00e9tages 1 et 2", "P12",
         "Reprise de b\u00e9tonnage sous poutre \u00e0 4.80, attentes arr\u00eat\u00e9es au niveau du plancher haut", false,
         false, true},
        // A word of 80 letters of two bytes each: any cut may fall inside one.
        {"one long word", motAccentue,
         "R\u00e9habilitationdugroupescolaire\u00e9l\u00e9mentaireetmaternelledes\u00c9tangs", "POTEAUFACADENORD",
         "", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nom);
        Module1::Nom_chantier = c.chantier;
        Module1::Int_chantier = c.intitule;
        Column(0).Nota_Coupe1 = c.note;

        const auto entiere = Feuille(false, c.poteau);
        ASSERT_EQ(Module1::FDessin->Largeur_Dessin, 595);
        const std::string titre = "Poteau n\u00b0 : " + c.poteau + " - Nombre = " + std::to_string(Column(0).Nombre);
        const Attendu bloc[] = {
            {"Chantier : " + c.chantier, 12},
            {"N\u00b0 : 2026-114", 12},
            {c.intitule, 12},
            {titre, 12},
        };
        for (const auto& a : bloc)
            EXPECT_TRUE(Juge(entiere, a, c.entiereInchangee, 595, 842));

        // The heading, the row's name and its note.
        const auto condensee = Feuille(true, c.poteau);
        ASSERT_EQ(Module1::FDessin->Largeur_Dessin, 842);
        std::vector<Attendu> feuille = {
            {"Chantier : " + c.chantier + "  -  N\u00b0 : 2026-114 " + c.intitule, 12},
            {c.poteau, 18},
        };
        if (!c.noteEnLignes)
            feuille.push_back({c.note + " ", 12});
        for (const auto& a : feuille)
            EXPECT_TRUE(Juge(condensee, a, c.condenseeInchangee, 842, 595));
    }
}

// A cell's text cut where its room ends keeps a number whole or leaves it
// out: "PA12345…" for "PA12345678" names another column, and "2026-1…" for
// the site "2026-114" another site.
TEST_F(CellulesFeuille, ACutNeverFallsInsideANumber)
{
    // The condensed heading holds 151 characters and the mark at 9: the
    // room ends after "2026-1" of the site's number.
    const std::string chantier = Repete("Quai ", 24) + "Nord";
    ASSERT_EQ(Caracteres("Chantier : " + chantier + "  -  N\u00b0 : 2026-1"), 151);
    const struct {
        const char* what;
        bool condensee;
        std::string chantier, poteau, texte;
    } cases[] = {
        // 7 characters at 9 in the name's cell.
        {"a column's name in the condensed row", true, "Quai", "PA12345678", "PA" + kSuite},
        {"a number with its decimals", true, "Quai", "PA123,45", "PA" + kSuite},
        {"the full sheet's title, a name of one word", false, "Quai", "BATIMENTA-123456789",
         "Poteau n\u00b0 : BATIMENTA-" + kSuite + " - Nombre = " + std::to_string(Column(0).Nombre)},
        {"the site's number in the condensed heading", true, chantier, "P1",
         "Chantier : " + chantier + "  -  N\u00b0 : 2026-" + kSuite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Module1::Nom_chantier = c.chantier;
        Module1::Int_chantier = "Halle B";
        const auto e = Feuille(c.condensee, c.poteau);
        EXPECT_TRUE(std::any_of(e.begin(), e.end(), [&](const SheetEntry& o) { return o.text == c.texte; }))
            << "no text " << c.texte;
    }
}

// The first n characters of a UTF-8 text, or all of it.
std::string Debut(const std::string& s, int n)
{
    std::size_t i = 0;
    for (int k = 0; k < n && i < s.size(); ++k)
        do
            ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80);
    return s.substr(0, i);
}

// The lines of a text in a room of so many characters, worked out by hand:
// its words taken whole while they fit beside the line's last, one blank
// between them; a word longer than the room broken after the last hyphen or
// slash the room holds, one that opens the word aside, else where the room
// ends.
std::vector<std::string> Lignes(const std::string& texte, int place)
{
    std::vector<std::string> lignes;
    std::string ligne;
    std::istringstream mots(texte);
    for (std::string mot; mots >> mot;) {
        if (!ligne.empty() && Caracteres(ligne) + 1 + Caracteres(mot) <= place) {
            ligne += " " + mot;
            continue;
        }
        if (!ligne.empty())
            lignes.push_back(ligne);
        while (Caracteres(mot) > place) {
            std::string tete = Debut(mot, place);
            const std::size_t trait = tete.find_last_of("-/");
            if (trait != std::string::npos && trait > 0)
                tete.resize(trait + 1);
            lignes.push_back(tete);
            mot.erase(0, tete.size());
        }
        ligne = mot;
    }
    if (!ligne.empty())
        lignes.push_back(ligne);
    return lignes;
}

// A note as the sheet lays it: a tab or a line break (a carriage return and
// line feed being one) read as a blank, the blanks around it dropped.
std::string Normale(const std::string& note)
{
    std::string s;
    for (std::size_t i = 0; i < note.size(); ++i) {
        if (note.compare(i, 2, "\r\n") == 0)
            continue;
        s += std::string("\t\n\r").find(note[i]) == std::string::npos ? note[i] : ' ';
    }
    const std::size_t debut = s.find_first_not_of(' ');
    return debut == std::string::npos ? "" : s.substr(debut, s.find_last_not_of(' ') + 1 - debut);
}

// A note of n characters: the first n of a phrase repeated.
std::string Note(int n)
{
    const std::string phrase = "Voile existant conserv\u00e9, reprise de b\u00e9tonnage sous poutre \u00e0 4.80 ";
    std::string s;
    while (Caracteres(s) < n)
        s += phrase;
    return Debut(s, n);
}

// A site instruction of 97 characters.
const std::string kConsigne = "Mur b\u00e9ton 20 cm \u00e0 gauche, voile existant conserv\u00e9 \u2013 voir plan de "
                              "structure indice C du 12/11/2026";

// The section's two notes on the full sheet, then the chamfer note, start
// near three quarters of the page's width, under the section. A note too
// long for the room up to 10 points short of the page's right edge wraps
// at its blanks, a word longer than a line broken after a hyphen or a
// slash, else where the room ends. All are set at one size: 12 points where
// the last stands a line of 12 above the title block's first baseline, else
// smaller together down to 9; lines 1.5 sizes apart, half a line more from
// one note to the next once one takes more than one line. Only where at 9
// they still come too near the title block is a note cut: the one with the
// most lines (the longer in characters on a tie) gives up lines until the
// others fit whole, and the next only once it is down to its first line;
// "…" follows the last whole word its last line holds, unless not even
// the first word fits with it. A note is trimmed, its tabs and line breaks
// read as blanks, and one of blanks only takes no room. Each case is drawn
// with its notes in both orders.
TEST_F(CellulesFeuille, SectionNotesShareTheirRoomAboveTheTitleBlock)
{
    const auto note = &Note;
    std::string mot;
    for (int i = 0; i < 16; ++i)
        mot += "b\u00e9ton";
    const std::string& consigne = kConsigne;
    const std::string compose = "Attentes-prolong\u00e9es-jusqu'au-niveau-sup\u00e9rieur-du-plancher-haut";
    const std::string dates = "Coulages 12/11/2026/13/11/2026/20/11/2026 et 27/11/2026";
    // The instruction as pasted from a letter: a tab and line breaks between
    // its words.
    const std::string collee = "Mur b\u00e9ton 20 cm \u00e0 gauche,\tvoile existant conserv\u00e9\n\u2013 voir plan "
                               "de\r\nstructure indice C du 12/11/2026";
    // Two notes of as many lines each, the second a character shorter but
    // longer in bytes: its accents take two each.
    const auto repete = [](const std::string& motif, int n) {
        std::string s;
        while (Caracteres(s) < n)
            s += motif;
        return Debut(s, n);
    };
    const std::string sansAccent = repete("betons ", 279);
    const std::string accentuee = repete("b\u00e9tons ", 278);
    ASSERT_GT(accentuee.size(), sansAccent.size());
    std::string longs = mot;
    for (int i = 0; i < 7; ++i)
        longs += " " + mot;
    const struct Page {
        const char* nom;
        const char* reglage;
        double L, H;
    } pages[] = {
        {"A4 upright", kA4Debout, 595, 842},
        {"A4 turned", kA4Couche, 842, 595},
        {"Letter upright", "paper=612x792;orientation=P;margins=0,0,0,0", 612, 792},
    };
    const std::string chanfrein = "Chanfreins 2.0 x 2.0";
    Column(0).Chanfrein = 0.02;
    for (const auto& p : pages) {
        SCOPED_TRACE(p.nom);
        Column(0).Nota_Coupe1 = "Voile";
        Column(0).Nota_Coupe2.clear();
        const auto temoin = Feuille(false, "P1", p.reglage);
        ASSERT_EQ(Module1::FDessin->Largeur_Dessin, static_cast<std::int64_t>(p.L));
        const auto texte = [&temoin](const std::string& t) {
            return std::find_if(temoin.begin(), temoin.end(),
                                [&t](const SheetEntry& o) { return o.kind == "text" && o.text == t; });
        };
        const auto voile = texte("Voile");
        const auto cartouche = texte("Pilarix");
        ASSERT_NE(voile, temoin.end());
        ASSERT_NE(cartouche, temoin.end());
        ASSERT_NE(texte(chanfrein), temoin.end());
        const double x = voile->x;
        const double y0 = voile->y;
        // The lowest baseline a text over the title block may take.
        const double limite = cartouche->y - 18;
        // Characters a line holds at a size.
        const auto place = [&](int taille) { return static_cast<int>(std::floor((p.L - 10 - x) / (0.6 * taille))); };
        ASSERT_GT(place(12), 10);
        // The last baseline of notes of so many lines each at a size.
        const auto derniere = [&](const std::vector<std::size_t>& nombres, int taille) {
            std::size_t total = 0;
            bool plusieurs = false;
            for (const auto n : nombres) {
                total += n;
                plusieurs = plusieurs || n > 1;
            }
            const double pas = 1.5 * taille;
            return y0 + pas * static_cast<double>(total - 1) +
                   (plusieurs ? pas / 2 * static_cast<double>(nombres.size() - 1) : 0.0);
        };
        // The lines of the notes and the chamfer note at a size, none cut.
        const auto nombres = [&](const std::vector<std::string>& notes, int taille) {
            std::vector<std::size_t> n;
            for (const auto& t : notes)
                n.push_back(Lignes(t, place(taille)).size());
            return n;
        };
        // The shortest notes that, beside a word and the chamfer note, come
        // too near the title block at 12, and at 9.
        const auto deborde = [&](int n, int taille) {
            return derniere(nombres({note(n), "Voile", chanfrein}, taille), taille) > limite;
        };
        int reduite = place(12);
        while (!deborde(reduite, 12))
            ++reduite;
        ASSERT_FALSE(deborde(reduite, 9));
        int coupee = reduite;
        while (!deborde(coupee, 9))
            ++coupee;
        ASSERT_EQ(Lignes(sansAccent, place(9)).size(), Lignes(accentuee, place(9)).size());

        enum Attente { UneLigne, Plusieurs, Reduite, Coupee, Coupees };
        const struct Case {
            const char* nom;
            std::string longue, courte;
            Attente attente; // Coupee: the long note only; Coupees: both, the long to its first line
        } cases[] = {
            {"one-line notes", "Voile", "Reprise", UneLigne},
            {"exactly fitting", note(place(12)), "Voile", UneLigne},
            {"one character over", note(place(12) + 1), "Voile", Plusieurs},
            {"the site instruction", consigne, "Voile", Plusieurs},
            {"a word of 80 letters", mot, "Voile", Plusieurs},
            {"a hyphenated compound longer than a line", compose, "Voile", Plusieurs},
            {"a run of dates longer than a line", dates, "Voile", Plusieurs},
            {"one character past the room at 12", note(reduite), "Voile", Reduite},
            {"one character past the room at 9", note(coupee), "Voile", Coupee},
            // The turned page leaves too few lines under its section.
            {"249 and 97 characters", note(249), consigne, p.L > p.H ? Coupee : Reduite},
            {"576 and 97 characters", note(576), consigne, Coupee},
            {"400 and 300 characters", note(400), note(300), Coupee},
            {"700 and 576 characters", note(700), note(576), Coupees},
            {"words longer than a line past the room at 9", longs, consigne, Coupee},
            {"as many lines, the longer in characters cut", sansAccent, accentuee, Coupee},
            // Beside a note of blanks only, a note that fits at 12 only when
            // that one takes neither a line nor the gap after it.
            {"a note of blanks only", note(reduite), " \t ", Plusieurs},
            {"a tab and line breaks", collee, "Voile", Plusieurs},
            {"a blank and a hyphen opening a long word", " -" + mot, "Voile", Plusieurs},
            {"blanks and a slash opening a long word", "  /" + mot, "Voile", Plusieurs},
        };
        for (const auto& c : cases) {
            for (const bool seconde : {false, true}) {
                SCOPED_TRACE(std::string(c.nom) + (seconde ? ", long note second" : ", long note first"));
                // A failed assertion ends this drawing's judgement only.
                [&] {
                    Column(0).Nota_Coupe1 = seconde ? c.courte : c.longue;
                    Column(0).Nota_Coupe2 = seconde ? c.longue : c.courte;
                    std::vector<std::string> notes;
                    for (const auto& n : {Column(0).Nota_Coupe1, Column(0).Nota_Coupe2, chanfrein})
                        if (!Normale(n).empty())
                            notes.push_back(Normale(n));
                    const std::size_t longue = seconde ? 1 : 0;
                    const auto e = Feuille(false, "P1", p.reglage);

                    // The texts down the notes' column, in the order drawn.
                    std::vector<SheetEntry> colonne;
                    for (const auto& o : e)
                        if (o.kind == "text" && o.x == x && o.y >= y0)
                            colonne.push_back(o);
                    ASSERT_GE(colonne.size(), notes.size());
                    const double s = colonne.front().width;
                    const double pas = 1.5 * s;
                    EXPECT_EQ(colonne.front().y, y0);
                    for (const auto& l : colonne) {
                        EXPECT_EQ(l.width, s) << l << ": all notes at one size";
                        EXPECT_LE(x + 0.6 * s * Caracteres(l.text), p.L - 10) << l << " leaves its room";
                        EXPECT_GE(l.y - 0.8 * s, 0) << l;
                        EXPECT_LE(l.y, limite) << l << " too near the title block";
                    }
                    ASSERT_TRUE(s >= 9 && s <= 12) << s;

                    // The notes told apart by the pitch: a line's, or half a
                    // line more from one note to the next once a note takes
                    // more than one line.
                    const bool plusieurs = colonne.size() > notes.size();
                    std::vector<std::vector<SheetEntry>> vues(1, {colonne.front()});
                    for (std::size_t i = 1; i < colonne.size(); ++i) {
                        const double ecart = colonne[i].y - colonne[i - 1].y;
                        if (plusieurs && std::abs(ecart - 1.5 * pas) < 1e-9) {
                            vues.emplace_back();
                        } else if (!plusieurs && std::abs(ecart - pas) < 1e-9) {
                            vues.emplace_back();
                        } else {
                            EXPECT_NEAR(ecart, pas, 1e-9) << colonne[i] << " neither a line nor a note from the last";
                        }
                        vues.back().push_back(colonne[i]);
                    }
                    ASSERT_EQ(vues.size(), notes.size());

                    // Every word kept, in order, broken only where the room
                    // ends; under a cut, the rest of the note up to where its
                    // last line ends.
                    std::vector<bool> coupes;
                    std::vector<std::size_t> gardees;
                    for (std::size_t k = 0; k < notes.size(); ++k) {
                        SCOPED_TRACE("note " + std::to_string(k + 1));
                        const auto attendues = Lignes(notes[k], place(static_cast<int>(s)));
                        std::vector<std::string> lignes;
                        for (const auto& l : vues[k]) {
                            std::string t = l.text;
                            while (t.ends_with(" "))
                                t.pop_back();
                            lignes.push_back(t);
                        }
                        const bool coupe = lignes.back().ends_with(kSuite);
                        coupes.push_back(coupe);
                        gardees.push_back(lignes.size());
                        if (!coupe) {
                            EXPECT_EQ(lignes, attendues);
                            continue;
                        }
                        ASSERT_LT(lignes.size(), attendues.size());
                        const std::string tete = lignes.back().substr(0, lignes.back().size() - kSuite.size());
                        lignes.pop_back();
                        EXPECT_EQ(lignes,
                                  std::vector<std::string>(attendues.begin(), attendues.begin() + lignes.size()));
                        std::string reste;
                        for (std::size_t i = lignes.size(); i < attendues.size(); ++i)
                            reste += (reste.empty() ? "" : " ") + attendues[i];
                        EXPECT_FALSE(tete.empty());
                        EXPECT_TRUE(reste.starts_with(tete)) << tete << " | " << reste;
                        const int parLigne = place(static_cast<int>(s));
                        const std::string premier = reste.substr(0, reste.find(' '));
                        if (Caracteres(premier) + 1 <= parLigne) {
                            // The mark after a whole word; the next word
                            // would not have fitted with it.
                            const bool entier = tete.size() < reste.size() && reste[tete.size()] == ' ';
                            EXPECT_TRUE(entier) << tete << kSuite << " cut inside a word";
                            const std::size_t mot = tete.size() + 1;
                            const std::string suivant =
                                entier ? reste.substr(mot, reste.find(' ', mot) - mot) : std::string();
                            EXPECT_GT(Caracteres(tete) + 1 + Caracteres(suivant) + 1, parLigne)
                                << vues[k].back() << " cut shorter than its room allows";
                        } else {
                            // Inside its first word; the next character
                            // would not have fitted.
                            EXPECT_GT(Caracteres(vues[k].back().text) + 1, parLigne)
                                << vues[k].back() << " cut shorter than its room allows";
                        }
                    }

                    // Set smaller only when at the next size up the notes come
                    // too near the title block; cut only when they do at 9, no
                    // more than they must, the note with the most lines first.
                    const int taille = static_cast<int>(s);
                    if (s < 12) {
                        EXPECT_GT(derniere(nombres(notes, taille + 1), taille + 1), limite)
                            << "smaller than need be at " << s;
                    }
                    const bool coupe = std::find(coupes.begin(), coupes.end(), true) != coupes.end();
                    if (coupe) {
                        EXPECT_EQ(s, 9);
                        const auto entieres = nombres(notes, 9);
                        EXPECT_GT(derniere(entieres, 9), limite) << "cut though they fit at 9";
                        // Whether note j gives up its lines before note k.
                        const auto avant = [&](std::size_t j, std::size_t k) {
                            if (entieres[j] != entieres[k])
                                return entieres[j] > entieres[k];
                            const int cj = Caracteres(notes[j]);
                            const int ck = Caracteres(notes[k]);
                            return cj != ck ? cj > ck : j < k;
                        };
                        std::size_t derniereCoupee = 0;
                        for (std::size_t k = 0; k < notes.size(); ++k) {
                            if (!coupes[k])
                                continue;
                            if (!coupes[derniereCoupee] || avant(derniereCoupee, k))
                                derniereCoupee = k;
                            for (std::size_t j = 0; j < notes.size(); ++j) {
                                EXPECT_FALSE(avant(j, k) && gardees[j] > 1)
                                    << "note " << k + 1 << " cut while note " << j + 1 << " keeps " << gardees[j]
                                    << " lines";
                            }
                        }
                        auto uneDePlus = gardees;
                        ++uneDePlus[derniereCoupee];
                        EXPECT_GT(derniere(uneDePlus, 9), limite) << "cut by more lines than it must";
                    }

                    switch (c.attente) {
                    case UneLigne:
                        EXPECT_EQ(colonne.size(), notes.size());
                        for (std::size_t k = 0; k < notes.size() && k < colonne.size(); ++k)
                            EXPECT_EQ(colonne[k].text, notes[k]);
                        EXPECT_EQ(s, 12);
                        break;
                    case Plusieurs:
                        EXPECT_TRUE(plusieurs);
                        EXPECT_EQ(s, 12);
                        EXPECT_FALSE(coupe);
                        break;
                    case Reduite:
                        EXPECT_LT(s, 12);
                        EXPECT_FALSE(coupe);
                        break;
                    case Coupee:
                        EXPECT_TRUE(coupes[longue]) << "the long note whole";
                        EXPECT_FALSE(coupes[1 - longue]) << "the short note cut";
                        EXPECT_FALSE(coupes[2]) << "the chamfer note cut";
                        break;
                    case Coupees:
                        EXPECT_TRUE(coupes[longue] && gardees[longue] == 1) << "the long note kept more lines";
                        EXPECT_TRUE(coupes[1 - longue]) << "the short note whole";
                        EXPECT_FALSE(coupes[2]) << "the chamfer note cut";
                        break;
                    }
                }();
            }
        }
    }
}

// The box of an object of the sheet, as the document keeps it: a text's
// from its ascent above the baseline to its line's height under that.
struct Boite {
    double gauche, haut, droite, bas;
};

Boite BoiteDe(const Objet_Dessin& o)
{
    return {o.Min_x, o.Min_y, o.Max_x, o.Max_y};
}

// The words of a text, in order.
std::vector<std::string> Mots(const std::string& texte)
{
    std::vector<std::string> mots;
    std::istringstream in(texte);
    for (std::string mot; in >> mot;)
        mots.push_back(mot);
    return mots;
}

// The section notes of a condensed row. While both fit their line whole, at
// 12 or smaller down to 9, they are drawn as they always were: one text,
// the first note, a blank, the second, at (302, B + 59). Past that they are
// wrapped, at one size from 12 down to 7, in the rows the schedule leaves
// free under its tie spacing and the band's last row, each note from a
// line of its own: every word of both notes on paper, or, where they still
// do not fit, the longer note cut after a whole word and marked "…", the
// shorter whole. Every line stays on the page and off every other object
// of the sheet, judged by the boxes the document gives its objects at the
// pinned metrics. Each case is drawn with its notes in both orders, on the
// sheet's own turned A4 and on a turned Letter page.
TEST_F(CellulesFeuille, CondensedNotesShareTheRoomUnderTheSchedule)
{
    const double B = 152; // the first row's band, its foot at B + 64
    const struct Page {
        const char* nom;
        const char* reglage;
        double L, H;
    } pages[] = {
        {"A4 turned", kA4Couche, 842, 595},
        {"Letter turned", "paper=612x792;orientation=L;margins=0,0,0,0", 792, 612},
    };
    enum Attente {
        CommeAvant, // one text at 12, as always
        Entieres,   // every word of both, wrapped
        UneCoupee,  // the longer cut after a whole word, the other whole
    };
    const struct Case {
        const char* nom;
        std::string longue, courte;
        Attente attente;
    } cases[] = {
        {"a short note", "Reprise", "", CommeAvant},
        {"no note", "", "", CommeAvant},
        {"two short notes on one line", "Reprise", "Voir plan", CommeAvant},
        {"a note of two lines alone", Note(120), "", Entieres},
        {"80 and 97 characters", kConsigne, Note(80), Entieres},
        {"576 and 97 characters", Note(576), kConsigne, UneCoupee},
        {"a word beside 576 characters", Note(576), "Voile", UneCoupee},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.nom);
        // The sheet without notes: what the notes add is what differs.
        Column(0).Nota_Coupe1.clear();
        Column(0).Nota_Coupe2.clear();
        const auto sans = Feuille(true, "P1", p.reglage);
        for (const auto& c : cases) {
            for (const bool seconde : {false, true}) {
                SCOPED_TRACE(std::string(c.nom) + (seconde ? ", long note second" : ", long note first"));
                // A failed assertion ends this drawing's judgement only.
                [&] {
                    const std::string nota1 = seconde ? c.courte : c.longue;
                    const std::string nota2 = seconde ? c.longue : c.courte;
                    Column(0).Nota_Coupe1 = nota1;
                    Column(0).Nota_Coupe2 = nota2;
                    const auto e = Feuille(true, "P1", p.reglage);
                    const WDessin& d = *Module1::FDessin;
                    ASSERT_EQ(d.Largeur_Dessin, static_cast<std::int64_t>(p.L));
                    ASSERT_EQ(d.Hauteur_Dessin, static_cast<std::int64_t>(p.H));

                    // The notes' lines: the texts the sheet without notes
                    // does not have, in the order drawn.
                    std::vector<std::size_t> indices;
                    for (std::size_t i = 0; i < e.size(); ++i) {
                        const auto meme = [&](const SheetEntry& s) {
                            return s.kind == e[i].kind && s.text == e[i].text && s.x == e[i].x && s.y == e[i].y;
                        };
                        if (e[i].kind == "text" && std::none_of(sans.begin(), sans.end(), meme))
                            indices.push_back(i);
                    }
                    if (nota1.empty() && nota2.empty())
                        indices = {static_cast<std::size_t>(std::find_if(e.begin(), e.end(), [&](const SheetEntry& s) {
                                                               return s.kind == "text" && s.text == " ";
                                                           }) - e.begin())};
                    ASSERT_FALSE(indices.empty());
                    ASSERT_LT(indices.back(), e.size());
                    std::ostringstream trace;
                    for (const auto i : indices)
                        trace << e[i] << "\n";
                    SCOPED_TRACE(trace.str());

                    // On the page, and clear of every other object.
                    for (const auto i : indices) {
                        const Boite t = BoiteDe(*d.Liste_Objet[i + 1]);
                        EXPECT_TRUE(t.gauche >= 0 && t.droite <= p.L && t.haut >= 0 && t.bas <= p.H)
                            << e[i] << " leaves the page";
                        for (std::size_t j = 0; j < e.size(); ++j) {
                            if (j == i)
                                continue;
                            const Boite o = BoiteDe(*d.Liste_Objet[j + 1]);
                            EXPECT_FALSE(t.gauche < o.droite && o.gauche < t.droite && t.haut < o.bas &&
                                         o.haut < t.bas)
                                << e[i] << " over " << e[j];
                        }
                    }

                    if (c.attente == CommeAvant) {
                        ASSERT_EQ(indices.size(), 1u);
                        const SheetEntry& t = e[indices[0]];
                        EXPECT_EQ(t.text, nota1 + " " + nota2);
                        EXPECT_EQ(t.x, 302);
                        EXPECT_EQ(t.y, B + 59);
                        EXPECT_EQ(t.width, 12);
                        return;
                    }
                    // One size for every line, 12 down to 7, read top down
                    // inside the band.
                    for (std::size_t k = 0; k < indices.size(); ++k) {
                        const SheetEntry& t = e[indices[k]];
                        EXPECT_EQ(t.width, e[indices[0]].width) << t;
                        EXPECT_TRUE(t.width >= 7 && t.width <= 12) << t;
                        EXPECT_TRUE(t.y > B - 88 && t.y < B + 64) << t;
                        if (k > 0) {
                            EXPECT_GT(t.y, e[indices[k - 1]].y) << t;
                        }
                    }
                    // Each note from a line of its own: the lines' words are
                    // the first note's, then the second's.
                    std::vector<std::vector<std::string>> lignes;
                    for (const auto i : indices)
                        lignes.push_back(Mots(e[i].text));
                    std::vector<std::string> notes;
                    for (const auto* n : {&nota1, &nota2})
                        if (!n->empty())
                            notes.push_back(*n);
                    std::size_t l = 0;
                    for (const auto& n : notes) {
                        const auto attendus = Mots(n);
                        const bool coupee = c.attente == UneCoupee && n == c.longue;
                        std::vector<std::string> lus;
                        while (l < lignes.size() && lus.size() < attendus.size()) {
                            lus.insert(lus.end(), lignes[l].begin(), lignes[l].end());
                            ++l;
                            if (coupee && !lus.empty() && lus.back().ends_with(kSuite))
                                break;
                        }
                        if (!coupee) {
                            EXPECT_EQ(lus, attendus) << "every word of " << n;
                            continue;
                        }
                        // Cut after a whole word, the mark apart or on it.
                        ASSERT_FALSE(lus.empty());
                        ASSERT_TRUE(lus.back().ends_with(kSuite)) << lus.back();
                        lus.back().erase(lus.back().size() - kSuite.size());
                        if (lus.back().empty())
                            lus.pop_back();
                        ASSERT_LT(lus.size(), attendus.size());
                        EXPECT_TRUE(std::equal(lus.begin(), lus.end(), attendus.begin())) << "whole words of " << n;
                        EXPECT_GE(lus.size(), 10u) << "the cut note keeps its room";
                    }
                    EXPECT_EQ(l, lignes.size()) << "no line but the notes'";
                }();
            }
        }
    }
}

} // namespace
