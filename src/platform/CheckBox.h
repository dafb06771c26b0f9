#pragma once
#include "platform/Control.h"

#include <functional>

namespace platform {

class CheckBox : public Control {
public:
    CheckBox(Window& window, const std::string& name);

    void SetCaption(const std::string& caption);
    const std::string& Caption() const { return caption_; }
    bool Value() const;
    // Raises Action when the value changes, whoever changes it.
    void SetValue(bool checked);
    // Sets the value as code fills a dialog from its data: Action does not
    // run, so showing what is stored sets off none of its handlers.
    void SetValueWithoutAction(bool checked);
    std::function<void()> Action;

private:
    std::string caption_;
};

} // namespace platform
