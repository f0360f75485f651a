#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/record/download_info.h"
#include "platform/unique_fd.h"

namespace zandrel::engine {

// A media run's tools write only into a private folder of the download inside the download's
// folder, so that a name they are told or find taken there can never be a file of the user's.
// A result leaves it under a free name only when the run succeeded.
inline constexpr std::string_view media_work_prefix = ".zandrel-media-";

// The work folder of one run, held (platform::hold_work_folder) while the object lives.
struct MediaWork {
    std::filesystem::path path;
    std::string identity;
    platform::UniqueFd held;
};

// The download's work folder from an earlier run when `owned` names it in `folder` and it is
// still that folder (what the tool left there goes on), else a new one in `folder`. None when
// no folder can be made there.
std::optional<MediaWork> open_media_work(const std::vector<OwnedFile>& owned, const std::filesystem::path& folder);

// Deletes what a media download made and nothing else: each entry whose identity still matches,
// a work folder with everything in it. An entry without identity (an older list file's) or
// whose identity changed stays, as does one outside `own_folder`; an entry inside an owned
// work folder goes with it. One WRN tells of those kept for want of an identity.
void remove_owned_media_files(const std::vector<OwnedFile>& files, const std::filesystem::path& own_folder);

}  // namespace zandrel::engine
