#pragma once
#include "platform/Control.h"

#include <string>

namespace platform {

// A radio button. The radio buttons of one container (the window itself, a
// group box or a panel: see SetParentGroup) form a group: selecting one, by
// the user or by code, deselects the others of that container only. A click
// on the selected button leaves it selected.
class RadioButton : public Control {
public:
    RadioButton(Window& window, const std::string& name);

    void SetCaption(const std::string& caption);
    const std::string& Caption() const { return caption_; }
    bool Value() const;
    void SetValue(bool selected);

private:
    void deselectOthers();

    std::string caption_;
};

} // namespace platform
