"""The press that finishes a board shows the blinking banner with the right text."""

import itertools
import time
import unittest

from atspi_tree import extents, wait_for
from game_test import GameTest
from turns import in_order, turned

# The banner blinks red and blue (0x000000FF and 0x00FF0000 as the form gives them).
RED, BLUE = "#FF0000", "#0000FF"


class Banner(GameTest):
    def test_the_press_that_finishes_a_board_shows_the_blinking_banner(self):
        self.start_game_screen()
        game = self.game
        cases = [
            (3, 0, 5, "left", "Prima ! Je slaagde op dit niveau. Probeer eens het volgende niveau ( 2 )"),
            (10, 0, 89, "right", "Je bent de beginnelingen-kampioen. Probeer nu eens als expert."),
            (10, 1, 100, "middle", "Fantastisch ! Je slaagde als expert. Je hebt wereldklasse !"),
        ]
        for n, difficulty, cell, button, message in cases:
            with self.subTest(n=n, difficulty=difficulty):
                # One turn the other way from done.
                undo = "right" if button == "left" else "left"
                self.open_board(n, turned(in_order(n), n, cell, undo, difficulty == 1), difficulty)
                self.assertNotEqual(game.banner(), message)
                self.assertEqual(game.press_cell(cell, button), in_order(n))
                self.assertEqual(wait_for("the banner", game.banner), message)
                self.snapshot(f"won-{n}-{difficulty}")
                self.assert_blinks(game.banner_node())

    def assert_blinks(self, banner):
        """Both colours of the blink show in the banner within a few of its 500 ms ticks. The
        pauses between looks vary, so the looks cannot keep step with the blink."""
        place = extents(banner)
        seen = set()
        end = time.monotonic() + 6
        pauses = itertools.cycle([0.05, 0.3, 0.55, 0.8])
        while seen != {RED, BLUE} and time.monotonic() < end:
            counts = self.game.colours(place)
            red, blue = counts.get(RED, 0), counts.get(BLUE, 0)
            if red != blue:
                seen.add(RED if red > blue else BLUE)
            time.sleep(next(pauses))
        self.assertEqual(seen, {RED, BLUE}, "the banner does not blink red and blue")

if __name__ == "__main__":
    unittest.main()
