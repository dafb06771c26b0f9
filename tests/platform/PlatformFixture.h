/*
 * Lets a test see which events the platform sent, how often and in what order. ProbeApp and
 * ProbeWindow override the event handlers; each appends an entry to an EventLog it holds by
 * reference, then runs an optional std::function hook so a test can act from inside an event.
 * PlatformTest owns that log and the single app, resets TestHooks around each test, and counts
 * entries. Windows from MakeWindow stay with the test through their shared_ptr.
 */
#pragma once
// An application object and windows that write every event they get into one
// log, so that a test can check which events came, how often and in what order.
#include "platform/Application.h"
#include "platform/TestHooks.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platformtest {

using EventLog = std::vector<std::string>;

class ProbeApp : public platform::Application {
public:
    explicit ProbeApp(EventLog& log)
        : log_(log)
    {
    }

    void Event_Opening() override
    {
        // The entry is written before the hook runs, so anything the hook causes is logged after
        // it.
        log_.push_back("app:Opening");
        if (onOpening)
            onOpening();
    }
    void Event_Closing() override
    {
        log_.push_back("app:Closing");
        if (onClosing)
            onClosing();
    }
    void Event_MenuBarSelected() override
    {
        log_.push_back("app:MenuBarSelected");
        if (onMenuBarSelected)
            onMenuBarSelected();
    }

    std::function<void()> onOpening;
    std::function<void()> onClosing;
    std::function<void()> onMenuBarSelected;

private:
    EventLog& log_;
};

// Entries are "<tag>:<event>"; a close request made by the quit sequence is
// logged as "<tag>:CancelClosing(quitting)".
class ProbeWindow : public platform::Window {
public:
    ProbeWindow(EventLog& log, std::string tag)
        : log_(log)
        , tag_(std::move(tag))
    {
        SetTitle(tag_);
    }

    void Event_Opening() override { note("Opening"); }
    bool Event_CancelClosing(bool appQuitting) override
    {
        note(appQuitting ? "CancelClosing(quitting)" : "CancelClosing");
        if (onCancelClosing)
            onCancelClosing();
        // The hook runs before this read, so it can still change refuseClose for the request under
        // way.
        return refuseClose;
    }
    void Event_Closing() override
    {
        note("Closing");
        if (onClosing)
            onClosing();
    }
    bool HasUnsavedWork() const override { return unsavedWork; }
    bool Event_CommitData() override
    {
        note("CommitData");
        if (onCommitData)
            onCommitData();
        // Inverted: setting refuseCommit makes the commit answer false.
        return !refuseCommit;
    }
    bool Event_KeyDown(const std::string& key) override
    {
        // Logged apart from note so that the key sits in parentheses: tag "Front" and key "a" give
        // "Front:KeyDown(a)".
        log_.push_back(tag_ + ":KeyDown(" + key + ")");
        return true;
    }
    void Event_MenuBarSelected() override
    {
        note("MenuBarSelected");
        if (onMenuBarSelected)
            onMenuBarSelected();
    }

    bool refuseClose = false;
    bool unsavedWork = false;
    bool refuseCommit = false;
    std::function<void()> onCommitData;
    std::function<void()> onCancelClosing;
    std::function<void()> onClosing;
    std::function<void()> onMenuBarSelected;

private:
    void note(const char* event) { log_.push_back(tag_ + ":" + event); }

    EventLog& log_;
    std::string tag_;
};

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override { platform::TestHooks::Reset(); }

    void TearDown() override
    {
        if (app) {
            // Windows a test left open are closed while the app still exists, so their closing
            // reaches it before the app is destroyed.
            for (const auto& w : app->OpenWindows())
                w->Close();
            app.reset();
        }
        platform::TestHooks::Reset();
    }

    ProbeApp& MakeApp()
    {
        // Calling this again replaces the earlier app; the new one writes into the same log.
        app = std::make_unique<ProbeApp>(log);
        return *app;
    }

    std::shared_ptr<ProbeWindow> MakeWindow(const std::string& tag)
    {
        return std::make_shared<ProbeWindow>(log, tag);
    }

    int Count(const std::string& entry) const
    {
        // Counts whole entries only: "Front:Closing" does not match "Front:CancelClosing".
        return static_cast<int>(std::count(log.begin(), log.end(), entry));
    }

    // Declared before app, so it is destroyed after it and outlives the app that holds a reference
    // to it.
    EventLog log;
    std::unique_ptr<ProbeApp> app;
};

} // namespace platformtest
