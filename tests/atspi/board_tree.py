#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts the real game, dumps its accessibility tree as a screen reader sees
it over AT-SPI, and checks that the main window is a frame, that the board
is a table of named squares, that
the panel and the counters carry their names, and that Space uncovers the
current square and the new names reach the tree.

Run inside an X server and a D-Bus session of its own (run.sh sets them up):
    board_tree.py BUILD_DIR
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

DEADLINE = 30  # seconds for the game to appear and for each change


def wait_for(what, probe):
    end = time.monotonic() + DEADLINE
    while time.monotonic() < end:
        try:
            found = probe()
        except Exception:  # the tree is still being built
            found = None
        if found:
            return found
        time.sleep(0.2)
    sys.exit(f"atspi: timed out waiting for {what}")


def find_app():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Pairlark":
            return app
    return None


def walk(acc, depth=0, out=None):
    if out is None:
        out = []
    out.append((depth, acc))
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            walk(child, depth + 1, out)
    return out


def dump(app):
    for depth, acc in walk(app):
        desc = f"  [{acc.description}]" if acc.description else ""
        print(f"{'  ' * depth}{acc.getRoleName()}: {acc.name!r}{desc}")


def named(app, role, name=None, prefix=None):
    for _, acc in walk(app):
        if acc.getRoleName() != role:
            continue
        if (name is not None and acc.name == name) or (prefix is not None and acc.name.startswith(prefix)):
            return acc
    return None


def main():
    build = os.path.abspath(sys.argv[1])
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    env.pop("QT_SCALE_FACTOR", None)
    game = subprocess.Popen([os.path.join(build, "pairlark")], cwd=build, env=env)
    passed, failures = [], []

    def check(ok, what):
        print(("ok   " if ok else "FAIL ") + what)
        (passed if ok else failures).append(what)

    try:
        app = wait_for("the game on the accessibility bus", find_app)
        board = wait_for("the board", lambda: named(app, "table", name="Board"))
        # The first game starts once the window is active: nine covered squares.
        wait_for("a dealt board", lambda: board.childCount == 9 and board.getChildAtIndex(0).name)
        dump(app)
        windows = [app.getChildAtIndex(i) for i in range(app.childCount)]
        check(any(w is not None and w.getRoleName() == "frame" and w.name == "Pairlark" for w in windows),
              "the main window is a frame named \"Pairlark\"")
        table = board.queryTable()
        check((table.nRows, table.nColumns) == (3, 3), "the board is a 3 x 3 table")
        cells = [table.getAccessibleAt(r, c) for r in range(3) for c in range(3)]
        check(all(c.getRoleName() == "table cell" for c in cells), "its squares are table cells")
        check(all(c.name == "covered" for c in cells), "every square is named \"covered\"")
        find = named(app, "panel", prefix="Find: ")
        check(find is not None and len(find.name) > len("Find: "), "the panel names the item to find")
        # A screen reader says a square's place itself; its description is
        # what to find, so that Where Am I tells it too.
        check(find is not None and cells[5].description == find.name, "a square's description is the item to find")
        check(named(app, "label", name="Tries: 0") is not None, "the tries counter is named \"Tries: 0\"")

        # Space on the board uncovers the current square, the top-left one.
        subprocess.run(["xdotool", "key", "space"], check=True, env=env)
        first = table.getAccessibleAt(0, 0)
        wait_for("the uncovered square's name", lambda: first.name != "covered")
        print(f"after Space: square 1, 1 is {first.name!r}")
        check(first.name not in ("covered", "found", ""), "the uncovered square is named by its item")
        check(wait_for("the tries counter", lambda: named(app, "label", name="Tries: 1")) is not None,
              "Space counted one try")

        # What a screen reader is told as it happens: Ctrl+Right moves the
        # focus to the next square, Space uncovers it and its name changes.
        # The board tells its news through new objects for the current
        # square, so a square is known by where it lies on the screen; an
        # object the board has since let go of may be gone before it is read.
        heard = []

        def place(acc):
            e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            return (e.x, e.y, e.width, e.height)

        second = place(table.getAccessibleAt(0, 1))

        def listen(event):
            try:
                src = event.source
                if src is not None and src.getRoleName() == "table cell":
                    heard.append((event.type, src.name, src.description, place(src)))
            except GLib.GError:
                pass

        # One key at a time from the main loop, so that what each key makes
        # the game tell is read before the next key changes it.
        def press(key):
            subprocess.run(["xdotool", "key", key], check=True, env=env)
            return False

        pyatspi.Registry.registerEventListener(listen, "object:state-changed:focused",
                                               "object:property-change:accessible-name")
        GLib.timeout_add(500, press, "ctrl+Right")
        GLib.timeout_add(1500, press, "space")
        GLib.timeout_add(4500, lambda: pyatspi.Registry.stop() or False)
        pyatspi.Registry.start()
        for h in heard:
            print(f"heard: {h}")
        check(any(t.startswith("object:state-changed:focused") and n == "covered" and i == second
                  for t, n, _, i in heard),
              "Ctrl+Right moves the screen reader's focus to the next square")
        check(any(i == second and n not in ("covered", "") for t, n, _, i in heard),
              "uncovering that square announces its new name")
        check(named(app, "label", name="Tries: 2") is not None, "that Space counted the second try")
    finally:
        game.terminate()
        try:
            game.wait(10)
        except subprocess.TimeoutExpired:
            game.kill()

    print(f"atspi: {len(passed)} passed, {len(failures)} failed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
