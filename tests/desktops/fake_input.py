"""KWin's fake input (org_kde_kwin_fake_input): a pointer and keys that KWin takes as a device of
its own, the way KDE Connect drives a desktop. A small Wayland client speaking the wire format
itself: KWin offers no virtual keyboard (zwp_virtual_keyboard_v1) for wtype."""

import os
import socket
import struct

INTERFACE = "org_kde_kwin_fake_input"
# Requests of org_kde_kwin_fake_input (version 4), by their order in the protocol.
AUTHENTICATE, POINTER_MOTION_ABSOLUTE, BUTTON, KEYBOARD_KEY = 0, 9, 2, 10
# Linux input event codes.
KEYS = {"space": 57}
BUTTON_LEFT = 0x110
PRESSED, RELEASED = 1, 0
# wl_display's id, and the ids this client hands out.
DISPLAY, REGISTRY, CALLBACK, FAKE_INPUT = 1, 2, 3, 4


def _string(text):
    data = text.encode() + b"\0"
    return struct.pack("<I", len(data)) + data + b"\0" * (-len(data) % 4)


def _fixed(value):
    return struct.pack("<i", round(value * 256))


class FakeInput:
    def __init__(self):
        self.socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.socket.connect(os.path.join(os.environ["XDG_RUNTIME_DIR"], os.environ["WAYLAND_DISPLAY"]))
        self._send(DISPLAY, 1, struct.pack("<I", REGISTRY))  # wl_display.get_registry
        self._send(DISPLAY, 0, struct.pack("<I", CALLBACK))  # wl_display.sync
        name = self._find_global()
        self._send(REGISTRY, 0, struct.pack("<I", name) + _string(INTERFACE) + struct.pack("<II", 4, FAKE_INPUT))
        self._send(FAKE_INPUT, AUTHENTICATE, _string("zorrimo tests") + _string("end-to-end tests"))

    def _send(self, target, opcode, arguments=b""):
        self.socket.sendall(struct.pack("<II", target, (8 + len(arguments)) << 16 | opcode) + arguments)

    def _receive(self, size):
        data = b""
        while len(data) < size:
            chunk = self.socket.recv(size - len(data))
            if not chunk:
                raise ConnectionError("KWin closed the Wayland connection")
            data += chunk
        return data

    def _find_global(self):
        """The registry's name for the fake input, from the globals KWin lists before the sync's done."""
        found = None
        while True:
            sender, word = struct.unpack("<II", self._receive(8))
            body = self._receive((word >> 16) - 8)
            opcode = word & 0xFFFF
            if sender == REGISTRY and opcode == 0:  # wl_registry.global
                name, length = struct.unpack_from("<II", body)
                if body[8:8 + length - 1].decode() == INTERFACE:
                    found = name
            elif sender == CALLBACK and opcode == 0:  # wl_callback.done
                if found is None:
                    raise AssertionError(f"KWin offers no {INTERFACE}")
                return found

    def _sync(self):
        """Waits until KWin has handled every request so far."""
        self._send(DISPLAY, 0, struct.pack("<I", CALLBACK))
        while True:
            sender, word = struct.unpack("<II", self._receive(8))
            self._receive((word >> 16) - 8)
            if sender == CALLBACK and word & 0xFFFF == 0:
                return

    def click(self, x, y):
        self._send(FAKE_INPUT, POINTER_MOTION_ABSOLUTE, _fixed(x) + _fixed(y))
        for state in (PRESSED, RELEASED):
            self._send(FAKE_INPUT, BUTTON, struct.pack("<II", BUTTON_LEFT, state))
        self._sync()

    def press(self, *names):
        for name in names:
            for state in (PRESSED, RELEASED):
                self._send(FAKE_INPUT, KEYBOARD_KEY, struct.pack("<II", KEYS[name], state))
        self._sync()

    def close(self):
        self.socket.close()
