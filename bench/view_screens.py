#!/usr/bin/python3
"""The screens of bench/player_view.sh: one tour of the staged game (ZORRIMO_STAGE) for each
display scale and colour scheme, pictures of every screen it passes, and, in the light scheme at
scale 1, the accessibility tree of each of those screens and the bytes of the saves it makes.
Every board on screen comes from a crafted save opened with "Vorig spel openen": the shuffle of a
new board is random. Runs on a desktop of its own without a window manager
(tests/tools/desktop-session, DESKTOP_SCREEN as view_capture.SCREEN) beside a sound server:

    view_screens.py OUTDIR
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

# tests/e2e first: bench/ has a screen_reader.py of its own.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

import pyatspi  # noqa: E402

from atspi_tree import extents, showing, wait_for, walk  # noqa: E402
from player import (END_TITLE, GAME_TITLE, HELP_TITLE, INFO_TITLE, START_TIMEOUT, X_BUTTON,  # noqa: E402
                    Game, board_lines, example_cells)
from test_colour_schemes import GTK, NO_DESKTOP, kde_session  # noqa: E402
from turns import in_order  # noqa: E402
from view_capture import (POINTER_REST, ScreenPictures, device_place, one_turn_from_won,  # noqa: E402
                          save_bytes, save_png, scrambled, tree_lines)

SCALES = ["1", "1.25", "1.5", "2"]
# The most items a level of the menu has.
MENU_ITEMS = 11

# The boards opened in the tour: (name, N, expert, presses that scramble the finished board).
BOARDS = [
    ("3-beginner", 3, False, [(1, "left"), (5, "right"), (9, "left")]),
    ("3-expert", 3, True, [(1, "left"), (4, "right")]),
    ("4-beginner", 4, False, [(1, "right"), (6, "left"), (11, "left"), (16, "right")]),
    ("5-expert", 5, True, [(1, "left"), (13, "right"), (25, "left")]),
    ("7-beginner", 7, False, [(9, "left"), (24, "right"), (40, "left"), (49, "right")]),
    ("8-expert", 8, True, [(10, "right"), (28, "left"), (64, "right")]),
    # Cell 100 shows "H", and the turns carry it away from its place.
    ("10-beginner", 10, False, [(45, "left"), (89, "right"), (99, "left"), (100, "right")]),
    ("10-expert", 10, True, [(1, "right"), (56, "left"), (100, "left")]),
]
# The presses of the tour on known cells: (board, cell, button).
PRESSES = [("4-beginner", 6, "left"), ("4-beginner", 16, "right"),
           ("10-expert", 100, "left"), ("10-expert", 45, "right")]
# The wins: the board one press from done, and that press.
WINS = [("3-beginner", 3, False, 5, "left"), ("10-beginner", 10, False, 89, "right"),
        ("10-expert", 10, True, 100, "middle")]

# Saves crafted for the save file's odd cases, written as bytes: (name, bytes).
ODD_SAVES = [
    ("n-07", save_bytes(["07", *scrambled(7, [(9, "left"), (30, "right")], False), "0"])),
    # Four items of a 4 x 4 board, the last one read as the difficulty.
    ("short", save_bytes(["4", "2", "1", "3", "1"])),
    ("extra-lines", save_bytes(["3", *scrambled(3, [(5, "left")], False), "0", "5", "1"])),
    ("no-line-end", b"3\r\n2\r\n1\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n0"),
]
DAMAGED_SAVES = [
    ("empty", b""),
    ("n-11", save_bytes(["11", *in_order(3), "0"])),
    ("n-2", save_bytes(["2", "1", "2", "3", "4", "0"])),
    ("n-letters", save_bytes(["drie", *in_order(3), "0"])),
    ("difficulty-letter", save_bytes(["3", *in_order(3), "x"])),
]


def board_of(name):
    _, n, expert, presses = next(board for board in BOARDS if board[0] == name)
    return n, expert, scrambled(n, presses, expert)


def rest_pointer():
    subprocess.run(["xdotool", "mousemove", *map(str, POINTER_REST)], check=True)


class Tour:
    """One run of the game at one scale in one colour scheme. `full`: every screen, else the
    main ones; `record`: the trees and the saves as well."""

    def __init__(self, out, scheme, scale, environment, full, record):
        self.out = out
        self.scale = float(scale)
        self.full, self.record = full, record
        self.folder = os.path.join(out, "pictures", f"{scheme}-{scale}")
        os.makedirs(self.folder)
        if record:
            os.makedirs(os.path.join(out, "trees"))
            os.makedirs(os.path.join(out, "saves"))
            self.save_log = []
        self.names = []
        self.screen = ScreenPictures()
        rest_pointer()
        self.game = Game({**NO_DESKTOP, **environment, "QT_SCALE_FACTOR": scale})

    # --- what is kept ------------------------------------------------------------------------
    def picture(self, name, core=False, tree="application", blink=None, only=None):
        """Keeps the screen at rest as NAME.png (a blinking text: NAME-red.png and NAME-blue.png;
        blink gives the text's node), and in a recording run the tree as NAME.txt. `only`: the
        parts of the screen to keep (logical places), the rest black. `tree`: "application",
        a node, or None."""
        if core or self.full:
            if blink is not None:
                pictures = self.screen.in_each_colour(device_place(extents(blink), self.scale))
                for colour, picture in sorted(pictures.items()):
                    self.keep(f"{name}-{colour}", picture)
            else:
                picture = self.screen.at_rest()
                if only is not None:
                    picture = self.masked(picture, [device_place(place, self.scale) for place in only])
                self.keep(name, picture)
        if self.record and tree is not None:
            root = self.game.application() if tree == "application" else tree
            lines = tree_lines(root, [(self.game.folder, "<game folder>")])
            with open(os.path.join(self.out, "trees", name + ".txt"), "w", encoding="utf-8") as f:
                f.write("\n".join(lines) + "\n")

    def keep(self, name, picture):
        if name in self.names:
            raise AssertionError(f"a second picture named {name}")
        self.names.append(name)
        save_png(picture, os.path.join(self.folder, name + ".png"))

    @staticmethod
    def masked(picture, places):
        """The picture black but for the places (device pixels)."""
        kept = picture.copy()
        kept.fill(0x000000ff)
        for x, y, w, h in places:
            picture.copy_area(x, y, w, h, kept, x, y)
        return kept

    # --- doing --------------------------------------------------------------------------------
    def click(self, node, button):
        """A real click in the middle of the node, the pointer back in its corner after."""
        x, y, w, h = extents(node)
        subprocess.run(["xdotool", "mousemove", str(round((x + w / 2) * self.scale)),
                        str(round((y + h / 2) * self.scale)), "click", str(X_BUTTON[button]),
                        "mousemove", *map(str, POINTER_REST)], check=True)

    def press_cell(self, cell, button):
        before = self.game.cells()
        self.click(self.game.cell_nodes()[cell], button)
        return self.game.wait_for_board_change(before)

    def open_save(self, data, message_picture=None, core=False):
        """Writes the save file and opens it with "Vorig spel openen": the message's (title, text)."""
        with open(self.game.save_file, "wb") as f:
            f.write(data)
        return self.open_menu_item("Vorig spel openen", message_picture, core)

    def open_menu_item(self, caption, message_picture=None, core=False):
        """Presses a menu item that answers with a message box, keeps its picture, and closes it."""
        self.game.press_menu(caption)
        box, title, text = self.game.message()
        if message_picture:
            self.picture(message_picture, core, tree="application")
        self.game.dismiss_message()
        return title, text

    def open_board(self, name, picture=True, message_picture=None, core=False):
        n, expert, board = board_of(name)
        self.open_save(save_bytes(board_lines(n, board, int(expert))), message_picture, core)
        if self.game.cells() != board:
            raise AssertionError(f"the board {name} did not open as written")
        if picture:
            self.picture(f"game-{name}", core)
        return board

    def open_menu(self, item=None, submenu_item=None):
        """Opens the menu with F10; with an item, goes Down to it and opens its submenu with
        Right (submenu_item: one of the submenu's items, to know it is open)."""
        game = self.game
        game.key("F10")
        game.menu_item_on_screen("Moeilijkheidsgraad")
        if item is None:
            return
        for _ in range(MENU_ITEMS):
            if game.focused_menu_item() == item:
                break
            game.key("Down")
            time.sleep(0.1)
        game.wait_for_focused_menu_item(item)
        game.key("Right")
        game.menu_item_on_screen(submenu_item)

    def close_menu(self):
        game = self.game
        for _ in range(3):
            game.key("Escape")
        wait_for("the menu to close", lambda: not any(
            showing(node) for node in walk(game.game_screen()) if node.getRole() == pyatspi.ROLE_POPUP_MENU))
        wait_for("the keyboard back on the board", lambda: game.focused_cell() is not None)

    def menu_places(self):
        """Where the menu bar and the menus on screen stand (logical pixels)."""
        return [extents(node) for node in walk(self.game.game_screen())
                if node.getRole() in (pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_POPUP_MENU) and showing(node)]

    def menu_bar(self):
        return self.game.find(self.game.game_screen(), pyatspi.ROLE_MENU_BAR)

    # --- the tour -----------------------------------------------------------------------------
    def run(self):
        self.start()
        self.boards()
        self.presses()
        self.keyboard()
        self.menus()
        self.messages()
        if self.record:
            self.saves()
        self.help()
        self.info()
        self.intro_again()
        self.wins()
        self.end()
        return self.names

    def start(self):
        """The intro alone, then the menu as it stands before any game is opened: only the menu
        is kept, the board behind it is the random first shuffle."""
        game = self.game
        wait_for("the intro", lambda: next((w for w in game.windows() if game.is_intro(w)), None), START_TIMEOUT)
        self.picture("intro", core=True)
        game.wait_for_titles([GAME_TITLE], timeout=START_TIMEOUT)
        game.wait_for_focused_cell(1)
        for name, item, first in (("menu-start", None, None),
                                  ("menu-start-moeilijkheidsgraad", "Moeilijkheidsgraad", "Beginneling"),
                                  ("menu-start-niveau", "Niveau", "4 x 4 vakjes")):
            self.open_menu(item, first)
            self.picture(name, core=True, tree=self.menu_bar(), only=self.menu_places())
            self.close_menu()

    def boards(self):
        first = True
        for name, *_ in BOARDS:
            if self.full or first:
                self.open_board(name, message_picture="message-opened" if first else None, core=first)
            first = False

    def presses(self):
        if not self.full:
            return
        for name in dict.fromkeys(board for board, _, _ in PRESSES):
            self.open_board(name, picture=False)
            for _, cell, button in (press for press in PRESSES if press[0] == name):
                self.press_cell(cell, button)
                self.picture(f"game-{name}-{button}-{cell}")

    def keyboard(self):
        """The cursor's frame after a key, and a turn by key."""
        if not self.full:
            return
        self.open_board("3-beginner", picture=False)
        game = self.game
        game.key("Right")
        game.wait_for_focused_cell(2)
        self.picture("game-3-beginner-cursor-2")
        before = game.cells()
        game.key("r")
        game.wait_for_board_change(before)
        self.picture("game-3-beginner-key-r-2")

    def menus(self):
        self.open_menu()
        self.picture("menu", core=True)
        self.close_menu()
        self.open_menu("Niveau", "4 x 4 vakjes")
        self.picture("menu-niveau", core=True)
        self.close_menu()

    def messages(self):
        if not self.full:
            return
        self.open_menu_item("Dit spel bewaren", "message-saved")
        os.remove(self.game.save_file)
        self.open_menu_item("Vorig spel openen", "message-nothing-saved")
        self.open_save(DAMAGED_SAVES[0][1], "message-damaged")

    def saves(self):
        """The save file's bytes after "Dit spel bewaren" of known games, and what opening odd
        and damaged files shows."""
        for name, *_ in BOARDS:
            if name in ("3-beginner", "5-expert", "10-beginner", "10-expert"):
                self.open_board(name, picture=False)
                self.save(name)
        for name, data in ODD_SAVES:
            self.log_open(name, data)
            self.picture(f"game-{name}")
            self.save(name)
        for name, data in DAMAGED_SAVES:
            self.log_open(f"damaged-{name}", data)
            self.save(f"after-damaged-{name}")
        # A few presses, by mouse and by key, and then the save.
        for name, presses, keys in (("4-beginner", [(6, "left"), (16, "right"), (1, "middle")], ["Down", "l"]),
                                    ("8-expert", [(1, "left"), (64, "right")], ["Up", "space", "shift+space"])):
            self.open_board(name, picture=False)
            for cell, button in presses:
                self.press_cell(cell, button)
            for key in keys:
                before = self.game.cells()
                self.game.key(key)
                if key not in ("Up", "Down"):
                    self.game.wait_for_board_change(before)
            self.save(f"{name}-after-presses")
        with open(os.path.join(self.out, "saves", "opened.txt"), "w", encoding="utf-8") as f:
            f.write("\n".join(self.save_log) + "\n")

    def log_open(self, name, data):
        title, text = self.open_save(data)
        self.save_log.append(f"{name}: {title}: {text!r}")
        self.save_log.extend(f"  {node.name!r}" for _, node in sorted(self.game.cell_nodes().items()))

    def save(self, name):
        self.open_menu_item("Dit spel bewaren")
        shutil.copy(self.game.save_file, os.path.join(self.out, "saves", name + ".dat"))

    def help(self):
        game = self.game
        help_screen = game.switch_to("Hulp bij dit spel", HELP_TITLE)
        self.picture("help-start", core=True)
        game.press_button(help_screen, "Menu")
        game.message()
        self.picture("message-help-menu", core=True)
        game.dismiss_message()
        if self.full:
            for step in range(1, 8):
                before = game.texts(help_screen)
                _, _, node = next(cell for cell in example_cells(help_screen) if cell[1])
                self.click(node, "left")
                wait_for(f"step {step} of the example", lambda: game.texts(help_screen) != before)
                blinking = next((node for node in walk(help_screen) if node.getRole() == pyatspi.ROLE_LABEL
                                 and node.name.startswith("Sluit dit scherm") and showing(node)), None)
                self.picture(f"help-step-{step}", blink=blinking)
        game.press_button(help_screen, "Sluiten")
        game.wait_for_titles([GAME_TITLE])

    def info(self):
        game = self.game
        info = game.switch_to("Info KAVLUN", INFO_TITLE)
        self.picture("info", core=True)
        game.press_button(info, "Ik heb de overeenkomst gelezen en ga akkoord")
        game.wait_for_titles([GAME_TITLE])

    def intro_again(self):
        """"Intro" from the menu, over the game screen; it closes itself after 3 s."""
        if not self.full:
            return
        game = self.game
        game.press_menu("Intro")
        intro = wait_for("the intro over the game screen",
                         lambda: next((w for w in game.windows() if game.is_intro(w)), None))
        self.picture("intro-over-game", tree=intro)
        game.wait_for_titles([GAME_TITLE])

    def wins(self):
        for i, (name, n, expert, cell, button) in enumerate(WINS):
            if i > 0 and not self.full:
                return
            self.open_save(save_bytes(board_lines(n, one_turn_from_won(n, cell, button, expert), int(expert))))
            self.press_cell(cell, button)
            banner = wait_for("the banner", self.game.banner_node)
            self.picture(f"won-{name}", core=True, blink=banner)

    def end(self):
        game = self.game
        game.switch_to("Stoppen", END_TITLE)
        self.picture("end", core=True)
        game.wait_for_exit(timeout=15)

    def close(self):
        self.game.close()


def tours(config):
    """(scheme, scale, environment, full, record) of every tour."""
    light = [("light", scale, {}, True, scale == "1") for scale in SCALES]
    dark = [(scheme, scale, environment, False, False) for scheme, environment in
            (("adwaita-dark", {**GTK, "GTK_THEME": "Adwaita:dark"}), ("breeze-dark", kde_session(config)))
            for scale in SCALES]
    return light + dark


def main():
    out = sys.argv[1]
    only = os.environ.get("TOURS", "").split()
    config = tempfile.mkdtemp(prefix="zorrimo-view-kde-")
    try:
        for scheme, scale, environment, full, record in tours(config):
            if only and f"{scheme}-{scale}" not in only:
                continue
            started = time.monotonic()
            tour = Tour(out, scheme, scale, environment, full, record)
            try:
                names = tour.run()
            finally:
                tour.close()
            with open(os.path.join(tour.folder, "..", f"{scheme}-{scale}.txt"), "w") as f:
                f.write("\n".join(names) + "\n")
            print(f"{scheme} at scale {scale}: {len(names)} pictures in {time.monotonic() - started:.0f} s",
                  flush=True)
    finally:
        shutil.rmtree(config, ignore_errors=True)


if __name__ == "__main__":
    main()
