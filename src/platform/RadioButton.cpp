#include "platform/RadioButton.h"

#include "platform/Window.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace platform {

namespace {

// Qt's own exclusivity takes the buttons of every nested widget as one group;
// ours follows the containers, so the widget only refuses to be deselected
// by a click. Each button is alone in a group that excludes nothing: Qt then
// leaves the others alone, and the button stays auto-exclusive, which is what
// makes screen readers announce it as a radio button and not a check box.
class RadioWidget : public QRadioButton {
public:
    explicit RadioWidget(QWidget* parent)
        : QRadioButton(parent)
    {
        auto* group = new QButtonGroup(this);
        group->setExclusive(false);
        group->addButton(this);
    }

protected:
    void nextCheckState() override { setChecked(true); }
};

QRadioButton* radio(QWidget* w) { return static_cast<QRadioButton*>(w); }

} // namespace

RadioButton::RadioButton(Window& window, const std::string& name)
    : Control(window, name)
{
    auto* r = new RadioWidget(parentWidget());
    QObject::connect(r, &QRadioButton::toggled, [this](bool on) {
        if (on)
            deselectOthers();
    });
    attach(r);
}

void RadioButton::SetCaption(const std::string& caption)
{
    caption_ = caption;
    QString text = QString::fromStdString(caption);
    text.replace("&", "&&");
    radio(widget())->setText(text);
}

bool RadioButton::Value() const
{
    return radio(widget())->isChecked();
}

void RadioButton::SetValue(bool selected)
{
    radio(widget())->setChecked(selected);
}

void RadioButton::deselectOthers()
{
    for (const auto& c : ParentWindow().Controls())
        if (auto* other = dynamic_cast<RadioButton*>(c.get()); other && other != this && other->ParentGroup() == ParentGroup())
            other->SetValue(false);
}

} // namespace platform
