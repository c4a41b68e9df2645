#!/usr/bin/env python3
"""Synthesises the game's sounds as WAV files (16-bit mono, 22050 Hz).

Standard library only (wave + math), so it runs on any machine with python3:
    scripts/make_sounds.py [output folder, default assets/sounds]
The same seed gives the same files. Pops are kept quiet (peak 0.15) because
up to six of them sound at once in the game.
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 22050


def env(t, attack, decay):
    """Fast rise, exponential fall."""
    if t < attack:
        return t / attack
    return math.exp(-(t - attack) / decay)


def normalise(samples, peak):
    top = max(abs(s) for s in samples) or 1.0
    return [s * peak / top for s in samples]


def pop(freq, peak, seed):
    rng = random.Random(seed)
    n = int(RATE * 0.09)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        f = freq * (1.0 + 1.5 * math.exp(-t / 0.01))  # a quick downward chirp
        phase += 2 * math.pi * f / RATE
        tone = math.sin(phase) * env(t, 0.001, 0.018)
        click = (rng.random() * 2 - 1) * env(t, 0.0005, 0.004)
        out.append(0.7 * tone + 0.5 * click)
    return normalise(out, peak)


def sizzle(seconds, peak, seed):
    rng = random.Random(seed)
    out, low = [], 0.0
    for i in range(int(RATE * seconds)):
        t = i / RATE
        noise = rng.random() * 2 - 1
        low += 0.35 * (noise - low)       # soften the hiss a little
        crackle = (rng.random() * 2 - 1) if rng.random() < 0.02 else 0.0
        shape = min(1.0, t / 0.03) * math.exp(-t / (seconds * 0.45))
        out.append((0.6 * (noise - low) + 0.8 * crackle) * shape)
    return normalise(out, peak)


def thud(peak, seed):
    rng = random.Random(seed)
    out, phase = [], 0.0
    for i in range(int(RATE * 0.35)):
        t = i / RATE
        f = 60 + 90 * math.exp(-t / 0.05)
        phase += 2 * math.pi * f / RATE
        body = math.sin(phase) * env(t, 0.002, 0.09)
        hit = (rng.random() * 2 - 1) * env(t, 0.001, 0.012)
        out.append(body + 0.6 * hit)
    return normalise(out, peak)


def rattle(seconds, peak, seed):
    """Kernels pouring: many tiny clicks, thick in the middle."""
    rng = random.Random(seed)
    n = int(RATE * seconds)
    out = [0.0] * n
    for _ in range(260):
        start = int(abs(rng.gauss(0.45, 0.22)) * n) % n
        freq = rng.uniform(1800, 4200)
        amp = rng.uniform(0.3, 1.0)
        for k in range(min(220, n - start)):
            t = k / RATE
            out[start + k] += amp * math.sin(2 * math.pi * freq * t) * math.exp(-t / 0.002)
    return normalise(out, peak)


def tone(notes, peak, decay=0.2, harmonics=(1.0, 0.3, 0.1)):
    """notes: (frequency, start s, length s)."""
    end = max(s + l for _, s, l in notes)
    n = int(RATE * (end + 0.05))
    out = [0.0] * n
    for freq, start, length in notes:
        s0 = int(start * RATE)
        for k in range(int(length * RATE)):
            if s0 + k >= n:
                break
            t = k / RATE
            v = sum(a * math.sin(2 * math.pi * freq * (h + 1) * t) for h, a in enumerate(harmonics))
            fade = min(1.0, (length - t) / 0.02)  # no click at the note's end
            out[s0 + k] += v * env(t, 0.004, decay) * fade
    return normalise(out, peak)


def plop(peak):
    out, phase = [], 0.0
    for i in range(int(RATE * 0.12)):
        t = i / RATE
        f = 520 - 220 * (t / 0.12)
        phase += 2 * math.pi * f / RATE
        out.append(math.sin(phase) * env(t, 0.003, 0.03))
    return normalise(out, peak)


def write_wav(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32767)) for s in samples))


C5, E5, G5, C6 = 523.25, 659.25, 783.99, 1046.5
SOUNDS = {
    "KernelPop1": lambda: pop(900, 0.15, 1),
    "KernelPop2": lambda: pop(1150, 0.12, 2),
    "KernelPop3": lambda: pop(1400, 0.14, 3),
    "KernelPop4": lambda: pop(1750, 0.10, 4),
    "OilSplash": lambda: sizzle(0.6, 0.35, 5),
    "DebuffHit": lambda: thud(0.6, 6),
    "RefillPour": lambda: rattle(0.9, 0.35, 7),
    "TrayFill": lambda: plop(0.25),
    "CoinFly": lambda: tone([(1318.5, 0, 0.08), (1975.5, 0.06, 0.22)], 0.3, decay=0.1),
    "ButtonTap": lambda: tone([(740, 0, 0.05)], 0.3, decay=0.015),
    "LevelWin": lambda: tone([(C5, 0, 0.16), (E5, 0.13, 0.16), (G5, 0.26, 0.16), (C6, 0.39, 0.5)], 0.35),
    "LevelFail": lambda: tone([(392.0, 0, 0.28), (370.0, 0.25, 0.28), (349.2, 0.5, 0.28), (329.6, 0.75, 0.6)], 0.3,
                              decay=0.35, harmonics=(1.0, 0.5, 0.25, 0.12)),
}


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets", "sounds")
    os.makedirs(out, exist_ok=True)
    for name, make in SOUNDS.items():
        path = os.path.join(out, name + ".wav")
        write_wav(path, make())
        print("wrote", path)


if __name__ == "__main__":
    main()
