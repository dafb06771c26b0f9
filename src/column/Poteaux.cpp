#include "column/Poteaux.h"

#include "app/Menu.h"
#include "platform/Application.h"

Poteaux::Poteaux()
{
    Layout();
}

Poteaux& Poteaux::Instance()
{
    return platform::SharedInstance<Poteaux>::Get();
}

void Poteaux::Layout()
{
    SetTitle("Poteaux en compression centr\u00e9e");
    SetKind(Kind::Document);
    SetSize(624, 269);
    SetCloseBox(false);
    SetMinimizeBox(true);
    SetMenuBar(&Menu::Instance());
}

bool Poteaux::Event_CancelClosing(bool)
{
    return false;
}

void Poteaux::Event_Closing()
{
    // The main window is the program: closing it by any means quits.
    if (auto* app = platform::Application::Instance())
        app->Quit();
}
