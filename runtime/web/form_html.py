"""The browser's form engine, at build time: turns a form's description (a
Qt Designer .ui file, the one the desktop builds with uic) into the page's
own elements and their style, as uic turns it into widgets.

    one line boxes (QLineEdit)        <input>, read-only until the program runs
    boxes of several lines            <textarea>
    labels                            <label for> their buddy box, else <div>
    push buttons                      <button type=button>
    accessible names, descriptions    aria-label, aria-labelledby, aria-describedby
    the tab order                     the elements' order in the page
    geometry, palette, font           absolute positions, colours, font

The same description gives the form's layouts, chosen by media queries
before the first paint:
    a screen with room for it         the form at its own size, every position
    a touch screen with room for it   the same, made larger until a finger
                                      hits every control (TARGET)
    narrower than the form            a grid: the form's rows by its controls'
                                      positions, in their order, across the
                                      screen's width; the row of the output
                                      box takes the height that is left

A property the page cannot show is an error, not something left out.
Used by app/web/make_site.py with page.css; `python3 form_html.py <form.ui>`
prints what it makes, `--ids <page_ids.js>` writes the ids of the engine's
elements for page.js."""
import html
import json
import math
import os
import sys
import xml.etree.ElementTree as ElementTree

# Where a font of the description is missing, the metric twins that draw
# every text with the same widths, as the desktop's engine picks them; then
# the one the site carries, and the browser's own.
METRIC_TWINS = {"Times New Roman": ["Liberation Serif", "Tinos", "Nimbus Roman"]}
CARRIED_FONT = "Sistema Serif"

# The ids of the elements the engine adds beside the form's own (named by
# the description): written once here, read by page.js (page_ids.js) and by
# aria-labelledby and aria-describedby.
IDS = {"form": "form", "announcements": "announcements", "report": "report",
       "reportCaption": "report-caption", "reportText": "report-text"}

# The report of a run-time error: a critical message's icon, and its one
# button, in the form's language.
REPORT_ICON = ('<svg aria-hidden="true" width="32" height="32" viewBox="0 0 32 32"><circle cx="16" cy="16" r="15"'
               ' fill="#d8282f"/><path d="M10.5 10.5l11 11m0-11l-11 11" stroke="#fff" stroke-width="3"/></svg>')
REPORT_BUTTON = "Добре"

# The form on whole pixels of the screen: centred on a half one, its lines
# would be drawn blurred by a browser that does not snap them. Just before
# the first frame, which lays the page out anyway.
SNAP = """<script>
  (() => {
    const form = document.getElementById("%s");
    const snap = () => {
      form.style.left = form.style.top = "";
      const box = form.getBoundingClientRect(), ratio = devicePixelRatio || 1;
      form.style.left = `${Math.round(box.left * ratio) / ratio - box.left}px`;
      form.style.top = `${Math.round(box.top * ratio) / ratio - box.top}px`;
    };
    requestAnimationFrame(snap);
    addEventListener("resize", snap);
  })();
</script>""" % IDS["form"]

# QLineEdit's own limit, which the desktop's boxes have: what is pasted past it is cut.
LINE_MAX_LENGTH = 32767

# The form's pixels: around it on a page with room for it. CSS pixels: the
# smallest control a finger hits (44 x 44: WCAG 2.5.5, Apple's 44 points).
MARGIN = 10
TARGET = 44
# A browser's own text size, which the user may make larger (the desktop's
# is 12 points, 16 CSS pixels): the form's pixel, a 16th of it, grows with it.
TEXT_SIZE = 16

# What each kind of control may say in the description, beyond its geometry.
COMMON = {"geometry", "accessibleName", "accessibleDescription", "visible", "palette", "font"}
KNOWN = {
    "QLineEdit": COMMON | {"text", "alignment", "readOnly"},
    "QPlainTextEdit": COMMON | {"plainText", "readOnly", "verticalScrollBarPolicy", "horizontalScrollBarPolicy",
                                "lineWrapMode", "tabChangesFocus", "textInteractionFlags"},
    "QLabel": COMMON | {"text", "alignment", "buddy", "autoFillBackground"},
    "QPushButton": COMMON | {"text"},
}
WINDOW = {"geometry", "minimumSize", "maximumSize", "font", "windowTitle", "palette"}
# What a finger or a pointer hits: every control but a label.
TARGETS = {"QLineEdit", "QPlainTextEdit", "QPushButton"}


class FormError(Exception):
    pass


class Control:
    def __init__(self, element, kind):
        self.name = element.get("name")
        self.kind = kind
        self.properties = {p.get("name"): p for p in element.findall("property")}
        unknown = set(self.properties) - KNOWN[kind]
        if unknown:
            raise FormError(f"{self.name}: the page cannot show {', '.join(sorted(unknown))}")

    def string(self, name, default=""):
        found = self.properties.get(name)
        if found is None:
            return default
        return found.findtext("string") or found.findtext("cstring") or ""

    def flag(self, name, default=False):
        found = self.properties.get(name)
        return default if found is None else found.findtext("bool") == "true"

    def enum(self, name, default=""):
        found = self.properties.get(name)
        return default if found is None else (found.findtext("enum") or found.findtext("set") or "")

    def rect(self):
        rect = self.properties["geometry"].find("rect")
        return tuple(int(rect.findtext(side)) for side in ("x", "y", "width", "height"))

    def colours(self):
        """The palette's active colours, by role."""
        palette = self.properties.get("palette")
        if palette is None:
            return {}
        roles = {}
        for role in palette.findall("palette/active/colorrole"):
            colour = role.find("brush/color")
            roles[role.get("role")] = "#" + "".join(f"{int(colour.findtext(c)):02x}" for c in ("red", "green", "blue"))
        return roles


def _kind(element, extends):
    cls = element.get("class")
    kind = extends.get(cls, cls)
    if kind not in KNOWN:
        raise FormError(f"{element.get('name')}: the page has no element for a {cls}")
    return kind


def _font(window):
    font = window.properties["font"].find("font")
    family = font.findtext("family")
    points = float(font.findtext("pointsize"))
    for style in ("italic", "bold", "underline", "strikeout"):
        if font.findtext(style) == "true":
            raise FormError(f"the page draws the form's font plain, not {style}")
    families = [family] + METRIC_TWINS.get(family, []) + [CARRIED_FONT]
    # Points at 96 dots per inch, as the desktop draws them.
    return ", ".join(f'"{f}"' for f in families) + ", serif", points * 96 / 72


class Form:
    """The form's page: its caption and colour, its style and its elements."""

    def __init__(self, path):
        root = ElementTree.parse(path).getroot()
        extends = {w.findtext("class"): w.findtext("extends") for w in root.iter("customwidget")}
        window_element = root.find("widget")
        self.window = _Window(window_element)
        self.caption = self.window.string("windowTitle")
        self.colour = self.window.colours().get("Window", "#ffffff")
        self.controls = [Control(w, _kind(w, extends)) for w in window_element.findall("widget")]
        names = {c.name for c in self.controls}
        self.tab_order = [t.text for t in root.findall("tabstops/tabstop")]
        for name in self.tab_order:
            if name not in names:
                raise FormError(f"the tab order names {name}, which the form has not")
        self.family, self.pixels = _font(self.window)
        self.labels = {c.string("buddy"): c for c in self.controls if c.kind == "QLabel" and c.string("buddy")}

    def ordered(self):
        """The controls in the page's order, which is the tab order: those
        in the form's tab order first, each label before its box; the rest
        after them, in the description's order."""
        by_name = {c.name: c for c in self.controls}
        order = [c for c in self.controls if c.kind == "QLabel" and c not in self.labels.values()]
        for name in self.tab_order:
            if name in self.labels:
                order.append(self.labels[name])
            order.append(by_name[name])
        order += [c for c in self.controls if c not in order]
        return order

    def rows(self):
        """The shown controls in rows, top to bottom, each row left to right:
        a control begins a new row where it starts below all of the last."""
        shown = sorted((c for c in self.controls if c.flag("visible", True)), key=lambda c: c.rect()[1::-1])
        rows = []
        for control in shown:
            if rows and control.rect()[1] < max(c.rect()[1] + c.rect()[3] for c in rows[-1]):
                rows[-1].append(control)
            else:
                rows.append([control])
        return [sorted(row, key=lambda c: c.rect()[0]) for row in rows]

    def style(self):
        return "\n".join([self._exact_style(), self._larger_style(), self._narrow_style()])

    def _exact_style(self):
        """The form at its own size: every place, colour and the font; in
        units of --unit, the form's pixel: a CSS pixel at the browser's own
        text size, larger where the user has made that larger or where the
        form is made larger for a finger."""
        width, height = self.window.size()
        form = IDS["form"]
        rules = [f":root {{ --unit: {1 / TEXT_SIZE:g}rem; }}",
                 f"#{form} {{ width: {_units(width)}; height: {_units(height)}; margin: {_units(MARGIN)} auto;"
                 f" background: {self.colour}; }}",
                 f"#{form}, #{IDS['report']} {{ font: {self.pixels / TEXT_SIZE:g}rem/normal {self.family}; }}",
                 f"#{form} {{ font-size: {_units(self.pixels)}; }}"]
        for control in self.controls:
            x, y, w, h = control.rect()
            declarations = [f"left: {_units(x)}", f"top: {_units(y)}", f"width: {_units(w)}", f"height: {_units(h)}"]
            colours = control.colours()
            if control.kind == "QLabel":
                if control.flag("autoFillBackground") and "Window" in colours:
                    declarations.append(f"background: {colours['Window']}")
                if "WindowText" in colours:
                    declarations.append(f"color: {colours['WindowText']}")
                declarations += _alignment(control.enum("alignment", "Qt::AlignLeft|Qt::AlignVCenter"))
            elif control.kind == "QPushButton":
                if "Button" in colours:
                    declarations.append(f"background-color: {colours['Button']}")
                if "ButtonText" in colours:
                    declarations.append(f"color: {colours['ButtonText']}")
            elif control.kind == "QLineEdit":
                declarations += _alignment(control.enum("alignment", "Qt::AlignLeft|Qt::AlignVCenter"))[:1]
            elif control.kind == "QPlainTextEdit":
                declarations += _scrolling(control)
            rules.append(f"#{control.name} {{ {'; '.join(declarations)}; }}")
        return "\n".join(rules)

    def _scale(self):
        """How much larger the form must be for a finger to hit every control."""
        smallest = min(min(c.rect()[2:]) for c in self.controls if c.kind in TARGETS and c.flag("visible", True))
        return max(1, TARGET / smallest)

    def _room(self, scale=1, less=0):
        """The smallest screen that the form takes at `scale`, with its
        margin, less `less` of its pixels: width and height as a media
        query's em, the browser's own text size, which grows with the
        user's as the form does."""
        width, height = self.window.size()
        return tuple(f"{(math.ceil((side + 2 * MARGIN) * scale) - less) / TEXT_SIZE:.6g}em" for side in (width, height))

    def _larger_style(self):
        """On a touch screen with room for it: the form made larger, every
        control TARGET pixels or more."""
        scale = self._scale()
        width, height = self._room(scale)
        return "\n".join([
            f"@media (pointer: coarse) {{ :root {{ --target: {TARGET}px; }} }}",
            f"@media (pointer: coarse) and (min-width: {width}) and (min-height: {height}) {{"
            f" :root {{ --unit: {scale / TEXT_SIZE:.4g}rem; }} }}"])

    def _narrow_style(self):
        """Narrower than the form, or a touch screen without room for it made
        larger: the form's rows across the screen's width. The columns are
        those of the row with the most controls, as wide as it has them
        (never narrower than their texts, nor a box than a finger); a control
        alone in its row spans them all, another spans those it covers the
        most of. The rows take their controls' height (a target at least
        TARGET), the row of a box of several lines all that is left."""
        rows = self.rows()
        template = max(rows, key=len)
        columns = [c.rect() for c in template]
        gap = min(c.rect()[0] for row in rows for c in row)
        tracks = " ".join(f"{w}fr" for _, _, w, _ in columns)
        heights = " ".join("1fr" if any(c.kind == "QPlainTextEdit" for c in row) else "auto" for row in rows)
        width = self._room(less=0.02)[0]
        larger_width, larger_height = self._room(self._scale(), less=0.02)
        form = IDS["form"]
        rules = [f"#{form} {{ display: grid; grid-template-columns: {tracks}; grid-template-rows: {heights};"
                 f" gap: {_units(gap)}; padding: {_units(gap)}; margin: 0; width: auto; height: auto;"
                 f" min-height: 100vh; min-height: 100dvh; box-shadow: none; }}",
                 f":root {{ --target: {TARGET}px; }}",
                 f"#{form} > .control {{ position: static; width: auto; height: auto; }}",
                 # Captions beside the text of the taller boxes; a caption alone wraps.
                 f"#{form} > .label {{ white-space: normal; align-items: center; }}"]
        for top, row in enumerate(rows, start=1):
            for control in row:
                first, last = (1, len(columns)) if len(row) == 1 else _covered(control.rect(), columns)
                least = f"max(var(--target), {_units(control.rect()[3])})" if control.kind in TARGETS \
                    else _units(control.rect()[3])
                # A caption's text is never cut.
                widest = f" min-width: {TARGET}px;" if control.kind in TARGETS else \
                    " min-width: max-content;" if len(row) > 1 else ""
                rules.append(f"#{control.name} {{ grid-area: {top} / {first} / {top + 1} / {last + 1};"
                             f" min-height: {least};{widest} }}")
        query = ", ".join([f"(max-width: {width})", f"(pointer: coarse) and (max-width: {larger_width})",
                           f"(pointer: coarse) and (max-height: {larger_height})"])
        return f"@media {query} {{\n" + "\n".join("  " + rule for rule in rules) + "\n}"

    def markup(self, inside=""):
        """The form's element and its controls' elements, with `inside` after
        them (the page's own messages), then the engine's own elements: the
        live region that screen readers speak wherever the focus is, and the
        report of a run-time error, titled with the form's caption, which its
        button or Escape closes; its text an alert, which screen readers
        speak as it comes."""
        lines = [f'<div id="{IDS["form"]}" class="form" aria-busy="true">']
        first = self.tab_order[0] if self.tab_order else None
        for control in self.ordered():
            lines += _element(control, control.name == first, self.labels.get(control.name))
        lines += [inside, "</div>",
                  f'<div id="{IDS["announcements"]}" class="visually-hidden" aria-live="polite"></div>',
                  f'<dialog id="{IDS["report"]}" class="report" role="alertdialog"'
                  f' aria-labelledby="{IDS["reportCaption"]}" aria-describedby="{IDS["reportText"]}">',
                  f'<div id="{IDS["reportCaption"]}" class="report-caption">{html.escape(self.caption)}</div>',
                  f'<div class="report-body">{REPORT_ICON}<p id="{IDS["reportText"]}" class="report-text"'
                  ' role="alert" aria-live="assertive"></p></div>',
                  f'<form method="dialog"><button autofocus>{REPORT_BUTTON}</button></form>',
                  '</dialog>', SNAP]
        return "\n".join(line for line in lines if line)


class _Window(Control):
    def __init__(self, element):
        self.name = element.get("name")
        self.kind = "window"
        self.properties = {p.get("name"): p for p in element.findall("property")}
        unknown = set(self.properties) - WINDOW
        if unknown:
            raise FormError(f"the form's window: the page cannot show {', '.join(sorted(unknown))}")

    def size(self):
        return self.rect()[2:]


def _covered(rect, columns):
    """The first and last of `columns` (1 from the left) that a control
    covers the most of: half of the column, or half of itself."""
    x, _, w, _ = rect
    covered = [i for i, (left, _, width, _) in enumerate(columns, start=1)
               if 2 * (min(x + w, left + width) - max(x, left)) >= min(w, width)]
    if not covered:  # between two columns: the nearest
        centre = x + w / 2
        nearest = min(range(len(columns)), key=lambda i: abs(columns[i][0] + columns[i][2] / 2 - centre)) + 1
        return nearest, nearest
    return covered[0], covered[-1]


def _units(pixels):
    return f"calc({pixels:g} * var(--unit))"


def _alignment(flags):
    horizontal = "center" if "AlignHCenter" in flags or "AlignCenter" in flags else \
        "right" if "AlignRight" in flags else "left"
    vertical = "flex-start" if "AlignTop" in flags else "flex-end" if "AlignBottom" in flags else "center"
    return [f"text-align: {horizontal}", f"justify-content: {horizontal}", f"align-items: {vertical}"]


def _scrolling(control):
    always = "Qt::ScrollBarAlwaysOn"
    never = "Qt::ScrollBarAlwaysOff"
    vertical = control.enum("verticalScrollBarPolicy")
    horizontal = control.enum("horizontalScrollBarPolicy")
    wrap = control.enum("lineWrapMode", "QPlainTextEdit::WidgetWidth") != "QPlainTextEdit::NoWrap"
    return ["overflow-y: " + ("scroll" if vertical == always else "hidden" if vertical == never else "auto"),
            "overflow-x: " + ("scroll" if horizontal == always else "hidden" if horizontal == never else "auto"),
            "white-space: " + ("pre-wrap" if wrap else "pre")]


def _attribute(name, value):
    return f' {name}="{html.escape(value, quote=True)}"'


def _described(control):
    """aria-describedby, and the hidden element it names."""
    description = control.string("accessibleDescription")
    if not description:
        return "", []
    target = f"{control.name}-description"
    return _attribute("aria-describedby", target), [f'<span id="{target}" hidden>{html.escape(description)}</span>']


def _named(control, label):
    """The control's accessible name: by its caption where it has one
    (labelled-by, which screen readers follow to the caption), else its own."""
    name = control.string("accessibleName")
    if label is not None:
        if name and name != (label.string("accessibleName") or label.string("text")):
            raise FormError(f"{control.name}: named {name!r}, its caption {label.name} otherwise")
        return _attribute("aria-labelledby", label.name)
    return _attribute("aria-label", name) if name else ""


def _element(control, first, label):
    name = control.name
    hidden = "" if control.flag("visible", True) else " hidden"
    described, extra = _described(control)
    attributes = _attribute("id", name) + _named(control, label) + described
    if control.kind == "QLabel":
        buddy = control.string("buddy")
        tag = "label" if buddy else "div"
        # A caption's accessible name is what it names its box by.
        spoken = control.string("accessibleName")
        attributes = _attribute("id", name) + (_attribute("for", buddy) if buddy else "") + \
            (_attribute("aria-label", spoken) if buddy and spoken else "")
        return [f'<{tag} class="control label"{attributes}{hidden}>{html.escape(control.string("text"))}</{tag}>'] \
            + extra
    if control.kind == "QPushButton":
        return [f'<button type="button" class="control button"{attributes}{hidden}>'
                f'{html.escape(control.string("text"))}</button>'] + extra
    # Boxes stay read-only until the program runs them; data-locked marks
    # those the description locks from the start.
    locked = " data-locked" if control.flag("readOnly") else ""
    focus = " autofocus" if first else ""
    if control.kind == "QLineEdit":
        return [f'<input type="text" class="control box"{attributes} maxlength="{LINE_MAX_LENGTH}" readonly{locked}'
                f' autocomplete="off" autocapitalize="off" autocorrect="off" spellcheck="false"'
                f'{_attribute("value", control.string("text"))}{focus}{hidden}>'] + extra
    # A textarea's first line break after its tag is not part of its text.
    text = control.string("plainText")
    return [f'<textarea class="control box"{attributes} readonly{locked} spellcheck="false"{focus}{hidden}>\n'
            f'{html.escape(text, quote=False)}</textarea>'] + extra


def page_style(form):
    """The page's style of the form: the engine's own (page.css), then what the description makes."""
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "page.css"), encoding="utf-8") as file:
        return file.read().rstrip("\n") + "\n" + form.style()


def ids_library():
    """IDS, as an Emscripten library for page.js."""
    return f"// Made by form_html.py.\naddToLibrary({{ $pageIds: {json.dumps(IDS)} }});\n"


if __name__ == "__main__":
    if sys.argv[1] == "--ids":
        with open(sys.argv[2], "w", encoding="utf-8") as out:
            out.write(ids_library())
    else:
        form = Form(sys.argv[1])
        print(form.caption, form.colour, sep="\n")
        print(page_style(form))
        print(form.markup())
