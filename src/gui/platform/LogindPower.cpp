/*
 * Sends logind a power-off or suspend request over D-Bus and logs a failure instead of returning
 * it. Both public requests go through call, which gets its connection only when it is needed.
 */
#include "gui/platform/LogindPower.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QUuid>

#include "engine/util/logger.h"

namespace zandrel::gui {
namespace {

constexpr const char* logindService = "org.freedesktop.login1";
constexpr const char* logindPath = "/org/freedesktop/login1";
constexpr const char* logindManager = "org.freedesktop.login1.Manager";
constexpr int callTimeoutMs = 15000;

}  // namespace

// Tests the member because the parameter has already been moved from. The random name keeps two
// objects from sharing or closing each other's private connection.
LogindPower::LogindPower(QString busAddress) : busAddress_(std::move(busAddress)) {
    if (!busAddress_.isEmpty())
        connectionName_ = "zandrel-logind-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

LogindPower::~LogindPower() {
    // An empty name means the system bus, which Qt shares across the program, so it is left open.
    if (!connectionName_.isEmpty()) QDBusConnection::disconnectFromBus(connectionName_);
}

void LogindPower::powerOff() { call("PowerOff", "Shutdown"); }

void LogindPower::suspend() { call("Suspend", "Sleep"); }

void LogindPower::call(const char* method, const char* failure) {
    QDBusConnection bus = busAddress_.isEmpty() ? QDBusConnection::systemBus()
                                                : QDBusConnection::connectToBus(busAddress_, connectionName_);
    if (!bus.isConnected()) {
        ZLOG_WRN("{} failed: no connection to the system bus ({})", failure, bus.lastError().message().toStdString());
        return;
    }
    QDBusMessage message = QDBusMessage::createMethodCall(logindService, logindPath, logindManager, method);
    message << false;  // interactive: never ask for a password in the middle of the night
    // Blocks the calling thread for up to 15 seconds; a timeout also arrives as an error message.
    const QDBusMessage reply = bus.call(message, QDBus::Block, callTimeoutMs);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        ZLOG_WRN("{} failed: {} ({})", failure, reply.errorMessage().toStdString(), reply.errorName().toStdString());
    }
}

}  // namespace zandrel::gui
