#pragma once

#include <cstdint>
#include <string_view>

#include "core/error.h"

// Every error code and every fixed error message the program raises, in one place.
namespace zandrel::core {

namespace code {
inline constexpr int32_t server_unreachable = 1001;  // the probe or the manifest fetch failed
inline constexpr int32_t transfer_failed = 1003;     // a transfer broke off or sent the wrong thing
inline constexpr int32_t size_mismatch = 2004;       // received data does not add up
inline constexpr int32_t cannot_read = 3000;         // cannot create, open or read a file
inline constexpr int32_t cannot_write = 3001;        // cannot write, move or rename a file
inline constexpr int32_t disk_full = 3002;           // no room left on the file's disk
inline constexpr int32_t range_ignored = 4000;       // server answered a range request with the whole file
inline constexpr int32_t invalid_state = 5000;       // the download is not in a state the call needs
inline constexpr int32_t cannot_create_request = 5001;
inline constexpr int32_t cancelled = 5002;
inline constexpr int32_t processing_failed = 5004;  // processing, database, verification or start failure
inline constexpr int32_t cannot_start = 5005;       // a child program could not be started (fork or exec)
inline constexpr int32_t not_found = 5006;          // no download has the id
inline constexpr int32_t already_exists = 5007;     // a download has the id already
inline constexpr int32_t invalid_id = 5008;         // the id is not one the program gives
}  // namespace code

namespace detail_name {
inline constexpr std::string_view read_file_info = "read_file_info";
inline constexpr std::string_view download_segment = "download_segment";
}  // namespace detail_name

// What failed, precisely enough to choose the sentence. Stored by name (KindEntry::name), so the
// values may be reordered; a name is never given a new meaning.
enum class Kind : uint16_t {
    text,  // no kind: the message is the whole text
    // network
    http_not_found,
    http_login_required,
    http_forbidden,
    http_busy,
    http_refused,
    host_not_found,
    cannot_connect,
    proxy_not_found,
    proxy_unreachable,
    timed_out,
    secure_connection_failed,
    certificate_rejected,
    connection_lost,
    transfer_cut_short,
    too_many_redirects,
    empty_reply,
    unsupported_address,
    transfer_failed,
    update_server_unreachable,
    web_page_instead_of_file,
    update_download_failed,
    ytdlp_failed,
    cannot_cut_section,
    file_changed_on_server,
    // size
    size_mismatch,
    // files
    cannot_create_temp_file,
    temp_file_not_own,
    cannot_read_finished_file,
    cannot_make_media_work_folder,
    list_entry_not_found,
    list_entry_not_a_file,
    list_entry_too_large,
    list_entry_foreign_id,
    update_file_open_failed,
    ytdlp_not_found,
    disk_full,
    cannot_write_to_disk,
    cannot_move_finished_file,
    cannot_rename_finished_file,
    cannot_write_list,
    update_file_write_failed,
    ytdlp_update_unpack_failed,
    runtime_folder_unusable,
    runtime_folder_not_private,
    cannot_create_runtime_folder,
    no_data_folder,
    no_config_folder,
    cannot_open_lock_file,
    cannot_lock,
    cannot_write_file,
    cannot_remove_file,
    // server behaviour
    range_ignored,
    // logic and state
    task_not_found,
    task_id_exists,
    invalid_task_id,
    not_downloading,
    not_paused,
    cannot_create_request,
    cancelled,
    image_processing_unavailable,
    database_open_failed,
    database_error,
    database_failed,
    update_list_unreadable,
    update_signature_invalid,
    update_list_invalid,
    update_file_unverified,
    update_start_failed,
    cannot_create_pipe,
    cannot_prepare_ytdlp,
    cannot_start_ytdlp,
    no_program,
    cannot_start_program,
};

// A kind's stored name, its code and its English sentence; %1, %2, ... are its arguments in order.
struct KindEntry {
    Kind kind;
    std::string_view name;
    int32_t code;
    const char* sentence;
};

// The sentences are listed for the catalogues in gui/common/EngineMessages.cpp as well.
inline constexpr KindEntry kinds[] = {
    {Kind::text, "text", 0, ""},
    // network (1xxx); the arguments of an HTTP status are the status, of the others the host
    {Kind::http_not_found, "http_not_found", code::server_unreachable, "The server has no such file (HTTP %1)"},
    {Kind::http_login_required, "http_login_required", code::server_unreachable,
     "The server asks for a user name and password (HTTP %1)"},
    {Kind::http_forbidden, "http_forbidden", code::server_unreachable,
     "The server does not allow this download (HTTP %1)"},
    {Kind::http_busy, "http_busy", code::server_unreachable, "The server is busy or having trouble (HTTP %1)"},
    {Kind::http_refused, "http_refused", code::server_unreachable, "The server refused the request (HTTP %1)"},
    {Kind::host_not_found, "host_not_found", code::server_unreachable, "Could not find the server %1"},
    {Kind::cannot_connect, "cannot_connect", code::server_unreachable, "Could not connect to the server %1"},
    {Kind::proxy_not_found, "proxy_not_found", code::server_unreachable, "Could not find the proxy %1"},
    {Kind::proxy_unreachable, "proxy_unreachable", code::server_unreachable, "Could not connect to the proxy %1"},
    {Kind::timed_out, "timed_out", code::server_unreachable, "The server %1 did not answer in time"},
    {Kind::secure_connection_failed, "secure_connection_failed", code::server_unreachable,
     "Could not make a secure connection to %1"},
    {Kind::certificate_rejected, "certificate_rejected", code::server_unreachable,
     "The certificate of %1 is not trusted"},
    {Kind::connection_lost, "connection_lost", code::server_unreachable, "The connection to %1 broke off"},
    {Kind::transfer_cut_short, "transfer_cut_short", code::server_unreachable,
     "The server %1 ended the transfer early"},
    {Kind::too_many_redirects, "too_many_redirects", code::server_unreachable, "Too many redirects from %1"},
    {Kind::empty_reply, "empty_reply", code::server_unreachable, "The server %1 sent no answer"},
    {Kind::unsupported_address, "unsupported_address", code::server_unreachable,
     "The address is not an http or https link"},
    // %1 the host, %2 libcurl's own words for a failure met too rarely to have a sentence
    {Kind::transfer_failed, "transfer_failed", code::transfer_failed, "The transfer from %1 failed: %2"},
    {Kind::update_server_unreachable, "update_server_unreachable", code::server_unreachable,
     "Cannot connect to the update server"},
    {Kind::web_page_instead_of_file, "web_page_instead_of_file", code::transfer_failed,
     "The site sent a web page instead of the file"},
    {Kind::update_download_failed, "update_download_failed", code::transfer_failed,
     "The update could not be downloaded"},
    {Kind::ytdlp_failed, "ytdlp_failed", code::transfer_failed, "yt-dlp failed"},
    {Kind::cannot_cut_section, "cannot_cut_section", code::processing_failed, "Cannot cut the part out of the video"},
    {Kind::file_changed_on_server, "file_changed_on_server", code::transfer_failed, "The file changed on the server"},
    // size (2xxx)
    {Kind::size_mismatch, "size_mismatch", code::size_mismatch, "Downloaded size does not match"},
    // files (3xxx); %1 is the file or folder
    {Kind::cannot_create_temp_file, "cannot_create_temp_file", code::cannot_read, "Cannot create temp file: %1"},
    {Kind::temp_file_not_own, "temp_file_not_own", code::cannot_write,
     "%1 is no longer the temporary file this download made"},
    {Kind::cannot_read_finished_file, "cannot_read_finished_file", code::cannot_read, "Cannot read finished file"},
    {Kind::cannot_make_media_work_folder, "cannot_make_media_work_folder", code::cannot_write,
     "Cannot create a working folder in the download folder"},
    {Kind::list_entry_not_found, "list_entry_not_found", code::cannot_read, "List entry not found"},
    {Kind::list_entry_not_a_file, "list_entry_not_a_file", code::cannot_read, "List entry is not a regular file"},
    {Kind::list_entry_too_large, "list_entry_too_large", code::cannot_read, "List entry is larger than 1 MiB"},
    {Kind::list_entry_foreign_id, "list_entry_foreign_id", code::cannot_read,
     "List entry has an id the program never gives"},
    {Kind::update_file_open_failed, "update_file_open_failed", code::cannot_read, "Cannot open the update file"},
    {Kind::ytdlp_not_found, "ytdlp_not_found", code::cannot_read, "tools/yt-dlp/yt-dlp not found"},
    {Kind::disk_full, "disk_full", code::disk_full, "The disk is full: %1"},
    {Kind::cannot_write_to_disk, "cannot_write_to_disk", code::cannot_write, "Cannot write to disk"},
    {Kind::cannot_move_finished_file, "cannot_move_finished_file", code::cannot_write, "Cannot move finished file"},
    {Kind::cannot_rename_finished_file, "cannot_rename_finished_file", code::cannot_write,
     "Cannot rename finished file"},
    // %1 (and %2 where there is one) the system's reason
    {Kind::cannot_write_list, "cannot_write_list", code::cannot_write, "Cannot write list: %1"},
    {Kind::update_file_write_failed, "update_file_write_failed", code::cannot_write, "Cannot write the update file"},
    {Kind::ytdlp_update_unpack_failed, "ytdlp_update_unpack_failed", code::cannot_write,
     "Cannot unpack the yt-dlp update"},
    {Kind::runtime_folder_unusable, "runtime_folder_unusable", code::cannot_read,
     "Cannot use the runtime folder %1: %2"},
    {Kind::runtime_folder_not_private, "runtime_folder_not_private", code::cannot_read,
     "The runtime folder %1 is not private to this user"},
    {Kind::cannot_create_runtime_folder, "cannot_create_runtime_folder", code::cannot_write,
     "Cannot create the runtime folder %1: %2"},
    {Kind::no_data_folder, "no_data_folder", code::cannot_write, "No data folder is known"},
    {Kind::no_config_folder, "no_config_folder", code::cannot_write, "No configuration folder is known"},
    {Kind::cannot_open_lock_file, "cannot_open_lock_file", code::cannot_write, "Cannot open the lock file %1: %2"},
    {Kind::cannot_lock, "cannot_lock", code::cannot_write, "Cannot lock %1: %2"},
    {Kind::cannot_write_file, "cannot_write_file", code::cannot_write, "Cannot write %1: %2"},
    {Kind::cannot_remove_file, "cannot_remove_file", code::cannot_write, "Cannot remove %1: %2"},
    // server behaviour (4xxx)
    {Kind::range_ignored, "range_ignored", code::range_ignored, "Server ignored range request"},
    // logic and state (5xxx)
    {Kind::task_not_found, "task_not_found", code::not_found, "Task not found"},
    {Kind::task_id_exists, "task_id_exists", code::already_exists, "Task ID already exists"},
    {Kind::invalid_task_id, "invalid_task_id", code::invalid_id, "Invalid task ID"},
    {Kind::not_downloading, "not_downloading", code::invalid_state, "Not downloading"},
    {Kind::not_paused, "not_paused", code::invalid_state, "Not paused"},
    {Kind::cannot_create_request, "cannot_create_request", code::cannot_create_request, "Cannot create request"},
    {Kind::cancelled, "cancelled", code::cancelled, "Cancelled"},
    {Kind::image_processing_unavailable, "image_processing_unavailable", code::processing_failed,
     "Image processing is not available"},
    // %1 is the database's own words
    {Kind::database_open_failed, "database_open_failed", code::processing_failed,
     "Cannot open the download database: %1"},
    {Kind::database_error, "database_error", code::processing_failed, "Unknown SQLite error"},
    {Kind::database_failed, "database_failed", code::processing_failed, "The download database reported an error: %1"},
    {Kind::update_list_unreadable, "update_list_unreadable", code::processing_failed, "Cannot read the update list"},
    {Kind::update_signature_invalid, "update_signature_invalid", code::processing_failed,
     "The update's signature is not valid"},
    {Kind::update_list_invalid, "update_list_invalid", code::processing_failed, "The update list is not valid"},
    {Kind::update_file_unverified, "update_file_unverified", code::processing_failed,
     "The update file could not be verified"},
    {Kind::update_start_failed, "update_start_failed", code::processing_failed, "Cannot start the update"},
    {Kind::cannot_create_pipe, "cannot_create_pipe", code::processing_failed, "Cannot create pipe"},
    {Kind::cannot_prepare_ytdlp, "cannot_prepare_ytdlp", code::processing_failed, "Cannot prepare yt-dlp"},
    {Kind::cannot_start_ytdlp, "cannot_start_ytdlp", code::processing_failed, "Cannot start yt-dlp"},
    {Kind::no_program, "no_program", code::cannot_start, "No program to start"},
    {Kind::cannot_start_program, "cannot_start_program", code::cannot_start, "Cannot start %1: %2"},
};

// The entry of a kind; the text entry for a value outside the enum.
const KindEntry& kind_entry(Kind kind);
// The entry stored under `name`, or none: a newer program's kind reads as its text.
const KindEntry* kind_named(std::string_view name);

}  // namespace zandrel::core
