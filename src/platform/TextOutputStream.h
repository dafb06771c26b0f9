#pragma once
// Writing a text file. The file is replaced as a whole when the stream is
// closed: until then, and if anything fails, the earlier file stays as it was.
#include "platform/FolderItem.h"

#include <memory>
#include <string>

namespace platform {

class TextOutputStream {
public:
    // A stream that will replace `file` (or create it); nullptr when the file
    // cannot be written, e.g. its folder is missing or may not be written.
    static std::unique_ptr<TextOutputStream> Create(const FolderItem& file);

    // Closes the stream when Close() was not called; failures go unnoticed.
    ~TextOutputStream();
    TextOutputStream(const TextOutputStream&) = delete;
    TextOutputStream& operator=(const TextOutputStream&) = delete;

    // Bytes as given (UTF-8). Nothing is written after Close(), nor after a
    // write that failed.
    void Write(const std::string& text);
    // The text and the line ending.
    void WriteLine(const std::string& text);
    // "\n" unless set.
    void SetLineEnding(std::string ending);

    // Puts the written text in place of the file; false when that failed or
    // when any write failed (a full disk cuts one short), and then the
    // earlier file is unchanged. Later calls return the same answer.
    bool Close();
    // Gives the written text up: the earlier file stays as it was, and later
    // writes and Close() do nothing (Close() answers false).
    void Discard();
    // Removes what a program killed while writing `file` may have left
    // beside it: the half-written temporary copies of this stream, named
    // after the file with a dot and six letters or digits.
    static void RemoveLeftovers(const FolderItem& file);

    // Why Close() failed, in the system's words, and the platform's code of
    // that failure; empty and 0 while nothing failed.
    std::string ErrorText() const;
    int ErrorNumber() const;

private:
    struct Impl;
    explicit TextOutputStream(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d;
};

} // namespace platform
