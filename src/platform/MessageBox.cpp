#include "platform/MessageBox.h"

#include "platform/TestHooks.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {

void MessageBox(const std::string& text)
{
    if (TestHooks::Enabled()) {
        TestHooks::RecordMessageBox(text);
        return;
    }
    QString shown = QString::fromStdString(text);
    shown.replace("\r\n", "\n").replace('\r', '\n');
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), shown, QMessageBox::Ok);
    box.exec();
}

} // namespace platform
