"""Drives the staged game from the outside, the way a player and an assistive tool would: real X
mouse input through xdotool, the accessibility tree through AT-SPI, the save file and
screenshots. Run it on a desktop of its own (scripts/desktop-session)."""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

import pyatspi

STAGE = os.environ.get("ZORRIMO_STAGE", "")
ARTIFACTS = os.environ.get("ZORRIMO_ARTIFACTS") or os.path.join(tempfile.gettempdir(), "zorrimo-e2e")

GAME_TITLE = "PLIMOSA - ZORRIMO - CIJFERS IN DE JUISTE VOLGORDE"
HELP_TITLE = "PLIMOSA - ZORRIMO - HULP BIJ HET SPEL"
INFO_TITLE = "KAVLUN - Uw partner in educatieve software"
END_TITLE = "PLIMOSA"
SAVE_TITLE = "FLADOOR : een berichtje"

# X numbers its buttons 1 left, 2 middle, 3 right.
X_BUTTON = {"left": 1, "middle": 2, "right": 3}

# The intro's 3 s, the program's start and the accessibility bus together, on a busy machine.
START_TIMEOUT = 30.0
TIMEOUT = 10.0
# An action that waited on a message box would hold the caller until D-Bus gives up (25 s).
ACTION_RETURNS_WITHIN = 5.0


class ProgramEnded(AssertionError):
    """The program is gone while the test still expects it."""


def wait_for(what, probe, timeout=TIMEOUT, interval=0.05):
    """Polls probe until it gives a true value, and returns that value. `what` names what is
    awaited; it may be a function, asked only when the time is up."""
    end = time.monotonic() + timeout
    while True:
        try:
            value = probe()
        except ProgramEnded:
            raise
        except Exception:  # a window that goes away takes its part of the tree with it
            value = None
        if value:
            return value
        if time.monotonic() > end:
            awaited = what() if callable(what) else what
            raise AssertionError(f"timed out after {timeout:g} s waiting for {awaited}")
        time.sleep(interval)


def children(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield child


def walk(node, prune=()):
    """The node and everything below it, leaving out the subtrees of the roles in prune."""
    yield node
    for child in children(node):
        if child.getRole() not in prune:
            yield from walk(child, prune)


def has_state(node, state):
    return node.getState().contains(state)


def showing(node):
    return has_state(node, pyatspi.STATE_SHOWING)


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def press(node):
    """Carries out the node's press action, as an assistive tool does, and says how long the
    call took: an action that opens a message box must return at once, not when it closes."""
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        raise AssertionError(f"'{node.name}' has no press action, only {names}")
    started = time.monotonic()
    done = action.doAction(names.index("Press"))
    took = time.monotonic() - started
    if not done:
        raise AssertionError(f"pressing '{node.name}' was refused")
    if took > ACTION_RETURNS_WITHIN:
        raise AssertionError(f"pressing '{node.name}' held the caller for {took:.1f} s")
    return took


def board_lines(n, captions, difficulty):
    """A save file's lines: N, the captions in cell order, the difficulty."""
    return [str(n), *captions, str(difficulty)]


class Game:
    """A copy of the staged program in a folder of its own (so it has its own Data/), started
    there the way a player starts it."""

    def __init__(self):
        if not STAGE or not os.path.isfile(os.path.join(STAGE, "zorrimo")):
            raise RuntimeError(f"ZORRIMO_STAGE must name the staged program folder, not '{STAGE}'")
        self.folder = tempfile.mkdtemp(prefix="zorrimo-e2e-")
        shutil.copytree(STAGE, self.folder, dirs_exist_ok=True)
        # A game saved while playing the staged copy by hand must not leak into a test.
        if os.path.exists(self.save_file):
            os.remove(self.save_file)
        self.log_path = os.path.join(self.folder, "game.log")
        with open(self.log_path, "w") as log:
            self.started = time.monotonic()
            self.process = subprocess.Popen([os.path.join(self.folder, "zorrimo")], cwd=self.folder,
                                            stdout=log, stderr=subprocess.STDOUT)
        self._app = None
        self._labels = None

    # --- lifetime --------------------------------------------------------------------------
    def close(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()
        shutil.rmtree(self.folder, ignore_errors=True)

    def wait_for_exit(self, timeout):
        """The exit code, once the program has ended by itself."""
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"the program still runs {timeout:g} s later") from None

    def log(self):
        with open(self.log_path, errors="replace") as log:
            return log.read()

    # --- windows ---------------------------------------------------------------------------
    def application(self):
        if self._app is None:
            desktop = pyatspi.Registry.getDesktop(0)
            self._app = next((app for app in children(desktop)
                              if app.get_process_id() == self.process.pid), None)
        return self._app

    def windows(self):
        """The program's top-level windows that are on screen."""
        if self.process.poll() is not None:
            raise ProgramEnded(f"the program ended with code {self.process.returncode}")
        app = self.application()
        if app is None:
            return []
        found = []
        for window in children(app):
            try:
                if showing(window):
                    found.append(window)
            except Exception:  # closed between listing and asking
                pass
        return found

    def window(self, title, timeout=TIMEOUT):
        return wait_for(f"the window '{title}'",
                        lambda: next((w for w in self.windows() if w.name == title), None), timeout)

    def titles(self):
        return sorted(w.name for w in self.windows())

    def wait_for_titles(self, titles, timeout=TIMEOUT):
        """Waits until exactly these windows are on screen."""
        wait_for(lambda: f"exactly the windows {sorted(titles)} (there are {self.titles()})",
                 lambda: self.titles() == sorted(titles), timeout)

    def game_screen(self, timeout=TIMEOUT):
        return self.window(GAME_TITLE, timeout)

    @staticmethod
    def is_intro(window):
        # The intro has no caption; it is the panel that names the game.
        return window.name == "" and any(n.getRole() == pyatspi.ROLE_LABEL and n.name == "Zorrimo"
                                         for n in walk(window))

    # --- what a window shows ---------------------------------------------------------------
    @staticmethod
    def find(root, role, name=None, description=None, prune=()):
        for node in walk(root, prune):
            if node.getRole() != role:
                continue
            if name is not None and node.name != name:
                continue
            if description is not None and node.description != description:
                continue
            return node
        return None

    @staticmethod
    def texts(window):
        """The texts of the window's labels that are on screen, in the order the window gives them."""
        return [n.name for n in walk(window) if n.getRole() == pyatspi.ROLE_LABEL and showing(n)]

    @staticmethod
    def pictures(window):
        """How many pictures the window shows: a label that holds a picture reads as an image."""
        return sum(1 for n in walk(window) if n.getRole() == pyatspi.ROLE_IMAGE and showing(n))

    def _game_labels(self):
        """The game screen's labels, found once (the screen keeps them as long as it lives):
        the cells by index, and the others."""
        if self._labels is None:
            cells, others = {}, []
            for node in walk(self.game_screen(), prune=(pyatspi.ROLE_MENU_BAR,)):
                if node.getRole() == pyatspi.ROLE_LABEL:
                    if node.description.startswith("Vakje "):
                        cells[int(node.description.split()[1])] = node
                    else:
                        others.append(node)
            if sorted(cells) != list(range(1, 101)):
                raise AssertionError(f"the game screen describes the cells {sorted(cells)}, not 1..100")
            self._labels = cells, others
        return self._labels

    def cell_nodes(self):
        """The cells on screen: {index: node}."""
        self.game_screen()
        cells, _ = self._game_labels()
        return {i: node for i, node in cells.items() if showing(node)}

    def cells(self):
        """The board on screen: the captions of cells 1, 2, ... in cell order. The cells on
        screen are always the first ones."""
        self.game_screen()
        cells, _ = self._game_labels()
        board = []
        for i in sorted(cells):
            if not showing(cells[i]):
                break
            board.append(cells[i].name)
        return board

    def wait_for_board_size(self, n):
        def board():
            now = self.cells()
            return now if len(now) == n * n else None
        return wait_for(f"a {n} x {n} board", board)

    def wait_for_board_change(self, before):
        def changed():
            now = self.cells()
            return now if now != before else None
        return wait_for("the board to change", changed)

    def banner_node(self):
        """The won banner while it is on screen, else None: the one label of the game screen on
        screen that is not a cell."""
        self.game_screen()
        _, others = self._game_labels()
        return next((node for node in others if showing(node)), None)

    def banner(self):
        node = self.banner_node()
        return None if node is None else node.name

    # --- the menu --------------------------------------------------------------------------
    def menu_item(self, caption):
        item = self.find(self.game_screen(), pyatspi.ROLE_MENU_ITEM, caption)
        if item is None:
            raise AssertionError(f"no menu item '{caption}'")
        return item

    def menu_item_on_screen(self, caption):
        def on_screen():
            item = self.menu_item(caption)
            return item if showing(item) else None
        return wait_for(f"the menu item '{caption}' on screen", on_screen)

    def menu_state(self, caption):
        item = self.menu_item(caption)
        return {"checked": has_state(item, pyatspi.STATE_CHECKED),
                "enabled": has_state(item, pyatspi.STATE_ENABLED)}

    def press_menu(self, caption):
        return press(self.menu_item(caption))

    # --- buttons and message boxes ---------------------------------------------------------
    def press_button(self, window, caption):
        button = wait_for(f"the button '{caption}'",
                          lambda: self.find(window, pyatspi.ROLE_PUSH_BUTTON, caption))
        return press(button)

    def message(self, timeout=TIMEOUT):
        """The message box on screen: (box, title, text), its lines joined by a line break."""
        box = wait_for("a message box", lambda: next(
            (w for w in self.windows() if w.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG)), None),
            timeout)
        text = "\n".join(n.name for n in walk(box) if n.getRole() == pyatspi.ROLE_LABEL and n.name)
        return box, box.name, text

    def dismiss_message(self):
        """Presses OK on the message box on screen and gives back its (title, text)."""
        box, title, text = self.message()
        self.press_button(box, "OK")
        wait_for("the message box to close", lambda: all(w.name != title for w in self.windows()))
        return title, text

    # --- the mouse and the screen ----------------------------------------------------------
    def click(self, x, y, button="left"):
        # One connection to the X server, so the move lands before the click. No --sync: this
        # xdotool then waits 15 s when the pointer is already there.
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", str(X_BUTTON[button])], check=True)

    def click_on(self, node, button="left"):
        x, y, w, h = extents(node)
        self.click(x + w // 2, y + h // 2, button)

    def press_cell(self, index, button="left"):
        """Presses cell `index` with a real mouse button and waits until the board has turned."""
        nodes = self.cell_nodes()
        before = [nodes[i].name for i in sorted(nodes)]
        self.click_on(nodes[index], button)
        return self.wait_for_board_change(before)

    @staticmethod
    def screenshot(name):
        """Keeps the screen as ARTIFACTS/name.png."""
        os.makedirs(ARTIFACTS, exist_ok=True)
        path = os.path.join(ARTIFACTS, name + ".png")
        subprocess.run(["import", "-window", "root", path], check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        return path

    @staticmethod
    def colours(place):
        """How many pixels of each colour ("#RRGGBB") the part place = (x, y, w, h) of the screen
        shows."""
        histogram = subprocess.run(["import", "-window", "root", "-crop", "{2}x{3}+{0}+{1}".format(*place),
                                    "-depth", "8", "-format", "%c", "histogram:info:-"],
                                   check=True, capture_output=True, text=True).stdout
        counts = {}
        for line in histogram.splitlines():
            count, _, rest = line.partition(":")
            colour = next((word for word in rest.split() if word.startswith("#")), None)
            if colour:
                counts[colour[:7].upper()] = int(count)
        return counts

    # --- the save file ---------------------------------------------------------------------
    @property
    def save_file(self):
        return os.path.join(self.folder, "Data", "puzzel5.dat")

    def write_save(self, lines):
        with open(self.save_file, "wb") as f:
            f.write("".join(line + "\r\n" for line in lines).encode("ascii"))

    def read_save(self):
        """The save file's lines; every line must end with CR LF."""
        with open(self.save_file, "rb") as f:
            data = f.read().decode("ascii")
        if not data.endswith("\r\n"):
            raise AssertionError(f"the save file does not end with CR LF: {data!r}")
        return data[:-2].split("\r\n")


class GameTest(unittest.TestCase):
    """Starts the game for every test; keeps a screenshot and the program's output of a test
    that failed."""

    def setUp(self):
        self._problems_before = self._problems()
        self.game = Game()
        self.addCleanup(self._finish)

    def _problems(self):
        result = self._outcome.result
        return len(result.failures) + len(result.errors)

    def _finish(self):
        # Failures and errors, those of subtests included, are on the result by now.
        if self._problems() > self._problems_before:
            try:
                path = self.game.screenshot(self.id())
                print(f"\nscreenshot of the failed run: {path}", file=sys.stderr)
            except Exception as problem:
                print(f"\nno screenshot of the failed run: {problem}", file=sys.stderr)
            output = self.game.log().strip()
            if output:
                print("the program's output:\n" + output, file=sys.stderr)
        self.game.close()

    def snapshot(self, name):
        """Keeps a picture of the screen to look at by eye, when ZORRIMO_E2E_SNAPSHOTS is set."""
        if os.environ.get("ZORRIMO_E2E_SNAPSHOTS"):
            self.game.screenshot(f"{self.id()}-{name}")

    def start_game_screen(self):
        """Waits until the intro has given way to the game screen, and gives the board."""
        self.game.wait_for_titles([GAME_TITLE], timeout=START_TIMEOUT)
        return self.game.cells()

    def open_board(self, n, captions, difficulty):
        """Puts a prepared board on screen: a save file, then "Vorig spel openen"."""
        self.game.write_save(board_lines(n, captions, difficulty))
        self.game.press_menu("Vorig spel openen")
        self.assertEqual(self.game.dismiss_message(),
                         (SAVE_TITLE, "Het opgeslagen spel uit een vorige beurt is geopend !\nVeel succes."))
        self.assertEqual(self.game.cells(), captions)

    def saved_board(self):
        """The game as "Dit spel bewaren" writes it: the save file's lines."""
        self.game.press_menu("Dit spel bewaren")
        self.assertEqual(self.game.dismiss_message(),
                         (SAVE_TITLE, "Dit spel werd met de huidige stand opgeslagen !\n"
                                      "Je kan het later via het menu terug openen en verdergaan."))
        return self.game.read_save()
