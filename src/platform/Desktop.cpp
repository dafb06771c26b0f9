#include "platform/Desktop.h"

#include "platform/TestHooks.h"

#include <QApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMimeDatabase>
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
    // The desktop's opener says it has started as soon as it runs, before it
    // finds (or not) an application: a kind it cannot know is refused here.
    if (!DesktopKnowsKindOf(path))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

bool DesktopKnowsKindOf(const std::string& path)
{
    return !QMimeDatabase().mimeTypesForFileName(QString::fromStdString(path)).isEmpty();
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
