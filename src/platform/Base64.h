#pragma once
// Base64 (the standard alphabet, with "=" padding) for texts and pictures
// stored inside the drawing file.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The Base64 form of bytes, cut into lines of lineLength characters joined by
// "\n", with no line end after the last one; lineLength 0 keeps one line.
// No bytes give an empty text.
std::string EncodeBase64(std::string_view bytes, std::size_t lineLength);

} // namespace platform
