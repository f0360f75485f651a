#pragma once

#include <cstddef>
#include <string_view>
#include <type_traits>

#include "engine/record/download_info.h"

namespace zandrel::engine {

// How a record's field is held in its list file.
enum class ListForm : uint8_t {
    none,              // never stored: a secret or a value of one run
    required,          // a text the entry is not valid without
    plain,             // the record's default when missing
    address,           // plain; ill-formed UTF-8 is percent-encoded when written
    required_address,  // required, and written as an address
    state,             // the state's number; one outside the enum reads as Pending
    moment,            // whole seconds, with the exact ticks beside them under "<key>_ticks"
    seconds,           // whole seconds; only a time after the epoch is read back
    failure,           // the error's English text under the key, its code, kind and arguments under "error"
};

// One field of DownloadInfo: its list-file key, where it is in the record and how it is stored.
template <typename M>
struct DownloadField {
    const char* key;
    M DownloadInfo::*member;
    ListForm form;
};
// Spelled out: clang 14 does not deduce an aggregate's arguments by itself.
template <typename M>
DownloadField(const char*, M DownloadInfo::*, ListForm) -> DownloadField<M>;

// Calls `visit` with every field of the record but its segment plan, in the order the list file
// is read. A new field is added here and nowhere else: the copy, the list file's writer and its
// reader walk this list.
template <typename Visit>
constexpr void for_each_download_field(Visit&& visit) {
    using F = DownloadInfo;
    using enum ListForm;
    visit(DownloadField{"id", &F::id, required});
    visit(DownloadField{"url", &F::url, required_address});
    visit(DownloadField{"referer", &F::referer, address});
    visit(DownloadField{"user_agent", &F::user_agent, plain});
    visit(DownloadField{"cookies", &F::cookies, none});
    visit(DownloadField{"auth", &F::auth, none});
    visit(DownloadField{"origin", &F::origin, address});
    visit(DownloadField{"output_path", &F::output_path, plain});
    visit(DownloadField{"output_is_folder", &F::output_is_folder, plain});
    visit(DownloadField{"temp_path", &F::temp_path, plain});
    visit(DownloadField{"temp_identity", &F::temp_identity, plain});
    visit(DownloadField{"output_identity", &F::output_identity, plain});
    visit(DownloadField{"suggested_filename", &F::suggested_filename, plain});
    visit(DownloadField{"media_format", &F::media_format, plain});
    visit(DownloadField{"media_section", &F::media_section, plain});
    visit(DownloadField{"notice", &F::notice, plain});
    visit(DownloadField{"media_full_size", &F::media_full_size, plain});
    visit(DownloadField{"image_format", &F::image_format, plain});
    visit(DownloadField{"remove_background", &F::remove_background, plain});
    visit(DownloadField{"sort_by_type", &F::sort_by_type, plain});
    visit(DownloadField{"smart_speed", &F::smart_speed, plain});
    visit(DownloadField{"subtitles", &F::subtitles, plain});
    visit(DownloadField{"subtitle_lang", &F::subtitle_lang, plain});
    visit(DownloadField{"embed_subtitles", &F::embed_subtitles, plain});
    visit(DownloadField{"open_when_done", &F::open_when_done, plain});
    visit(DownloadField{"total_size", &F::total_size, plain});
    visit(DownloadField{"downloaded", &F::downloaded, plain});
    visit(DownloadField{"etag", &F::etag, plain});
    visit(DownloadField{"last_modified", &F::last_modified, plain});
    visit(DownloadField{"content_type", &F::content_type, plain});
    visit(DownloadField{"supports_range", &F::supports_range, plain});
    visit(DownloadField{"segment_count", &F::segment_count, plain});
    visit(DownloadField{"dynamic_segmentation", &F::dynamic_segmentation, plain});
    visit(DownloadField{"state", &F::state, state});
    visit(DownloadField{"error_message", &F::error, failure});
    visit(DownloadField{"speed_limit", &F::speed_limit, plain});
    visit(DownloadField{"retry_count", &F::retry_count, none});
    visit(DownloadField{"created_at", &F::created_at, moment});
    visit(DownloadField{"started_at", &F::started_at, none});
    visit(DownloadField{"completed_at", &F::completed_at, seconds});
    visit(DownloadField{"speed_sampled_at", &F::speed_sampled_at, none});
}

namespace detail {

// Converts to any member type: counts the members an aggregate initializer takes.
struct AnyMember {
    template <typename T>
    operator T() const;  // NOLINT: implicit by design
};

template <typename T, typename... Args>
constexpr size_t member_count() {
    if constexpr (requires { T{Args{}..., AnyMember{}}; }) {
        return member_count<T, Args..., AnyMember>();
    } else {
        return sizeof...(Args);
    }
}

constexpr size_t listed_fields() {
    size_t count = 0;
    for_each_download_field([&count](auto) { ++count; });
    return count;
}

}  // namespace detail

// Every member but the segment plan is in the list above.
static_assert(detail::member_count<DownloadInfo>() == detail::listed_fields() + 1,
              "a field of DownloadInfo is missing from for_each_download_field");

}  // namespace zandrel::engine
