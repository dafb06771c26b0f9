#pragma once
#include "platform/ContainerControl.h"

namespace platform {

// A raised panel (a placard) that holds other controls of its window.
class Panel : public ContainerControl {
public:
    Panel(Window& window, const std::string& name);
};

} // namespace platform
