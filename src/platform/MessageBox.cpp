/*
 * Shows modal message boxes and two-button questions. Each call first gives way when the
 * application says modals must, and a question then answers false. When test hooks are enabled,
 * the text goes to them instead. Only otherwise is a QMessageBox, titled with the application's
 * name, built and run.
 */
#include "platform/MessageBox.h"

#include "platform/Application.h"
#include "platform/TestHooks.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

void MessageBox(const std::string& text)
{
    // Nobody would read it: the program's end waits for nobody.
    if (Application::ModalsGiveWay())
        return;
    if (TestHooks::Enabled()) {
        TestHooks::RecordMessageBox(text);
        return;
    }
    QString shown = QString::fromStdString(text);
    // The two-character line end is replaced first; replacing lone '\r' first would turn each
    // "\r\n" into a blank line.
    shown.replace("\r\n", "\n").replace('\r', '\n');
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), shown, QMessageBox::Ok);
    box.exec();
}

bool Confirm(const std::string& text, const std::string& confirmCaption, const std::string& declineCaption)
{
    if (Application::ModalsGiveWay())
        return false;
    if (TestHooks::Enabled())
        return TestHooks::TakeQuestionAnswer(text);
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), QString::fromStdString(text));
    QPushButton* confirm = box.addButton(QString::fromStdString(confirmCaption), QMessageBox::AcceptRole);
    QPushButton* decline = box.addButton(QString::fromStdString(declineCaption), QMessageBox::RejectRole);
    box.setDefaultButton(decline);
    box.setEscapeButton(decline);
    box.exec();
    // Escape and the close box give the decline button, so only a click on confirm returns true.
    return box.clickedButton() == confirm;
}

} // namespace platform
