#pragma once
// Internal to the platform layer.
#include "platform/PageSetup.h"

#include <QPageLayout>

namespace platform {

struct PageSetup::Impl {
    QPageLayout layout;
    bool chosenByUser = false;
};

} // namespace platform
