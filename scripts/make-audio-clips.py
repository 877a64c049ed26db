#!/usr/bin/env python3
"""Writes the game's placeholder sounds into content/audio: short tones of our own
making, 16-bit mono at 22 050 Hz, each faded in and out so it does not click. Run it
again after changing the table; the files are committed, the build does not run it."""
import math
import os
import struct
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "audio")

# name: (seconds, peak, [(start s, frequency Hz)...]) - a note changes at each start.
CLIPS = {
    "ui-click": (0.06, 0.5, [(0.0, 1320.0)]),
    "block-hover": (0.08, 0.3, [(0.0, 880.0)]),
    "block-unhover": (0.08, 0.3, [(0.0, 660.0)]),
    "block-select": (0.16, 0.5, [(0.0, 660.0), (0.08, 990.0)]),
    "block-deselect": (0.16, 0.5, [(0.0, 990.0), (0.08, 660.0)]),
    "grade-select": (0.2, 0.5, [(0.0, 523.3), (0.1, 784.0)]),
    "grade-deselect": (0.2, 0.5, [(0.0, 784.0), (0.1, 523.3)]),
    "grade-range-change": (0.3, 0.5, [(0.0, 523.3), (0.1, 659.3), (0.2, 784.0)]),
    "firework-launch": (0.25, 0.4, [(0.0, 300.0), (0.08, 450.0), (0.16, 600.0)]),
    "firework-explosion": (0.2, 0.6, [(0.0, 110.0)]),
    "music-loop": (1.0, 0.25, [(0.0, 261.6), (0.25, 329.6), (0.5, 392.0), (0.75, 329.6)]),
    "coin-gain": (0.12, 0.4, [(0.0, 1568.0), (0.05, 2093.0)]),
    "lightning-strike": (0.35, 0.6, [(0.0, 146.8), (0.1, 110.0), (0.2, 82.4)]),
}

FADE = 0.01


def samples(seconds, peak, notes):
    count = int(seconds * RATE)
    phase = 0.0
    for i in range(count):
        t = i / RATE
        frequency = [f for start, f in notes if start <= t][-1]
        phase += 2.0 * math.pi * frequency / RATE
        envelope = min(1.0, t / FADE, (seconds - t) / FADE)
        yield int(max(-1.0, min(1.0, peak * envelope * math.sin(phase))) * 32767)


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, (seconds, peak, notes) in CLIPS.items():
        with wave.open(os.path.join(OUT, name + ".wav"), "wb") as out:
            out.setnchannels(1)
            out.setsampwidth(2)
            out.setframerate(RATE)
            out.writeframes(b"".join(struct.pack("<h", s) for s in samples(seconds, peak, notes)))


if __name__ == "__main__":
    main()
