#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# When the first "Find ..." is heard: records the null sink's monitor with
# parec while framewatch starts the game, and prints, from exec, the game's
# last first-screen frame and the first audible sound.
#   firstprompt.py FRAMEWATCH HOLD_MS DIR GAME
import subprocess
import sys
import time
import array

RATE = 16000
CHUNK = 160  # 10 ms of samples
THRESHOLD = 300  # of 32767: well above the null sink's silence (zeros)


def main():
    framewatch, hold, folder, game = sys.argv[1:5]
    rec = subprocess.Popen(
        ["parec", "--device=silent.monitor", "--raw", "--format=s16le", "--rate=%d" % RATE, "--channels=1",
         "--latency-msec=10"], stdout=subprocess.PIPE, bufsize=0)
    # The stream flows before the game starts: what comes then is silence.
    got = 0
    while got < RATE // 5:
        got += len(rec.stdout.read(CHUNK * 2))
    watch = subprocess.Popen([framewatch, hold, folder, game], stdout=subprocess.PIPE, text=True)
    start = time.monotonic()
    heard = None
    while time.monotonic() - start < 10 and watch.poll() is None:
        data = rec.stdout.read(CHUNK * 2)
        if not data:
            break
        samples = array.array("h", data)
        if heard is None and max(abs(s) for s in samples) > THRESHOLD:
            # The chunk's own length and parec's latency: its sound began
            # some 10-20 ms before it arrived.
            heard = (time.monotonic() - start) * 1000 - 10
    out = watch.communicate()[0].strip()
    rec.terminate()
    rec.wait()
    fields = dict(f.split("=", 1) for f in out.split() if "=" in f)
    frame = float(fields.get("frame_ms", "-1"))
    print("frame_ms=%.0f heard_ms=%s after_frame_ms=%s" % (
        frame, "%.0f" % heard if heard is not None else "none",
        "%.0f" % (heard - frame) if heard is not None else "none"))


main()
