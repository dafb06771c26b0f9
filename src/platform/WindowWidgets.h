#pragma once
// The widgets of the windows still alive, given up just before the desktop
// framework's application object goes. A shared window that was closed is
// kept by its accessor until the end of the process, after that object:
// its widgets could no longer be deleted then, and the whole tree of them
// would be lost.
namespace platform {

void ReleaseWindowWidgets();

} // namespace platform
