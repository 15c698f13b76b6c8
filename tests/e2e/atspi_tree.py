"""Reading and pressing through the accessibility tree (AT-SPI), as an assistive tool does, and
waiting for what it shows."""

import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 10.0
# An action that waited on a message box would hold the caller until D-Bus gives up (25 s).
ACTION_RETURNS_WITHIN = 5.0


def wait_for(what, probe, timeout=TIMEOUT, interval=0.05):
    """Polls probe until it gives a true value, and returns that value. `what` names what is
    awaited; it may be a function, asked only when the time is up."""
    end = time.monotonic() + timeout
    while True:
        try:
            value = probe()
        except GLib.GError:  # a window that goes away takes its part of the tree with it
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


def action_names(node):
    action = node.queryAction()
    return [action.getName(i) for i in range(action.nActions)]


def do_action(node, name):
    """Carries out the node's action of that name, as an assistive tool does, and says how long
    the call took: an action that opens a message box must return at once, not when it closes."""
    names = action_names(node)
    if name not in names:
        raise AssertionError(f"'{node.name}' has no action '{name}', only {names}")
    started = time.monotonic()
    try:
        done = node.queryAction().doAction(names.index(name))
    except GLib.GError as error:
        raise AssertionError(f"'{name}' on '{node.name}' got no answer in {time.monotonic() - started:.1f} s: "
                             f"{error.message}") from None
    took = time.monotonic() - started
    if not done:
        raise AssertionError(f"'{name}' on '{node.name}' was refused")
    if took > ACTION_RETURNS_WITHIN:
        raise AssertionError(f"'{name}' on '{node.name}' held the caller for {took:.1f} s")
    return took


def press(node):
    """Carries out the node's press action; see do_action."""
    return do_action(node, "Press")


class EventLog:
    """The events of the given kinds ("object:state-changed:focused", "focus:", ...) that the
    accessibility bus delivers, as an assistive tool hears them: (kind, source, detail1)."""

    # The program learns of a new listener over the bus and only then sends those events.
    SETTLE = 1.0

    def __init__(self, *kinds):
        self.kinds = kinds
        self.events = []
        pyatspi.Registry.registerEventListener(self._heard, *kinds)
        self.pump(self.SETTLE)
        self.events.clear()

    def _heard(self, event):
        self.events.append((event.type, event.source, event.detail1))

    def pump(self, seconds):
        """Lets the events of the next `seconds` arrive."""
        context = GLib.MainContext.default()
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            while context.iteration(False):
                pass
            time.sleep(0.02)

    def wait_for(self, what, probe, timeout=TIMEOUT):
        """Lets events arrive until probe(events) gives a true value, and returns it."""
        def arrived():
            self.pump(0.05)
            return probe(self.events)
        return wait_for(what, arrived, timeout)

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._heard, *self.kinds)
