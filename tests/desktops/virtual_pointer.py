"""A mouse on a wlroots compositor's seat (zwlr_virtual_pointer_v1), the way wayvnc drives sway.
The headless seat has no pointer of its own, and a program binds its pointer only once the seat
offers one: the virtual pointer stays attached until it is closed."""

import struct
import time

from fake_input import BUTTON_LEFT, PRESSED, RELEASED
from places import SCREEN_HEIGHT, SCREEN_WIDTH
from wayland_wire import BOUND, WaylandClient

# The pointer made by zwlr_virtual_pointer_manager_v1.create_virtual_pointer (request 0, on the
# seat the compositor picks), and its requests.
POINTER = BOUND + 1
CREATE_VIRTUAL_POINTER = 0
MOTION_ABSOLUTE, BUTTON, FRAME = 1, 2, 4


class VirtualPointer(WaylandClient):
    def __init__(self):
        super().__init__("zwlr_virtual_pointer_manager_v1", 1)
        self.send(BOUND, CREATE_VIRTUAL_POINTER, struct.pack("<II", 0, POINTER))
        self.sync()
        # The programs hear of the seat's new pointer and bind theirs.
        time.sleep(1.0)

    def click(self, x, y):
        """A left click at (x, y) on the screen."""
        def now():
            return struct.pack("<I", round(time.monotonic() * 1000) & 0xFFFFFFFF)
        self.send(POINTER, MOTION_ABSOLUTE, now() + struct.pack("<IIII", round(x), round(y), SCREEN_WIDTH, SCREEN_HEIGHT))
        self.send(POINTER, FRAME)
        for state in (PRESSED, RELEASED):
            self.send(POINTER, BUTTON, now() + struct.pack("<II", BUTTON_LEFT, state))
            self.send(POINTER, FRAME)
        self.sync()
