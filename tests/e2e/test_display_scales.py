"""The game on scaled screens, as laptops and 4K monitors run it (QT_SCALE_FACTOR 1, 1.25, 1.5 and
2): every cell of a 10 x 10 board, after a turn has slid its cells away and back, and every cell of
the help screen's example has a border equally thick on all four sides with none of its green
outside it, and the cells stand on an even grid, 660 twips apart."""

import os
import time
import unittest

import pyatspi

from atspi_tree import extents, showing, walk
from game_test import GameTest
from player import HELP_TITLE, is_example_cell
from screen_cells import RED, Screen, border_around

TWIPS_PER_PIXEL = 15


def line(scale):
    """A one pixel line on a screen of this scale: whole device pixels, rounded half up."""
    return max(1, int(scale + 0.5))


def device(logical, scale):
    return round(logical * scale)


def region(nodes, scale, margin=10):
    """The part of the screen in device pixels that holds the nodes, with a margin around them."""
    boxes = [extents(node) for node in nodes]
    left = min(x for x, _, _, _ in boxes) - margin
    top = min(y for _, y, _, _ in boxes) - margin
    right = max(x + w for x, _, w, _ in boxes) + margin
    bottom = max(y + h for _, y, _, h in boxes) + margin
    x, y = device(left, scale), device(top, scale)
    return x, y, device(right, scale) - x, device(bottom, scale) - y


def within(box, outer):
    return outer.left <= box.left and box.right <= outer.right and outer.top <= box.top \
        and box.bottom <= outer.bottom


def is_game_border(colour):
    return colour == (0, 0, 0)


def is_example_border(colour):
    # The example's cells lie in a sunken edge of greys; the fields' outlines are black.
    return colour[0] == colour[1] == colour[2] and colour != (0, 0, 0)


class DisplayScale:
    """The checks, for a GameTest at the scale it names."""

    scale = None  # QT_SCALE_FACTOR, as text

    def setUp(self):
        # The game takes the scale from its environment when it starts.
        before = os.environ.get("QT_SCALE_FACTOR")
        os.environ["QT_SCALE_FACTOR"] = self.scale
        try:
            super().setUp()
        finally:
            if before is None:
                del os.environ["QT_SCALE_FACTOR"]
            else:
                os.environ["QT_SCALE_FACTOR"] = before

    def check_cells(self, screen, cells, edge, is_border):
        """The green squares of the cells on screen, each checked for its border: {box: sides}."""
        scale = float(self.scale)
        cell = device(540 / TWIPS_PER_PIXEL, scale)
        areas = screen.green_areas()
        squares = {box: border_around(screen, box, is_border)
                   for box, count in areas if count >= cell * cell // 4}
        self.assertEqual(len(squares), cells, "one green square a cell")
        for box, count in areas:
            # Green inside a square (within the loop of a 6 or an 8) or cut off from it by the help
            # screen's red outline is part of the cell; any other green is a cell's green outside
            # its border.
            if box not in squares and not any(within(box, square) for square in squares) \
                    and not screen.near(box, RED):
                self.fail(f"stray cell green at {box.left + screen.x}, {box.top + screen.y} ({count} pixels)")
        for box, border in squares.items():
            where = f"the cell at {box.left + screen.x}, {box.top + screen.y}"
            self.assertEqual(border.problems, [], where)
            self.assertGreaterEqual(len(border.sides), 2, f"{where}: too little of its border to see")
            self.assertEqual({side: sorted(seen) for side, seen in border.sides.items()},
                             {side: [edge] for side in border.sides}, f"{where}: the border's thickness")
        return squares

    def test_cells_have_even_borders_on_an_even_grid(self):
        game = self.game
        scale = float(self.scale)
        self.start_game_screen()
        game.press_menu("10 x 10 vakjes")
        game.wait_for_board_size(10)
        # A turn slides four cells by 10 twips a step, less than a device pixel; they must end
        # exactly where they began.
        nodes = game.cell_nodes()
        before = game.cells()
        x, y, w, h = extents(nodes[45])
        game.click(device(x + w / 2, scale), device(y + h / 2, scale))
        game.wait_for_board_change(before)
        time.sleep(0.5)  # the turn's last frame reaches the screen
        self.snapshot(f"game-{self.scale}")

        edge = line(scale)
        squares = self.check_cells(Screen(region(nodes.values(), scale)), 100, edge, is_game_border)
        # 540 twips a cell less its border, 660 twips from one cell to the next.
        inside = device(540 / TWIPS_PER_PIXEL, scale) - 2 * edge
        pitch = device(660 / TWIPS_PER_PIXEL, scale)
        self.assertEqual({(b.right - b.left + 1, b.bottom - b.top + 1) for b in squares}, {(inside, inside)})
        for name, starts in (("columns", {b.left for b in squares}), ("rows", {b.top for b in squares})):
            first = min(starts)
            self.assertEqual(sorted(starts), [first + pitch * i for i in range(10)], f"the {name}")

    def test_the_help_screens_example_cells_have_even_borders(self):
        game = self.game
        scale = float(self.scale)
        self.start_game_screen()
        help_screen = game.switch_to("Hulp bij dit spel", HELP_TITLE)
        cells = [n for n in walk(help_screen) if is_example_cell(n) and showing(n)]
        self.assertEqual(len(cells), 12)
        self.snapshot(f"help-{self.scale}")
        # Each cell in a sunken edge of two lines.
        self.check_cells(Screen(region(cells, scale)), 12, 2 * line(scale), is_example_border)


class AtScale1(DisplayScale, GameTest):
    scale = "1"


class AtScale1_25(DisplayScale, GameTest):
    scale = "1.25"


class AtScale1_5(DisplayScale, GameTest):
    scale = "1.5"


class AtScale2(DisplayScale, GameTest):
    scale = "2"


if __name__ == "__main__":
    unittest.main()
