#include "platform/GroupBox.h"

#include <QGroupBox>

namespace platform {

GroupBox::GroupBox(Window& window, const std::string& name)
    : ContainerControl(window, name)
{
    auto* box = new QGroupBox(parentWidget());
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    attach(box);
    box->lower(); // controls created later inside its frame stay on top
}

void GroupBox::SetCaption(const std::string& caption)
{
    caption_ = caption;
    static_cast<QGroupBox*>(widget())->setTitle(QString::fromStdString(caption));
}

} // namespace platform
