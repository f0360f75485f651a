#include "gui/platform/SingleInstance.h"

#include <QDir>

#include "platform/session.h"

namespace zandrel::gui {

namespace {
constexpr auto segmentName = "Zandrel_SingleInstance";
}

SingleInstance::SingleInstance() {
    auto dir = platform::runtime_dir();
    if (dir) {
        segment_.setNativeKey(QString::fromStdString((*dir / segmentName).string()));
    } else {
        segment_.setKey(segmentName);
    }
}

bool SingleInstance::claim() {
    // A segment nobody is attached to any more is removed by the last detach: this clears the
    // marker of an instance that was killed, and leaves a living instance's marker alone.
    if (segment_.attach()) segment_.detach();
    return segment_.create(1, QSharedMemory::ReadWrite);
}

}  // namespace zandrel::gui
