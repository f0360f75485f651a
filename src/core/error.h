#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <version>

#if defined(__cpp_lib_expected)
#include <expected>
#else
#include "core/expected_compat.h"
#endif

namespace zandrel::core {

// One failure of an engine operation. Plain value; copied and moved freely.
struct Error {
    int32_t code = 0;
    std::string message;  // human-readable, may be empty
    std::string detail;   // the failing operation's name, or empty

    // Text for users and logs: the bare code without a message, the message
    // without a detail, else "[detail] message".
    std::string to_string() const;
};

// Every fallible operation returns its value (or nothing) or one Error.
template <typename T = void>
using Result = std::expected<T, Error>;

// A failed result that converts to any Result<T>.
inline std::unexpected<Error> make_error(int32_t code, std::string_view message = {}, std::string_view detail = {}) {
    return std::unexpected<Error>(Error{code, std::string(message), std::string(detail)});
}

}  // namespace zandrel::core
