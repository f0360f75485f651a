#pragma once

#include <optional>

#include "core/error.h"
#include "platform/unique_fd.h"

namespace zandrel::platform {

// The running instance holds a lock on "Zandrel_SingleInstance" in the user's runtime folder, so
// each user (and each test session) has its own, and a killed instance's lock goes with it. It
// holds a second one in the data folder, which guards the list files and the database even when
// the runtime folder is unusable or another session's runtime folder is another folder.
struct SingleInstance {
    UniqueFd runtime_lock;
    UniqueFd data_lock;
    // Why a folder could not be checked; the other folder's lock alone guards then.
    std::optional<core::Error> runtime_unchecked;
    std::optional<core::Error> data_unchecked;
};

// Makes this process the running instance while the result is held. Empty when another one holds
// either lock; an error when neither could be taken: two instances on one data folder would lose
// downloads.
core::Result<std::optional<SingleInstance>> claim_single_instance();

}  // namespace zandrel::platform
