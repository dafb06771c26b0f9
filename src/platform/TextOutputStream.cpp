#include "platform/TextOutputStream.h"

#include <QSaveFile>

#include <filesystem>
#include <optional>

namespace platform {

struct TextOutputStream::Impl {
    QSaveFile file;
    std::string lineEnding = "\n";
    std::optional<bool> closed;
    std::string errorText;
    int errorNumber = 0;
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
    if (d->closed || text.empty())
        return;
    // A failed write is remembered by QSaveFile and makes the commit fail.
    d->file.write(text.data(), static_cast<qint64>(text.size()));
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
    if (!d->closed) {
        d->closed = d->file.commit();
        if (!*d->closed) {
            d->errorText = d->file.errorString().toStdString();
            d->errorNumber = static_cast<int>(d->file.error());
        }
    }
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

std::string TextOutputStream::ErrorText() const
{
    return d->errorText;
}

int TextOutputStream::ErrorNumber() const
{
    return d->errorNumber;
}

} // namespace platform
