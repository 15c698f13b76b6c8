"""Colours in a picture of the screen, counted with ImageMagick, and the contrast between them."""

import os
import subprocess


def colours(source, place=None):
    """How many pixels of each colour ("#RRGGBB") a picture shows, or its part place = (x, y, w, h).
    source is the ImageMagick command that reads it: ["convert", PATH], or ["import", "-window",
    "root"] for the X screen."""
    crop = ["-crop", "{2}x{3}+{0}+{1}".format(*place)] if place else []
    histogram = subprocess.run([*source, *crop, "-depth", "8", "-format", "%c", "histogram:info:-"],
                               check=True, capture_output=True, text=True).stdout
    counts = {}
    for line in histogram.splitlines():
        count, _, rest = line.partition(":")
        colour = next((word for word in rest.split() if word.startswith("#")), None)
        if colour:
            counts[colour[:7].upper()] = counts.get(colour[:7].upper(), 0) + int(count)
    return counts


def screenshot_colours(take, name, place):
    """colours() of the part place of a screenshot that take(name) writes and gives the path of;
    the screenshot is removed again."""
    path = take(name)
    try:
        return colours(["convert", path], place)
    finally:
        os.remove(path)


def rgb(colour):
    """(r, g, b) of "#RRGGBB"."""
    return tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))


def luminance(colour):
    """The relative luminance of "#RRGGBB", 0 for black to 1 for white (WCAG 2)."""
    def linear(value):
        value /= 255
        return value / 12.92 if value <= 0.03928 else ((value + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(v) for v in rgb(colour))
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(first, second):
    """The contrast ratio of two colours, 1 to 21 (WCAG 2)."""
    lighter, darker = sorted((luminance(first), luminance(second)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


def text_contrast(counts, least=4):
    """(ratio, text, background) of a part of the screen that shows text on one background: the
    background is its most frequent colour, the text the colour that stands out most from it
    among those of at least `least` pixels (the glyphs' solid middles; their smoothed edges lie
    between the two)."""
    background = max(counts, key=counts.get)
    text = max((c for c, n in counts.items() if n >= least and c != background),
               key=lambda c: contrast(c, background), default=background)
    return contrast(text, background), text, background


def crop(path, place, out):
    """Writes the part place = (x, y, w, h) of the picture at path to out."""
    subprocess.run(["convert", path, "-crop", "{2}x{3}+{0}+{1}".format(*place), "+repage", out], check=True)


def differing_pixels(first, second):
    """How many pixels of two pictures of the same size differ."""
    result = subprocess.run(["compare", "-metric", "AE", first, second, "null:"], capture_output=True, text=True)
    if result.returncode not in (0, 1):
        raise RuntimeError(f"compare failed: {result.stderr.strip()}")
    return int(float(result.stderr.split()[0]))
