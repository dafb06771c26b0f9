#include "platform/Desktop.h"

#include "platform/TestHooks.h"

#include <QApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>

namespace platform {

void Beep()
{
    if (TestHooks::Enabled())
        TestHooks::RecordBeep();
    else
        QApplication::beep();
}

bool OpenWithDefaultApplication(const std::string& path)
{
    if (TestHooks::Enabled())
        return TestHooks::RecordOpenedDocument(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

ScreenSize MainScreenSize()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QRect r = screen->availableGeometry();
    return {r.width(), r.height()};
}

bool OptionKeyDown()
{
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
}

} // namespace platform
