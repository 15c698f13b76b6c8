#!/usr/bin/python3
"""What Orca says of bench/player_view.sh's scripted game: the staged game (ZORRIMO_STAGE) on its
own desktop with the real Orca listening in Dutch (tests/e2e/screen_reader.py), played with keys,
one mouse click and one cell action: known boards from crafted saves, cursor moves, turns, a win,
the menu with its level and difficulty, the music, the messages, the help screen with flat review
and every step of its example, the info screen, the intro and the end. Each key waits until Orca
has been quiet a while; what it said is written under it, one utterance a line, without times.
What Orca says of a board just shuffled (the start, a new level) names cells of a random board:
there each cell's number is written as "?".

What Orca says is each text it hands to speech-dispatcher, as its debug file records it (written
line by line). What speech-dispatcher's output module then wrote is kept beside it, under the same
steps, but not compared: the module splits a text at its blank lines, and when Orca's next text
comes while it still works through the parts, it at times writes parts twice and stray bytes.

    view_orca.py OUTDIR
"""

import os
import re
import subprocess
import sys
import time

# tests/e2e first: bench/ has a screen_reader.py of its own.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

import pyatspi  # noqa: E402

from atspi_tree import do_action, has_state, showing, wait_for, walk  # noqa: E402
from player import GAME_TITLE, HELP_TITLE, INFO_TITLE, Game, board_lines  # noqa: E402
from screen_reader import ScreenReader  # noqa: E402
from view_capture import one_turn_from_won, save_bytes, scrambled  # noqa: E402

# Orca counts as done with a key once it has said nothing new for this long.
QUIET = 1.5
SPEECH_TIMEOUT = 30.0
MENU_ITEMS = 11
OTHER_ORCA_TIMEOUT = 1800.0
# Another session's Orca may replace ours halfway: the game is then heard again from the start.
ATTEMPTS = 3

ALMOST_WON = one_turn_from_won(3, 5, "left", expert=False)
EXPERT_5 = scrambled(5, [(1, "left"), (13, "right"), (25, "left")], expert=True)
RANDOM_CELL = re.compile(r"(Vakje \d+: )[^ ,]*(, op zijn plaats)?")

# Orca's debug file flushed line by line, so that what it said can be read as it comes.
LINE_BY_LINE = "import orca.debug\n\norca.debug.debugFile.reconfigure(line_buffering=True)\n"
# In the debug file: a text handed to speech, its further lines indented by 18 spaces, and the
# voice after its closing quote (or a list of voices).
SPEECH_OUTPUT = re.compile(r"\d\d:\d\d:\d\d\.\d{6} - SPEECH OUTPUT: '(.*)")
CONTINUED = " " * 18
VOICE_END = re.compile(r"(.*)'(?: voice=\S+)?(?:\[?\{[^{}]*\}(?:, \{[^{}]*\})*\]?|None)", re.S)


def other_orcas():
    return subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True).returncode == 0


def wait_for_other_orcas():
    """Orca runs once a user: waits until no other Orca of this user runs."""
    if other_orcas():
        print(f"another Orca of this user runs: waiting up to {OTHER_ORCA_TIMEOUT:g} s for it to end", flush=True)
    wait_for("no other Orca of this user", lambda: not other_orcas(), OTHER_ORCA_TIMEOUT, interval=2.0)


class OrcaReplaced(Exception):
    pass


class OrcaSpeech:
    """The texts Orca hands to speech-dispatcher, read from its debug file as they come."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.pending = b""
        self.open_text = None  # the lines so far of a text whose closing quote has not come

    def new(self):
        """The texts Orca has handed on since the last call."""
        with open(self.path, "rb") as debug:
            debug.seek(self.offset)
            data = self.pending + debug.read()
        self.offset += len(data) - len(self.pending)
        *lines, self.pending = data.split(b"\n")
        texts = []
        for line in (raw.decode("utf-8", errors="replace") for raw in lines):
            if self.open_text is None:
                started = SPEECH_OUTPUT.fullmatch(line)
                if not started:
                    continue
                self.open_text = [started[1]]
            elif line.startswith(CONTINUED):
                self.open_text.append(line[len(CONTINUED):])
            else:
                raise AssertionError(f"Orca's debug file breaks off a spoken text: {self.open_text!r}")
            ended = VOICE_END.fullmatch("\n".join(self.open_text))
            if ended:
                texts.append(ended[1])
                self.open_text = None
        return texts


class Session:
    def __init__(self):
        wait_for_other_orcas()
        # Orca's echo of each key is left out: it is Orca's own, and a key that moves the focus
        # cuts it short at one time and not at another. Another Orca of this user is not replaced:
        # it belongs to someone else's test.
        self.reader = ScreenReader({"enableKeyEcho": False}, replace=False, customizations=LINE_BY_LINE)
        self.speech = OrcaSpeech(self.reader.debug_path)
        self.module_heard = 0
        self.lines = []  # what Orca said, under each step
        self.module_lines = []  # what speech-dispatcher's output module wrote, under each step
        self.game = None

    def close(self):
        if self.game is not None:
            self.game.close()
        self.reader.close()

    # --- listening ----------------------------------------------------------------------------
    def step(self, what, act=None, until=None, shuffled=False):
        """Does the step, waits until `until` holds (if given) and Orca is quiet, and writes what
        Orca said since the step began."""
        if act is not None:
            act()
        if until is not None:
            wait_for(what, until, SPEECH_TIMEOUT)
        said = self.quiet()
        module_said = self.reader.utterances()[self.module_heard:]
        self.module_heard += len(module_said)
        for lines, texts in ((self.lines, said), (self.module_lines, [text for _, text in module_said])):
            lines.append(f"# {what}")
            for text in texts:
                line = text.replace("\n", "\\n")
                lines.append(RANDOM_CELL.sub(r"\1?", line) if shuffled else line)

    def quiet(self):
        """What Orca said since the last step, once it has said nothing new for QUIET seconds."""
        end = time.monotonic() + SPEECH_TIMEOUT
        said, since = [], time.monotonic()
        while time.monotonic() - since < QUIET:
            if self.reader.orca.poll() is not None:
                raise OrcaReplaced("Orca ended during the capture: another Orca of this user replaced it")
            if time.monotonic() > end:
                raise AssertionError(f"Orca did not fall quiet within {SPEECH_TIMEOUT:g} s")
            time.sleep(0.1)
            new = self.speech.new()
            if new:
                said.extend(new)
                since = time.monotonic()
        return said

    # --- playing ------------------------------------------------------------------------------
    def key(self, key, until=None, shuffled=False, what=None):
        self.step(what or key, lambda: self.game.key(key), until, shuffled)

    def focused(self, role, caption):
        """A probe: the object of that role and caption in a window on screen has the focus."""
        def probe():
            return any(node.getRole() == role and node.name == caption and showing(node)
                       and has_state(node, pyatspi.STATE_FOCUSED)
                       for window in self.game.windows() for node in walk(window))
        return probe

    def menu(self, *path, shuffled=False, key="Down"):
        """F10, then `key` (Down, or Up from the bottom) to the first caption, Right and Down to the
        next, Enter: each key a step."""
        game = self.game
        self.key("F10", until=lambda: showing(game.menu_item("Moeilijkheidsgraad")))
        for depth, caption in enumerate(path):
            opener = key if depth == 0 else "Right"
            for _ in range(MENU_ITEMS):
                if game.focused_menu_item() == caption:
                    break
                self.key(opener, what=f"{opener} (to '{caption}')")
                opener = "Down"
            if game.focused_menu_item() != caption:
                raise AssertionError(f"the menu item '{caption}' was never reached")
        self.key("Return", shuffled=shuffled, what=f"Return on '{path[-1]}'")

    def press_menu(self, caption, until=None):
        """The menu item pressed through its action, as an assistive tool does: Orca hears no
        walk through the menu, only what the command does."""
        self.step(f"the action of '{caption}'", lambda: self.game.press_menu(caption), until)

    def tab_to(self, window_title, caption):
        """Tab until the button has the focus; each Tab a step."""
        for _ in range(10):
            if self.focused(pyatspi.ROLE_PUSH_BUTTON, caption)():
                return
            self.key("Tab", what=f"Tab (to '{caption}')")
        raise AssertionError(f"Tab never reached '{caption}' on {window_title}")

    def write_save(self, data):
        with open(self.game.save_file, "wb") as f:
            f.write(data)

    def message_answered(self):
        """Return on the message box on screen."""
        self.game.message()
        self.key("Return", what="Return on the message", until=lambda: self.game.titles() == [GAME_TITLE])

    def board_turned(self):
        before = self.game.cells()
        return lambda: self.game.cells() != before

    def play(self):
        self.step("Orca starts")
        self.game = game = Game()
        self.step("the game starts", until=lambda: game.titles() == [GAME_TITLE] and game.focused_cell() == 1,
                  shuffled=True)
        self.menu("Moeilijkheidsgraad", "Voor experts", shuffled=True)

        self.write_save(save_bytes(board_lines(3, ALMOST_WON, 0)))
        self.menu("Vorig spel openen")
        self.message_answered()
        for key, cell in (("Right", 2), ("Down", 5), ("Right", 6), ("Right", 6), ("Left", 5), ("End", 9),
                          ("Home", 1), ("Down", 4), ("Right", 5)):
            self.key(key, until=lambda cell=cell: game.focused_cell() == cell)
        self.key("r", until=self.board_turned())
        self.step("a left click on cell 5", lambda: game.click_on(game.cell_nodes()[5]), self.board_turned())
        self.key("space", until=self.board_turned(), what="space: the winning turn")
        self.step("the action 'Rechts draaien' of cell 1",
                  lambda: do_action(game.cell_nodes()[1], "Rechts draaien"), self.board_turned())
        self.menu("Niveau", "4 x 4 vakjes", shuffled=True)

        self.write_save(save_bytes(board_lines(5, EXPERT_5, 1)))
        self.press_menu("Vorig spel openen")
        self.message_answered()
        for key, cell in (("Right", 2), ("Down", 7), ("End", 25)):
            self.key(key, until=lambda cell=cell: game.focused_cell() == cell)
        self.key("l", until=self.board_turned())
        self.key("shift+space", until=self.board_turned())
        self.key("r", until=self.board_turned())

        self.press_menu("Muziek aan / uit")
        self.press_menu("Muziek aan / uit")
        self.press_menu("Dit spel bewaren")
        self.message_answered()
        os.remove(game.save_file)
        self.press_menu("Vorig spel openen")
        self.message_answered()
        self.write_save(b"")
        self.press_menu("Vorig spel openen")
        self.message_answered()

        self.help()
        self.info()

        self.press_menu("Intro")
        self.step("the intro closes", until=lambda: game.titles() == [GAME_TITLE])
        self.menu("Stoppen", key="Up")
        game.wait_for_exit(timeout=15)
        self.step("the program has ended")

    def help(self):
        game = self.game
        self.menu("Hulp bij dit spel")
        wait_for("the help screen", lambda: game.titles() == [HELP_TITLE])
        # Orca's flat review: to the top, then line by line.
        self.key("Insert+KP_Home", what="flat review: the top (Insert + keypad 7)")
        for _ in range(3):
            self.key("KP_Page_Up", what="flat review: the next line (keypad 9)")
        for step in range(1, 8):
            help_screen = game.window(HELP_TITLE)
            before = game.texts(help_screen)
            self.key("space", until=lambda: game.texts(help_screen) != before,
                     what=f"space: step {step} of the example")
        self.tab_to(HELP_TITLE, "Menu")
        self.key("Return", what="Return on 'Menu'")
        game.message()
        self.key("Return", what="Return on the message")
        self.tab_to(HELP_TITLE, "Sluiten")
        self.key("Return", what="Return on 'Sluiten'", until=lambda: game.titles() == [GAME_TITLE])

    def info(self):
        game = self.game
        # Down through every item of the menu, to the last but one.
        self.menu("Info KAVLUN")
        wait_for("the info screen", lambda: game.titles() == [INFO_TITLE])
        self.tab_to(INFO_TITLE, "Ik heb de overeenkomst gelezen en ga akkoord")
        self.key("Return", what="Return on the agreement's button", until=lambda: game.titles() == [GAME_TITLE])


def main():
    out = sys.argv[1]
    os.makedirs(os.path.join(out, "orca"))
    os.makedirs(os.path.join(out, "log"), exist_ok=True)
    # Orca's debug file and speech-dispatcher's output, kept beside the capture to look into.
    os.environ["ZORRIMO_ARTIFACTS"] = os.path.join(out, "log")
    for attempt in range(1, ATTEMPTS + 1):
        session = Session()
        try:
            session.play()
            break
        except OrcaReplaced as problem:
            if attempt == ATTEMPTS:
                raise
            print(f"{problem}: once more", flush=True)
        finally:
            session.close()
            for path, lines in (("orca/spoken.txt", session.lines),
                                ("log/speech-dispatcher-by-step.txt", session.module_lines)):
                with open(os.path.join(out, path), "w", encoding="utf-8") as f:
                    f.write("\n".join(lines) + "\n")
    print(f"Orca: {sum(not line.startswith('# ') for line in session.lines)} utterances "
          f"in {sum(line.startswith('# ') for line in session.lines)} steps", flush=True)


if __name__ == "__main__":
    main()
