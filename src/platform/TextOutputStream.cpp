#include "platform/TextOutputStream.h"

#include <QSaveFile>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <optional>

namespace platform {

struct TextOutputStream::Impl {
    QSaveFile file;
    std::string lineEnding = "\n";
    std::optional<bool> closed;
    bool failed = false;
    std::string errorText;
    int errorNumber = 0;

    // The first failure is the one told.
    void Fail(const QString& text, int number)
    {
        if (failed)
            return;
        failed = true;
        errorText = text.toStdString();
        errorNumber = number;
    }
};

TextOutputStream::TextOutputStream(std::unique_ptr<Impl> impl)
    : d(std::move(impl))
{
}

std::unique_ptr<TextOutputStream> TextOutputStream::Create(const FolderItem& file)
{
    const QString path = QString::fromStdString(file.Path());
    // Only a plain file is ever replaced. For a folder QSaveFile would write
    // a new file beside it and then fail to put it in place; a pipe or a
    // device (reached directly or through a link) would be removed for
    // every program on the machine.
    std::error_code error;
    const auto state = std::filesystem::status(file.Path(), error);
    if (std::filesystem::exists(state) && !std::filesystem::is_regular_file(state))
        return nullptr;
    auto impl = std::make_unique<Impl>();
    impl->file.setFileName(path);
    if (!impl->file.open(QIODevice::WriteOnly))
        return nullptr;
    return std::unique_ptr<TextOutputStream>(new TextOutputStream(std::move(impl)));
}

TextOutputStream::~TextOutputStream()
{
    // A QSaveFile destroyed uncommitted throws the text away; the stream's
    // contract is to keep what was written.
    try {
        Close();
    } catch (...) {
    }
}

void TextOutputStream::Write(const std::string& text)
{
    if (d->closed || d->failed || text.empty())
        return;
    // A write that the disk cuts short is no error for QSaveFile, which
    // would put the cut file in place: the stream remembers it and gives the
    // writing up at Close().
    errno = 0;
    const auto size = static_cast<qint64>(text.size());
    if (d->file.write(text.data(), size) == size)
        return;
    if (d->file.error() != QFileDevice::NoError)
        d->Fail(d->file.errorString(), static_cast<int>(d->file.error()));
    else
        d->Fail(qt_error_string(errno), errno == ENOSPC ? QFileDevice::ResourceError : QFileDevice::WriteError);
}

void TextOutputStream::WriteLine(const std::string& text)
{
    Write(text);
    Write(d->lineEnding);
}

void TextOutputStream::SetLineEnding(std::string ending)
{
    d->lineEnding = std::move(ending);
}

bool TextOutputStream::Close()
{
    if (d->closed)
        return *d->closed;
    // A short text is still in the buffer when the commit comes, and the
    // commit does not check that last write: on a full disk it would put a
    // cut or empty file in place of the good one. The text goes out and is
    // checked first, and any failure gives the writing up.
    if (!d->failed && (!d->file.flush() || d->file.error() != QFileDevice::NoError))
        d->Fail(d->file.errorString(), static_cast<int>(d->file.error()));
    if (d->failed)
        d->file.cancelWriting();
    const bool committed = d->file.commit();
    if (!committed)
        d->Fail(d->file.errorString(), static_cast<int>(d->file.error()));
    d->closed = committed && !d->failed;
    return *d->closed;
}

void TextOutputStream::Discard()
{
    if (d->closed)
        return;
    d->file.cancelWriting();
    d->file.commit();
    d->closed = false;
}

void TextOutputStream::RemoveLeftovers(const FolderItem& file)
{
    // The temporary copy is the file's name with QSaveFile's ".XXXXXX".
    const std::string prefix = file.Name() + ".";
    const auto isLeftover = [&prefix](const std::string& name) {
        return name.size() == prefix.size() + 6 && name.starts_with(prefix)
               && std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                              [](unsigned char c) { return std::isalnum(c); });
    };
    // A folder that cannot be read is left as it is: nothing here may stop
    // the program.
    std::error_code error;
    for (std::filesystem::directory_iterator it(file.Parent().Path(), error), end; !error && it != end;
         it.increment(error)) {
        std::error_code ignored;
        if (isLeftover(it->path().filename().string()) && it->is_regular_file(ignored) && !it->is_symlink(ignored))
            std::filesystem::remove(it->path(), ignored);
    }
}

std::string TextOutputStream::ErrorText() const
{
    return d->errorText;
}

int TextOutputStream::ErrorNumber() const
{
    return d->errorNumber;
}

} // namespace platform
