#include "platform/SaveDialog.h"

#include "platform/TestHooks.h"

#include <QFileDialog>

namespace platform {

std::optional<FolderItem> ShowSaveDialog(const std::string& defaultName, const std::string& fileTypeName)
{
    if (TestHooks::Enabled()) {
        auto answer = TestHooks::TakeSaveAnswer(defaultName);
        if (!answer)
            return std::nullopt;
        return FolderItem(*answer);
    }
    const QString start =
        QString::fromStdString(FolderItem::DocumentsFolder().Child(defaultName).Path());
    const QString filter = fileTypeName.empty() ? QString() : QString::fromStdString(fileTypeName) + " (*)";
    const QString chosen = QFileDialog::getSaveFileName(nullptr, QString(), start, filter);
    if (chosen.isEmpty())
        return std::nullopt;
    return FolderItem(chosen.toStdString());
}

} // namespace platform
