#!/usr/bin/env python3
"""Writes the map sets' surface textures (assets/Game/Texture/Map/<Set>/{Road,Ground,Roadside,Scenery}.png):

    python3 assets-src/textures/generate_map_textures.py

Each is a 64 × 64 tile around the map set's own colour (kept in COLOURS below): asphalt grain for the road,
two-scale mottling for the ground, panels for the roadside and a soft grain for the scenery. The road and ground
materials map them in world space (`_WorldUV`, metres per tile), so they tile seamlessly along the course. Seeded
noise: every run writes the same bytes. The normal maps beside them are left as they are."""
import math
import pathlib
import random
import struct
import zlib

OUT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "Game" / "Texture" / "Map"
SIZE = 64
# The flat colour each set had before it got a texture (its tint stays the same from afar).
COLOURS = {
    "Canyon": {"Road": (92, 84, 78), "Ground": (196, 120, 72), "Roadside": (170, 98, 60), "Scenery": (150, 80, 50)},
    "Coast": {"Road": (70, 72, 80), "Ground": (226, 206, 150), "Roadside": (120, 170, 190), "Scenery": (80, 150, 90)},
    "Forest": {"Road": (74, 70, 64), "Ground": (88, 130, 60), "Roadside": (70, 110, 50), "Scenery": (40, 90, 40)},
    "Metro": {"Road": (50, 52, 58), "Ground": (110, 112, 118), "Roadside": (150, 150, 160), "Scenery": (90, 95, 110)},
    "Snowfield": {"Road": (96, 100, 110), "Ground": (235, 240, 248), "Roadside": (200, 215, 230),
                  "Scenery": (120, 140, 160)},
}


def png(path, rows):
    raw = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    path.write_bytes(data)


def value_noise(rng, cells):
    """Tileable smooth noise of `cells` × `cells` lattice points, in [-1, 1]."""
    grid = [[rng.uniform(-1.0, 1.0) for _ in range(cells)] for _ in range(cells)]

    def at(x, y):
        fx, fy = x * cells / SIZE, y * cells / SIZE
        x0, y0 = int(fx) % cells, int(fy) % cells
        x1, y1 = (x0 + 1) % cells, (y0 + 1) % cells
        tx, ty = fx - int(fx), fy - int(fy)
        tx, ty = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)
        top = grid[y0][x0] + (grid[y0][x1] - grid[y0][x0]) * tx
        bottom = grid[y1][x0] + (grid[y1][x1] - grid[y1][x0]) * tx
        return top + (bottom - top) * ty

    return at


def texture(colour, kind, seed):
    rng = random.Random(seed)
    coarse, fine = value_noise(rng, 4), value_noise(rng, 16)
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            if kind == "Road":
                k = 1.0 + 0.05 * coarse(x, y) + 0.09 * rng.uniform(-1, 1)
            elif kind == "Ground":
                k = 1.0 + 0.14 * coarse(x, y) + 0.07 * fine(x, y) + 0.04 * rng.uniform(-1, 1)
            elif kind == "Roadside":
                k = (1.0 if (y // 16) % 2 == 0 else 0.82) * (1.0 + 0.03 * rng.uniform(-1, 1))
            else:
                k = 1.0 + 0.08 * fine(x, y) + 0.03 * rng.uniform(-1, 1)
            row.append(tuple(max(0, min(255, int(round(c * k)))) for c in colour))
        rows.append(row)
    return rows


def main():
    for n, (name, kinds) in enumerate(sorted(COLOURS.items())):
        for m, (kind, colour) in enumerate(sorted(kinds.items())):
            png(OUT / name / (kind + ".png"), texture(colour, kind, n * 10 + m))


if __name__ == "__main__":
    main()
