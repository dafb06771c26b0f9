#include "shared/Error_Crash.h"

#include "platform/Application.h"
#include "platform/FolderItem.h"
#include "platform/MessageBox.h"
#include "platform/RuntimeErrors.h"
#include "platform/TextOutputStream.h"

#include <cstdlib>


namespace Error_Crash {

namespace {

const char* const kContactLine = "Report this to " PILARIX_CRASH_CONTACT "!";
const char* const kLogName = "ERRORLOG";
const int kCrashExitCode = 1;

bool writeLog(const platform::FolderItem& folder, const std::string& text)
{
    if (!folder.Exists() && !folder.CreateAsFolder())
        return false;
    auto out = platform::TextOutputStream::Create(folder.Child(kLogName));
    if (!out)
        return false;
    out->WriteLine(text);
    return out->Close();
}

} // namespace

std::string KindName(const std::exception_ptr& err)
{
    return platform::RuntimeErrorName(err);
}

std::string LogText(const std::string& kindName, const std::string& where)
{
    return "Crash!\r\rError Type '" + kindName + "' inMethod/Class '" + where + "'\r" + kContactLine + "\r";
}

std::string BoxText(const std::string& kindName, const std::string& where)
{
    return "Crash!\rError Type '" + kindName + "' in Method/Class'" + where + "'\r" + kContactLine + "\r";
}

void Crash(const std::exception_ptr& err, const std::string& where)
{
    const std::string kind = KindName(err);
    // Next to the program first; an installed program's folder is seldom
    // writable, so the user's own data folder takes the log then. A log that
    // cannot be written anywhere must not hide the report.
    const std::string log = LogText(kind, where);
    if (!writeLog(platform::FolderItem::ApplicationFolder(), log))
        writeLog(platform::FolderItem::UserDataFolder(), log);

    // The operation that failed never lets the end go: the report, and the
    // closing's questions after it, wait for the user.
    platform::Application* app = platform::Application::Instance();
    if (app)
        app->DropEndHolds();
    platform::MessageBox(BoxText(kind, where));

    if (app)
        app->Terminate(kCrashExitCode);
    std::_Exit(kCrashExitCode);
}

} // namespace Error_Crash
