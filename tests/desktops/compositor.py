"""A Wayland compositor seen from the outside: sway's windows through swaymsg, its screen through
grim, keys through wtype. Run inside tests/tools/sway-session."""

import json
import os
import subprocess
import tempfile
import time

import pictures
from player import ARTIFACTS


def sway(*command):
    return subprocess.run(["swaymsg", *command], capture_output=True, text=True, check=True).stdout


def windows():
    """Every window sway shows, tiled or floating: {title: node}."""
    found = {}

    def walk(node):
        if node.get("type") in ("con", "floating_con") and (node.get("app_id") or node.get("window")):
            found[node.get("name")] = node
        for child in node.get("nodes", []) + node.get("floating_nodes", []):
            walk(child)

    walk(json.loads(sway("-t", "get_tree")))
    return found


def content(node):
    """The window's own content on the screen: (x, y, width, height)."""
    rect, inner = node["rect"], node["window_rect"]
    return rect["x"] + inner["x"], rect["y"] + inner["y"], inner["width"], inner["height"]


def title_bar(node):
    """Sway's title bar of the window on the screen, just above its rect: (x, y, width, height)."""
    rect, deco = node["rect"], node["deco_rect"]
    return rect["x"], rect["y"] - deco["height"], deco["width"], deco["height"]


def screenshot(name):
    os.makedirs(ARTIFACTS, exist_ok=True)
    path = os.path.join(ARTIFACTS, name + ".png")
    subprocess.run(["grim", path], check=True)
    return path


def colours(place):
    """How many pixels of each colour ("#RRGGBB") the part place = (x, y, w, h) of the screen shows."""
    with tempfile.NamedTemporaryFile(suffix=".png") as shot:
        subprocess.run(["grim", "-g", "{0},{1} {2}x{3}".format(*place), shot.name], check=True)
        return pictures.colours(["convert", shot.name])


class Keyboard:
    """A keyboard on sway's seat. The seat has none of its own, and a program binds its keyboard
    only once the seat offers one: a virtual keyboard (wtype, waiting) stays attached while the
    test presses keys with another."""

    def __init__(self):
        self.keeper = subprocess.Popen(["wtype", "-s", "600000"])
        time.sleep(1.0)

    def press(self, *names):
        for name in names:
            subprocess.run(["wtype", "-k", name], check=True)

    def close(self):
        self.keeper.terminate()
        self.keeper.wait()
