#pragma once

#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <string_view>

#include "platform/unique_fd.h"

namespace zandrel::platform {

// Holds a lock on the folder `dir` for as long as the descriptor lives. The lock goes with the
// process, however it ends, so that a folder left behind by a killed program can be told apart
// from one in use. Empty on failure.
UniqueFd hold_work_folder(const std::filesystem::path& dir);

// A new folder of this user only (0700) in `parent`, named `prefix` and six random letters or
// digits, held (hold_work_folder) for as long as `held` lives. Empty on failure.
struct WorkFolder {
    std::filesystem::path path;
    UniqueFd held;
};
WorkFolder make_work_folder(const std::filesystem::path& parent, std::string_view prefix);

// Removes the folders in `parent` that a killed program left behind: named `prefix` followed by
// six letters or digits, directories of this user, unchanged for `min_age`, held by no one (see
// hold_work_folder), and holding nothing but files and links whose names start with one of
// `own_names`. Anything else is left where it is.
void remove_abandoned_work_folders(const std::filesystem::path& parent, std::string_view prefix,
                                   std::initializer_list<std::string_view> own_names, std::chrono::seconds min_age);

}  // namespace zandrel::platform
