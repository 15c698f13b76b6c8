"""GNOME Shell seen from the outside, through its own D-Bus interfaces on the session bus: pictures
of the screen (org.gnome.Shell.Screenshot), its windows (org.gnome.Shell.Introspect) and its
overview. Run inside tests/tools/gnome-session.

The shell answers Screenshot and Introspect only to the programs it trusts: the caller takes the
bus names of GNOME's screenshot tool and desktop portal first, on its own connection."""

import os
import time

from gi.repository import Gio, GLib

import pictures
from player import ARTIFACTS

TRUSTED_NAMES = ("org.gnome.Screenshot", "org.freedesktop.impl.portal.desktop.gnome")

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


def leave_overview():
    """The shell opens its overview once it is up, as after a login; this closes it, as a
    player does, and waits until it has gone."""
    def overview_active():
        (value,) = call("org.gnome.Shell", "/org/gnome/Shell", "org.freedesktop.DBus.Properties", "Get",
                        GLib.Variant("(ss)", ("org.gnome.Shell", "OverviewActive")), "(v)")
        return value
    for _ in range(100):
        if not overview_active():
            return
        call("org.gnome.Shell", "/org/gnome/Shell", "org.freedesktop.DBus.Properties", "Set",
             GLib.Variant("(ssv)", ("org.gnome.Shell", "OverviewActive", GLib.Variant("b", False))))
        time.sleep(0.5)
    raise AssertionError("GNOME Shell's overview stays open")


def windows():
    """The shell's windows: {title: properties}."""
    (found,) = call("org.gnome.Shell", "/org/gnome/Shell/Introspect", "org.gnome.Shell.Introspect", "GetWindows",
                    None, "(a{ta{sv}})")
    return {props.get("title"): props for props in found.values()}


def colours(place):
    """How many pixels of each colour ("#RRGGBB") the part place = (x, y, w, h) of the screen shows."""
    return pictures.screenshot_colours(screenshot, "gnome-colours", place)
