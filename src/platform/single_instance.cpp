/*
 * Tries a file lock in the runtime folder, then one in the data folder, and grants the claim when
 * at least one is taken and neither is held elsewhere. Each attempt ends in an error, an empty
 * optional (held by another) or a descriptor.
 */
#include "platform/single_instance.h"

#include <optional>

#include "core/error_codes.h"
#include "platform/app_paths.h"
#include "platform/instance_lock.h"
#include "platform/session.h"

namespace zandrel::platform {

namespace {

constexpr const char* lock_name = "Zandrel_SingleInstance";

core::Result<std::optional<UniqueFd>> lock_in(const core::Result<std::filesystem::path>& dir) {
    if (!dir) return std::unexpected(dir.error());
    return try_lock_file(*dir / lock_name);
}

core::Result<std::filesystem::path> data_dir() {
    auto dir = app_data_dir();
    if (dir.empty()) return core::fail(core::Kind::no_data_folder);
    return dir;
}

}  // namespace

core::Result<std::optional<SingleInstance>> claim_single_instance() {
    auto runtime = lock_in(runtime_dir());
    if (runtime && !*runtime) return std::nullopt;
    auto data = lock_in(data_dir());
    // Leaving here also destroys `runtime`, so the first lock is not kept by a process that lost
    // the second.
    if (data && !*data) return std::nullopt;
    if (!runtime && !data) {
        return core::make_error(runtime.error().code, runtime.error().to_string() + "; " + data.error().to_string());
    }
    SingleInstance instance;
    // The first star opens the Result, the second the optional, which the returns above have shown
    // to be filled.
    if (runtime) instance.runtime_lock = std::move(**runtime);
    else
        instance.runtime_unchecked = runtime.error();
    if (data) instance.data_lock = std::move(**data);
    else
        instance.data_unchecked = data.error();
    return instance;
}

}  // namespace zandrel::platform
