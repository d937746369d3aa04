"""What an assistive tool meets of a program over AT-SPI, from outside it:
its applications, their accessible objects' roles, names, descriptions,
states and relations, and the events they send. Shared by the AT-SPI tests
of the desktop program and of the site, and by Orca's; they run in the
session session.sh makes."""
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Gio, GLib  # noqa: E402
import pyatspi  # noqa: E402


def enable_accessibility():
    """What a screen reader does as it starts: tells programs that an
    assistive tool listens (Qt and the browsers read this as they start)."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, 5000, None)


def pump(seconds, until=lambda: False):
    """Runs the event loop for a while, or until `until` holds; whether it holds."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline and not until():
        context.iteration(False)
        time.sleep(0.01)
    return bool(until())


def application(name, seconds=30):
    """The application of that name on the accessibility bus, once it shows
    something; None if none does within `seconds`."""
    def found():
        return next((app for app in pyatspi.Registry.getDesktop(0)
                     if app is not None and app.name == name and app.childCount > 0), None)
    pump(seconds, lambda: found() is not None)
    return found()


def holding(role, name, seconds=30):
    """The application that shows an accessible of `role` named `name`,
    once one does; None if none does within `seconds`."""
    def found():
        return next((app for app in pyatspi.Registry.getDesktop(0) if app is not None and find(app, role, name)), None)
    pump(seconds, lambda: found() is not None)
    return found()


def find(root, role, name=None, seconds=0):
    """The first accessible under `root` of `role` (and `name`), waiting up to `seconds`."""
    def found():
        return pyatspi.findDescendant(root, lambda a: a.getRole() == role and (name is None or a.name == name))
    pump(seconds, lambda: found() is not None)
    return found()


def states(accessible):
    state = accessible.getState()
    return {"editable": state.contains(pyatspi.STATE_EDITABLE),
            "read-only": state.contains(pyatspi.STATE_READ_ONLY)}


def labels(accessible):
    """What labels `accessible` (its labelled-by relation), each once: (role, name)."""
    found = []
    for relation in accessible.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for i in range(relation.getNTargets()):
                target = relation.getTarget(i)
                if (target.getRole(), target.name) not in found:
                    found.append((target.getRole(), target.name))
    return found


def text_of(accessible):
    return accessible.queryText().getText(0, -1)
