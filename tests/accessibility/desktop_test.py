#!/usr/bin/python3
"""What an assistive tool meets of the desktop program over AT-SPI, from
outside it, through Qt's real bridge: roles, names, descriptions, the
coefficient boxes labelled by their captions; read-only boxes that refuse a
tool's writes; the events that carry a lock change and an announcement.
Runs in the session session.sh makes; a program started a test.
    desktop_test.py <program> [unittest options]"""
import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi import application, enable_accessibility, find, labels, pump, pyatspi, states, text_of  # noqa: E402

PROGRAM = ""
CAPTION = "sistema.example.org Математика - линейна система"
A_NAME, B_NAME = "коефициент a, разликата X минус Y", "коефициент b, произведението X по Y"
EDITABLE = {"editable": True, "read-only": False}
READ_ONLY = {"editable": False, "read-only": True}


class DesktopProgram(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        enable_accessibility()

    def setUp(self):
        process = subprocess.Popen([PROGRAM], env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
        self.addCleanup(process.wait, 10)
        self.addCleanup(process.terminate)
        app = application("sistema")
        self.assertIsNotNone(app, "the program on the accessibility bus")
        self.frame = app[0]
        self.box_a = find(self.frame, pyatspi.ROLE_TEXT, A_NAME)
        self.box_b = find(self.frame, pyatspi.ROLE_TEXT, B_NAME)
        self.output = find(self.frame, pyatspi.ROLE_TEXT, "Резултат")
        self.solve = find(self.frame, pyatspi.ROLE_PUSH_BUTTON, "Въведи")
        self.clear = find(self.frame, pyatspi.ROLE_PUSH_BUTTON, "Чисти")
        for name in ("box_a", "box_b", "output", "solve", "clear"):
            self.assertIsNotNone(getattr(self, name), f"{name} found by its role and name")
        self.events = []
        pyatspi.Registry.registerEventListener(self.heard, "object:state-changed")
        self.addCleanup(pyatspi.Registry.deregisterEventListener, self.heard, "object:state-changed")
        pump(0.5)

    def heard(self, event):
        try:
            self.events.append((event.type, event.detail1, event.source.getRole(), event.source.name))
        except Exception:  # noqa: BLE001 (a source gone meanwhile)
            pass

    def announced(self, part):
        return any(kind == "object:state-changed:showing" and detail == 1 and role == pyatspi.ROLE_NOTIFICATION
                   and part in name for kind, detail, role, name in self.events)

    def changed(self, kind, box, value):
        return any(k == kind and d == value and n == box.name for k, d, _, n in self.events)

    def press(self, button):
        action = button.queryAction()
        action.doAction([action.getName(i) for i in range(action.nActions)].index("Press"))

    def assert_refuses_writes(self, accessible):
        accessible.clearCache()
        before = text_of(accessible)
        try:
            editable = accessible.queryEditableText()
        except NotImplementedError:
            editable = None
        self.assertIsNone(editable, f"{accessible.name}: offers EditableText to write with")
        self.assertEqual(text_of(accessible), before)

    def test_named_described_labelled(self):
        self.assertEqual(self.frame.getRole(), pyatspi.ROLE_FRAME)
        self.assertEqual(self.frame.name, CAPTION)
        self.assertTrue(self.box_a.description.startswith("Въведете числото a"))
        self.assertEqual(self.solve.description, "Решава системата и заключва полетата за a и b")
        self.assertTrue(self.clear.description.startswith("Изчиства"))
        # A screen reader names a box by its label: the caption, in words.
        for box in (self.box_a, self.box_b):
            self.assertEqual(labels(box), [(pyatspi.ROLE_LABEL, box.name)], f"{box.name}: labelled by its caption")

    def test_focus_starts_on_the_output_box(self):
        """On X with a window manager, which activates the window as it is
        shown: the focus where the form put it."""
        self.assertTrue(pump(5, lambda: self.output.getState().contains(pyatspi.STATE_FOCUSED)))

    def test_output_box_read_only(self):
        self.assertEqual(states(self.box_a), EDITABLE)
        self.assertEqual(states(self.output), READ_ONLY)
        self.assert_refuses_writes(self.output)

    def test_solve_announced_and_locked(self):
        self.press(self.solve)
        self.assertTrue(pump(5, lambda: self.announced("Дискриминанта: 100")
                             and self.changed("object:state-changed:read-only", self.box_b, 1)),
                        "after Въведи: an announcement and the lock's events")
        self.assertTrue(self.announced("Дискриминанта: 100. Корените на системата са: X = 8. Y = 2."))
        for box in (self.box_a, self.box_b):
            self.assertTrue(self.changed("object:state-changed:read-only", box, 1)
                            and self.changed("object:state-changed:editable", box, 0), f"{box.name}: lock events")
            self.assertEqual(states(box), READ_ONLY, f"{box.name} locked")
            self.assert_refuses_writes(box)
        self.assertTrue(text_of(self.output).startswith("Дискриминанта: 100\nКорените на системата са:\nX = 8\nY = 2"))

    def test_clear_announced_and_unlocked(self):
        self.press(self.solve)
        pump(5, lambda: self.changed("object:state-changed:read-only", self.box_b, 1))
        self.events.clear()
        self.press(self.clear)
        self.assertTrue(pump(5, lambda: self.announced("Полетата са празни")
                             and self.changed("object:state-changed:read-only", self.box_b, 0)),
                        "after Чисти: an announcement and the unlock's events")
        self.assertEqual(states(self.box_a), EDITABLE)
        self.box_a.clearCache()
        self.box_a.queryEditableText().setTextContents("1")
        pump(0.3)
        self.assertEqual(text_of(self.box_a), "1", "an unlocked box takes a tool's write")

    def test_complex_roots_announced(self):
        self.box_a.queryEditableText().setTextContents("1")
        self.box_b.queryEditableText().setTextContents("-1")
        self.press(self.solve)
        self.assertTrue(pump(5, lambda: self.announced("Дискриминанта: -3. Корените на системата са комплексни!")))


if __name__ == "__main__":
    PROGRAM = sys.argv[1]
    unittest.main(argv=[sys.argv[0], "-v"] + sys.argv[2:])
