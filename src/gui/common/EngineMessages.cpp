// The engine's fixed messages (core/error_codes.h and the state texts of engine/record/download_info.h)
// and libcurl's commonest failure texts, listed so that the translation tools offer them in the
// "Engine" context; translateEngineMessage looks them up at run time. A test checks that none of the
// engine's own is missing.
#include <QtGlobal>

#include "gui/language/Languages.h"

namespace zandrel::gui {

namespace {

const char* const messages[] = {
    QT_TRANSLATE_NOOP("Engine", "Starting download"),
    QT_TRANSLATE_NOOP("Engine", "Detecting file info"),
    QT_TRANSLATE_NOOP("Engine", "Downloading"),
    QT_TRANSLATE_NOOP("Engine", "Paused by user"),
    QT_TRANSLATE_NOOP("Engine", "Paused"),
    QT_TRANSLATE_NOOP("Engine", "Download complete"),
    QT_TRANSLATE_NOOP("Engine", "Cancelled by user"),
    QT_TRANSLATE_NOOP("Engine", "Görsel işleniyor"),
    QT_TRANSLATE_NOOP("Engine", "Cancelled"),
    QT_TRANSLATE_NOOP("Engine", "Downloaded size does not match"),
    QT_TRANSLATE_NOOP("Engine", "Cannot read finished file"),
    QT_TRANSLATE_NOOP("Engine", "Cannot write to disk"),
    QT_TRANSLATE_NOOP("Engine", "Cannot move finished file"),
    QT_TRANSLATE_NOOP("Engine", "Cannot rename finished file"),
    QT_TRANSLATE_NOOP("Engine", "Server ignored range request"),
    QT_TRANSLATE_NOOP("Engine", "The file changed on the server"),
    QT_TRANSLATE_NOOP("Engine", "Task not found"),
    QT_TRANSLATE_NOOP("Engine", "Task ID already exists"),
    QT_TRANSLATE_NOOP("Engine", "Not downloading"),
    QT_TRANSLATE_NOOP("Engine", "Not paused"),
    QT_TRANSLATE_NOOP("Engine", "Cannot create request"),
    QT_TRANSLATE_NOOP("Engine", "Image processing is not available"),
    QT_TRANSLATE_NOOP("Engine", "Invalid task ID"),
    QT_TRANSLATE_NOOP("Engine", "Site dosya yerine web sayfası gönderdi"),
    QT_TRANSLATE_NOOP("Engine", "yt-dlp failed"),
    QT_TRANSLATE_NOOP("Engine", "tools/yt-dlp/yt-dlp not found"),
    QT_TRANSLATE_NOOP("Engine", "Cannot prepare yt-dlp"),
    QT_TRANSLATE_NOOP("Engine", "Cannot start yt-dlp"),
    QT_TRANSLATE_NOOP("Engine", "Cannot create pipe"),
    QT_TRANSLATE_NOOP("Engine", "Cannot cut the part out of the video"),
    QT_TRANSLATE_NOOP("Engine", "Cannot create a working folder in the download folder"),
    QT_TRANSLATE_NOOP("Engine", "List entry not found"),
    QT_TRANSLATE_NOOP("Engine", "List entry is not a regular file"),
    QT_TRANSLATE_NOOP("Engine", "List entry is larger than 1 MiB"),
    QT_TRANSLATE_NOOP("Engine", "List entry has an id the program never gives"),
    QT_TRANSLATE_NOOP("Engine", "Cannot write list"),
    QT_TRANSLATE_NOOP("Engine", "Unknown SQLite error"),
    QT_TRANSLATE_NOOP("Engine", "Güncelleme sunucusuna bağlanılamadı"),
    QT_TRANSLATE_NOOP("Engine", "Güncelleme indirilemedi"),
    QT_TRANSLATE_NOOP("Engine", "Güncelleme dosyası açılamadı"),
    QT_TRANSLATE_NOOP("Engine", "Güncelleme dosyası yazılamadı"),
    QT_TRANSLATE_NOOP("Engine", "yt-dlp güncellemesi açılamadı"),
    QT_TRANSLATE_NOOP("Engine", "Güncelleme listesi okunamadı"),
    QT_TRANSLATE_NOOP("Engine", "Güncelleme imzası geçersiz"),
    QT_TRANSLATE_NOOP("Engine", "Güncelleme listesi geçersiz"),
    QT_TRANSLATE_NOOP("Engine", "Güncelleme dosyası doğrulanamadı"),
    QT_TRANSLATE_NOOP("Engine", "Güncelleme başlatılamadı"),
    // libcurl's texts for the transfer failures a user meets most; the others stay as libcurl says.
    QT_TRANSLATE_NOOP("Engine", "Unsupported protocol"),
    QT_TRANSLATE_NOOP("Engine", "Couldn't resolve proxy name"),
    QT_TRANSLATE_NOOP("Engine", "Couldn't resolve host name"),
    QT_TRANSLATE_NOOP("Engine", "Couldn't connect to server"),
    QT_TRANSLATE_NOOP("Engine", "Transferred a partial file"),
    QT_TRANSLATE_NOOP("Engine", "Timeout was reached"),
    QT_TRANSLATE_NOOP("Engine", "SSL connect error"),
    QT_TRANSLATE_NOOP("Engine", "Number of redirects hit maximum amount"),
    QT_TRANSLATE_NOOP("Engine", "Server returned nothing (no headers, no data)"),
    QT_TRANSLATE_NOOP("Engine", "Failure when receiving data from the peer"),
    QT_TRANSLATE_NOOP("Engine", "SSL peer certificate or SSH remote key was not OK"),
};

}  // namespace

std::span<const char* const> engineMessages() { return messages; }

}  // namespace zandrel::gui
