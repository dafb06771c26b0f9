#pragma once
// A session manager that gives or withholds leave to interact, as told, and
// logs what the program asked of it.
#include "platform/SessionManager.h"

#include <string>
#include <vector>

class StandInSessionManager : public platform::SessionManager {
public:
    explicit StandInSessionManager(bool leaveToInteract)
        : leave_(leaveToInteract)
    {
    }

    bool AllowsInteraction() override
    {
        calls.push_back("AllowsInteraction");
        return leave_;
    }
    void Release() override { calls.push_back("Release"); }
    void Cancel() override { calls.push_back("Cancel"); }

    std::vector<std::string> calls;

private:
    bool leave_;
};
