/*
 * Compares case-insensitively through QString, after decoding both texts from UTF-8.
 */
#include "platform/Text.h"

#include <QString>

namespace platform {

bool SameTextIgnoringCase(const std::string& a, const std::string& b)
{
    return QString::compare(QString::fromStdString(a), QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

} // namespace platform
