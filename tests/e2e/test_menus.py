"""The menu as a player uses it with the mouse and as an assistive tool reads and presses it:
the level change, the difficulty choice with its check marks and greyed items, and the message
boxes that never hold the caller."""

import unittest

from atspi_tree import extents, wait_for
from game_test import GameTest
from player import SAVE_TITLE, board_lines
from turns import turned

LEVELS = [f"{n} x {n} vakjes" for n in range(3, 11)]
CELL_PX, PITCH_PX = 36, 44  # 540 and 660 twips


class Menus(GameTest):
    def choose_with_the_mouse(self, *path):
        """Opens the menu with a click and follows the path of captions down to the item."""
        game = self.game
        game.click_on(game.menu_item("Menu : dit spel gebruiken"))
        for caption in path:
            item = game.menu_item_on_screen(caption)
            game.click_on(item)

    def test_a_level_chosen_with_the_mouse_lays_out_a_new_shuffled_board(self):
        self.start_game_screen()
        game = self.game
        self.choose_with_the_mouse("Niveau", "5 x 5 vakjes")
        board = game.wait_for_board_size(5)
        self.snapshot("5x5")
        self.assertEqual(sorted(board, key=int), [str(i) for i in range(1, 26)])
        self.assertEqual({level: game.menu_state(level)["checked"] for level in LEVELS},
                         {level: level == "5 x 5 vakjes" for level in LEVELS})
        self.assertTrue(all(game.menu_state(level)["enabled"] for level in LEVELS))

        # Exactly the 25 cells stand on the grid, in reading order.
        nodes = game.cell_nodes()
        self.assertEqual(sorted(nodes), list(range(1, 26)))
        x1, y1, _, _ = extents(nodes[1])
        for i, node in nodes.items():
            row, column = divmod(i - 1, 5)
            self.assertEqual(extents(node), (x1 + PITCH_PX * column, y1 + PITCH_PX * row, CELL_PX, CELL_PX),
                             f"cell {i}")
        self.assertEqual(self.saved_board(), board_lines(5, board, 0))

    def test_the_expert_choice_greys_the_smallest_level_and_the_difficulty_menu(self):
        board = self.start_game_screen()
        game = self.game
        self.assertEqual(game.menu_state("Moeilijkheidsgraad"), {"checked": False, "enabled": True})
        game.press_menu("Voor experts")
        wait_for("the difficulty menu to grey", lambda: not game.menu_state("Moeilijkheidsgraad")["enabled"])
        self.assertEqual(game.menu_state("Voor experts"), {"checked": True, "enabled": True})
        self.assertEqual(game.menu_state("Beginneling"), {"checked": False, "enabled": True})
        self.assertEqual(game.menu_state("3 x 3 vakjes"), {"checked": False, "enabled": False})
        self.assertEqual(game.menu_state("4 x 4 vakjes"), {"checked": True, "enabled": True})
        self.assertEqual(game.cells(), board, "the board stays")

        # The 3 x 3 board on screen is played with ring turns from now on.
        expected = turned(board, 3, 1, "left", expert=True)
        self.assertEqual(game.press_cell(1, "left"), expected)
        self.assertEqual(self.saved_board(), board_lines(3, expected, 1))

    def test_a_menu_item_that_shows_a_message_returns_before_the_message_is_read(self):
        board = self.start_game_screen()
        game = self.game
        # press() fails when the action holds the caller; the box is on screen after it returned.
        game.press_menu("Vorig spel openen")
        self.assertEqual(game.dismiss_message(), (SAVE_TITLE, "Er werd nog geen spel opgeslagen !\n"
                                                              "Er kan er dus ook geen geopend worden."))
        self.assertEqual(game.cells(), board, "nothing opened, nothing changed")
        self.assertTrue(game.menu_state("Moeilijkheidsgraad")["enabled"])


if __name__ == "__main__":
    unittest.main()
