#pragma once

#include "platform/unique_fd.h"

namespace zandrel::gui {

// The running instance holds a lock on "Zandrel_SingleInstance" in the user's runtime folder, so
// each user (and each test session) has its own, and a killed instance's lock goes with it. It
// holds a second one in the data folder, which guards the list files and the database even when
// the runtime folder is unusable or another session's runtime folder is another folder.
class SingleInstance {
public:
    // True when this process is now the running instance. False when another one holds either
    // lock, or when neither could be taken: two instances on one data folder would lose downloads.
    bool claim();

private:
    platform::UniqueFd runtimeLock_;
    platform::UniqueFd dataLock_;
};

}  // namespace zandrel::gui
