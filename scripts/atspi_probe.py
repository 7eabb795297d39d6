#!/usr/bin/python3
"""Reads Tarrowby over the desktop's accessibility bus (AT-SPI) as a screen
reader does: opens the wrestler editor from the main window's command list,
counts the events its opening sends in 3 s, and prints what its controls
expose (name, text, value, labels, interfaces).

    xvfb-run -a dbus-run-session -- scripts/atspi_probe.py build/src/tarrowby \
        tests/fixtures/example.tbf [all]

Needs at-spi2-core, python3-pyatspi and xdotool ("all" prints every control).
scripts/atspi_checks.py checks what a screen reader is told as a user works
the program, with the helpers here.
"""
import collections, os, signal, subprocess, sys, time
import pyatspi
from gi.repository import GLib, Atspi

heard = []

def on_event(ev):
    try:
        who = "%s %r" % (ev.source.getRoleName(), ev.source.name)
    except Exception:
        who = "?"
    heard.append((time.time(), ev.type, who, ev.detail1))

def pump(seconds):
    GLib.timeout_add(int(seconds * 1000), lambda: (pyatspi.Registry.stop(), False)[1])
    pyatspi.Registry.start()

def find_app(name="Tarrowby", wait=20):
    end = time.time() + wait
    while time.time() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.3)
    sys.exit("no %s on the accessibility bus" % name)

def walk(acc, depth=0):
    yield acc, depth
    for i in range(acc.childCount):
        c = acc.getChildAtIndex(i)
        if c is not None:
            yield from walk(c, depth + 1)

def find(root, pred):
    return next((a for a, _ in walk(root) if pred(a)), None)

def describe(acc):
    ifaces = pyatspi.listInterfaces(acc)
    parts = ["%s %r" % (acc.getRoleName(), acc.name)]
    if acc.description:
        parts.append("desc=%r" % acc.description)
    if "Value" in ifaces:
        v = acc.queryValue()
        parts.append("value=%s" % v.currentValue)
        try:
            parts.append("value-text=%r" % Atspi.Value.get_text(acc))
        except Exception as e:
            parts.append("value-text:<%s>" % e)
    if "Text" in ifaces:
        parts.append("text=%r" % acc.queryText().getText(0, -1))
    if "Selection" in ifaces:
        s = acc.querySelection()
        parts.append("selected=%r" % [s.getSelectedChild(i).name for i in range(s.nSelectedChildren)])
    states = acc.getState()
    if states.contains(pyatspi.STATE_SELECTED):
        parts.append("(selected)")
    if states.contains(pyatspi.STATE_FOCUSED):
        parts.append("(focused)")
    rels = []
    for r in acc.getRelationSet():
        kind = r.getRelationType()
        rels.append("%s->%s" % (getattr(kind, "value_nick", kind),
                                [r.getTarget(i).name for i in range(r.getNTargets())]))
    if rels:
        parts.append("rel=" + ",".join(rels))
    parts.append("[" + ",".join(i for i in ifaces if i not in ("Accessible", "Component", "Collection")) + "]")
    return " ".join(parts)

def dump(root, roles=None):
    for a, depth in walk(root):
        if roles is None or a.getRoleName() in roles:
            print("  " * depth + describe(a))

def act(root, role, name, action=None):
    acc = find(root, lambda a: a.getRoleName() == role and a.name == name)
    if acc is None:
        dump(root)
        sys.exit("no %s %r" % (role, name))
    a = acc.queryAction()
    names = [a.getName(i) for i in range(a.nActions)]
    a.doAction(names.index(action) if action else 0)

def main():
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    # The launcher starts the bus's own daemon: both go at the end, as a group.
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                           start_new_session=True)
    time.sleep(1)
    program = subprocess.Popen(sys.argv[1:3], env=env, stderr=subprocess.DEVNULL)
    try:
        probe()
    finally:
        program.kill()
        os.killpg(bus.pid, signal.SIGTERM)

def probe():
    app = find_app()
    for kind in ("object", "window", "focus"):
        pyatspi.Registry.registerEventListener(on_event, kind)
    pump(0.5)
    # The command list's second entry, Edit Wrestler, run: the roster list.
    # (Its Toggle action selects without making it current; keys do both.)
    subprocess.run("w=$(xdotool search --onlyvisible --name Tarrowby | head -1);"
                   "xdotool windowfocus --sync $w; sleep 0.3; xdotool key Down;"
                   "sleep 0.3; xdotool key Down; sleep 0.3", shell=True)
    pump(0.3)
    act(app, "push button", "Run Option")
    pump(1.5)
    del heard[:]
    start = time.time()
    act(app, "push button", "Add")  # the wrestler editor
    pump(3.0)
    print("events in 3 s after pressing Add:", len(heard))
    counts = collections.Counter((t, w) for _, t, w, _ in heard)
    for (t, w), n in counts.most_common():
        print("%5d  %-50s %s" % (n, t, w))
    print("in order:")
    for when, t, w, d in heard:
        print("  %+.3f %s %s %s" % (when - start, t, w, d))
    editor = find(app, lambda a: a.name == "Wrestler" and a.getRoleName() in ("dialog", "frame", "window"))
    if editor is None:
        dump(app)
        sys.exit("no wrestler editor")
    dump(editor, None if "all" in sys.argv else
         ("dialog", "combo box", "scroll bar", "list", "list item", "text", "menu", "menu item"))

if __name__ == "__main__":
    main()
