#pragma once
// Reading a text file, line by line or whole. The file is read at once when
// opened; later changes to it are not seen.
#include "platform/FolderItem.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class TextInputStream {
public:
    // nullptr when the file is missing, is no plain file (a folder, or a
    // pipe or device, directly or through a link: a pipe would wait for a
    // writer and a device may never end), is larger than maxBytes or may not
    // be read.
    static std::unique_ptr<TextInputStream> Open(const FolderItem& file,
                                                 std::uintmax_t maxBytes = UINTMAX_MAX);

    ~TextInputStream();
    TextInputStream(const TextInputStream&) = delete;
    TextInputStream& operator=(const TextInputStream&) = delete;

    // The next line without its ending (LF, CRLF or CR); an empty line once
    // the end is reached.
    std::string ReadLine();
    // The rest of the file, line endings as they are; empty at the end.
    std::string ReadAll();
    bool EndOfFile() const;

private:
    explicit TextInputStream(std::string content);
    std::string content_;
    size_t position_ = 0;
};

} // namespace platform
