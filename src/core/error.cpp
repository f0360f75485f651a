/*
 * Builds errors from the kinds table: error_of finds the kind's row, fills its sentence with the
 * arguments and keeps both in the Error.
 */
#include "core/error.h"

#include "core/error_codes.h"

namespace zandrel::core {

std::string Error::to_string() const {
    if (message.empty()) return std::to_string(code);
    if (detail.empty()) return message;
    return "[" + detail + "] " + message;
}

std::string fill_sentence(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // A marker has one digit, so %10 is argument 1 followed by "0"; %0 or a trailing % is
        // copied unchanged.
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto n = static_cast<size_t>(pattern[i + 1] - '1');
            if (n < args.size()) {
                // Appended text is not scanned again, so a path containing "%2" stays literal.
                out += args[n];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

Error error_of(Kind kind, std::vector<std::string> args, std::string_view detail, int32_t code) {
    const KindEntry& entry = kind_entry(kind);
    std::string message = fill_sentence(entry.sentence, args);
    // args may be moved only now, after the sentence was filled from it.
    return Error{code != 0 ? code : entry.code, std::move(message), std::string(detail), kind, std::move(args)};
}

const KindEntry& kind_entry(Kind kind) {
    for (const KindEntry& entry : kinds) {
        if (entry.kind == kind) return entry;
    }
    // Relies on the text row staying first in the table.
    return kinds[0];
}

const KindEntry* kind_named(std::string_view name) {
    for (const KindEntry& entry : kinds) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

}  // namespace zandrel::core
