#!/usr/bin/python3
"""What the Orca screen reader says of the site in Firefox, which serves
AT-SPI itself, as a blind user works it from the keyboard: Tab through the
form, Space on "Въведи", Shift+Tab back to a locked box, Enter on "Чисти",
a number too large and the error report it opens. Orca's own log of its
speech is read after each key. The page is opened anew for each test, and
no key is pressed before Orca has met its document. Runs in the session
tests/accessibility/session.sh --orca makes.
    orca_test.py <site folder> [unittest options]"""
import os
import re
import sys
import unittest

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
sys.path.insert(0, os.path.join(here, "..", "accessibility"))
from atspi import find, holding, labels, pyatspi  # noqa: E402
from browser import Firefox, Server, wait_drawn  # noqa: E402
from orca import Orca  # noqa: E402

SITE = ""
CAPTION = "sistema.example.org Математика - линейна система"
A_NAME, B_NAME = "коефициент a, разликата X минус Y", "коефициент b, произведението X по Y"


class ReadByOrca(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.orca = Orca()
        cls.server = Server(SITE)
        cls.addClassCleanup(cls.server.stop)

    def setUp(self):
        """Firefox, anew, on the page's own address, once Orca has met its
        document: it says the page's title as it finishes loading it. (Orca
        follows no later page into a tab it knows: it can go on taking the
        one before for the tab's document, and then ignores everything the
        new one does.) Firefox serves AT-SPI where the desktop asks for
        accessibility."""
        titles = self.titles()
        self.browser = Firefox(environment={"GNOME_ACCESSIBILITY": "1"}, start=self.server.url)
        self.addCleanup(self.browser.quit)
        wait_drawn(self.browser)
        self.orca.wait_for(lambda log: self.titles() > titles, 30, "the site's document, as Orca meets it,")
        self.orca.settle()

    def titles(self):
        return sum(CAPTION in said for said in self.orca.speech())

    def test_names_on_tab(self):
        said = self.orca.says("Tab", "коефициент a")
        self.assertIn(A_NAME, said, "Tab to box a: its name")
        said = self.orca.says("Tab", "коефициент b")
        self.assertIn(B_NAME, said, "Tab to box b: its name")
        said = self.orca.says("Tab", "Въведи")
        self.assertIn("Въведи", said, "Tab to the button: its name")

    def test_result_spoken_and_box_locked(self):
        for name in ("коефициент a", "коефициент b", "Въведи"):
            self.orca.says("Tab", name)
        said = self.orca.says("space", "Дискриминанта", seconds=10)
        self.assertIn("Дискриминанта: 100. Корените на системата са: X = 8. Y = 2.", said,
                      "Space on Въведи: the result, from the live region")
        said = self.orca.says("shift+Tab", "коефициент b")
        self.assertTrue("коефициент b" in said and re.search(r"read only|само за четене", said),
                        f"Shift+Tab to the locked box b: read-only ({said!r})")

    def test_cleared_spoken(self):
        for name in ("коефициент a", "коефициент b", "Въведи", "Чисти"):
            self.orca.says("Tab", name)
        said = self.orca.says("Return", "Полетата са празни", seconds=10)
        self.assertIn("Полетата са празни и отново могат да се попълват.", said, "Enter on Чисти")

    def test_error_report_spoken(self):
        self.orca.says("Tab", "коефициент a")
        self.orca.types("1e200")
        self.orca.says("Tab", "коефициент b")
        self.orca.says("Tab", "Въведи")
        said = self.orca.says("space", "Препълване", seconds=10)
        self.assertIn("Грешка при изпълнение '6': Препълване", said, "Space on Въведи with 1e200: the report")
        # The focus is on the report's button (Orca does not say so, but its
        # log shows it): Enter closes it, and the focus is back on "Въведи".
        self.orca.wait_for(lambda log: re.search(r"Changing locusOfFocus from .* to \[push button \| Добре\]", log),
                           10, "Orca's focus on the report's button")
        said = self.orca.says("Return", "Въведи")
        self.assertIn("Въведи", said, "Enter on Добре: the report closed, the focus back on the button")

    def test_boxes_labelled_by_their_captions(self):
        """What Orca reads a box's name from: its labelled-by relation to its caption."""
        firefox = holding(pyatspi.ROLE_ENTRY, A_NAME)
        self.assertIsNotNone(firefox, "the page on the accessibility bus")
        for name in (A_NAME, B_NAME):
            box = find(firefox, pyatspi.ROLE_ENTRY, name, seconds=10)
            self.assertIsNotNone(box, f"the box {name}")
            self.assertEqual(labels(box), [(pyatspi.ROLE_LABEL, name)], f"{name}: labelled by its caption")


if __name__ == "__main__":
    SITE = sys.argv[1]
    unittest.main(argv=[sys.argv[0], "-v"] + sys.argv[2:], warnings="ignore")
