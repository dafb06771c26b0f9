/*
 * Moves plain text to and from the system clipboard; with test hooks on, both go to the test
 * record instead and the real clipboard is left untouched.
 */
#include "platform/Clipboard.h"

#include "platform/TestHooks.h"

#include <QClipboard>
#include <QGuiApplication>

namespace platform {

void Clipboard::SetText(const std::string& text)
{
    if (TestHooks::Enabled()) {
        TestHooks::RecordClipboard(text);
        return;
    }
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

std::string Clipboard::Text()
{
    if (TestHooks::Enabled())
        return TestHooks::ClipboardText();
    return QGuiApplication::clipboard()->text().toStdString();
}

} // namespace platform
