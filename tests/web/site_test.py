#!/usr/bin/python3
"""The web site as a user meets it, in one browser engine (browser.py), a
test case a scenario:
    Desktop         a desktop's browser with room for the form: drawn at its
                    own size in the serif face, read as a screen reader reads
                    it, typed into and clicked, its result copied out;
                    cleared; the error report and the program going on
                    after it; the keyboard; WCAG's text spacing; axe-core
    Screens         phones, tablets, a desktop zoomed to 200 and 400 %,
                    Windows' contrast themes (Chromium's device emulation);
                    a window 360 pixels wide (every engine)
    Offline         a new version of the site taken in; the site with the
                    server gone
    WithoutProgram  scripts off, no WebAssembly, the program not yet there
    FromFolder      the page opened from its folder (file://)
What an engine's automation cannot reach is skipped, with the reason.
    site_test.py <chromium|webkit|firefox> <site folder> <Liberation Serif .ttf> <axe.min.js> [screenshot folder]
WebKit and Firefox draw into windows on the X display given (DISPLAY)."""
import base64
import os
import re
import shutil
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import (BOX_A, BOX_B, CLEAR, ENTER, FORM, OUTPUT, REPORT, SHIFT,  # noqa: E402
                     SOLVE, TAB, WATCH_LIVE, Page, PageTest, Server, screenshot, wait_drawn, wait_until)

A_NAME, B_NAME = "коефициент a, разликата X минус Y", "коефициент b, произведението X по Y"
CAPTION = "sistema.example.org Математика - линейна система"
TITLE = "Математика - система от 2 уравнения"
SOLVED_6_16 = "Дискриминанта: 100\nКорените на системата са:\nX = 8\nY = 2\n"
SPOKEN_6_16 = "Дискриминанта: 100. Корените на системата са: X = 8. Y = 2."
CLEARED = "Полетата са празни и отново могат да се попълват."
REPORT_TEXT = "Грешка при изпълнение '6':\n\nПрепълване"
FONT = ""  # Liberation Serif, to measure the title against

# Every screen the page is laid out for, in CSS pixels: (name, width,
# height, device pixels to one, a touch screen, the browser's text size,
# how much larger the user has made the page (zoom, text size), the form in
# rows across the screen rather than at its own size).
SCREENS = [
    ("desktop", 1024, 768, 1, False, 16, 1, False),
    ("phone-360", 360, 800, 3, True, 16, 1, True),  # small Android phones
    ("phone-390", 390, 844, 3, True, 16, 1, True),  # iPhone 12 to 16
    ("phone-412", 412, 823, 1.75, True, 16, 1, True),  # Lighthouse's mobile profile
    ("tablet-768", 768, 1024, 2, True, 16, 1, True),
    ("tablet-1024", 1024, 768, 2, True, 16, 1, False),  # held sideways: the form made larger
    ("desktop-200%", 640, 400, 2, False, 16, 2, False),  # 1280 x 800 zoomed to 200 %
    ("desktop-400%", 320, 200, 4, False, 16, 4, True),  # zoomed to 400 %: narrower than the form
    ("desktop-text-24", 1024, 768, 1, False, 24, 1.5, False),  # Chrome's "very large" text
    ("phone-text-24", 360, 800, 3, True, 24, 1.5, True),
]
TARGET, SMALLEST_TEXT = 44, 16


def serif_width(browser, text):
    """The advance of `text` in Liberation Serif at 12 points (16 CSS pixels),
    measured by the browser's own font engine: what the title must take."""
    with open(FONT, "rb") as file:
        font = base64.b64encode(file.read()).decode()
    return browser.run("""
        const [font, text] = args;
        const face = await new FontFace('Twin', `url(data:font/ttf;base64,${font})`).load();
        document.fonts.add(face);
        const context = document.createElement('canvas').getContext('2d');
        context.font = '16px Twin';
        return context.measureText(text).width;""", font, text)


def ink_extent(picture, top, bottom, left, right):
    """The columns of dark (text) pixels in a band of a picture."""
    columns = [x for x in range(left, right) for y in range(top, bottom) if sum(picture.pixel(x, y)) < 200]
    return (min(columns), max(columns)) if columns else (0, -1)


class Desktop(PageTest):
    """A desktop's browser with room for the form, a page loaded a test."""

    @classmethod
    def setUpClass(cls):
        cls.server = Server(cls.site)
        cls.addClassCleanup(cls.server.stop)
        cls.browser = cls.launch_for_class()
        if cls.engine == "chromium":
            cls.browser.cdp("Browser.grantPermissions", origin=cls.server.url.rstrip("/"),
                            permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])
            cls.browser.cdp("Accessibility.enable")
        cls.page = Page(cls.browser)

    def setUp(self):
        self.browser.open(self.server.url)
        wait_drawn(self.browser)

    def test_drawn_at_its_own_size(self):
        """Bulgarian, the caption as the title; the form at its own size,
        centred on whole pixels, in its colours, the title in the serif."""
        browser, page = self.browser, self.page
        print(f"{self.engine} {browser.version}: the form drawn"
              f" {browser.run('return performance.now()'):.0f} ms after navigation")
        self.shot(browser, "1-opened")
        self.assertEqual(browser.run("return document.documentElement.lang"), "bg")
        self.assertEqual(browser.run("return document.title"), CAPTION)
        left, top, width, height = page.rect(FORM)
        inner = browser.run("return [innerWidth, innerHeight]")
        self.assertEqual((width, height), (461, 275))
        self.assertLessEqual(abs(left - (inner[0] - width) / 2), 1, f"centred across {inner}")
        self.assertLessEqual(abs(top - (inner[1] - height) / 2), 1, f"centred down {inner}")
        self.assertTrue(left == int(left) and top == int(top), f"on whole pixels: {left}, {top}")
        picture = screenshot(browser)

        def inside(selector, dx, dy):  # a point of an element, in the picture
            x, y, _, _ = page.rect(selector)
            return x - left + dx, y - top + dy

        surface = page.surface()
        for point, colour, what in (((surface[0] - left, surface[1] - top), (192, 192, 255), "the form"),
                                    (inside("#Label1_0", 2, 12), (255, 192, 128), "the title"),
                                    (inside(SOLVE, 4, 12), (128, 255, 128), "Въведи"),
                                    (inside(CLEAR, 4, 12), (255, 0, 0), "Чисти")):
            self.assertEqual(picture.pixel(*point), colour, f"{what} at {point}")
        title = [round(v) for v in page.rect("#Label1_0")]
        first, last = ink_extent(picture, title[1] - round(top) + 2, title[1] - round(top) + 24,
                                 title[0] - round(left), title[0] - round(left) + title[2])
        expected = serif_width(browser, TITLE)
        # The ink is a little narrower than the advance, which engines also
        # round differently; another face would be tens of pixels off.
        self.assertLessEqual(abs((last - first + 1) - expected), 6,
                             f"the title {last - first + 1} px wide, in the serif {expected:.1f}")

    def test_read_as_a_screen_reader_reads_it(self):
        """Named boxes, labelled by their captions, and buttons; the output
        box read-only; the same in the engine's own accessibility tree."""
        page, browser = self.page, self.browser
        self.assertEqual(page.nodes("textbox", A_NAME), [("textbox", A_NAME, "6", False, True)])
        self.assertEqual(page.nodes("textbox", B_NAME), [("textbox", B_NAME, "16", False, True)])
        output = page.nodes("textbox", "Резултат")
        self.assertEqual(len(output), 1)
        self.assertTrue(output[0][2].startswith("Да се реализира проект") and output[0][3], output)
        for name in ("Въведи", "Чисти"):
            self.assertEqual(len(page.nodes("button", name)), 1, name)
        self.assert_axe_clean(browser, "at start")
        for role, name in (("textbox", A_NAME), ("textbox", B_NAME), ("textbox", "Резултат"),
                           ("button", "Въведи"), ("button", "Чисти")):
            self.assertEqual(self.unreachable(browser.accessible, role, name), 1, f"the engine's tree: {role} {name}")
        if self.engine == "chromium":
            tree = browser.accessibility_tree()
            for node in page.mirror():
                self.assertIn(node, tree, "the engine's tree")

    def test_focus_starts_on_the_output_box(self):
        """And so does the browser's, on its element: Tab goes on to box a.
        A click on the form's own surface leaves it there."""
        page = self.page
        self.assertEqual(page.focused()[1], OUTPUT[1:])
        page.click(page.surface())
        page.key(TAB)
        self.assertEqual(page.focused()[1], BOX_A[1:])
        page.type("2")
        self.assertEqual(page.value(BOX_A), "2")

    def test_solved_locked_spoken_copied(self):
        page, browser = self.page, self.browser
        page.solve("6", "16")
        self.shot(browser, "2-solved")
        self.assertEqual(page.output(), SOLVED_6_16)
        self.assertTrue(page.read_only(BOX_A) and page.read_only(BOX_B), "the boxes locked")
        self.assertEqual(page.spoken(), SPOKEN_6_16, "said in the polite live region")
        if self.engine == "chromium":
            self.assertIn((SPOKEN_6_16, "polite"), browser.live_texts(), "the accessibility tree's live region")
        self.assert_axe_clean(browser, "solved, the boxes locked")
        self.assertEqual(page.copied_output().rstrip("\n"), SOLVED_6_16.rstrip("\n"), "copied with Ctrl+A, Ctrl+C")
        page.click(BOX_A)
        page.type("9")
        self.assertEqual(page.value(BOX_A), "6", "typed into a locked box")

    def test_one_announcement_a_click(self):
        """A screen reader speaks each click's result once."""
        page, browser = self.page, self.browser
        browser.run(WATCH_LIVE)
        page.click(SOLVE)
        page.click(SOLVE)
        page.click(CLEAR)
        time.sleep(0.3)
        self.assertEqual(browser.run("return window.announced"), [SPOKEN_6_16, SPOKEN_6_16, CLEARED])

    def test_cleared_and_solved_other_ways(self):
        page, browser = self.page, self.browser
        page.click(CLEAR)
        self.assertEqual((page.value(BOX_A), page.read_only(BOX_A)), ("", False), "box a cleared and unlocked")
        self.assertEqual((page.output(), page.spoken()), ("", CLEARED))
        # As a screen reader works the page: through the boxes' and buttons' own elements.
        browser.run("""
            for (const [box, value] of [[args[0], '6'], [args[1], '16']]) {
                const element = document.querySelector(box);
                element.value = value;
                element.dispatchEvent(new Event('input'));
            }
            [...document.querySelectorAll('#form button')].find((b) => b.textContent === 'Въведи').click();""",
                    BOX_A, BOX_B)
        time.sleep(0.3)
        self.assertEqual(page.output(), SOLVED_6_16, "solved through the elements a screen reader uses")
        for a, b, result in (("1", "-1", "Дискриминанта: -3\nКорените на системата са комплексни!\n"),
                             ("1,5", "2.5", "Дискриминанта: 12,25\nКорените на системата са:\nX = 2,5\nY = 1\n")):
            page.click(CLEAR)
            page.solve(a, b)
            self.assertEqual(page.output(), result, f"{a} and {b}")

    def test_error_report(self):
        """A modal alert dialog titled with the caption, over a form that
        takes nothing while it is open; "Добре" closes it, and the program
        goes on."""
        page, browser = self.page, self.browser
        browser.run("""
            window.alerted = [];
            new MutationObserver(() => window.alerted.push(performance.now()))
                .observe(document.querySelector('dialog [role=alert]'), { childList: true, characterData: true, subtree: true });""")
        page.click(CLEAR)
        page.solve("1e200", "1")
        time.sleep(0.5)
        self.shot(browser, "3-error")
        self.assertEqual(page.report(), ("alertdialog", CAPTION, REPORT_TEXT, False, False))
        self.assertEqual(len(page.nodes("button", "Добре")), 1)
        self.assertEqual(page.focused()[0], "BUTTON")
        self.assertTrue(page.focused()[3], "the focus in the report")
        # Screen readers speak an alert as its text comes: it comes again
        # a moment after the report has opened (Orca says nothing of the
        # text a dialog opens with).
        alerted = browser.run("return window.alerted")
        self.assertTrue(len(alerted) >= 2 and alerted[-1] - alerted[0] >= 50, f"the alert's text came at {alerted}")
        self.assert_axe_clean(browser, "with the error report open")
        # Modal: a click on the form beside the report reaches no control.
        page.click(BOX_B)
        page.type("7")
        page.click(CLEAR)
        self.assertEqual((page.value(BOX_A), page.value(BOX_B)), ("1e200", "1"), "the form behind the report")
        self.assertIsNotNone(page.report(), "the report closed by a click beside it")
        browser.run("document.querySelector('dialog[open] button').focus()")
        page.key(ENTER)
        time.sleep(0.5)
        self.assertIsNone(page.report())
        self.assertFalse(page.read_only(BOX_A), "locked after the error")
        page.click(CLEAR)
        page.solve("6", "16")
        self.assertEqual(page.output(), SOLVED_6_16, "solved after the error")

    def test_keyboard(self):
        """Tab from the output box to a, b, "Въведи", "Чисти", the browser's
        focus on each control's element; Space and Enter press the focused
        button; Shift+Tab goes back; a box a screen reader gives the focus
        takes typing."""
        page, browser = self.page, self.browser
        page.click(CLEAR)
        page.click(OUTPUT)
        page.key(TAB)
        page.type("2")
        page.key(TAB)
        page.type("-1")
        page.key(TAB)
        self.assertEqual(page.focused()[:2], ["BUTTON", SOLVE[1:]])
        page.key(" ")
        self.assertTrue(page.output().endswith("X = 1\nY = -1\n"), "Tab, Tab, Tab, Space")
        page.key(TAB)
        page.key(ENTER)
        self.assertEqual(page.output(), "", "Tab, Enter on Чисти")
        page.key(TAB, SHIFT)
        page.key(TAB, SHIFT)
        self.assertEqual(page.focused()[1], BOX_B[1:], "Shift+Tab, Shift+Tab")
        browser.run("document.querySelector(args[0]).focus()", BOX_A)
        page.type("7")
        self.assertEqual(page.value(BOX_A), "7")

    def test_text_spacing(self):
        """WCAG 1.4.12: with wider lines, letters and words nothing is cut,
        at start, solved, and in the report."""
        page = self.page
        self.assertEqual(page.cut_by_text_spacing(), [], "at start")
        page.solve("1e200", "1")
        time.sleep(0.5)
        self.assertEqual(page.cut_by_text_spacing(), [], "with the report open")


class Screens(PageTest):
    """The page on every screen. Chromium lays it out as DevTools' device
    mode does (WebKitGTK and Firefox's desktop builds lay out no phone);
    every engine in a window 360 pixels wide."""

    def screen(self, width, height, scale=1, touch=False, forced_colours=False, text_size=16):
        if self.engine != "chromium":
            self.skipTest(f"{self.engine}: its automation emulates no device")
        browser = self.launch(text_size=text_size)
        browser.emulate(width, height, scale, touch, forced_colours)
        server = self.serve()
        browser.open(server.url)
        wait_drawn(browser)
        return browser, Page(browser)

    def assert_fits(self, page, least_target, what):
        """No sideways scrolling; every text at least 16 CSS pixels; every
        control at least `least_target`; returns the measures."""
        measure = page.measure()
        self.assertLessEqual(measure["sideways"], 0, f"{what}: scrolls sideways")
        smallest = min(measure["texts"], key=lambda text: text[1])
        self.assertGreaterEqual(smallest[1], SMALLEST_TEXT, f"{what}: the smallest text, {smallest}")
        if least_target:
            target = min(measure["targets"], key=lambda t: min(t[1:]))
            self.assertGreaterEqual(min(target[1:]), least_target - 0.01, f"{what}: the smallest target, {target}")
        return measure

    def test_every_screen(self):
        """Targets a finger hits and text a phone will not zoom into on
        phones and tablets and where the form is narrower than the screen;
        the user's zoom and text size kept; nothing cut under WCAG's text
        spacing; axe."""
        for name, width, height, scale, touch, text_size, larger, rows in SCREENS:
            with self.subTest(name):
                browser, page = self.screen(width, height, scale, touch, text_size=text_size)
                self.shot(browser, f"screen-{name}")
                measure = self.assert_fits(page, TARGET if touch or rows else None, name)
                smallest = min(text[1] for text in measure["texts"])
                magnified = smallest * measure["ratio"] / SMALLEST_TEXT
                self.assertGreaterEqual(magnified, larger * 0.975, f"{name}: text magnified {magnified:.2f} times")
                if rows:
                    self.assert_rows(page, name)
                if name == "phone-360":
                    client, scroll = browser.run("const o = document.querySelector(args[0]);"
                                                 " return [o.clientHeight, o.scrollHeight]", OUTPUT)
                    self.assertLessEqual(scroll, client, "the whole task statement shown without scrolling")
                self.assertEqual(page.cut_by_text_spacing(), [], f"{name}: cut by WCAG's text spacing")
                self.assert_axe_clean(browser, name)
                print(f"ok: {name}: smallest target {min(min(t[1:]) for t in measure['targets']):.1f},"
                      f" smallest text {smallest:.1f} CSS px, {magnified:.2f} times the desktop's")

    def assert_rows(self, page, what):
        """The form's rows, in order, across the whole width: the title;
        caption a, box a, "Въведи"; caption b, box b, "Чисти"; the output box."""
        rows = [["#Label1_0"], ["#Label1_1", BOX_A, SOLVE], ["#Label1_2", BOX_B, CLEAR], [OUTPUT]]
        form = page.rect(FORM)
        width = page.browser.run("return document.documentElement.clientWidth")
        self.assertGreaterEqual(form[2], width - 1, f"{what}: the form across the screen")
        bottom = form[1]
        for row in rows:
            rects = [page.rect(selector) for selector in row]
            self.assertTrue(all(r[1] >= bottom - 0.5 for r in rects), f"{what}: {row} below the row before")
            self.assertEqual([r[0] for r in rects], sorted(r[0] for r in rects), f"{what}: {row} in order")
            bottom = max(r[1] + r[3] for r in rects)

    def test_forced_colours(self):
        """Windows' contrast themes: every box and button keeps a border of
        its own in the theme's colours, the focus is marked in its
        highlight, the report is framed; none of the form's own colours."""
        browser, page = self.screen(1024, 768, forced_colours=True)
        system = browser.run("""
            const probe = document.createElement('div');
            document.body.append(probe);
            const colour = (name) => { probe.style.color = name; return getComputedStyle(probe).color; };
            const found = Object.fromEntries(['ButtonBorder', 'ButtonText', 'ButtonFace', 'Field', 'Canvas',
                                              'CanvasText', 'Highlight'].map((name) => [name, colour(name)]));
            probe.remove();
            return found;""")
        styles = """
            return [...document.querySelectorAll(args[0])].filter((e) => e.getClientRects().length).map((e) => {
              const s = getComputedStyle(e);
              return [e.id || e.textContent, s.borderTopStyle, parseFloat(s.borderTopWidth), s.borderTopColor,
                      s.borderBottomStyle, s.backgroundColor, s.outlineStyle, s.outlineColor];
            });"""
        canvas = system["Canvas"]
        picture = screenshot(browser)
        form = page.rect(FORM)
        for name, style, width, colour, bottom, background, _, _ in browser.run(styles, f"{FORM} .box, {FORM} .button"):
            self.assertTrue(style == bottom == "solid" and width >= 1, f"{name}: no border ({style} {width})")
            self.assertIn(colour, (system["ButtonBorder"], system["ButtonText"]), f"{name}'s border")
            self.assertIn(background, (system["ButtonFace"], system["Field"], canvas, "rgba(0, 0, 0, 0)"),
                          f"{name}: a colour of the form's own")
            x, y, w, h = page.rect(f"#{name}")
            edge = picture.pixel(x - form[0] + w / 2, y - form[1])
            self.assertNotEqual("rgb(%d, %d, %d)" % edge, canvas, f"{name}: its border not drawn")
        self.shot(browser, "forced-colours")
        for selector in (BOX_A, SOLVE, CLEAR):
            browser.run("document.querySelector(args[0]).focus()", selector)
            _, _, _, _, _, _, outline, colour = browser.run(styles, selector)[0]
            self.assertEqual((outline, colour), ("solid", system["Highlight"]), f"the focus on {selector}")
        page.solve("1e200", "1")
        time.sleep(0.5)
        self.shot(browser, "forced-colours-report")
        frame = browser.run(styles, REPORT)[0]
        self.assertTrue(frame[1] == "solid" and frame[2] >= 1 and frame[3] == system["CanvasText"],
                        f"the report's frame: {frame}")
        _, _, _, _, _, _, outline, colour = browser.run(styles, f"{REPORT} button")[0]
        self.assertEqual((outline, colour), ("solid", system["Highlight"]), "the focus on the report's button")
        self.assert_axe_clean(browser, "in forced colours, with the report open")

    def test_phone_tapped_through(self):
        """A phone 360 pixels wide: a tap on a box gives it the focus and the
        text keyboard; typed on it, "Въведи" tapped: solved and locked;
        "Чисти": cleared; the error report, tapped away."""
        browser, page = self.screen(360, 800, 3, touch=True)
        page.tap(BOX_A)
        focused = page.focused()
        self.assertTrue(focused[1] == BOX_A[1:] and focused[2] != "none", f"the keyboard for a tapped box: {focused}")
        page.select_all()
        browser.cdp("Input.insertText", text="2")
        self.assertEqual(page.value(BOX_A), "2")
        page.tap(SOLVE)
        self.assertTrue(page.output().startswith("Дискриминанта: 68\n"), page.output())
        self.shot(browser, "phone-solved")
        page.tap(BOX_A)
        browser.cdp("Input.insertText", text="9")
        self.assertEqual(page.value(BOX_A), "2", "typed into a locked box")
        page.tap(CLEAR)
        self.assertEqual((page.value(BOX_A), page.value(BOX_B), page.output()), ("", "", ""))
        page.tap(BOX_A)
        browser.cdp("Input.insertText", text="1e200")
        page.tap(SOLVE)
        time.sleep(0.5)
        self.assertEqual(page.report(), ("alertdialog", CAPTION, REPORT_TEXT, False, False))
        self.shot(browser, "phone-report")
        report = page.rect(REPORT)
        self.assertTrue(report[0] >= 0 and report[0] + report[2] <= 360, f"the report on the screen: {report}")
        self.assert_fits(page, TARGET, "the report on a phone")
        self.assert_axe_clean(browser, "the report on a phone")
        page.tap(f"{REPORT} button")
        time.sleep(0.3)
        self.assertIsNone(page.report())
        self.assertEqual(page.value(BOX_A), "1e200")

    def test_window_360_pixels_wide(self):
        """A window whose page is 360 CSS pixels wide, in every engine: the
        form in its rows, solved."""
        browser = self.launch()
        page = Page(browser)
        server = self.serve()
        self.unreachable(browser.narrow, 360, 640)
        browser.open(server.url)
        wait_drawn(browser)
        self.assertEqual(browser.run("return innerWidth"), 360)
        self.shot(browser, "window-360")
        self.assert_rows(page, "360 pixels")
        self.assert_fits(page, TARGET, "360 pixels")
        page.solve("6", "16")
        self.assertEqual(page.output(), SOLVED_6_16)


class Offline(PageTest):
    """After one visit: a new version of the site taken in at the next
    visit, shown at the one after; then the site with the server gone."""

    def test_new_version_then_offline(self):
        site = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, site, True)
        shutil.copytree(self.site, site, dirs_exist_ok=True)
        server = Server(site)
        self.addCleanup(server.stop)
        browser = self.launch()
        browser.open(server.url)
        wait_drawn(browser)
        if not browser.run("return 'serviceWorker' in navigator"):
            self.skipTest(f"{self.engine}: no service workers in this automation")
        try:
            wait_until(lambda: browser.run("return navigator.serviceWorker.controller !== null"), 30, "the worker")
        except AssertionError:
            self.skipTest(f"{self.engine}: the page gets no service worker in this automation")
        for name, old, new in (("index.html", "</main>", "<p>a new version</p></main>"),
                               ("sw.js", r'"sistema-[0-9a-f]+"', '"sistema-new"')):
            with open(os.path.join(site, name), encoding="utf-8") as file:
                text = file.read()
            with open(os.path.join(site, name), "w", encoding="utf-8") as file:
                file.write(re.sub(old, new, text))
        browser.reload()
        wait_until(lambda: browser.run("return await caches.keys()") == ["sistema-new"], what="the new version kept")
        browser.reload()
        wait_drawn(browser)
        self.assertIn("a new version", browser.run("return document.body.innerHTML"), "shown at the next visit")
        wait_until(lambda: browser.run("return navigator.serviceWorker.controller !== null"), what="the worker")
        if self.engine == "chromium":
            errors = browser.cdp("Page.getInstallabilityErrors")["installabilityErrors"]
            self.assertEqual(errors, [], "a browser would not offer to install it")
        server.stop()
        browser.reload()
        wait_drawn(browser)
        page = Page(browser)
        page.solve("6", "16")
        self.assertEqual(page.output(), SOLVED_6_16, "solved offline")


class WithoutProgram(PageTest):
    """Where the browser cannot run the program, the page says why, in
    Bulgarian; until the program runs, the boxes take no typing."""

    def test_without_scripts(self):
        options = {"firefox": {"preferences": {"javascript.enabled": False}},
                   "webkit": {"settings": ["--enable-javascript=false"]}}.get(self.engine, {})
        browser = self.launch(**options)
        if self.engine == "chromium":
            browser.cdp("Emulation.setScriptExecutionDisabled", value=True)
        browser.open(self.serve().url)
        time.sleep(0.5)
        self.assertTrue(browser.shows("Програмата работи с JavaScript"))

    def test_without_webassembly(self):
        if self.engine == "webkit":
            self.skipTest("WebKitGTK has no setting that turns WebAssembly off, as Safari's Lockdown Mode does")
        options = {"firefox": {"preferences": {"javascript.options.wasm": False}}}.get(self.engine, {})
        browser = self.launch(**options)
        if self.engine == "chromium":
            browser.cdp("Page.addScriptToEvaluateOnNewDocument", source="delete window.WebAssembly")
        browser.open(self.serve().url)
        time.sleep(0.5)
        self.assertTrue(browser.shows("тя е написана за WebAssembly"))

    def test_boxes_take_no_typing_before_the_program(self):
        """On a slow network the form is drawn before the program runs it:
        what a user types then would be lost to the defaults."""
        if self.engine == "webkit":  # no script before the page's: the page as it is before its scripts run
            browser = self.launch(settings=["--enable-javascript=false"])
        else:
            browser = self.launch()
            browser.preload("WebAssembly.instantiate = () => new Promise(() => {});")
        browser.open(self.serve().url)
        time.sleep(0.5)
        page = Page(browser)
        page.click(BOX_A)
        page.type("7")
        self.assertEqual(page.value(BOX_A), "", "typed before the program runs")


class FromFolder(PageTest):
    """The page opened from its folder, as a teacher double-clicks it, with
    no server: the same page, the whole program in it."""

    def test_opened_from_its_folder(self):
        browser = self.launch()
        browser.open("file://" + os.path.abspath(self.site) + "/index.html")
        wait_drawn(browser)
        self.shot(browser, "from-folder")
        page = Page(browser)
        self.assertEqual(browser.run("return document.title"), CAPTION)
        page.click(SOLVE)
        self.assertEqual(page.output(), SOLVED_6_16)
        page.click(CLEAR)
        page.solve("1e200", "1")
        time.sleep(0.5)
        self.assertEqual(page.report(), ("alertdialog", CAPTION, REPORT_TEXT, False, False))


if __name__ == "__main__":
    engine, PageTest.site, FONT, PageTest.axe_script = sys.argv[1:5]
    PageTest.engine = engine
    PageTest.shots = sys.argv[5] if len(sys.argv) > 5 else None
    if engine in ("webkit", "firefox") and not os.environ.get("DISPLAY"):
        sys.exit(f"{engine} needs an X display (DISPLAY)")
    unittest.main(argv=[sys.argv[0], "-v"] + sys.argv[6:])
