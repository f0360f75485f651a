#pragma once

#include <filesystem>

namespace zandrel::platform {

// The user's home folder ($HOME, else the password database); empty when unknown.
std::filesystem::path home_dir();

// The per-user data folder ($XDG_DATA_HOME, else ~/.local/share); empty when neither is known.
std::filesystem::path user_data_home();

// The program's data folder: user_data_home()/Zandrel/Zandrel, the folder Qt's
// AppDataLocation gives for organisation and application "Zandrel". Empty when unknown.
std::filesystem::path app_data_dir();

// Where updates are kept: user_data_home()/Zandrel/updates. Empty when unknown.
std::filesystem::path updates_dir();

}  // namespace zandrel::platform
