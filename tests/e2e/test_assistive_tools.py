"""The game as an assistive tool (a screen reader, switch access) reads, presses and hears it
through the accessibility bus: the cells' actions and names, the focus that follows the
keyboard, the events of a turn and of a win."""

import unittest

import pyatspi

from atspi_tree import EventLog, action_names, do_action, wait_for
from game_test import GameTest
from player import HELP_TITLE, board_lines, cell_caption, cell_index, example_cells, in_place, is_cell, rows
from turns import in_order, turned

TURNS = {"left": "Links draaien", "right": "Rechts draaien"}


def reversed_board(n):
    return [str(i) for i in range(n * n, 0, -1)]


class AssistiveTools(GameTest):
    def assert_bold_exactly_in_place(self):
        """Every cell on screen says it is in place exactly when it shows its own number."""
        for i, node in self.game.cell_nodes().items():
            self.assertEqual(in_place(node), cell_caption(node) == str(i), f"cell {i}: '{node.name}'")

    def test_cells_turn_through_their_actions_as_the_mouse_buttons_do(self):
        self.start_game_screen()
        game = self.game
        for n, difficulty, cases in ((4, 0, [(6, "left"), (8, "right"), (16, "left"), (13, "right")]),
                                     (5, 1, [(1, "left"), (19, "right"), (25, "left")])):
            board = reversed_board(n)
            self.open_board(n, board, difficulty)
            nodes = game.cell_nodes()
            for i, node in nodes.items():
                self.assertEqual(action_names(node), ["Links draaien", "Rechts draaien"], f"cell {i}")
            hidden = game._game_labels()[0][n * n + 1]
            self.assertEqual(action_names(hidden), [], "a cell off the board cannot be pressed")

            for cell, button in cases:
                with self.subTest(n=n, cell=cell, button=button):
                    board = turned(board, n, cell, button, expert=difficulty == 1)
                    self.assertEqual(game.turn_by_action(cell, TURNS[button]), board)
                    game.wait_for_focused_cell(cell)
                    self.assert_bold_exactly_in_place()
            self.assertEqual(self.saved_board(), board_lines(n, board, difficulty))

    def test_an_open_shows_bold_exactly_on_the_cells_in_place(self):
        self.start_game_screen()
        self.open_board(4, in_order(4), 0)
        self.assertTrue(all(in_place(node) for node in self.game.cell_nodes().values()))

        mixed = in_order(4)
        mixed[1], mixed[2], mixed[4], mixed[8] = mixed[2], mixed[1], mixed[8], mixed[4]
        self.open_board(4, mixed, 0)
        self.assert_bold_exactly_in_place()
        self.assertEqual([i for i, node in self.game.cell_nodes().items() if not in_place(node)], [2, 3, 5, 9])

        # "H" stands for 100 but is not the text "100": never in place, and it stays "H".
        self.open_board(10, in_order(10), 0)
        self.assert_bold_exactly_in_place()
        self.assertEqual(self.game.cells()[99], "H")
        self.assertFalse(in_place(self.game.cell_nodes()[100]))

    def test_a_tool_hears_the_cursor_move_a_turn_change_the_cells_and_each_win_once(self):
        self.start_game_screen()
        game = self.game
        almost = turned(in_order(3), 3, 5, "right", expert=False)
        self.open_board(3, almost, 0)
        log = EventLog("object:state-changed:focused", "object:property-change:accessible-name",
                       "object:state-changed:showing")
        self.addCleanup(log.close)

        def focused_cells(events):
            return [cell_index(source) for kind, source, on in events
                    if kind == "object:state-changed:focused" and on and is_cell(source)]

        def cells_told(kind):
            return sorted({cell_index(source) for told, source, _ in log.events
                           if told == kind and is_cell(source)})

        def banner_shown(events):
            return [on for kind, source, on in events
                    if kind == "object:state-changed:showing" and source.getRole() == pyatspi.ROLE_ALERT]

        game.key("Right", "Down")
        log.wait_for("focus events on cells 2 and 5", lambda events: focused_cells(events) == [2, 5])

        log.events.clear()
        self.assertEqual(game.key_turn("space"), in_order(3))
        log.wait_for("the won banner shown", lambda events: banner_shown(events) == [1])
        self.assertEqual(cells_told("object:property-change:accessible-name"), [5, 6, 8, 9])
        self.assert_bold_exactly_in_place()

        log.pump(1.6)  # three blinks of the banner
        self.assertEqual(banner_shown(log.events), [1], "the blinks are not told")

        game.key_turn("r")
        self.assertEqual(game.key_turn("l"), in_order(3))
        log.wait_for("the next win told", lambda events: banner_shown(events) == [1, 1])

    def test_the_help_screens_example_is_finished_through_the_cells_actions_alone(self):
        self.start_game_screen()
        game = self.game
        help_screen = game.switch_to("Hulp bij dit spel", HELP_TITLE)
        for step in range(1, 8):
            with self.subTest(step=step):
                cells = example_cells(help_screen)
                to_click = [node for _, _, node in cells if node.name.endswith(", nu aan de beurt")]
                self.assertEqual([node.name for node in to_click], ["Vakje 1, nu aan de beurt"],
                                 "the one cell to click tells so")
                for caption, enabled, node in cells:
                    self.assertEqual(action_names(node), ["Links draaien"] if enabled else [], f"cell {caption}")
                before = rows(cells)
                do_action(to_click[0], "Links draaien")
                wait_for(f"step {step} of the example", lambda: rows(example_cells(help_screen)) != before)
        cells = example_cells(help_screen)
        self.assertEqual(rows(cells), ["1 8 7", "10 11 9", "3 12 5", "4 6 2"])
        self.assertEqual([node.name for caption, _, node in cells if caption == "1"], ["Vakje 1"])
        self.assertTrue(all(action_names(node) == [] for _, _, node in cells), "the example is over")
        self.assertIn("Sluit dit scherm af en probeer het maar eens uit in het spel zelf.", game.texts(help_screen))
        self.snapshot("example-done")


if __name__ == "__main__":
    unittest.main()
