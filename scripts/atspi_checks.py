#!/usr/bin/python3
"""Checks, over the desktop's accessibility bus (AT-SPI), what a screen
reader is told as a user works Tarrowby from the keyboard, under a window
manager, as a blind user on a Linux desktop does:

- the menus: Alt+E, then Down, tells "Fed Options", "Edit", "Book Card";
- Enter on the command entry "Edit Titles" opens the title list;
- the move list editor opened on a file, ten times over (or as many as
  --openings says): each time the editor is activated and its style box,
  holding the file's style, takes the focus (a file dialog's completions
  still up as it closed once left the reader in the dialog that had gone);
- the wrestler editor's Wins is told selected before its focus, with no
  caret moving and nothing selected again after it (a reader then reads
  "12 selected");
- the move list box is a read-only Tab stop described by the list's path,
  and after Browse it takes the focus holding the list chosen;
- at scale 2 on an 800 x 600 screen, every control that Tab and Shift+Tab
  land on in the wrestler editor and Fed Options lies within the view of
  its window's scrolling contents.

    xvfb-run -a -s "-screen 0 800x600x24" dbus-run-session -- \\
        scripts/atspi_checks.py [--openings N] build/src/tarrowby

Prints each check and its result, then "N passed, N failed"; exits 1 when
any failed. Needs at-spi2-core, python3-pyatspi, xdotool and openbox.
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_probe import find_app, pump, walk  # noqa: E402

heard = []  # (time, event type, source, detail1)
results = []


def on_event(ev):
    heard.append((time.time(), ev.type, ev.source, ev.detail1))


def role_and_name(acc):
    try:
        return acc.getRoleName(), acc.name
    except Exception:
        return None, None


def check(what, ok, detail=""):
    results.append(ok)
    print("%s  %s%s" % ("ok    " if ok else "FAILED", what, "" if ok else ": " + detail),
          flush=True)


def keys(*names, pause=0.35):
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
        pump(pause)


def typed(text, delay=30):
    subprocess.run(["xdotool", "type", "--delay", str(delay), text], check=True)
    pump(0.5)


def key_to_focus(name, seconds=3.0):
    """Presses the key and waits until the focus has moved (or the time is
    up); gives the object that then has it (role, name, object), or None."""
    start = time.time()
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
    end = start + seconds
    while time.time() < end:
        pump(0.1)
        if focused_since(start):
            pump(0.2)  # what comes along with the focus
            return start, focused_since(start)[-1]
    return start, None


def focused_since(start):
    """The objects given the focus since `start`, in order (role, name, object)."""
    out = []
    for when, kind, source, detail in heard:
        if when >= start and (kind == "focus:" or
                              (kind == "object:state-changed:focused" and detail == 1)):
            role, name = role_and_name(source)
            if not out or out[-1][2] != source:
                out.append((role, name, source))
    return out


def wait_focus(start, pred, seconds=4.0):
    end = time.time() + seconds
    while time.time() < end:
        pump(0.1)
        for role, name, source in focused_since(start):
            if pred(role, name):
                return source
    return None


def activated_since(start, title):
    return any(kind == "window:activate" and role_and_name(source)[1] == title
               for when, kind, source, _ in heard if when >= start)


def text_of(acc):
    t = acc.queryText()
    return t.getText(0, -1)


def focused_list(app):
    """Whether a list of the program holds the focus now."""
    for acc, _ in walk(app):
        if acc.getRoleName() == "list" and acc.getState().contains(pyatspi.STATE_FOCUSED):
            return True
    return False


def activate_main():
    subprocess.run("w=$(xdotool search --onlyvisible --name 'Tarrowby$' | head -1);"
                   "xdotool windowactivate --sync $w", shell=True, check=False)
    pump(0.8)


def menus():
    activate_main()
    start = time.time()
    items = []
    for key in ("alt+e", "Down", "Down"):
        key_to_focus(key)
        items = [name for role, name, _ in focused_since(start) if role == "menu item"]
    if items[:1] == ["Fed"]:
        items = items[1:]  # the menu bar's own item, as the menu opens
    check("Alt+E, Down, Down tell the menu items", items == ["Fed Options", "Edit", "Book Card"],
          "told %r" % items)
    keys("Escape", "Escape", "Escape", pause=0.4)


def enter_on_edit_titles():
    activate_main()
    start = time.time()
    keys("Down", "Down", "Down", "Down", "Return", pause=0.4)
    titles = wait_focus(start, lambda role, name: role == "list" and name == "Titles")
    ok = activated_since(start, "Title Editor")
    check("Enter on Edit Titles opens the title list", ok and titles is not None,
          "focus went to %r" % [(r, n) for r, n, _ in focused_since(start)])
    keys("Escape", pause=0.8)


def move_list_editor(power, times=10):
    told = 0
    for attempt in range(times):
        activate_main()
        start = time.time()
        keys("ctrl+m", pause=0.1)
        if wait_focus(start, lambda role, name: role == "text" and name == "File name:") is None:
            check("the move list editor's file dialog opens", False, "no file name box told")
            return
        start = time.time()
        typed(power, delay=10)  # its completions come up as it is typed
        keys("Return", pause=0.1)
        style = wait_focus(start, lambda role, name: role == "text" and name == "Move Style")
        if style is not None and activated_since(start, "Move List Editor") and \
                text_of(style) == "Power":
            told += 1
        else:
            print("        opening %d: focus went to %r" %
                  (attempt + 1, [(r, n) for r, n, _ in focused_since(start)]), flush=True)
        keys("alt+c", pause=0.8)  # Cancel
    check("the move list editor opened on a file is told with its style box",
          told == times, "%d of %d" % (told, times))


def wrestler_editor(power, flyer):
    activate_main()
    start = time.time()
    keys("ctrl+w", "Down", "alt+e", pause=0.6)
    if wait_focus(start, lambda role, name: role == "text" and name == "Name") is None:
        check("the wrestler editor opens", False, "no name box told")
        return
    # Tab through the form, noting where each Tab lands and, for Wins, what
    # came about it before and after its focus.
    names = []
    wins_events = None
    for _ in range(18):
        start, now = key_to_focus("Tab")
        if now is None:
            continue
        role, name, source = now
        names.append(name)
        if name == "Move List":
            states = source.getState()
            check("the move list box is read only", states.contains(pyatspi.STATE_READ_ONLY))
            check("the move list box is described by its file's path",
                  source.description == power, "described as %r" % source.description)
        if name == "Wins":
            wins_events = [(when, kind) for when, kind, src, _ in heard
                           if when >= start and src == source]
            t = source.queryText()
            wins_read = (t.getText(0, -1), [tuple(t.getSelection(i))
                                            for i in range(t.getNSelections())])
        if name == "Cancel":
            break
    check("Tab stops at the move list box before Browse",
          "Move List" in names and "Browse" in names and
          names.index("Move List") + 1 == names.index("Browse"), "Tab went %r" % names)
    check("Tab passes HTML and Export by", "HTML" not in names and "Export" not in names,
          "Tab went %r" % names)
    if wins_events is None:
        check("Tab reaches Wins", False, "Tab went %r" % names)
    else:
        focus_at = min(when for when, kind in wins_events
                       if kind in ("focus:", "object:state-changed:focused"))
        before = [kind for when, kind in wins_events if when <= focus_at]
        after = [kind for when, kind in wins_events if when > focus_at]
        check("Wins is selected before its focus is told",
              "object:text-selection-changed" in before, "before its focus: %r" % before)
        check("Wins's caret does not move as it is selected",
              "object:text-caret-moved" not in before + after, "%r" % (before + after))
        check("Wins is not selected again after its focus",
              "object:text-selection-changed" not in after, "after its focus: %r" % after)
        check("Wins reads 12, all of it selected", wins_read == ("12", [(0, 2)]),
              "%r, selection %r" % wins_read)
    # Back to Browse, and a list chosen there.
    for _ in range(20):
        _, now = key_to_focus("shift+Tab")
        if now is not None and now[1] == "Browse":
            break
    start = time.time()
    keys("space", pause=0.8)
    if wait_focus(start, lambda role, name: role == "text" and name == "File name:") is None:
        check("Browse opens its file dialog", False, "no file name box told")
        return
    start = time.time()
    typed(flyer)
    keys("Return", pause=0.2)
    box = wait_focus(start, lambda role, name: role == "text" and name == "Move List")
    check("after Browse the move list box takes the focus with the list chosen",
          box is not None and text_of(box) == "High Flyer" and box.description == flyer,
          "focus went to %r" % [(r, n) for r, n, _ in focused_since(start)])
    keys("Escape", pause=0.8)


def extents(acc):
    return acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def outside_view(acc):
    """The first container of the control (a scrolling view, a frame, the
    window) that the control does not lie wholly within, or None."""
    box = extents(acc)
    parent = acc.parent
    while parent is not None and role_and_name(parent)[0] != "application":
        view = extents(parent)
        if not (box.x >= view.x and box.y >= view.y and
                box.x + box.width <= view.x + view.width and
                box.y + box.height <= view.y + view.height):
            return view
        parent = parent.parent
    return None


def focus_in_view(window, how):
    for key in ("Tab", "shift+Tab"):
        out = []
        for _ in range(22):
            _, now = key_to_focus(key)
            if now is None:
                continue
            role, name, source = now
            view = outside_view(source)
            if view is not None:
                box = extents(source)
                out.append("%s at %d,%d %dx%d in %d,%d %dx%d" % (
                    name, box.x, box.y, box.width, box.height,
                    view.x, view.y, view.width, view.height))
        check("at scale 2, %s in %s leaves no focused control out of view" % (key, window),
              not out, "; ".join(out))
    keys(*how, pause=0.8)


def at_scale_two():
    activate_main()
    start = time.time()
    keys("ctrl+w", "Down", "alt+e", pause=0.8)
    if wait_focus(start, lambda role, name: role == "text" and name == "Name") is None:
        check("the wrestler editor opens at scale 2", False, "no name box told")
        return
    focus_in_view("the wrestler editor", ["Escape", "Escape"])
    activate_main()
    start = time.time()
    keys("alt+e", "f", pause=0.8)
    if wait_focus(start, lambda role, name: role == "text" and name == "Fed Name") is None:
        check("Fed Options opens at scale 2", False, "no name box told")
        return
    focus_in_view("Fed Options", ["Escape"])


class Program:
    def __init__(self, program, federation, folder, scale=None):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", HOME=folder,
                   XDG_DATA_HOME=os.path.join(folder, "data"),
                   XDG_CONFIG_HOME=os.path.join(folder, "config"))
        env.pop("QT_QPA_PLATFORM", None)
        if scale:
            env["QT_SCALE_FACTOR"] = scale
        self.process = subprocess.Popen([program, federation], env=env, cwd=folder,
                                        stderr=subprocess.DEVNULL)
        app = find_app()
        # Ready once its window is active and its command list has the focus:
        # told since the start, or already so when the window came up.
        start = time.time()
        for _ in range(20):
            activate_main()
            if wait_focus(start, lambda role, name: role == "list", 1.0) is not None or \
                    focused_list(app):
                break
        pump(1.0)

    def stop(self):
        self.process.kill()
        self.process.wait()
        pump(0.5)


def run(program, openings):
    program = os.path.abspath(program)
    folder = tempfile.mkdtemp(prefix="tarrowby-atspi-")
    power = os.path.join(folder, "power.tbm")
    flyer = os.path.join(folder, "flyer.tbm")
    federation = os.path.join(folder, "league.tbf")
    with open(power, "wb") as f:
        f.write(b"Power\r\n#A slams #R!\r\n")
    with open(os.path.join(folder, "powerhouse.tbm"), "wb") as f:
        f.write(b"Powerhouse\r\n#A lifts #R!\r\n")
    with open(flyer, "wb") as f:
        f.write(b"High Flyer\r\n#A flies at #R!\r\n")
    with open(federation, "wb") as f:
        f.write(b'1\r\n"Extreme","XW","None","http://","0","0","0","0","black","white"\r\n'
                b'1\r\n"Al Brawn","Leeds","Face","Al walks to the ring.","None","Power","' +
                power.encode() + b'","None","Piledriver","Pin","6\'2","240","12","3","5","6"'
                b'\r\n0\r\n')
    launched = []
    try:
        # The bus's own launcher starts its daemon: both go at the end, as a group.
        launched.append(subprocess.Popen(
            ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True))
        launched.append(subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL,
                                         stderr=subprocess.DEVNULL, start_new_session=True))
        time.sleep(1.5)
        for kind in ("object", "window", "focus"):
            pyatspi.Registry.registerEventListener(on_event, kind)
        tarrowby = Program(program, federation, folder)
        try:
            menus()
            enter_on_edit_titles()
            move_list_editor(power, openings)
            wrestler_editor(power, flyer)
        finally:
            tarrowby.stop()
        tarrowby = Program(program, federation, folder, scale="2")
        try:
            at_scale_two()
        finally:
            tarrowby.stop()
    finally:
        for process in reversed(launched):
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        shutil.rmtree(folder, ignore_errors=True)
    failed = results.count(False)
    print("%d passed, %d failed" % (len(results) - failed, failed))
    return 1 if failed or not results else 0


if __name__ == "__main__":
    arguments = sys.argv[1:]
    openings = 10
    if len(arguments) == 3 and arguments[0] == "--openings" and arguments[1].isdigit():
        openings = int(arguments[1])
        arguments = arguments[2:]
    if len(arguments) != 1:
        sys.exit(__doc__)
    sys.exit(run(arguments[0], openings))
