// The drawing file: its frame line by line, every record read back field by
// field, the page setup's Base64 block, the folder and the hand-over to the
// CAD application, and the failures, of which none may leave a cut file in
// place of the last good one.
#include "drawing/DocumentFixture.h"
#include "drawing/document/LecteurFichierDessin.h"
#include "drawing/document/Layer.h"
#include "drawing/document/Layout.h"
#include "drawing/objects/Objet_Dessin.h"
#include "drawing/base/TFleche.h"
#include "drawing/base/TPointille.h"
#include "drawing/objects/Objet_Line.h"
#include "drawing/objects/Objet_Oval.h"
#include "drawing/objects/Objet_Picture.h"
#include "drawing/objects/Objet_RRect.h"
#include "drawing/objects/Objet_Rect.h"
#include "drawing/objects/Objet_String.h"
#include "drawing/settings/WDModule1.h"
#include "platform/Base64.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/FolderItem.h"
#include "platform/PageSetup.h"
#include "platform/RuntimeErrors.h"
#include "platform/TestEnvironment.h"
#include "platform/TextOutputStream.h"
#include "support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Stands for an object class in tests of the frame: it writes the record it
// is given, and can fail after the first line of it, either letting the
// error pass to the writer or reporting it itself, as the classes do.
class ObjetEnregistre : public Objet_Dessin {
public:
    // Aucune writes the whole record. Passe and Rapporte both throw OutOfBoundsException after the
    // first line. They differ only in whether Contexte_Erreur names this class, so the crash is
    // logged either under the record, as "ObjetEnregistre:Fichier_Texte2", or under the writer, as
    // "WDessin:Enregistre_Fichier".
    enum class Panne { Aucune, Passe, Rapporte };

    // The record is taken by value and moved in, so each object owns its copy of the shared
    // constants.
    explicit ObjetEnregistre(Lines record)
        : Record(std::move(record))
    {
    }

    Lines Record;
    // A test sets this after Ajoute returns and before the save; left at Aucune, the record is
    // written whole.
    Panne panne = Panne::Aucune;
    // Runs after the first line of the record is written.
    std::function<void()> PendantEcriture;

protected:
    void Event_DoFichier_Texte2(platform::TextOutputStream* flux) override
    {
        for (std::size_t i = 0; i < Record.size(); ++i) {
            flux->WriteLine(Record[i]);
            if (i != 0)
                continue;
            if (PendantEcriture)
                PendantEcriture();
            if (panne != Panne::Aucune)
                throw platform::OutOfBoundsException();
        }
    }
    // Only Rapporte returns a context, made from this class's name and the operation the writer
    // passes in.
    std::string Contexte_Erreur(std::string_view operation) const override
    {
        return panne == Panne::Rapporte ? "ObjetEnregistre:" + std::string(operation) : std::string();
    }
};

// Records in the layouts of the object classes, with values of every kind:
// an arc (type 8), a dashed polygon in a group (7), a text in UTF-8 (5) as
// a record of its own, whatever the text class writes.
const Lines kArc = {"8", "0.5", "50", "7", "100", "200", "25", "0", "90", "0", "0", "0", "0", "0", "1"};
// The count field reads 2 while three coordinate pairs follow, the third being 1e-07,0. The dash
// part (dl2 0.5), group 12 and layer 0 come after them, as the reader checks below.
const Lines kPolygone = {"7", "1.25", "50", "3", "250", "1", "2",  "10",  "20",  "30.5", "-40",
                         "1e-07", "0", "1", "2", "1", "0.5", "0", "1", "12", "0", "0"};
const Lines kTexte = {"5", "12", "50", "7", "10", "32.5", "Poteau P1 \xE2\x80\x93 30\xC3\x97" "30", "Helvetica",
                      "5", "1", "0", "0", "90", "0", "0", "0"};

// "Man" twenty times: 80 Base64 characters, so one full line of 76 and a
// line of 4.
const std::string kReglage = [] {
    // Sixty bytes, a multiple of three, so the encoding has no padding: 60 / 3 × 4 = 80
    // characters, which the frame shows as a line of 76 and a line of 4.
    std::string s;
    for (int i = 0; i < 20; ++i)
        s += "Man";
    return s;
}();

class FichierDessin : public DocumentFixture {
protected:
    // Each test gets an empty documents folder of its own, named after its suite and test. The
    // platform's Documents folder is pointed at it, so every save lands there and no test sees
    // another's files.
    void SetUp() override
    {
        DocumentFixture::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        documents = platform::FolderItem(platform::TestEnvironment::Home())
                        .Child("documents")
                        .Child(std::string(info->test_suite_name()) + "." + info->name());
        // Clears whatever an earlier run left, such as a read-only file or a folder in the file's
        // place, before the folder is made again.
        fs::remove_all(documents.Path());
        ASSERT_TRUE(documents.CreateAsFolder());
        platform::FolderItem::OverrideForTest(platform::FolderItem::Documents, documents.Path());
    }

    void TearDown() override
    {
        // Drops the override, so code run after this fixture finds the platform's own Documents
        // folder.
        platform::FolderItem::OverrideForTest(platform::FolderItem::Documents, std::nullopt);
        DocumentFixture::TearDown();
    }

    // A document on a page of 500 x 700 points.
    std::shared_ptr<WDessin> Document()
    {
        // The page setup must be in place before Init_Dessin. Paper of 600 x 800 less margins of
        // 50 on each side gives the 500 x 700 page the frame records. Init_Dessin also takes the
        // WDModule1 settings of that moment, so tests set those first.
        auto doc = WDessin::Create();
        doc->MyPSetup = std::make_shared<platform::PageSetup>();
        EXPECT_TRUE(doc->MyPSetup->SetSettingsString("paper=600x800;orientation=P;margins=50,50,50,50"));
        doc->Init_Dessin();
        return doc;
    }

    // Appends without going through the Add_ methods and raises Dim_Liste by hand, so the list and
    // its count still agree. The object is returned so a test can set its failure or its hook
    // after adding it.
    static std::shared_ptr<ObjetEnregistre> Ajoute(WDessin& doc, Lines record)
    {
        auto objet = std::make_shared<ObjetEnregistre>(std::move(record));
        doc.Liste_Objet.push_back(objet);
        doc.Dim_Liste = doc.Dim_Liste + 1;
        return objet;
    }

    // The save must find this place from the file name alone: Documents, then Dravex, then the
    // file.
    platform::FolderItem Dossier() const { return documents.Child("Dravex"); }
    platform::FolderItem Fichier() const { return Dossier().Child("Temp_Dessin.DRVX"); }

    static std::string Contenu(const platform::FolderItem& file)
    {
        // Read in binary so line ends are compared exactly as written.
        std::ifstream in(file.Path(), std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }
    static void Ecrit(const platform::FolderItem& file, const std::string& bytes)
    {
        // The stream is a temporary that closes at the end of the statement, so the bytes are in
        // the file before the code under test runs.
        std::ofstream(file.Path(), std::ios::binary) << bytes;
    }
    // The names in the folder: a temporary file left behind would show.
    std::vector<std::string> Noms() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(Dossier().Path()))
            names.push_back(entry.path().filename().string());
        // Sorted, so the comparison does not depend on the order in which the directory lists its
        // entries.
        std::sort(names.begin(), names.end());
        return names;
    }

    // SetUp assigns the test's own folder before any test body runs.
    platform::FolderItem documents{"/"};
};

// The whole file of a document with one object of each writing class is compared line by line with
// the frame built here.
TEST_F(FichierDessin, TheFileIsTheFrameWorkedOutFromTheFormat)
{
    // These are set before the document opens, so Init_Dessin copies them into it; the frame below
    // shows these values, not the later ones.
    WDModule1::G_Pas_Grille = 5.6692914;
    WDModule1::G_Unite = 3;
    WDModule1::G_Unite_Angle = 1;
    WDModule1::G_Nb_virgule = 2;
    WDModule1::G_Frac_Denominator = 32;
    WDModule1::G_Fl_Affiche_Unite = true;
    WDModule1::Cote_Fleche->A_gauche = false;
    WDModule1::Cote_Unite = 0.001;
    auto doc = Document();
    // Settings changed after the document opened are the document's no more,
    // except the dimension settings, which are read as the file is written.
    WDModule1::G_Pas_Grille = 1;
    WDModule1::Cote_L3 = 2;

    // One object of each class that has its record, then a stand-in.
    doc->Add_Line(10, 20, 110, 20.5, 0.25, 5, true, false);
    // Pointille_Object dashes the object added last: the line takes 3 and 1.5 here, and the oval
    // takes 2 and 1 below.
    doc->Pointille_Object(3, 1.5, 0, 0);
    // The larger corner is given first, but the record holds 100,250 before 200,300, so the writer
    // puts the corners in order.
    doc->Add_Rect(200, 300, 100, 250, 0.5, 7, 3, true);
    doc->Add_Oval(0, 0, 40, 20, 1, 7, 0, false);
    doc->Pointille_Object(2, 1, 0, 0);
    doc->Add_RRect(10, 10, 60, 40, 8, 6, 0.25, 7, 0, false);
    // The expected PNG is taken from the picture itself below, so its bytes are never spelt out.
    auto image = std::make_shared<platform::Picture>(8, 4);
    image->graphics().SetForeColor(platform::Color::RGB(200, 0, 0));
    image->graphics().FillRect(0, 0, 4, 4);
    doc->Add_Pict(image, 5, 5, 25, 15, "logo");
    doc->Add_String("Poteau P1", 30, 400, 12, 0, true, false, true, 7, 0, "Helvetica", false, 90);
    // kArc is written verbatim after the text, so its lines close the list of records.
    Ajoute(*doc, kArc);
    // The hidden layer with its colour imposed is written as "Cotes\t20\t3\t0\t0\t1", with 0 for
    // not active.
    auto cotes = std::make_shared<Layer>();
    cotes->Init(1, 20, "Cotes");
    cotes->Fl_Visible = false;
    cotes->Fl_Color = true;
    cotes->Couleur = 3;
    doc->Tab_Layers.push_back(cotes);
    auto plan = std::make_shared<Layout>();
    plan->Name = "Plan";
    // Active layer 1 and the layer numbers {0, 1} give "Plan\t1\t1\t0\t1": the name, the active
    // layer, the last index of the numbers, then the numbers.
    plan->Activ_Layer = 1;
    plan->Tab_Num_Layers = {0, 1};
    doc->Layers_Layout.push_back(plan);
    doc->Activ_Layout = 0;
    // What the file does not hold.
    doc->Largeur_Dessin = 1234;
    doc->Echelle = 20;
    doc->deltax = -7;

    doc->Enregistre_Fichier("Temp_Dessin.DRVX", kReglage);

    // The count is 7 records because the selection rectangle at index 0 has no record; the small
    // cases below write 0 for a document with nothing else.
    Lines expected = {"DRVX", "4.06", "7",
                      // The line: width, scale, colour, its two ends, the dash
                      // part, no group, the arrow part (the default style, at
                      // the start only), its layer.
                      "1", "0.25", "50", "5", "10", "20", "110", "20.5", "1", "3", "1.5", "0", "0", "0", "1", "11",
                      "45", "3", "1", "0", "0",
                      // The rectangle, corners in order: width, scale, colour,
                      // top-left, bottom-right, fill colour, filled, no dash,
                      // no group, "0", its layer.
                      "2", "0.5", "50", "7", "100", "250", "200", "300", "3", "1", "0", "0", "0", "0",
                      // The oval, dashed.
                      "3", "1", "50", "7", "0", "0", "40", "20", "0", "0", "1", "2", "1", "0", "0", "0", "0", "0",
                      // The rounded rectangle: its corner diameters after the
                      // fill flag, horizontal then vertical.
                      "4", "0.25", "50", "7", "10", "10", "60", "40", "0", "0", "8", "6", "0", "0", "0", "0",
                      // The picture: "1", scale, "1", corners, its PNG in
                      // Base64 between "String_Picture" and "The_End".
                      "6", "1", "50", "1", "5", "5", "25", "15", "String_Picture"};
    // The PNG is encoded at 76 characters a line, with one line end after each line. Stepping by
    // 77 therefore takes each line without its break. The 80 characters of the page setup split
    // the same way, into 76 and 4.
    const std::string png = platform::EncodeBase64(image->ToPNG(), 76);
    for (std::size_t i = 0; i < png.size(); i += 77)
        expected.push_back(png.substr(i, 76));
    const Lines finImage = {"The_End", "0", "0", "0", "0",
                            // The text: size, scale, colour, the left end of its
                            // baseline, text, font, style code (bold 2 +
                            // underline 4), alignment, fill colour, filled,
                            // angle, no group, "0", its layer.
                            "5", "12", "50", "7", "30", "400", "Poteau P1", "Helvetica", "6", "0", "0", "0", "90",
                            "0", "0", "0"};
    expected.insert(expected.end(), finImage.begin(), finImage.end());
    expected.insert(expected.end(), kArc.begin(), kArc.end());
    // The layer and layout sections open with the index of their last entry, not a count: two
    // layers give "1", one layout gives "0", and an empty list gives "-1", as in the small cases.
    const Lines rest = {
        "1",                          // layer index
        "Layer0\t50\t7\t1\t1\t0",     // name, scale, colour, active, visible, imposes its colour
        "Cotes\t20\t3\t0\t0\t1",
        "5.6692914", "3", "1", "2", "32", "1", // grid, unit, angle unit, decimals, fraction, show units
        "5", "15", "2", "1", "0", "0", "1",    // dimension lengths, fixed, unit shown, arrows
        "0.001", "4",                          // dimension unit factor and decimals
        "500", "700",                          // page at the reset, points
        "0", "Plan\t1\t1\t0\t1", "0",          // layout index, layout, active layout
        "TWFuTWFuTWFuTWFuTWFuTWFuTWFuTWFuTWFuTWFuTWFuTWFuTWFuTWFuTWFuTWFuTWFuTWFuTWFu", "TWFu"};
    expected.insert(expected.end(), rest.begin(), rest.end());

    // Lignes splits the saved file into lines, so every field and its place are compared at once.
    EXPECT_EQ(LecteurFichierDessin::Lignes(Fichier().Path()), expected);
    // The last Base64 line is ended too, so the file closes on a line end.
    EXPECT_EQ(Contenu(Fichier()).back(), '\n') << "the block ends with one line end";
    // A save that succeeds hands the file to the system to open exactly once.
    EXPECT_EQ(platform::TestHooks::OpenedDocuments(), Lines{Fichier().Path()});
    EXPECT_TRUE(platform::TestHooks::MessageBoxes().empty());
    EXPECT_TRUE(crashes.Reports().empty());
    // Only the final file is left in the folder, so the writer's temporary file is gone.
    EXPECT_EQ(Noms(), Lines{"Temp_Dessin.DRVX"});
}

// Every field the writer puts out is read back by name and compared with the object or setting it
// came from.
TEST_F(FichierDessin, EveryRecordAndSectionReadsBackFieldByField)
{
    auto doc = Document();
    auto second = std::make_shared<Layer>();
    // The layer name carries non-ASCII bytes that must come back unchanged.
    second->Init(1, 0.1, "Armatures\xC3\xA9");
    doc->Tab_Layers.push_back(second);
    // The objects added next take the document's scale, 20, as Ech_Obj, which is checked below.
    doc->Echelle = 20;
    // The values -12.125, 1e6 and 1/3 test how numbers are written; 1/3 must come back as the same
    // double, not a rounded one.
    doc->Add_Line(-12.125, 1e6, 0.1, 1.0 / 3, 2, 250, false, true);
    // Index 1, because index 0 of the list is the selection rectangle. This line gets a group, a
    // layer and its arrow.
    auto& ligne = dynamic_cast<Objet_Line&>(*doc->Liste_Objet[1]);
    ligne.IsGrouped = true;
    ligne.Num_Group = {4};
    ligne.Num_Layer = 1;
    doc->Add_Line(0, 0, 5, 5, 0, 0, false, false);
    doc->Add_Rect(-5, 7.75, -50, 70, 0.1, 12, 13, true);
    // The rectangle gets four nonzero dash lengths, so their order in the record is checked.
    doc->Pointille_Object(0.5, 0.25, 2, 0.125);
    doc->Add_Oval(1e-3, 2, 3, 4e5, 0, 0, 255, false);
    doc->Liste_Objet.back()->IsGrouped = true;
    // A negative group number must also read back unchanged.
    doc->Liste_Objet.back()->Num_Group = {-3};
    doc->Add_RRect(0, 0, 100, 50, 12.5, 7.25, 1.5, 9, 8, true);
    auto dessin = std::make_shared<platform::Picture>(30, 20);
    dessin->graphics().SetForeColor(platform::Color::RGB(0, 120, 240));
    dessin->graphics().FillOval(0, 0, 30, 20);
    // The corners are given as 40,30 and 0,0, and the record comes back with x0 0 and y1 30, so
    // the box is ordered as the rectangle's is.
    doc->Add_Pict(dessin, 40, 30, 0, 0, "");
    // The text holds a line break. The record keeps the text on one line with a space in the
    // break's place, as checked below.
    doc->Add_String("Section 30\xC3\x97" "30\nA-A", 12.5, 80.25, 9, 1, false, true, false, 3, 4, "DejaVu Sans", true,
                    -30.5);
    Ajoute(*doc, kArc);
    Ajoute(*doc, kPolygone);
    Ajoute(*doc, kTexte);
    // The setup text comes from the document's own page setup, so the read-back can be compared
    // with the same settings.
    const std::string reglage = doc->MyPSetup->SettingsString();

    doc->Enregistre_Fichier("Temp_Dessin.DRVX", reglage);

    const auto f = LecteurFichierDessin::Lit(Fichier().Path());
    // Ten records: two lines, the rectangle, the oval, the rounded rectangle, the picture, the
    // text and the three written verbatim.
    ASSERT_EQ(f.nombreObjets, 10);
    ASSERT_EQ(f.objets.size(), 10u);

    // Record k belongs to list entry k + 1, because the list starts with the selection rectangle.
    for (const std::size_t k : {0u, 1u}) {
        SCOPED_TRACE("line " + std::to_string(k + 1));
        const auto& lu = f.objets[k];
        const auto& objet = dynamic_cast<const Objet_Line&>(*doc->Liste_Objet[k + 1]);
        EXPECT_EQ(lu.type, 1);
        EXPECT_EQ(lu.Number("Ep_Trait"), objet.Ep_Trait);
        EXPECT_EQ(lu.Number("Ech_Obj"), objet.Ech_Obj);
        EXPECT_EQ(lu.Whole("CLine"), objet.CLine);
        EXPECT_EQ(lu.Number("x0"), objet.LPoints[0].x);
        EXPECT_EQ(lu.Number("y0"), objet.LPoints[0].y);
        EXPECT_EQ(lu.Number("x1"), objet.LPoints[1].x);
        EXPECT_EQ(lu.Number("y1"), objet.LPoints[1].y);
        EXPECT_EQ(lu.Flag("IsPointille"), objet.IsPointille);
        EXPECT_EQ(lu.Flag("IsGrouped"), objet.IsGrouped);
        if (objet.IsGrouped) {
            EXPECT_EQ(lu.Whole("Num_Group"), objet.Num_Group[0]);
        }
        // ASSERT stops here before the arrow fields are read when the flag itself is wrong.
        ASSERT_EQ(lu.Flag("Fleche"), objet.Fleche != nullptr);
        if (objet.Fleche) {
            EXPECT_EQ(lu.Whole("Type"), objet.Fleche->Type);
            EXPECT_EQ(lu.Number("Angle"), objet.Fleche->Angle);
            EXPECT_EQ(lu.Whole("Longueur"), objet.Fleche->Longueur);
            EXPECT_EQ(lu.Flag("A_gauche"), objet.Fleche->A_gauche);
            EXPECT_EQ(lu.Flag("A_droite"), objet.Fleche->A_droite);
        }
        EXPECT_EQ(lu.Whole("Num_Layer"), objet.Num_Layer);
    }
    EXPECT_EQ(f.objets[0].Number("y1"), 1.0 / 3) << "the shortest text that reads back exactly";
    EXPECT_EQ(f.objets[0].Number("Ech_Obj"), 20);

    // The outlined boxes: rectangle, oval, rounded rectangle.
    for (const std::size_t k : {2u, 3u, 4u}) {
        SCOPED_TRACE("box " + std::to_string(k + 1));
        const auto& lu = f.objets[k];
        const Objet_Dessin& objet = *doc->Liste_Objet[k + 1];
        // Each class keeps these fields under the same names but in its own type. So they are
        // gathered here class by class, with the type code the file gives each: 2, 3 or 4.
        std::int64_t type = 0;
        double epaisseur = 0;
        std::int64_t cline = 0, cfond = 0;
        bool rempli = false, pointille = false;
        std::shared_ptr<TPointille> motif;
        if (auto* r = dynamic_cast<const Objet_Rect*>(&objet)) {
            type = 2, epaisseur = r->Ep_Trait, cline = r->CLine, cfond = r->CFond, rempli = r->Rempli;
            pointille = r->IsPointille, motif = r->SPointille;
        } else if (auto* o = dynamic_cast<const Objet_Oval*>(&objet)) {
            type = 3, epaisseur = o->Ep_Trait, cline = o->CLine, cfond = o->CFond, rempli = o->Rempli;
            pointille = o->IsPointille, motif = o->SPointille;
        } else if (auto* rr = dynamic_cast<const Objet_RRect*>(&objet)) {
            type = 4, epaisseur = rr->Ep_Trait, cline = rr->CLine, cfond = rr->CFond, rempli = rr->Rempli;
            pointille = rr->IsPointille, motif = rr->SPointille;
            EXPECT_EQ(lu.Number("Diam1"), rr->Diam1);
            EXPECT_EQ(lu.Number("Diam2"), rr->Diam2);
        }
        EXPECT_EQ(lu.type, type);
        EXPECT_EQ(lu.Number("Ep_Trait"), epaisseur);
        EXPECT_EQ(lu.Number("Ech_Obj"), objet.Ech_Obj);
        EXPECT_EQ(lu.Whole("CLine"), cline);
        EXPECT_EQ(lu.Number("x0"), objet.LPoints[0].x);
        EXPECT_EQ(lu.Number("y0"), objet.LPoints[0].y);
        EXPECT_EQ(lu.Number("x1"), objet.LPoints[1].x);
        EXPECT_EQ(lu.Number("y1"), objet.LPoints[1].y);
        EXPECT_EQ(lu.Whole("CFond"), cfond);
        EXPECT_EQ(lu.Flag("Rempli"), rempli);
        // Stops here before the dash lengths are read when the flag disagrees.
        ASSERT_EQ(lu.Flag("IsPointille"), pointille);
        if (pointille) {
            EXPECT_EQ(lu.Number("dl1"), motif->dl1);
            EXPECT_EQ(lu.Number("de1"), motif->de1);
            EXPECT_EQ(lu.Number("dl2"), motif->dl2);
            EXPECT_EQ(lu.Number("de2"), motif->de2);
        }
        ASSERT_EQ(lu.Flag("IsGrouped"), objet.IsGrouped);
        if (objet.IsGrouped) {
            EXPECT_EQ(lu.Whole("Num_Group"), objet.Num_Group[0]);
        }
        EXPECT_EQ(lu.Whole("Num_Layer"), objet.Num_Layer);
    }

    const auto& image = f.objets[5];
    const auto& pict = dynamic_cast<const Objet_Picture&>(*doc->Liste_Objet[6]);
    EXPECT_EQ(image.type, 6);
    EXPECT_EQ(image.Number("Ech_Obj"), pict.Ech_Obj);
    EXPECT_EQ(image.Number("x0"), 0);
    EXPECT_EQ(image.Number("y1"), 30);
    // The picture field must decode to the very PNG bytes the picture gives now.
    EXPECT_EQ(LecteurFichierDessin::DecodeBase64(image.Text("Picture")), pict.MPict->ToPNG());
    EXPECT_FALSE(image.Flag("IsGrouped"));

    const auto& lu = f.objets[6];
    const auto& chaine = dynamic_cast<const Objet_String&>(*doc->Liste_Objet[7]);
    EXPECT_EQ(lu.type, 5);
    EXPECT_EQ(lu.Number("Ep_Trait"), chaine.Ep_Trait);
    EXPECT_EQ(lu.Number("Ech_Obj"), chaine.Ech_Obj);
    EXPECT_EQ(lu.Whole("CLine"), chaine.CLine);
    EXPECT_EQ(lu.Number("x0"), chaine.LPoints[0].x);
    EXPECT_EQ(lu.Number("y1"), chaine.LPoints[1].y);
    EXPECT_EQ(lu.Text("Texte"), "Section 30\xC3\x97" "30 A-A") << "on its one line";
    EXPECT_EQ(lu.Text("Font"), chaine.Font);
    EXPECT_EQ(lu.Whole("Option1"), chaine.Option1);
    EXPECT_EQ(lu.Whole("Option2"), chaine.Option2);
    EXPECT_EQ(lu.Whole("CFond"), chaine.CFond);
    EXPECT_EQ(lu.Flag("Rempli"), chaine.Rempli);
    EXPECT_EQ(lu.Number("RotAngle"), chaine.RotAngle);
    EXPECT_EQ(lu.Whole("Num_Layer"), chaine.Num_Layer);

    // The verbatim records go through the same reader, which works from the type code, so their
    // layouts must match the classes' field for field.
    const auto& arc = f.objets[7];
    EXPECT_EQ(arc.type, 8);
    EXPECT_EQ(arc.Number("Ep_Trait"), 0.5);
    EXPECT_EQ(arc.Number("cx"), 100);
    EXPECT_EQ(arc.Number("Balayage"), 90);
    EXPECT_FALSE(arc.Flag("IsPointille"));
    EXPECT_EQ(arc.Whole("Num_Layer"), 1);

    const auto& polygone = f.objets[8];
    EXPECT_EQ(polygone.type, 7);
    EXPECT_EQ(polygone.Whole("n"), 2);
    EXPECT_EQ(polygone.Number("y1"), -40);
    EXPECT_EQ(polygone.Number("x2"), 1e-07);
    EXPECT_TRUE(polygone.Flag("IsPointille"));
    EXPECT_EQ(polygone.Number("dl2"), 0.5);
    EXPECT_EQ(polygone.Whole("Num_Group"), 12);
    EXPECT_EQ(polygone.Whole("Num_Layer"), 0);

    const auto& texte = f.objets[9];
    EXPECT_EQ(texte.type, 5);
    EXPECT_EQ(texte.Text("Texte"), "Poteau P1 \xE2\x80\x93 30\xC3\x97" "30");
    EXPECT_EQ(texte.Number("RotAngle"), 90);
    EXPECT_FALSE(texte.Has("IsPointille")) << "a text has no dash part";

    ASSERT_EQ(f.calques.size(), doc->Tab_Layers.size());
    for (std::size_t i = 0; i < f.calques.size(); ++i) {
        SCOPED_TRACE(i);
        const Layer& lu = *f.calques[i];
        const Layer& ecrit = *doc->Tab_Layers[i];
        EXPECT_EQ(lu.Name, ecrit.Name);
        EXPECT_EQ(lu.Scale, ecrit.Scale);
        EXPECT_EQ(lu.Couleur, ecrit.Couleur);
        EXPECT_EQ(lu.Fl_Actif, ecrit.Fl_Actif);
        EXPECT_EQ(lu.Fl_Visible, ecrit.Fl_Visible);
        EXPECT_EQ(lu.Fl_Color, ecrit.Fl_Color);
    }
    EXPECT_EQ(f.pasGrille, doc->Pas_Grille);
    EXPECT_EQ(f.unite, doc->Unite);
    EXPECT_EQ(f.uniteAngle, doc->Unite_Angle);
    EXPECT_EQ(f.nbVirgule, doc->Nb_virgule);
    EXPECT_EQ(f.fracDenominator, doc->Frac_Denominator);
    EXPECT_EQ(f.afficheUnite, doc->Fl_Affiche_Unite);
    // The dimension settings are compared with the WDModule1 globals, which the writer reads as it
    // writes.
    EXPECT_EQ(f.coteL1, WDModule1::Cote_L1);
    EXPECT_EQ(f.coteL2, WDModule1::Cote_L2);
    EXPECT_EQ(f.coteL3, WDModule1::Cote_L3);
    EXPECT_EQ(f.coteL2Fixed, WDModule1::Cote_L2Fixed);
    EXPECT_EQ(f.coteAfficheU, WDModule1::Cote_AfficheU);
    EXPECT_EQ(f.coteFlecheGauche, WDModule1::Cote_Fleche->A_gauche);
    EXPECT_EQ(f.coteFlecheDroite, WDModule1::Cote_Fleche->A_droite);
    EXPECT_EQ(f.coteUnite, WDModule1::Cote_Unite);
    EXPECT_EQ(f.coteNbVirgule, WDModule1::Cote_Nb_virgule);
    // The page size in the file is the one taken at the reset, not the current one.
    EXPECT_EQ(f.largeurPage, doc->Largeur_Dessin_initiale);
    EXPECT_EQ(f.hauteurPage, doc->Hauteur_Dessin_initiale);
    // With no layouts, the layout list is empty and the active index reads -1.
    EXPECT_TRUE(f.layouts.empty());
    EXPECT_EQ(f.layoutActif, -1);

    // The page setup comes back as the same settings.
    EXPECT_EQ(f.reglage, reglage);
    // The reread setup starts in landscape, so coming back in portrait shows that orientation
    // travels in the settings text.
    platform::PageSetup relu;
    relu.SetLandscape(true);
    ASSERT_TRUE(relu.SetSettingsString(f.reglage));
    EXPECT_EQ(relu.SettingsString(), doc->MyPSetup->SettingsString());
    EXPECT_EQ(relu.PageWidth(), 500);
    EXPECT_EQ(relu.PageHeight(), 700);
    EXPECT_FALSE(relu.Landscape());
}

TEST_F(FichierDessin, SmallDocumentsAndTheVersionLine)
{
    struct Case {
        const char* name;
        std::function<void(WDessin&)> prepare;
        bool longVersion;
        std::string reglage;
        Lines expectedTail; // from the object count on
    };
    const std::string layer0 = "Layer0\t50\t7\t1\t1\t0";
    // These are the seventeen setting lines between the layers and the layouts of a document
    // opened with the default settings.
    const Lines settings = {"2.8346457", "1", "2", "4", "64", "0", "5", "15", "0", "1", "0", "1", "1", "1", "4",
                            "500", "700"};
    // Builds everything after the version line: the given head, the default settings, then the
    // given end.
    auto tail = [&](Lines head, Lines end) {
        head.insert(head.end(), settings.begin(), settings.end());
        head.insert(head.end(), end.begin(), end.end());
        return head;
    };
    // The end lines are the layout index, any layouts, the active layout and the page setup in
    // Base64. "Man" becomes "TWFu", and an empty setup gives an empty last line.
    const Case cases[] = {
        {"only the selection rectangle: no record, the layer index at once", [](WDessin&) {}, false, "Man",
         tail({"0", "0", layer0}, {"-1", "-1", "TWFu"})},
        {"long version", [](WDessin&) {}, true, "Man", tail({"0", "0", layer0}, {"-1", "-1", "TWFu"})},
        {"an empty setup text gives an empty last line", [](WDessin&) {}, false, "",
         tail({"0", "0", layer0}, {"-1", "-1", ""})},
        {"two layouts, the second active",
         [](WDessin& doc) {
             // Two layouts with no layer numbers, each written as its name, active layer 0 and -1.
             for (const char* name : {"A", "B"}) {
                 auto layout = std::make_shared<Layout>();
                 layout->Name = name;
                 doc.Layers_Layout.push_back(layout);
             }
             doc.Activ_Layout = 1;
         },
         false, "Man", tail({"0", "0", layer0}, {"1", "A\t0\t-1", "B\t0\t-1", "1", "TWFu"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset for each case, so the count of opened documents belongs to this case alone.
        platform::TestHooks::Reset();
        auto doc = Document();
        c.prepare(*doc);
        doc->Enregistre_Fichier("Temp_Dessin.DRVX", c.reglage, c.longVersion);
        const Lines lines = LecteurFichierDessin::Lignes(Fichier().Path());
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[0], "DRVX");
        // The long form adds a fixed suffix to the version line; nothing after the version line
        // changes.
        EXPECT_EQ(lines[1], c.longVersion ? "4.06cVFPage //1//4//" : "4.06");
        EXPECT_EQ(Lines(lines.begin() + 2, lines.end()), c.expectedTail);
        EXPECT_EQ(Contenu(Fichier()).back(), '\n');
        EXPECT_EQ(platform::TestHooks::OpenedDocuments().size(), 1u);
    }
}

// The settings between the layers and the layouts are read by their place
// alone: each one changed on its own must change its own line and no other,
// so that two settings of the same kind (two flags, two whole numbers) can
// never trade places unseen.
TEST_F(FichierDessin, EachSettingOfTheFrameChangesItsOwnLineOnly)
{
    struct Case {
        const char* name;
        std::function<void(WDessin&)> change;
        std::size_t line; // from 0: "DRVX", version, count, layer index, layer 0, then the grid step
        const char* written;
    };
    const Case cases[] = {
        {"grid step", [](WDessin& d) { d.Pas_Grille = 7.25; }, 5, "7.25"},
        {"unit", [](WDessin& d) { d.Unite = 12; }, 6, "12"},
        {"angle unit", [](WDessin& d) { d.Unite_Angle = 3; }, 7, "3"},
        {"decimals", [](WDessin& d) { d.Nb_virgule = 6; }, 8, "6"},
        {"fraction denominator", [](WDessin& d) { d.Frac_Denominator = 8; }, 9, "8"},
        {"show units", [](WDessin& d) { d.Fl_Affiche_Unite = true; }, 10, "1"},
        {"dimension length 1", [](WDessin&) { WDModule1::Cote_L1 = -2; }, 11, "-2"},
        {"dimension length 2", [](WDessin&) { WDModule1::Cote_L2 = 40; }, 12, "40"},
        {"dimension length 3", [](WDessin&) { WDModule1::Cote_L3 = 9; }, 13, "9"},
        {"fixed length 2", [](WDessin&) { WDModule1::Cote_L2Fixed = false; }, 14, "0"},
        {"unit in dimension texts", [](WDessin&) { WDModule1::Cote_AfficheU = true; }, 15, "1"},
        {"dimension arrow at the start", [](WDessin&) { WDModule1::Cote_Fleche->A_gauche = false; }, 16, "0"},
        {"dimension arrow at the end", [](WDessin&) { WDModule1::Cote_Fleche->A_droite = false; }, 17, "0"},
        {"dimension unit factor", [](WDessin&) { WDModule1::Cote_Unite = 0.0254; }, 18, "0.0254"},
        {"dimension decimals", [](WDessin&) { WDModule1::Cote_Nb_virgule = 1; }, 19, "1"},
        {"page width", [](WDessin& d) { d.Largeur_Dessin_initiale = 612; }, 20, "612"},
        {"page height", [](WDessin& d) { d.Hauteur_Dessin_initiale = 1008; }, 21, "1008"},
        {"active layout", [](WDessin& d) { d.Activ_Layout = 2; }, 23, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Defaults are restored for each case, so a WDModule1 setting changed by an earlier case
        // does not shift this case's first file.
        WDModule1::Init_Defauts();
        auto doc = Document();
        doc->Enregistre_Fichier("Temp_Dessin.DRVX", "Man");
        Lines expected = LecteurFichierDessin::Lignes(Fichier().Path());
        ASSERT_EQ(expected.size(), 25u);
        // A case whose new value equals the old one would pass without testing its line.
        ASSERT_NE(expected[c.line], c.written) << "the setting must start at another value";
        expected[c.line] = c.written;

        // The change comes after the first save. Document fields and WDModule1 settings are both
        // read when the file is written, so either kind reaches the second file.
        c.change(*doc);
        doc->Enregistre_Fichier("Temp_Dessin.DRVX", "Man");
        EXPECT_EQ(LecteurFichierDessin::Lignes(Fichier().Path()), expected);
    }
    EXPECT_TRUE(crashes.Reports().empty());
}

TEST_F(FichierDessin, TheFolderIsMadeAndAnEarlierFileReplacedNotAppended)
{
    // There is no folder yet, so the first save must make it.
    EXPECT_FALSE(Dossier().Exists());
    auto doc = Document();
    Ajoute(*doc, kArc);
    Ajoute(*doc, kTexte);
    doc->Enregistre_Fichier("Temp_Dessin.DRVX", "Man");
    ASSERT_TRUE(Dossier().IsFolder());

    // The second document has no records, so its file is shorter than the one it replaces.
    auto small = Document();
    small->Enregistre_Fichier("Temp_Dessin.DRVX", "Man");
    // This file replaced a longer one and is compared with the same document written where no file
    // stood, so any tail of the old file would show.
    const std::string seul = Contenu(Fichier());
    fs::remove(Fichier().Path());
    small->Enregistre_Fichier("Temp_Dessin.DRVX", "Man");
    EXPECT_EQ(Contenu(Fichier()), seul) << "the second file replaced the first whole";
    EXPECT_EQ(LecteurFichierDessin::Lit(Fichier().Path()).nombreObjets, 0);
    EXPECT_EQ(Noms(), Lines{"Temp_Dessin.DRVX"});
    // Three saves succeeded, so three files were opened.
    EXPECT_EQ(platform::TestHooks::OpenedDocuments().size(), 3u);
}

TEST_F(FichierDessin, NoFolderOrAFileThatMayNotBeWrittenIsToldWithTheFilesName)
{
    // A file stands where the folder should be.
    Ecrit(Dossier(), "not a folder");
    auto doc = Document();
    doc->Enregistre_Fichier("Temp_Dessin.DRVX", "Man");
    // The message names the file that could not be written.
    EXPECT_EQ(platform::TestHooks::MessageBoxes(),
              Lines{"Fichier : Temp_Dessin.DRVX cr\xC3\xA9" "ation ou \xC3\xA9" "criture impossible !"});
    EXPECT_EQ(Contenu(Dossier()), "not a folder");
    EXPECT_TRUE(platform::TestHooks::OpenedDocuments().empty());
    // No beep either: this failure is told by a message alone, unlike the failure to open a stream
    // below.
    EXPECT_EQ(platform::TestHooks::Beeps(), 0);
}

TEST_F(FichierDessin, AReadOnlyFileIsToldAndLeftAsItWas)
{
    // The superuser writes past the mode bits, so the file could not be made read-only for this
    // test.
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    ASSERT_TRUE(Dossier().CreateAsFolder());
    Ecrit(Fichier(), "last good file\n");
    ::chmod(Fichier().Path().c_str(), 0444);
    auto doc = Document();
    doc->Enregistre_Fichier("Temp_Dessin.DRVX", "Man");
    EXPECT_EQ(platform::TestHooks::MessageBoxes(),
              Lines{"Fichier : Temp_Dessin.DRVX cr\xC3\xA9" "ation ou \xC3\xA9" "criture impossible !"});
    // The read-only file keeps its old bytes.
    EXPECT_EQ(Contenu(Fichier()), "last good file\n");
    EXPECT_TRUE(platform::TestHooks::OpenedDocuments().empty());
}

TEST_F(FichierDessin, NoStreamOnTheFileGivesTwoBeepsAndNoMessage)
{
    // A folder of the file's name: the item is there and writeable, but no
    // text file can be made in its place.
    ASSERT_TRUE(Fichier().CreateAsFolder());
    auto doc = Document();
    doc->Enregistre_Fichier("Temp_Dessin.DRVX", "Man");
    // Here the failure is told by two beeps and no message, which sets it apart from the two
    // message cases above.
    EXPECT_EQ(platform::TestHooks::Beeps(), 2);
    EXPECT_TRUE(platform::TestHooks::MessageBoxes().empty());
    EXPECT_TRUE(platform::TestHooks::OpenedDocuments().empty());
    // The folder in the file's place is left as it was.
    EXPECT_TRUE(Fichier().IsFolder());
}

TEST_F(FichierDessin, AnErrorMidWriteLeavesTheLastGoodFileInPlaceAndOpensNothing)
{
    struct Case {
        const char* name;
        ObjetEnregistre::Panne panne;
        bool sansFlecheDeCote;
        Lines crashes;
    };
    // The first two cases differ only in who names the error. In the third, every record is
    // written whole, and the error comes in the frame after them, with Cote_Fleche emptied.
    const Case cases[] = {
        {"an error passed on by a record", ObjetEnregistre::Panne::Passe, false, {"WDessin:Enregistre_Fichier"}},
        {"an error reported by the record itself", ObjetEnregistre::Panne::Rapporte, false,
         {"ObjetEnregistre:Fichier_Texte2"}},
        {"an error in the frame after the records", ObjetEnregistre::Panne::Aucune, true,
         {"WDessin:Enregistre_Fichier"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::TestHooks::Reset();
        crashes.Clear();
        // Settings restart from the defaults for each case.
        WDModule1::Init_Defauts();
        ASSERT_TRUE(Dossier().CreateAsFolder());
        // A known good file is in place before each save, so any cut file written over it would
        // show.
        Ecrit(Fichier(), "last good file\n");

        auto doc = Document();
        // This object is the only record, so its failure stops the save partway through a record.
        Ajoute(*doc, kArc)->panne = c.panne;
        if (c.sansFlecheDeCote)
            WDModule1::Cote_Fleche.reset();
        doc->Enregistre_Fichier("Temp_Dessin.DRVX", "Man");

        EXPECT_EQ(crashes.Where(), c.crashes);
        // The good file is untouched and nothing was written beside it, so the cut file never took
        // its place.
        EXPECT_EQ(Contenu(Fichier()), "last good file\n");
        EXPECT_EQ(Noms(), Lines{"Temp_Dessin.DRVX"}) << "no temporary file left beside it";
        EXPECT_TRUE(platform::TestHooks::OpenedDocuments().empty());
        // The crash report is the only way this error is told; no message box is shown.
        EXPECT_TRUE(platform::TestHooks::MessageBoxes().empty());
    }
}

TEST_F(FichierDessin, AFailureToPutTheFileInPlaceIsToldWithTheSystemsMessage)
{
    ASSERT_TRUE(Dossier().CreateAsFolder());
    Ecrit(Fichier(), "last good file\n");
    const platform::FolderItem ailleurs = documents.Child("Dravex ailleurs");
    auto doc = Document();
    // The folder goes away while the file is being written: the new file
    // cannot be put in its place.
    Ajoute(*doc, kArc)->PendantEcriture = [&] { fs::rename(Dossier().Path(), ailleurs.Path()); };
    doc->Enregistre_Fichier("Temp_Dessin.DRVX", "Man");

    ASSERT_EQ(platform::TestHooks::MessageBoxes().size(), 1u);
    const std::string& message = platform::TestHooks::MessageBoxes()[0];
    // The message is this prefix, then the system's text, a blank, and a number.
    const std::string prefix = "an IO exception occurred : ";
    ASSERT_EQ(message.rfind(prefix, 0), 0u) << message;
    // The number is the last word and must come after some text, not straight after the prefix.
    const auto blank = message.rfind(' ');
    EXPECT_GT(blank, prefix.size()) << "the system's message comes before the number: " << message;
    EXPECT_NO_THROW((void)std::stoi(message.substr(blank + 1))) << message;
    EXPECT_TRUE(platform::TestHooks::OpenedDocuments().empty());
    // Nothing was made at the old path, which no longer has a folder.
    EXPECT_FALSE(Fichier().Exists());
    EXPECT_EQ(Contenu(ailleurs.Child("Temp_Dessin.DRVX")), "last good file\n");
    EXPECT_TRUE(crashes.Reports().empty());
}

TEST_F(FichierDessin, AFullDiskIsToldKeepsTheLastGoodFileAndOpensNothing)
{
    // A short file is still in the buffer when it is closed; a long one has
    // gone out to the disk before.
    const struct {
        const char* name;
        // Each arc record is 15 lines, so 2000 records make 30,000 lines.
        int objets;
    } cases[] = {{"short", 0}, {"long", 2000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::TestHooks::Reset();
        ASSERT_TRUE(Dossier().CreateAsFolder());
        Ecrit(Fichier(), "last good file\n");
        auto doc = Document();
        for (int i = 0; i < c.objets; ++i)
            Ajoute(*doc, kArc);
        {
            // The limit holds only inside this block, so the checks after it can read the file
            // freely.
            FileSizeLimit plein;
            ASSERT_TRUE(plein.Active());
            doc->Enregistre_Fichier("Temp_Dessin.DRVX", "Man");
        }
        ASSERT_EQ(platform::TestHooks::MessageBoxes().size(), 1u);
        EXPECT_EQ(platform::TestHooks::MessageBoxes()[0].rfind("an IO exception occurred : ", 0), 0u);
        EXPECT_EQ(Contenu(Fichier()), "last good file\n");
        EXPECT_EQ(Noms(), Lines{"Temp_Dessin.DRVX"}) << "no temporary file left beside it";
        EXPECT_TRUE(platform::TestHooks::OpenedDocuments().empty());
        EXPECT_TRUE(crashes.Reports().empty());
    }
}

TEST_F(FichierDessin, AWriteFailureAroundPolygonAndSplineRecordsIsToldByTheWriterAndTheProgramGoesOn)
{
    ASSERT_TRUE(Dossier().CreateAsFolder());
    Ecrit(Fichier(), "last good file\n");
    const platform::FolderItem ailleurs = documents.Child("Dravex ailleurs");
    auto doc = Document();
    // The folder goes away while the first record is written: every write
    // after it, the polygon's and the spline's included, goes nowhere.
    Ajoute(*doc, kArc)->PendantEcriture = [&] { fs::rename(Dossier().Path(), ailleurs.Path()); };
    // The polygon has its start point and one more, so its count field reads 1. The spline is
    // dashed with 6 and 3.
    doc->Add_Polygon(0, 0, 1, 7, 0, false);
    doc->Add_PointToPolygon(10, 10);
    doc->Add_Spline(0, 0, 10, 10, 1, 7, 0, false);
    doc->Pointille_Object(6, 3, 0, 0);
    doc->Enregistre_Fichier("Temp_Dessin.DRVX", "Man");

    ASSERT_EQ(platform::TestHooks::MessageBoxes().size(), 1u);
    EXPECT_EQ(platform::TestHooks::MessageBoxes()[0].rfind("an IO exception occurred : ", 0), 0u);
    EXPECT_TRUE(crashes.Reports().empty());
    // The good file moved with its folder and is whole. All the failed writes together gave one
    // message and no crash report.
    EXPECT_EQ(Contenu(ailleurs.Child("Temp_Dessin.DRVX")), "last good file\n");

    // The records whole when nothing fails, read back by the strict reader.
    fs::rename(ailleurs.Path(), Dossier().Path());
    doc->Liste_Objet.erase(doc->Liste_Objet.begin() + 1);
    doc->Dim_Liste = doc->Dim_Liste - 1;
    doc->Enregistre_Fichier("Temp_Dessin.DRVX", "Man");
    const auto fichier = LecteurFichierDessin::Lit(Fichier().Path());
    ASSERT_EQ(fichier.objets.size(), 2u);
    EXPECT_EQ(fichier.objets[0].type, 7);
    EXPECT_EQ(fichier.objets[0].Whole("n"), 1);
    // The spline is type 9; its count reads 2, and it keeps its dash.
    EXPECT_EQ(fichier.objets[1].type, 9);
    EXPECT_EQ(fichier.objets[1].Whole("n"), 2);
    EXPECT_TRUE(fichier.objets[1].Flag("IsPointille"));
    EXPECT_TRUE(crashes.Reports().empty());
}

// The caller learns what became of the file. A file no application opens
// is whole and stays; telling the user is the caller's, who knows what else
// can be done with the drawing.
TEST_F(FichierDessin, TheCallerLearnsWhetherTheFileWasWrittenAndOpened)
{
    using Sort = WDessin::Sort_Fichier;
    // The save's path is the one the fixture expects, found from the file name alone.
    EXPECT_EQ(WDessin::Chemin_Fichier("Temp_Dessin.DRVX"), Fichier().Path());

    auto doc = Document();
    EXPECT_EQ(doc->Enregistre_Fichier("Temp_Dessin.DRVX", "Man"), Sort::Ouvert);
    EXPECT_EQ(platform::TestHooks::OpenedDocuments(), Lines{Fichier().Path()});

    platform::TestHooks::Reset();
    // The next open is refused. The save reports Sans_Application and shows nothing, and the file
    // is whole, holding the new setup text.
    platform::TestHooks::RefuseNextOpen();
    EXPECT_EQ(doc->Enregistre_Fichier("Temp_Dessin.DRVX", "Woman", true), Sort::Sans_Application);
    EXPECT_TRUE(platform::TestHooks::MessageBoxes().empty());
    EXPECT_EQ(LecteurFichierDessin::Lit(Fichier().Path()).reglage, "Woman");

    // A folder of the file's name: no file can be written there.
    platform::TestHooks::Reset();
    ASSERT_TRUE(fs::remove(Fichier().Path()));
    ASSERT_TRUE(Fichier().CreateAsFolder());
    // A folder in the file's place gives Non_Ecrit, and nothing is opened.
    EXPECT_EQ(doc->Enregistre_Fichier("Temp_Dessin.DRVX", "Man"), Sort::Non_Ecrit);
    EXPECT_TRUE(platform::TestHooks::OpenedDocuments().empty());
}

TEST_F(FichierDessin, TheOneFlagFormWritesNothing)
{
    // The overloads that take one flag neither make the folder nor open anything.
    auto doc = Document();
    doc->Enregistre_Fichier(true);
    doc->Enregistre_Fichier(false);
    EXPECT_FALSE(Dossier().Exists());
    EXPECT_TRUE(platform::TestHooks::OpenedDocuments().empty());
}

TEST_F(FichierDessin, ArcsAndTexturesOfTheDocumentReadBack)
{
    auto doc = Document();
    doc->Echelle = 50;
    // Centre 100,200.5, start 300 and sweep -45, read back as Debut and Balayage; the arc is
    // filled with colour 4.
    doc->Add_Arc(100, 200.5, 25, 300, -45, 0.5, 3, 4, true);
    doc->Pointille_Object(2, 1, 0.5, 1);
    // Add_Texture takes its points from these global tables. Four entries give the count 3, and
    // entries 1 and 2 come back as Tabx1 10.25 and Taby2 -2.
    WDModule1::GTabx = {0, 10.25, 5, 5};
    WDModule1::GTaby = {0, 0, -2, 8};
    doc->Add_Texture();
    // The group is set on the texture, the last object added, so the arc stays ungrouped.
    doc->Liste_Objet.back()->IsGrouped = true;
    doc->Liste_Objet.back()->Num_Group = {6};

    doc->Enregistre_Fichier("Temp_Dessin.DRVX", "Man");

    const auto f = LecteurFichierDessin::Lit(Fichier().Path());
    ASSERT_EQ(f.objets.size(), 2u);
    const auto& arc = f.objets[0];
    EXPECT_EQ(arc.type, 8);
    EXPECT_EQ(arc.Number("Ech_Obj"), 50);
    EXPECT_EQ(arc.Number("cy"), 200.5);
    EXPECT_EQ(arc.Number("Debut"), 300);
    EXPECT_EQ(arc.Number("Balayage"), -45);
    EXPECT_EQ(arc.Whole("CFond"), 4);
    EXPECT_TRUE(arc.Flag("Rempli"));
    EXPECT_EQ(arc.Number("dl2"), 0.5);
    EXPECT_FALSE(arc.Flag("IsGrouped"));
    const auto& texture = f.objets[1];
    EXPECT_EQ(texture.type, 10);
    EXPECT_EQ(texture.Whole("CLine"), 7);
    // The texture's width comes from the Epaisseur_Hachure setting, not from an argument.
    EXPECT_EQ(texture.Number("Ep_Trait"), WDModule1::Epaisseur_Hachure);
    EXPECT_EQ(texture.Whole("n"), 3);
    EXPECT_EQ(texture.Number("Tabx1"), 10.25);
    EXPECT_EQ(texture.Number("Taby2"), -2);
    EXPECT_FALSE(texture.Flag("IsPointille"));
    EXPECT_EQ(texture.Whole("Num_Group"), 6);
    EXPECT_TRUE(crashes.Reports().empty());
}

} // namespace
