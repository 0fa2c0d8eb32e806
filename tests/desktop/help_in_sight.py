"""The help page in sight on a real desktop (run under tools/with-desktop.sh):
the program is started from its program folder, its help page is opened with
real input (Hilfe: a click on its first topic; the game and the editor: Ctrl+H),
and the window manager is asked what the user sees. The page lies within the
screen, no window of the program covers any part of it, and the keyboard is
where the user expects it: in Hilfe's list, whose Down key then opens the next
topic, or in the page that the game or the editor opened.

    help_in_sight.py PROGRAM_FOLDER Hilfe|Pendix|Editor

Exit code 0 when all holds, 1 with a report of what the window manager says
when something does not."""

import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "soak"))
from xinput import Input  # noqa: E402
from xsession import stop  # noqa: E402
from xwin import Windows  # noqa: E402

# Where the first topic of Hilfe's list lies in its window, in pixels: the list's
# top left corner (1800, 1920 twips) and a little into its first line.
FIRST_TOPIC = (120 + 40, 128 + 8)

PROGRAMS = {
    # program: its window's title, how help is opened, the page's title, who keeps the keyboard,
    #          a key in the program's window and the page that it opens next (or None)
    "Hilfe": ("Hilfe", "click", "Hilfe zu Pendix", "program", ("Down", "Hilfe zu den verwendeten Objekten")),
    "Pendix": ("Pendix", "ctrl+h", "Hilfe zu Pendix", "page", None),
    "Editor": ("Editor zu Pendix", "ctrl+h", "Hilfe zum Editor zu Pendix", "page", None),
}


class Failed(Exception):
    pass


def until(condition, what, timeout=30.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    raise Failed(f"waited {timeout:.0f} s in vain for {what}")


def overlap(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    return ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah


class Desktop:
    def __init__(self, pid):
        display = os.environ["DISPLAY"]
        self.windows = Windows(display)
        self.input = Input(display)
        self.pid = pid
        screen = self.windows.d.screen()
        self.screen = (0, 0, screen.width_in_pixels, screen.height_in_pixels)

    def own_windows(self):
        return [w for w in self.windows.clients() if self.windows.pid(w) == self.pid]

    def window_titled(self, title):
        for w in self.own_windows():
            if self.windows.title(w) == title:
                return w
        return None

    def state(self, ids):
        """What the user sees of these windows: the stacking, the frames, the active and the focused window."""
        return (tuple(self.windows.stacking()), tuple(self.windows.frame(w) for w in ids), self.windows.active(),
                self.windows.focused())

    def settle(self, ids, quiet=1.0, timeout=20.0):
        """Waits until the window manager has done with these windows: nothing changes for `quiet` seconds."""
        deadline = time.monotonic() + timeout
        last = self.state(ids)
        since = time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.05)
            now = self.state(ids)
            if now != last:
                last, since = now, time.monotonic()
            elif time.monotonic() - since >= quiet:
                return
        raise Failed("the windows did not come to rest")

    def report(self, program, page):
        lines = [f"screen {self.screen[2]}x{self.screen[3]}"]
        for name, w in (("program", program), ("page", page)):
            lines.append(f"{name}: window {w:#x} \"{self.windows.title(w)}\" frame {self.windows.frame(w)}")
        order = [f"{w:#x}" for w in self.windows.stacking()]
        lines.append(f"stacking from the bottom: {' '.join(order)}")
        lines.append(f"active {self.windows.active():#x}, keyboard focus {self.windows.focused():#x}")
        return "\n".join(lines)


def check(desktop, program, page, keyboard):
    """What the user must see: the faults found, empty when none."""
    faults = []
    w = desktop.windows
    page_frame, program_frame = w.frame(page), w.frame(program)
    sx, sy, swidth, sheight = desktop.screen
    x, y, width, height = page_frame
    if x < sx or y < sy or x + width > sx + swidth or y + height > sy + sheight:
        faults.append("the page does not lie within the screen")
    stacking = w.stacking()
    if overlap(page_frame, program_frame) and stacking.index(page) < stacking.index(program):
        faults.append("the program's window covers part of the page")
    wanted = program if keyboard == "program" else page
    if w.active() != wanted:
        faults.append(f"the active window is not the {keyboard}'s")
    if w.focused() != wanted:
        faults.append(f"the keyboard is not in the {keyboard}'s window")
    return faults


def run(folder, name):
    title, opening, page_title, keyboard, then = PROGRAMS[name]
    env = {k: v for k, v in os.environ.items() if k != "QT_QPA_PLATFORM"}
    errors = tempfile.TemporaryFile()
    proc = subprocess.Popen([os.path.join(folder, name)], cwd=folder, env=env, stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=errors)
    desktop = Desktop(proc.pid)
    try:
        program = until(lambda: desktop.window_titled(title) or proc.poll() is not None, f"the window \"{title}\"")
        if proc.poll() is not None:
            raise Failed(f"{name} ended with {proc.returncode}")
        if desktop.window_titled("Erster Start"):
            raise Failed("the program folder has no data: run the installer first (make layout)")
        until(lambda: desktop.windows.active() == program, f"\"{title}\" to be the active window")
        desktop.settle([program])

        if opening == "click":
            x, y, _, _ = desktop.windows.geometry(program)
            desktop.input.click(x + FIRST_TOPIC[0], y + FIRST_TOPIC[1])
        else:
            desktop.input.key(opening)
        steps = [(opening, page_title)] + ([then] if then else [])
        faults = []
        for number, (key, expected) in enumerate(steps):
            if number > 0:
                desktop.input.key(key)
            page = until(lambda: desktop.window_titled(expected), f"the page \"{expected}\" after {key}")
            desktop.settle([program, page])
            found = check(desktop, program, page, keyboard)
            if found:
                faults.append(f"after {key}, the page \"{expected}\":\n  " + "\n  ".join(found) + "\n" +
                              desktop.report(program, page))
        if faults:
            raise Failed("\n".join(faults))
        print(f"{name} on {desktop.screen[2]}x{desktop.screen[3]}: the page in sight, the keyboard with the {keyboard}")
        return 0
    except Failed as failure:
        errors.seek(0)
        output = errors.read().decode("utf-8", "replace").strip()
        print(f"{name} on {desktop.screen[2]}x{desktop.screen[3]}: {failure}", file=sys.stderr)
        if output:
            print(f"{name}'s error output:\n{output}", file=sys.stderr)
        return 1
    finally:
        stop(proc, 10)


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[2] not in PROGRAMS:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(run(os.path.abspath(sys.argv[1]), sys.argv[2]))
