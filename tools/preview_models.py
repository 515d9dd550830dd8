#!/usr/bin/env python3
"""Draws a contact sheet of the procedural models (a tiny software rasteriser, no game needed),
to look at their shapes and colours while the game's renderer is elsewhere.

    tools/preview_models.py out.png                    # every 4th role, the hero and the weapons
    tools/preview_models.py out.png --levels 1 30 68 --pose attack:0.3

Primitives are drawn filling their unit cube (box; sphere, cylinder and cone of diameter 1; a
capsule as a sphere stretched to its box), lit by one light from the upper left.
"""
import argparse
import math
import os
import struct
import sys
import zlib

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from models import anim, roles, weapons  # noqa: E402
from models import mathutil as m  # noqa: E402
from models.palette import hex_rgb  # noqa: E402
from models.rig import JOINTS  # noqa: E402

CELL_W, CELL_H = 150, 190


def unit_mesh(kind, segments=12):
    """Triangles (three points each) of a primitive filling the unit cube."""
    tris = []
    if kind == "box":
        c = [(x, y, z) for x in (-0.5, 0.5) for y in (-0.5, 0.5) for z in (-0.5, 0.5)]
        faces = [(0, 1, 3, 2), (4, 6, 7, 5), (0, 4, 5, 1), (2, 3, 7, 6), (0, 2, 6, 4), (1, 5, 7, 3)]
        for a, b, cc, d in faces:
            tris += [(c[a], c[b], c[cc]), (c[a], c[cc], c[d])]
        return tris
    if kind in ("sphere", "capsule"):
        rings = segments // 2
        def p(i, j):
            th, ph = math.pi * i / rings, 2 * math.pi * j / segments
            return (0.5 * math.sin(th) * math.cos(ph), 0.5 * math.cos(th), 0.5 * math.sin(th) * math.sin(ph))
        for i in range(rings):
            for j in range(segments):
                tris += [(p(i, j), p(i + 1, j), p(i + 1, j + 1)), (p(i, j), p(i + 1, j + 1), p(i, j + 1))]
        return tris
    if kind in ("cylinder", "cone"):
        top_r = 0.5 if kind == "cylinder" else 0.0
        for j in range(segments):
            a0, a1 = 2 * math.pi * j / segments, 2 * math.pi * (j + 1) / segments
            b0, b1 = (0.5 * math.cos(a0), -0.5, 0.5 * math.sin(a0)), (0.5 * math.cos(a1), -0.5, 0.5 * math.sin(a1))
            t0, t1 = (top_r * math.cos(a0), 0.5, top_r * math.sin(a0)), (top_r * math.cos(a1), 0.5, top_r * math.sin(a1))
            tris += [(b0, t0, t1), (b0, t1, b1), ((0, -0.5, 0), b0, b1)]
            if top_r:
                tris.append(((0, 0.5, 0), t1, t0))
        return tris
    if kind in ("plane", "quad"):
        q = [(-0.5, 0, -0.5), (0.5, 0, -0.5), (0.5, 0, 0.5), (-0.5, 0, 0.5)] if kind == "plane" else \
            [(-0.5, -0.5, 0), (0.5, -0.5, 0), (0.5, 0.5, 0), (-0.5, 0.5, 0)]
        return [(q[0], q[1], q[2]), (q[0], q[2], q[3])]
    raise ValueError(kind)


MESHES = {k: unit_mesh(k) for k in ("box", "sphere", "capsule", "cylinder", "cone", "plane", "quad")}


def pose_overrides(root, state, t):
    """Local transforms of the rig joints at clip time t of a state (as the animator sets them)."""
    clip = {name: c for name, c, *_ in anim.CLIPS}[state]
    length = {name: l for name, _, l, *_ in anim.CLIPS}[state]
    t = min(t, length)
    out = {}
    for joint in anim.ROTATED + ["Attack"]:
        node = root.find(path_of(joint))
        if node is None:
            continue
        pos = node.pos or (0, 0, 0)
        if joint == "Attack":
            pos, rot = anim.attack_pose(clip, t)
        else:
            keys = [(kt, m.quat_euler(e)) for kt, e in anim.joint_keys(clip, joint)]
            rot = anim.sample(keys, t, m.quat_nlerp)
            if joint == "Bip001":
                pkeys = list(zip(clip["times"], clip["tracks"]["pos"])) if "pos" in clip["tracks"] else [(0, pos)]
                pos = anim.sample(pkeys, t, m.vlerp)
        out[id(node)] = m.Transform(pos, rot, (1, 1, 1))
    return out


def path_of(joint):
    parts = []
    while joint:
        parts.append(joint)
        joint = JOINTS[joint][0]
    return "/".join(reversed(parts))


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.rgb = bytearray([238, 240, 244] * w * h)
        self.z = [1e9] * (w * h)

    def triangle(self, a, b, c, color):
        (x0, y0, z0), (x1, y1, z1), (x2, y2, z2) = a, b, c
        area = (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0)
        if abs(area) < 1e-9:
            return
        minx, maxx = max(0, int(min(x0, x1, x2))), min(self.w - 1, int(max(x0, x1, x2)) + 1)
        miny, maxy = max(0, int(min(y0, y1, y2))), min(self.h - 1, int(max(y0, y1, y2)) + 1)
        for y in range(miny, maxy + 1):
            py = y + 0.5
            for x in range(minx, maxx + 1):
                px = x + 0.5
                w0 = ((x1 - px) * (y2 - py) - (x2 - px) * (y1 - py)) / area
                w1 = ((x2 - px) * (y0 - py) - (x0 - px) * (y2 - py)) / area
                w2 = 1 - w0 - w1
                if w0 < 0 or w1 < 0 or w2 < 0:
                    continue
                z = w0 * z0 + w1 * z1 + w2 * z2
                i = y * self.w + x
                if z < self.z[i]:
                    self.z[i] = z
                    self.rgb[i * 3:i * 3 + 3] = color

    def png(self, path):
        raw = b"".join(b"\x00" + bytes(self.rgb[y * self.w * 3:(y + 1) * self.w * 3]) for y in range(self.h))
        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 2, 0, 0, 0)) +
                    chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


VIEW = m.quat_mul(m.quat_axis((1, 0, 0), 18), m.quat_axis((0, 1, 0), -28))
LIGHT = (-0.45, 0.75, -0.5)


def draw(canvas, root, ox, oy, scale, overrides=None):
    ln = math.sqrt(sum(v * v for v in LIGHT))
    light = tuple(v / ln for v in LIGHT)
    for node, world in root.walk(None, overrides):
        for comp in node.components:
            if comp["type"] != "MeshPart":
                continue
            base = hex_rgb(comp["color"]) if isinstance(comp["color"], str) else comp["color"][:3]
            for tri in MESHES[comp["mesh"]]:
                pts = [m.quat_rotate(VIEW, world.apply(v)) for v in tri]
                e1 = [pts[1][i] - pts[0][i] for i in range(3)]
                e2 = [pts[2][i] - pts[0][i] for i in range(3)]
                n = (e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2], e1[0] * e2[1] - e1[1] * e2[0])
                nl = math.sqrt(sum(v * v for v in n)) or 1
                n = tuple(v / nl for v in n)
                lit = comp.get("lit", True)
                shade = 1.0 if not lit else 0.38 + 0.62 * abs(sum(a * b for a, b in zip(n, m.quat_rotate(VIEW, light))))
                color = bytes(max(0, min(255, int(c * shade * 255))) for c in base)
                scr = [(ox + p[0] * scale, oy - p[1] * scale, -p[2]) for p in pts]
                canvas.triangle(*scr, color)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("out")
    parser.add_argument("--levels", type=int, nargs="*", default=list(range(1, 69, 4)) + [68])
    parser.add_argument("--pose", default="idle:0", help="state:seconds, e.g. attack:0.2")
    parser.add_argument("--no-weapons", action="store_true")
    args = parser.parse_args()
    state, t = args.pose.split(":")
    models = [(f"Role_{lv}", roles.build_role(lv)[0]) for lv in args.levels] + [("Hero", roles.build_hero()[0])]
    items = [] if args.no_weapons else [weapons.build_weapon(n) for n in range(1, 13)]
    cols = 8
    rows = (len(models) + cols - 1) // cols + (2 if items else 0)
    canvas = Canvas(cols * CELL_W, rows * CELL_H)
    for k, (_, root) in enumerate(models):
        ox, oy = (k % cols) * CELL_W + CELL_W / 2, (k // cols) * CELL_H + CELL_H - 25
        draw(canvas, root, ox, oy, 130, pose_overrides(root, state, float(t)))
    base_row = (len(models) + cols - 1) // cols
    for k, w in enumerate(items):
        ox = (k % 6) * CELL_W * cols / 6 + CELL_W * cols / 12
        oy = (base_row + k // 6) * CELL_H + CELL_H / 2 + 40
        tilt = m.Transform((0, 0, 0), m.quat_euler((0, 0, -45)))
        draw(canvas, w, ox, oy, 120, {id(w): tilt})
    canvas.png(args.out)
    print(args.out)



if __name__ == "__main__":
    main()
