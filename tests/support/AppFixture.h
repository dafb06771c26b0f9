#pragma once
// Builds the real application headless. The site-name dialog and every other
// modal window are answered through platform::TestHooks.
#include "app/Menu.h"
#include "app/Module1.h"
#include "app/Pilarix.h"
#include "platform/Application.h"
#include "platform/RuntimeErrors.h"
#include "platform/TestHooks.h"
#include "platform/Window.h"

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
    }

    void TearDown() override
    {
        if (app) {
            for (const auto& w : app->OpenWindows())
                w->Close();
            app.reset();
        }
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
};
