#pragma once
#include "platform/ContainerControl.h"

namespace platform {

// A titled frame around other controls of the window.
class GroupBox : public ContainerControl {
public:
    GroupBox(Window& window, const std::string& name);

    void SetCaption(const std::string& caption);
    const std::string& Caption() const { return caption_; }

private:
    std::string caption_;
};

} // namespace platform
