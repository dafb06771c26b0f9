#pragma once
// A session manager that gives or withholds leave to interact, as told, for
// a logout or a checkpoint, and logs what the program asked of it; and its
// request to die.
#include "platform/SessionManager.h"

#include <QCoreApplication>
#include <QEvent>

#include <functional>
#include <string>
#include <vector>

class StandInSessionManager : public platform::SessionManager {
public:
    enum class Save { Logout, Checkpoint };

    explicit StandInSessionManager(bool leaveToInteract, Save save = Save::Logout)
        : leave_(leaveToInteract)
        , save_(save)
    {
    }

    bool IsLogout() override { return save_ == Save::Logout; }
    bool AllowsInteraction() override
    {
        calls.push_back("AllowsInteraction");
        if (whileDeciding)
            whileDeciding();
        return leave_;
    }
    void Release() override { calls.push_back("Release"); }
    void Cancel() override { calls.push_back("Cancel"); }

    std::vector<std::string> calls;
    // What reaches the program while the manager decides on leave to
    // interact, before the program can say its save is done.
    std::function<void()> whileDeciding;

private:
    bool leave_;
    Save save_;
};

// The session manager's request to die, as the toolkit delivers it.
inline void DeliverSessionEnd()
{
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
}
