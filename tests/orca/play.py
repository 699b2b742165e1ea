#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays a whole game of Pairlark with the keyboard alone (xdotool, to
whatever window has the focus, as a player types) while Orca runs, and
checks what Orca said, read from the SPEECH OUTPUT lines of its debug file.
Where the items lie is read from the board over AT-SPI as squares are
uncovered, so the game needs no fixed draw. run.sh sets up the session.
    play.py GAME ORCA_DEBUG_FILE [TRANSCRIPT]
"""
import re
import signal
import subprocess
import sys
import time

import pyatspi

DEADLINE = 20  # seconds for each thing awaited
TICK = 1.0  # seconds: time enough for the game's check of an uncovered square and for Orca to speak


class Speech:
    """The lines Orca spoke, read as its debug file grows."""

    def __init__(self, path):
        self.path = path
        self.lines = []
        self.offset = 0

    def read(self):
        with open(self.path, "rb") as f:
            f.seek(self.offset)
            data = f.read()
        data = data[:data.rfind(b"\n") + 1]  # whole lines only
        self.offset += len(data)
        text = data.decode("utf-8", errors="replace")
        # A line: SPEECH OUTPUT: 'the text'{the voice}, or with the voice in
        # [ ] where flat review speaks.
        for m in re.finditer(r"SPEECH OUTPUT: '(.*)' ?(?:\[?\{.*\}\]?)?$", text, re.M):
            self.lines.append(m.group(1))
        return self.lines

    def since(self, mark):
        return self.read()[mark:]

    def mark(self):
        return len(self.read())

    def wait(self, mark, probe, what):
        end = time.monotonic() + DEADLINE
        while time.monotonic() < end:
            said = " | ".join(self.since(mark))
            if probe(said):
                return said
            time.sleep(0.1)
        raise Failure(f"Orca did not say {what}; it said: {' | '.join(self.since(mark))!r}")


class Failure(Exception):
    pass


def wait_for(what, probe):
    end = time.monotonic() + DEADLINE
    while time.monotonic() < end:
        try:
            found = probe()
        except Exception:  # the tree is still being built
            found = None
        if found:
            return found
        time.sleep(0.1)
    raise Failure(f"timed out waiting for {what}")


def walk(acc):
    yield acc
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find_app():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Pairlark":
            return app
    return None


def key(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--delay", "60", name], check=True)


def stop(signum, frame):
    raise Failure(f"stopped by signal {signum}")


def setup(speech, check):
    """Setup by the keyboard: the palette's menu, the spin boxes' every
    step, and a check box that turns another."""
    mark = speech.mark()
    key("alt+s")
    speech.wait(mark, lambda s: "Setup" in s or "Columns" in s or "items" in s, "the setup dialog")
    time.sleep(TICK)
    # An arrow key on the palette opens its menu, at the item moved to.
    mark = speech.mark()
    key("Right")
    said = speech.wait(mark, lambda s: "Color" in s, "the palette's menu")
    time.sleep(TICK)
    said = " | ".join(speech.since(mark))
    check(re.search(r"([a-z][^|]*)\. \| Menu\. \| Color\.\.\.", said),
          f"an arrow key on the palette says the item, a menu, and its first entry: {said!r}")
    key("Escape")
    time.sleep(TICK)

    # The columns' spin box: every key says the new value, Page Up and
    # Page Down as Up and Down.
    mark = speech.mark()
    key("Tab")
    said = speech.wait(mark, lambda s: "Columns" in s, "the columns' spin box")
    value = int(re.search(r"Columns (\d)", said).group(1))
    time.sleep(TICK)
    for name, step in (("Page_Up", 1), ("Up", 1), ("Page_Down", -1), ("Down", -1), ("Page_Down", -1)):
        want = min(5, max(2, value + step))
        mark = speech.mark()
        key(name)
        if want == value:
            time.sleep(TICK)
            continue
        value = want
        said = speech.wait(mark, lambda s: re.search(rf"\b{value}\b", s), f"the new value {value} after {name}")
        check(True, f"{name} on the spin box says its new value {value}: {said!r}")
        time.sleep(TICK)

    # A check box that turns another says so: letters on take pictures off.
    for _ in range(6):
        key("Tab")
        time.sleep(0.3)
    mark = speech.mark()
    said = speech.wait(mark - 2, lambda s: "Letters" in s, "the letters' check box")
    time.sleep(TICK)
    mark = speech.mark()
    key("space")
    said = speech.wait(mark, lambda s: "Pictures: off." in s, "the pictures turned off with the letters")
    check("checked" in said, f"the letters' box says its state and the pictures turned off: {said!r}")
    time.sleep(TICK)
    key("Escape")
    time.sleep(TICK)

def main():
    signal.signal(signal.SIGTERM, stop)
    game_path, log_path = sys.argv[1], sys.argv[2]
    transcript = sys.argv[3] if len(sys.argv) > 3 else ""
    speech = Speech(log_path)
    start = speech.mark()
    game = subprocess.Popen([game_path])
    checks = []

    def check(ok, what):
        print(("ok   " if ok else "FAIL ") + what, flush=True)
        checks.append(ok)
        if not ok:
            raise Failure(what)

    try:
        app = wait_for("the game on the accessibility bus", find_app)
        frame = wait_for("the main window", lambda: app.getChildAtIndex(0))
        board = wait_for("the board", lambda: next(a for a in walk(frame) if a.getRoleName() == "table"))
        panel = wait_for("the item to find", lambda: next(a for a in walk(frame) if a.name.startswith("Find: ")))
        table = board.queryTable()
        rows, cols = table.nRows, table.nColumns
        check((rows, cols) == (3, 3), f"the board has 3 x 3 squares ({rows} x {cols})")

        def cell(r, c):
            return table.getAccessibleAt(r, c)

        def current():
            # The square the keys act on: the selected one.
            for r in range(rows):
                for c in range(cols):
                    if cell(r, c).getState().contains(pyatspi.STATE_SELECTED):
                        return (r, c)
            return None

        def target():
            return panel.name[len("Find: "):]

        said = speech.wait(start, lambda s: re.search(r"\b(covered|found)\b", s), "a square's name")
        check(True, f"entering the board names the square: {said!r}")

        # Where Am I (the keypad's Enter): the square's place once, and the
        # item to find.
        time.sleep(TICK)
        mark = speech.mark()
        key("KP_Enter")
        said = speech.wait(mark, lambda s: f"Find: {target()}" in s, "the item to find in Where Am I")
        places = re.findall(r"\brow\b", said)
        check(len(places) == 1, f"Where Am I names the square once and the item to find: {said!r}")

        # Orca's status bar (Orca+KP_Enter twice): the counters, the tries
        # among them, from the board.
        mark = speech.mark()
        subprocess.run(["xdotool", "keydown", "Insert", "key", "--delay", "100", "KP_Enter", "KP_Enter",
                        "keyup", "Insert"], check=True)
        said = speech.wait(mark, lambda s: "Tries: 0" in s, "the tries in the status bar")
        check("Found: 0" in said, f"Orca+KP_Enter twice tells the counters, the tries among them: {said!r}")
        time.sleep(TICK)

        # Flat review, line by line (the keypad's Page Up: the next line):
        # each counter once, with its value.
        mark = speech.mark()
        for _ in range(8):
            key("KP_Page_Up")
            time.sleep(0.3)
        said = speech.wait(mark, lambda s: "Best score:" in s, "the counters in flat review")
        lines = speech.since(mark)
        for counter in ("Found: 0", "Tries: 0"):
            check(counter in lines, f"flat review reads {counter!r} as a line of its own: {said!r}")
        check("Found: Found:" not in said, f"flat review reads no caption twice: {said!r}")
        # Back to the square the keys act on, out of flat review.
        key("KP_Subtract")
        time.sleep(TICK)

        known = {}  # (row, column) -> item
        found = set()
        uncoverings = finds = 0
        steps = 0
        while len(found) < rows * cols:
            steps += 1
            if steps > 20 * rows * cols:
                raise Failure(f"no end after {steps} steps; found {sorted(found)}, known {known}")
            want = target()
            spot = next((p for p, item in known.items() if item == want and p not in found), None)
            if spot is None:
                spot = next((r, c) for r in range(rows) for c in range(cols)
                            if (r, c) not in found and (r, c) not in known)
            # Ctrl with the arrows moves without uncovering anything; each key
            # is awaited, as the game may take it late.
            while (at := wait_for("the current square", current)) != spot:
                if at[0] != spot[0]:
                    key("ctrl+Down" if spot[0] > at[0] else "ctrl+Up")
                else:
                    key("ctrl+Right" if spot[1] > at[1] else "ctrl+Left")
                wait_for("the move", lambda: current() != at)
            if cell(*spot).name not in ("covered", ""):
                # Uncovered already (Space would cover it): its check is pending.
                time.sleep(TICK)
                continue
            time.sleep(0.3)
            mark = speech.mark()
            key("space")
            item = wait_for("the square to be uncovered",
                            lambda: cell(*spot).name if cell(*spot).name not in ("covered", "") else None)
            uncoverings += 1
            if item == "found":
                # The game's check came before this look: the square held
                # the item to find.
                known[spot] = want
            else:
                known[spot] = item
                if len(found) == rows * cols - 1:
                    # The last square: the game's check may end the game
                    # within a tick, and Orca then drops the square's news
                    # for the end dialog's focus, checked below.
                    said = speech.wait(mark, lambda s: item in s or "All done!" in s or "best score" in s,
                                       f"the last item uncovered, {item!r}, or the end")
                    check(True, f"the last uncovering says {item!r} or the end at once: {said!r}")
                else:
                    said = speech.wait(mark, lambda s: item in s, f"the item uncovered, {item!r}")
                    check(True, f"uncovering says {item!r}: {said!r}")
            if known.get(spot) != want:
                time.sleep(TICK)
                continue
            # The game's check: the square is found and a new item is asked for.
            wait_for("the square to be found", lambda: cell(*spot).name == "found")
            found.add(spot)
            finds += 1
            if len(found) < rows * cols:
                nxt = wait_for("the next item to find", lambda: target() != want and target())
                said = speech.wait(mark, lambda s: re.search(rf"{re.escape(want)}.*found", s)
                                   and f"Find: {nxt}" in s, f"{want!r} found and the next item, {nxt!r}")
                check(True, f"a find says the item, found, and the next one: {said!r}")
            else:
                # The end: "All done!", or the name prompt of a new best score.
                said = speech.wait(mark, lambda s: "All done!" in s or "best score" in s, "the end of the game")
                check("best score" in said or re.search(rf"All done! {uncoverings} tries", said),
                      f"the end of the game is told with its {uncoverings} tries: {said!r}")
                time.sleep(TICK)
                said = " | ".join(speech.since(mark))
                told = said.count("You've made the best score")
                check(told <= 1, f"the name prompt's sentence is heard once ({told} times): {said!r}")
        check(finds == rows * cols, f"all {finds} squares found in {uncoverings} uncoverings")

        def focused_in(role):
            for a in walk(app):
                st = a.getState()
                if a.getRoleName() == role and st.contains(pyatspi.STATE_FOCUSED) \
                        and st.contains(pyatspi.STATE_SHOWING):
                    return a
            return None

        # The best scores: after the name prompt, and again from the button,
        # with the focus on OK each time (left on Reset the first time).
        if any("best score" in line for line in speech.since(start)):
            mark = speech.mark()
            key("K", "i", "m", "Return")
            said = speech.wait(mark, lambda s: "OK" in s, "the best scores' OK")
            ok = wait_for("a focused button", lambda: focused_in("push button"))
            check(ok.name == "OK", f"the best scores open on OK after the name prompt ({ok.name!r}): {said!r}")
            key("Tab")
            wait_for("Reset focused", lambda: (b := focused_in("push button")) and b.name == "Reset")
            key("Escape")
            time.sleep(TICK)
            mark = speech.mark()
            key("alt+c")
            said = speech.wait(mark, lambda s: "OK" in s, "the best scores' OK")
            ok = wait_for("a focused button", lambda: focused_in("push button"))
            check(ok.name == "OK" and "Reset" not in said,
                  f"the best scores open on OK again ({ok.name!r}): {said!r}")
            key("Escape")
            time.sleep(TICK)

        setup(speech, check)

    except Failure as e:
        print(f"FAIL {e}")
        checks.append(False)
    finally:
        lines = speech.since(start)
        if transcript:
            with open(transcript, "w", encoding="utf-8") as f:
                f.write("\n".join(lines) + "\n")
        print("Orca said:")
        for line in lines:
            print("  " + line)
        game.terminate()
        try:
            game.wait(10)
        except subprocess.TimeoutExpired:
            game.kill()
            game.wait()
    sys.exit(0 if checks and all(checks) else 1)


if __name__ == "__main__":
    main()
