"""KWin's fake input (org_kde_kwin_fake_input): a pointer and keys that KWin takes as a device of
its own, the way KDE Connect drives a desktop. KWin offers no virtual keyboard
(zwp_virtual_keyboard_v1) for wtype."""

import struct

from wayland_wire import BOUND, WaylandClient, fixed, string

# Requests of org_kde_kwin_fake_input (version 4), by their order in the protocol.
AUTHENTICATE, POINTER_MOTION_ABSOLUTE, BUTTON, KEYBOARD_KEY = 0, 9, 2, 10
# Linux input event codes.
KEYS = {"Escape": 1, "space": 57}
BUTTON_LEFT = 0x110
PRESSED, RELEASED = 1, 0


class FakeInput(WaylandClient):
    def __init__(self):
        super().__init__("org_kde_kwin_fake_input", 4)
        self.send(BOUND, AUTHENTICATE, string("zorrimo tests") + string("end-to-end tests"))

    def click(self, x, y):
        self.send(BOUND, POINTER_MOTION_ABSOLUTE, fixed(x) + fixed(y))
        for state in (PRESSED, RELEASED):
            self.send(BOUND, BUTTON, struct.pack("<II", BUTTON_LEFT, state))
        self.sync()

    def press(self, *names):
        for name in names:
            for state in (PRESSED, RELEASED):
                self.send(BOUND, KEYBOARD_KEY, struct.pack("<II", KEYS[name], state))
        self.sync()
