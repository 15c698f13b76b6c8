"""The game played with the keyboard alone, through real X key presses: the board with its
cursor, the menu opened with F10 and Alt, and the help screen's example."""

import unittest

import pyatspi

from atspi_tree import has_state, wait_for
from game_test import GameTest
from player import GAME_TITLE, HELP_TITLE, SAVE_TITLE, board_lines, example_cells, rows
from turns import in_order, turned

MENU = "Menu : dit spel gebruiken"
LEVELS = [f"{n} x {n} vakjes" for n in range(3, 11)]

# Keys from the cursor on cell 1 of a 3 x 3 board that bring the scrambled board below back in
# order: (keys, the cell the cursor stands on afterwards, the button a turn key stands for).
SOLUTION = [
    (["Left", "Up"], 1, None),  # at the edge: the cursor stays
    (["r"], 1, "right"),
    (["Right"], 2, None),
    (["shift+space"], 2, "right"),
    (["Down"], 5, None),
    (["space"], 5, "left"),
    (["End"], 9, None),
    (["Right", "Down"], 9, None),
    (["l"], 9, "left"),
    (["Home"], 1, None),
]


def scrambled():
    """The board the solution brings in order: its turns undone from the finished board."""
    board = in_order(3)
    for _, cell, button in reversed(SOLUTION):
        if button:
            board = turned(board, 3, cell, "left" if button == "right" else "right", expert=False)
    return board


class Keyboard(GameTest):
    def choose_with_keys(self, *path):
        """Opens the menu with F10 and walks the path: (key, caption of the item it reaches)...,
        then Enter."""
        game = self.game
        game.key("F10")
        wait_for("the menu to open", lambda: game.menu_item_on_screen("Moeilijkheidsgraad"))
        for key, caption in path:
            game.key(key)
            game.wait_for_focused_menu_item(caption)
        game.key("Return")

    def test_a_beginner_board_is_opened_and_won_with_keys_alone(self):
        self.start_game_screen()
        game = self.game
        game.wait_for_focused_cell(1)
        start = scrambled()
        self.assertNotEqual(start, in_order(3))
        game.write_save(board_lines(3, start, 0))

        self.choose_with_keys(("Down", "Moeilijkheidsgraad"), ("Down", "Niveau"), ("Down", "Dit spel bewaren"),
                              ("Down", "Vorig spel openen"))
        box, title, _ = game.message()
        self.assertEqual(title, SAVE_TITLE)
        game.key("Return")
        wait_for("the message box to close", lambda: game.titles() == [GAME_TITLE])
        self.assertEqual(game.cells(), start)
        game.wait_for_focused_cell(1)

        board = start
        for keys, cell, button in SOLUTION:
            with self.subTest(keys=keys):
                if button:
                    board = turned(board, 3, cell, button, expert=False)
                    self.assertEqual(game.key_turn(*keys), board)
                else:
                    game.key(*keys)
                game.wait_for_focused_cell(cell)
        self.assertEqual(board, in_order(3))
        self.assertEqual(wait_for("the banner", game.banner),
                         "Prima ! Je slaagde op dit niveau. Probeer eens het volgende niveau ( 2 )")
        self.snapshot("won-by-keys")
        self.assertEqual(self.saved_board(), board_lines(3, in_order(3), 0))

    def test_the_menu_opens_with_f10_or_alt_and_a_level_is_chosen_with_arrows_and_enter(self):
        self.start_game_screen()
        game = self.game
        game.key("Right")
        game.wait_for_focused_cell(2)

        self.choose_with_keys(("Down", "Moeilijkheidsgraad"), ("Down", "Niveau"), ("Right", "3 x 3 vakjes"),
                              ("Down", "4 x 4 vakjes"), ("Down", "5 x 5 vakjes"))
        board = game.wait_for_board_size(5)
        self.assertEqual(sorted(board, key=int), [str(i) for i in range(1, 26)])
        self.assertEqual({level: game.menu_state(level)["checked"] for level in LEVELS},
                         {level: level == "5 x 5 vakjes" for level in LEVELS})
        game.wait_for_focused_cell(2)  # still on the board

        # Escape goes back up: from the drop-down to the menu bar, from the menu bar to the board.
        for opener in ("F10", "alt"):
            with self.subTest(opener=opener):
                game.key(opener)
                if opener == "alt":
                    game.wait_for_focused_menu_item(MENU)  # the menu bar is active, nothing dropped down yet
                game.key("Down")
                game.wait_for_focused_menu_item("Moeilijkheidsgraad")
                game.key("Escape")
                wait_for("the drop-down to close", lambda: not game.menu_item("Moeilijkheidsgraad").getState()
                         .contains(pyatspi.STATE_SHOWING))
                game.key("Escape")
                game.key("Down")
                game.wait_for_focused_cell(7)
                game.key("Up")
                game.wait_for_focused_cell(2)
        self.assertEqual(game.cells(), board, "nothing was chosen")

    def test_the_help_example_is_played_with_l_and_space_and_sluiten_with_space(self):
        board = self.start_game_screen()
        game = self.game
        self.choose_with_keys(("Down", "Moeilijkheidsgraad"), ("Down", "Niveau"), ("Down", "Dit spel bewaren"),
                              ("Down", "Vorig spel openen"), ("Down", "Hulp bij dit spel"))
        game.wait_for_titles([HELP_TITLE])
        help_screen = game.window(HELP_TITLE)

        def the_one_has_the_focus():
            return [caption for caption, _, node in example_cells(help_screen)
                    if has_state(node, pyatspi.STATE_FOCUSED)] == ["1"]

        wait_for("the focus on the 1", the_one_has_the_focus)
        game.key("r", "shift+space")  # a right turn is no step of the example
        for step, key in enumerate(["l", "space", "l", "space", "l", "space", "l"], start=1):
            with self.subTest(step=step):
                before = rows(example_cells(help_screen))
                game.key(key)
                wait_for(f"step {step}", lambda: rows(example_cells(help_screen)) != before)
                if step < 7:
                    wait_for("the focus on the 1", the_one_has_the_focus)
        self.assertEqual(rows(example_cells(help_screen)), ["1 8 7", "10 11 9", "3 12 5", "4 6 2"])
        self.snapshot("help-by-keys")

        wait_for("the focus on 'Sluiten'",
                 lambda: has_state(game.find(help_screen, pyatspi.ROLE_PUSH_BUTTON, "Sluiten"), pyatspi.STATE_FOCUSED))
        game.key("space")
        game.wait_for_titles([GAME_TITLE])
        self.assertEqual(game.cells(), board)
        game.wait_for_focused_cell(1)


if __name__ == "__main__":
    unittest.main()
