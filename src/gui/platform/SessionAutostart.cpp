/*
 * Writes or removes the session's autostart entry for the running executable, passing --tray so
 * that such a start skips the splash; a failure is only logged.
 */
#include "gui/platform/SessionAutostart.h"

#include <QCoreApplication>

#include "engine/util/logger.h"
#include "platform/session.h"

namespace zandrel::gui {

void setStartWithSession(bool enable) {
    const auto result = enable ? platform::write_autostart_entry(QCoreApplication::applicationFilePath().toStdString(),
                                                                 "--tray")
                               : platform::remove_autostart_entry();
    if (!result) ZLOG_WRN("Start with the session: {}", result.error().to_string());
}

}  // namespace zandrel::gui
