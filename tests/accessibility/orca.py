"""What Orca says, from the debug log it writes as it speaks ($ORCA_LOG,
which session.sh --orca starts it with), and keys pressed on the X display
as a blind user presses them (xdotool). Shared by the Orca tests."""
import os
import re
import subprocess
import time


class Orca:
    def __init__(self, log=None):
        self.path = log or os.environ["ORCA_LOG"]

    def log(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as file:
                return file.read()
        except FileNotFoundError:
            return ""

    def speech(self):
        """Everything Orca has said so far, an utterance a line."""
        # 'text' {...}, the text over several lines where it has line breaks
        # (continued with blanks), and quotes of its own.
        return [" ".join(part.split()) for part in re.findall(r"SPEECH OUTPUT: '(.*?)' ?\{", self.log(), re.DOTALL)]

    def met(self, utterances=12):
        """What Orca last met: where its focus is, and what it said last."""
        focus = re.findall(r"Changing locusOfFocus from .* to (\[.*?\])", self.log())
        said = " | ".join(self.speech()[-utterances:])
        return f"Orca's focus on {focus[-1] if focus else 'nothing'}; it said last: {said!r}"

    def wait_for(self, predicate, seconds, what):
        """Waits until `predicate` holds of Orca's log; if it does not, fails
        saying what Orca met instead."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if predicate(self.log()):
                return
            time.sleep(0.1)
        raise AssertionError(f"no {what} in {seconds} s: {self.met()}")

    def settle(self, quiet=0.5, seconds=10):
        """Waits until Orca has said nothing for `quiet` seconds."""
        end, said, since = time.monotonic() + seconds, len(self.speech()), time.monotonic()
        while time.monotonic() < end and time.monotonic() - since < quiet:
            time.sleep(0.1)
            if len(self.speech()) != said:
                said, since = len(self.speech()), time.monotonic()

    def says(self, key, *expected, seconds=6):
        """Presses `key` (an xdotool key name) and gives back what Orca says
        after it: all of it once it has said all of `expected` and then
        nothing more for a moment, or what it said when the time is up."""
        before = len(self.speech())
        subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)
        end = time.monotonic() + seconds
        said, quiet = [], 0
        while time.monotonic() < end:
            now = self.speech()[before:]
            quiet = quiet + 1 if now == said else 0
            said = now
            if all(part in " | ".join(said) for part in expected) and quiet >= 5:
                break
            time.sleep(0.1)
        return " | ".join(said)

    def types(self, text):
        subprocess.run(["xdotool", "type", "--delay", "50", text], check=True)
