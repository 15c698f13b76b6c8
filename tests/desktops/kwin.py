"""KDE's window manager seen from the outside, through its own D-Bus interfaces on its bus
(KWIN_BUS_ADDRESS): its windows (the windows runner and getWindowInfo), pictures of its screen
(ScreenShot2, or grim on the compositor KWin runs nested in) and scripts that act on a window as
the title bar's buttons do. Run inside tests/tools/kde-session."""

import os
import subprocess
import tempfile

from gi.repository import Gio, GLib

import pictures
from player import ARTIFACTS


_bus = None


def bus():
    global _bus
    if _bus is None:
        _bus = Gio.DBusConnection.new_for_address_sync(
            os.environ["KWIN_BUS_ADDRESS"],
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    return _bus


def call(path, interface, method, arguments=None, reply=None, fds=None):
    result, _ = bus().call_with_unix_fd_list_sync("org.kde.KWin", path, interface, method, arguments,
                                                   GLib.VariantType(reply) if reply else None,
                                                   Gio.DBusCallFlags.NONE, 20000, fds, None)
    return result.unpack() if result else None


def windows(query="zorrimo"):
    """KWin's windows whose title or class holds query: {title: info}, info as getWindowInfo gives
    it (x, y, width and height are the frame's, title bar included; resourceClass, desktopFile...)."""
    (matches,) = call("/WindowsRunner", "org.kde.krunner1", "Match", GLib.Variant("(s)", (query,)),
                      "(a(sssida{sv}))")
    found = {}
    for match_id, *_ in matches:
        uuid = match_id.partition("_")[2]
        (info,) = call("/KWin", "org.kde.KWin", "getWindowInfo", GLib.Variant("(s)", (uuid,)), "(a{sv})")
        if info:
            found[info["caption"]] = info
    return found


def frame(info):
    """The window's frame on the screen, title bar included: (x, y, width, height)."""
    return tuple(round(info[key]) for key in ("x", "y", "width", "height"))


_scripts = []


def run_script(code):
    """Starts a KWin script (JavaScript). KWin reads the file on a thread of its own and runs it
    later: the caller waits for what the script does, and unload_scripts() ends it."""
    with tempfile.NamedTemporaryFile("w", suffix=".js", delete=False) as script:
        script.write(code)
    name = os.path.basename(script.name)
    _scripts.append((name, script.name))
    call("/Scripting", "org.kde.kwin.Scripting", "loadScript", GLib.Variant("(ss)", (script.name, name)), "(i)")
    call("/Scripting", "org.kde.kwin.Scripting", "start")


def unload_scripts():
    while _scripts:
        name, path = _scripts.pop()
        call("/Scripting", "org.kde.kwin.Scripting", "unloadScript", GLib.Variant("(s)", (name,)), "(b)")
        os.remove(path)


def on_window(title, action):
    """Does action (JavaScript on the window w) to the window with this title."""
    # KWin 6 lists its windows with windowList(), KWin 5 with clientList().
    run_script("const all = workspace.windowList ? workspace.windowList() : workspace.clientList();"
               "for (const w of all) { if (w.caption === %s) { %s; } }"
               % (GLib.Variant("s", title).print_(False), action))


def close(title):
    """KWin's close request, as its title bar's close button sends it (a script: see run_script)."""
    on_window(title, "w.closeWindow()")


def maximise(title, maximised):
    on_window(title, f"w.setMaximize({str(maximised).lower()}, {str(maximised).lower()})")


def screenshot(name):
    """Keeps the screen as ARTIFACTS/name.png."""
    os.makedirs(ARTIFACTS, exist_ok=True)
    path = os.path.join(ARTIFACTS, name + ".png")
    # KWin nested in another compositor, as its window filling that one's screen.
    host = os.environ.get("KDE_SCREEN_WAYLAND_DISPLAY")
    if host:
        subprocess.run(["grim", path], env={**os.environ, "WAYLAND_DISPLAY": host}, check=True)
        return path
    with tempfile.TemporaryFile() as raw:
        fds = Gio.UnixFDList.new()
        fds.append(raw.fileno())
        (image,) = call("/org/kde/KWin/ScreenShot2", "org.kde.KWin.ScreenShot2", "CaptureActiveScreen",
                        GLib.Variant("(a{sv}h)", ({}, 0)), "(a{sv})", fds)
        # KWin writes the picture on a thread of its own after the reply: wait for all of it.
        size = image["stride"] * image["height"]
        for _ in range(100):
            if os.fstat(raw.fileno()).st_size >= size:
                break
            GLib.usleep(50000)
        raw.seek(0)
        # QImage::Format_ARGB32 (5), 32-bit words: BGRA bytes on a little-endian machine.
        if image["format"] != 5:
            raise AssertionError(f"KWin's picture is in QImage format {image['format']}")
        subprocess.run(["convert", "-size", f"{image['width']}x{image['height']}", "-depth", "8", "bgra:-", path],
                       input=raw.read(size), check=True)
    return path


def colours(place):
    """How many pixels of each colour ("#RRGGBB") the part place = (x, y, w, h) of the screen shows."""
    return pictures.screenshot_colours(screenshot, "kde-colours", place)
