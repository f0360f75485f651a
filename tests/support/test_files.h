#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace zandrel::test {

// A fresh folder under the system's temporary folder, removed with all its contents on destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Writes `size` pseudo-random bytes that depend only on `seed`: a shorter file is a prefix
// of a longer one with the same seed. Creates missing parent folders. Returns `path`.
std::filesystem::path write_random_file(const std::filesystem::path& path, int64_t size, uint32_t seed);

// Writes `data` as the whole file, creating missing parent folders.
void write_file(const std::filesystem::path& path, std::string_view data);

// Lower-case hex SHA-256.
std::string sha256_of_file(const std::filesystem::path& path);
std::string sha256_of(std::string_view data);

std::string read_file(const std::filesystem::path& path);

}  // namespace zandrel::test
