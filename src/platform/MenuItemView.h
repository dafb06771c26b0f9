#pragma once
// Internal to the platform layer: the Qt side of menu entries.
#include "platform/MenuItem.h"

#include <QAction>
#include <QKeySequence>
#include <QPointer>

class QMenuBar;
class QWidget;

namespace platform {

struct MenuItem::View {
    QPointer<QAction> action;
};

// A QMenuBar showing the bar's menus inside a window. The actions are shared
// by every window that shows the bar.
QMenuBar* BuildQMenuBar(MenuBar& bar, QWidget* parent);

// The shown item of the bar whose shortcut is that key, or nullptr.
MenuItem* ItemForShortcut(const MenuBar& bar, const QKeySequence& key);

} // namespace platform
