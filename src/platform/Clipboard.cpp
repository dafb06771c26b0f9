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

} // namespace platform
