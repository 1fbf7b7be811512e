#!/usr/bin/env python3
"""Finds the game's sound cues in a recording of what it played.

Usage: find-cues.py <recording> <rate> <channels> <cue.wav>:<frame> ...

The recording is raw signed 16-bit little-endian audio. Each cue is a wave file and the frame of
the recording at which the game was made to play it. A cue is found when the loudness of the
recording over 5 ms steps, from a little before its frame to 1.5 s after, follows the cue's own
(a correlation of at least 0.9). Empty steps inside what was heard are left out first: on a busy
machine the player may starve for a moment, and the sound server fills the gap with silence (no
cue has a silent step before its end). Outside the cues found the recording must be silent:
nothing plays that was not asked for. Prints where each cue was found; exits 1 when one is
missing.
"""
import array
import math
import sys
import wave

STEP_MS = 5
SILENT = 300  # peak of a 10 ms step below which nothing is heard (full scale is 32767)
GAP = 50  # loudness (root mean square) of a step the player left empty


def envelope(samples, channels, step):
    """Root mean square of the first channel over `step` frames at a time."""
    first = samples[::channels]
    return [math.sqrt(sum(s * s for s in first[i:i + step]) / step)
            for i in range(0, len(first) - step + 1, step)]


def peaks(samples, channels, step):
    first = samples[::channels]
    return [max(abs(s) for s in first[i:i + step]) for i in range(0, len(first) - step + 1, step)]


def correlation(a, b):
    n = len(a)
    mean_a, mean_b = sum(a) / n, sum(b) / n
    da = [x - mean_a for x in a]
    db = [y - mean_b for y in b]
    norm = math.sqrt(sum(x * x for x in da) * sum(y * y for y in db))
    return sum(x * y for x, y in zip(da, db)) / norm if norm else 0.0


def heard_from(heard, start, count):
    """`count` steps of `heard` from `start` on, empty ones left out until the cue's last five
    (its fade to silence); and the number of steps that took, or nothing where the end came first."""
    steps, end = [], start
    while len(steps) < count and end < len(heard):
        if heard[end] >= GAP or len(steps) >= count - 5:
            steps.append(heard[end])
        end += 1
    return (steps, end - start) if len(steps) == count else (None, 0)


def main():
    recording, rate, channels = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    step = rate * STEP_MS // 1000
    samples = array.array("h")
    with open(recording, "rb") as f:
        samples.frombytes(f.read())
    heard = envelope(samples, channels, step)
    loud = peaks(samples, channels, step)
    print(f"recording: {len(samples) // channels / rate:.2f} s")

    covered = set()
    missing = 0
    for spec in sys.argv[4:]:
        name, frame = spec.rsplit(":", 1)
        with wave.open(name) as w:
            cue = array.array("h", w.readframes(w.getnframes()))
            cue_env = envelope(cue, w.getnchannels(), step)
        at = int(frame) // step
        best, where, length = -1.0, None, 0
        for start in range(max(0, at - 5), min(len(heard), at + 1500 // STEP_MS)):
            if heard[start] < GAP:
                continue
            steps, taken = heard_from(heard, start, len(cue_env))
            if steps is None:
                break
            c = correlation(cue_env, steps)
            if c > best:
                best, where, length = c, start, taken
        label = name.rsplit("/", 1)[-1]
        if where is None or best < 0.9:
            print(f"{label}: not heard after {at * STEP_MS / 1000:.2f} s (best match {best:.2f})")
            missing += 1
            continue
        print(f"{label}: asked for at {at * STEP_MS / 1000:.2f} s, heard at "
              f"{where * STEP_MS / 1000:.2f} s (match {best:.2f}, {length - len(cue_env)} "
              f"empty steps)")
        covered.update(range(where - 5, where + length + 5))

    stray = [i for i, p in enumerate(loud) if p >= SILENT and i not in covered]
    if stray:
        print(f"sound where no cue was asked for, at {stray[0] * STEP_MS / 1000:.2f} s "
              f"and {len(stray) - 1} more steps of {STEP_MS} ms")
        missing += 1
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
