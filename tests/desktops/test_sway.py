"""The game as a native Wayland program on sway (wlroots), headless: its screens' places and title
bars, a message box, the compositor's close request, floating and tiled again, and a cell turned by
the mouse and by a key. Run inside tests/tools/sway-session, on a desktop with an accessibility bus
(tests/tools/desktop-session)."""

import unittest

import compositor
from atspi_tree import extents, wait_for
from game_test import GameTest
from places import SCREEN_HEIGHT, SCREEN_WIDTH, centre
from player import END_TITLE, GAME_TITLE, SAVE_TITLE, START_TIMEOUT
from virtual_pointer import VirtualPointer

# sway's title bar of the focused window, and of one that is not.
SWAY_TITLE_COLOURS = {"#285577", "#5F676A", "#222222"}
# The game screen's layout: the banner's right edge and foot, below the menu bar (see
# test_x11_window_manager).
LAYOUT_WIDTH, LAYOUT_HEIGHT = 785, 554


class OnSway(GameTest):
    def window(self, title, timeout=START_TIMEOUT):
        return wait_for(f"sway's window '{title}'", lambda: compositor.windows().get(title), timeout)

    def settled_window(self, title):
        """The window once sway shows it at the same place twice in a row: sway lists a window with
        its first frame, before its title bar is drawn."""
        seen = []

        def same_twice():
            node = compositor.windows().get(title)
            seen.append(node and (compositor.content(node), compositor.title_bar(node)))
            return node if node and len(seen) > 1 and seen[-1] == seen[-2] else None
        return wait_for(f"sway's window '{title}' at rest", same_twice, START_TIMEOUT)

    def game_window(self):
        self.start_game_screen()
        return self.window(GAME_TITLE)

    def test_the_intro_stands_centred_without_a_title_bar(self):
        def intro():
            return next((node for title, node in compositor.windows().items() if title != GAME_TITLE), None)
        node = wait_for("the intro on sway", intro)
        self.assertEqual(node["app_id"], "zorrimo")
        place = compositor.content(node)
        # sway lists the window with its first frame, which may still be on its way to the screen.
        wait_for("the intro drawn", lambda: len(compositor.colours(place)) > 10)
        compositor.screenshot("sway-intro")
        self.assertLess(place[2], SCREEN_WIDTH, "the intro fills the screen")
        for got, wanted in zip(centre(place), (SCREEN_WIDTH / 2, SCREEN_HEIGHT / 2)):
            self.assertAlmostEqual(got, wanted, delta=2)
        self.assertEqual(node["deco_rect"]["height"], 0, "the intro has a title bar")

    def test_the_game_screen_has_sways_title_bar_and_no_buttons_of_its_own(self):
        node = self.game_window()
        self.assertEqual(node["app_id"], "zorrimo")
        # Drawn by sway, not by Qt ("csd").
        self.assertEqual(node["border"], "normal")
        bar = compositor.title_bar(node)
        self.assertGreater(bar[3], 0)
        counts = compositor.colours(bar)
        compositor.screenshot("sway-game-screen")
        sway_share = sum(n for colour, n in counts.items() if colour in SWAY_TITLE_COLOURS) / sum(counts.values())
        self.assertGreater(sway_share, 0.8, counts)
        # The whole screen below the title bar, but for sway's thin border.
        x, y, w, h = compositor.content(node)
        self.assertEqual(y, bar[1] + bar[3])
        self.assertGreaterEqual(w, SCREEN_WIDTH - 4)
        self.assertGreaterEqual(y + h, SCREEN_HEIGHT - 4)

    def test_a_message_box_stands_centred_over_the_game_screen(self):
        screen = compositor.content(self.game_window())
        self.game.press_menu("Vorig spel openen")
        box = self.settled_window(SAVE_TITLE)
        compositor.screenshot("sway-message-box")
        self.assertEqual(box["type"], "floating_con")
        # sway places a new floating window in the middle of the output itself, title bar and
        # all; the program has no say on Wayland. A box that changed its width after sway placed
        # it would stand off the middle.
        for got, wanted in zip(centre(compositor.content(box)), centre(screen)):
            self.assertAlmostEqual(got, wanted, delta=15)
        self.game.dismiss_message()

    def test_the_close_request_ends_in_the_end_screen_and_the_exit(self):
        self.game_window()
        compositor.sway(f'[app_id="zorrimo" title="^{GAME_TITLE}$"]', "kill")
        self.game.wait_for_titles([END_TITLE])
        self.assertEqual(self.game.wait_for_exit(10), 0)

    def test_floating_it_keeps_its_layout_on_screen_and_tiles_again(self):
        tiled = compositor.content(self.game_window())
        criteria = f'[app_id="zorrimo" title="^{GAME_TITLE}$"]'
        compositor.sway(criteria, "floating", "enable")
        node = wait_for("the floating game screen", lambda: (lambda n: n if n and n["type"] == "floating_con"
                                                             else None)(compositor.windows().get(GAME_TITLE)))
        x, y, w, h = compositor.content(node)
        compositor.screenshot("sway-floating")
        self.assertGreaterEqual(compositor.title_bar(node)[1], 0, "the title bar lies above the screen")
        self.assertGreaterEqual(w, LAYOUT_WIDTH)
        self.assertGreater(h, LAYOUT_HEIGHT)
        compositor.sway(criteria, "floating", "disable")
        wait_for("the game screen tiled over the whole screen again",
                 lambda: compositor.content(compositor.windows()[GAME_TITLE]) == tiled)

    def test_a_cell_turns_by_mouse_and_by_key(self):
        keyboard = compositor.Keyboard()
        self.addCleanup(keyboard.close)
        mouse = VirtualPointer()
        self.addCleanup(mouse.close)
        window_x, window_y, _, _ = compositor.content(self.game_window())
        before = self.game.cells()
        keyboard.press("space")
        after_key = self.game.wait_for_board_change(before)
        # Qt on Wayland knows places within its window only.
        x, y, w, h = extents(self.game.cell_nodes()[1])
        mouse.click(window_x + x + w / 2, window_y + y + h / 2)
        self.assertNotEqual(self.game.wait_for_board_change(after_key), after_key)


if __name__ == "__main__":
    unittest.main()
