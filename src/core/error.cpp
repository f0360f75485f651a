/*
 * Turns an error into text, falling back to its number without a message.
 */
#include "core/error.h"

namespace zandrel::core {

std::string Error::to_string() const {
    if (message.empty()) return std::to_string(code);
    if (detail.empty()) return message;
    return "[" + detail + "] " + message;
}

}  // namespace zandrel::core
