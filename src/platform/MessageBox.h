#pragma once
#include <string>

namespace platform {

// A modal message box with one button; returns when it is dismissed.
void MessageBox(const std::string& text);

// A modal question with a button that confirms and one that declines, the
// default one, which Escape and the close box also give: an action that
// cannot be undone is not taken by a stray Return. True when confirmed.
bool Confirm(const std::string& text, const std::string& confirmCaption, const std::string& declineCaption);

} // namespace platform
