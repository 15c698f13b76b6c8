#!/usr/bin/python3
"""How soon the real screen reader speaks: the staged game on its own desktop with Orca listening
(tests/e2e/screen_reader.py), real key presses through xdotool, and for each the time from the key
to the moment speech-dispatcher's output module received the words. Prints the median and the
largest of COUNT (default 20) cursor moves, turns with L and level changes through the menu.
Run by hand after a build:

    tests/tools/desktop-session tests/tools/sound-session bench/screen_reader.py

BUILD names the build folder (default build).
"""

import os
import statistics
import sys
import time

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
os.environ.setdefault("ZORRIMO_STAGE", os.path.join(ROOT, os.environ.get("BUILD", "build"), "zorrimo"))

from atspi_tree import wait_for  # noqa: E402
from player import GAME_TITLE, Game  # noqa: E402
from screen_reader import ScreenReader  # noqa: E402

COUNT = int(os.environ.get("COUNT", "20"))


def main():
    reader = ScreenReader()
    game = Game()
    try:
        game.wait_for_titles([GAME_TITLE], timeout=60)
        game.wait_for_focused_cell(1)

        def delay(keys, words):
            """Presses the keys; seconds from the last one to Orca's first words that hold `words`."""
            if len(keys) > 1:
                game.key(*keys[:-1])
            moment = time.monotonic()
            game.key(keys[-1])
            heard = wait_for(f"Orca to say '{words}'", lambda: next(
                (at for at, text in reader.utterances() if at >= moment and words in text), None), 10.0)
            time.sleep(0.3)  # let Orca finish before the next key cuts it short
            return heard - moment

        figures = {
            "cursor move (Right or Left)": [delay(("Right" if i % 2 == 0 else "Left",), "Vakje ")
                                            for i in range(COUNT)],
            "turn with L, to its sentence": [delay(("l",), "Gedraaid: ") for _ in range(COUNT)],
        }
        sizes = []
        for _ in range(COUNT // 4):
            game.key("F10")
            wait_for("the menu", lambda: game.menu_item_on_screen("Niveau"))
            for key, caption in (("Down", "Moeilijkheidsgraad"), ("Down", "Niveau"), ("Right", "3 x 3 vakjes"),
                                 ("Down", "4 x 4 vakjes")):
                game.key(key)
                game.wait_for_focused_menu_item(caption)
            sizes.append(delay(("Return",), "Speelveld van "))
        figures["level change through the menu, from Enter"] = sizes
        print(f"key to speech through Orca ({COUNT} presses each; level changes {len(sizes)}):")
        for what, values in figures.items():
            print(f"  {what}: median {statistics.median(values):.3f} s, largest {max(values):.3f} s")
    finally:
        game.close()
        reader.close()


if __name__ == "__main__":
    main()
