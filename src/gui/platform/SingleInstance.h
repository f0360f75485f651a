#pragma once

#include "platform/unique_fd.h"

namespace zandrel::gui {

// The running instance holds a lock on "Zandrel_SingleInstance" in the user's runtime folder, so
// each user (and each test session) has its own, and a killed instance's lock goes with it.
class SingleInstance {
public:
    // True when this process is now the running instance.
    bool claim();

private:
    platform::UniqueFd lock_;
};

}  // namespace zandrel::gui
