#pragma once

#include <QString>

#include <expected>

namespace zandrel::gui {

// Why logind did not power off or suspend the computer.
struct PowerFailure {
    enum Kind {
        NoBus,       // no connection to the bus
        NoService,   // nobody answers for logind on it
        NotAllowed,  // logind (polkit) refused this user
        Other,       // anything else; `detail` says what
    } kind = Other;
    QString detail;  // the bus's own words, for the log
};

// Powers the computer off or suspends it through logind's Manager on a D-Bus bus. The system
// bus is the real one; any other address (a test's private bus) is reached instead of it.
class LogindPower {
public:
    // An empty address means the system bus.
    explicit LogindPower(QString busAddress = {});
    ~LogindPower();
    LogindPower(const LogindPower&) = delete;
    LogindPower& operator=(const LogindPower&) = delete;

    // PowerOff(false) and Suspend(false): no interactive authentication. A failure is logged and
    // returned; the program keeps running.
    std::expected<void, PowerFailure> powerOff();
    std::expected<void, PowerFailure> suspend();

private:
    std::expected<void, PowerFailure> call(const char* method, const char* failure);

    QString busAddress_;
    QString connectionName_;
};

}  // namespace zandrel::gui
