// The sentences of the engine's failures (core/error_codes.h) and the media run's notices
// (engine/media/media_output.h), listed so that the translation tools offer them in the "Engine"
// context; translateEngineError and translateEngineMessage look them up at run time. A test checks
// that the list and the engine agree.
#include <QtGlobal>

#include "gui/language/Languages.h"

namespace zandrel::gui {

namespace {

// QT_TRANSLATE_NOOP leaves the literal as it is, so the array holds the English source texts and
// nothing is translated when it is built. lupdate reads the literals from the source, which is why
// each entry is spelled out whole instead of being put together from parts. A catalogue lookup
// goes by context and exact text: if one character differs between an entry here and the sentence
// the engine uses, the lookup finds nothing and Qt gives back the English text. The context must
// stay "Engine" in each line for the same reason.
const char* const messages[] = {
    QT_TRANSLATE_NOOP("Engine", "The server has no such file (HTTP %1)"),
    QT_TRANSLATE_NOOP("Engine", "The server asks for a user name and password (HTTP %1)"),
    QT_TRANSLATE_NOOP("Engine", "The server does not allow this download (HTTP %1)"),
    QT_TRANSLATE_NOOP("Engine", "The server is busy or having trouble (HTTP %1)"),
    QT_TRANSLATE_NOOP("Engine", "The server refused the request (HTTP %1)"),
    QT_TRANSLATE_NOOP("Engine", "Could not find the server %1"),
    QT_TRANSLATE_NOOP("Engine", "Could not connect to the server %1"),
    QT_TRANSLATE_NOOP("Engine", "Could not find the proxy %1"),
    QT_TRANSLATE_NOOP("Engine", "Could not connect to the proxy %1"),
    QT_TRANSLATE_NOOP("Engine", "The server %1 did not answer in time"),
    QT_TRANSLATE_NOOP("Engine", "Could not make a secure connection to %1"),
    QT_TRANSLATE_NOOP("Engine", "The certificate of %1 is not trusted"),
    QT_TRANSLATE_NOOP("Engine", "The connection to %1 broke off"),
    QT_TRANSLATE_NOOP("Engine", "The server %1 ended the transfer early"),
    QT_TRANSLATE_NOOP("Engine", "Too many redirects from %1"),
    QT_TRANSLATE_NOOP("Engine", "The server %1 sent no answer"),
    QT_TRANSLATE_NOOP("Engine", "The address is not an http or https link"),
    QT_TRANSLATE_NOOP("Engine", "The transfer from %1 failed: %2"),
    QT_TRANSLATE_NOOP("Engine", "Cannot connect to the update server"),
    QT_TRANSLATE_NOOP("Engine", "The site sent a web page instead of the file"),
    QT_TRANSLATE_NOOP("Engine", "The update could not be downloaded"),
    QT_TRANSLATE_NOOP("Engine", "yt-dlp failed"),
    QT_TRANSLATE_NOOP("Engine", "Cannot cut the part out of the video"),
    QT_TRANSLATE_NOOP("Engine", "The file changed on the server"),
    QT_TRANSLATE_NOOP("Engine", "Downloaded size does not match"),
    QT_TRANSLATE_NOOP("Engine", "Cannot create temp file: %1"),
    QT_TRANSLATE_NOOP("Engine", "%1 is no longer the temporary file this download made"),
    QT_TRANSLATE_NOOP("Engine", "Cannot read finished file"),
    QT_TRANSLATE_NOOP("Engine", "Cannot create a working folder in the download folder"),
    QT_TRANSLATE_NOOP("Engine", "List entry not found"),
    QT_TRANSLATE_NOOP("Engine", "List entry is not a regular file"),
    QT_TRANSLATE_NOOP("Engine", "List entry is larger than 1 MiB"),
    QT_TRANSLATE_NOOP("Engine", "List entry has an id the program never gives"),
    QT_TRANSLATE_NOOP("Engine", "Cannot open the update file"),
    QT_TRANSLATE_NOOP("Engine", "tools/yt-dlp/yt-dlp not found"),
    QT_TRANSLATE_NOOP("Engine", "The disk is full: %1"),
    QT_TRANSLATE_NOOP("Engine", "Cannot write to disk"),
    QT_TRANSLATE_NOOP("Engine", "Cannot move finished file"),
    QT_TRANSLATE_NOOP("Engine", "Cannot rename finished file"),
    QT_TRANSLATE_NOOP("Engine", "Cannot write list: %1"),
    QT_TRANSLATE_NOOP("Engine", "Cannot write the update file"),
    QT_TRANSLATE_NOOP("Engine", "Cannot unpack the yt-dlp update"),
    QT_TRANSLATE_NOOP("Engine", "Cannot use the runtime folder %1: %2"),
    QT_TRANSLATE_NOOP("Engine", "The runtime folder %1 is not private to this user"),
    QT_TRANSLATE_NOOP("Engine", "Cannot create the runtime folder %1: %2"),
    QT_TRANSLATE_NOOP("Engine", "No data folder is known"),
    QT_TRANSLATE_NOOP("Engine", "No configuration folder is known"),
    QT_TRANSLATE_NOOP("Engine", "Cannot open the lock file %1: %2"),
    QT_TRANSLATE_NOOP("Engine", "Cannot lock %1: %2"),
    QT_TRANSLATE_NOOP("Engine", "Cannot write %1: %2"),
    QT_TRANSLATE_NOOP("Engine", "Cannot remove %1: %2"),
    QT_TRANSLATE_NOOP("Engine", "Server ignored range request"),
    QT_TRANSLATE_NOOP("Engine", "Task not found"),
    QT_TRANSLATE_NOOP("Engine", "Task ID already exists"),
    QT_TRANSLATE_NOOP("Engine", "Invalid task ID"),
    QT_TRANSLATE_NOOP("Engine", "Not downloading"),
    QT_TRANSLATE_NOOP("Engine", "Not paused"),
    QT_TRANSLATE_NOOP("Engine", "Cannot create request"),
    QT_TRANSLATE_NOOP("Engine", "Cancelled"),
    QT_TRANSLATE_NOOP("Engine", "Image processing is not available"),
    QT_TRANSLATE_NOOP("Engine", "Cannot open the download database: %1"),
    QT_TRANSLATE_NOOP("Engine", "Unknown SQLite error"),
    QT_TRANSLATE_NOOP("Engine", "The download database reported an error: %1"),
    QT_TRANSLATE_NOOP("Engine", "Cannot read the update list"),
    QT_TRANSLATE_NOOP("Engine", "The update's signature is not valid"),
    QT_TRANSLATE_NOOP("Engine", "The update list is not valid"),
    QT_TRANSLATE_NOOP("Engine", "The update file could not be verified"),
    QT_TRANSLATE_NOOP("Engine", "Cannot start the update"),
    QT_TRANSLATE_NOOP("Engine", "Cannot create pipe"),
    QT_TRANSLATE_NOOP("Engine", "Cannot prepare yt-dlp"),
    QT_TRANSLATE_NOOP("Engine", "Cannot start yt-dlp"),
    QT_TRANSLATE_NOOP("Engine", "No program to start"),
    QT_TRANSLATE_NOOP("Engine", "Cannot start %1: %2"),
    QT_TRANSLATE_NOOP("Engine",
                      "Subtitles in the chosen language were not available, the video's own language was added"),
    QT_TRANSLATE_NOOP("Engine", "No subtitles were available for this video"),
};

}  // namespace

// Hands out a view of the array, not a copy. The array has static storage, so the span and the
// pointers in it stay valid for the whole run and the caller frees nothing. The length comes from
// the array type, so a new entry needs no count changed here. The texts are the untranslated
// sources with %1 and %2 still in place: a lookup has to use them in that form and fill in the
// values afterwards, since a sentence with "HTTP 404" already in it would match no entry. The
// array itself is private to this file, which leaves this function as the way to reach it.
std::span<const char* const> engineMessages() { return messages; }

}  // namespace zandrel::gui
