#include "platform/SaveDialog.h"

#include "platform/Application.h"
#include "platform/TestHooks.h"

#include <QFileDialog>

namespace platform {

namespace {

// The file type the application declared under that name; an undeclared
// name stands for a type of any extension.
FileType declaredType(const std::string& name)
{
    if (const Application* app = Application::Instance())
        for (const FileType& type : app->FileTypes())
            if (type.name == name)
                return type;
    return FileType{name, "", "", "", "", false};
}

std::string filterOf(const FileType& type)
{
    const std::string caption = type.caption.empty() ? type.name : type.caption;
    return caption + " (*" + type.extension + ")";
}

// A name typed with no extension of its own gets the type's, as the dialog
// itself adds it; "metre.v2" keeps its own.
std::string withExtension(const std::string& path, const FileType& type)
{
    const size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (type.extension.empty() || name.empty() || name.find('.') != std::string::npos)
        return path;
    return path + type.extension;
}

} // namespace

std::optional<FolderItem> ShowSaveDialog(const std::string& defaultName, const std::string& fileTypeName)
{
    const FileType type = declaredType(fileTypeName);
    const std::string filter = fileTypeName.empty() ? std::string() : filterOf(type);
    if (Application::ModalsGiveWay())
        return std::nullopt;
    if (TestHooks::Enabled()) {
        auto answer = TestHooks::TakeSaveAnswer(defaultName, filter);
        if (!answer)
            return std::nullopt;
        return FolderItem(withExtension(*answer, type));
    }
    QFileDialog dialog(nullptr);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDirectory(QString::fromStdString(FolderItem::DocumentsFolder().Path()));
    dialog.selectFile(QString::fromStdString(defaultName));
    if (!filter.empty())
        dialog.setNameFilter(QString::fromStdString(filter));
    // The dialog adds the extension before it asks about replacing a file,
    // so the question is about the file that will be written.
    if (type.extension.size() > 1)
        dialog.setDefaultSuffix(QString::fromStdString(type.extension.substr(1)));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return FolderItem(withExtension(dialog.selectedFiles().front().toStdString(), type));
}

} // namespace platform
