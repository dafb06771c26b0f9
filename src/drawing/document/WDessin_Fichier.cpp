// The drawing file: the document written for the CAD application, which
// reads it; nothing of this program reads it back.
#include "drawing/document/WDessin.h"

#include "drawing/base/DrawingCrash.h"
#include "drawing/base/NumberText.h"
#include "drawing/base/TFleche.h"
#include "drawing/document/Layer.h"
#include "drawing/document/Layout.h"
#include "drawing/objects/Objet_Dessin.h"
#include "drawing/settings/WDModule1.h"
#include "platform/Base64.h"
#include "platform/Desktop.h"
#include "platform/FolderItem.h"
#include "platform/MessageBox.h"
#include "platform/RuntimeErrors.h"
#include "platform/TextOutputStream.h"

#include <exception>
#include <memory>
#include <string>

namespace {

// The CAD application looks for its files in a folder of its own name.
constexpr const char* kDossier = "Dravex";

std::string Entier(std::int64_t n)
{
    return std::to_string(n);
}

std::string Drapeau(bool flag)
{
    return flag ? "1" : "0";
}

void Message_Erreur_ES(const std::string& texte, int numero)
{
    platform::MessageBox("an IO exception occurred : " + texte + " " + std::to_string(numero));
}

} // namespace

void WDessin::Enregistre_Fichier(bool)
{
}

std::string WDessin::Chemin_Fichier(const std::string& name)
{
    return platform::FolderItem::DocumentsFolder().Child(kDossier).Child(name).Path();
}

void WDessin::Retire_Restes(const std::string& name)
{
    platform::TextOutputStream::RemoveLeftovers(platform::FolderItem(Chemin_Fichier(name)));
}

WDessin::Sort_Fichier WDessin::Enregistre_Fichier(const std::string& name, const std::string& setup)
{
    return Enregistre_Fichier(name, setup, false);
}

WDessin::Sort_Fichier WDessin::Enregistre_Fichier(const std::string& name, const std::string& setup,
                                                  bool longVersion)
{
    std::unique_ptr<platform::TextOutputStream> flux;
    try {
        const platform::FolderItem dossier = platform::FolderItem::DocumentsFolder().Child(kDossier);
        if (!dossier.IsFolder())
            dossier.CreateAsFolder();
        const platform::FolderItem fichier = dossier.Child(name);
        // A file not made yet may be written where its folder may be.
        const bool inscriptible = fichier.Exists() ? fichier.IsWriteable() : dossier.IsWriteable();
        if (!dossier.IsFolder() || !inscriptible) {
            platform::MessageBox("Fichier : " + name + " cr\u00e9ation ou \u00e9criture impossible !");
            return Sort_Fichier::Non_Ecrit;
        }

        // The stream replaces the file only when it is closed whole: until
        // then, and after any failure, the last good file stays in place.
        flux = platform::TextOutputStream::Create(fichier);
        if (!flux) {
            platform::Beep();
            platform::Beep();
            return Sort_Fichier::Non_Ecrit;
        }

        // An object's record that fails reports itself and lets the writing
        // go on; such a file would be cut short or garbled, so it is dropped.
        const unsigned long long erreurs = DrawingCrash::Reports();

        flux->WriteLine("DRVX");
        flux->WriteLine(longVersion ? "4.06cVFPage //1//4//" : "4.06");
        flux->WriteLine(Entier(Dim_Liste));
        for (std::int64_t k = 1; k <= Dim_Liste; ++k)
            platform::Deref(platform::At(Liste_Objet, k).get()).Fichier_Texte2(flux.get());

        const auto dernierCalque = static_cast<std::int64_t>(Tab_Layers.size()) - 1;
        flux->WriteLine(Entier(dernierCalque));
        for (std::int64_t i = 0; i <= dernierCalque; ++i)
            flux->WriteLine(platform::Deref(platform::At(Tab_Layers, i).get()).Fichier_Texte());

        flux->WriteLine(NumberText::FromDouble(Pas_Grille));
        flux->WriteLine(NumberText::FromDouble(Unite));
        flux->WriteLine(Entier(Unite_Angle));
        flux->WriteLine(Entier(Nb_virgule));
        flux->WriteLine(Entier(Frac_Denominator));
        flux->WriteLine(Drapeau(Fl_Affiche_Unite));

        const TFleche& fleche = platform::Deref(WDModule1::Cote_Fleche.get(), "no dimension arrow");
        flux->WriteLine(Entier(WDModule1::Cote_L1));
        flux->WriteLine(Entier(WDModule1::Cote_L2));
        flux->WriteLine(Entier(WDModule1::Cote_L3));
        flux->WriteLine(Drapeau(WDModule1::Cote_L2Fixed));
        flux->WriteLine(Drapeau(WDModule1::Cote_AfficheU));
        flux->WriteLine(Drapeau(fleche.A_gauche));
        flux->WriteLine(Drapeau(fleche.A_droite));
        flux->WriteLine(NumberText::FromDouble(WDModule1::Cote_Unite));
        flux->WriteLine(Entier(WDModule1::Cote_Nb_virgule));

        flux->WriteLine(Entier(Largeur_Dessin_initiale));
        flux->WriteLine(Entier(Hauteur_Dessin_initiale));

        const auto dernierLayout = static_cast<std::int64_t>(Layers_Layout.size()) - 1;
        flux->WriteLine(Entier(dernierLayout));
        for (std::int64_t i = 0; i <= dernierLayout; ++i)
            flux->WriteLine(platform::Deref(platform::At(Layers_Layout, i).get()).Fichier_Texte());
        flux->WriteLine(Entier(Activ_Layout));

        // One write: the block spans several lines and ends with one line end.
        flux->WriteLine(platform::EncodeBase64(setup, 76));

        if (DrawingCrash::Reports() != erreurs) {
            flux->Discard();
            return Sort_Fichier::Non_Ecrit;
        }
        if (!flux->Close()) {
            Message_Erreur_ES(flux->ErrorText(), flux->ErrorNumber());
            return Sort_Fichier::Non_Ecrit;
        }
        return platform::OpenWithDefaultApplication(fichier.Path()) ? Sort_Fichier::Ouvert
                                                                     : Sort_Fichier::Sans_Application;
    } catch (const std::exception&) {
        if (flux)
            flux->Discard();
        DrawingCrash::Report(std::current_exception(), "WDessin:Enregistre_Fichier");
        return Sort_Fichier::Non_Ecrit;
    }
}
