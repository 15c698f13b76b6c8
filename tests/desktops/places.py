"""The headless desktops' screen, and places on it as (x, y, width, height)."""

SCREEN_WIDTH, SCREEN_HEIGHT = 1280, 1024


def centre(place):
    x, y, w, h = place
    return x + w / 2, y + h / 2
