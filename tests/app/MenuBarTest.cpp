// The shell's side of the menu bar: one bar for the application and the main
// window, and the handlers bound to its items by name.
#include "support/AppFixture.h"

#include "column/Poteaux.h"

#include <vector>

namespace {

// Adds nothing to AppFixture; the tests below use its app member, StartApp and its Checked helper.
class MenuBarTest : public AppFixture {};

TEST_F(MenuBarTest, ApplicationAndMainWindowShareOneBar)
{
    // StartApp runs the full start-up, so the main window exists as the shared Poteaux instance by
    // the time it is looked up.
    StartApp();
    auto* main = platform::SharedInstance<Poteaux>::Existing();
    ASSERT_NE(main, nullptr);
    // Equal pointers prove there is one bar object, not two kept in step; the marks below check
    // that a change through either owner is seen through the other.
    ASSERT_EQ(app->GetMenuBar(), main->GetMenuBar());
    app->GetMenuBar()->Item("ChargesEnTonnes")->SetChecked(true);
    EXPECT_TRUE(main->GetMenuBar()->Item("ChargesEnTonnes")->Checked());
    main->GetMenuBar()->Item("PoteauxAutres")->SetChecked(true);
    EXPECT_TRUE(app->GetMenuBar()->Item("PoteauxAutres")->Checked());
}

TEST_F(MenuBarTest, NoOptionIsMarkedBeforeThePreferences)
{
    // Only Create is called, not StartApp, so the loop sees the bar exactly as built, before any
    // start-up step can mark an item.
    app = Pilarix::Create();
    for (platform::MenuItem* item : Menu::Instance().AllItems())
        EXPECT_FALSE(item->Checked()) << item->Name();
}

TEST_F(MenuBarTest, FifteenApplicationHandlersAreBoundByName)
{
    app = Pilarix::Create();
    const char* handled[] = {"AppleAboutPilarix", "OptionsDessinimp", "OptionsDessinecran", "PoteauxBatiment",
                             "PoteauxAutres",     "Avant90jours",     "Avant28jours",       "Apres90jours",
                             "ChargesEnTonnes",   "ChargesEnMegaNewton", "FileFimp",        "MAfficheMetre",
                             "MEnregistreMetre",  "MCopieMetre",      "MImprimeMetre"};
    // The count and the loop after it work together: exactly 15 handled items, each named in the
    // list, means no item outside the list has an application handler.
    int count = 0;
    for (platform::MenuItem* item : Menu::Instance().AllItems())
        count += app->HasMenuHandler(item->Name()) ? 1 : 0;
    EXPECT_EQ(count, 15);
    for (const char* name : handled)
        EXPECT_TRUE(app->HasMenuHandler(name)) << name;
    // The three calculation modes must be absent from the application's handlers, even though they
    // appear on the shared bar.
    for (const char* mode : {"OptionsDimensionnement", "OptionsCalculaciers", "OptionsCalculcharge"})
        EXPECT_FALSE(app->HasMenuHandler(mode)) << "the calculation modes belong to the main window";
}

TEST_F(MenuBarTest, ItemsWithoutHandlersStayGreyedAndQuitStaysEnabled)
{
    StartApp();
    // RaiseMenuBarSelected runs the enabling pass; an item the application does not handle must
    // come out of it disabled.
    app->RaiseMenuBarSelected();
    Menu& bar = Menu::Instance();
    for (const char* name : {"FileImp", "EditDupliquer", "UntitledMenu13"})
        EXPECT_FALSE(bar.Item(name)->Enabled()) << name;
    // Quit may be enabled either directly or by automatic enabling, so either flag is accepted.
    EXPECT_TRUE(bar.Item("FileQuit")->Enabled() || bar.Item("FileQuit")->AutoEnabled());
    // Choosing a greyed item returns false; no quit request may be recorded as a side effect.
    EXPECT_FALSE(app->ChooseMenuItem("FileImp"));
    EXPECT_FALSE(app->ChooseMenuItem("EditDupliquer"));
    EXPECT_EQ(platform::TestHooks::QuitRequests(), 0);
}

TEST_F(MenuBarTest, OptionHandlersKeepOneMarkPerGroup)
{
    app = Pilarix::Create();
    // Each row names a handler, the item it must mark, and the other items of the same group that
    // it must clear; Avant28jours, for example, clears both Avant90jours and Apres90jours.
    const struct {
        bool (Pilarix::*handler)();
        const char* marked;
        std::vector<const char*> unmarked;
    } cases[] = {
        {&Pilarix::_OptionsDessinimp_Action, "OptionsDessinimp", {"OptionsDessinecran"}},
        {&Pilarix::_OptionsDessinecran_Action, "OptionsDessinecran", {"OptionsDessinimp"}},
        {&Pilarix::_PoteauxBatiment_Action, "PoteauxBatiment", {"PoteauxAutres"}},
        {&Pilarix::_PoteauxAutres_Action, "PoteauxAutres", {"PoteauxBatiment"}},
        {&Pilarix::_Avant90jours_Action, "Avant90jours", {"Avant28jours", "Apres90jours"}},
        {&Pilarix::_Avant28jours_Action, "Avant28jours", {"Avant90jours", "Apres90jours"}},
        {&Pilarix::_Apres90jours_Action, "Apres90jours", {"Avant90jours", "Avant28jours"}},
        {&Pilarix::_ChargesEnTonnes_Action, "ChargesEnTonnes", {"ChargesEnMegaNewton"}},
        {&Pilarix::_ChargesEnMegaNewton_Action, "ChargesEnMegaNewton", {"ChargesEnTonnes"}},
    };
    for (const auto& c : cases) {
        // The other items of the group are marked first, so that a handler which only marks its
        // own item, without clearing the rest, fails the check below.
        for (const char* other : c.unmarked)
            Menu::Instance().Item(other)->SetChecked(true);
        // Twice: choosing the marked item again keeps its mark.
        EXPECT_TRUE((app.get()->*c.handler)());
        EXPECT_TRUE((app.get()->*c.handler)());
        // After two calls the chosen item is still marked, so a handler that toggled its item
        // would leave it unmarked here.
        EXPECT_TRUE(Checked(c.marked)) << c.marked;
        for (const char* other : c.unmarked)
            EXPECT_FALSE(Checked(other)) << other << " after " << c.marked;
    }
}

} // namespace
