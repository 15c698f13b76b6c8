"""The base of the real-window tests: a fresh game for every test, and a screenshot and the
program's output kept of a test that failed."""

import os
import sys
import unittest

from player import GAME_TITLE, SAVE_TITLE, START_TIMEOUT, Game, board_lines


class GameTest(unittest.TestCase):
    """Starts the game for every test; keeps a screenshot and the program's output of a test
    that failed."""

    def setUp(self):
        self._problems_before = self._problems()
        self.game = self.new_game()
        self.addCleanup(self._finish)

    def new_game(self):
        """Starts the game a test plays: a copy of the staged program."""
        return Game()

    def _problems(self):
        result = self._outcome.result
        return len(result.failures) + len(result.errors)

    def _finish(self):
        # Failures and errors, those of subtests included, are on the result by now.
        if self._problems() > self._problems_before:
            try:
                path = self.game.screenshot(self.id())
                print(f"\nscreenshot of the failed run: {path}", file=sys.stderr)
            except Exception as problem:
                print(f"\nno screenshot of the failed run: {problem}", file=sys.stderr)
            output = self.game.log().strip()
            if output:
                print("the program's output:\n" + output, file=sys.stderr)
        self.game.close()

    def snapshot(self, name):
        """Keeps a picture of the screen to look at by eye, when ZORRIMO_E2E_SNAPSHOTS is set."""
        if os.environ.get("ZORRIMO_E2E_SNAPSHOTS"):
            self.game.screenshot(f"{self.id()}-{name}")

    def start_game_screen(self):
        """Waits until the intro has given way to the game screen, and gives the board."""
        self.game.wait_for_titles([GAME_TITLE], timeout=START_TIMEOUT)
        return self.game.cells()

    def open_board(self, n, captions, difficulty):
        """Puts a prepared board on screen: a save file, then "Vorig spel openen"."""
        self.game.write_save(board_lines(n, captions, difficulty))
        self.game.press_menu("Vorig spel openen")
        self.assertEqual(self.game.dismiss_message(),
                         (SAVE_TITLE, "Het opgeslagen spel uit een vorige beurt is geopend !\nVeel succes."))
        self.assertEqual(self.game.cells(), captions)

    def saved_board(self):
        """The game as "Dit spel bewaren" writes it: the save file's lines."""
        self.game.press_menu("Dit spel bewaren")
        self.assertEqual(self.game.dismiss_message(),
                         (SAVE_TITLE, "Dit spel werd met de huidige stand opgeslagen !\n"
                                      "Je kan het later via het menu terug openen en verdergaan."))
        return self.game.read_save()
