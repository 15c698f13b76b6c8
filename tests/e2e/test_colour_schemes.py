"""The game under light and dark desktop colour schemes. Its own windows (the intro, the game
screen below its menu bar, the help and info screens) draw exactly the pixels they draw under
the light scheme: every text keeps the colours it was designed with. What follows the desktop
(the menu bar and its menu, the message boxes) stays readable: its texts stand at least 4.5 to 1
from their background.

The schemes reach Qt the way a player's desktop hands them over: GTK's Adwaita through Qt's GTK
platform theme, KDE's Breeze Dark through the session's kdeglobals (where KDE's Breeze widget style
for Qt 6 is installed, as on Debian 13, the session offers that style too), GNOME's dark preference
through its settings. A dark scheme that this Qt's platform theme does not turn into a dark
palette (the menu bar stays light) is skipped, saying so. ZORRIMO_E2E_SNAPSHOTS keeps the
pictures of every scheme."""

import os
import shutil
import tempfile
import time
import unittest

import pyatspi

import pictures
from atspi_tree import extents, showing, wait_for, walk
from game_test import GameTest
from player import ARTIFACTS, GAME_TITLE, HELP_TITLE, INFO_TITLE, START_TIMEOUT, Game, board_lines

LEAST_CONTRAST = 4.5
BOARD = board_lines(3, ["5", "1", "9", "3", "7", "2", "8", "4", "6"], 0)

# Breeze Dark's colours as KDE writes them into a session's kdeglobals: each colour group's
# background, with the same light text on every one.
BREEZE_DARK_BACKGROUNDS = {"Window": "32,35,38", "View": "20,22,24", "Button": "41,44,48",
                           "Selection": "61,174,233", "Tooltip": "41,44,48"}
BREEZE_DARK = "[General]\nColorScheme=BreezeDark\n" + "".join(
    f"\n[Colors:{group}]\nBackgroundNormal={background}\nForegroundNormal=252,252,252\n"
    for group, background in BREEZE_DARK_BACKGROUNDS.items())

GNOME_PREFER_DARK = """[org/gnome/desktop/interface]
color-scheme='prefer-dark'
"""

GTK = {"QT_QPA_PLATFORMTHEME": "gtk3"}
NO_DESKTOP = {"QT_QPA_PLATFORMTHEME": None, "GTK_THEME": None, "XDG_CURRENT_DESKTOP": None,
              "KDE_SESSION_VERSION": None, "KDE_FULL_SESSION": None}


def kde_session(config):
    with open(os.path.join(config, "kdeglobals"), "w") as f:
        f.write(BREEZE_DARK)
    return {"XDG_CURRENT_DESKTOP": "KDE", "KDE_SESSION_VERSION": "6", "KDE_FULL_SESSION": "true",
            "XDG_CONFIG_HOME": config}


def gnome_session(config):
    os.makedirs(os.path.join(config, "glib-2.0", "settings"))
    with open(os.path.join(config, "glib-2.0", "settings", "keyfile"), "w") as f:
        f.write(GNOME_PREFER_DARK)
    return {"XDG_CURRENT_DESKTOP": "GNOME", "GSETTINGS_BACKEND": "keyfile", "XDG_CONFIG_HOME": config}


def menu_place(items):
    """The part of the screen that holds the menu items."""
    boxes = [extents(n) for n in items]
    left, top = min(x for x, _, _, _ in boxes), min(y for _, y, _, _ in boxes)
    return (left, top, max(x + w for x, _, w, _ in boxes) - left, max(y + h for _, y, _, h in boxes) - top)


class Tour:
    """One run of the game under a scheme: pictures of its own windows, and the contrast of what
    follows the desktop."""

    def __init__(self, test, scheme, environment, keep=False):
        """keep: the pictures outlive the test."""
        self.test, self.scheme = test, scheme
        self.folder = tempfile.mkdtemp(prefix=f"zorrimo-{scheme}-")
        if not keep:
            test.addCleanup(shutil.rmtree, self.folder, ignore_errors=True)
        self.game = Game({**NO_DESKTOP, **environment})
        test.addCleanup(self.game.close)
        self.pictures = {}

    def picture(self, name, place, own=True):
        """Keeps the part place of the screen as the picture `name`; those of the game's own
        windows are compared with the light scheme's, those that follow the desktop are only
        kept as snapshots."""
        time.sleep(0.5)  # the last frame reaches the screen
        shot = self.game.screenshot(f"{self.scheme}-{name}-screen")
        path = os.path.join(self.folder, name + ".png")
        pictures.crop(shot, place, path)
        if os.environ.get("ZORRIMO_E2E_SNAPSHOTS"):
            shutil.copy(path, os.path.join(ARTIFACTS, f"{self.scheme}-{name}.png"))
        os.remove(shot)
        if own:
            self.pictures[name] = path

    def readable(self, what, node):
        """Checks that the text of the node on screen stands out from its background."""
        ratio, text, background = pictures.text_contrast(self.game.colours(extents(node)))
        self.test.assertGreaterEqual(ratio, LEAST_CONTRAST,
                                     f"{self.scheme}: {what} draws {text} on {background}")
        return ratio

    def readable_message(self, what):
        box, _, _ = self.game.message()
        time.sleep(0.5)
        self.picture(what, extents(box), own=False)
        parts = [n for n in walk(box) if n.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_PUSH_BUTTON)
                 and n.name and showing(n)]
        self.test.assertGreaterEqual(len(parts), 2, "the text and the button")
        ratios = [self.readable(f"the message box's '{n.name[:20]}'", n) for n in parts]
        self.game.dismiss_message()
        return min(ratios)

    def run(self, dark):
        """The tour; a dark scheme whose menu bar stays light is skipped."""
        game, test = self.game, self.test
        intro = wait_for("the intro", lambda: next((w for w in game.windows() if game.is_intro(w)), None),
                         START_TIMEOUT)
        self.picture("intro", extents(intro))
        game.wait_for_titles([GAME_TITLE], timeout=START_TIMEOUT)
        screen = game.game_screen()
        bar = game.find(screen, pyatspi.ROLE_MENU_BAR)
        bar_colour = pictures.text_contrast(game.colours(extents(bar)))[2]
        if dark and pictures.luminance(bar_colour) > 0.5:
            test.skipTest(f"{self.scheme}: this Qt's platform theme gives no dark palette "
                          f"(the menu bar stays {bar_colour})")
        if not dark:
            test.assertGreater(pictures.luminance(bar_colour), 0.5, f"{self.scheme}: a light menu bar")

        game.write_save(BOARD)
        game.press_menu("Vorig spel openen")
        contrasts = {"message box": self.readable_message("message")}
        x, y, w, h = extents(screen)
        _, bar_y, _, bar_h = extents(bar)
        self.picture("game screen", (x, bar_y + bar_h, w, y + h - bar_y - bar_h))

        title = game.menu_item("Menu : dit spel gebruiken")
        contrasts["menu bar"] = self.readable("the menu bar's title", title)
        game.click_on(title)
        game.menu_item_on_screen("Vorig spel openen")
        time.sleep(0.5)
        items = [n for n in walk(screen) if n.getRole() == pyatspi.ROLE_MENU_ITEM and showing(n)
                 and n.getState().contains(pyatspi.STATE_ENABLED) and n.name and n != title]
        test.assertGreaterEqual(len(items), 5, "the open menu's items")
        contrasts["menu"] = min(self.readable(f"the menu item '{n.name}'", n) for n in items)
        self.picture("menu", menu_place(items), own=False)
        game.key("Escape")
        wait_for("the menu to close", lambda: not showing(game.menu_item("Vorig spel openen")))

        help_screen = game.switch_to("Hulp bij dit spel", HELP_TITLE)
        self.picture("help screen", extents(help_screen))
        game.press_button(help_screen, "Menu")
        contrasts["help's message box"] = self.readable_message("help message")
        game.press_button(help_screen, "Sluiten")
        game.wait_for_titles([GAME_TITLE])

        info = game.switch_to("Info KAVLUN", INFO_TITLE)
        self.picture("info screen", extents(info))
        return contrasts


class ColourSchemes(GameTest):
    """Each scheme's tour against the tour under no desktop at all, Qt's own light palette, taken
    once."""

    light = None

    @classmethod
    def tearDownClass(cls):
        if cls.light:
            shutil.rmtree(cls.light[0], ignore_errors=True)

    def setUp(self):
        # The tours start their own games.
        self._problems_before = self._problems()
        self.game = None
        self.addCleanup(self._finish)

    def _finish(self):
        if self.game is not None:
            super()._finish()

    def tour(self, scheme, environment, dark, keep=False):
        tour = Tour(self, scheme, environment, keep)
        self.game = tour.game
        contrasts = tour.run(dark)
        print(f"\n{scheme}: contrast " + ", ".join(f"{what} {ratio:.1f}:1" for what, ratio in contrasts.items()),
              end=" ", flush=True)
        # The next tour's windows must not stand behind this one's.
        self.game.close()
        self.game = None
        return tour

    def light_pictures(self):
        if ColourSchemes.light is None:
            tour = self.tour("light", {}, dark=False, keep=True)
            ColourSchemes.light = (tour.folder, tour.pictures)
        return ColourSchemes.light[1]

    def check_scheme(self, scheme, environment, dark=True):
        pictures_of_scheme = self.tour(scheme, environment, dark).pictures
        for name, path in self.light_pictures().items():
            with self.subTest(picture=name):
                differ = pictures.differing_pixels(path, pictures_of_scheme[name])
                if differ:
                    os.makedirs(ARTIFACTS, exist_ok=True)
                    for kept, source in (("light", path), (scheme, pictures_of_scheme[name])):
                        shutil.copy(source, os.path.join(ARTIFACTS, f"{kept}-{name}.png"))
                self.assertEqual(differ, 0, f"{name}: pixels that differ from the light scheme's "
                                            f"(both kept in {ARTIFACTS})")

    def test_adwaita_light_through_gtk(self):
        self.check_scheme("adwaita", {**GTK, "GTK_THEME": "Adwaita"}, dark=False)

    def test_adwaita_dark_through_gtk(self):
        self.check_scheme("adwaita-dark", {**GTK, "GTK_THEME": "Adwaita:dark"})

    def test_breeze_dark_on_kde(self):
        config = tempfile.mkdtemp(prefix="zorrimo-kde-")
        self.addCleanup(shutil.rmtree, config, ignore_errors=True)
        self.check_scheme("breeze-dark", kde_session(config))

    def test_gnome_prefer_dark(self):
        config = tempfile.mkdtemp(prefix="zorrimo-gnome-")
        self.addCleanup(shutil.rmtree, config, ignore_errors=True)
        self.check_scheme("gnome-dark", gnome_session(config))


if __name__ == "__main__":
    unittest.main()
