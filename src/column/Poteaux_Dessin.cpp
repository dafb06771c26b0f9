// The calculate-and-draw pipeline of the main window.
#include "column/Poteaux.h"

#include "app/Module1.h"
#include "column/TPoteau.h"
#include "drawing/document/WDessin.h"
#include "platform/CheckBox.h"
#include "platform/Desktop.h"
#include "platform/MenuItem.h"
#include "platform/RuntimeErrors.h"
#include "platform/TextField.h"

void Poteaux::CalculetDessine(bool dessin)
{
    // Printing lets the window system run between its pages: a drawing
    // request then would replace the document being printed.
    if (dessin && WDessin::Impression_En_Cours()) {
        platform::Beep();
        return;
    }
    // On a condensed sheet a new name is the next column; the fourth starts
    // a new sheet.
    if (Module1::Fl_Dessin_Cond) {
        TPoteau& current = platform::Deref(platform::At(Module1::MPoteaux, Module1::Num_Poteau).get());
        if (EditField1().Text() != current.Nom_Poteau) {
            Module1::Num_Poteau += 1;
            if (Module1::Num_Poteau == 3) {
                Module1::Num_Poteau = 0;
                for (auto& column : Module1::MPoteaux)
                    platform::Deref(column.get()).Init_TPoteau();
            }
        }
    }
    TPoteau& column = platform::Deref(platform::At(Module1::MPoteaux, Module1::Num_Poteau).get());
    if (!column.Lit_Donnees())
        return;
    Module1::Fl_Dessin_Cond = CheckBox1().Value();
    // Without a load nothing is designed: there is nothing to show or draw.
    if (!column.Calcul())
        return;
    if (dessin) {
        column.Donnees_sup();
        column.ChoixAciers();
        Dessine_Poteaux(OptionsDessinecran().Checked(), OptionsDessinimp().Checked());
    }
}

void Poteaux::Dessine_Poteaux(bool, bool)
{
}
