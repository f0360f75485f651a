#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>
#include <version>

#if defined(__cpp_lib_expected)
#include <expected>
#else
#include "core/expected_compat.h"
#endif

namespace zandrel::core {

enum class Kind : uint16_t;

// One failure of an engine operation. Plain value; copied and moved freely.
//
// `kind` names the failure precisely enough to pick its sentence, `args` fill that sentence's
// %1, %2, ... (a path, a host, a status), so that the interface words it in the user's language
// without reading `message`. `message` is the English sentence, for logs and for older list
// readers; with Kind::text it is all there is (another program's words, or an older list file's).
struct Error {
    int32_t code = 0;
    std::string message;  // human-readable, may be empty
    std::string detail;   // the failing operation's name, or empty
    Kind kind{};          // Kind::text unless made from a kind
    std::vector<std::string> args;

    // Text for users and logs: the bare code without a message, the message
    // without a detail, else "[detail] message".
    std::string to_string() const;
    bool empty() const { return code == 0 && message.empty(); }
    bool operator==(const Error&) const = default;
};

// Every fallible operation returns its value (or nothing) or one Error.
template <typename T = void>
using Result = std::expected<T, Error>;

// A failed result that converts to any Result<T>, for a text that has no kind of its own.
inline std::unexpected<Error> make_error(int32_t code, std::string_view message = {}, std::string_view detail = {}) {
    return std::unexpected<Error>(Error{code, std::string(message), std::string(detail), Kind{}, {}});
}

// The error of a kind, with its code and its English sentence filled from `args`; `code` 0 takes
// the kind's own code (a network kind's code says where it happened instead).
Error error_of(Kind kind, std::vector<std::string> args = {}, std::string_view detail = {}, int32_t code = 0);

// A failed result of a kind, as error_of makes it.
inline std::unexpected<Error> fail(Kind kind, std::vector<std::string> args = {}, std::string_view detail = {},
                                   int32_t code = 0) {
    return std::unexpected<Error>(error_of(kind, std::move(args), detail, code));
}

// `pattern` with %1..%9 replaced by `args` in one pass; a missing argument leaves its marker.
std::string fill_sentence(std::string_view pattern, const std::vector<std::string>& args);

}  // namespace zandrel::core
