#pragma once
#include "platform/Control.h"

namespace platform {

// A control that holds other controls of its window (a group box, a panel).
// The controls put inside it are drawn within it, their tab indexes count
// within it, and its radio buttons form a group of their own; their bounds
// stay in window coordinates.
class ContainerControl : public Control {
protected:
    using Control::Control;
};

} // namespace platform
