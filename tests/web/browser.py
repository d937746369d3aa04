"""The web site as a user's browser meets it: a plain static server on
127.0.0.1 (Python's http.server, as `python3 -m http.server` serves), and
one of three browser engines, each driven the way its own automation allows:
  - Chromium (Blink), Debian's, headless, through ChromeDriver and Chrome's
    DevTools protocol;
  - WebKitGTK (WebKit, the engine of Safari and of every browser on an
    iPhone or iPad), its MiniBrowser through WebKitWebDriver, on the X
    display of the caller;
  - Firefox ESR (Gecko), through WebDriver BiDi, which it serves itself, on
    the X display of the caller.
All three take the same input actions (WebDriver's) and run the same
scripts. Page drives the site's form as a user does, finding its controls
by their elements; PageTest is what every browser test of the site starts
from. Shared by the site's tests, the screen readers' and the benchmark."""
import base64
import functools
import gzip
import http.server
import json
import math
import os
import shutil
import socket
import subprocess
import tempfile
import threading
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

class Server:
    """The site's folder on a free port of 127.0.0.1, until stopped. With
    `compress`, text goes out gzipped (at level 9, once, before the first
    request), as a server that compresses sends it, over connections kept
    alive."""

    def __init__(self, folder, compress=False):
        if compress:
            handler = functools.partial(Compressing, directory=folder, packed=Compressing.pack(folder))
        else:
            handler = functools.partial(Quiet, directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.url = f"http://127.0.0.1:{self.httpd.server_address[1]}/"
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class Compressing(Quiet):
    protocol_version = "HTTP/1.1"
    compressible = (".html", ".js", ".wasm", ".json", ".svg", ".txt", ".css")

    def __init__(self, *args, packed, **kwargs):
        self.packed = packed
        super().__init__(*args, **kwargs)

    @classmethod
    def pack(cls, folder):
        """Every file of the folder, and gzipped where text: path -> (plain, packed)."""
        files = {}
        for where, _, names in os.walk(folder):
            for name in names:
                path = os.path.join(where, name)
                with open(path, "rb") as file:
                    plain = file.read()
                files[os.path.realpath(path)] = (plain, gzip.compress(plain, 9, mtime=0)
                                                 if name.endswith(cls.compressible) else None)
        return files

    def do_GET(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        found = self.packed.get(os.path.realpath(path))
        if not found:
            self.send_error(404)
            return
        plain, packed = found
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        if packed is not None and "gzip" in self.headers.get("Accept-Encoding", ""):
            self.send_header("Content-Encoding", "gzip")
            body = packed
        else:
            body = plain
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


class Unreachable(Exception):
    """What an engine's automation cannot do, and why."""


# Scripts run as the body of an async function of `args`; what they return
# comes back through JSON.
def _wrapped(body):
    return "(async (args) => { %s })(JSON.parse(arguments[0]))" % body


class Browser:
    engine = ""
    version = ""
    # Whether scripts can read what the page puts on the clipboard.
    clipboard_from_page = False

    def run(self, body, *args):
        raise NotImplementedError

    def actions(self, sources):
        """WebDriver input actions: a list of input sources with their actions."""
        raise NotImplementedError

    def open(self, url):
        raise NotImplementedError

    def reload(self):
        raise NotImplementedError

    def png(self, left, top, width, height, scale=1):
        """A screenshot of a rectangle of the page, in CSS pixels."""
        raise NotImplementedError

    def shows(self, text):
        """Whether the page shows `text`, read even where the page's own
        scripts are off."""
        return text in self.run("return document.body.innerText")

    def accessibility_tree(self):
        """The page's accessibility tree as the engine computes it:
        (role, name, value, read-only, labelled by a caption)."""
        raise Unreachable("the automation gives no accessibility tree")

    def accessible(self, role, name):
        """How many nodes the engine's accessibility tree has of `role`
        named `name`."""
        raise Unreachable("the automation gives no accessibility tree")

    def narrow(self, width, height):
        """The page's viewport `width` x `height` CSS pixels, as a window of
        that size has it."""
        raise Unreachable("the automation sets no viewport")

    def preload(self, source):
        """Runs `source` in every page opened from now on, before its own scripts."""
        raise Unreachable("the automation runs no script before a page's own")

    def quit(self):
        raise NotImplementedError


class _Selenium(Browser):
    def __init__(self, driver):
        self.driver = driver
        driver.set_script_timeout(30)

    def run(self, body, *args):
        script = ("const done = arguments[arguments.length - 1];" + _wrapped(body) +
                  ".then((v) => done(JSON.stringify(v === undefined ? null : v))," +
                  " (e) => done(JSON.stringify({ scriptError: String(e) })));")
        value = json.loads(self.driver.execute_async_script(script, json.dumps(args)))
        if isinstance(value, dict) and "scriptError" in value:
            raise RuntimeError(f"{self.engine}: {value['scriptError']}")
        return value

    def actions(self, sources):
        self.driver.execute("actions", {"actions": sources})

    def open(self, url):
        self.driver.get(url)

    def reload(self):
        self.driver.refresh()

    def quit(self):
        self.driver.quit()


class Chromium(_Selenium):
    """A fresh headless Chromium with a profile of its own; no calls home,
    which a closed network refuses."""
    engine = "chromium"
    clipboard_from_page = True

    def __init__(self, width=1024, height=768, arguments=("--headless=new",), text_size=None):
        super().__init__(chromium(width, height, arguments, text_size))
        self.version = self.driver.capabilities.get("browserVersion", "")

    def cdp(self, command, **parameters):
        return cdp(self.driver, command, **parameters)

    def png(self, left, top, width, height, scale=1):
        clip = {"x": left, "y": top, "width": width, "height": height, "scale": scale}
        return base64.b64decode(self.cdp("Page.captureScreenshot", format="png", clip=clip)["data"])

    def accessibility_tree(self):
        found = []
        for node in self.cdp("Accessibility.getFullAXTree")["nodes"]:
            if node.get("ignored"):
                continue
            get = lambda key: (node.get(key) or {}).get("value", "")  # noqa: E731
            properties = {p["name"]: p["value"].get("value") for p in node.get("properties", [])}
            sources = (node.get("name") or {}).get("sources", [])
            # A caption, a <label> of the box, whether or not it names it.
            labelled = any(s.get("nativeSource") in ("labelfor", "labelwrapped") and s.get("nativeSourceValue")
                           for s in sources)
            found.append((get("role"), get("name"), str(get("value")).replace("\r", ""),
                          bool(properties.get("readonly")), labelled))
        return found

    def accessible(self, role, name):
        return sum(1 for node in self.accessibility_tree() if node[:2] == (role, name))

    def live_texts(self):
        """The live regions of the accessibility tree: (their text, politeness)."""
        nodes = {node["nodeId"]: node for node in self.cdp("Accessibility.getFullAXTree")["nodes"]}

        def texts(node):
            if (node.get("role") or {}).get("value") == "StaticText":
                return [(node.get("name") or {}).get("value", "")]
            return [text for child in node.get("childIds", []) if child in nodes for text in texts(nodes[child])]

        found = []
        for node in nodes.values():
            live = {p["name"]: p["value"].get("value") for p in node.get("properties", [])}.get("live")
            if live:
                found.append((" ".join(texts(node)), live))
        return found

    def emulate(self, width, height, scale=1, touch=False, forced_colours=False):
        """A device's screen: `width` x `height` CSS pixels at `scale`
        device pixels each, a phone's or tablet's touch screen (a coarse
        pointer, layout by the viewport), Windows' contrast themes; as
        DevTools' device mode has them. For the next page opened."""
        self.cdp("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=scale,
                 mobile=touch)
        self.cdp("Emulation.setTouchEmulationEnabled", enabled=touch, maxTouchPoints=5 if touch else 1)
        self.cdp("Emulation.setEmulatedMedia",
                 features=[{"name": "forced-colors", "value": "active" if forced_colours else "none"}])

    def narrow(self, width, height):
        self.emulate(width, height)

    def preload(self, source):
        self.cdp("Page.addScriptToEvaluateOnNewDocument", source=source)

    def tap(self, x, y):
        for kind, points in (("touchStart", [{"x": x, "y": y}]), ("touchEnd", [])):
            self.cdp("Input.dispatchTouchEvent", type=kind, touchPoints=points)

    def shows(self, text):
        return text in self.cdp("Runtime.evaluate", expression="document.body.innerText")["result"]["value"]


def chromium(width=1024, height=768, arguments=("--headless=new",), text_size=None):
    """`arguments`: headless by default; in a window of the X display
    (DISPLAY) without it. `text_size`: the font size the user has chosen in
    the browser's settings, CSS pixels (16 unless chosen)."""
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    if text_size:
        options.add_experimental_option("prefs", {"webkit": {"webprefs": {"default_font_size": text_size}}})
    for argument in (*arguments, "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--disable-quic", "--no-first-run", "--no-default-browser-check",
                     f"--window-size={width},{height}", f"--user-data-dir={tempfile.mkdtemp()}"):
        options.add_argument(argument)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.set_script_timeout(30)
    return driver


def cdp(driver, command, **parameters):
    return driver.execute_cdp_cmd(command, parameters)


MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"


class WebKit(_Selenium):
    """WebKitGTK's MiniBrowser, driven by WebKitWebDriver, in a window of
    the X display the caller gives (DISPLAY). `settings` are WebKit's own
    (MiniBrowser's --enable-javascript=false and so on). It draws with its
    CPU renderer: its GPU path, on a software-drawn X server, once aborted
    the web process compiling one of Skia's effects (reading pixels back
    from a GPU canvas), and an X server without a GPU gains nothing by it."""
    engine = "webkit"
    zoom = 1

    def __init__(self, width=1024, height=768, settings=()):
        os.environ["WEBKIT_SKIA_ENABLE_CPU_RENDERING"] = "1"
        options = webdriver.WebKitGTKOptions()
        options.binary_location = MINIBROWSER
        options.add_argument("--automation")
        for setting in settings:
            options.add_argument(setting)
        super().__init__(webdriver.WebKitGTK(executable_path="/usr/bin/WebKitWebDriver", options=options))
        self.version = self.driver.capabilities.get("browserVersion", "")
        self.view(width, height)

    def view(self, width, height):
        """The window's page `width` x `height` of the view's pixels: the
        window is that, and what the browser draws around the page. The
        window takes a new size a moment after it is asked to."""
        size = [width, height]
        for _ in range(5):
            self.driver.set_window_rect(0, 0, *size)
            inner = None
            for _ in range(50):
                time.sleep(0.1)
                now = self.driver.execute_script("return [innerWidth, innerHeight]")
                if now == inner:
                    break
                inner = now
            if inner == [width, height]:
                return
            size = [size[0] + width - inner[0], size[1] + height - inner[1]]
        raise RuntimeError(f"webkit: a page {width} x {height} in a window of its own, not {inner}")

    def png(self, left, top, width, height, scale=1):
        png = self.driver.get_screenshot_as_png()
        # The whole view as it is (a zoomed page draws nothing on a canvas here).
        if (left, top, width, height) == (0, 0, *self.driver.execute_script("return [innerWidth, innerHeight]")):
            return png
        return _crop_png(self, png, left, top, width, height)

    def actions(self, sources):
        # WebKitWebDriver takes a pointer's place in the view's pixels, which
        # the page's zoom makes larger than its CSS pixels.
        for source in sources:
            for action in source["actions"]:
                if action["type"] == "pointerMove":
                    action["x"], action["y"] = round(action["x"] * self.zoom), round(action["y"] * self.zoom)
        super().actions(sources)

    def narrow(self, width, height):
        """MiniBrowser's window is no narrower than its toolbar (447 pixels
        here): a window 1.44 times the width, zoomed in twice as a user does
        (Ctrl and +, 1.2 times each), which the page then lays out at
        `width` CSS pixels."""
        zoom = self.zoom = 1.2 ** 2
        self.view(math.ceil(width * zoom), math.ceil(height * zoom))
        window = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "MiniBrowser"], check=True,
                                capture_output=True, text=True).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
        for _ in range(2):
            subprocess.run(["xdotool", "key", "--window", window, "ctrl+plus"], check=True)
        wait_until(lambda: self.driver.execute_script("return innerWidth") == width, 10, "the zoomed page")

    def accessible(self, role, name):
        count = 0
        for element in self._mirror_elements():
            if element.aria_role == role and element.accessible_name == name:
                count += 1
        return count

    def _mirror_elements(self):
        return self.driver.execute_script(
            "return [...document.querySelectorAll(arguments[0])].filter((e) => !e.closest('[hidden]'));", CONTROLS)


def _free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


# A PNG (base64, args[0]) decoded by the browser, untouched by colour management.
DECODE = """
const bytes = Uint8Array.from(atob(args[0]), (c) => c.charCodeAt(0));
const bitmap = await createImageBitmap(new Blob([bytes], { type: "image/png" }), { colorSpaceConversion: "none" });
"""


def _crop_png(browser, png, left, top, width, height):
    """A rectangle of a screenshot of the viewport, cut out by the browser
    itself."""
    data = browser.run(DECODE + """
        const [, left, top, width, height] = args;
        const scale = bitmap.width / innerWidth;
        const canvas = document.createElement("canvas");
        canvas.width = Math.round(width * scale);
        canvas.height = Math.round(height * scale);
        canvas.getContext("2d", { willReadFrequently: true }).drawImage(bitmap, left * scale, top * scale, width * scale, height * scale,
                                          0, 0, canvas.width, canvas.height);
        return canvas.toDataURL("image/png").split(",")[1];""",
                       base64.b64encode(png).decode(), left, top, width, height)
    return base64.b64decode(data)


class Firefox(Browser):
    """Firefox ESR with a profile of its own, through the WebDriver BiDi
    server it has built in, in a window of the X display the caller gives.
    `preferences` are Firefox's own (javascript.enabled and so on)."""
    engine = "firefox"

    def __init__(self, width=1024, height=768, preferences=None, environment=None, start="data:text/html,"):
        import websocket  # Debian's python3-websocket

        self.profile = tempfile.mkdtemp()
        prefs = {
            # Nothing to say at the first start, nothing to fetch from a closed network.
            "browser.shell.checkDefaultBrowser": False,
            "browser.aboutwelcome.enabled": False,
            "datareporting.policy.dataSubmissionEnabled": False,
            "browser.startup.homepage": "about:blank",
            "startup.homepage_welcome_url": "about:blank",
            "network.captive-portal-service.enabled": False,
            "network.connectivity-service.enabled": False,
            **(preferences or {}),
        }
        with open(os.path.join(self.profile, "user.js"), "w", encoding="utf-8") as file:
            for name, value in prefs.items():
                file.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
        port = _free_port()
        # It opens on a page (`start`), not on about:blank, whose new window
        # has the focus in its address bar: the pages it goes to have the
        # focus, as one the user opened from that bar.
        self.log = open(os.path.join(self.profile, "firefox.log"), "w+b")
        self.process = subprocess.Popen(
            ["firefox-esr", f"--remote-debugging-port={port}", "--profile", self.profile, "--no-remote",
             "--new-instance", "--width", str(width), "--height", str(height), start],
            stdout=self.log, stderr=subprocess.STDOUT,
            env={**os.environ, "MOZ_CRASHREPORTER_DISABLE": "1", **(environment or {})})
        end = time.monotonic() + 60
        while time.monotonic() < end:
            try:
                self.socket = websocket.create_connection(f"ws://127.0.0.1:{port}/session", timeout=60,
                                                            suppress_origin=True)
                break
            except (ConnectionError, OSError, websocket.WebSocketException):
                if self.process.poll() is not None:
                    raise RuntimeError(f"Firefox ended: {self._log()}")
                time.sleep(0.2)
        else:
            raise RuntimeError(f"Firefox serves no WebDriver BiDi: {self._log()}")
        self.next_id = 0
        session = self.command("session.new", capabilities={})
        self.version = session["capabilities"]["browserVersion"]
        self.context = self.command("browsingContext.getTree")["contexts"][0]["context"]
        self.command("browsingContext.setViewport", context=self.context,
                     viewport={"width": width, "height": height})
        self.command("browsingContext.activate", context=self.context)

    def _log(self):
        self.log.seek(0)
        return self.log.read().decode(errors="replace")[-2000:]

    def command(self, method, **params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") != self.next_id:
                continue  # an event
            if message.get("type") == "error":
                raise RuntimeError(f"{method}: {message.get('error')}: {message.get('message')}")
            return message["result"]

    def run(self, body, *args):
        result = self.command("script.callFunction", target={"context": self.context}, awaitPromise=True,
                              functionDeclaration="async function() { const v = await %s;"
                                                  " return JSON.stringify(v === undefined ? null : v); }"
                                                  % _wrapped(body),
                              arguments=[{"type": "string", "value": json.dumps(args)}])
        if result["type"] == "exception":
            raise RuntimeError(f"firefox: {result['exceptionDetails'].get('text')}")
        return json.loads(result["result"]["value"])

    def actions(self, sources):
        self.command("input.performActions", context=self.context, actions=sources)

    def open(self, url):
        self.command("browsingContext.navigate", context=self.context, url=url, wait="complete")

    def reload(self):
        self.command("browsingContext.reload", context=self.context, wait="complete")

    def png(self, left, top, width, height, scale=1):
        clip = {"type": "box", "x": left, "y": top, "width": width, "height": height}
        data = self.command("browsingContext.captureScreenshot", context=self.context, clip=clip)["data"]
        return base64.b64decode(data)

    def shows(self, text):
        # From the page's nodes as the protocol gives them: no script of the
        # automation's runs in a page whose scripts are off.
        body = self.command("browsingContext.locateNodes", context=self.context,
                            locator={"type": "css", "value": "body"},
                            serializationOptions={"maxDomDepth": 100})["nodes"]
        return any(text in shown for shown in _shown_texts(body))

    def narrow(self, width, height):
        self.command("browsingContext.setViewport", context=self.context, viewport={"width": width, "height": height})

    def preload(self, source):
        self.command("script.addPreloadScript", functionDeclaration=f"() => {{ {source} }}")

    def accessible(self, role, name):
        locator = {"type": "accessibility", "value": {"role": role, "name": name}}
        return len(self.command("browsingContext.locateNodes", context=self.context, locator=locator)["nodes"])

    def quit(self):
        try:
            self.command("browser.close")
        except Exception:  # noqa: BLE001 (already gone)
            pass
        try:
            self.process.wait(20)
        except subprocess.TimeoutExpired:
            self.process.kill()
        self.log.close()
        shutil.rmtree(self.profile, ignore_errors=True)


def _shown_texts(nodes, raw=False):
    """The texts of serialized nodes that a page shows: none of a hidden
    element's, nor a script's or a style's, nor what a noscript element
    holds as text (scripts on)."""
    for node in nodes:
        value = node.get("value", {})
        if value.get("nodeType") == 3:
            if not raw:
                yield value.get("nodeValue", "")
            continue
        name = value.get("localName", "")
        if "hidden" in value.get("attributes", {}) or name in ("script", "style"):
            continue
        yield from _shown_texts(value.get("children") or [], raw=name == "noscript")


def launch(engine, **options):
    return {"chromium": Chromium, "webkit": WebKit, "firefox": Firefox}[engine](**options)


# The site's elements, as the form's description (form/main_form.ui) and the
# browser's form engine (runtime/web) name them: the form, its controls, the
# live region and the report of a run-time error, a <dialog>.
FORM = "#form"
BOX_A, BOX_B, OUTPUT = "#Text2_0", "#Text2_1", "#Text1_0"
SOLVE, CLEAR = "#Command1_0", "#Command1_1"
LIVE = "[aria-live=polite]"
REPORT = "dialog[open]"
# What a finger or a pointer hits, and what a screen reader reads as a control.
TARGETS = f"{FORM} input:not([hidden]), {FORM} textarea:not([hidden]), {FORM} button, {REPORT} button"
CONTROLS = f"{FORM} input, {FORM} textarea, {FORM} button, {REPORT}, {REPORT} button"
# Drawn and taking input: the program has loaded the form.
DRAWN = f"""
const form = document.querySelector('{FORM}');
return Boolean(form && !form.hasAttribute('aria-busy') && document.getElementById('status').hidden);
"""


def wait_until(predicate, timeout=60, what="the page"):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        value = predicate()
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError(f"timed out waiting for {what}")


def wait_drawn(browser, timeout=60):
    wait_until(lambda: browser.run(DRAWN), timeout, "the form to be drawn")
    time.sleep(0.3)  # the next frame


def rect(browser, selector):
    """Where an element is drawn, [left, top, width, height] in CSS pixels; None where there is none."""
    return browser.run("const e = document.querySelector(args[0]); if (!e) return null;"
                       " const r = e.getBoundingClientRect(); return [r.left, r.top, r.width, r.height];", selector)


def screenshot(browser):
    """The form as a Picture, one pixel a CSS pixel."""
    return Picture(browser, browser.png(*rect(browser, FORM)))


class Picture:
    """A screenshot: the PNG the browser wrote, and its pixels, which the
    browser decodes when first asked for one (untouched by colour
    management)."""

    def __init__(self, browser, png):
        self.browser, self.png, self.rgba = browser, png, None

    def pixel(self, x, y):
        if self.rgba is None:
            self.width, self.rgba = self.browser.run(DECODE + """
                const context = new OffscreenCanvas(bitmap.width, bitmap.height)
                    .getContext("2d", { willReadFrequently: true });
                context.drawImage(bitmap, 0, 0);
                return [bitmap.width, Array.from(context.getImageData(0, 0, bitmap.width, bitmap.height).data)];""",
                                                     base64.b64encode(self.png).decode())
        at = (int(y) * self.width + int(x)) * 4
        return tuple(self.rgba[at:at + 3])


# The page's elements of the controls, and the error report while it is
# open: what a screen reader reads, as (role, name, value or description,
# read-only, labelled by a caption), the name as the page gives it.
MIRROR = """
const text = (element) => element.textContent.trim();
const named = (element) => element.getAttribute('aria-label') ?? text(element);
const byIds = (ids) => ids.split(' ').map((id) => named(document.getElementById(id))).join(' ');
const name = (element) => {
  const labels = element.getAttribute('aria-labelledby');
  return labels ? byIds(labels) : named(element);
};
const role = (element) => element.getAttribute('role') ?? (element.tagName === 'BUTTON' ? 'button' : 'textbox');
const value = (element) => element.tagName === 'DIALOG' ? byIds(element.getAttribute('aria-describedby'))
                                                        : element.value;
return [...document.querySelectorAll(args[0])]
  .filter((element) => !element.closest('[hidden]') && element.getAttribute('aria-hidden') !== 'true')
  .map((element) => [role(element), name(element), value(element).replaceAll('\\r', ''),
                     Boolean(element.readOnly), Boolean(element.labels && element.labels.length)]);
"""

# The element that has the browser's focus: tag, id, input mode, and
# whether it is in the open report.
FOCUSED = """
const element = document.activeElement;
return element ? [element.tagName, element.id, element.inputMode || '', Boolean(element.closest('dialog[open]'))]
               : null;
"""

# Of every shown control (args[0]) its size; of every shown text of the form
# and the report, its size as drawn; whether the page scrolls sideways.
MEASURE = """
const shown = (e) => e.getClientRects().length > 0 && !e.closest('[hidden], .visually-hidden');
const own = (e) => e.matches('input, textarea') || [...e.childNodes].some((n) => n.nodeType === 3 && n.textContent.trim());
const targets = [...document.querySelectorAll(args[0])].filter(shown).map((e) => {
  const r = e.getBoundingClientRect();
  return [e.id || e.textContent.trim(), r.width, r.height];
});
const texts = [...document.querySelectorAll(args[1])].filter(shown).filter(own)
  .map((e) => [e.id || e.className || e.tagName, parseFloat(getComputedStyle(e).fontSize) * (e.currentCSSZoom ?? 1)]);
const page = document.documentElement;
return { targets, texts, sideways: page.scrollWidth - page.clientWidth, ratio: devicePixelRatio,
         viewport: [innerWidth, innerHeight] };
"""

# WCAG 1.4.12's text spacing, as its bookmarklet sets it; then every text of
# the form and the report that is cut: drawn outside the element that clips
# it (a button, or anything that hides its overflow), or outside the form or
# the report, or a one-line box whose text does not fit it.
TEXT_SPACING = """
const style = document.createElement('style');
style.textContent = '* { line-height: 1.5 !important; letter-spacing: 0.12em !important;' +
                    ' word-spacing: 0.16em !important; } p { margin-bottom: 2em !important; }';
document.head.append(style);
await new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
const inside = (a, b) => a.left >= b.left - 0.5 && a.right <= b.right + 0.5 && a.top >= b.top - 0.5 && a.bottom <= b.bottom + 0.5;
const cut = [];
for (const element of document.querySelectorAll(args[0])) {
  if (!element.getClientRects().length || element.closest('[hidden], .visually-hidden')) continue;
  if (element.matches('textarea')) continue;  // it scrolls
  if (element.matches('input')) {
    if (element.scrollWidth > element.clientWidth || element.scrollHeight > element.clientHeight)
      cut.push(`${element.id}: its text does not fit`);
    continue;
  }
  let clip = element;
  while (clip.parentElement && !clip.matches('button, dialog, #form') && getComputedStyle(clip).overflow === 'visible')
    clip = clip.parentElement;
  for (const node of element.childNodes) {
    if (node.nodeType !== 3 || !node.textContent.trim()) continue;
    const range = document.createRange();
    range.selectNodeContents(node);
    if (!inside(range.getBoundingClientRect(), clip.getBoundingClientRect()))
      cut.push(`${element.id || element.className}: '${node.textContent.trim()}' outside ${clip.id || clip.tagName}`);
  }
}
style.remove();
return cut;
"""

# Whatever the live region comes to hold, from now on.
WATCH_LIVE = f"""
window.announced = [];
const live = document.querySelector('{LIVE}');
new MutationObserver((changes) => {{
  for (const change of changes)
    for (const node of change.addedNodes) window.announced.push(node.textContent);
}}).observe(live, {{ childList: true, subtree: true, characterData: true }});
"""

# WebDriver's key values.
TAB, ENTER, SHIFT, CONTROL = "\ue004", "\ue007", "\ue008", "\ue009"


class Page:
    """The site's form as a user works it in one browser: its controls found
    by their elements, clicked or tapped where they are drawn, typed into
    from the keyboard, read as a screen reader reads them."""

    def __init__(self, browser):
        self.browser = browser

    def rect(self, selector):
        return rect(self.browser, selector)

    def point(self, selector):
        """Where to click an element: its centre, or where an open report is
        drawn over that, a point of it beside the report."""
        return self.browser.run(f"""
            const r = document.querySelector(args[0]).getBoundingClientRect();
            const centre = [r.left + r.width / 2, r.top + r.height / 2];
            const over = document.querySelector('{REPORT}')?.getBoundingClientRect();
            const under = (x, y) => over && x >= over.left && x <= over.right && y >= over.top && y <= over.bottom;
            if (!under(...centre)) return centre;
            for (const y of [centre[1], r.top + 3, r.bottom - 3])
              for (let x = r.left + 3; x < r.right - 3; x += 4)
                if (!under(x, y)) return [x, y];
            return centre;""", selector)

    def surface(self):
        """A point of the form's own surface, on none of its controls."""
        return self.browser.run(f"""
            const form = document.querySelector('{FORM}'), r = form.getBoundingClientRect();
            for (let y = r.bottom - 3; y > r.top; y -= 5)
              for (let x = r.right - 3; x > r.left; x -= 5)
                if (document.elementFromPoint(x, y) === form) return [x, y];
            return null;""")

    def click(self, where):
        """A click of the mouse on an element (a selector) or at a point."""
        x, y = self.point(where) if isinstance(where, str) else where
        self.browser.actions([{"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
                               "actions": [{"type": "pointerMove", "x": round(x), "y": round(y), "origin": "viewport"},
                                           {"type": "pointerDown", "button": 0},
                                           {"type": "pointerUp", "button": 0}]}])
        time.sleep(0.2)

    def tap(self, selector):
        """A finger's tap on an element (Chromium's emulated touch screen)."""
        self.browser.tap(*self.point(selector))
        time.sleep(0.3)

    def key(self, key, *modifiers):
        held = list(modifiers)
        steps = [{"type": "keyDown", "value": k} for k in held + [key]]
        steps += [{"type": "keyUp", "value": k} for k in [key] + held[::-1]]
        self.browser.actions([{"type": "key", "id": "keyboard", "actions": steps}])
        time.sleep(0.1)

    def type(self, text):
        steps = []
        for char in text:
            steps += [{"type": "keyDown", "value": char}, {"type": "keyUp", "value": char}]
        self.browser.actions([{"type": "key", "id": "keyboard", "actions": steps}])
        time.sleep(0.1)

    def select_all(self):
        self.key("a", CONTROL)

    def fill(self, box, text):
        self.click(box)
        self.select_all()
        self.type(text)

    def solve(self, a, b):
        self.fill(BOX_A, a)
        self.fill(BOX_B, b)
        self.click(SOLVE)

    def mirror(self):
        return [tuple(node) for node in self.browser.run(MIRROR, CONTROLS)]

    def nodes(self, role, name):
        return [node for node in self.mirror() if node[:2] == (role, name)]

    def value(self, selector):
        return self.browser.run("return document.querySelector(args[0]).value.replaceAll('\\r', '')", selector)

    def read_only(self, selector):
        return self.browser.run("return document.querySelector(args[0]).readOnly", selector)

    def output(self):
        return self.value(OUTPUT)

    def focused(self):
        return self.browser.run(FOCUSED)

    def spoken(self):
        """What the page's polite live region holds; None without one."""
        return self.browser.run(f"return document.querySelector('{LIVE}')?.textContent ?? null")

    def report(self):
        """The open report, as a screen reader reads it, or None."""
        return next((node for node in self.mirror() if node[0] == "alertdialog"), None)

    def measure(self):
        return self.browser.run(MEASURE, TARGETS, f"{FORM} *, {REPORT} *")

    def cut_by_text_spacing(self):
        return self.browser.run(TEXT_SPACING, f"{FORM} *, {REPORT} *")

    def copied_output(self):
        self.click(OUTPUT)
        self.select_all()
        self.key("c", CONTROL)
        time.sleep(0.3)
        if self.browser.clipboard_from_page:
            text = self.browser.run("return await navigator.clipboard.readText()")
        else:
            # What the desktop's clipboard holds: the X server's CLIPBOARD selection.
            text = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                                  text=True, timeout=10).stdout
        return text.replace("\r", "")


class PageTest(unittest.TestCase):
    """A test of the site in one browser engine. The test script sets what
    it runs against (engine, site, ...) before unittest starts."""
    engine = "chromium"
    site = ""
    shots = None
    axe_script = ""

    def launch(self, **options):
        browser = launch(self.engine, **options)
        self.addCleanup(browser.quit)
        return browser

    @classmethod
    def launch_for_class(cls, **options):
        browser = launch(cls.engine, **options)
        cls.addClassCleanup(browser.quit)
        return browser

    def serve(self, folder=None):
        server = Server(folder or self.site)
        self.addCleanup(server.stop)
        return server

    def unreachable(self, function, *args):
        """What this engine's automation cannot do is skipped, with the reason."""
        try:
            return function(*args)
        except Unreachable as reason:
            self.skipTest(f"{self.engine}: {reason}")

    def shot(self, browser, name):
        """A screenshot of the viewport, in the screen's own pixels, saved
        with the test's others."""
        if not self.shots:
            return
        os.makedirs(self.shots, exist_ok=True)
        width, height = browser.run("return [innerWidth, innerHeight]")
        with open(os.path.join(self.shots, f"{self.engine}-{name}.png"), "wb") as file:
            file.write(browser.png(0, 0, width, height))

    def assert_axe_clean(self, browser, state):
        """axe-core, the field's accessibility checker, finds nothing against
        WCAG 2.2 A and AA (target size among them) in the page's state now."""
        if not browser.run("return typeof axe === 'object'"):
            with open(self.axe_script, encoding="utf-8") as file:
                browser.run(file.read() + "\nwindow.axe = axe;")
        found = browser.run("""
            const result = await axe.run(document, { runOnly: { type: 'tag', values: args[0] },
                                                     resultTypes: ['violations'] });
            return result.violations.map((rule) => `${rule.id} (${rule.impact}): ${rule.help}: ` +
                                                   rule.nodes.map((node) => node.target.join(' ')).join(', '));""",
                            ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22a", "wcag22aa"])
        self.assertEqual(found, [], f"axe-core finds, {state}")
