/*
 * Wraps a QPushButton. Clicks and code both go through Press, which runs Pressed only while the
 * control is enabled. Captions are shown literally.
 */
#include "platform/PushButton.h"

#include <QPushButton>

namespace platform {

PushButton::PushButton(Window& window, const std::string& name)
    : Control(window, name)
{
    auto* button = new QPushButton(parentWidget());
    // Keeps the button from becoming default merely by having focus; only SetDefault makes it the
    // default.
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, [this] { Press(); });
    attach(button);
}

void PushButton::SetCaption(const std::string& caption)
{
    caption_ = caption;
    QString text = QString::fromStdString(caption);
    // Doubled so that "Save & Close" shows its ampersand instead of marking a shortcut key.
    text.replace("&", "&&");
    static_cast<QPushButton*>(widget())->setText(text);
}

void PushButton::SetDefault(bool on)
{
    default_ = on;
    static_cast<QPushButton*>(widget())->setDefault(on);
}

void PushButton::Press()
{
    if (Enabled() && Pressed)
        Pressed();
}

} // namespace platform
