/*
 * Each test starts a fresh application and reaches its take-off window through `metre`, which the
 * helpers drive and read. Entree only fills the four fields, Ajoute also presses the button, and
 * the readers return rows, field texts, totals and italics as plain strings and flags for direct
 * comparison.
 */
#pragma once
// The real application started headless, with its take-off window, numbers
// written with a period, and helpers that type an entry row and read the list.
#include "support/AppFixture.h"

#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/Numbers.h"
#include "platform/PushButton.h"
#include "platform/TextField.h"
#include "takeoff/WMetre.h"

#include <string>
#include <vector>

using Lignes = std::vector<std::vector<std::string>>;

class MetreTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // The separator is set before StartApp, so the application formats numbers with it from
        // the first drawn control.
        platform::SetDecimalSeparatorForTest('.');
        StartApp();
        // The start-up's site-name dialog is not the take-off's business.
        platform::TestHooks::Reset();
        // `metre` is set only after StartApp, and every helper dereferences it unchecked.
        metre = &WMetre::Instance();
    }

    void TearDown() override
    {
        AppFixture::TearDown();
        // The separator is cleared only after the application is torn down.
        platform::SetDecimalSeparatorForTest(std::nullopt);
    }

    void Entree(const std::string& nom, const std::string& nb, const std::string& acier, const std::string& beton)
    {
        metre->EditField1().SetText(nom);
        metre->EditField2().SetText(nb);
        metre->EditField3().SetText(acier);
        metre->EditField4().SetText(beton);
    }

    // Types the entry row and presses the button.
    void Ajoute(const std::string& nom, const std::string& nb, const std::string& acier, const std::string& beton)
    {
        Entree(nom, nb, acier, beton);
        metre->PushButton1().Press();
    }

    Lignes Liste() const
    {
        Lignes out;
        const platform::ListBox& list = metre->ListBox1();
        // Each row is read as exactly columns 0 to 3.
        for (int r = 0; r < list.RowCount(); ++r)
            out.push_back({list.Cell(r, 0), list.Cell(r, 1), list.Cell(r, 2), list.Cell(r, 3)});
        return out;
    }

    std::vector<std::string> Champs() const
    {
        return {metre->EditField1().Text(), metre->EditField2().Text(), metre->EditField3().Text(),
                metre->EditField4().Text()};
    }

    std::vector<std::string> Totaux() const
    {
        // In the order the tests compare them: steel total, concrete total, ratio.
        return {metre->StaticText6().Text(), metre->StaticText7().Text(), metre->StaticText9().Text()};
    }

    std::vector<bool> Italiques() const
    {
        std::vector<bool> out;
        for (int r = 0; r < metre->ListBox1().RowCount(); ++r)
            out.push_back(metre->ListBox1().CellItalic(r, 0));
        return out;
    }

    WMetre* metre = nullptr;
};
