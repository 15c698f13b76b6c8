"""The game as a native Wayland program on KDE Plasma's window manager (kwin_wayland, headless):
the intro's place, Breeze's title bar on the game screen, a message box's place, the menu where it
drops down, opened by a click and by an assistive tool, KWin's close request, restored and
maximised again, a cell pressed by mouse and by key, and cells tapped and held by a finger, natively
and as an X11 program through KWin's Xwayland. Run inside tests/tools/kde-session, on a desktop with
an accessibility bus (tests/tools/desktop-session).

KWin's own D-Bus interfaces list the windows, take the pictures (or grim, where KWin runs nested)
and run the scripts that close, restore and maximise a window as its title bar's buttons do; the
mouse, the keys and the touch screen go through KWin's fake input."""

import os
import subprocess
import sys
import time
import unittest

import kwin
from atspi_tree import do_action, extents, showing, wait_for
from fake_input import FakeInput
from game_test import GameTest
from places import SCREEN_HEIGHT, SCREEN_WIDTH, centre
from player import END_TITLE, GAME_TITLE, HELP_TITLE, SAVE_TITLE, START_TIMEOUT, Game
from test_x11_window_manager import LAYOUT_HEIGHT, LAYOUT_WIDTH
from turns import turned

# Breeze's title bar, focused, with KDE's default colours: its background (KWin 5.27 to 6.7).
BREEZE_TITLE_COLOUR = "#EFF0F1"
# The game screen's own background.
GAME_COLOUR = "#FFE0C0"
# The menu, and an item of it.
MENU = "Menu : dit spel gebruiken"
ITEM = "Dit spel bewaren"
# How long a finger is held for a right turn, and how long a test waits for anything more to come.
HOLD = 0.5
SETTLE = HOLD + 0.5


def changed_part(before, after, below):
    """Where two pictures of the screen differ, below the line y = below: (x, y, width, height), or
    None where they do not."""
    height = SCREEN_HEIGHT - below
    crop = ["-crop", f"{SCREEN_WIDTH}x{height}+0+{below}", "+repage"]
    place = subprocess.run(["convert", "(", before, *crop, ")", "(", after, *crop, ")", "-compose", "difference",
                            "-composite", "-threshold", "0", "-format", "%@", "info:"],
                           capture_output=True, text=True, check=True).stdout
    size, x, y = place.replace("+", " ").split()
    width, height = (int(n) for n in size.split("x"))
    return (int(x), int(y) + below, width, height) if width > 1 and height > 1 else None


def settled(first, second, below):
    """The second picture, when nothing below the line y = below changed since the first."""
    return second if changed_part(first, second, below) is None else None


class OnKde(GameTest):
    def setUp(self):
        super().setUp()
        self.addCleanup(kwin.unload_scripts)

    def window(self, title, timeout=START_TIMEOUT):
        return wait_for(f"KWin's window '{title}'", lambda: kwin.windows().get(title), timeout)

    def game_window(self, what="the game screen maximised", maximised=True):
        """KWin's game screen, once it is maximised (or not)."""
        def game_screen():
            info = kwin.windows().get(GAME_TITLE)
            full = info is not None and kwin.frame(info) == (0, 0, SCREEN_WIDTH, SCREEN_HEIGHT)
            return info if info is not None and full == maximised else None
        self.start_game_screen()
        return wait_for(what, game_screen)

    def test_the_intro_stands_centred_without_a_title_bar(self):
        intro = wait_for("the intro on KWin", lambda: next(
            (w for title, w in kwin.windows().items() if title != GAME_TITLE), None), START_TIMEOUT)
        self.assertEqual((intro["resourceClass"], intro["desktopFile"]), ("zorrimo", "zorrimo"))
        x, y, w, h = kwin.frame(intro)
        kwin.screenshot("kde-intro")
        self.assertLess(w, SCREEN_WIDTH, "the intro fills the screen")
        for got, wanted in zip(centre((x, y, w, h)), (SCREEN_WIDTH / 2, SCREEN_HEIGHT / 2)):
            self.assertAlmostEqual(got, wanted, delta=2)
        # The frame is the intro itself: no Breeze title bar along its top.
        counts = kwin.colours((x, y, w, 20))
        self.assertNotIn(BREEZE_TITLE_COLOUR, counts, "the intro has a title bar")

    def test_the_game_screen_has_breezes_title_bar(self):
        info = self.game_window()
        self.assertEqual((info["resourceClass"], info["desktopFile"]), ("zorrimo", "zorrimo"))
        self.assertFalse(info["noBorder"])
        kwin.screenshot("kde-game-screen")
        # Drawn by KWin across the top of the screen, then the game's own window, to the bottom.
        _, _, width, height = extents(self.game.game_screen())
        self.assertEqual(width, SCREEN_WIDTH)
        title_bar = SCREEN_HEIGHT - height
        self.assertTrue(20 <= title_bar <= 40, f"a title bar {title_bar} px high")
        counts = kwin.colours((0, 0, SCREEN_WIDTH, title_bar))
        self.assertGreater(counts.get(BREEZE_TITLE_COLOUR, 0) / sum(counts.values()), 0.8, counts)
        self.assertIn(GAME_COLOUR, kwin.colours((0, SCREEN_HEIGHT - 20, SCREEN_WIDTH, 20)))

    def test_a_message_box_stands_centred_over_the_game_screen(self):
        screen = kwin.frame(self.game_window())
        self.game.press_menu("Vorig spel openen")
        box = self.window(SAVE_TITLE)
        kwin.screenshot("kde-message-box")
        # KWin centres a dialog over its parent, title bars and all.
        for got, wanted in zip(centre(kwin.frame(box)), centre(screen)):
            self.assertAlmostEqual(got, wanted, delta=2)
        self.game.dismiss_message()

    def test_the_help_screen_takes_the_game_screens_place(self):
        screen = kwin.frame(self.game_window())
        self.game.switch_to("Hulp bij dit spel", HELP_TITLE)
        help_screen = self.window(HELP_TITLE)
        kwin.screenshot("kde-help-screen")
        self.assertEqual(kwin.frame(help_screen), screen)
        self.assertFalse(help_screen["noBorder"])

    def test_the_menu_drops_down_under_its_title_by_click_and_by_assistive_tool(self):
        """A switch-access player's menu must stand where a clicked one does. Opened by an assistive
        tool before the game had any input, Qt's Wayland plugin up to 6.8 shows it as a window of its
        own (see docs/desktops.md): the click comes first."""
        self.game_window()
        title_bar = SCREEN_HEIGHT - extents(self.game.game_screen())[3]
        menu = self.game.menu_item(MENU)
        x, y, w, h = extents(menu)
        fake = FakeInput()
        self.addCleanup(fake.close)
        places = {}
        for how, open_menu in (("by click", lambda: fake.click(x + w / 2, title_bar + y + h / 2)),
                               ("by assistive tool", lambda: do_action(menu, "ShowMenu"))):
            # Taken afresh each time, once the screen has settled: the Escape that closed the menu
            # before shows the keyboard's frame on the board, which is no part of the menu.
            name = f"kde-menu-closed-before-{how.replace(' ', '-')}"
            closed = wait_for("the screen to settle", lambda: settled(kwin.screenshot(name + "-1"),
                                                                     kwin.screenshot(name + "-2"), title_bar + y + h))
            open_menu()
            wait_for(f"the menu opened {how}", lambda: showing(self.game.menu_item(ITEM)))
            # The menu drops down from the bottom of the menu bar: the first change below it.
            places[how] = wait_for(f"the menu opened {how} on the screen", lambda: changed_part(
                closed, kwin.screenshot(f"kde-menu-{how.replace(' ', '-')}"), title_bar + y + h))
            fake.press("Escape")
            wait_for("the menu to close", lambda: not showing(self.game.menu_item(ITEM)))
        for how, (left, top, _, _) in places.items():
            with self.subTest(how):
                self.assertAlmostEqual(left, x, delta=4, msg=places)
                self.assertAlmostEqual(top, title_bar + y + h, delta=4, msg=places)

    def test_the_close_request_ends_in_the_end_screen_and_the_exit(self):
        self.game_window()
        kwin.close(GAME_TITLE)
        self.game.wait_for_titles([END_TITLE])
        self.assertEqual(self.game.wait_for_exit(10), 0)

    def test_restored_it_keeps_its_layout_and_maximises_again(self):
        self.game_window()
        kwin.maximise(GAME_TITLE, False)
        x, y, w, h = kwin.frame(self.game_window("the restored game screen", maximised=False))
        kwin.screenshot("kde-restored")
        self.assertGreaterEqual(y, 0, "the title bar lies above the screen")
        self.assertGreaterEqual(w, LAYOUT_WIDTH)
        self.assertGreater(extents(self.game.game_screen())[3], LAYOUT_HEIGHT)
        self.assertLess(w, SCREEN_WIDTH)
        kwin.maximise(GAME_TITLE, True)
        self.game_window("the game screen maximised again")

    def test_a_cell_turns_by_mouse_and_by_key(self):
        self.game_window()
        fake = FakeInput()
        self.addCleanup(fake.close)
        before = self.game.cells()
        fake.press("space")
        after_key = self.game.wait_for_board_change(before)
        # Qt on Wayland knows places within its window only: the window starts below the title bar.
        title_bar = SCREEN_HEIGHT - extents(self.game.game_screen())[3]
        x, y, w, h = extents(self.game.cell_nodes()[1])
        fake.click(x + w / 2, title_bar + y + h / 2)
        self.assertNotEqual(self.game.wait_for_board_change(after_key), after_key)

    def test_a_finger_taps_and_holds_cells_natively_and_through_xwayland(self):
        """KWin's own touch screen, carried to the game as a native Wayland program and as an X11
        program through Xwayland: a tap turns left, a finger held half a second right while it is
        still down, quick taps (made while the turns before them still slide) turn once each, a
        finger that leaves its cell and a second finger turn nothing."""
        fake = FakeInput()
        self.addCleanup(fake.close)
        display = os.environ["KDE_XWAYLAND_DISPLAY"]
        for platform, environment in (("native Wayland", None),
                                      ("Xwayland", {"QT_QPA_PLATFORM": "xcb", "DISPLAY": display})):
            with self.subTest(platform):
                if environment:
                    self.game.close()
                    self.game = Game(environment)
                self.game_window()
                tree = subprocess.run(["xwininfo", "-root", "-tree", "-display", display],
                                      capture_output=True, text=True, check=True).stdout
                self.assertEqual(GAME_TITLE in tree, environment is not None, "where the game's window is")
                print(f"\n{platform}: " + self.play_by_finger(fake, native=environment is None), file=sys.stderr)

    def play_by_finger(self, fake, native):
        # Qt on Wayland knows places within its window only: the window starts below the title bar.
        top = SCREEN_HEIGHT - extents(self.game.game_screen())[3] if native else 0
        nodes = self.game.cell_nodes()

        def at(cell):
            x, y, w, h = extents(nodes[cell])
            return x + w / 2, top + y + h / 2

        def touch(*requests, wait=True):
            for request, *arguments in requests:
                getattr(fake, "touch_" + request)(*arguments)
            fake.touch_frame()
            if wait:
                fake.sync()

        board = self.game.cells()

        def after(what, *turns):
            """Waits for the board these turns make, and sees that nothing more comes of the
            touches: no mouse press made of one, no hold's turn after a tap."""
            nonlocal board
            for cell, way in turns:
                board = turned(board, 3, cell, way, expert=False)
            wait_for(lambda: f"{what}: the board {board}, not {self.game.cells()}",
                     lambda: self.game.cells() == board)
            time.sleep(SETTLE)
            self.assertEqual(self.game.cells(), board, what)

        touch(("down", 1, *at(1)))
        time.sleep(0.1)
        touch(("up", 1))
        after("a tap", (1, "left"))

        touch(("down", 1, *at(5)))
        down = time.monotonic()
        held = turned(board, 3, 5, "right", expert=False)
        wait_for("the held finger's turn while it is down", lambda: self.game.cells() == held)
        turned_after = time.monotonic() - down
        touch(("up", 1))
        after("a hold", (5, "right"))

        # A child's quick taps, 40 ms apart: each turn slides about 0.2 s, so most come while the
        # turns before them slide and wait for the game.
        taps = [1, 2, 4, 5, 1]
        for cell in taps:
            touch(("down", 1, *at(cell)), wait=False)
            time.sleep(0.04)
            touch(("up", 1), wait=False)
            time.sleep(0.04)
        fake.sync()
        after(f"{len(taps)} quick taps", *((cell, "left") for cell in taps))

        touch(("down", 1, *at(1)))
        touch(("motion", 1, *at(2)))
        touch(("up", 1))
        after("a finger that slid off its cell")

        touch(("down", 1, *at(1)))
        touch(("down", 2, *at(5)))
        touch(("up", 2))
        touch(("up", 1))
        after("a second finger", (1, "left"))
        return f"a held finger turned {turned_after:.2f} s after it went down (as AT-SPI showed it)"


if __name__ == "__main__":
    unittest.main()
