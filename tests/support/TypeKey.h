#pragma once
// A key typed in a window, made the active one, where its focused control
// gets the key as the window system hands it over: the toolkit's shortcuts
// and the program's event filters see it first, as they see a real one.
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

#include <string>

namespace testsupport {

inline void TypeKey(const platform::Window& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                    const QString& text = {})
{
    QWidget* top = window.topWidget();
    top->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), top) << window.Title();
    QWidget* focus = top->focusWidget() ? top->focusWidget() : top;
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(focus, &press);
}

// Plain ASCII characters typed one after the other in the window, as a
// keyboard types them: each pressed, then released where the focus is then,
// so that a blank on a button presses it as a real one does.
inline void TypeText(const platform::Window& window, const std::string& text)
{
    for (const char c : text) {
        const QChar ch = QLatin1Char(c);
        // A printable ASCII character's key is its capital's code.
        const int key = ch.toUpper().unicode();
        TypeKey(window, key, Qt::NoModifier, QString(ch));
        QWidget* top = window.topWidget();
        QWidget* focus = top->focusWidget() ? top->focusWidget() : top;
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(focus, &release);
    }
}

inline void PressCtrlQ(const platform::Window& window)
{
    TypeKey(window, Qt::Key_Q, Qt::ControlModifier, QString(QChar(0x11)));
}

} // namespace testsupport
