/*
 * Sets the application-wide font to DejaVu Sans, 11 pixels high.
 */
#include "platform/SystemFont.h"

#include <QApplication>
#include <QFont>

namespace platform {

void ApplySystemFont()
{
    QFont font("DejaVu Sans");
    font.setPixelSize(11);
    QApplication::setFont(font);
}

} // namespace platform
