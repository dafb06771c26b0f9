#pragma once
// Base of every control placed on a window, under its name.
#include "platform/Color.h"

#include <string>

class QWidget;

namespace platform {

class ContainerControl;
class Window;

class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& Name() const { return name_; }
    Window& ParentWindow() const { return window_; }

    // Puts the control inside a group box or a panel (nullptr: the window):
    // drawn within it, its tab index counting within it, a radio button
    // grouped with the others there. Its bounds stay in window coordinates.
    void SetParentGroup(ContainerControl* group);
    ContainerControl* ParentGroup() const { return group_; }

    // Position and size in points, in the window's content area.
    void SetBounds(int left, int top, int width, int height);
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    void SetVisible(bool on);
    bool Visible() const { return visible_; }
    void SetEnabled(bool on);
    bool Enabled() const { return enabled_; }
    // Place in the keyboard focus order; -1 keeps the control out of it.
    void SetTabIndex(int index) { tabIndex_ = index; }
    int TabIndex() const { return tabIndex_; }

    // Font: empty name and size 0 keep the system font and size.
    void SetTextFont(const std::string& name);
    void SetTextSize(double points);
    void SetBold(bool on);
    void SetItalic(bool on);
    void SetUnderline(bool on);
    void SetTextColor(Color c);

    // The name screen readers give the control, where it has no caption of
    // its own to read.
    void SetAccessibleName(const std::string& name);

    void SetFocus();
    // Redraws the control now, without waiting for the event loop.
    void Refresh();

    // Internal to the platform layer.
    QWidget* widget() const { return widget_; }

protected:
    Control(Window& window, const std::string& name);
    // Takes the widget that shows the control; it belongs to the window.
    void attach(QWidget* widget);
    QWidget* parentWidget() const;

private:
    void applyFont();
    void applyGeometry();

    Window& window_;
    std::string name_;
    QWidget* widget_ = nullptr;
    ContainerControl* group_ = nullptr;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    int tabIndex_ = -1;
    std::string fontName_;
    double fontSize_ = 0;
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;
};

} // namespace platform
