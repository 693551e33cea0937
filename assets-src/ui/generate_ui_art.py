#!/usr/bin/env python3
"""Draws the interface's art and dresses the forms with it (standard library only; run by hand, output committed):

    python3 assets-src/ui/generate_ui_art.py

- assets/Game/UI/Sprites/Common/Atlas.png: the shared art packed into one atlas, one `<Name>.sprite` per region
  (panels and buttons carry the borders a sliced image keeps);
- assets/Game/UI/Sprites/Car|Wheels|Parts/<Icon>.png: the icons the garage, the ready screen and the daily reward
  load by the tables' names; Flag/<Map>.png: the map flags;
- the form templates under assets/Game/UI/Form: each image named in DRESS gets its sprite (and white where the art
  brings its own colours), titles and labels are centred.
Shapes are signed distances sampled 4 times a pixel, so edges are smooth at any size the forms show them."""
import json
import math
import pathlib
import struct
import zlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
SPRITES = ROOT / "assets/Game/UI/Sprites"
FORMS = ROOT / "assets/Game/UI/Form"
STORE = "Assets/Game/UI/Sprites/"


def write_png(path, w, h, rgba):
    raw = b"".join(b"\x00" + bytes(rgba[y * w * 4:(y + 1) * w * 4]) for y in range(h))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)) +
                     chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


# Signed distances (negative inside), in pixels.
def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def box(cx, cy, hw, hh, r=0.0):
    def d(x, y):
        qx, qy = abs(x - cx) - hw + r, abs(y - cy) - hh + r
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r
    return d


def polygon(points):
    def d(x, y):
        best, inside = 1e9, False
        n = len(points)
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            ex, ey = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * ex + (y - ay) * ey) / (ex * ex + ey * ey)))
            best = min(best, math.hypot(x - ax - ex * t, y - ay - ey * t))
            if (ay > y) != (by > y) and x < ax + (y - ay) * ex / ey:
                inside = not inside
        return -best if inside else best
    return d


def union(*ds):
    return lambda x, y: min(d(x, y) for d in ds)


def minus(a, b):
    return lambda x, y: max(a(x, y), -b(x, y))


def star_points(cx, cy, r1, r2, n=5, turn=-90):
    pts = []
    for i in range(n * 2):
        a = math.radians(turn + i * 180 / n)
        r = r1 if i % 2 == 0 else r2
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


class Canvas:
    """An RGBA picture, y down; layers painted over each other with a shape's coverage."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [0.0] * (w * h * 4)

    def paint(self, shape, colour, alpha=1.0, shade=None):
        samples = ((0.25, 0.25), (0.75, 0.25), (0.25, 0.75), (0.75, 0.75))
        for y in range(self.h):
            for x in range(self.w):
                cover = 0.0
                for sx, sy in samples:
                    if shape(x + sx, y + sy) <= 0:
                        cover += 0.25
                if cover == 0:
                    continue
                c = shade(x + 0.5, y + 0.5) if shade else colour
                a = cover * alpha * (c[3] if len(c) > 3 else 1.0)
                i = (y * self.w + x) * 4
                da = self.px[i + 3]
                out = a + da * (1 - a)
                for k in range(3):
                    self.px[i + k] = (c[k] * a + self.px[i + k] * da * (1 - a)) / out if out > 0 else 0
                self.px[i + 3] = out

    def bytes(self):
        return [max(0, min(255, int(round(v * 255)))) for v in self.px]


def vgrad(top, bottom, h):
    return lambda x, y: tuple(top[k] + (bottom[k] - top[k]) * (y / h) for k in range(3))


WHITE, DARK = (1, 1, 1), (0.1, 0.1, 0.14)
GOLD, GOLD_DARK, GOLD_LIGHT = (1.0, 0.78, 0.16), (0.85, 0.5, 0.05), (1.0, 0.93, 0.55)
BLUE, BLUE_DARK, BLUE_LIGHT = (0.35, 0.8, 1.0), (0.1, 0.45, 0.85), (0.8, 0.97, 1.0)


def art_panel(s=96):
    c = Canvas(s, s)
    c.paint(box(s / 2, s / 2 + 2, s / 2 - 2, s / 2 - 4, 24), (0, 0, 0), 0.35)
    c.paint(box(s / 2, s / 2, s / 2 - 2, s / 2 - 4, 24), None, shade=vgrad((1, 1, 1), (0.84, 0.86, 0.9), s))
    c.paint(minus(box(s / 2, s / 2, s / 2 - 2, s / 2 - 4, 24), box(s / 2, s / 2, s / 2 - 6, s / 2 - 8, 20)),
            (1, 1, 1), 0.5)
    return c, (32, 32, 32, 32)


def art_button(s=96):
    c = Canvas(s, s)
    c.paint(box(s / 2, s / 2 + 4, s / 2 - 2, s / 2 - 6, 26), (0.55, 0.55, 0.6))
    c.paint(box(s / 2, s / 2 - 2, s / 2 - 2, s / 2 - 8, 26), None, shade=vgrad((1, 1, 1), (0.86, 0.86, 0.88), s))
    c.paint(box(s / 2, s * 0.3, s / 2 - 12, s * 0.12, 10), (1, 1, 1), 0.45)
    return c, (34, 36, 34, 32)


def art_bar(s=48):
    c = Canvas(s, s)
    c.paint(box(s / 2, s / 2, s / 2 - 1, s / 2 - 6, s / 2 - 7), None, shade=vgrad((1, 1, 1), (0.8, 0.8, 0.82), s))
    c.paint(box(s / 2, s * 0.35, s / 2 - 8, 3, 3), (1, 1, 1), 0.5)
    return c, (20, 16, 20, 16)


def art_round(s=96):
    c = Canvas(s, s)
    c.paint(circle(s / 2, s / 2 + 3, s / 2 - 4), (0.5, 0.5, 0.55))
    c.paint(circle(s / 2, s / 2 - 1, s / 2 - 5), None, shade=vgrad((1, 1, 1), (0.85, 0.85, 0.88), s))
    return c, None


def art_coin(s=96):
    c = Canvas(s, s)
    c.paint(circle(s / 2, s / 2 + 3, s / 2 - 4), GOLD_DARK)
    c.paint(circle(s / 2, s / 2, s / 2 - 5), None, shade=vgrad(GOLD_LIGHT, GOLD, s))
    c.paint(minus(circle(s / 2, s / 2, s / 2 - 14), circle(s / 2, s / 2, s / 2 - 19)), GOLD_DARK, 0.7)
    c.paint(polygon(star_points(s / 2, s / 2, s * 0.22, s * 0.09)), GOLD_DARK)
    return c, None


def art_diamond(s=96):
    c = Canvas(s, s)
    top, mid, bot = s * 0.2, s * 0.4, s * 0.88
    outline = [(s * 0.28, top), (s * 0.72, top), (s * 0.92, mid), (s / 2, bot), (s * 0.08, mid)]
    c.paint(polygon(outline), BLUE_DARK)
    inner = [(s * 0.3, top + 4), (s * 0.7, top + 4), (s * 0.86, mid), (s / 2, bot - 8), (s * 0.14, mid)]
    c.paint(polygon(inner), None, shade=vgrad(BLUE_LIGHT, BLUE, s))
    c.paint(polygon([(s * 0.3, top + 4), (s * 0.7, top + 4), (s * 0.86, mid), (s * 0.14, mid)]), BLUE_LIGHT, 0.8)
    c.paint(polygon([(s * 0.36, mid), (s * 0.64, mid), (s / 2, bot - 8)]), (1, 1, 1), 0.35)
    return c, None


def art_star(s=96):
    c = Canvas(s, s)
    c.paint(polygon(star_points(s / 2, s / 2 + 4, s * 0.46, s * 0.2)), GOLD_DARK)
    c.paint(polygon(star_points(s / 2, s / 2 + 1, s * 0.42, s * 0.18)), None, shade=vgrad(GOLD_LIGHT, GOLD, s))
    return c, None


def art_hand(s=128):
    c = Canvas(s, s)
    finger = box(s * 0.42, s * 0.3, s * 0.07, s * 0.22, s * 0.07)
    palm = box(s * 0.52, s * 0.66, s * 0.2, s * 0.2, s * 0.1)
    knuckles = union(box(s * 0.56, s * 0.5, s * 0.06, s * 0.1, s * 0.06), box(s * 0.68, s * 0.53, s * 0.06, s * 0.09,
                                                                                 s * 0.06))
    thumb = box(s * 0.3, s * 0.62, s * 0.07, s * 0.13, s * 0.07)
    hand = union(finger, palm, knuckles, thumb)
    c.paint(lambda x, y: hand(x, y) - 5, DARK, 0.9)
    c.paint(hand, WHITE)
    return c, None


def art_stopwatch(s=96):
    c = Canvas(s, s)
    c.paint(box(s / 2, s * 0.12, s * 0.1, s * 0.07, 3), DARK)
    c.paint(circle(s / 2, s * 0.56, s * 0.4), DARK)
    c.paint(circle(s / 2, s * 0.56, s * 0.33), WHITE)
    for i in range(12):
        a = math.radians(i * 30)
        x, y = s / 2 + math.sin(a) * s * 0.27, s * 0.56 - math.cos(a) * s * 0.27
        c.paint(circle(x, y, 2.2), DARK)
    c.paint(box(s / 2, s * 0.43, 3, s * 0.14, 3), (0.9, 0.2, 0.2))
    c.paint(circle(s / 2, s * 0.56, 5), DARK)
    return c, None


def art_toggle(on, s=96):
    c = Canvas(s, s)
    c.paint(box(s / 2, s / 2, s * 0.46, s * 0.26, s * 0.26), (0.3, 0.8, 0.35) if on else (0.55, 0.55, 0.6))
    c.paint(circle(s * (0.7 if on else 0.3), s / 2, s * 0.21), WHITE)
    return c, None


def art_speaker(s=96):
    c = Canvas(s, s)
    body = union(box(s * 0.28, s / 2, s * 0.1, s * 0.12, 3),
                 polygon([(s * 0.3, s * 0.38), (s * 0.55, s * 0.18), (s * 0.55, s * 0.82), (s * 0.3, s * 0.62)]))
    c.paint(body, WHITE)
    for r in (0.2, 0.32):
        ring = minus(circle(s * 0.55, s / 2, s * r), circle(s * 0.55, s / 2, s * r - 6))
        c.paint(lambda x, y, ring=ring: max(ring(x, y), s * 0.6 - x), WHITE)
    return c, None


def art_gear(s=96):
    c = Canvas(s, s)
    teeth = [box(s / 2, s / 2, s * 0.08, s * 0.44, 3)]
    shape = circle(s / 2, s / 2, s * 0.32)
    for k in range(4):
        a = math.radians(k * 45)
        ca, sa = math.cos(a), math.sin(a)
        t = box(0, 0, s * 0.08, s * 0.44, 3)
        teeth.append(lambda x, y, ca=ca, sa=sa, t=t: t((x - s / 2) * ca + (y - s / 2) * sa,
                                                        -(x - s / 2) * sa + (y - s / 2) * ca))
    gear = minus(union(shape, *teeth), circle(s / 2, s / 2, s * 0.14))
    c.paint(gear, WHITE)
    return c, None


def art_restart(s=96):
    c = Canvas(s, s)
    ring = minus(circle(s / 2, s / 2, s * 0.32), circle(s / 2, s / 2, s * 0.2))
    gap = polygon([(s / 2, s / 2), (s, s * 0.1), (s, s * 0.5)])
    c.paint(minus(ring, gap), WHITE)
    c.paint(polygon([(s * 0.62, s * 0.08), (s * 0.9, s * 0.3), (s * 0.6, s * 0.42)]), WHITE)
    return c, None


def art_lock(s=96):
    c = Canvas(s, s)
    c.paint(minus(box(s / 2, s * 0.36, s * 0.24, s * 0.26, s * 0.22), box(s / 2, s * 0.4, s * 0.14, s * 0.22,
                                                                          s * 0.13)), (0.85, 0.85, 0.9))
    c.paint(box(s / 2, s * 0.66, s * 0.34, s * 0.26, 10), None, shade=vgrad((1, 0.85, 0.3), (0.85, 0.55, 0.1), s))
    c.paint(union(circle(s / 2, s * 0.62, s * 0.07), box(s / 2, s * 0.72, s * 0.03, s * 0.1)), DARK, 0.8)
    return c, None


def art_check(s=96):
    c = Canvas(s, s)
    c.paint(circle(s / 2, s / 2, s * 0.46), (0.25, 0.75, 0.3))
    tick = polygon([(s * 0.24, s * 0.5), (s * 0.34, s * 0.4), (s * 0.45, s * 0.52), (s * 0.7, s * 0.26),
                    (s * 0.8, s * 0.36), (s * 0.45, s * 0.72)])
    c.paint(tick, WHITE)
    return c, None


def art_arrow(s=96):
    c = Canvas(s, s)
    c.paint(polygon([(s / 2, s * 0.1), (s * 0.88, s * 0.52), (s * 0.64, s * 0.52), (s * 0.64, s * 0.9),
                     (s * 0.36, s * 0.9), (s * 0.36, s * 0.52), (s * 0.12, s * 0.52)]), WHITE)
    return c, None


def art_play(s=96):
    c = Canvas(s, s)
    c.paint(box(s / 2, s / 2, s * 0.42, s * 0.32, 14), WHITE)
    c.paint(polygon([(s * 0.4, s * 0.32), (s * 0.66, s / 2), (s * 0.4, s * 0.68)]), (0.2, 0.6, 0.3))
    return c, None


def art_question(s=96):
    c = Canvas(s, s)
    c.paint(circle(s / 2, s / 2, s * 0.44), (0.3, 0.3, 0.38))
    hook = minus(circle(s / 2, s * 0.38, s * 0.2), circle(s / 2, s * 0.38, s * 0.1))
    c.paint(lambda x, y: max(hook(x, y), -(y - s * 0.38) - (x - s / 2) * 3 if x < s / 2 else hook(x, y)), WHITE)
    c.paint(box(s / 2, s * 0.6, s * 0.05, s * 0.08, 3), WHITE)
    c.paint(circle(s / 2, s * 0.77, s * 0.06), WHITE)
    return c, None


def art_rays(s=128):
    c = Canvas(s, s)
    for k in range(12):
        a0, a1 = math.radians(k * 30), math.radians(k * 30 + 12)
        tri = polygon([(s / 2, s / 2), (s / 2 + math.cos(a0) * s, s / 2 + math.sin(a0) * s),
                       (s / 2 + math.cos(a1) * s, s / 2 + math.sin(a1) * s)])
        c.paint(lambda x, y, tri=tri: max(tri(x, y), math.hypot(x - s / 2, y - s / 2) - s * 0.48), WHITE, 0.8)
    return c, None


def art_dot(s=64):
    c = Canvas(s, s)
    c.paint(circle(s / 2, s / 2, s / 2 - 2), DARK, 0.5)
    c.paint(circle(s / 2, s / 2, s / 2 - 6), WHITE)
    return c, None


def art_shine(s=64):
    """The flow light's stripe: a soft diagonal band on transparent."""
    c = Canvas(s, s)
    band = lambda x, y: abs((x - y) * 0.7071) - s * 0.12
    c.paint(band, WHITE, 0.7)
    return c, None


COMMON = {"Panel": art_panel, "Button": art_button, "Bar": art_bar, "Round": art_round, "Coin": art_coin,
          "Diamond": art_diamond, "Star": art_star, "Hand": art_hand, "Stopwatch": art_stopwatch,
          "ToggleOn": lambda: art_toggle(True), "ToggleOff": lambda: art_toggle(False), "Speaker": art_speaker,
          "Gear": art_gear, "Restart": art_restart, "Lock": art_lock, "Check": art_check, "Arrow": art_arrow,
          "Play": art_play, "Question": art_question, "Rays": art_rays, "Dot": art_dot}


def pack(pictures):
    """Shelf-packs the pictures into a power-of-two atlas; regions are [x, y, w, h] from the bottom-left."""
    size = 512
    while True:
        x = y = shelf = 0
        spots, ok = {}, True
        for name, (c, _) in sorted(pictures.items(), key=lambda kv: -kv[1][0].h):
            if x + c.w + 2 > size:
                x, y, shelf = 0, y + shelf + 2, 0
            if y + c.h + 2 > size:
                ok = False
                break
            spots[name] = (x + 1, y + 1)
            x += c.w + 2
            shelf = max(shelf, c.h)
        if ok:
            return size, spots
        size *= 2


def write_atlas():
    (SPRITES / "Common").mkdir(parents=True, exist_ok=True)
    pictures = {name: draw() for name, draw in COMMON.items()}
    size, spots = pack(pictures)
    atlas = [0] * (size * size * 4)
    for name, (c, border) in pictures.items():
        ox, oy = spots[name]
        data = c.bytes()
        for row in range(c.h):
            at = ((oy + row) * size + ox) * 4
            atlas[at:at + c.w * 4] = data[row * c.w * 4:(row + 1) * c.w * 4]
        region = {"texture": STORE + "Common/Atlas.png", "rect": [ox, size - oy - c.h, c.w, c.h]}
        if border:
            region["border"] = list(border)
        (SPRITES / "Common" / f"{name}.sprite").write_text(json.dumps(region) + "\n")
    write_png(SPRITES / "Common/Atlas.png", size, size, atlas)
    shine, _ = art_shine()
    write_png(SPRITES / "Common/FlowLight.png", shine.w, shine.h, shine.bytes())


CAR_COLORS = {"Car_01": (0.86, 0.12, 0.10), "Car_02": (0.10, 0.38, 0.86), "Car_03": (0.98, 0.74, 0.08),
              "Car_04": (0.12, 0.66, 0.30), "Car_05": (0.95, 0.45, 0.08), "Car_06": (0.55, 0.20, 0.75),
              "Car_07": (0.92, 0.92, 0.94), "Car_08": (0.12, 0.12, 0.14)}


def shade_of(rgb, k):
    return tuple(min(1.0, v * k) for v in rgb)


def car_icon(rgb, variant, w=240, h=140):
    c = Canvas(w, h)
    c.paint(box(w / 2, h * 0.86, w * 0.42, 5, 5), (0, 0, 0), 0.25)
    body = box(w / 2, h * 0.6, w * 0.44, h * 0.15, 16)
    cabin_w = w * (0.2 + 0.02 * (variant % 3))
    cabin = polygon([(w / 2 - cabin_w - 18, h * 0.47), (w / 2 - cabin_w + 12, h * 0.24), (w / 2 + cabin_w - 4,
                     h * 0.24), (w / 2 + cabin_w + 26, h * 0.47)])
    c.paint(union(body, cabin), shade_of(rgb, 0.7))
    c.paint(lambda x, y: union(body, cabin)(x, y) + 3, None,
            shade=lambda x, y: shade_of(rgb, 1.25 - 0.5 * y / h))
    c.paint(polygon([(w / 2 - cabin_w - 6, h * 0.45), (w / 2 - cabin_w + 16, h * 0.28), (w / 2 - 4, h * 0.28),
                     (w / 2 - 4, h * 0.45)]), (0.7, 0.88, 1.0))
    c.paint(polygon([(w / 2 + 4, h * 0.45), (w / 2 + 4, h * 0.28), (w / 2 + cabin_w - 8, h * 0.28),
                     (w / 2 + cabin_w + 14, h * 0.45)]), (0.7, 0.88, 1.0))
    for wx in (w * 0.27, w * 0.73):
        c.paint(circle(wx, h * 0.74, h * 0.16), DARK)
        c.paint(circle(wx, h * 0.74, h * 0.08), (0.75, 0.75, 0.8))
    c.paint(box(w * 0.9, h * 0.58, 6, 5, 3), (1, 0.95, 0.6))
    return c


def wheel_icon(index, s=128):
    c = Canvas(s, s)
    hues = [(0.8, 0.8, 0.85), (0.95, 0.75, 0.2), (0.9, 0.25, 0.2), (0.25, 0.55, 0.95), (0.3, 0.8, 0.4),
            (0.7, 0.4, 0.9), (1, 0.55, 0.1), (0.2, 0.85, 0.85), (0.95, 0.95, 0.95), (0.6, 0.6, 0.65),
            (1.0, 0.4, 0.7), (0.9, 0.85, 0.3)]
    rim = hues[index % len(hues)]
    c.paint(circle(s / 2, s / 2, s * 0.46), DARK)
    c.paint(circle(s / 2, s / 2, s * 0.3), shade_of(rim, 0.7))
    spokes = 3 + index % 5
    for k in range(spokes):
        a = 2 * math.pi * k / spokes
        ca, sa = math.cos(a), math.sin(a)
        sp = box(0, -s * 0.14, s * 0.04, s * 0.14, 3)
        c.paint(lambda x, y, ca=ca, sa=sa, sp=sp: sp((x - s / 2) * ca + (y - s / 2) * sa,
                                                      -(x - s / 2) * sa + (y - s / 2) * ca), rim)
    c.paint(circle(s / 2, s / 2, s * 0.08), rim)
    return c


def part_icon(index, s=128):
    c = Canvas(s, s)
    colours = [(0.9, 0.3, 0.2), (0.2, 0.6, 0.95), (0.95, 0.75, 0.2), (0.3, 0.8, 0.4), (0.7, 0.4, 0.9)]
    col = colours[index % len(colours)]
    kind = index % 3
    if kind == 0:  # spoiler
        c.paint(box(s / 2, s * 0.35, s * 0.4, s * 0.08, 6), col)
        c.paint(union(box(s * 0.3, s * 0.55, s * 0.05, s * 0.15), box(s * 0.7, s * 0.55, s * 0.05, s * 0.15)), DARK)
    elif kind == 1:  # exhaust
        c.paint(box(s / 2, s / 2, s * 0.36, s * 0.12, s * 0.12), (0.75, 0.75, 0.8))
        c.paint(circle(s * 0.82, s / 2, s * 0.1), DARK)
        c.paint(box(s * 0.3, s / 2, s * 0.1, s * 0.13, 4), col)
    else:  # engine
        c.paint(box(s / 2, s * 0.55, s * 0.34, s * 0.24, 10), col)
        for k in range(3):
            c.paint(box(s * (0.3 + 0.2 * k), s * 0.28, s * 0.06, s * 0.08, 3), (0.75, 0.75, 0.8))
    return c


FLAGS = {"Canyon": [(0.85, 0.45, 0.2), (0.95, 0.75, 0.4)], "Coast": [(0.15, 0.5, 0.85), (0.95, 0.9, 0.7)],
         "Forest": [(0.15, 0.55, 0.25), (0.6, 0.85, 0.35)], "Metro": [(0.3, 0.3, 0.4), (0.95, 0.8, 0.2)],
         "Snowfield": [(0.75, 0.88, 1.0), (1, 1, 1)]}


def flag_icon(colours, w=120, h=80):
    c = Canvas(w, h)
    c.paint(box(8, h / 2, 3, h / 2 - 2, 2), DARK)
    wave = lambda x, y: max(abs(y - h * 0.4 - 4 * math.sin(x / 12)) - h * 0.3, abs(x - w * 0.55) - w * 0.42)
    c.paint(wave, colours[0])
    c.paint(lambda x, y: max(wave(x, y), abs(y - h * 0.4 - 4 * math.sin(x / 12)) - h * 0.1), colours[1])
    return c


def write_icons():
    for i, (name, rgb) in enumerate(sorted(CAR_COLORS.items())):
        c = car_icon(rgb, i)
        write_png(SPRITES / "Car" / f"{name}.png", c.w, c.h, c.bytes())
    for i in range(1, 13):
        c = wheel_icon(i - 1)
        write_png(SPRITES / "Wheels" / f"Wheel_{i:02d}.png", c.w, c.h, c.bytes())
    for i in range(1, 20):
        c = part_icon(i - 1)
        write_png(SPRITES / "Parts" / f"Part_{i:02d}.png", c.w, c.h, c.bytes())
    for name, colours in FLAGS.items():
        c = flag_icon(colours)
        write_png(SPRITES / "Flag" / f"{name}.png", c.w, c.h, c.bytes())


# Image (path below the form's root, or a final name matched anywhere) -> (sprite, image type, keep colour).
# Sliced art is tinted by the image's colour; art with its own colours is drawn white.
def common(name):
    return STORE + "Common/" + name + ".sprite"


DRESS = [
    ("*/Shade", None, None, True), ("*/Window", "Panel", 1, True), ("*/Close", "Round", None, True),
    ("*/Coin/Icon", "Coin", None, False), ("*/Diamond/Icon", "Diamond", None, False),
    ("*/Price/Icon", "Diamond", None, False), ("*/Gain/Icon", None, None, False),
    ("*/BurstItems/CoinIcon", "Coin", None, False), ("*/BurstItems/DiamondIcon", "Diamond", None, False),
    ("CoinForm/TopBar/Coin", "Bar", 1, True), ("CoinForm/TopBar/Diamond", "Bar", 1, True),
    ("CoinForm/TopBar/Setting", "Round", None, True), ("*/Star1", "Star", None, False),
    ("*/Star2", "Star", None, False), ("*/Star3", "Star", None, False), ("*/Star4", "Star", None, False),
    ("*/Star5", "Star", None, False), ("*/SwipeHint/Content/Hand", "Hand", None, False),
    ("*/SwipeHint/Content/Track", "Bar", 1, True), ("*/TimeAttackTimer/Watch", "Stopwatch", None, False),
    ("*/RestartButton", "Round", None, True), ("*/ProgressBar", "Bar", 1, True),
    ("*/ProgressBar/AiIndicator0", "Dot", None, True), ("*/ProgressBar/AiIndicator1", "Dot", None, True),
    ("*/ProgressBar/AiIndicator2", "Dot", None, True), ("*/ProgressBar/PlayerIndicator", "Dot", None, True),
    ("*/Locker", "Lock", None, False), ("*/Chosen", "Check", None, False), ("*/Arrow", "Arrow", None, True),
    ("*/Ad", "Button", 1, True), ("*/AdButton", "Button", 1, True), ("*/AdButton/Icon", "Play", None, False),
    ("*/FreeDiamond", "Button", 1, True), ("*/FreeDiamond/Icon", "Diamond", None, False),
    ("*/FunctionBar/Back", "Button", 1, True), ("*/FunctionBar/Purchase", "Button", 1, True),
    ("*/FunctionBar/Purchase/Icon", "Diamond", None, False), ("*/Tabs/Cars", "Button", 1, True),
    ("*/Tabs/Wheels", "Button", 1, True), ("*/Active", "Button", 1, True), ("*/Inactive", "Button", 1, True),
    ("*/Click", "Panel", 1, True), ("*/UnlockBg", "Panel", 1, True), ("*/LockedBg", "Panel", 1, True),
    ("*/Frame", "Panel", 1, True), ("*/SelectedFrame", "Panel", 1, True), ("*/VipTag", "Bar", 1, True),
    ("*/View", "Panel", 1, True), ("*/Max", "Bar", 1, True), ("*/Next", "Bar", 3, True),
    ("*/Current", "Bar", 3, True), ("*/Start", "Button", 1, True), ("*/Retry", "Button", 1, True),
    ("*/Garage", "Button", 1, True), ("*/Try", "Button", 1, True), ("*/Get", "Button", 1, True),
    ("*/Collect", "Button", 1, True), ("VipRewardForm/Window/Coin", "Button", 1, True),
    ("VipRewardForm/Window/Diamond", "Button", 1, True), ("*/Engine", "Button", 1, True),
    ("*/Boost", "Button", 1, True), ("*/Bonus", "Button", 1, True), ("*/Engine/Icon", "Gear", None, True),
    ("*/Boost/Icon", "Arrow", None, True), ("*/Bonus/Icon", "Coin", None, False),
    ("*/GarageEntrance", "Button", 1, True), ("*/RotateLight", "Rays", None, True),
    ("*/Audio", "Round", None, True), ("*/Audio/Icon", "Speaker", None, True), ("*/Mark", "Check", None, False),
    ("*/Question", "Question", None, True), ("*/DarkBg", "Round", None, True), ("*/LightBg", "Round", None, True),
    ("*/Final/Light", "Rays", None, True), ("*/Final/Icon", "Star", None, False),
    ("*/NotPlayerBg", "Panel", 1, True), ("*/PlayerBg", "Panel", 1, True), ("*/LuckyWheel/Face", "Panel", 1, True),
    ("*/Sector_0", "Bar", 1, True), ("*/Sector_1", "Bar", 1, True), ("*/Sector_2", "Bar", 1, True),
    ("*/Sector_3", "Bar", 1, True), ("*/Sector_4", "Bar", 1, True),
    ("*/SwipeUp/Hand", "Hand", None, False), ("*/SwipeDown/Hand", "Hand", None, False),
    ("*/QuicklySwipeUp/Hand", "Hand", None, False), ("*/UpsideHand/Picture", "Hand", None, False),
    ("*/DownsideHand/Picture", "Hand", None, False),
]


def matches(pattern, path):
    if pattern.startswith("*/"):
        return path.endswith("/" + pattern[2:]) or path == pattern[2:]
    return path == pattern


def dress(form_file):
    doc = json.loads(form_file.read_text())
    changed = False

    def walk(node, path):
        nonlocal changed
        for comp in node.get("components", []):
            fields = comp.setdefault("fields", {})
            if comp.get("type") in ("Image", "ImageWithUV2"):
                rule = next((r for r in DRESS if matches(r[0], path)), None)
                if rule and rule[1]:
                    sprite, kind, keep = rule[1], rule[2], rule[3]
                    # The gain icon shows what the form pays: coins or diamonds.
                    want = {"sprite": common(sprite)}
                    if kind is not None:
                        want["type"] = kind
                    elif fields.get("type") in (1, 2):
                        want["type"] = 0
                    if not keep:
                        want["color"] = [1, 1, 1, fields.get("color", [1, 1, 1, 1])[3]]
                    if sprite in ("Coin", "Diamond", "Star", "Hand", "Stopwatch", "Lock", "Check", "Speaker", "Gear",
                                  "Play", "Question", "Arrow", "Round", "Dot"):
                        want["preserveAspect"] = True
                    for k, v in want.items():
                        if fields.get(k) != v:
                            fields[k] = v
                            changed = True
            if comp.get("type") == "Text" and "alignment" not in fields:
                fields["alignment"] = 4
                changed = True
        for child in node.get("children", []):
            walk(child, path + "/" + child.get("name", ""))

    walk(doc, doc.get("name", ""))
    if form_file.name in ("NormalRaceEvaluationForm.prefab", "TimeAttackRaceEvaluationForm.prefab"):
        icon = "Coin" if form_file.name.startswith("Normal") else "Diamond"
        for node in doc.get("children", []):
            if node.get("name") == "Gain":
                for child in node.get("children", []):
                    if child.get("name") == "Icon":
                        for comp in child.get("components", []):
                            if comp.get("type") == "Image":
                                comp["fields"].update({"sprite": common(icon), "color": [1, 1, 1, 1],
                                                       "preserveAspect": True})
                                changed = True
    if changed:
        form_file.write_text(json.dumps(doc, indent=2, ensure_ascii=False) + "\n")


def main():
    write_atlas()
    write_icons()
    for form in sorted(FORMS.glob("*.prefab")):
        dress(form)


if __name__ == "__main__":
    main()
