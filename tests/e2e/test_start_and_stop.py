"""The start of a run, with the intro alone, and its end through "Stoppen"."""

import sys
import time
import unittest

from atspi_tree import wait_for
from game_test import GameTest
from player import END_TITLE, GAME_TITLE, START_TIMEOUT

INTRO_MS = 3000
END_SCREEN_MS = 3500
INTRO_TEXTS = [
    "Plimosa", "Puzzels", "Zorrimo", "Versie 1.0", ' DEZE SOFTWARE IS "FREEWARE" (GRATIS).',
    'KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP "INFO KAVLUN" VOOR MEER UITLEG.',
    "Met dank aan : All Internet Community - ...",
]
GOODBYE_TEXTS = [
    "Bedankt. ",
    "Vond je het de moeite waard ?                  Fijn zo !                "
    "Bedankt voor je moeite en ...          tot een volgende keer !",
]


class StartAndStop(GameTest):
    def test_the_intro_comes_alone_and_gives_way_to_a_shuffled_board(self):
        game = self.game
        intro = wait_for("the intro", lambda: next((w for w in game.windows() if game.is_intro(w)), None),
                         START_TIMEOUT)
        self.assertEqual(len(game.windows()), 1, "only the intro at the start")
        self.assertEqual(game.texts(intro), INTRO_TEXTS)
        self.assertEqual(game.pictures(intro), 1, "the logo")
        self.snapshot("intro")

        # Until the game screen comes, the intro stays and stands alone.
        while True:
            self.assertLess(time.monotonic() - game.started, START_TIMEOUT, "the game screen did not come")
            titles = game.titles()
            if GAME_TITLE in titles:
                break
            self.assertLessEqual(len(titles), 1, "the intro stands alone")
            time.sleep(0.05)
        self.assertGreaterEqual(time.monotonic() - game.started, INTRO_MS / 1000,
                                "the game screen came before the intro's time was up")

        game.wait_for_titles([GAME_TITLE])
        board = game.cells()
        self.assertEqual(sorted(game.cell_nodes()), list(range(1, 10)), "a 3 x 3 board")
        self.assertEqual(sorted(board, key=int), [str(i) for i in range(1, 10)])
        self.assertEqual(game.pictures(game.game_screen()), 1, "the picture beside the board")
        self.assertEqual(game.menu_state("Beginneling"), {"checked": True, "enabled": True})
        self.assertEqual(game.menu_state("3 x 3 vakjes"), {"checked": True, "enabled": True})
        self.assertIsNone(game.banner())
        self.assertEqual(self.saved_board()[-1], "0", "a beginner's board")

    def test_stoppen_shows_the_end_screen_and_the_program_ends_by_itself(self):
        self.start_game_screen()
        game = self.game
        pressed = time.monotonic()
        end = game.switch_to("Stoppen", END_TITLE)
        self.assertEqual(game.texts(end), GOODBYE_TEXTS)
        self.assertEqual(game.pictures(end), 1, "the clown")
        self.snapshot("end")
        self.assertEqual(game.wait_for_exit(timeout=END_SCREEN_MS / 1000 + 10), 0)
        lasted = time.monotonic() - pressed
        self.assertGreaterEqual(lasted, END_SCREEN_MS / 1000, "the end screen left too early")
        print(f"the program ended {lasted:.2f} s after \"Stoppen\" ... ", end="", file=sys.stderr)


if __name__ == "__main__":
    unittest.main()
