/*
 * Builds file locations as clean absolute path strings and asks the disk about them on each call.
 * The standard folders come from the toolkit's standard locations unless a test has set that
 * slot's override, and Child and Parent build paths the constructor cleans again.
 */
#include "platform/FolderItem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <array>

namespace platform {

namespace {

// One optional path per Which value, indexed by its number; an empty slot means the system's
// folder.
std::array<std::optional<std::string>, 4> g_overrides;

QString ToQt(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string CleanAbsolute(const QString& path)
{
    // Relative paths are resolved against the current folder, then "." and ".." parts are folded
    // away.
    QString clean = QDir::cleanPath(QDir().absoluteFilePath(path));
    // cleanPath keeps a ".." above the root, where the system treats it as
    // the root itself.
    while (clean == QStringLiteral("/..") || clean.startsWith(QStringLiteral("/../")))
        clean = clean.mid(3).isEmpty() ? QStringLiteral("/") : clean.mid(3);
    // The loop above turns "/.." into "/" and "/../a" into "/a"; separators then take the system's
    // form.
    return QDir::toNativeSeparators(clean).toStdString();
}

const std::optional<std::string>& Override(FolderItem::Which which)
{
    // at() throws for a value outside the four slots.
    return g_overrides.at(static_cast<size_t>(which));
}

} // namespace

FolderItem::FolderItem(const std::string& path)
    : path_(CleanAbsolute(ToQt(path)))
{
}

void FolderItem::OverrideForTest(Which which, std::optional<std::string> path)
{
    g_overrides.at(static_cast<size_t>(which)) = std::move(path);
}

FolderItem FolderItem::PreferencesFolder()
{
    const FolderItem folder(Override(Preferences).value_or(
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString()));
    // Callers write their settings file straight into it.
    folder.CreateAsFolder();
    return folder;
}

FolderItem FolderItem::DocumentsFolder()
{
    if (const auto& path = Override(Documents))
        return FolderItem(*path);
    return FolderItem(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString());
}

FolderItem FolderItem::ApplicationFolder()
{
    if (const auto& path = Override(Application))
        return FolderItem(*path);
    // applicationDirPath() needs the application object; without it the
    // current folder is the best guess.
    if (!QCoreApplication::instance())
        return FolderItem(QDir::currentPath().toStdString());
    return FolderItem(QCoreApplication::applicationDirPath().toStdString());
}

FolderItem FolderItem::UserDataFolder()
{
    if (const auto& path = Override(UserData))
        return FolderItem(*path);
    QString path = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    // When the toolkit gives no per-application data folder, a folder under the generic data
    // location is used instead.
    if (path.isEmpty())
        path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Pilarix");
    return FolderItem(path.toStdString());
}

FolderItem FolderItem::Child(const std::string& name) const
{
    // The constructor cleans the joined path, so a name of ".." leads to the parent.
    return FolderItem((ToQt(path_) + QLatin1Char('/') + ToQt(name)).toStdString());
}

FolderItem FolderItem::Parent() const
{
    // Cleaning resolves the appended "..": "/a/b" gives "/a", and "/" stays "/" through the root
    // rule in CleanAbsolute.
    return FolderItem((ToQt(path_) + QStringLiteral("/..")).toStdString());
}

std::string FolderItem::Name() const
{
    return QFileInfo(ToQt(path_)).fileName().toStdString();
}

bool FolderItem::Exists() const
{
    return QFileInfo::exists(ToQt(path_));
}

bool FolderItem::IsFolder() const
{
    return QFileInfo(ToQt(path_)).isDir();
}

bool FolderItem::CreateAsFolder() const
{
    // mkpath's own result is not used; the answer comes from the disk afterwards, so a folder that
    // already existed also gives true.
    QDir().mkpath(ToQt(path_));
    return IsFolder();
}

bool FolderItem::Delete() const
{
    const QFileInfo info(ToQt(path_));
    // A link is removed itself, never what it points to.
    if (info.isDir() && !info.isSymLink())
        return QDir().rmdir(info.absoluteFilePath());
    // Files and links are removed here, while rmdir above fails on a folder that still holds
    // entries.
    return QFile::remove(info.absoluteFilePath());
}

bool FolderItem::IsWriteable() const
{
    return QFileInfo(ToQt(path_)).isWritable();
}

} // namespace platform
