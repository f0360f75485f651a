#pragma once

#include <QSharedMemory>

namespace zandrel::gui {

// The one-byte shared-memory marker "Zandrel_SingleInstance" held by the running instance. Its key
// lives in the user's runtime folder, so each user (and each test session) has its own, and a
// marker left behind by a crashed instance is cleared before the claim.
class SingleInstance {
public:
    SingleInstance();
    // True when this process is now the running instance.
    bool claim();

private:
    QSharedMemory segment_;
};

}  // namespace zandrel::gui
