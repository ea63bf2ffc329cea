#!/usr/bin/env python3
"""Writes the game's sound effects into assets/sounds as small WAV files.

Every sound is made here from sine waves and noise, so the files carry no
licence but the project's own. Change this script, not the files:

    python3 scripts/gen_sounds.py [FOLDER]    # assets/sounds unless given

Mono, 16-bit, 22050 Hz. Loops (engines, tyres, scrapes, the nitro) are whole
cycles of every tone, and their noise is faded tail into head, so they loop
without a seam. An engine loop's lowest tone is ENGINE_HZ: the game plays it
faster or slower with the revs. The music is left to the game, which makes
a tune for each mode.
"""

import math
import os
import random
import struct
import sys
import wave

RATE = 22050
ENGINE_HZ = 60.0
TAU = 2 * math.pi
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "sounds")


def note(semitones_from_a4):
    return 440.0 * 2 ** (semitones_from_a4 / 12.0)


def render(seconds, fn):
    return [fn(i / RATE) for i in range(int(seconds * RATE))]


def loop_noise(seconds, seed, shape):
    """Noise shaped by shape(t, white) that loops: its tail fades into its head."""
    rng = random.Random(seed)
    n = int(seconds * RATE)
    tail = int(0.1 * RATE)
    raw = [shape((i % n) / RATE, rng.uniform(-1, 1)) for i in range(n + tail)]
    for i in range(tail):
        k = i / tail
        raw[i] = raw[i] * k + raw[n + i] * (1 - k)
    return raw[:n]


class Lowpass:
    def __init__(self, k):
        self.k, self.y = k, 0.0

    def __call__(self, x):
        self.y += (x - self.y) * self.k
        return self.y


def write(name, samples, peak=0.85):
    top = max(1e-9, max(abs(s) for s in samples))
    gain = min(1.0, peak / top) if top > peak else 1.0
    data = b"".join(
        struct.pack("<h", int(max(-1.0, min(1.0, s * gain)) * 32000)) for s in samples
    )
    with wave.open(os.path.join(OUT, name + ".wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data)


# ---- driving -----------------------------------------------------------------


def engine(bright, firing, base, seed):
    """One second of an engine: harmonics of `base`, throbbing at the firing rate,
    with a little exhaust noise."""
    rng = random.Random(seed)
    phases = [rng.uniform(0, TAU) for _ in range(12)]
    growl = Lowpass(0.08)
    noise = loop_noise(1.0, seed, lambda t, w: growl(w))

    def sample(i):
        t = i / RATE
        v = 0.0
        for h in range(1, 13):
            v += math.sin(TAU * base * h * t + phases[h - 1]) * (1.0 / h) ** (1.7 - bright)
        pulse = 0.5 + 0.5 * math.sin(TAU * base * firing * t)
        throb = 0.5 + 0.5 * pulse * pulse
        return (v * throb * 0.3 + noise[i] * (0.6 + 0.8 * bright) * throb) * (0.7 + 0.3 * bright)

    return [sample(i) for i in range(RATE)]


def rev_up(seconds, seed):
    """An engine revved up and let fall back, for the start-up screen."""
    rng = random.Random(seed)
    growl = Lowpass(0.08)
    phase = 0.0
    out = []
    for i in range(int(seconds * RATE)):
        t = i / RATE
        x = t / seconds
        hz = ENGINE_HZ * (1 + 2.6 * math.sin(math.pi * min(1.0, x * 1.4)) ** 2)
        phase += TAU * hz / RATE
        v = sum(math.sin(phase * h + h) / h ** 1.1 for h in range(1, 10))
        pulse = 0.5 + 0.5 * math.sin(phase * 0.5)
        env = min(1.0, t / 0.05) * min(1.0, (seconds - t) / 0.4)
        out.append((v * 0.3 + growl(rng.uniform(-1, 1)) * 1.2) * (0.5 + 0.5 * pulse * pulse) * env)
    return out


def squeal():
    def f(t):
        phase = 1100 * t + 6.0 * math.sin(TAU * 7 * t) / TAU
        return math.sin(TAU * phase) * 0.6 + math.sin(TAU * phase * 1.5) * 0.15
    hiss_f = Lowpass(0.5)
    hiss = loop_noise(1.0, 21, lambda t, w: hiss_f(w))
    tone = render(1.0, f)
    return [a * 0.8 + b * 0.15 for a, b in zip(tone, hiss)]


def scrape():
    band, low = Lowpass(0.45), Lowpass(0.6)

    def shape(t, w):
        b = band(w)
        grit = 0.6 + 0.4 * abs(math.sin(TAU * 23 * t))
        return (b - low(b)) * grit * 2.4 + math.sin(TAU * 1900 * t) * 0.05 * grit
    return loop_noise(1.0, 5, shape)


def burn():
    band = Lowpass(0.2)
    return loop_noise(1.0, 9, lambda t, w: band(w) * (0.8 + 0.2 * math.sin(TAU * 13 * t)))


def thump(seconds, start_hz, end_hz, decay, noise_amount, seed):
    rng = random.Random(seed)
    low = Lowpass(0.06)
    phase = 0.0
    out = []
    for i in range(int(seconds * RATE)):
        t = i / RATE
        f = start_hz + (end_hz - start_hz) * min(1.0, t / seconds)
        phase += TAU * f / RATE
        body = math.sin(phase) * math.exp(-t * decay)
        out.append(body + low(rng.uniform(-1, 1)) * noise_amount * math.exp(-t * decay * 1.5))
    return out


def crash(seed):
    rng = random.Random(seed)
    low, mid = Lowpass(0.1), Lowpass(0.4)
    out = []
    for i in range(int(0.7 * RATE)):
        t = i / RATE
        w = rng.uniform(-1, 1)
        metal = sum(math.sin(TAU * f * t) for f in (410, 587, 893, 1231)) * 0.12
        out.append((low(w) * 2.5 + (mid(w) - low(w)) * 0.8 + metal) * math.exp(-t * 6))
    return out


def whoosh(seconds, seed, rise=1.0):
    rng = random.Random(seed)
    y = 0.0
    out = []
    for i in range(int(seconds * RATE)):
        t = i / RATE
        env = math.sin(math.pi * t / seconds)
        k = 0.03 + 0.35 * env * rise
        y += (rng.uniform(-1, 1) - y) * k
        out.append(y * env * 1.6)
    return out


# ---- buttons, pickups, the puzzle ---------------------------------------------


def click(hz, seconds=0.05):
    return render(seconds, lambda t: math.sin(TAU * hz * t) * math.exp(-t * 90)
                  + math.sin(TAU * hz * 2.01 * t) * 0.3 * math.exp(-t * 140))


def chime(tones, step, decay, wave_fn=math.sin):
    length = step * (len(tones) - 1) + 0.5
    def f(t):
        v = 0.0
        for k, tone in enumerate(tones):
            local = t - k * step
            if local >= 0:
                hz = note(tone)
                v += (wave_fn(TAU * hz * local) + 0.3 * math.sin(TAU * hz * 2 * local)) * math.exp(-local * decay)
        return v * 0.35
    return render(length, f)


def triangle(x):
    p = x / TAU
    return 4 * abs(p - math.floor(p + 0.5)) - 1


def main():
    global OUT
    if len(sys.argv) > 1:
        OUT = sys.argv[1]
    os.makedirs(OUT, exist_ok=True)
    write("engine_load", engine(1.0, 0.5, ENGINE_HZ, 1))
    write("engine_coast", engine(0.25, 0.5, ENGINE_HZ, 2))
    write("bike_engine_load", engine(0.9, 1.0, ENGINE_HZ * 1.5, 3))
    write("bike_engine_coast", engine(0.3, 1.0, ENGINE_HZ * 1.5, 4))
    write("engine_rev", engine(1.0, 0.5, ENGINE_HZ * 2, 5))
    write("car_race_intro", rev_up(2.4, 6))
    write("tyre_squeal", squeal())
    write("wall_scrape", scrape())
    write("nitro_burn", burn())
    write("impact", crash(7))
    write("rider_crash", crash(8))
    write("landing", thump(0.4, 80, 35, 11, 1.2, 13))
    write("boost", whoosh(0.9, 3, 1.2))
    write("booster_whoosh", whoosh(1.1, 4))
    write("stunt_whoosh_a", whoosh(0.8, 5, 0.8))
    write("stunt_whoosh_b", whoosh(1.0, 6, 1.3))
    write("stunt_whoosh_c", whoosh(1.2, 7, 1.0))
    write("button_click", click(1800))
    write("button_back", click(1100, 0.07))
    write("arrow_click", click(2400, 0.04))
    write("coin_pickup", chime([14, 19], 0.08, 9))
    write("tile_move", render(0.12, lambda t: triangle(TAU * (300 - 900 * t) * t) * math.exp(-t * 30) * 0.5))
    write("star_1", chime([12], 0.1, 8))
    write("star_2", chime([12, 16], 0.09, 8))
    write("star_3", chime([12, 16, 19], 0.09, 7))
    write("path_complete", chime([3, 7, 10, 15], 0.12, 5, triangle))
    write("hint_chime", chime([19, 15], 0.12, 7))
    write("score_coin", chime([17, 22], 0.07, 10))
    write("goal_win", chime([3, 7, 10, 15, 19], 0.14, 4, triangle))


if __name__ == "__main__":
    main()
