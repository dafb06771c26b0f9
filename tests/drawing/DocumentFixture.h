#pragma once
// A drawing document as the column sheet makes one, headless: the drawing
// settings at their start-up defaults, a page setup of the platform's
// defaults, the document reset. Crash reports are recorded (crashes) and
// texts measured with fixed metrics, so no test ends the process or depends
// on the fonts installed.
#include "drawing/CrashCapture.h"
#include "drawing/PinnedTextMetrics.h"
#include "drawing/document/WDessin.h"
#include "drawing/settings/WDModule1.h"
#include "platform/PageSetup.h"
#include "platform/TestHooks.h"

#include <gtest/gtest.h>

#include <memory>

class DocumentFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::TestHooks::Reset();
        WDModule1::Reset();
        WDModule1::Init_Defauts();
    }

    void TearDown() override
    {
        WDModule1::Reset();
        platform::TestHooks::Reset();
    }

    // A new document with its own page setup, reset and ready for objects.
    std::shared_ptr<WDessin> NewDocument()
    {
        auto document = WDessin::Create();
        document->MyPSetup = std::make_shared<platform::PageSetup>();
        document->Init_Dessin();
        return document;
    }

    CrashCapture crashes;
    PinnedTextMetrics metrics;
};
