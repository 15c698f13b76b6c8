"""The staged game, driven from the outside the way a player and an assistive tool would: real X
mouse input through xdotool, the accessibility tree through AT-SPI, the save file and
screenshots. Run it on a desktop of its own (tests/tools/desktop-session)."""

import os
import shutil
import subprocess
import tempfile
import time

import pyatspi
from gi.repository import GLib

import pictures
from atspi_tree import TIMEOUT, children, do_action, extents, has_state, press, showing, wait_for, walk

STAGE = os.environ.get("ZORRIMO_STAGE", "")
ARTIFACTS = os.environ.get("ZORRIMO_ARTIFACTS") or os.path.join(tempfile.gettempdir(), "zorrimo-e2e")

GAME_TITLE = "PLIMOSA - ZORRIMO - CIJFERS IN DE JUISTE VOLGORDE"
HELP_TITLE = "PLIMOSA - ZORRIMO - HULP BIJ HET SPEL"
INFO_TITLE = "KAVLUN - Uw partner in educatieve software"
END_TITLE = "PLIMOSA"
SAVE_TITLE = "FLADOOR : een berichtje"
INTRO_TITLE_LINES = {"Plimosa", "Puzzels", "Zorrimo"}

# X numbers its buttons 1 left, 2 middle, 3 right.
X_BUTTON = {"left": 1, "middle": 2, "right": 3}

# The function keys by their X key codes (evdev's numbers plus 8, as Xvfb and XWayland have them).
# Asked for F10 by name, xdotool pressed Alt with it under xkb-data 2.48, whose key map lists Alt on
# one of F10's levels; by key code it sends the key alone.
KEY_CODES = {**{f"F{n}": str(66 + n) for n in range(1, 11)}, "F11": "95", "F12": "96"}

# The intro's 3 s, the program's start and the accessibility bus together, on a busy machine.
START_TIMEOUT = 30.0


def is_cell(node):
    """Whether the node is a board cell: "Vakje 7: 9", or "Vakje 7: 7, op zijn plaats"."""
    return node.getRole() == pyatspi.ROLE_LABEL and node.name.startswith("Vakje ") and ": " in node.name


def cell_index(node):
    """The index of a cell, from its name."""
    return int(node.name.split(":")[0].split()[1])


def cell_caption(node):
    """What a cell shows, from its name: its number, where the board shows 100 as "H"."""
    number = node.name.split(": ")[1].split(",")[0]
    return "H" if number == "100" else number


def in_place(node):
    """Whether a cell says it shows its own number (in bold)."""
    return node.name.endswith(", op zijn plaats")


def is_example_cell(node):
    """Whether the node is a cell of the help screen's example: "Vakje 4", "Vakje 1, nu aan de beurt"."""
    return node.getRole() == pyatspi.ROLE_LABEL and node.name.split(",")[0].split(" ")[-1].isdigit() \
        and node.name.startswith("Vakje ")


def example_caption(node):
    return node.name.split(",")[0].split()[1]


def board_lines(n, captions, difficulty):
    """A save file's lines: N, the captions in cell order, the difficulty."""
    return [str(n), *captions, str(difficulty)]


def example_cells(window):
    """The help screen's example cells on screen, row by row from the top: [(caption, enabled, node)]."""
    cells = [n for n in walk(window) if is_example_cell(n) and showing(n)]
    cells.sort(key=lambda n: (extents(n)[1], extents(n)[0]))
    return [(example_caption(n), n.getState().contains(pyatspi.STATE_ENABLED), n) for n in cells]


def rows(cells, width=3):
    """The example's captions as rows: ["10 9 8", ...]."""
    captions = [caption for caption, _, _ in cells]
    return [" ".join(captions[i:i + width]) for i in range(0, len(captions), width)]


class Game:
    """A copy of the staged program in a folder of its own (so it has its own Data/), started
    there the way a player starts it."""

    def __init__(self, environment=None):
        """environment: variables to set for the program (None takes one away), e.g. a desktop's
        colour scheme."""
        if not STAGE or not os.path.isfile(os.path.join(STAGE, "zorrimo")):
            raise RuntimeError(f"ZORRIMO_STAGE must name the staged program folder, not '{STAGE}'")
        self.folder = tempfile.mkdtemp(prefix="zorrimo-e2e-")
        shutil.copytree(STAGE, self.folder, dirs_exist_ok=True)
        # A game saved while playing the staged copy by hand must not leak into a test.
        if os.path.exists(self.save_file):
            os.remove(self.save_file)
        variables = dict(os.environ)
        for name, value in (environment or {}).items():
            if value is None:
                variables.pop(name, None)
            else:
                variables[name] = value
        self._start([os.path.join(self.folder, "zorrimo")], os.path.join(self.folder, "game.log"), variables)

    # --- lifetime --------------------------------------------------------------------------
    def _start(self, command, log_path, environment=None):
        """Starts the program inside self.folder, its output going to log_path."""
        self.log_path = log_path
        with open(log_path, "w") as log:
            self.started = time.monotonic()
            self.process = subprocess.Popen(command, cwd=self.folder, stdout=log, stderr=subprocess.STDOUT,
                                            env=environment)
        self._app = None
        self._labels = None

    def _end(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()

    def close(self):
        self._end()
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
        # Qt's GTK platform theme (which Qt loads by itself on GNOME) starts GTK's accessibility
        # bridge in the program too, which lists the program a second time, without its windows.
        if self._app is None:
            desktop = pyatspi.Registry.getDesktop(0)
            self._app = next((app for app in children(desktop)
                              if app.get_process_id() == self.process.pid and app.get_toolkit_name() == "Qt"),
                             None)
        return self._app

    def windows(self):
        """The program's top-level windows that are on screen."""
        if self.process.poll() is not None:
            raise AssertionError(f"the program ended with code {self.process.returncode}")
        app = self.application()
        if app is None:
            return []
        found = []
        for window in children(app):
            try:
                if showing(window):
                    found.append(window)
            except GLib.GError:  # closed between listing and asking
                pass
        return found

    def window(self, title, timeout=TIMEOUT):
        return wait_for(f"the window '{title}'",
                        lambda: next((w for w in self.windows() if w.name == title), None), timeout)

    def titles(self):
        names = []
        for window in self.windows():
            try:
                names.append(window.name)
            except GLib.GError:  # closed between listing and asking
                pass
        return sorted(names)

    def wait_for_titles(self, titles, timeout=TIMEOUT):
        """Waits until exactly these windows are on screen."""
        wait_for(lambda: f"exactly the windows {sorted(titles)} (there are {self.titles()})",
                 lambda: self.titles() == sorted(titles), timeout)

    def game_screen(self, timeout=TIMEOUT):
        return self.window(GAME_TITLE, timeout)

    @staticmethod
    def is_intro(window):
        # The intro is the panel that names the game, whatever name Qt gives the untitled window
        # (none before Qt 6.11, the program's name since).
        return INTRO_TITLE_LINES <= {n.name for n in walk(window) if n.getRole() == pyatspi.ROLE_LABEL}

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
        the cells by index, and the others (the won banner reads as an alert)."""
        if self._labels is None:
            cells, others = {}, []
            for node in walk(self.game_screen(), prune=(pyatspi.ROLE_MENU_BAR,)):
                if is_cell(node):
                    cells[cell_index(node)] = node
                elif node.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_ALERT):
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
            board.append(cell_caption(cells[i]))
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

    def switch_to(self, caption, title):
        """Presses the menu item that puts another screen in the game screen's place; that screen,
        once it is the only window."""
        self.press_menu(caption)
        self.wait_for_titles([title])
        return self.window(title)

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
        before = [cell_caption(nodes[i]) for i in sorted(nodes)]
        self.click_on(nodes[index], button)
        return self.wait_for_board_change(before)

    # --- the keyboard and assistive tools on the board --------------------------------------
    @staticmethod
    def key(*keys):
        """Real X key presses, one after another, to the window that has the keyboard ("Right",
        "shift+space", "F10", ...). Function keys go by their key codes."""
        by_code = ["+".join(KEY_CODES.get(part, part) for part in key.split("+")) for key in keys]
        subprocess.run(["xdotool", "key", "--delay", "80", *by_code], check=True)

    def focused_cell(self):
        """The index of the cell that has the focus, or None."""
        return next((i for i, node in self.cell_nodes().items() if has_state(node, pyatspi.STATE_FOCUSED)),
                    None)

    def wait_for_focused_cell(self, index):
        wait_for(lambda: f"the focus on cell {index}, not on {self.focused_cell()}",
                 lambda: self.focused_cell() == index)

    def key_turn(self, *keys):
        """Presses the keys and waits until the board has turned."""
        before = self.cells()
        self.key(*keys)
        return self.wait_for_board_change(before)

    def turn_by_action(self, index, action):
        """Turns cell `index` through its action, as an assistive tool does, and waits until the
        board has turned."""
        before = self.cells()
        do_action(self.cell_nodes()[index], action)
        return self.wait_for_board_change(before)

    def focused_menu_item(self):
        """The caption of the innermost menu item that has the focus, or None."""
        focused = None
        for node in walk(self.game_screen()):
            if node.getRole() == pyatspi.ROLE_MENU_ITEM and showing(node) and has_state(node, pyatspi.STATE_FOCUSED):
                focused = node.name
        return focused

    def wait_for_focused_menu_item(self, caption):
        wait_for(lambda: f"the focus on the menu item '{caption}', not on '{self.focused_menu_item()}'",
                 lambda: self.focused_menu_item() == caption)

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
        return pictures.colours(["import", "-window", "root"], place)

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
