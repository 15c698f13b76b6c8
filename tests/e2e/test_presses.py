"""Presses with the real mouse buttons on prepared boards, checked through the save file."""

import unittest

from game_test import GameTest
from player import board_lines
from turns import turned


def reversed_board(n):
    return [str(i) for i in range(n * n, 0, -1)]


class Presses(GameTest):
    def press_and_check(self, n, difficulty, cases):
        """Opens the board afresh for each (cell, button) and checks the board the press leaves,
        on screen and as "Dit spel bewaren" writes it."""
        self.start_game_screen()
        start = reversed_board(n)
        for cell, button in cases:
            with self.subTest(cell=cell, button=button):
                self.open_board(n, start, difficulty)
                expected = turned(start, n, cell, button, expert=difficulty == 1)
                self.assertEqual(self.game.press_cell(cell, button), expected)
                self.assertEqual(self.saved_board(), board_lines(n, expected, difficulty))
                self.assertIsNone(self.game.banner())

    def test_a_beginner_turns_the_block_of_the_pressed_cell(self):
        # The middle of the board, the last column, the last row, the corner, the first cell.
        self.press_and_check(4, 0, [(6, "left"), (8, "right"), (14, "middle"), (16, "left"), (1, "right")])

    def test_an_expert_turns_the_ring_of_the_pressed_cells_square(self):
        # The first cell, the second-to-last and the last column, the centre of the
        # bottom-right square, the last row, the corner.
        self.press_and_check(5, 1, [(1, "left"), (4, "middle"), (5, "right"), (19, "left"), (22, "right"),
                                    (25, "middle")])


if __name__ == "__main__":
    unittest.main()
