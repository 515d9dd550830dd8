#!/usr/bin/env python3
"""Writes two small kinds of content the tables name: the battle map segments
(assets/Scene/Map/Segment_N.json, one per area: a stretch of road with its own palette) and the UI
icons (assets/UI/Icon/Icon_N.png: gold, gem, hero, speed-up, airship, sweep). Run it again after
changing a palette; the output is checked in."""
import json
import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

# (ground, road, tree, rock) per area: meadow, autumn, desert, snow, swamp, volcano.
AREAS = [
    ("#7ccf5a", "#e2c48e", "#3f9e47", "#a7a9ad"),
    ("#c9a24b", "#e8d3a0", "#d0672f", "#9d8f80"),
    ("#e6c77e", "#f1dfb2", "#6f9a3c", "#c49a6c"),
    ("#e8f0f6", "#c9d6e0", "#4d7f6a", "#8f9ba6"),
    ("#5f8a58", "#a8a070", "#3d5e3a", "#6e7463"),
    ("#5a3b33", "#8a6a58", "#2e2a28", "#c2452d"),
]
LENGTH = 100.0  # the segment is centred on its origin; the route places them 100 apart
WALK_HALF_WIDTH = 7.0  # the walkable surface: the road and a verge on each side


def part(name, mesh, pos, scale, color, rot=None, lit=True):
    node = {"name": name, "position": pos, "scale": scale,
            "components": [{"type": "MeshPart", "mesh": mesh, "color": color, "lit": lit}]}
    if rot:
        node["rotation"] = rot
    return node


def segment(index, palette):
    ground, road, tree, rock = palette
    half = LENGTH / 2
    w = WALK_HALF_WIDTH
    children = [
        part("Ground", "box", [0, -0.5, 0], [60, 1, LENGTH], ground),
        part("Road", "box", [0, 0.01, 0], [2 * w - 2, 0.02, LENGTH], road),  # enemies stand up to 5 off the middle
        # Where combatants may walk: one convex polygon in local (x, z), joined edge to edge with
        # the next segment's.
        {"name": "Walkable", "components": [{"type": "NavSurface",
                                              "points": [[-w, -half], [w, -half], [w, half], [-w, half]]}]},
    ]
    count = 16
    for k in range(count):
        z = -half + 2.5 + k * (LENGTH - 5) / (count - 1)
        for side in (-1, 1):
            x = side * (9 + (k * 37 % 5))
            h = 2.2 + (k * 13 % 7) * 0.25
            children.append({"name": f"Tree_{k}_{'L' if side < 0 else 'R'}", "position": [x, 0, z],
                             "children": [part("Trunk", "cylinder", [0, 0.5, 0], [0.35, 1, 0.35], "#7a5230"),
                                          part("Crown", "cone", [0, 1 + h / 2, 0], [2.0, h, 2.0], tree)]})
        children.append(part(f"Rock_{k}", "sphere", [(-1) ** k * (w + 0.8), 0.2, z + 2], [1.1, 0.6, 0.9], rock))
    return {"name": f"Segment_{index}", "children": children}


def png(path, size, pixel):
    rows = b"".join(b"\x00" + b"".join(struct.pack("BBBB", *pixel(x, y)) for x in range(size))
                    for y in range(size))

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xffffffff)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def icon(shape, fill, edge):
    def pixel(x, y):
        u, v = (x + 0.5) / 64 - 1, (y + 0.5) / 64 - 1
        d = shape(u, v)
        if d > 0.04:
            return (0, 0, 0, 0)
        c = edge if d > -0.10 else fill
        a = 255 if d < 0 else int(255 * (1 - d / 0.04))
        return (c[0], c[1], c[2], a)
    return pixel


def circle(u, v):
    return math.hypot(u, v) - 0.85


def diamond(u, v):
    return abs(u) * 1.0 + abs(v) * 0.8 - 0.85


def shield(u, v):
    return max(abs(u) - 0.7, v - 0.6, math.hypot(u, v + 0.1) - 0.85)


def bolt(u, v):
    return max(abs(u + v * 0.35) - 0.28, abs(v) - 0.85)


def capsule(u, v):
    return math.hypot(max(abs(u) - 0.45, 0), v) - 0.42


def arrows(u, v):
    return min(max(abs(v + 0.35) - 0.14, abs(u) - 0.75), max(abs(v - 0.35) - 0.14, abs(u) - 0.75))


ICONS = [  # id: gold, gem, hero, speed-up, airship, sweep
    (circle, (255, 204, 51), (196, 128, 18)),
    (diamond, (112, 210, 255), (40, 120, 200)),
    (shield, (240, 92, 80), (150, 40, 40)),
    (bolt, (255, 236, 90), (214, 150, 20)),
    (capsule, (255, 150, 70), (170, 80, 30)),
    (arrows, (140, 230, 140), (40, 140, 60)),
]


def main():
    os.makedirs(os.path.join(ROOT, "Scene", "Map"), exist_ok=True)
    for i, palette in enumerate(AREAS, start=1):
        with open(os.path.join(ROOT, "Scene", "Map", f"Segment_{i}.json"), "w", encoding="utf-8") as f:
            json.dump(segment(i, palette), f, ensure_ascii=False, indent=1)
            f.write("\n")
    os.makedirs(os.path.join(ROOT, "UI", "Icon"), exist_ok=True)
    for i, (shape, fill, edge) in enumerate(ICONS, start=1):
        png(os.path.join(ROOT, "UI", "Icon", f"Icon_{i}.png"), 128, icon(shape, fill, edge))


if __name__ == "__main__":
    main()
