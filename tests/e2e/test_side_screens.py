"""The help screen with one step of its guided example, the info screen and the intro opened
from the menu: each leaves the game as it was."""

import unittest

import pyatspi

from atspi_tree import wait_for
from game_test import GameTest
from player import GAME_TITLE, HELP_TITLE, INFO_TITLE, example_cells, rows

START_EXPLANATION = ("We beginnen in het rode 'vierkant' ( op het echte speelveld is dit echter niet "
                     "zichtbaar ! )")
STEP_1_EXPLANATION = "Het 'vierkantje' draait. Vakje 1 werd verplaatst. Klik nog eens op vakje 1."


class SideScreens(GameTest):
    def game_as_it_stands(self):
        states = {caption: self.game.menu_state(caption)
                  for caption in ("Beginneling", "Voor experts", "Moeilijkheidsgraad", "3 x 3 vakjes")}
        return self.game.cells(), self.game.banner(), states

    def test_the_help_screen_walks_a_step_of_its_example_and_sluiten_brings_the_game_back(self):
        self.start_game_screen()
        game = self.game
        before = self.game_as_it_stands()
        help_screen = game.switch_to("Hulp bij dit spel", HELP_TITLE)
        self.assertIn(START_EXPLANATION, game.texts(help_screen))

        cells = example_cells(help_screen)
        self.assertEqual(rows(cells), ["10 9 8", "11 12 7", "4 3 6", "1 2 5"])
        self.assertEqual([caption for caption, enabled, _ in cells if enabled], ["1"],
                         "only the 1 can be clicked")

        # A greyed cell ignores the click; the 1 takes the first step.
        game.click_on(next(node for caption, _, node in cells if caption == "5"))
        game.click_on(next(node for caption, _, node in cells if caption == "1"))
        wait_for("the first step's explanation", lambda: STEP_1_EXPLANATION in game.texts(help_screen))
        cells = example_cells(help_screen)
        self.assertEqual(rows(cells), ["10 9 8", "11 12 7", "3 2 6", "4 1 5"])
        self.assertEqual([caption for caption, enabled, _ in cells if enabled], ["1"])
        self.snapshot("step-1")

        # "Menu" explains the menu in four numbered points, each on lines of its own.
        game.press_button(help_screen, "Menu")
        title, text = game.dismiss_message()
        self.assertEqual(title, "Hulp bij het menu.")
        points = [line.split(".")[0] for line in text.split("\n") if line[:1].isdigit()]
        self.assertEqual(points, ["1", "2", "3", "4"])
        self.assertEqual(rows(example_cells(help_screen)), ["10 9 8", "11 12 7", "3 2 6", "4 1 5"])

        game.press_button(help_screen, "Sluiten")
        game.wait_for_titles([GAME_TITLE])
        self.assertEqual(self.game_as_it_stands(), before)

    def test_the_info_screen_shows_the_agreement_and_its_button_brings_the_game_back(self):
        self.start_game_screen()
        game = self.game
        before = self.game_as_it_stands()
        info = game.switch_to("Info KAVLUN", INFO_TITLE)
        self.assertLessEqual({"E-mail : ", "Website : ", "GEBRUIKSOVEREENKOMST"}, set(game.texts(info)))
        agreement = game.find(info, pyatspi.ROLE_TEXT)
        self.assertGreater(agreement.queryText().characterCount, 1000, "the agreement can be read")
        self.assertFalse(agreement.getState().contains(pyatspi.STATE_EDITABLE), "and not changed")
        self.snapshot("info")

        game.press_button(info, "Ik heb de overeenkomst gelezen en ga akkoord")
        game.wait_for_titles([GAME_TITLE])
        self.assertEqual(self.game_as_it_stands(), before)

    def test_the_intro_from_the_menu_stands_over_a_game_that_goes_on(self):
        board = self.start_game_screen()
        game = self.game
        game.press_menu("Intro")
        wait_for("the intro over the game screen",
                 lambda: len(game.windows()) == 2 and any(game.is_intro(w) for w in game.windows()))
        self.assertIn(GAME_TITLE, game.titles())
        self.snapshot("intro")
        self.assertNotEqual(game.press_cell(1, "left"), board, "the game goes on behind the intro")
        game.wait_for_titles([GAME_TITLE])


if __name__ == "__main__":
    unittest.main()
