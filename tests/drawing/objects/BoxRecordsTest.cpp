// The drawing-file records of the rectangle, the rounded rectangle, the
// oval, the text and the picture, written to a real file and read back.
#include "drawing/DocumentFixture.h"
#include "drawing/base/TPointille.h"
#include "drawing/objects/Objet_Oval.h"
#include "drawing/objects/Objet_Picture.h"
#include "drawing/objects/Objet_RRect.h"
#include "drawing/objects/Objet_Rect.h"
#include "drawing/objects/Objet_String.h"
#include "drawing/objects/RecordFile.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using RecordFile::Strings;

// Standard Base64 back to bytes, for the picture block.
std::string DecodeBase64(const std::string& text)
{
    // A character's position in the standard Base64 alphabet is its 6-bit value; decoding stops at
    // the first '=' padding.
    static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    // buffer collects the incoming bits and bits counts those not yet taken. After one character
    // bits is 6; after a second it is 12, so a byte is taken from the top 8 of those 12 and 4
    // remain.
    unsigned buffer = 0;
    int bits = 0;
    for (char c : text) {
        if (c == '=')
            break;
        const auto k = alphabet.find(c);
        // A character outside the alphabet fails the test but is skipped, so decoding goes on with
        // the rest.
        if (k == std::string::npos) {
            ADD_FAILURE() << "not Base64: " << int(c);
            continue;
        }
        buffer = (buffer << 6) | static_cast<unsigned>(k);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<char>((buffer >> bits) & 0xFF));
        }
    }
    return bytes;
}

class BoxRecords : public DocumentFixture {
protected:
    // Each test gets a new document at scale 50; that 50 is the second line of each box record
    // below.
    void SetUp() override
    {
        DocumentFixture::SetUp();
        doc = NewDocument();
        doc->Echelle = 50;
    }

    // The cast is on a reference, so an object of another type throws std::bad_cast and fails the
    // test rather than returning null.
    template <class T>
    T& Last()
    {
        return dynamic_cast<T&>(*doc->Liste_Objet.back());
    }

    // Grouped in group 3, on layer 2.
    static void Groupe(Objet_Dessin& o)
    {
        o.IsGrouped = true;
        o.Num_Group[0] = 3;
        o.Num_Layer = 2;
    }

    std::shared_ptr<WDessin> doc;
};

TEST_F(BoxRecords, OutlinedBoxesWriteTheirCornersInOrderWithTheirDashAndGroupBlocks)
{
    // Corners given bottom-right first: the record holds them top-left first.
    doc->Add_Rect(110, 70, 10, 20.5, 0.75, 7, 3, true);
    Objet_Rect& rect = Last<Objet_Rect>();
    doc->Add_Oval(110, 70, 10, 20.5, 0.75, 7, 3, true);
    Objet_Oval& oval = Last<Objet_Oval>();
    doc->Add_RRect(110, 70, 10, 20.5, 5, 2.5, 0.75, 7, 3, true);
    Objet_RRect& arrondi = Last<Objet_RRect>();

    // Traced from the call above: width 0.75, scale 50, line colour 7, the corner 10, 20.5, then
    // 110, 70, fill colour 3 and the filled flag 1.
    const Strings corps = {"0.75", "50", "7", "10", "20.5", "110", "70", "3", "1"};
    // A record is its type line, the shared body, the rounded rectangle's two diameters if any,
    // then the dash block and the group and layer tail.
    const auto attendu = [&](const char* type, const Strings& milieu, const Strings& fin) {
        Strings lines = {type};
        lines.insert(lines.end(), corps.begin(), corps.end());
        lines.insert(lines.end(), milieu.begin(), milieu.end());
        lines.insert(lines.end(), fin.begin(), fin.end());
        return lines;
    };
    const Strings diametres = {"5", "2.5"};
    // Undashed and ungrouped: dash flag 0, group flag 0, a 0, and layer 0.
    const Strings simple = {"0", "0", "0", "0"};
    // The dash flag 1, then the four pattern values in the order passed to AISPointille.
    const Strings tiret = {"1", "6", "3", "0", "1.5", "0", "0", "0"};
    const Strings tiretGroupe = {"1", "6", "3", "0", "1.5", "1", "3", "0", "2"};
    const Strings groupe = {"0", "1", "3", "0", "2"};

    EXPECT_EQ(RecordFile::Lines(rect), attendu("2", {}, simple));
    EXPECT_EQ(RecordFile::Lines(oval), attendu("3", {}, simple));
    EXPECT_EQ(RecordFile::Lines(arrondi), attendu("4", diametres, simple));

    for (Objet_Dessin* o : std::vector<Objet_Dessin*>{&rect, &oval, &arrondi})
        o->AISPointille(true, 6, 3, 0, 1.5);
    EXPECT_EQ(RecordFile::Lines(rect), attendu("2", {}, tiret));
    EXPECT_EQ(RecordFile::Lines(oval), attendu("3", {}, tiret));
    EXPECT_EQ(RecordFile::Lines(arrondi), attendu("4", diametres, tiret));

    for (Objet_Dessin* o : std::vector<Objet_Dessin*>{&rect, &oval, &arrondi})
        Groupe(*o);
    // The dashed, grouped rectangle's record has 1 type line, 9 body lines and the 9 tail lines of
    // tiretGroupe.
    EXPECT_EQ(RecordFile::Lines(rect).size(), 19u);
    EXPECT_EQ(RecordFile::Lines(oval), attendu("3", {}, tiretGroupe));
    EXPECT_EQ(RecordFile::Lines(arrondi), attendu("4", diametres, tiretGroupe));

    // Dashing off keeps the pattern but writes none.
    for (Objet_Dessin* o : std::vector<Objet_Dessin*>{&rect, &oval, &arrondi})
        o->AISPointille(false, 0, 0, 0, 0);
    EXPECT_EQ(RecordFile::Lines(rect), attendu("2", {}, groupe));
    EXPECT_EQ(RecordFile::Lines(oval), attendu("3", {}, groupe));
    EXPECT_EQ(RecordFile::Lines(arrondi), attendu("4", diametres, groupe));
    EXPECT_TRUE(crashes.Reports().empty());
}

TEST_F(BoxRecords, RecordsFollowOneAnotherInListOrder)
{
    doc->Add_Rect(0, 0, 10, 10, 1, 7, 0, false);
    doc->Add_String("Pilier P1", 20, 40, 12, 0, false, false, false, 7, 0, "Helvetica", false, 0);
    doc->Add_Oval(0, 0, 10, 10, 1, 7, 0, false);
    std::vector<Objet_Dessin*> objets;
    for (std::int64_t i = 1; i <= doc->Dim_Liste; ++i)
        objets.push_back(doc->Liste_Objet[static_cast<size_t>(i)].get());
    // The records are concatenated with no separator. At 14, 16 and 14 lines, their type lines
    // fall at indices 0, 14 and 30.
    const Strings lines = RecordFile::Lines(objets);
    ASSERT_EQ(lines.size(), 14u + 16u + 14u);
    EXPECT_EQ(lines[0], "2");
    EXPECT_EQ(lines[14], "5");
    EXPECT_EQ(lines[30], "3");
}

TEST_F(BoxRecords, TextRecordHoldsTheLeftEndOfItsBaseline)
{
    // Pinned metrics: 12-point text is 7.2 wide a character, ascent 9.6.
    doc->Add_String("P1", 100, 40, 12, 1, true, false, true, 7, 4, "Helvetica", true, 30);
    Objet_String& texte = Last<Objet_String>();
    // 92.8 is 100 less half of 14.4, the width of the two 7.2-wide characters of "P1".
    EXPECT_EQ(RecordFile::Lines(texte), (Strings{"5", "12", "50", "7", "92.8", "40", "P1", "Helvetica", "6", "1", "4",
                                                 "1", "30", "0", "0", "0"}));
    Groupe(texte);
    const Strings lines = RecordFile::Lines(texte);
    ASSERT_EQ(lines.size(), 17u);
    // Grouping adds one line; the group and layer values close the record.
    EXPECT_EQ((Strings(lines.end() - 5, lines.end())), (Strings{"30", "1", "3", "0", "2"}));
}

TEST_F(BoxRecords, LineBreaksAndTabsOfATextCannotShiftTheFileLines)
{
    const struct {
        std::string text, written;
    } cases[] = {
        {"Niveau\n+3.20", "Niveau +3.20"},
        {"a\r\nb", "a  b"},
        {"col\tcol", "col col"},
        {"", ""},
        {"\u00c9l\u00e9vation", "\u00c9l\u00e9vation"},
    };
    for (const auto& c : cases) {
        Objet_String texte;
        texte.Texte = c.text;
        texte.Font = "Helve\ntica";
        const Strings lines = RecordFile::Lines(texte);
        ASSERT_EQ(lines.size(), 16u) << c.text;
        EXPECT_EQ(lines[6], c.written);
        EXPECT_EQ(lines[7], "Helve tica");
        EXPECT_EQ(texte.Texte, c.text); // the object keeps its text
    }
}

TEST_F(BoxRecords, PictureTravelsAsPngInBase64LinesOf76)
{
    // The oval and the diagonal give the picture pixels of more than one colour to compare after
    // the round trip.
    auto image = std::make_shared<platform::Picture>(40, 30);
    platform::Graphics& g = image->graphics();
    g.SetForeColor(platform::Color::RGB(200, 30, 30));
    g.FillOval(5, 5, 30, 20);
    g.SetForeColor(platform::Color::RGB(0, 0, 255));
    g.DrawLine(0, 29, 39, 0);
    doc->Add_Pict(image, 110, 70, 10, 20, "logo");
    Objet_Picture& pict = Last<Objet_Picture>();

    const Strings lines = RecordFile::Lines(pict);
    ASSERT_GT(lines.size(), 14u);
    // Type 6, then the fields, then the String_Picture marker line that opens the Base64 block.
    EXPECT_EQ((Strings(lines.begin(), lines.begin() + 9)),
              (Strings{"6", "1", "50", "1", "10", "20", "110", "70", "String_Picture"}));
    // The last five lines are the The_End marker and the four tail lines; the Base64 block lies
    // between index 9 and fin.
    const size_t fin = lines.size() - 5;
    EXPECT_EQ((Strings(lines.begin() + static_cast<long>(fin), lines.end())),
              (Strings{"The_End", "0", "0", "0", "0"}));

    std::string base64;
    // Every Base64 line but the last holds exactly 76 characters; the last holds at most 76.
    for (size_t i = 9; i < fin; ++i) {
        if (i + 1 < fin)
            EXPECT_EQ(lines[i].size(), 76u) << "line " << i;
        else
            EXPECT_LE(lines[i].size(), 76u);
        base64 += lines[i];
    }
    // The decoded bytes must equal ToPNG's output exactly. The PNG is then read back and compared
    // with the original pixel by pixel.
    const std::string png = DecodeBase64(base64);
    EXPECT_EQ(png, image->ToPNG());
    const auto relu = platform::Picture::FromPNG(png);
    ASSERT_NE(relu, nullptr);
    ASSERT_EQ(relu->Width(), 40);
    ASSERT_EQ(relu->Height(), 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(relu->Pixel(x, y), image->Pixel(x, y)) << x << "," << y;

    Groupe(pict);
    const Strings groupe = RecordFile::Lines(pict);
    EXPECT_EQ((Strings(groupe.end() - 6, groupe.end())), (Strings{"The_End", "0", "1", "3", "0", "2"}));
}

TEST_F(BoxRecords, AFailedRecordIsReportedUnderItsClassAfterTheLinesWritten)
{
    Objet_Rect rect;
    Objet_Oval oval;
    Objet_RRect arrondi;
    Objet_String texte;
    Objet_Picture pict;
    // A stream that is not there.
    const struct {
        Objet_Dessin* objet;
        const char* where;
    } cases[] = {
        {&rect, "Objet_Rect:Fichier_Texte2"},     {&oval, "Objet_Oval:Fichier_Texte2"},
        {&arrondi, "Objet_RRect:Fichier_Texte2"}, {&texte, "Objet_String:Fichier_Texte2"},
        {&pict, "Objet_Picture:Fichier_Texte2"},
    };
    for (const auto& c : cases) {
        // Clearing the reports before each case leaves Where holding only this object's report. A
        // null stream is reported as NilObjectException under the class's Fichier_Texte2.
        crashes.Clear();
        c.objet->Fichier_Texte2(nullptr);
        ASSERT_EQ(crashes.Where(), (std::vector<std::string>{c.where}));
        EXPECT_EQ(crashes.Reports()[0].kind, "NilObjectException");
    }

    // A dashed box without a pattern, a picture object without a picture:
    // what was written stays.
    crashes.Clear();
    oval.IsPointille = true;
    // The 10 lines are the type line and the 9 body lines; the record stops before the dash flag.
    EXPECT_EQ(RecordFile::Lines(oval).size(), 10u);
    crashes.Clear();
    // The record stops just after the String_Picture marker, and the failure is reported under the
    // picture's Fichier_Texte2.
    EXPECT_EQ(RecordFile::Lines(pict), (Strings{"6", "1", "0", "1", "0", "0", "0", "0", "String_Picture"}));
    EXPECT_EQ(crashes.Where(), (std::vector<std::string>{"Objet_Picture:Fichier_Texte2"}));
}

} // namespace
