"""GNOME Shell seen from the outside, through its own D-Bus interfaces on the session bus: pictures
of the screen (org.gnome.Shell.Screenshot), its windows (org.gnome.Shell.Introspect) and keys
(org.gnome.Mutter.RemoteDesktop). Run inside tests/tools/gnome-session.

The shell answers Screenshot and Introspect only to the programs it trusts: the caller takes the
bus names of GNOME's screenshot tool and desktop portal first, on its own connection."""

import os

from gi.repository import Gio, GLib

from player import ARTIFACTS

TRUSTED_NAMES = ("org.gnome.Screenshot", "org.freedesktop.impl.portal.desktop.gnome")
# X keysyms of the keys the tests press.
KEYSYMS = {"Alt_L": 0xFFE9, "F4": 0xFFC4, "Super_L": 0xFFEB, "Up": 0xFF52, "Down": 0xFF54, "space": 0x20}

_bus = None


def bus():
    global _bus
    if _bus is None:
        _bus = Gio.bus_get_sync(Gio.BusType.SESSION)
        for name in TRUSTED_NAMES:
            _bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
                           GLib.Variant("(su)", (name, 4)), None, Gio.DBusCallFlags.NONE, 5000, None)
    return _bus


def call(destination, path, interface, method, arguments=None, reply=None):
    result = bus().call_sync(destination, path, interface, method, arguments,
                             GLib.VariantType(reply) if reply else None, Gio.DBusCallFlags.NONE, 20000, None)
    return result.unpack() if result else None


def screenshot(name):
    os.makedirs(ARTIFACTS, exist_ok=True)
    path = os.path.join(ARTIFACTS, name + ".png")
    call("org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot", "org.gnome.Shell.Screenshot", "Screenshot",
         GLib.Variant("(bbs)", (False, False, path)), "(bs)")
    return path


def windows():
    """The shell's windows: {title: properties}."""
    (found,) = call("org.gnome.Shell", "/org/gnome/Shell/Introspect", "org.gnome.Shell.Introspect", "GetWindows",
                    None, "(a{ta{sv}})")
    return {props.get("title"): props for props in found.values()}


class Keyboard:
    """A remote desktop session of the shell's, for keys as from a keyboard."""

    def __init__(self):
        (path,) = call("org.gnome.Mutter.RemoteDesktop", "/org/gnome/Mutter/RemoteDesktop",
                       "org.gnome.Mutter.RemoteDesktop", "CreateSession", None, "(o)")
        self.path = path
        self._session("Start")

    def _session(self, method, arguments=None):
        call("org.gnome.Mutter.RemoteDesktop", self.path, "org.gnome.Mutter.RemoteDesktop.Session", method, arguments)

    def press(self, *names):
        """Presses the keys together, then lets them go in the opposite order."""
        for name in names:
            self._session("NotifyKeyboardKeysym", GLib.Variant("(ub)", (KEYSYMS[name], True)))
        for name in reversed(names):
            self._session("NotifyKeyboardKeysym", GLib.Variant("(ub)", (KEYSYMS[name], False)))

    def close(self):
        self._session("Stop")
