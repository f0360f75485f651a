#include "native_host/native_host.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <array>
#include <cerrno>
#include <cstdint>
#include <thread>

#include "platform/local_socket.h"
#include "platform/process_paths.h"
#include "platform/session.h"

extern char** environ;

namespace zandrel::native_host {

namespace {

using nlohmann::json;

// Reads exactly `count` bytes; a failed read or the end of input loses what came so far.
bool read_exact(int fd, char* bytes, size_t count) {
    while (count > 0) {
        const ssize_t n = ::read(fd, bytes, count);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes += n;
        count -= static_cast<size_t>(n);
    }
    return true;
}

std::string error_reply(const char* text) { return json{{"error", text}}.dump(); }

// The browser's message, parsed only to learn its action; empty when it is no valid request.
std::optional<std::string> action_of(const std::string& message) {
    const json request = json::parse(message, nullptr, false);
    if (!request.is_object()) return std::nullopt;
    const auto action = request.find("action");
    if (action == request.end()) return std::string();
    if (!action->is_string()) return std::nullopt;
    return action->get<std::string>();
}

// An open connection to the program for one attempt. For an action that needs the program, a
// program that is not running is started and its socket waited for.
bool open_for(platform::UniqueFd& pipe, bool needs_program) {
    if (connect_pipe(pipe)) return true;
    if (!needs_program || !start_main_program()) return false;
    for (int poll = 0; poll < start_polls; ++poll) {
        std::this_thread::sleep_for(start_poll_interval);
        if (connect_pipe(pipe)) return true;
    }
    return false;
}

// One posix_spawn of the program; `new_session` detaches it from the browser's session.
bool spawn_program(const std::filesystem::path& program, const std::filesystem::path& folder, bool new_session) {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    if (posix_spawn_file_actions_init(&actions) != 0) return false;
    if (posix_spawnattr_init(&attributes) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return false;
    }
    // The host ignores SIGPIPE and SIGCHLD and the ignoring would be inherited: the program gets
    // the default handling back, and no blocked signals.
    sigset_t defaults;
    sigset_t empty;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGCHLD);
    sigemptyset(&empty);
    const short flags = POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | (new_session ? POSIX_SPAWN_SETSID : 0);
    const std::string path = program.string();
    const bool ready = posix_spawnattr_setflags(&attributes, flags) == 0 &&
                       posix_spawnattr_setsigdefault(&attributes, &defaults) == 0 &&
                       posix_spawnattr_setsigmask(&attributes, &empty) == 0 &&
                       posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0) == 0 &&
                       posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0) == 0 &&
                       posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO) == 0 &&
                       posix_spawn_file_actions_addchdir_np(&actions, folder.c_str()) == 0 &&
                       // The browser may hand the host descriptors it did not mark close-on-exec.
                       posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1) == 0;
    pid_t pid = -1;
    std::array<char*, 2> argv{const_cast<char*>(path.c_str()), nullptr};
    const bool started = ready && posix_spawn(&pid, path.c_str(), &actions, &attributes, argv.data(), environ) == 0;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return started;
}

}  // namespace

std::optional<std::string> read_message(int fd) {
    std::array<unsigned char, 4> header{};
    if (!read_exact(fd, reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
    const uint32_t length = uint32_t{header[0]} | uint32_t{header[1]} << 8 | uint32_t{header[2]} << 16 |
                            uint32_t{header[3]} << 24;
    if (length > max_message_size) return std::nullopt;
    std::string body(length, '\0');
    if (!read_exact(fd, body.data(), body.size())) return std::nullopt;
    return body;
}

bool write_all(int fd, const char* bytes, size_t count) {
    while (count > 0) {
        const ssize_t n = ::write(fd, bytes, count);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes += n;
        count -= static_cast<size_t>(n);
    }
    return true;
}

bool write_message(int fd, std::string_view body) {
    const auto length = static_cast<uint32_t>(body.size());
    const std::array<char, 4> header{static_cast<char>(length & 0xff), static_cast<char>(length >> 8 & 0xff),
                                     static_cast<char>(length >> 16 & 0xff), static_cast<char>(length >> 24)};
    // Descriptors are unbuffered: once written, the bytes are on their way and need no flush.
    return write_all(fd, header.data(), header.size()) && write_all(fd, body.data(), body.size());
}

bool needs_main_program(std::string_view action) {
    return action == "add_download" || action == "add_media_download" || action == "get_media_formats" ||
           action == "open_manager";
}

std::string offline_reply(std::string_view action) {
    if (action == "ping") return json{{"running", false}, {"status", "ok"}}.dump();
    if (action == "get_downloads") return json{{"downloads", json::array()}}.dump();
    return error_reply("Zandrel is not running");
}

bool connect_pipe(platform::UniqueFd& pipe) {
    if (pipe) return true;
    const auto path = platform::bridge_socket_path();
    if (!path) return false;
    platform::UniqueFd connection = platform::connect_local_socket(*path, busy_wait);
    // Anyone may bind a socket that ends up under this name; only the user's own program hears the browser.
    if (!connection || !platform::peer_is_current_user(connection.get())) return false;
    pipe = std::move(connection);
    return true;
}

void close_pipe(platform::UniqueFd& pipe) { pipe.reset(); }

bool start_main_program() {
    const std::filesystem::path folder = platform::executable_dir();
    if (folder.empty()) return false;
    const std::filesystem::path program = folder / main_program_name;
    return spawn_program(program, folder, true) || spawn_program(program, folder, false);
}

std::string handle_request(platform::UniqueFd& pipe, const std::string& message) {
    const auto action = action_of(message);
    if (!action) return error_reply("Invalid JSON");
    const bool needs_program = needs_main_program(*action);
    for (int attempt = 0; attempt < attempts_per_request; ++attempt) {
        if (!open_for(pipe, needs_program)) break;
        if (write_message(pipe.get(), message)) {
            // A reply above the limit cannot be relayed whole: it counts as a broken connection.
            if (auto reply = read_message(pipe.get())) return *reply;
        }
        close_pipe(pipe);
    }
    return needs_program ? error_reply("Cannot reach Zandrel") : offline_reply(*action);
}

bool ends_session(std::string_view reply) {
    const json parsed = json::parse(reply, nullptr, false);
    if (!parsed.is_object()) return false;
    const auto status = parsed.find("status");
    return status != parsed.end() && status->is_string() && status->get<std::string>() == "limited";
}

void run(int input, int output) {
    platform::UniqueFd pipe;
    while (auto message = read_message(input)) {
        const std::string reply = handle_request(pipe, *message);
        if (!write_message(output, reply) || ends_session(reply)) break;
    }
    close_pipe(pipe);
}

}  // namespace zandrel::native_host
