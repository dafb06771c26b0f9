/*
 * Builds the application's menu bar as six top-level menus, each made by addMenu from a fixed
 * table of item specs. addMenu appends the top-level item to the bar first, then turns each spec
 * into a child item and attaches it under that menu. Instance makes the bar on its first call
 * through a function-local static pointer that is never deleted. Constructor runs the six builders
 * one after the other, and that order is the order of the menus on the bar.
 */
#include "shared/Menu.h"

#include <initializer_list>
#include <memory>

namespace {

using Kind = platform::MenuItem::Kind;

// One table entry for an item. An entry written with only its three texts gets an ordinary,
// visible item from the defaults below.
struct ItemSpec {
    const char* name;
    const char* caption;
    const char* shortcut;
    Kind kind = Kind::Ordinary;
    bool visible = true;
};

// Adds one top-level menu and then its items, in table order. The items are attached by looking
// the menu up on the bar by name, so name has to match the menu just appended.
void addMenu(platform::MenuBar& bar, const char* name, const char* caption,
             std::initializer_list<ItemSpec> items)
{
    auto menu = std::make_unique<platform::MenuItem>();
    menu->SetName(name);
    // Auto-enabling is off for the top-level menu. Among the items it is on only for the Quit kind
    // (see the item loop).
    menu->SetAutoEnabled(false);
    menu->SetText(caption);
    menu->SetVisible(true);
    menu->SetShortcut("");
    bar.Append(std::move(menu));

    // An empty item list leaves a top-level menu with no children.
    for (const ItemSpec& spec : items) {
        auto item = std::make_unique<platform::MenuItem>(spec.kind);
        item->SetName(spec.name);
        // Only the Quit item is auto-enabled; every other item, the edit commands included, has
        // auto-enabling off.
        item->SetAutoEnabled(spec.kind == Kind::Quit);
        item->SetText(spec.caption);
        item->SetVisible(spec.visible);
        // A separator is given no shortcut at all, not even the empty one its spec carries.
        if (!item->IsSeparator())
            item->SetShortcut(spec.shortcut);
        // The menu was moved into the bar above, so the local pointer is empty by now, and the
        // menu is reached again through the bar by its name.
        bar.Child(name)->Append(std::move(item));
    }
}

} // namespace

Menu::Menu()
{
    Constructor();
}

Menu& Menu::Instance()
{
    // Built once and kept to the end of the process.
    static Menu* bar = new Menu();
    return *bar;
}

void Menu::Constructor()
{
    // Calling order sets the menus' order on the bar: Fichier, Edition, Options, Poteaux, Charges,
    // then Métré.
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
    Untitled5();
}

void Menu::Untitled0()
{
    addMenu(*this, "UntitledMenu8", "Fichier",
            {
                {"FileFimp", "Format d'impression", ""},
                {"FileImp", "Imprimer...", "Cmd+P"},
                {"UntitledMenu9", "-", ""},
                {"FileQuit", "Quitter", "Cmd+Q", Kind::Quit},
            });
}

void Menu::Untitled1()
{
    addMenu(*this, "UntitledMenu5", "Edition",
            {
                {"EditUndo", "Annuler", "Cmd+Z", Kind::EditUndo},
                {"UntitledMenu7", "-", ""},
                {"EditCut", "Couper", "Cmd+X", Kind::EditCut},
                {"EditCopy", "Copier", "Cmd+C", Kind::EditCopy},
                {"EditPaste", "Coller", "Cmd+V", Kind::EditPaste},
                {"EditClear", "Effacer", "", Kind::EditClear},
                {"UntitledMenu6", "-", ""},
                {"EditDupliquer", "Dupliquer", "Cmd+D"},
                {"EditSelectAll", "Tout s\u00e9lectionner", "Cmd+A", Kind::EditSelectAll},
            });
}

void Menu::Untitled2()
{
    addMenu(*this, "UntitledMenu3", "Options",
            {
                {"OptionsDimensionnement", "Dimensionnement", ""},
                {"OptionsCalculaciers", "Calcul aciers", ""},
                {"OptionsCalculcharge", "Calcul charge", ""},
                {"UntitledMenu4", "-", ""},
                {"OptionsDessinimp", "Dessin \u00e0 l'imprimante", ""},
                {"OptionsDessinecran", "Dessin \u00e0 l'\u00e9cran", ""},
            });
}

void Menu::Untitled3()
{
    addMenu(*this, "UntitledMenu2", "Poteaux",
            {
                {"PoteauxBatiment", "B\u00e2timent", ""},
                {"PoteauxAutres", "Autres", ""},
            });
}

void Menu::Untitled4()
{
    addMenu(*this, "UntitledMenu0", "Charges",
            {
                {"Avant90jours", "La 1/2 avant 90 jours", ""},
                {"Avant28jours", "La plupart avant 28 jours", ""},
                {"Apres90jours", "Apr\u00e8s 90 jours", ""},
                {"UntitledMenu1", "-", ""},
                {"ChargesEnTonnes", "En Tonnes", ""},
                {"ChargesEnMegaNewton", "En M\u00e9gaNewton", ""},
            });
}

void Menu::Untitled5()
{
    // The last table ends with an entry given no text and visible false, followed by the about
    // item of ApplicationMenu kind.
    addMenu(*this, "Metre", "M\u00e9tr\u00e9",
            {
                {"MAfficheMetre", "Afficher le m\u00e9tr\u00e9", ""},
                {"MEnregistreMetre", "Enregistrer le m\u00e9tr\u00e9...", ""},
                {"MImprimeMetre", "Imprimer le m\u00e9tr\u00e9...", ""},
                {"MCopieMetre", "Copier le m\u00e9tr\u00e9", ""},
                {"UntitledMenu13", "", "", Kind::Ordinary, false},
                {"AppleAboutPilarix", "A propos de Pilarix", "", Kind::ApplicationMenu},
            });
}
