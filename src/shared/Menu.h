#pragma once
// The application's one menu bar, shared by the application and the main
// window. The check marks of its option items are the calculation options.
#include "platform/MenuItem.h"

class Menu : public platform::MenuBar {
public:
    Menu();
    static Menu& Instance();

private:
    void Constructor();
    void Untitled0();
    void Untitled1();
    void Untitled2();
    void Untitled3();
    void Untitled4();
    void Untitled5();
};
