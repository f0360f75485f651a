#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/unique_fd.h"

// The native-messaging host: relays the browser extension's framed JSON messages between its
// standard input and output and the running program's local socket, starts the program when a
// request needs it, and answers by itself when the program cannot be reached.
namespace zandrel::native_host {

// The largest frame body read, from standard input or from the program; one of exactly this size is accepted.
inline constexpr size_t max_message_size = 1'048'576;
// How long a connection waits for a server whose backlog is full, once per opening.
inline constexpr std::chrono::milliseconds busy_wait{2000};
// After starting the program: check for its socket every 200 ms, 75 times (15 s in all).
inline constexpr std::chrono::milliseconds start_poll_interval{200};
inline constexpr int start_polls = 75;
// A request that fails on a broken connection is sent once more on a new one.
inline constexpr int attempts_per_request = 2;
// The program's file, in the host's own folder.
inline constexpr std::string_view main_program_name = "zandrel";

// One frame's body from `fd`; nothing at the end of input, on a read error, or when the frame
// announces more than max_message_size bytes (then nothing more is read).
std::optional<std::string> read_message(int fd);

// Writes every byte, repeating after short writes; false on a failed write or one of 0 bytes.
bool write_all(int fd, const char* bytes, size_t count);

// One frame: the body's length as 4 bytes little-endian, then the body.
bool write_message(int fd, std::string_view body);

// The actions for which the host starts the program when it is not running.
bool needs_main_program(std::string_view action);

// What the host answers for `action` when the program cannot be reached.
std::string offline_reply(std::string_view action);

// Connects `pipe` to the program's socket unless it is open already. A server that runs as
// another user is closed at once, before anything is sent to it, and counts as no server.
bool connect_pipe(platform::UniqueFd& pipe);
void close_pipe(platform::UniqueFd& pipe);

// Starts the program from the host's folder, detached in a session of its own, without
// arguments, with standard streams on /dev/null; the host does not wait for it.
bool start_main_program();

// The reply to one message from the browser: the program's reply bytes as they came, or the
// host's own. `message` goes to the program byte for byte as the browser sent it.
std::string handle_request(platform::UniqueFd& pipe, const std::string& message);

// True for a reply whose "status" is "limited": the browser integration is off and the host ends.
bool ends_session(std::string_view reply);

// The message loop between `input` and `output`; returns when the browser is gone, the output
// fails, or the integration is off.
void run(int input, int output);

}  // namespace zandrel::native_host
