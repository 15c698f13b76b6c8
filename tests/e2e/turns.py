"""The board a press should leave, worked out from the rules of the game rather than taken from
the program: a beginner turns the 2 x 2 block whose top-left cell is the pressed one, an expert
the ring of the 3 x 3 square; either is pushed inward at the right and bottom edges. The left
button turns counter-clockwise, the others clockwise."""


def ring(n, cell, size):
    """The cells of the square's outer ring, clockwise from its top-left corner."""
    row, column = divmod(cell - 1, n)
    top, left = min(row, n - size), min(column, n - size)
    bottom, right = top + size - 1, left + size - 1
    places = ([(top, c) for c in range(left, right + 1)]
              + [(r, right) for r in range(top + 1, bottom + 1)]
              + [(bottom, c) for c in range(right - 1, left - 1, -1)]
              + [(r, left) for r in range(bottom - 1, top, -1)])
    return [r * n + c + 1 for r, c in places]


def turned(board, n, cell, button, expert):
    """board: the captions of cells 1..n*n. Gives the board after pressing `cell` with `button`."""
    cells = ring(n, cell, 3 if expert else 2)
    after = list(board)
    for here, following in zip(cells, cells[1:] + cells[:1]):
        if button == "left":
            after[here - 1] = board[following - 1]
        else:
            after[following - 1] = board[here - 1]
    return after


def in_order(n):
    """A finished board; the number 100 is shown as "H"."""
    return ["H" if i == 100 else str(i) for i in range(1, n * n + 1)]
