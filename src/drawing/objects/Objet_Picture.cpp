/*
 * Draws a picture stretched over its box, answers its snapping and hit tests, writes its type "6"
 * record and makes copies of it. Only three operations get error contexts of their own here; the
 * rest fall back to Objet_4Poignees. Drawing runs inside Dessine_Ou_Rapporte under its own context
 * name.
 */
#include "drawing/objects/Objet_Picture.h"

#include "drawing/base/NumberText.h"
#include "drawing/objects/Enregistrement.h"
#include "platform/Base64.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/RuntimeErrors.h"
#include "platform/TextOutputStream.h"

#include <string>

std::string Objet_Picture::Contexte_Erreur(std::string_view operation) const
{
    static constexpr Contexte_Operation kContextes[] = {
        {"Fichier_Texte2", "Objet_Picture:Fichier_Texte2"},
        {"Extremite_Near", "Objet_Picture:Extremite_Near"},
        {"Clic_On", "Objet_Picture:Clic_on"},
    };
    // An operation missing from the table gets the base class's context instead.
    if (const char* where = Contexte_Dans(kContextes, operation))
        return where;
    return Objet_4Poignees::Contexte_Erreur(operation);
}

void Objet_Picture::Dessine(platform::Graphics& g, std::int64_t xo, std::int64_t yo, double zoom)
{
    Dessine_Ou_Rapporte("Objet_Picture:Dessine", [&] {
        const platform::Picture& image = platform::Deref(MPict.get(), "picture object without a picture");
        // The position comes from the first corner and the size from the box. For example, with
        // zoom 2, xo 10, p0.x 5 and a box 40 wide, the picture starts at x 30 and is 80 wide.
        const Point& p0 = platform::At(LPoints, 0);
        const double largeur = Max_x - Min_x;
        const double hauteur = Max_y - Min_y;
        g.DrawPicture(image, (p0.x + static_cast<double>(xo)) * zoom, (p0.y + static_cast<double>(yo)) * zoom,
                      zoom * largeur, zoom * hauteur);
    });
}

bool Objet_Picture::Event_DoRIsPointille()
{
    // A picture always reports itself as not dashed.
    return false;
}

bool Objet_Picture::Event_DoExtremite_Near(double tol2)
{
    return Coin_Proche(tol2);
}

bool Objet_Picture::Event_DoClic_On(double x, double y, double tol)
{
    return Test_PtInObjet(x, y, tol);
}

void Objet_Picture::Event_DoFichier_Texte2(platform::TextOutputStream* flux)
{
    using NumberText::FromDouble;
    platform::TextOutputStream& out = platform::Deref(flux, "no stream for the drawing file");
    out.WriteLine("6");
    // The lines where the outlined records hold the width and the colour.
    out.WriteLine("1");
    out.WriteLine(FromDouble(Ech_Obj));
    out.WriteLine("1");
    Enregistrement::Deux_Points(out, LPoints);
    out.WriteLine("String_Picture");
    const platform::Picture& image = platform::Deref(MPict.get(), "picture object without a picture");
    // An empty PNG string counts as a failure to encode. The exception leaves behind the lines of
    // the record already written.
    const std::string png = image.ToPNG();
    if (png.empty())
        throw platform::RuntimeException("the picture cannot be encoded as PNG");
    // One write for all the Base64 lines: the encoder's line breaks inside,
    // the stream's own line end after the last.
    out.WriteLine(platform::EncodeBase64(png, 76));
    out.WriteLine("The_End");
    // No dash pattern.
    out.WriteLine("0");
    // Group and layer close the record, which has no arrow data.
    Enregistrement::Fin_Sans_Fleche(out, IsGrouped, Num_Group, Num_Layer);
}

std::shared_ptr<Objet_Dessin> Objet_Picture::Clone() const
{
    // The implicit copy copies the shared_ptr, so the copy and the original draw the same Picture.
    return std::make_shared<Objet_Picture>(*this);
}
