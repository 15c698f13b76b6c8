"""Colours in a picture of the screen, counted with ImageMagick."""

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
