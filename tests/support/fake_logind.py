#!/usr/bin/python3
"""A stand-in for logind's Manager (org.freedesktop.login1) on a private bus, for tests.

    fake_logind.py BUS_ADDRESS CALL_LOG [--refuse]

Writes "READY" on standard output once it owns the name. Each PowerOff or Suspend call appends
"<Method> <interactive>" to CALL_LOG; nothing else happens. With --refuse every call is answered
with org.freedesktop.DBus.Error.AccessDenied, as logind does when polkit says no.
"""
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

MANAGER = "org.freedesktop.login1.Manager"


class AccessDenied(dbus.exceptions.DBusException):
    _dbus_error_name = "org.freedesktop.DBus.Error.AccessDenied"


class Manager(dbus.service.Object):
    def __init__(self, bus, log, refuse):
        super().__init__(bus, "/org/freedesktop/login1")
        self.log = log
        self.refuse = refuse

    def record(self, method, interactive):
        with open(self.log, "a") as out:
            out.write("%s %s\n" % (method, "true" if interactive else "false"))
        if self.refuse:
            raise AccessDenied("Interactive authentication required.")

    @dbus.service.method(MANAGER, in_signature="b", out_signature="")
    def PowerOff(self, interactive):
        self.record("PowerOff", interactive)

    @dbus.service.method(MANAGER, in_signature="b", out_signature="")
    def Suspend(self, interactive):
        self.record("Suspend", interactive)


def main():
    address, log = sys.argv[1], sys.argv[2]
    refuse = "--refuse" in sys.argv[3:]
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.bus.BusConnection(address)
    name = dbus.service.BusName("org.freedesktop.login1", bus)
    manager = Manager(bus, log, refuse)
    print("READY", flush=True)
    GLib.MainLoop().run()
    del name, manager


if __name__ == "__main__":
    main()
