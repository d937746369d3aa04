#!/usr/bin/python3
"""What an assistive tool meets of the site over AT-SPI, in a browser
engine's window: the coefficient boxes named and labelled by their
captions, the buttons named and described, the output box read-only, and
both boxes read-only once "Въведи" is clicked. Runs in
the session tests/accessibility/session.sh makes.
    atspi_test.py <chromium|webkit|firefox> <site folder> [unittest options]"""
import os
import sys
import unittest

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
sys.path.insert(0, os.path.join(here, "..", "accessibility"))
from atspi import enable_accessibility, find, holding, labels, pump, pyatspi, states  # noqa: E402
from browser import SOLVE, Chromium, Firefox, Page, Server, WebKit, wait_drawn  # noqa: E402

ENGINE, SITE = "", ""
A_NAME, B_NAME = "коефициент a, разликата X минус Y", "коефициент b, произведението X по Y"


def browser(url):
    """The engine in a window, its accessibility on as a screen reader's start turns it on."""
    if ENGINE == "firefox":
        return Firefox(environment={"GNOME_ACCESSIBILITY": "1"}, start=url)
    started = Chromium(arguments=("--force-renderer-accessibility",)) if ENGINE == "chromium" else WebKit()
    started.open(url)
    return started


class SiteOverAtspi(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        enable_accessibility()
        cls.server = Server(SITE)
        cls.addClassCleanup(cls.server.stop)

    def setUp(self):
        self.browser = browser(self.server.url)
        self.addCleanup(self.browser.quit)
        wait_drawn(self.browser)
        self.app = holding(pyatspi.ROLE_ENTRY, A_NAME)
        self.assertIsNotNone(self.app, "box a on the accessibility bus")

    def control(self, role, name):
        found = find(self.app, role, name, seconds=5)
        self.assertIsNotNone(found, f"{name}, role {role}")
        return found

    def test_boxes_named_and_labelled_by_their_captions(self):
        for name, description in ((A_NAME, "Въведете числото a"), (B_NAME, "Въведете числото b")):
            box = self.control(pyatspi.ROLE_ENTRY, name)
            self.assertEqual(labels(box), [(pyatspi.ROLE_LABEL, name)], f"{name}: labelled by its caption")
            self.assertTrue(box.description.startswith(description), f"{name}: {box.description!r}")

    def test_buttons_named_and_described(self):
        self.assertEqual(self.control(pyatspi.ROLE_PUSH_BUTTON, "Въведи").description,
                         "Решава системата и заключва полетата за a и b")
        self.assertTrue(self.control(pyatspi.ROLE_PUSH_BUTTON, "Чисти").description.startswith("Изчиства"))

    def test_output_read_only_and_boxes_locked_by_a_solve(self):
        # Read-only as screen readers take it: not editable (an engine may
        # also say read-only).
        output = self.control(pyatspi.ROLE_ENTRY, "Резултат")
        self.assertFalse(states(output)["editable"], "the output box")
        Page(self.browser).click(SOLVE)
        for name in (A_NAME, B_NAME):
            # Found anew: an engine may make a new accessible of a box it locks.
            self.assertTrue(pump(5, lambda: not states(find(self.app, pyatspi.ROLE_ENTRY, name))["editable"]),
                            f"{name} locked")


if __name__ == "__main__":
    ENGINE, SITE = sys.argv[1:3]
    unittest.main(argv=[sys.argv[0], "-v"] + sys.argv[3:], warnings="ignore")
