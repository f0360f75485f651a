#pragma once

#include <QString>

namespace zandrel::gui {

// Powers the computer off or suspends it through logind's Manager on a D-Bus bus. The system
// bus is the real one; any other address (a test's private bus) is reached instead of it.
class LogindPower {
public:
    // An empty address means the system bus.
    explicit LogindPower(QString busAddress = {});
    ~LogindPower();
    LogindPower(const LogindPower&) = delete;
    LogindPower& operator=(const LogindPower&) = delete;

    // PowerOff(false) and Suspend(false): no interactive authentication. A refusal or an error
    // is logged; the program keeps running.
    void powerOff();
    void suspend();

private:
    void call(const char* method, const char* failure);

    QString busAddress_;
    QString connectionName_;
};

}  // namespace zandrel::gui
