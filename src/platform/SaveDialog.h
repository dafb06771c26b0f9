#pragma once
#include "platform/FolderItem.h"

#include <optional>
#include <string>

namespace platform {

// The save dialog, opening in the Documents folder with a default file name;
// the file chosen, or nothing when the user cancels. The file type is one the
// application declared, by its name: the dialog's filter shows its caption
// and extension, and a name typed without an extension is given that one.
std::optional<FolderItem> ShowSaveDialog(const std::string& defaultName, const std::string& fileTypeName = {});

} // namespace platform
