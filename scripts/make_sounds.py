#!/usr/bin/env python3
"""Synthesises the program's alert sounds into resources/sounds (or the folder given).

Standard library only, deterministic: running it again gives the same files byte for byte.
Every sound is 16-bit mono; each note has a short attack and release so that nothing clicks,
also when a player repeats a file.
"""

import math
import os
import struct
import sys
import wave

RATE = 22050
FADE = 0.008  # seconds of attack/release on every note


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def envelope(samples, attack=FADE, release=FADE, decay=0.0):
    """Linear attack and release; decay > 0 adds an exponential decay (per second) for struck sounds."""
    n = len(samples)
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    out = []
    for i, s in enumerate(samples):
        g = 1.0
        if i < a:
            g = i / a
        if i >= n - r:
            g = min(g, (n - 1 - i) / r)
        if decay:
            g *= math.exp(-decay * i / RATE)
        out.append(s * g)
    return out


def partials(spec, seconds):
    """spec: list of (frequency, amplitude); a plain sum of sines."""
    n = int(round(seconds * RATE))
    w = [(2 * math.pi * f / RATE, a) for f, a in spec]
    return [sum(a * math.sin(k * i) for k, a in w) for i in range(n)]


def saw(freq, seconds, harmonics=12, brightness=1.0):
    """Band-limited sawtooth; brightness < 1 rolls off the upper harmonics like a closing filter."""
    spec = []
    for k in range(1, harmonics + 1):
        if k * freq >= RATE * 0.45:
            break
        spec.append((k * freq, (brightness ** (k - 1)) / k))
    return partials(spec, seconds)


def tremolo(samples, rate_hz, depth):
    return [s * (1.0 - depth * 0.5 * (1 - math.cos(2 * math.pi * rate_hz * i / RATE))) for i, s in enumerate(samples)]


def note(freq, seconds, decay=3.0, release=0.03):
    """A soft, slightly bell-like note: fundamental plus two quiet overtones, decaying."""
    tone = partials([(freq, 1.0), (2 * freq, 0.25), (3 * freq, 0.08)], seconds)
    return envelope(tone, attack=0.005, release=release, decay=decay)


def midi(n):
    return 440.0 * 2 ** ((n - 69) / 12.0)


def melody(notes, gap=0.02, decay=3.0):
    """notes: list of (midi number or None for a rest, seconds)."""
    out = []
    for m, d in notes:
        if m is None:
            out += silence(d)
        else:
            out += note(midi(m), d - gap, decay) + silence(gap)
    return out


def burst(spec, seconds, **kw):
    return envelope(partials(spec, seconds), **kw)


def ringing():
    # Classic double ring: two bursts of a 400+450 Hz pair warbling at 20 Hz, then a pause.
    b = tremolo(burst([(400, 0.5), (450, 0.5)], 0.4, attack=0.01, release=0.02), 20, 0.6)
    return b + silence(0.2) + b + silence(1.0)


def digital1():
    beep = burst([(1000, 1.0)], 0.08)
    out = []
    for _ in range(4):
        out += beep + silence(0.05)
    return out + silence(0.6)


def digital2():
    hi = burst([(1200, 0.8), (2400, 0.1)], 0.1)
    lo = burst([(900, 0.8), (1800, 0.1)], 0.1)
    out = []
    for _ in range(3):
        out += hi + silence(0.03) + lo + silence(0.03)
    return out + silence(0.5)


def mobile1():
    return melody([(76, 0.15), (79, 0.15), (84, 0.3), (79, 0.15), (84, 0.45), (None, 0.3)])


def mobile2():
    return melody([(72, 0.12), (76, 0.12), (79, 0.12), (72, 0.12), (76, 0.12), (79, 0.12), (84, 0.4), (None, 0.4)],
                  decay=4.0)


def mobile3():
    return melody([(81, 0.2), (79, 0.2), (77, 0.2), (81, 0.2), (84, 0.5), (None, 0.4)], decay=2.5)


def moog():
    out = []
    for m, bright in ((45, 0.55), (52, 0.65), (57, 0.75), (52, 0.65)):
        out += envelope(saw(midi(m), 0.3, brightness=bright), attack=0.01, release=0.04, decay=1.5) + silence(0.02)
    return out + silence(0.4)


def moogdualtone():
    a = saw(midi(57), 0.25, brightness=0.7)
    b = saw(midi(64), 0.25, brightness=0.7)
    pair_a = envelope([x * 0.5 for x in a], attack=0.01, release=0.03)
    pair_b = envelope([x * 0.5 for x in b], attack=0.01, release=0.03)
    out = []
    for _ in range(3):
        out += pair_a + pair_b
    return out + silence(0.4)


def phone():
    # Two bells struck by a hammer at about 18 Hz: inharmonic partials, fast re-strikes.
    bell = [(1150, 0.5), (1150 * 2.76, 0.2), (1150 * 5.4, 0.08), (720, 0.3)]
    strike = envelope(partials(bell, 1.0 / 18), attack=0.002, release=0.004, decay=25.0)
    ring = []
    for _ in range(14):
        ring += strike
    return ring + silence(0.25) + ring + silence(0.6)


def tune():
    return melody([(67, 0.2), (72, 0.2), (76, 0.2), (79, 0.3), (76, 0.15), (79, 0.55), (None, 0.4)], decay=2.0)


def calling():
    # Ringback: one second of 425 Hz, then quiet, so that repeating it sounds like a line ringing.
    return burst([(425, 0.9)], 1.0, attack=0.015, release=0.015) + silence(1.4)


def call_waiting():
    beep = burst([(440, 0.8)], 0.2, attack=0.01, release=0.01)
    return beep + silence(0.15) + beep + silence(1.0)


def incoming_message():
    return note(midi(84), 0.18, decay=6.0) + note(midi(79), 0.5, decay=5.0)


def contact_online():
    return [0.6 * s for s in note(midi(72), 0.2, decay=4.0) + note(midi(79), 0.4, decay=4.0)]


SOUNDS = {
    "ringing.wav": ringing,
    "digital1.wav": digital1,
    "digital2.wav": digital2,
    "mobile1.wav": mobile1,
    "mobile2.wav": mobile2,
    "mobile3.wav": mobile3,
    "moog.wav": moog,
    "moogdualtone.wav": moogdualtone,
    "phone.wav": phone,
    "tune.wav": tune,
    "calling.wav": calling,
    "call_waiting.wav": call_waiting,
    "incoming_message.wav": incoming_message,
    "contact_online.wav": contact_online,
}


def write(path, samples, level=0.6):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = level * 32767 / peak
    frames = b"".join(struct.pack("<h", int(round(s * scale))) for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "resources", "sounds")
    os.makedirs(out, exist_ok=True)
    for name, make in SOUNDS.items():
        path = os.path.join(out, name)
        write(path, make())
        with wave.open(path, "rb") as r:
            print("%-22s %.2f s" % (name, r.getnframes() / r.getframerate()))


if __name__ == "__main__":
    main()
