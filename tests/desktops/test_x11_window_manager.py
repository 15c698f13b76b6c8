"""The game's windows under a real X window manager (Openbox, started here and ended by its pid):
the hints that keep the close request and maximising without buttons, the close request on the game
screen, and un-maximise and maximise again. Run on a desktop of its own (tests/tools/desktop-session)."""

import os
import subprocess
import time
import unittest

from atspi_tree import wait_for
from game_test import GameTest
from player import END_TITLE, GAME_TITLE, KEY_CODES, START_TIMEOUT

# The Motif hints' bits, as window managers read them.
FUNCTION_MAXIMISE, FUNCTION_CLOSE = 0x10, 0x20
DECORATION_TITLE, DECORATION_MENU, DECORATION_MINIMISE, DECORATION_MAXIMISE = 0x8, 0x10, 0x20, 0x40

# The game screen's layout reaches 11775 twips to the right (the banner) and 8310 down (the
# banner's foot), below the menu bar: 785 x 554 px at 96 dpi.
LAYOUT_WIDTH, LAYOUT_HEIGHT = 785, 554


def x_window(title):
    """The game's own visible X window of that title, found by the game's class: a window manager
    may draw the title bar in a window of its own with the same title (mutter's
    "mutter-x11-frames" on GNOME 48 and later)."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "^zorrimo$"],
                           capture_output=True, text=True).stdout.split()
    return next((window for window in found if window_title(window) == title), None)


def window_title(window):
    return subprocess.run(["xdotool", "getwindowname", window], capture_output=True, text=True).stdout.strip()


def maximised(window):
    state = x_property(window, "_NET_WM_STATE")
    return "_NET_WM_STATE_MAXIMIZED_VERT" in state and "_NET_WM_STATE_MAXIMIZED_HORZ" in state


def x_property(window, name):
    return subprocess.run(["xprop", "-id", window, name], capture_output=True, text=True, check=True).stdout


def geometry(window):
    """Width and height of the window's client area."""
    out = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], capture_output=True, text=True,
                         check=True).stdout
    values = dict(line.split("=", 1) for line in out.split())
    return int(values["WIDTH"]), int(values["HEIGHT"])


class UnderOpenbox(GameTest):
    @classmethod
    def setUpClass(cls):
        cls.window_manager = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                                              stderr=subprocess.DEVNULL)
        # Openbox has taken the screen once it names itself on the root window.
        end = time.monotonic() + 10
        while "_NET_SUPPORTING_WM_CHECK(WINDOW)" not in subprocess.run(
                ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True, text=True).stdout:
            if time.monotonic() > end:
                raise AssertionError("Openbox did not start")
            time.sleep(0.05)

    @classmethod
    def tearDownClass(cls):
        cls.window_manager.terminate()
        cls.window_manager.wait()

    def game_window(self):
        self.start_game_screen()
        return wait_for("the game screen's X window", lambda: x_window(GAME_TITLE))

    def test_the_title_bar_has_no_buttons_but_keeps_close_and_maximise(self):
        window = self.game_window()
        hints = x_property(window, "_MOTIF_WM_HINTS").split("=")[1]
        flags, functions, decorations = (int(v, 16) for v in hints.split(",")[:3])
        self.assertEqual(functions & (FUNCTION_MAXIMISE | FUNCTION_CLOSE), FUNCTION_MAXIMISE | FUNCTION_CLOSE,
                         hints)
        self.assertEqual(decorations & (DECORATION_MENU | DECORATION_MINIMISE | DECORATION_MAXIMISE), 0, hints)
        self.assertTrue(decorations & DECORATION_TITLE, hints)
        allowed = x_property(window, "_NET_WM_ALLOWED_ACTIONS")
        for action in ("_NET_WM_ACTION_CLOSE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"):
            self.assertIn(action, allowed)

    def test_restored_it_keeps_its_layout_and_maximises_again(self):
        window = self.game_window()
        maximised = geometry(window)
        subprocess.run(["wmctrl", "-i", "-r", window, "-b", "remove,maximized_vert,maximized_horz"], check=True)
        # The player drags it as small as the desktop lets.
        subprocess.run(["xdotool", "windowsize", window, "200", "150"], check=True)
        wait_for("the restored size", lambda: geometry(window) != maximised)
        time.sleep(0.5)
        width, height = geometry(window)
        self.assertGreaterEqual(width, LAYOUT_WIDTH)
        self.assertGreater(height, LAYOUT_HEIGHT)  # the menu bar comes on top
        self.snapshot("restored")
        subprocess.run(["wmctrl", "-i", "-r", window, "-b", "add,maximized_vert,maximized_horz"], check=True)
        wait_for("the game screen maximised again", lambda: geometry(window) == maximised)

    def test_the_close_request_ends_in_the_end_screen_and_the_exit(self):
        for request in (["xdotool", "key", "alt+" + KEY_CODES["F4"]], None):
            with self.subTest("Alt+F4" if request else "the EWMH close message"):
                if request is None:
                    self.game.close()
                    self.game = self.new_game()
                window = self.game_window()
                subprocess.run(["xdotool", "windowactivate", "--sync", window], check=False)
                subprocess.run(request or ["wmctrl", "-i", "-c", window], check=True)
                self.game.wait_for_titles([END_TITLE])
                self.assertEqual(self.game.wait_for_exit(10), 0)


if __name__ == "__main__":
    unittest.main()
