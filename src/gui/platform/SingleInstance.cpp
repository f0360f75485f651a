#include "gui/platform/SingleInstance.h"

#include "engine/util/logger.h"
#include "platform/instance_lock.h"
#include "platform/session.h"

namespace zandrel::gui {

bool SingleInstance::claim() {
    const auto dir = platform::runtime_dir();
    auto locked = dir ? platform::try_lock_file(*dir / "Zandrel_SingleInstance")
                      : core::Result<std::optional<platform::UniqueFd>>(std::unexpected(dir.error()));
    if (!locked) {
        // Refusing to start would lock the user out over a folder problem; a second instance is
        // the lesser harm.
        ZLOG_WRN("Cannot check for a running instance, starting anyway: {}", locked.error().to_string());
        return true;
    }
    if (!*locked) return false;
    lock_ = std::move(**locked);
    return true;
}

}  // namespace zandrel::gui
