/*
 * Checks the built menu bar against a table of its six menus and their entries: names, captions,
 * shortcuts, item kinds and visibility, plus lookup by name. The first test walks the bar and the
 * table in step and counts every menu and entry. The second checks that Item finds entries at any
 * depth while Child sees only the menus.
 */
#include "shared/Menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Kind = platform::MenuItem::Kind;

// One expected entry. Kind and visibility default to an ordinary visible item, so only the special
// entries spell them out.
struct Entry {
    const char* name;
    const char* caption;
    const char* shortcut;
    Kind kind = Kind::Ordinary;
    bool visible = true;
};

struct MenuSpec {
    const char* name;
    const char* caption;
    std::vector<Entry> items;
};

const std::vector<MenuSpec>& expectedBar()
{
    // Built once, on the first call. The order of the menus, and of the entries within each, is
    // the order the bar must have. The one hidden entry has an empty caption.
    static const std::vector<MenuSpec> bar = {
        {"UntitledMenu8", "Fichier",
         {{"FileFimp", "Format d'impression", ""},
          {"FileImp", "Imprimer...", "Cmd+P"},
          {"UntitledMenu9", "-", ""},
          {"FileQuit", "Quitter", "Cmd+Q", Kind::Quit}}},
        {"UntitledMenu5", "Edition",
         {{"EditUndo", "Annuler", "Cmd+Z", Kind::EditUndo},
          {"UntitledMenu7", "-", ""},
          {"EditCut", "Couper", "Cmd+X", Kind::EditCut},
          {"EditCopy", "Copier", "Cmd+C", Kind::EditCopy},
          {"EditPaste", "Coller", "Cmd+V", Kind::EditPaste},
          {"EditClear", "Effacer", "", Kind::EditClear},
          {"UntitledMenu6", "-", ""},
          {"EditDupliquer", "Dupliquer", "Cmd+D"},
          {"EditSelectAll", "Tout s\u00e9lectionner", "Cmd+A", Kind::EditSelectAll}}},
        {"UntitledMenu3", "Options",
         {{"OptionsDimensionnement", "Dimensionnement", ""},
          {"OptionsCalculaciers", "Calcul aciers", ""},
          {"OptionsCalculcharge", "Calcul charge", ""},
          {"UntitledMenu4", "-", ""},
          {"OptionsDessinimp", "Dessin \u00e0 l'imprimante", ""},
          {"OptionsDessinecran", "Dessin \u00e0 l'\u00e9cran", ""}}},
        {"UntitledMenu2", "Poteaux", {{"PoteauxBatiment", "B\u00e2timent", ""}, {"PoteauxAutres", "Autres", ""}}},
        {"UntitledMenu0", "Charges",
         {{"Avant90jours", "La 1/2 avant 90 jours", ""},
          {"Avant28jours", "La plupart avant 28 jours", ""},
          {"Apres90jours", "Apr\u00e8s 90 jours", ""},
          {"UntitledMenu1", "-", ""},
          {"ChargesEnTonnes", "En Tonnes", ""},
          {"ChargesEnMegaNewton", "En M\u00e9gaNewton", ""}}},
        {"Metre", "M\u00e9tr\u00e9",
         {{"MAfficheMetre", "Afficher le m\u00e9tr\u00e9", ""},
          {"MEnregistreMetre", "Enregistrer le m\u00e9tr\u00e9...", ""},
          {"MImprimeMetre", "Imprimer le m\u00e9tr\u00e9...", ""},
          {"MCopieMetre", "Copier le m\u00e9tr\u00e9", ""},
          {"UntitledMenu13", "", "", Kind::Ordinary, false},
          {"AppleAboutPilarix", "A propos de Pilarix", "", Kind::ApplicationMenu}}},
    };
    return bar;
}

TEST(MenuBar, HoldsItsSixMenusAndThirtyNineEntriesInOrder)
{
    Menu& bar = Menu::Instance();
    const auto& expected = expectedBar();
    // Stops the test when the counts differ, since indexing the table by the bar's positions would
    // otherwise run past its end.
    ASSERT_EQ(bar.Count(), static_cast<int>(expected.size()));
    int entries = 0;
    for (int m = 0; m < bar.Count(); ++m) {
        const platform::MenuItem& menu = *bar.ItemAt(m);
        const MenuSpec& spec = expected[static_cast<size_t>(m)];
        EXPECT_EQ(menu.Name(), spec.name);
        EXPECT_EQ(menu.Text(), spec.caption);
        EXPECT_FALSE(menu.AutoEnabled());
        // Each menu counts as one of the 39, and so does each of its entries: 6 menus plus
        // 4+9+6+2+6+6 = 33 entries.
        ++entries;
        ASSERT_EQ(menu.Count(), static_cast<int>(spec.items.size())) << spec.name;
        for (int i = 0; i < menu.Count(); ++i) {
            const platform::MenuItem& item = *menu.ItemAt(i);
            const Entry& e = spec.items[static_cast<size_t>(i)];
            ++entries;
            EXPECT_EQ(item.Name(), e.name);
            EXPECT_EQ(item.Text(), e.caption) << e.name;
            EXPECT_EQ(item.Shortcut(), e.shortcut) << e.name;
            EXPECT_EQ(item.ItemKind(), e.kind) << e.name;
            EXPECT_EQ(item.Visible(), e.visible) << e.name;
            // Only the Quit entry is auto-enabled; every menu and every other entry is not.
            EXPECT_EQ(item.AutoEnabled(), e.kind == Kind::Quit) << e.name;
            // A separator is exactly an entry whose caption is "-", so the hidden entry with an
            // empty caption is not one.
            EXPECT_EQ(item.IsSeparator(), std::string(e.caption) == "-") << e.name;
        }
    }
    EXPECT_EQ(entries, 39);
    // AllItems lists menus and entries together, hence 39 here as well.
    EXPECT_EQ(bar.AllItems().size(), 39u);
}

TEST(MenuBar, AnyEntryIsFoundByNameAndUnknownNamesGiveNothing)
{
    Menu& bar = Menu::Instance();
    for (const auto& menu : expectedBar()) {
        // For a menu's own name, the deep lookup and the top-level lookup give the same item.
        EXPECT_EQ(bar.Item(menu.name), bar.Child(menu.name));
        for (const auto& e : menu.items) {
            platform::MenuItem* item = bar.Item(e.name);
            ASSERT_NE(item, nullptr) << e.name;
            EXPECT_EQ(item->Parent(), bar.Child(menu.name));
        }
    }
    EXPECT_EQ(bar.Item("NoSuchItem"), nullptr);
    // FileQuit is an entry, not a menu, so Child finds nothing under that name.
    EXPECT_EQ(bar.Child("FileQuit"), nullptr) << "Child looks at the menus only";
}

} // namespace
