"""A small Wayland client speaking the wire format itself, for the compositors' input protocols
that no command in Debian 12 speaks: it binds one global and sends it requests."""

import os
import socket
import struct

# wl_display's id, and the ids this client hands out: the registry, the sync callback, the bound
# global, then the objects made from it.
DISPLAY, REGISTRY, CALLBACK, BOUND = 1, 2, 3, 4


def string(text):
    data = text.encode() + b"\0"
    return struct.pack("<I", len(data)) + data + b"\0" * (-len(data) % 4)


def fixed(value):
    return struct.pack("<i", round(value * 256))


class WaylandClient:
    def __init__(self, interface, version):
        """Connects to the compositor of WAYLAND_DISPLAY and binds its global `interface`."""
        self.socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.socket.connect(os.path.join(os.environ["XDG_RUNTIME_DIR"], os.environ["WAYLAND_DISPLAY"]))
        self.send(DISPLAY, 1, struct.pack("<I", REGISTRY))  # wl_display.get_registry
        self.send(DISPLAY, 0, struct.pack("<I", CALLBACK))  # wl_display.sync
        name = self._find_global(interface)
        self.send(REGISTRY, 0, struct.pack("<I", name) + string(interface) + struct.pack("<II", version, BOUND))

    def send(self, target, opcode, arguments=b""):
        self.socket.sendall(struct.pack("<II", target, (8 + len(arguments)) << 16 | opcode) + arguments)

    def _receive(self, size):
        data = b""
        while len(data) < size:
            chunk = self.socket.recv(size - len(data))
            if not chunk:
                raise ConnectionError("the compositor closed the Wayland connection")
            data += chunk
        return data

    def _events(self):
        """The compositor's events, as (sender, opcode, body)."""
        while True:
            sender, word = struct.unpack("<II", self._receive(8))
            yield sender, word & 0xFFFF, self._receive((word >> 16) - 8)

    def _find_global(self, interface):
        """The registry's name for `interface`, from the globals listed before the sync is done."""
        found = None
        for sender, opcode, body in self._events():
            if sender == REGISTRY and opcode == 0:  # wl_registry.global
                name, length = struct.unpack_from("<II", body)
                if body[8:8 + length - 1].decode() == interface:
                    found = name
            elif sender == CALLBACK and opcode == 0:  # wl_callback.done
                if found is None:
                    raise AssertionError(f"the compositor offers no {interface}")
                return found

    def sync(self):
        """Waits until the compositor has handled every request so far."""
        self.send(DISPLAY, 0, struct.pack("<I", CALLBACK))
        for sender, opcode, _ in self._events():
            if sender == CALLBACK and opcode == 0:
                return

    def close(self):
        self.socket.close()
