#!/usr/bin/env python3
"""Writes the game's sound clips into assets/Game/Sound from synthesized tones and noise:

    python3 assets-src/sound/generate_sounds.py

Effects are 16-bit mono WAV at 24000 Hz; the garage music is an MP3 encoded with `lame` (Debian package `lame`).
Every clip keeps the length the sound set was authored for: headless runs time non-looping sounds by the clip's
length, so a length changed here changes when a pooled source comes free. Loops (engines, water, music) are
built from whole cycles over the clip's length so they join without a click. The same run always writes the same
bytes (seeded noise)."""
import math
import pathlib
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 24000
OUT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "Game" / "Sound"
TAU = 2.0 * math.pi


def samples(seconds):
    return int(round(seconds * RATE))


def envelope(t, length, attack=0.005, release=0.05):
    """Linear attack and release inside a clip of `length` seconds."""
    a = min(1.0, t / attack) if attack > 0 else 1.0
    r = min(1.0, (length - t) / release) if release > 0 else 1.0
    return max(0.0, min(a, r))


def tone(freq, t, harmonics=((1, 1.0),)):
    return sum(amp * math.sin(TAU * freq * k * t) for k, amp in harmonics)


def periodic_noise(n, seed, smooth):
    """White noise through a one-pole low-pass, run twice round so the end joins the start."""
    rng = random.Random(seed)
    white = [rng.uniform(-1.0, 1.0) for _ in range(n)]
    out, y = [0.0] * n, 0.0
    for _ in range(2):
        for i in range(n):
            y += smooth * (white[i] - y)
            out[i] = y
    peak = max(abs(v) for v in out) or 1.0
    return [v / peak for v in out]


def engine(length, fundamental, roughness, seed):
    """A loop of a combustion engine: a buzzy fundamental (whole cycles per clip), its firing-rate throb and a
    little exhaust noise."""
    n = samples(length)
    f = round(fundamental * length) / length
    throb = round(fundamental / 4 * length) / length
    noise = periodic_noise(n, seed, 0.2)
    partials = ((1, 1.0), (2, 0.55), (3, 0.35), (4, 0.2), (5, 0.12))
    out = []
    for i in range(n):
        t = i / RATE
        body = tone(f, t, partials) / 2.2
        pulse = 0.75 + 0.25 * math.sin(TAU * throb * t)
        out.append(0.7 * (body * pulse + roughness * noise[i]))
    return out


def beep(length, freq, level=0.8):
    return [level * envelope(i / RATE, length, 0.004, length * 0.6) * tone(freq, i / RATE, ((1, 1.0), (2, 0.2)))
            for i in range(samples(length))]


def notes(length, sequence, level=0.7, decay=6.0):
    """Struck notes (start in seconds, frequency) ringing out to the clip's end."""
    out = [0.0] * samples(length)
    for start, freq in sequence:
        for i in range(samples(start), len(out)):
            t = i / RATE - start
            out[i] += level * math.exp(-decay * t) * min(1.0, t / 0.003) * tone(freq, t, ((1, 1.0), (2, 0.3), (3, 0.1)))
    fade = samples(0.02)
    for i in range(fade):
        out[-1 - i] *= i / fade
    return out


def whoosh(length, seed, start_smooth, end_smooth, level=0.8):
    """Noise whose brightness sweeps from `start_smooth` to `end_smooth` (one-pole coefficients)."""
    rng = random.Random(seed)
    out, y, n = [], 0.0, samples(length)
    for i in range(n):
        k = start_smooth + (end_smooth - start_smooth) * i / n
        y += k * (rng.uniform(-1.0, 1.0) - y)
        out.append(level * 2.5 * y * envelope(i / RATE, length, 0.05, 0.25))
    return out


def landing(length, seed):
    rng = random.Random(seed)
    out, y = [], 0.0
    for i in range(samples(length)):
        t = i / RATE
        thud = math.sin(TAU * (90.0 * t - 60.0 * t * t)) * math.exp(-12.0 * t)
        y += 0.3 * (rng.uniform(-1.0, 1.0) - y)
        out.append(0.9 * envelope(t, length, 0.002, 0.05) * (0.8 * thud + 0.5 * y * math.exp(-25.0 * t)))
    return out


def water(length, seed):
    """Churning water: low noise with bubbles (short rising blips) at seeded places."""
    n = samples(length)
    out = [0.5 * v for v in periodic_noise(n, seed, 0.05)]
    rng = random.Random(seed + 1)
    for _ in range(12):
        at, freq = rng.randrange(0, n - samples(0.06)), rng.uniform(300.0, 700.0)
        for j in range(samples(0.05)):
            t = j / RATE
            out[at + j] += 0.35 * math.sin(TAU * freq * (1 + 8 * t) * t) * math.exp(-60.0 * t)
    return out


def servo(length):
    out = []
    for i in range(samples(length)):
        t = i / RATE
        f = 380.0 + 260.0 * t / length
        out.append(0.45 * envelope(t, length, 0.02, 0.08) * tone(f, t, ((1, 1.0), (2, 0.5), (3, 0.25))))
    return out


def music(length):
    """A four-chord loop: a bass note per chord and an arpeggio in eighths, whole cycles per note."""
    chords = [(73.42, (146.83, 185.0, 220.0)), (87.31, (174.61, 220.0, 261.63)),
              (98.0, (196.0, 246.94, 293.66)), (82.41, (164.81, 196.0, 246.94))]
    n, bar = samples(length), length / len(chords)
    out = [0.0] * n
    for c, (bass, arp) in enumerate(chords):
        for i in range(samples(c * bar), samples((c + 1) * bar)):
            t = i / RATE - c * bar
            out[i] += 0.3 * math.sin(TAU * bass * t) * envelope(t, bar, 0.01, 0.05)
            step = int(t / (bar / 8))
            ts = t - step * bar / 8
            out[i] += 0.18 * math.sin(TAU * arp[step % 3] * 2 * ts) * math.exp(-8.0 * ts)
    return out


CLIPS = {
    "ButtonClick": lambda: beep(0.08, 1800.0, 0.6),
    "RewardBurst": lambda: notes(0.6, [(0.0, 987.77), (0.08, 1318.51), (0.16, 1975.53)]),
    "PurchaseSuccess": lambda: notes(0.5, [(0.0, 1046.5), (0.1, 1318.51), (0.2, 1567.98)]),
    "CountDownTick": lambda: beep(0.25, 880.0),
    "CountDownGo": lambda: beep(0.6, 1760.0),
    "RaceWon": lambda: notes(1.5, [(0.0, 523.25), (0.15, 659.25), (0.3, 783.99), (0.45, 1046.5), (0.75, 1046.5)],
                             0.5, 3.0),
    "Nitrogen": lambda: whoosh(0.8, 6, 0.05, 0.6),
    "EngineIdle": lambda: engine(1.0, 48.0, 0.15, 9),
    "EngineRun": lambda: engine(1.0, 110.0, 0.2, 10),
    "EngineNitrogen": lambda: engine(1.0, 150.0, 0.45, 11),
    "Landing": lambda: landing(0.3, 12),
    "InAir": lambda: whoosh(2.0, 16, 0.02, 0.08, 0.6),
    "WaterAndMud": lambda: water(1.0, 18),
    "WheelResize": lambda: servo(0.5),
}
MP3_CLIPS = {"GarageMusic": lambda: music(4.0)}


def write_wav(path, values):
    frames = b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, v)) * 32000))) for v in values)
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def main():
    for name, make in CLIPS.items():
        write_wav(OUT / f"{name}.wav", make())
    lame = shutil.which("lame")
    if not lame:
        sys.exit("generate_sounds: the MP3 clips need the `lame` encoder (apt-get install lame)")
    with tempfile.TemporaryDirectory() as tmp:
        for name, make in MP3_CLIPS.items():
            wav = pathlib.Path(tmp) / f"{name}.wav"
            write_wav(wav, make())
            subprocess.run([lame, "--quiet", "-m", "m", "-b", "64", "--noreplaygain", str(wav),
                            str(OUT / f"{name}.mp3")], check=True)


if __name__ == "__main__":
    main()
