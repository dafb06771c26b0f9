#pragma once
// The desktop's session manager as the program sees it while the session is
// saved: a checkpoint, or the first step of a logout, which another program
// may still cancel. The platform adapts the toolkit's manager to it; tests
// give a stand-in.
namespace platform {

class SessionManager {
public:
    virtual ~SessionManager() = default;
    // Whether this save starts a logout, which the manager ends with its
    // request to die unless it is cancelled; false: a checkpoint, after
    // which the session goes on.
    virtual bool IsLogout() = 0;
    // Asks leave to interact with the user, and may wait for it. False: the
    // program shows nothing.
    virtual bool AllowsInteraction() = 0;
    // The interaction that leave was given for is over, and the session's
    // end goes on.
    virtual void Release() = 0;
    // Asks the manager to cancel the end of the session; the interaction
    // ends with the request.
    virtual void Cancel() = 0;
};

} // namespace platform
