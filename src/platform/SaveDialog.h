#pragma once
#include "platform/FolderItem.h"

#include <optional>
#include <string>

namespace platform {

// The save dialog, opening in the Documents folder with a default file name;
// the file chosen, or nothing when the user cancels.
std::optional<FolderItem> ShowSaveDialog(const std::string& defaultName, const std::string& fileTypeName = {});

} // namespace platform
