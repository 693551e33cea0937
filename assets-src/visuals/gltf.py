"""A small writer of flat-shaded glTF 2.0 meshes: triangles with one normal per face, vertex colours and texture
coordinates, packed into one embedded buffer.

Shapes are built in the game's axes (left-handed: X right, Y up, Z forward), each face listed so that its normal
cross(b - a, c - a) points out. The file is written in glTF's right-handed axes: X mirrored, each triangle's
winding reversed; the game's loader undoes both."""
import base64
import json
import math
import struct


class MeshBuilder:
    def __init__(self):
        self.positions, self.normals, self.colors, self.uvs = [], [], [], []

    def triangle(self, a, b, c, color=(1, 1, 1, 1), uvs=((0, 0), (1, 0), (1, 1))):
        """One face; its normal cross(b - a, c - a) points out."""
        u = [b[i] - a[i] for i in range(3)]
        v = [c[i] - a[i] for i in range(3)]
        n = [u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]]
        length = math.sqrt(sum(x * x for x in n)) or 1.0
        n = [x / length for x in n]
        for p, uv in zip((a, b, c), uvs):
            self.positions.append(tuple(float(x) for x in p))
            self.normals.append(tuple(n))
            self.colors.append(tuple(float(x) for x in color))
            self.uvs.append(tuple(float(x) for x in uv))

    def quad(self, a, b, c, d, color=(1, 1, 1, 1)):
        self.triangle(a, b, c, color, ((0, 1), (1, 1), (1, 0)))
        self.triangle(a, c, d, color, ((0, 1), (1, 0), (0, 0)))

    def box(self, centre, size, color=(1, 1, 1, 1), taper_top=(1.0, 1.0), top_shift=0.0):
        """A box; `taper_top` scales the top face in x and z, `top_shift` moves it along z (cabins, wedges)."""
        cx, cy, cz = centre
        hx, hy, hz = size[0] / 2, size[1] / 2, size[2] / 2
        tx, tz = hx * taper_top[0], hz * taper_top[1]
        lo = [(cx - hx, cy - hy, cz - hz), (cx + hx, cy - hy, cz - hz), (cx + hx, cy - hy, cz + hz),
              (cx - hx, cy - hy, cz + hz)]
        hi = [(cx - tx, cy + hy, cz - tz + top_shift), (cx + tx, cy + hy, cz - tz + top_shift),
              (cx + tx, cy + hy, cz + tz + top_shift), (cx - tx, cy + hy, cz + tz + top_shift)]
        self.quad(lo[0], lo[1], lo[2], lo[3], color)          # bottom (faces -y)
        self.quad(hi[3], hi[2], hi[1], hi[0], color)          # top
        self.quad(lo[0], hi[0], hi[1], lo[1], color)          # back (-z)
        self.quad(lo[2], hi[2], hi[3], lo[3], color)          # front (+z)
        self.quad(lo[1], hi[1], hi[2], lo[2], color)          # +x
        self.quad(lo[3], hi[3], hi[0], lo[0], color)          # -x

    def cylinder_x(self, centre, radius, width, sides=12, color=(1, 1, 1, 1), cap_color=None, inner=0.0):
        """A cylinder along X (wheels); `inner` > 0 leaves a hole in the caps (tyres round a rim)."""
        cap = cap_color or color
        cx, cy, cz = centre
        h = width / 2
        ring = [(math.cos(2 * math.pi * i / sides), math.sin(2 * math.pi * i / sides)) for i in range(sides)]
        for i in range(sides):
            (c0, s0), (c1, s1) = ring[i], ring[(i + 1) % sides]
            a0 = (cx - h, cy + radius * s0, cz + radius * c0)
            a1 = (cx - h, cy + radius * s1, cz + radius * c1)
            b0 = (cx + h, cy + radius * s0, cz + radius * c0)
            b1 = (cx + h, cy + radius * s1, cz + radius * c1)
            self.quad(a0, a1, b1, b0, color)
            for side, sign in ((cx + h, 1), (cx - h, -1)):
                p0 = (side, cy + radius * s0, cz + radius * c0)
                p1 = (side, cy + radius * s1, cz + radius * c1)
                if inner > 0:
                    q0 = (side, cy + inner * s0, cz + inner * c0)
                    q1 = (side, cy + inner * s1, cz + inner * c1)
                    if sign > 0:
                        self.quad(q0, q1, p1, p0, cap)
                    else:
                        self.quad(q1, q0, p0, p1, cap)
                else:
                    o = (side, cy, cz)
                    if sign > 0:
                        self.triangle(o, p1, p0, cap)
                    else:
                        self.triangle(o, p0, p1, cap)

    def disc(self, centre, radius, height, sides=24, colors=((1, 1, 1, 1),)):
        """A flat cylinder standing on Y (turntables); its top's wedges take `colors` in turn, so a turn shows."""
        cx, cy, cz = centre
        top, bottom = cy + height / 2, cy - height / 2
        ring = [(math.cos(2 * math.pi * i / sides), math.sin(2 * math.pi * i / sides)) for i in range(sides)]
        for i in range(sides):
            (c0, s0), (c1, s1) = ring[i], ring[(i + 1) % sides]
            color = colors[i % len(colors)]
            p0, p1 = (cx + radius * c0, top, cz + radius * s0), (cx + radius * c1, top, cz + radius * s1)
            q0, q1 = (cx + radius * c0, bottom, cz + radius * s0), (cx + radius * c1, bottom, cz + radius * s1)
            self.triangle((cx, top, cz), p1, p0, color)
            self.quad(q0, q1, p1, p0, colors[0])

    def cone(self, base_centre, radius, height, sides=8, color=(1, 1, 1, 1)):
        bx, by, bz = base_centre
        apex = (bx, by + height, bz)
        for i in range(sides):
            a0, a1 = 2 * math.pi * i / sides, 2 * math.pi * (i + 1) / sides
            p0 = (bx + radius * math.cos(a0), by, bz + radius * math.sin(a0))
            p1 = (bx + radius * math.cos(a1), by, bz + radius * math.sin(a1))
            self.triangle(p0, apex, p1, color)
            self.triangle(p0, p1, (bx, by, bz), color)

    def write(self, path):
        n = len(self.positions)
        # To glTF: mirror X, and list every triangle's corners the other way round.
        order = [i + k for i in range(0, n, 3) for k in (0, 2, 1)]
        positions = [(-self.positions[i][0], self.positions[i][1], self.positions[i][2]) for i in order]
        normals = [(-self.normals[i][0], self.normals[i][1], self.normals[i][2]) for i in order]
        colors = [self.colors[i] for i in order]
        uvs = [self.uvs[i] for i in order]
        blobs = []
        for rows, fmt in ((positions, "3f"), (normals, "3f"), (colors, "4f"), (uvs, "2f")):
            blobs.append(b"".join(struct.pack("<" + fmt, *r) for r in rows))
        offsets, offset = [], 0
        for b in blobs:
            offsets.append(offset)
            offset += len(b)
        data = b"".join(blobs)
        lo = [min(p[i] for p in positions) for i in range(3)]
        hi = [max(p[i] for p in positions) for i in range(3)]
        views = [{"buffer": 0, "byteOffset": o, "byteLength": len(b), "target": 34962} for o, b in zip(offsets, blobs)]
        accessors = [
            {"bufferView": 0, "componentType": 5126, "count": n, "type": "VEC3", "min": lo, "max": hi},
            {"bufferView": 1, "componentType": 5126, "count": n, "type": "VEC3"},
            {"bufferView": 2, "componentType": 5126, "count": n, "type": "VEC4"},
            {"bufferView": 3, "componentType": 5126, "count": n, "type": "VEC2"},
        ]
        doc = {
            "asset": {"version": "2.0", "generator": "assets-src/visuals/generate_visuals.py"},
            "scene": 0, "scenes": [{"nodes": [0]}], "nodes": [{"mesh": 0}],
            "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "NORMAL": 1, "COLOR_0": 2, "TEXCOORD_0": 3},
                                        "mode": 4}]}],
            "accessors": accessors, "bufferViews": views,
            "buffers": [{"byteLength": len(data),
                         "uri": "data:application/octet-stream;base64," + base64.b64encode(data).decode()}],
        }
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(json.dumps(doc, separators=(",", ":")) + "\n", encoding="utf-8")
