"""The game installed from the Debian package, played as an ordinary player on a desktop of their own
(tests/tools/desktop-session): started the way its menu entry says, saved into the player's data
folder and opened again after a restart; and, beside a sound server of their own
(tests/tools/sound-session), playing its tune there. debian/tests/play-as-player runs the first."""

import configparser
import os
import shlex
import stat
import subprocess
import sys
import tempfile
import unittest

from atspi_tree import wait_for
from game_test import GameTest
from player import END_TITLE, SAVE_TITLE, START_TIMEOUT, Game, board_lines

MENU_ENTRY = "/usr/share/applications/zorrimo.desktop"
END_SCREEN_S = 3.5


def menu_entry():
    """The entry's command line, as its arguments, and the folder it starts in."""
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(MENU_ENTRY, encoding="utf-8")
    group = entry["Desktop Entry"]
    return shlex.split(group["Exec"]), group["Path"]


def data_home():
    folder = os.environ.get("XDG_DATA_HOME", "")
    return folder if os.path.isabs(folder) else os.path.join(os.path.expanduser("~"), ".local", "share")


def streams_of(pid):
    """The sound server's streams that the process plays."""
    listing = subprocess.run(["pactl", "list", "sink-inputs"], check=True, capture_output=True,
                             text=True).stdout
    blocks = listing.split("Sink Input #")[1:]
    return [block for block in blocks if f'application.process.id = "{pid}"' in block]


class InstalledGame(Game):
    """The installed game, started from its menu entry."""

    def __init__(self):
        command, self.folder = menu_entry()
        handle, log_path = tempfile.mkstemp(prefix="zorrimo-installed-", suffix=".log")
        os.close(handle)
        self._start(command, log_path)

    def close(self):
        self._end()
        os.remove(self.log_path)

    @property
    def save_file(self):
        return os.path.join(data_home(), "zorrimo", "Data", "puzzel5.dat")


class InstalledFromTheMenu(GameTest):
    def new_game(self):
        return InstalledGame()

    def stop(self):
        self.game.switch_to("Stoppen", END_TITLE)
        self.assertEqual(self.game.wait_for_exit(END_SCREEN_S + 10), 0, self.game.log())

    def restart(self):
        """Starts the game again in place of the one that ended."""
        self.addCleanup(self.game.close)
        self.game = self.new_game()

    def test_plays_saves_and_opens_its_game_in_the_players_own_folder(self):
        game = self.game
        intro = wait_for("the intro", lambda: next((w for w in game.windows() if game.is_intro(w)), None),
                         START_TIMEOUT)
        self.assertIn(f"Versie {os.environ['ZORRIMO_VERSION']}", game.texts(intro), "the package's version")
        print(f"\nscreenshot: {game.screenshot('installed-intro')}", file=sys.stderr)
        board = self.start_game_screen()
        self.assertEqual(len(board), 9)
        self.assertEqual(os.readlink(f"/proc/{game.process.pid}/cwd"), game.folder)
        print(f"screenshot: {game.screenshot('installed-game')}", file=sys.stderr)

        self.assertFalse(os.path.exists(os.path.join(data_home(), "zorrimo")), "nothing saved yet")
        self.assertEqual(self.saved_board(), board_lines(3, board, 0))
        folder = os.path.join(data_home(), "zorrimo")
        for made in (folder, os.path.join(folder, "Data")):
            self.assertEqual(stat.S_IMODE(os.stat(made).st_mode), 0o700, made)
        self.stop()

        self.restart()
        self.start_game_screen()
        # Another board first, so that the saved one is seen to come back.
        self.game.press_menu("4 x 4 vakjes")
        self.game.wait_for_board_size(4)
        self.game.press_menu("Vorig spel openen")
        self.assertEqual(self.game.dismiss_message(),
                         (SAVE_TITLE, "Het opgeslagen spel uit een vorige beurt is geopend !\nVeel succes."))
        self.assertEqual(self.game.wait_for_board_size(3), board)
        self.stop()

    def test_plays_its_tune_on_the_players_sound_server(self):
        """Needs a sound server (tests/tools/sound-session) and FluidSynth and libpulse installed."""
        self.start_game_screen()
        # The player is not unavailable: it found the tune and the soundfont and plays on the server.
        wait_for("the game's stream on the sound server", lambda: streams_of(self.game.process.pid))
        self.stop()


if __name__ == "__main__":
    unittest.main()
