"""The press that finishes a board shows the blinking banner with the right text."""

import time
import unittest

from player import GameTest, extents, wait_for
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
        """Both colours of the blink show in the banner within a few ticks of 500 ms."""
        place = extents(banner)
        seen = set()
        end = time.monotonic() + 3
        while seen != {RED, BLUE} and time.monotonic() < end:
            counts = self.game.count_pixels(place, [RED, BLUE])
            seen.add(max(counts, key=counts.get))
            time.sleep(0.1)
        self.assertEqual(seen, {RED, BLUE}, "the banner does not blink red and blue")


if __name__ == "__main__":
    unittest.main()
