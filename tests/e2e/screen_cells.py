"""Reading the cells of a board from the screen itself: each cell's green square, the border
around it on all four sides, and green that shows where it should not."""

import subprocess
from collections import namedtuple

GREEN = (0x00, 0xFF, 0x00)
RED = (0xFF, 0x00, 0x00)

Box = namedtuple("Box", "left top right bottom")  # right and bottom are the last pixels inside


class Screen:
    """A part of the screen, grabbed once: place = (x, y, width, height) in device pixels."""

    def __init__(self, place):
        self.x, self.y, self.width, self.height = place
        ppm = subprocess.run(["import", "-window", "root", "-crop", "{2}x{3}+{0}+{1}".format(*place), "+repage",
                              "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
        magic, width, height, _, self.pixels = ppm.split(maxsplit=4)
        if magic != b"P6" or (int(width), int(height)) != (self.width, self.height):
            raise AssertionError(f"the screen gave {width}x{height} for {place}")

    def colour(self, x, y):
        """The colour at (x, y), counted from the part's top-left corner; None outside the part."""
        if not (0 <= x < self.width and 0 <= y < self.height):
            return None
        i = 3 * (y * self.width + x)
        return tuple(self.pixels[i:i + 3])

    def green_runs(self, y):
        """The runs of cell green on row y: [(first x, last x)]."""
        row = self.pixels[3 * y * self.width:3 * (y + 1) * self.width]
        green = bytes(GREEN)
        runs, x = [], 0
        while True:
            i = row.find(green, 3 * x)
            while i >= 0 and i % 3:
                i = row.find(green, i + 1)
            if i < 0:
                return runs
            first = i // 3
            last = first
            while last + 1 < self.width and row[3 * (last + 1):3 * (last + 2)] == green:
                last += 1
            runs.append((first, last))
            x = last + 1

    def green_areas(self):
        """The areas of cell green that hang together (side by side, not corner to corner):
        [(box, pixel count)]."""
        parent = {}

        def root(run):
            while parent[run] != run:
                parent[run] = parent[parent[run]]
                run = parent[run]
            return run

        above = []
        for y in range(self.height):
            runs = [(y, first, last) for first, last in self.green_runs(y)]
            for run in runs:
                parent[run] = run
                for other in above:
                    if other[1] <= run[2] and run[1] <= other[2]:
                        parent[root(run)] = root(other)
            above = runs
        areas = {}
        for run in parent:
            y, first, last = run
            box, count = areas.get(root(run), (Box(first, y, last, y), 0))
            areas[root(run)] = (Box(min(box.left, first), min(box.top, y), max(box.right, last),
                                    max(box.bottom, y)), count + last - first + 1)
        return list(areas.values())

    def near(self, box, colour, reach=1):
        """Whether `colour` shows within `reach` pixels around the box."""
        return any(self.colour(x, y) == colour
                   for y in range(box.top - reach, box.bottom + reach + 1)
                   for x in range(box.left - reach, box.right + reach + 1))


Border = namedtuple("Border", "sides problems")  # sides: {side: set of thicknesses seen}

SIDES = {"left": (-1, 0), "right": (1, 0), "top": (0, -1), "bottom": (0, 1)}


def border_around(screen, box, is_border):
    """Walks out of a green square on every line across each of its sides, counting the border's
    pixels up to the first pixel that is not border. A line that meets the help screen's red outline
    is covered by it and not counted. Green right after the border is a problem: the cell's green
    shows outside its border."""
    sides, problems = {}, []
    for side, (dx, dy) in SIDES.items():
        start = {"left": box.left, "right": box.right, "top": box.top, "bottom": box.bottom}[side]
        lines = range(box.top, box.bottom + 1) if dx else range(box.left, box.right + 1)
        seen = set()
        for line in lines:
            x, y = (start, line) if dx else (line, start)
            count = 0
            while True:
                x, y = x + dx, y + dy
                colour = screen.colour(x, y)
                if colour is None or not is_border(colour):
                    break
                count += 1
            if colour == RED:
                continue
            if colour == GREEN:
                problems.append(f"green outside the {side} border at ({screen.x + x}, {screen.y + y})")
            seen.add(count)
        if seen:
            sides[side] = seen
    return Border(sides, problems)
