/*
 * Takes two file locks and keeps their descriptors as members. Each attempt ends as an error, as
 * an empty optional when another process has the lock, or as a descriptor. Another holder of
 * either lock refuses the start, while an error on one side alone is only logged.
 */
#include "gui/platform/SingleInstance.h"

#include <optional>

#include "core/error_codes.h"
#include "engine/util/logger.h"
#include "platform/app_paths.h"
#include "platform/instance_lock.h"
#include "platform/session.h"

namespace zandrel::gui {

namespace {

constexpr const char* lockName = "Zandrel_SingleInstance";

core::Result<std::optional<platform::UniqueFd>> lockIn(const core::Result<std::filesystem::path>& dir) {
    if (!dir) return std::unexpected(dir.error());
    return platform::try_lock_file(*dir / lockName);
}

core::Result<std::filesystem::path> dataDir() {
    auto dir = platform::app_data_dir();
    if (dir.empty()) return core::make_error(core::code::cannot_write, "No data folder is known");
    return dir;
}

}  // namespace

bool SingleInstance::claim() {
    auto runtime = lockIn(platform::runtime_dir());
    // The inner test matters: a result without an error can still hold no descriptor, and that
    // means the lock is taken.
    if (runtime && !*runtime) return false;
    auto data = lockIn(dataDir());
    if (data && !*data) return false;
    if (!runtime && !data) {
        ZLOG_WRN("Cannot check for a running instance, not starting: {}; {}", runtime.error().to_string(),
                 data.error().to_string());
        return false;
    }
    if (!runtime) ZLOG_WRN("Cannot check for a running instance in this session: {}", runtime.error().to_string());
    if (!data) ZLOG_WRN("Cannot check for a running instance on this data folder: {}", data.error().to_string());
    // The first star opens the result, the second the optional, which the returns above have
    // proved filled.
    if (runtime) runtimeLock_ = std::move(**runtime);
    if (data) dataLock_ = std::move(**data);
    return true;
}

}  // namespace zandrel::gui
