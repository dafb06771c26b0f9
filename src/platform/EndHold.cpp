#include "platform/EndHold.h"

#include "platform/Application.h"

namespace platform {

EndHold::EndHold()
    : holder_(Application::Instance())
{
    if (holder_)
        holder_->HoldEnd();
}

EndHold::~EndHold()
{
    // The application object the hold was taken on may be gone (tests make
    // one per case).
    if (holder_ && holder_ == Application::Instance())
        holder_->ReleaseEnd();
}

} // namespace platform
