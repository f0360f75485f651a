/*
 * Asks logind over D-Bus to power the computer off or suspend it, and turns a failure into a kind
 * that the caller can put into words. Both requests share one helper, which gets the bus, makes
 * one blocking call and logs a failure before returning it. The bus is first reached on a request,
 * so constructing the object contacts nothing.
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

PowerFailure::Kind failureKind(const QString& errorName) {
    // Nobody owns logind's name: not running, or not a systemd system.
    if (errorName == "org.freedesktop.DBus.Error.ServiceUnknown" ||
        errorName == "org.freedesktop.DBus.Error.NameHasNoOwner")
        return PowerFailure::NoService;
    // What logind answers when polkit wants a password it may not ask for, or says no.
    if (errorName == "org.freedesktop.DBus.Error.AccessDenied" ||
        errorName == "org.freedesktop.DBus.Error.InteractiveAuthorizationRequired")
        return PowerFailure::NotAllowed;
    // A timeout lands here too: Qt reports it as an error reply with a name not listed above.
    return PowerFailure::Other;
}

}  // namespace

// The random name keeps two objects from sharing one private connection, which the first
// destructor would otherwise close for both. It stays empty for the system bus, which Qt shares
// across the process and the destructor must leave open.
LogindPower::LogindPower(QString busAddress) : busAddress_(std::move(busAddress)) {
    if (!busAddress_.isEmpty())
        connectionName_ = "zandrel-logind-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

LogindPower::~LogindPower() {
    if (!connectionName_.isEmpty()) QDBusConnection::disconnectFromBus(connectionName_);
}

std::expected<void, PowerFailure> LogindPower::powerOff() { return call("PowerOff", "Shutdown"); }

std::expected<void, PowerFailure> LogindPower::suspend() { return call("Suspend", "Sleep"); }

std::expected<void, PowerFailure> LogindPower::call(const char* method, const char* failure) {
    QDBusConnection bus = busAddress_.isEmpty() ? QDBusConnection::systemBus()
                                                : QDBusConnection::connectToBus(busAddress_, connectionName_);
    if (!bus.isConnected()) {
        const QString detail = bus.lastError().message();
        ZLOG_WRN("{} failed: no connection to the system bus ({})", failure, detail.toStdString());
        return std::unexpected(PowerFailure{PowerFailure::NoBus, detail});
    }
    QDBusMessage message = QDBusMessage::createMethodCall(logindService, logindPath, logindManager, method);
    message << false;  // interactive: never ask for a password in the middle of the night
    // Blocks the calling thread, for up to 15 seconds if no answer comes.
    const QDBusMessage reply = bus.call(message, QDBus::Block, callTimeoutMs);
    if (reply.type() != QDBusMessage::ErrorMessage) return {};
    ZLOG_WRN("{} failed: {} ({})", failure, reply.errorMessage().toStdString(), reply.errorName().toStdString());
    return std::unexpected(PowerFailure{failureKind(reply.errorName()), reply.errorMessage()});
}

}  // namespace zandrel::gui
