#include "platform/Panel.h"

#include <QFrame>

namespace platform {

Panel::Panel(Window& window, const std::string& name)
    : ContainerControl(window, name)
{
    auto* frame = new QFrame(parentWidget());
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(1);
    attach(frame);
    frame->lower(); // controls created after it, inside it, stay on top
}

} // namespace platform
