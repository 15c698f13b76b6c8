"""The tune as a player hears it, on a sound server of the test's own: heard from the sink's
monitor, silenced and brought back by "Muziek aan / uit", taken off the server by "Stoppen"; and
the game playing on in silence when the server goes away."""

import os
import time
import unittest

from atspi_tree import press, wait_for
from game_test import GameTest
from player import END_TITLE
from sound_server import RATE, Recording, SoundServer

# Levels of 10 ms of sound: the tune's quietest moments stay above 0.002, silence is 0.
SILENT = 0.001
HEARD = 0.003
# What a player may wait, at the most, for the menu's answer.
TOGGLE_HEARD_WITHIN = 0.3


class Music(GameTest):
    def setUp(self):
        self.server = SoundServer()
        self.addCleanup(self.server.close)
        # The game finds the server as a desktop's program does, through its environment.
        for name, value in self.server.environment.items():
            self.addCleanup(self.restore, name, os.environ.get(name))
            os.environ[name] = value
        self.recording = Recording(self.server.environment)
        self.addCleanup(self.recording.close)
        super().setUp()

    @staticmethod
    def restore(name, value):
        if value is None:
            os.environ.pop(name, None)
        else:
            os.environ[name] = value

    def start_game_with_its_tune(self):
        self.start_game_screen()
        wait_for("the tune's stream on the server", lambda: len(self.server.streams()) == 1)

    def toggle(self):
        """Presses "Muziek aan / uit"; the moment just before the press."""
        item = self.game.menu_item("Muziek aan / uit")
        moment = time.monotonic()
        press(item)
        return moment

    def level(self, seconds):
        """The level of the next `seconds` of sound."""
        start = self.recording.frames_by(time.monotonic())
        return self.recording.rms(start, int(seconds * RATE))

    def test_the_menu_silences_the_tune_and_brings_it_back_and_stoppen_takes_it_off_the_server(self):
        self.start_game_with_its_tune()
        self.assertGreater(self.level(2.0), 0.01, "the tune, well above silence")

        for round_ in (1, 2):
            with self.subTest(round=round_):
                silent = self.recording.after(self.toggle(), lambda level: level < SILENT, lasting=1.0)
                self.assertIsNotNone(silent, "silence after the menu")
                self.assertLess(silent, TOGGLE_HEARD_WITHIN, "seconds until silence")

                heard = self.recording.after(self.toggle(), lambda level: level > HEARD, lasting=0.0)
                self.assertIsNotNone(heard, "the tune after the menu")
                self.assertLess(heard, TOGGLE_HEARD_WITHIN, "seconds until the tune")
                self.assertGreater(self.level(1.5), 0.01, "the tune goes on")

        self.game.switch_to("Stoppen", END_TITLE)
        wait_for("the stream to leave the server", lambda: not self.server.streams(), timeout=2.0)
        self.assertIsNone(self.game.process.poll(), "the end screen is still up: the stream went with the game screen")

    def test_a_server_that_goes_away_leaves_the_game_playing_in_silence(self):
        self.start_game_with_its_tune()
        self.server.kill()
        self.game.press_menu("Muziek aan / uit")
        self.game.press_menu("Muziek aan / uit")
        board = self.game.cells()
        self.assertNotEqual(self.game.press_cell(1), board, "the board still turns")
        self.assertIsNone(self.game.process.poll())


if __name__ == "__main__":
    unittest.main()
