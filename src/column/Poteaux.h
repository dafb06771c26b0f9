#pragma once
// The main window: the inputs and results of one column.
#include "platform/Window.h"

class Poteaux : public platform::Window {
public:
    Poteaux();
    static Poteaux& Instance();

    bool Event_CancelClosing(bool appQuitting) override;
    void Event_Closing() override;

private:
    void Layout();
};
