#pragma once

#include <cstdint>
#include <string_view>

// Every error code and every fixed error message the program raises, in one place.
namespace zandrel::core {

namespace code {
inline constexpr int32_t server_unreachable = 1001;  // probe or manifest fetch failed
inline constexpr int32_t transfer_failed = 1003;     // a transfer broke off or sent the wrong thing
inline constexpr int32_t size_mismatch = 2004;       // received data does not add up
inline constexpr int32_t cannot_read = 3000;         // cannot create, open or read a file
inline constexpr int32_t cannot_write = 3001;        // cannot write, move or rename a file
inline constexpr int32_t range_ignored = 4000;       // server answered a range request with the whole file
inline constexpr int32_t invalid_state = 5000;       // not found, already exists or wrong state
inline constexpr int32_t cannot_create_request = 5001;
inline constexpr int32_t cancelled = 5002;
inline constexpr int32_t processing_failed = 5004;  // processing, database, verification or start failure
inline constexpr int32_t cannot_start = 5005;       // a child program could not be started (fork or exec)
}  // namespace code

namespace detail_name {
inline constexpr std::string_view read_file_info = "read_file_info";
inline constexpr std::string_view download_segment = "download_segment";
}  // namespace detail_name

namespace msg {
// network (1xxx)
inline constexpr std::string_view http_status_format = "HTTP {}";
inline constexpr std::string_view update_server_unreachable = "Güncelleme sunucusuna bağlanılamadı";
inline constexpr std::string_view web_page_instead_of_file = "Site dosya yerine web sayfası gönderdi";
inline constexpr std::string_view update_download_failed = "Güncelleme indirilemedi";
inline constexpr std::string_view ytdlp_failed = "yt-dlp failed";
inline constexpr std::string_view cannot_cut_section = "Cannot cut the part out of the video";
inline constexpr std::string_view file_changed_on_server = "The file changed on the server";
// size (2xxx)
inline constexpr std::string_view size_mismatch = "Downloaded size does not match";
// files (3xxx)
inline constexpr std::string_view cannot_create_temp_file = "Cannot create temp file: ";  // + path
inline constexpr std::string_view cannot_read_finished_file = "Cannot read finished file";
inline constexpr std::string_view cannot_make_media_work_folder =
    "Cannot create a working folder in the download folder";
inline constexpr std::string_view list_entry_not_found = "List entry not found";
inline constexpr std::string_view list_entry_not_a_file = "List entry is not a regular file";
inline constexpr std::string_view list_entry_too_large = "List entry is larger than 1 MiB";
inline constexpr std::string_view list_entry_foreign_id = "List entry has an id the program never gives";
inline constexpr std::string_view update_file_open_failed = "Güncelleme dosyası açılamadı";
inline constexpr std::string_view ytdlp_not_found = "tools/yt-dlp/yt-dlp not found";
inline constexpr std::string_view cannot_write_to_disk = "Cannot write to disk";
inline constexpr std::string_view cannot_move_finished_file = "Cannot move finished file";
inline constexpr std::string_view cannot_rename_finished_file = "Cannot rename finished file";
inline constexpr std::string_view cannot_write_list = "Cannot write list";
inline constexpr std::string_view update_file_write_failed = "Güncelleme dosyası yazılamadı";
inline constexpr std::string_view ytdlp_update_unpack_failed = "yt-dlp güncellemesi açılamadı";
// server behaviour (4xxx)
inline constexpr std::string_view range_ignored = "Server ignored range request";
// logic and state (5xxx)
inline constexpr std::string_view task_not_found = "Task not found";
inline constexpr std::string_view task_id_exists = "Task ID already exists";
inline constexpr std::string_view invalid_task_id = "Invalid task ID";
inline constexpr std::string_view not_downloading = "Not downloading";
inline constexpr std::string_view not_paused = "Not paused";
inline constexpr std::string_view cannot_create_request = "Cannot create request";
inline constexpr std::string_view cancelled = "Cancelled";
inline constexpr std::string_view image_processing_unavailable = "Image processing is not available";
inline constexpr std::string_view sqlite_open_failed_format = "SQLite open failed: {}";
inline constexpr std::string_view sqlite_unknown_error = "Unknown SQLite error";
inline constexpr std::string_view update_list_unreadable = "Güncelleme listesi okunamadı";
inline constexpr std::string_view update_signature_invalid = "Güncelleme imzası geçersiz";
inline constexpr std::string_view update_list_invalid = "Güncelleme listesi geçersiz";
inline constexpr std::string_view update_file_unverified = "Güncelleme dosyası doğrulanamadı";
inline constexpr std::string_view update_start_failed = "Güncelleme başlatılamadı";
inline constexpr std::string_view cannot_create_pipe = "Cannot create pipe";
inline constexpr std::string_view cannot_prepare_ytdlp = "Cannot prepare yt-dlp";
inline constexpr std::string_view cannot_start_ytdlp = "Cannot start yt-dlp";
}  // namespace msg

}  // namespace zandrel::core
