/*
 * Wraps a toolkit check box whose toggled signal runs the Action handler; SetValueWithoutAction
 * blocks that signal for the one change.
 */
#include "platform/CheckBox.h"

#include <QCheckBox>
#include <QSignalBlocker>

namespace platform {

namespace {
QCheckBox* box(QWidget* w) { return static_cast<QCheckBox*>(w); }
}

CheckBox::CheckBox(Window& window, const std::string& name)
    : Control(window, name)
{
    auto* b = new QCheckBox(parentWidget());
    QObject::connect(b, &QCheckBox::toggled, [this](bool) {
        if (Action)
            Action();
    });
    attach(b);
}

void CheckBox::SetCaption(const std::string& caption)
{
    caption_ = caption;
    QString text = QString::fromStdString(caption);
    // The toolkit reads & as a shortcut mark, so doubling it shows the caption as written: "Save &
    // Close" is set as "Save && Close".
    text.replace("&", "&&");
    box(widget())->setText(text);
}

bool CheckBox::Value() const
{
    return box(widget())->isChecked();
}

void CheckBox::SetValue(bool checked)
{
    box(widget())->setChecked(checked);
}

void CheckBox::SetValueWithoutAction(bool checked)
{
    const QSignalBlocker quiet(widget());
    box(widget())->setChecked(checked);
}

} // namespace platform
