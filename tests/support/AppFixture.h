#pragma once
// Builds the real application headless. The site-name dialog and every other
// modal window are answered through platform::TestHooks.
#include "app/Pilarix.h"
#include "platform/Application.h"
#include "platform/FolderItem.h"
#include "platform/TestEnvironment.h"
#include "platform/RuntimeErrors.h"
#include "platform/TestHooks.h"
#include "platform/Window.h"
#include "shared/Menu.h"
#include "shared/Module1.h"
#include "takeoff/WMetre.h"

#include <gtest/gtest.h>

#include <memory>

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::TestHooks::Reset();
        // The menu bar lives for the whole process: start every test from the
        // bar as it is built.
        for (platform::MenuItem* item : Menu::Instance().AllItems()) {
            item->SetChecked(false);
            item->SetEnabled(false);
        }
        Menu::Instance().Item("MAfficheMetre")->SetText("Afficher le m\u00e9tr\u00e9");
        // Each test has a preferences folder of its own, empty at first.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        preferences = platform::FolderItem(platform::TestEnvironment::Home())
                          .Child("prefs")
                          .Child(std::string(info->test_suite_name()) + "." + info->name());
        preferences.CreateAsFolder();
        platform::FolderItem::OverrideForTest(platform::FolderItem::Preferences, preferences.Path());
    }

    void TearDown() override
    {
        // Rows a test left unsaved are abandoned: at the closing, the
        // take-off's prompt would ask again and again, its save dialog
        // unanswered.
        if (WMetre* metre = WMetre::Existing())
            metre->Est_Modifie = false;
        if (app) {
            for (const auto& w : app->OpenWindows())
                w->Close();
            app.reset();
        }
        platform::FolderItem::OverrideForTest(platform::FolderItem::Preferences, std::nullopt);
        platform::TestHooks::Reset();
    }

    // Early start-up, then the opening (the site-name dialog answered by
    // whatever the test queued, else by "D'accord").
    void StartApp()
    {
        app = Pilarix::Create();
        app->Open();
    }

    static bool Checked(const char* item) { return platform::Deref(Menu::Instance().Item(item)).Checked(); }

    std::unique_ptr<Pilarix> app;
    platform::FolderItem preferences{"/"};
};
