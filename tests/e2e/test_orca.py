"""A blind player's game, heard through the real screen reader: Orca in Dutch, driven with real key
presses (and one mouse click, for a player with some sight), each step checked on what Orca says,
read back from speech-dispatcher (tests/e2e/screen_reader.py). Prints a table of each step, what
Orca said and the time from the key to the words."""

import sys
import time
import unittest

from atspi_tree import wait_for
from game_test import GameTest
from player import board_lines
from screen_reader import ScreenReader
from turns import in_order, turned

# Orca speaks within half a second; a busy machine gets more before a step fails.
HEARD_WITHIN = 10.0

# A 3 x 3 beginner board one left turn at cell 5 from won: 1 2 3 / 4 8 5 / 7 9 6.
ALMOST_WON = turned(in_order(3), 3, 5, "right", expert=False)
WON = "Prima ! Je slaagde op dit niveau. Probeer eens het volgende niveau ( 2 )"

# The menu's first item, and how many items it has at most on one level.
MENU_FIRST = "Moeilijkheidsgraad"
MENU_ITEMS = 11
# Orca names a menu item or a button within this; a key left unanswered is pressed again.
WALK_STEP_HEARD_WITHIN = 3.0


def menu(*path):
    """The way to a menu item with keys: F10, Down to the item, then Right into its submenu and Down
    to the item there."""
    return ("menu", path)


# What the player does, and what Orca must say after it (None: no cell is said; several texts: each
# of them, in any order).
STEPS = [
    ("the saved game opened", menu("Vorig spel openen"),
     "Het opgeslagen spel uit een vorige beurt is geopend !"),
    ("the message closed", ("Return",), "Vakje 1: 1, op zijn plaats"),
    ("cursor right", ("Right",), "Vakje 2: 2, op zijn plaats"),
    ("cursor down", ("Down",), "Vakje 5: 8"),
    ("cursor right to the edge", ("Right",), "Vakje 6: 5"),
    ("cursor against the edge", ("Right",), None),
    ("back to cell 5", ("Left",), "Vakje 5: 8"),
    ("turn right with R", ("r",), "Gedraaid: 9, 8, 6 en 5."),
    ("turn left with the mouse", ("click", 5), "Gedraaid: 8, 5, 9 en 6."),
    ("the winning turn with Space", ("space",), f"Gedraaid: 5, 6, 8 en 9. 5, 6, 8 en 9 staan op hun plaats. {WON}"),
    ("Niveau, 4 x 4 vakjes", menu("Niveau", "3 x 3 vakjes", "4 x 4 vakjes"),
     "Speelveld van 4 bij 4 vakjes, beginneling."),
    ("Muziek aan / uit", menu("Muziek aan / uit"), "Muziek uit."),
    # Orca 43 says the window's title first; Orca 48 goes straight to the cell. Then the guidance
    # the example starts with.
    ("Hulp bij dit spel", menu("Hulp bij dit spel"),
     ("Vakje 1, nu aan de beurt",
      "We beginnen in het rode 'vierkant' ( op het echte speelveld is dit echter niet zichtbaar ! )")),
    ("flat review from the top (Insert + keypad 7)", ("Insert+KP_Home",),
     "De bedoeling van het spel is om de cijfers in de juiste volgorde ( van 1 tot 15 ) te krijgen."),
    ("flat review, the next line (keypad 9)", ("KP_Page_Up",),
     "Het speelveld bestaat uit vakjes. Klikken op een vakje doet een vierkant van 4 vakjes draaien."),
    ("a step of the guided example with Space", ("space",),
     "Het 'vierkantje' draait. Vakje 1 werd verplaatst. Klik nog eens op vakje 1."),
    ("Enter on Sluiten, back on the board", ("tab to", "Sluiten", "Return"),
     "Speelveld van 4 bij 4 vakjes, beginneling."),
]


class HeardThroughOrca(GameTest):
    def new_game(self):
        # Orca listens before the game starts, as on a player's desktop.
        self.reader = ScreenReader()
        self.addCleanup(self.reader.close)
        return super().new_game()

    def act(self, action):
        """Does the step; gives the moment its last key or click went out."""
        game = self.game
        if action[0] == "menu":
            game.key("F10")
            wait_for("the menu", lambda: game.menu_item_on_screen(MENU_FIRST))
            for opener, caption in zip(("Down", "Right", "Down"), action[1]):
                self.walk_to(opener, caption)
            action = ("Return",)
        if action[0] == "tab to":
            self.walk_to("Tab", action[1])
            action = action[2:]
        if action[0] == "click":
            node = game.cell_nodes()[action[1]]
            moment = time.monotonic()
            game.click_on(node)
            return moment
        return self.press(*action)

    def press(self, *keys):
        """Presses the keys; gives the moment the last one went out."""
        if len(keys) > 1:
            self.game.key(*keys[:-1])
        moment = time.monotonic()
        self.game.key(keys[-1])
        return moment

    def walk_to(self, key, caption):
        """As a listener does: presses the key, then Down (Tab stays Tab), until Orca names the
        menu item or button."""
        for _ in range(MENU_ITEMS):
            moment = self.press(key)
            try:
                self.heard_after(moment, caption, WALK_STEP_HEARD_WITHIN, at_start=True)
                return
            except AssertionError:
                key = "Tab" if key == "Tab" else "Down"
        raise AssertionError(f"'{caption}' was never said")

    def heard_after(self, moment, expected, within=HEARD_WITHIN, at_start=False):
        """The first utterance since the moment that holds the expected words (or begins with
        them): (seconds, text)."""
        def heard():
            return next(((at - moment, text) for at, text in self.reader.utterances()
                         if at >= moment and (text.startswith(expected) if at_start else expected in text)),
                        None)
        return wait_for(lambda: f"Orca to say '{expected}'; it said {self.said_since(moment)}", heard, within)

    def said_since(self, moment):
        return [text for at, text in self.reader.utterances() if at >= moment]

    def test_a_whole_game_is_heard(self):
        self.game.write_save(board_lines(3, ALMOST_WON, 0))
        self.start_game_screen()
        self.game.wait_for_focused_cell(1)
        table = []
        for what, action, expected in STEPS:
            with self.subTest(step=what):
                moment = self.act(action)
                if expected is None:
                    time.sleep(1.0)
                    self.assertFalse([text for text in self.said_since(moment) if "Vakje" in text])
                    delay = None
                else:
                    texts = expected if isinstance(expected, tuple) else (expected,)
                    delay = max(self.heard_after(moment, text)[0] for text in texts)
                    time.sleep(0.5)  # what else Orca says of the step
                table.append((what, delay, " / ".join(self.said_since(moment))))
        print("\n| step | key to speech | what Orca said |\n|---|---|---|", file=sys.stderr)
        for what, delay, said in table:
            print(f"| {what} | {'-' if delay is None else f'{delay:.2f} s'} | {said} |", file=sys.stderr)

        # The banner stays on screen after the win, and is said once, by the turn that won.
        self.assertEqual(sum(WON in text for _, text in self.reader.utterances()), 1)


if __name__ == "__main__":
    unittest.main()
