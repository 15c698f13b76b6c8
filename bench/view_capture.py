"""The pieces of bench/player_view.sh's capture: pictures of the X screen that are taken only once
the screen has come to rest (or, where a text blinks, once in each of its colours), the
accessibility tree written out as text, and crafted save files. The game itself is driven through
tests/e2e/player.py."""

import json
import math
import time

import gi

gi.require_version("Gdk", "3.0")
from gi.repository import Gdk  # noqa: E402

import pyatspi  # noqa: E402

from atspi_tree import action_names, children, extents, showing  # noqa: E402
from turns import in_order, turned  # noqa: E402

# The screen every picture is taken on: room for the game screen at scale 2.
SCREEN = (1600, 1200)
# The pointer waits in the screen's corner, away from everything that reacts to it.
POINTER_REST = (SCREEN[0] - 1, SCREEN[1] - 1)

# A picture counts once two looks this far apart show the same pixels.
REST_INTERVAL = 0.2
REST_TIMEOUT = 15.0
# Enough looks to meet both colours of a text that blinks every 500 ms.
BLINK_TIMEOUT = 15.0

RED, BLUE = (255, 0, 0), (0, 0, 255)


class ScreenPictures:
    """Pictures of the whole X screen, through GDK in this process: a look costs a tenth of a
    second, so the screen can be watched until it rests."""

    def __init__(self):
        self.root = Gdk.get_default_root_window()
        if (self.root.get_width(), self.root.get_height()) != SCREEN:
            raise RuntimeError(f"the screen is {self.root.get_width()} x {self.root.get_height()}, "
                               f"not {SCREEN[0]} x {SCREEN[1]}")

    def look(self):
        return Gdk.pixbuf_get_from_window(self.root, 0, 0, *SCREEN)

    def at_rest(self, settle=0.3):
        """The screen once two looks in a row show the same pixels."""
        time.sleep(settle)
        before = self.look()
        end = time.monotonic() + REST_TIMEOUT
        while True:
            time.sleep(REST_INTERVAL)
            now = self.look()
            if now.get_pixels() == before.get_pixels():
                return now
            if time.monotonic() > end:
                raise AssertionError(f"the screen did not come to rest within {REST_TIMEOUT:g} s")
            before = now

    def in_each_colour(self, place):
        """A text that blinks red and blue: {"red": picture, "blue": picture}, each at rest.
        place: the text's part of the screen in device pixels (x, y, w, h)."""
        found = {}
        end = time.monotonic() + BLINK_TIMEOUT
        while len(found) < 2:
            if time.monotonic() > end:
                raise AssertionError(f"the text at {place} did not show both red and blue "
                                     f"(seen: {sorted(found)})")
            picture = self.at_rest(settle=0.05)
            red, blue = count_colours(picture, place, (RED, BLUE))
            if red != blue:
                found.setdefault("red" if red > blue else "blue", picture)
        return found


def count_colours(picture, place, colours):
    """How many pixels of the part place = (x, y, w, h) of a picture show each of the colours."""
    pixels, stride, channels = picture.get_pixels(), picture.get_rowstride(), picture.get_n_channels()
    x, y, w, h = place
    wanted = [bytes(colour) for colour in colours]
    counts = [0] * len(colours)
    for row in range(max(0, y), min(picture.get_height(), y + h)):
        start = row * stride
        line = pixels[start + max(0, x) * channels:start + min(picture.get_width(), x + w) * channels]
        for i in range(0, len(line), channels):
            pixel = line[i:i + 3]
            for k, colour in enumerate(wanted):
                if pixel == colour:
                    counts[k] += 1
    return counts


def save_png(picture, path):
    picture.savev(path, "png", [], [])


def device_place(place, scale):
    """A part of the screen in the logical pixels AT-SPI gives, in device pixels: every pixel it
    touches, within the screen."""
    x, y, w, h = place
    left, top = max(0, math.floor(x * scale)), max(0, math.floor(y * scale))
    right, bottom = min(SCREEN[0], math.ceil((x + w) * scale)), min(SCREEN[1], math.ceil((y + h) * scale))
    return left, top, right - left, bottom - top


# --- the accessibility tree as text ---------------------------------------------------------------

def node_line(node, depth, replacements):
    """One object: its role, name, description, states, actions, the text of a text object, and
    where it stands when it is on screen."""
    def text(value):
        for old, new in replacements:
            value = value.replace(old, new)
        return json.dumps(value, ensure_ascii=False)

    states = sorted(pyatspi.stateToString(state) for state in node.getState().getStates())
    parts = [node.getRoleName(), "name=" + text(node.name)]
    if node.description:
        parts.append("description=" + text(node.description))
    parts.append("states=[" + ", ".join(states) + "]")
    try:
        actions = action_names(node)
    except NotImplementedError:
        actions = []
    if actions:
        parts.append("actions=[" + ", ".join(actions) + "]")
    if node.getRole() == pyatspi.ROLE_TEXT:
        body = node.queryText()
        parts.append("text=" + text(body.getText(0, body.characterCount)))
    if showing(node):
        try:
            parts.append("at=%d,%d size=%dx%d" % extents(node))
        except NotImplementedError:  # the application itself has no place
            pass
    return "  " * depth + " ".join(parts)


def tree_lines(root, replacements=(), depth=0):
    """The object and all below it, one line each, in the order the program gives its children."""
    lines = [node_line(root, depth, replacements)]
    for child in children(root):
        lines.extend(tree_lines(child, replacements, depth + 1))
    return lines


# --- crafted boards and save files ----------------------------------------------------------------

def scrambled(n, presses, expert):
    """A known board: the finished N x N board after the presses [(cell, button)]."""
    board = in_order(n)
    for cell, button in presses:
        board = turned(board, n, cell, button, expert)
    return board


def one_turn_from_won(n, cell, button, expert):
    """A board the press (cell, button) finishes."""
    return turned(in_order(n), n, cell, "right" if button == "left" else "left", expert)


def save_bytes(lines):
    """A save file's bytes: every line ended by CR LF."""
    return "".join(line + "\r\n" for line in lines).encode("ascii")
