#!/usr/bin/env python3
"""Checks what the windowed game sent to SDL's disk audio device (32-bit float mono samples) against the tones of
the generated clips (assets-src/sound/generate_sounds.py): the named sounds were heard, and the stream is not
mostly silence.

    check_sound.py FILE.raw RATE SOUND[@end]...

SOUND is one of the names of TONES; a sound is heard when, in some fifth of a second, its tone is loud and stands
well above its neighbouring frequencies (a tone, not the broad noise of nitrogen or wind). With @end the run stopped
just after the moment the sound plays: it must be heard in the stream's last seconds and nowhere before."""
import array
import math
import sys

HEARD = 0.02  # amplitude of the tone in a window (full scale 1)
STANDS_OUT = 4.0  # times the amplitude at each of the neighbouring frequencies
NEIGHBOURS = (0.75, 0.85, 1.15, 1.3)  # 15 to 30 % below and above
SILENT = 0.005  # RMS below which a window counts as silence
END = 2.5  # seconds at the stream's end that hold a sound checked with @end

# The clip's main frequency, the clip it stands for, the neighbouring frequencies (as factors) its tone must stand
# above and how loud it must be.
TONES = {
    "engine": (110.0, "EngineRun", NEIGHBOURS, HEARD),
    "countdown": (880.0, "CountDownTick", NEIGHBOURS, HEARD),
    "go": (1760.0, "CountDownGo", NEIGHBOURS, HEARD),
    "coins": (1318.51, "RewardBurst", NEIGHBOURS, HEARD),
    "garage": (370.0, "GarageMusic (MP3)", NEIGHBOURS, HEARD),
    # The thud of a landing car sweeps down from 90 Hz and is loudest near 80: only the frequencies below it are
    # quiet, since the sweep's start and the running engine (110 Hz) lie just above. The engine's own throb puts
    # about 0.03 at 82 Hz, so the thud must be far louder than that.
    "landing": (80.0, "Landing", (0.5, 0.6, 0.75), 0.1),
}


def amplitude(x, freq, rate):
    """Goertzel: the amplitude of `freq` in the Hann-windowed samples `x`."""
    k = 2.0 * math.cos(2.0 * math.pi * freq / rate)
    s1 = s2 = 0.0
    for v in x:
        s1, s2 = v + k * s1 - s2, s1
    return 4.0 * math.sqrt(max(s1 * s1 + s2 * s2 - k * s1 * s2, 0.0)) / len(x)


def hann(x):
    n = len(x)
    return [v * (0.5 - 0.5 * math.cos(2.0 * math.pi * i / n)) for i, v in enumerate(x)]


def main():
    path, rate, wanted = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
    samples = array.array("f")
    with open(path, "rb") as f:
        samples.frombytes(f.read())
    window, hop = rate // 5, rate // 10
    windows = [samples[i:i + window] for i in range(0, len(samples) - window + 1, hop)]
    if not windows:
        sys.exit(f"{path}: no sound was written")
    loud = sum(1 for w in windows if math.sqrt(sum(v * v for v in w[::8]) / len(w[::8])) > SILENT)
    failed = False
    print(f"{path}: {len(samples) / rate:.1f} s, {100.0 * loud / len(windows):.0f} % of it not silent")
    if loud < len(windows) // 2:
        print(f"{path}: mostly silent")
        failed = True
    length = len(samples) / rate
    for wanted_name in wanted:
        name, _, when = wanted_name.partition("@")
        freq, clip, neighbours, level = TONES[name]
        best, at, times = 0.0, 0, []
        for i, w in enumerate(windows):
            h = hann(w)
            a = amplitude(h, freq, rate)
            if a < level:
                continue
            if a >= STANDS_OUT * max(amplitude(h, freq * k, rate) for k in neighbours):
                times.append(i * hop / rate)
                if a > best:
                    best, at = a, i
        heard = bool(times)
        line = (f"{name} ({clip}, {freq:.0f} Hz): {'heard' if heard else 'NOT heard'}, "
                f"peak {best:.3f} at {at * hop / rate:.1f} s")
        if when == "end":
            early = [t for t in times if t + window / rate < length - END]
            if early:
                line += f"; NOT at the end only: also at {', '.join(f'{t:.1f}' for t in early)} s"
            elif heard:
                line += f"; at the end (last {END:.1f} s)"
            heard = heard and not early
        print(line)
        failed |= not heard
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
