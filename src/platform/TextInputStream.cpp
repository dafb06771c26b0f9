#include "platform/TextInputStream.h"

#include <QFile>

#include <algorithm>
#include <filesystem>

namespace platform {

TextInputStream::TextInputStream(std::string content)
    : content_(std::move(content))
{
    // Editors on some systems start UTF-8 files with a byte order mark; it is
    // no part of the text and would spoil the first line.
    if (content_.starts_with("\xEF\xBB\xBF"))
        position_ = 3;
}

TextInputStream::~TextInputStream() = default;

std::unique_ptr<TextInputStream> TextInputStream::Open(const FolderItem& file, std::uintmax_t maxBytes)
{
    const QString path = QString::fromStdString(file.Path());
    // Only a plain file: opening a folder for reading succeeds on some
    // systems, a pipe waits for a writer and a device may never end.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file.Path(), error) || error)
        return nullptr;
    const std::uintmax_t size = std::filesystem::file_size(file.Path(), error);
    if (error || size > maxBytes)
        return nullptr;
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return nullptr;
    return std::unique_ptr<TextInputStream>(new TextInputStream(bytes.toStdString()));
}

std::string TextInputStream::ReadLine()
{
    if (EndOfFile())
        return {};
    const size_t end = content_.find_first_of("\r\n", position_);
    if (end == std::string::npos) {
        std::string line = content_.substr(position_);
        position_ = content_.size();
        return line;
    }
    std::string line = content_.substr(position_, end - position_);
    position_ = end + 1;
    if (content_[end] == '\r' && position_ < content_.size() && content_[position_] == '\n')
        ++position_;
    return line;
}

std::string TextInputStream::ReadAll()
{
    std::string rest = content_.substr(std::min(position_, content_.size()));
    position_ = content_.size();
    return rest;
}

bool TextInputStream::EndOfFile() const
{
    return position_ >= content_.size();
}

} // namespace platform
