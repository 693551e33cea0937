#!/usr/bin/env python3
"""Checks the windowed run's screenshots: none is blank, the player's car covers 2-25 % of each race frame with
its middle in the lower middle of the picture, the garage car a larger share in the upper part, two map sets
give two different skies, the water the car drives through on level 6 mirrors it at the highest quality level and
not at the lowest, and the mud of level 16 keeps the tracks of its wheels.

    check_screenshots.py DIR

DIR holds start.png, level1-mid.png, level1-result.png, garage.png, level6-mid.png, level6-mid-low.png (the same
frame at the lowest quality level), level16-mid.png, race-display.png and result-form.png, and for the race and
garage frames the masks of the player's car (start-car.png, ..., garage-car.png) that --screenshot-mask writes
(tests/window/run writes them all). The race display, the result form and the garage must show text where their
title labels lie. tap-shown.png shows the daily reward form; tap-hit.png and tap-miss.png the same moment after a
click on its collect button and beside it: only the first closes the form.

    check_screenshots.py --tap-places PNG

prints where to click the collect button drawn in PNG, and a place beside it (X,Y in window pixels, one a line)."""
import pathlib
import struct
import sys
import zlib


def read_png(path):
    """RGB(A) 8-bit PNGs as written by the game: (width, height, channels, rows of bytes)."""
    data = path.read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour not in (2, 6):
                raise ValueError(f"{path}: only 8-bit RGB or RGBA")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev, at = [], bytearray(stride), 0
    for _ in range(height):
        kind = raw[at]
        line = bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return width, height, channels, rows


def pixels(image):
    width, height, channels, rows = image
    for y, row in enumerate(rows):
        for x in range(width):
            yield x, y, row[x * channels], row[x * channels + 1], row[x * channels + 2]


def not_blank(name, image):
    values = [(r, g, b) for _, _, r, g, b in pixels(image)]
    lum = [0.3 * r + 0.59 * g + 0.11 * b for r, g, b in values]
    mean = sum(lum) / len(lum)
    spread = (sum((v - mean) ** 2 for v in lum) / len(lum)) ** 0.5
    colours = len(set(values))
    ok = spread > 8 and colours > 64
    print(f"{name}: luminance spread {spread:.1f}, {colours} colours: {'drawn' if ok else 'BLANK'}")
    return ok


def player_car(name, mask, share_range=(0.02, 0.25), rows=(0.45, 1.0)):
    """The player's car from the run's mask (white where the car is the nearest surface): its share of the frame
    and its middle (within `rows`, as fractions of the height from the top)."""
    width, height = mask[0], mask[1]
    hits = [(x, y) for x, y, r, g, b in pixels(mask) if r > 128]
    share = len(hits) / (width * height)
    if not hits:
        print(f"{name}: no car pixels")
        return False
    cx = sum(x for x, _ in hits) / len(hits) / width
    cy = sum(y for _, y in hits) / len(hits) / height
    ok = share_range[0] <= share <= share_range[1] and 0.25 <= cx <= 0.75 and rows[0] <= cy <= rows[1]
    print(f"{name}: player's car covers {share * 100:.1f} %, middle at x {cx:.2f}, y {cy:.2f} from the top: "
          f"{'ok' if ok else 'WRONG'}")
    return ok


def sky(image):
    width, _, channels, rows = image
    samples = [tuple(rows[y][x * channels:x * channels + 3]) for y in range(0, 8) for x in range(0, width, 8)]
    samples.sort()
    return samples[len(samples) // 2]


FORMS = pathlib.Path(__file__).resolve().parents[2] / "assets/Game/UI/Form"


def label_rect(form, path, width, height):
    """Screen rectangle (left, top, right, bottom; y from the top) of a form's element down its path, laid out as
    the form's canvas scaler does (reference 1080 x 1920, matched halfway), anchors and pivots included."""
    import json
    import math
    node = json.loads((FORMS / (form + ".prefab")).read_text())
    scale = 2 ** ((math.log2(width / 1080) + math.log2(height / 1920)) / 2)
    # Parent rectangle in canvas units, y up.
    left, bottom, w, h = 0.0, 0.0, width / scale, height / scale
    for name in path.split("/"):
        node = next(c for c in node.get("children", []) if c["name"] == name)
        f = next(c["fields"] for c in node["components"] if c["type"] == "RectTransform")
        amin, amax = f.get("anchorMin", [0.5, 0.5]), f.get("anchorMax", [0.5, 0.5])
        pos, size, pivot = f.get("anchoredPosition", [0, 0]), f.get("sizeDelta", [100, 100]), f.get("pivot", [0.5, 0.5])
        x0, x1 = left + amin[0] * w, left + amax[0] * w
        y0, y1 = bottom + amin[1] * h, bottom + amax[1] * h
        cw, ch = x1 - x0 + size[0], y1 - y0 + size[1]
        px = x0 + (x1 - x0) * pivot[0] + pos[0]
        py = y0 + (y1 - y0) * pivot[1] + pos[1]
        left, bottom, w, h = px - cw * pivot[0], py - ch * pivot[1], cw, ch
    return (int(left * scale), int(height - (bottom + h) * scale), int((left + w) * scale), int(height - bottom * scale))


def text_drawn(name, image, form, path):
    """Text is drawn where the label lies: light glyph pixels over a darker ground, neither empty nor flat."""
    width, height, channels, rows = image
    x0, y0, x1, y1 = label_rect(form, path, width, height)
    lum, where = [], []
    for y in range(max(0, y0), min(height, y1)):
        row = rows[y]
        for x in range(max(0, x0), min(width, x1)):
            r, g, b = row[x * channels:x * channels + 3]
            lum.append(0.3 * r + 0.59 * g + 0.11 * b)
            where.append(x)
    # The labels are white on whatever lies behind them: glyph pixels stand out from the region's middle value.
    middle = sorted(lum)[len(lum) // 2] if lum else 0
    glyphs = [x for v, x in zip(lum, where) if v > 215 and v > middle + 30]
    bright = len(glyphs) / max(1, len(lum))
    # Centred labels: the glyphs' middle lies near the rectangle's.
    centred = bool(glyphs) and abs(sum(glyphs) / len(glyphs) - (x0 + x1) / 2) < (x1 - x0) * 0.1
    ok = 0.04 < bright < 0.6 and centred
    print(f"{name}: {form} {path} at {x0},{y0}-{x1},{y1}: {bright * 100:.0f} % glyph pixels over a ground of "
          f"{middle:.0f}: {'text drawn' if ok else 'NO TEXT'}")
    return ok


def luminance_spread(values):
    lum = [0.3 * r + 0.59 * g + 0.11 * b for r, g, b in values]
    mean = sum(lum) / len(lum)
    return (sum((v - mean) ** 2 for v in lum) / len(lum)) ** 0.5


def car_box(car):
    hits = [(x, y) for x, y, r, g, b in pixels(car) if r > 128]
    if not hits:
        return None
    return min(x for x, _ in hits), max(x for x, _ in hits), min(y for _, y in hits), max(y for _, y in hits)


def tracks(image, car):
    """Behind the car (below it in the picture, past its shadow) the mud holds a dark track on each side of the
    car's middle: in most rows the darkest pixel of each side is well below the row's median."""
    box = car_box(car)
    if not box:
        print("tracks: no car pixels")
        return False
    width, height, channels, rows = image
    x0, x1, y0, y1 = box
    middle, tall = (x0 + x1) // 2, y1 - y0
    band = range(y1 + tall // 3, min(height, y1 + tall + tall // 3))
    reach = x1 - x0
    tracked = 0
    for y in band:
        row = rows[y]
        lum = [0.3 * row[x * channels] + 0.59 * row[x * channels + 1] + 0.11 * row[x * channels + 2]
               for x in range(max(0, x0 - reach), min(width, x1 + reach))]
        median = sorted(lum)[len(lum) // 2]
        half = middle - max(0, x0 - reach)
        if min(lum[:half]) < 0.7 * median and min(lum[half:]) < 0.7 * median:
            tracked += 1
    ok = len(band) > 0 and tracked >= len(band) // 2
    print(f"mud behind the car: a dark track on both sides in {tracked} of {len(band)} rows: "
          f"{'tracks' if ok else 'NO TRACKS'}")
    return ok


def reflection(high, low, car):
    """The water just below the car (as tall as the car) holds its mirror image at the highest quality level: a
    picture with structure, unlike the plain water of the lowest level at the same moment."""
    height = car[1]
    box = car_box(car)
    if not box:
        print("reflection: no car pixels")
        return False
    x0, x1, y0, y1 = box
    bottom = min(height, y1 + 1 + (y1 - y0))

    def region(image):
        _, _, channels, rows = image
        return [tuple(rows[y][x * channels:x * channels + 3]) for y in range(y1 + 1, bottom) for x in range(x0, x1 + 1)]

    above, plain = region(high), region(low)
    if not above:
        print("reflection: the car is at the bottom of the picture")
        return False
    spread_high, spread_low = luminance_spread(above), luminance_spread(plain)
    difference = sum(abs(a - b) for p, q in zip(above, plain) for a, b in zip(p, q)) / (3 * len(above))
    ok = spread_high > 2 * spread_low + 5 and difference > 12
    print(f"water below the car: luminance spread {spread_high:.1f} at the highest quality level, {spread_low:.1f} at "
          f"the lowest, mean difference {difference:.1f}: {'mirrored' if ok else 'NO REFLECTION'}")
    return ok


def green(r, g, b):
    """The face colour of the daily reward's collect button (the generated art's green), not the scene's greens."""
    return g > 150 and g > r + 60 and g > b + 40


def button_face(image):
    """The largest patch of the button's green on screen, as it is drawn: (left, top, right, bottom) inclusive,
    or None."""
    width, height, channels, rows = image
    seen, best = set(), None
    for y in range(height):
        row = rows[y]
        for x in range(width):
            if (x, y) in seen or not green(*row[x * channels:x * channels + 3]):
                continue
            stack, patch = [(x, y)], []
            seen.add((x, y))
            while stack:
                px, py = stack.pop()
                patch.append((px, py))
                for nx, ny in ((px + 1, py), (px - 1, py), (px, py + 1), (px, py - 1)):
                    if 0 <= nx < width and 0 <= ny < height and (nx, ny) not in seen and \
                            green(*rows[ny][nx * channels:nx * channels + 3]):
                        seen.add((nx, ny))
                        stack.append((nx, ny))
            if not best or len(patch) > len(best):
                best = patch
    if not best or len(best) < 400:
        return None
    return (min(x for x, _ in best), min(y for _, y in best), max(x for x, _ in best), max(y for _, y in best))


def tap_places(path):
    """Where to click on the button found in the PNG, and a place off it: on the panel, one face height to the
    left of the face. Printed as X,Y (window pixels, y down) on two lines."""
    face = button_face(read_png(pathlib.Path(path)))
    if not face:
        sys.exit(f"{path}: no button face found")
    x0, y0, x1, y1 = face
    print(f"{(x0 + x1) // 2},{(y0 + y1) // 2}")
    print(f"{max(0, x0 - (y1 - y0))},{(y0 + y1) // 2}")


def green_share(image, box):
    width, height, channels, rows = image
    x0, y0, x1, y1 = box
    hits = sum(1 for y in range(y0, y1 + 1) for x in range(x0, x1 + 1)
               if green(*rows[y][x * channels:x * channels + 3]))
    return hits / ((x1 - x0 + 1) * (y1 - y0 + 1))


def tapped(shown, after_hit, after_miss):
    """The click on the face closed the form (its face is gone from its place); the click beside it left the form
    as it was (the face still fills its place)."""
    face = button_face(shown)
    if not face:
        print("collect button: not drawn before the clicks")
        return False
    drawn, hit, miss = green_share(shown, face), green_share(after_hit, face), green_share(after_miss, face)
    ok = hit < 0.1 and miss > 0.95 * drawn
    print(f"collect button drawn at {face[0]},{face[1]}-{face[2]},{face[3]} ({drawn * 100:.0f} % of it green); "
          f"after the click on it {hit * 100:.0f} %, after the click beside it {miss * 100:.0f} %: "
          f"{'the button took its click, and only its own' if ok else 'WRONG'}")
    return ok


def main(folder):
    folder = pathlib.Path(folder)
    shots = {n: read_png(folder / (n + ".png"))
             for n in ("start", "level1-mid", "level1-result", "garage", "level6-mid", "level6-mid-low",
                       "level16-mid", "race-display", "result-form", "tap-shown", "tap-hit", "tap-miss")}
    ok = all([not_blank(n, img) for n, img in shots.items()])
    masks = {n: read_png(folder / (n + "-car.png")) for n in ("start", "level1-mid", "level6-mid", "level16-mid")}
    ok = all([player_car(n, masks[n]) for n in masks]) and ok
    # The garage shows its car large, in the upper part of the screen that the garage lists leave free.
    ok = player_car("garage", read_png(folder / "garage-car.png"), (0.08, 0.5), (0.2, 0.6)) and ok
    ok = text_drawn("race-display", shots["race-display"], "RaceForm", "TopPanel/Root/LevelText") and ok
    ok = text_drawn("result-form", shots["result-form"], "NormalRaceEvaluationForm", "Title") and ok
    ok = text_drawn("result-form", shots["result-form"], "NormalRaceEvaluationForm", "Skip") and ok
    ok = text_drawn("garage", shots["garage"], "GarageForm", "Tabs/Cars/Label") and ok
    ok = tapped(shots["tap-shown"], shots["tap-hit"], shots["tap-miss"]) and ok
    sky1, sky6 = sky(shots["level1-mid"]), sky(shots["level6-mid"])
    distance = sum((a - b) ** 2 for a, b in zip(sky1, sky6)) ** 0.5
    different = distance > 30
    print(f"sky level 1 {sky1}, level 6 {sky6}: {'different' if different else 'THE SAME'}")
    mirrored = reflection(shots["level6-mid"], shots["level6-mid-low"], masks["level6-mid"])
    muddy = tracks(shots["level16-mid"], masks["level16-mid"])
    return 0 if ok and different and mirrored and muddy else 1


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--tap-places":
        tap_places(sys.argv[2])
    else:
        sys.exit(main(sys.argv[1]))
