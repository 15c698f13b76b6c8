"""The game on a headless GNOME Shell (Wayland, with XWayland), where the game goes through XWayland
by itself: the intro's place, GNOME's title bar on the game screen, a message box's place, the close
request, restored and maximised again, and a cell pressed by mouse and by key. Run inside
tests/tools/gnome-session, on a desktop with an accessibility bus (tests/tools/desktop-session).

The window manager's requests go as EWMH messages through XWayland to mutter, which carries them
out only where its allowed actions say so (as it does for Alt+F4 and Super+Up); the mouse and the
keys go through XWayland's XTest."""

import subprocess
import time
import unittest

import gnome_shell
from atspi_tree import wait_for
from game_test import GameTest
from places import SCREEN_HEIGHT, SCREEN_WIDTH, centre
from player import END_TITLE, GAME_TITLE, SAVE_TITLE, START_TIMEOUT
from test_x11_window_manager import (LAYOUT_HEIGHT, LAYOUT_WIDTH, geometry, maximised, window_title, x_property,
                                     x_window)


def place(window):
    """The window's client area on the screen: (x, y, width, height), as the X server places it."""
    out = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True, check=True).stdout
    values = {key.strip(): value.strip() for key, _, value in (line.partition(":") for line in out.splitlines())}
    return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]), int(values["Width"]),
            int(values["Height"]))


class OnGnome(GameTest):
    def game_window(self):
        self.start_game_screen()
        gnome_shell.leave_overview()
        window = wait_for("the game screen's X window", lambda: x_window(GAME_TITLE))
        wait_for("the game screen maximised", lambda: place(window)[2] == SCREEN_WIDTH)
        return window

    def test_the_intro_stands_centred(self):
        intro = wait_for("the intro's X window", lambda: next(
            (w for w in subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "^zorrimo$"],
                                       capture_output=True, text=True).stdout.split()
             if window_title(w) != GAME_TITLE), None), START_TIMEOUT)
        gnome_shell.screenshot("gnome-intro")
        x, y, w, h = place(intro)
        self.assertLess(w, SCREEN_WIDTH)
        # In the middle of the work area, below GNOME's top bar.
        self.assertAlmostEqual(x + w / 2, SCREEN_WIDTH / 2, delta=2)
        self.assertAlmostEqual(y + h / 2, SCREEN_HEIGHT / 2, delta=20)

    def test_the_game_screen_has_gnomes_title_bar(self):
        window = self.game_window()
        x, y, w, h = place(window)
        gnome_shell.screenshot("gnome-game-screen")
        # Below GNOME's top bar (about 30 px) comes GNOME's title bar, then the game.
        self.assertGreater(y, 50)
        counts = gnome_shell.colours((x, y - 20, w, 15))
        self.assertNotIn("#FFE0C0", counts, "the game's own colour where GNOME's title bar belongs")
        allowed = x_property(window, "_NET_WM_ALLOWED_ACTIONS")
        for action in ("_NET_WM_ACTION_CLOSE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"):
            self.assertIn(action, allowed)

    def test_a_message_box_stands_centred_over_the_game_screen(self):
        screen = place(self.game_window())
        self.game.press_menu("Vorig spel openen")
        self.game.message()
        box = wait_for("the message box's X window", lambda: x_window(SAVE_TITLE))
        time.sleep(0.5)
        gnome_shell.screenshot("gnome-message-box")
        # Mutter centres a dialog over its parent's frame, GNOME's title bar and top bar taken in.
        for got, wanted in zip(centre(place(box)), centre(screen)):
            self.assertAlmostEqual(got, wanted, delta=45)
        self.game.dismiss_message()

    def test_the_close_request_ends_in_the_end_screen_and_the_exit(self):
        window = self.game_window()
        subprocess.run(["wmctrl", "-i", "-c", window], check=True)
        self.game.wait_for_titles([END_TITLE])
        self.assertEqual(self.game.wait_for_exit(10), 0)

    def test_restored_it_keeps_its_layout_and_maximises_again(self):
        window = self.game_window()
        full = place(window)
        subprocess.run(["wmctrl", "-i", "-r", window, "-b", "remove,maximized_vert,maximized_horz"], check=True)
        # The game screen never had a size of its own: mutter restores it to the work area, and
        # GNOME 50 leaves it where it is, so only its state tells it is restored.
        wait_for("the game screen restored", lambda: not maximised(window))
        # The player drags it as small as the desktop lets.
        subprocess.run(["xdotool", "windowsize", window, "200", "150"], check=True)
        wait_for("the restored game screen made smaller", lambda: place(window)[2:] != full[2:])
        time.sleep(0.5)
        gnome_shell.screenshot("gnome-restored")
        width, height = geometry(window)
        self.assertGreaterEqual(width, LAYOUT_WIDTH)
        self.assertGreater(height, LAYOUT_HEIGHT)
        subprocess.run(["wmctrl", "-i", "-r", window, "-b", "add,maximized_vert,maximized_horz"], check=True)
        wait_for("the game screen maximised again", lambda: maximised(window) and place(window) == full)

    def test_a_cell_turns_by_mouse_and_by_key(self):
        self.game_window()
        before = self.game.cells()
        after_key = self.game.key_turn("space")
        self.assertNotEqual(after_key, before)
        self.assertNotEqual(self.game.press_cell(1), after_key)


if __name__ == "__main__":
    unittest.main()
