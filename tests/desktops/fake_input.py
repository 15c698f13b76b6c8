"""KWin's fake input (org_kde_kwin_fake_input): a pointer, keys and a touch screen that KWin takes as
a device of its own, the way KDE Connect drives a desktop. KWin offers no virtual keyboard
(zwp_virtual_keyboard_v1) for wtype. KWin makes one touch device for each connection: keep one
FakeInput for all the touches of a test."""

import struct

from wayland_wire import BOUND, WaylandClient, fixed, string

# Requests of org_kde_kwin_fake_input (version 4), by their order in the protocol.
AUTHENTICATE, POINTER_MOTION_ABSOLUTE, BUTTON, KEYBOARD_KEY = 0, 9, 2, 10
TOUCH_DOWN, TOUCH_MOTION, TOUCH_UP, TOUCH_FRAME = 4, 5, 6, 8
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

    # A finger's places are the compositor's, over all its screens. The window hears the touches
    # sent before a frame as one event, at the frame. They are sent without waiting: sync() waits
    # until the compositor has taken them.
    def touch_down(self, finger, x, y):
        self.send(BOUND, TOUCH_DOWN, struct.pack("<I", finger) + fixed(x) + fixed(y))

    def touch_motion(self, finger, x, y):
        self.send(BOUND, TOUCH_MOTION, struct.pack("<I", finger) + fixed(x) + fixed(y))

    def touch_up(self, finger):
        self.send(BOUND, TOUCH_UP, struct.pack("<I", finger))

    def touch_frame(self):
        self.send(BOUND, TOUCH_FRAME)
