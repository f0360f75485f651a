// The engine's English messages, listed so that the translation tools offer them in the "Engine"
// context; translateEngineMessage looks them up at run time.
#include <QtGlobal>

namespace zandrel::gui {

// QT_TRANSLATE_NOOP leaves a text as it is and only marks it, so the array does no work at run
// time, and maybe_unused silences the warning about that. The English text is itself the lookup
// key: an entry must match the engine's message letter by letter. Qt returns the source text when
// it finds no entry, so a message reworded in the engine alone would appear in English.
[[maybe_unused]] static const char* const engineMessages[] = {
    QT_TRANSLATE_NOOP("Engine", "Starting download"),
    QT_TRANSLATE_NOOP("Engine", "Detecting file info"),
    QT_TRANSLATE_NOOP("Engine", "Downloading"),
    QT_TRANSLATE_NOOP("Engine", "Paused by user"),
    QT_TRANSLATE_NOOP("Engine", "Paused"),
    QT_TRANSLATE_NOOP("Engine", "Download complete"),
    QT_TRANSLATE_NOOP("Engine", "Cancelled by user"),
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
};

}  // namespace zandrel::gui
