#pragma once
// Internal to the platform layer.
namespace platform {

// The toolkit's own dialogs (print, save, page setup, the buttons of its
// questions) speak French like the rest of the program, whatever the
// desktop's language. False when the system has no French catalogue for
// them: they then stay in the toolkit's English.
bool InstallToolkitTranslations();

} // namespace platform
