#!/usr/bin/env python3
"""Writes small kinds of content the tables name: the battle map segments
(assets/Scene/Map/Segment_N.json, one per area: a stretch of road with its own palette), the UI
icons (assets/UI/Icon/Icon_N.png: gold, gem, hero, speed-up, airship, sweep) and the world map's
pages (assets/UI/Map/MapItem_N.json, one per row of the area table: a landscape in the area's
palette with a winding road and one point per level of the level table under "LevelItem").
Run it again after changing a palette or the tables; the output is checked in."""
import json
import math
import os
import random
import struct
import sys
import zlib

sys.dont_write_bytecode = True  # keep the source tree free of caches

import generated  # noqa: E402

OUT = None  # the generated.Outputs of this run, set by main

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
    children.append(gate(w))
    return {"name": f"Segment_{index}", "children": children}


def gate(w):
    """Halfway along each segment the squad marches through a crackling energy gate: two pylons
    and a beam between them that stops at whoever walks through it."""
    span = 2 * w + 2
    beam = {"name": "Beam", "position": [-w - 1, 1.3, 0], "rotation": [0, 90, 0],
            "components": [{"type": "CEffLighting", "layerMask": ["Partner", "Enemy"],
                            "BeamFrames": ["#8fe8ff", "#ffffff", "#5fc8ff"], "FrameStep": 0.06,
                            "RandomizeFrames": True, "Points": 8, "MaxBeamLength": span, "beamScale": 1.2,
                            "AnimateUV": True, "UVTime": 3, "Oscillate": True, "Amplitude": 0.18,
                            "OscillateTime": 0.07, "rayImpact": "Impact", "rayMuzzle": "Muzzle"}],
            "children": [part("Impact", "sphere", [0, 0, span], [0.45, 0.45, 0.45], "#bff4ff", lit=False),
                         part("Muzzle", "sphere", [0, 0, 0.1], [0.35, 0.35, 0.35], "#ffffff", lit=False)]}
    pylons = [part(f"Pylon_{'L' if side < 0 else 'R'}", "cylinder", [side * (w + 1), 1.0, 0], [0.5, 2.0, 0.5],
                   "#5b6472") for side in (-1, 1)]
    return {"name": "Gate", "children": pylons + [beam]}


def png(path, size, pixel):
    rows = b"".join(b"\x00" + b"".join(struct.pack("BBBB", *pixel(x, y)) for x in range(size))
                    for y in range(size))

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xffffffff)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    OUT.bytes(path, data)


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


PAGE_W, PAGE_H = 750, 836
# Extra colours of each area's map page: (shade of the ground, water or lava, landmark).
PAGE_EXTRAS = [
    ("#64b84a", "#5fb8e8", "#f4f1e6"),
    ("#a9813a", "#4f8fb5", "#7b3f1d"),
    ("#d9b264", "#4fb0c6", "#c08a4a"),
    ("#cfdde8", "#9fd3f0", "#ffffff"),
    ("#4b7246", "#5d7a52", "#2f4a30"),
    ("#43291f", "#ff6a2b", "#1e1614"),
]


def read_table(name):
    """Rows of a design table as dicts (line 1 is a note, line 2 the types, line 3 the columns)."""
    path = os.path.join(ROOT, "Config", "System", name + ".txt")
    with open(path, encoding="utf-8") as f:
        lines = [l.rstrip("\n").rstrip("\r") for l in f]
    columns = lines[2].split("\t")
    return [dict(zip(columns, l.split("\t"))) for l in lines[3:] if l.strip()]


def ui(name, pos, size, sprite=None, color="#ffffff", rot=None, children=None, text=None, active=True):
    comps = [{"type": "RectTransform", "size": size}]
    if text is not None:
        comps.append(text)
    else:
        img = {"type": "Image", "color": color, "raycastTarget": False}
        if sprite:
            img["sprite"] = sprite
        comps.append(img)
    node = {"name": name, "position": [round(pos[0], 1), round(pos[1], 1), 0], "components": comps}
    if rot is not None:
        node["rotation"] = [0, 0, round(rot, 1)]
    if not active:
        node["active"] = False
    if children:
        node["children"] = children
    return node


def road_points(count, seed):
    """Centres of `count` level points on a road that winds up the page, bottom to top."""
    rng = random.Random(seed)
    phase = rng.uniform(0, math.pi)
    pts = []
    for k in range(count):
        t = k / max(1, count - 1)
        x = 230 * math.sin(phase + t * math.pi * 2.6)
        y = -PAGE_H / 2 + 80 + t * (PAGE_H - 290)  # room above the last point for the marker
        pts.append((x, y))
    return pts


def page(index, area, levels, palette, extras):
    ground, road, tree, rock = palette
    shade, water, landmark = extras
    rng = random.Random(1000 + index)
    pts = road_points(levels, index)
    picture = [ui("Ground", (0, 0), [PAGE_W, PAGE_H], None, ground)]
    for i in range(7):  # patches of a darker ground
        picture.append(ui(f"Patch_{i}", (rng.uniform(-330, 330), rng.uniform(-PAGE_H / 2 + 40, PAGE_H / 2 - 40)),
                          [rng.uniform(160, 300), rng.uniform(90, 180)], "UI/Sprite/Circle", shade + "b0"))
    pond = (rng.choice([-1, 1]) * 250, rng.uniform(-200, 200))
    picture.append(ui("Pond", pond, [210, 130], "UI/Sprite/Circle", water))
    picture.append(ui("Pond_Shine", (pond[0] - 30, pond[1] + 22), [70, 22], "UI/Sprite/Circle", "#ffffff55"))

    # The road: a band from point to point with round joints, its edge a shade darker. Samples
    # along it keep the trees off the road.
    samples = []
    for a, b in zip(pts, pts[1:]):
        steps = max(2, int(math.dist(a, b) / 20))
        samples += [(a[0] + (b[0] - a[0]) * s / steps, a[1] + (b[1] - a[1]) * s / steps) for s in range(steps)]
    samples.append(pts[-1])
    for width, color, kind in ((46, rock, "RoadEdge"), (36, road, "Road")):
        for i, (a, b) in enumerate(zip(pts, pts[1:])):
            mid = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
            angle = -math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))  # a template turns clockwise
            picture.append(ui(f"{kind}_{i}", mid, [round(math.dist(a, b), 1), width], None, color, rot=angle))
        picture += [ui(f"{kind}Joint_{i}", p, [width, width], "UI/Sprite/Circle", color) for i, p in enumerate(pts)]

    def clear(x, y, room):
        return all(math.dist((x, y), p) > room for p in samples) and math.dist((x, y), pond) > 150

    placed = 0
    for _ in range(400):
        if placed >= 26:
            break
        x, y = rng.uniform(-345, 345), rng.uniform(-PAGE_H / 2 + 20, PAGE_H / 2 - 20)
        if not clear(x, y, 62):
            continue
        s = rng.uniform(0.8, 1.25)
        if placed % 4 == 3:
            picture.append(ui(f"Rock_{placed}", (x, y), [44 * s, 30 * s], "UI/Sprite/Circle", rock))
            picture.append(ui(f"RockTop_{placed}", (x - 6 * s, y + 5 * s), [22 * s, 12 * s], "UI/Sprite/Circle",
                              "#ffffff40"))
        else:
            picture.append(ui(f"Shadow_{placed}", (x + 6, y - 26 * s), [54 * s, 18 * s], "UI/Sprite/Circle", "#00000030"))
            picture.append(ui(f"Trunk_{placed}", (x, y - 18 * s), [12 * s, 26 * s], None, "#6b4526"))
            picture.append(ui(f"Crown_{placed}", (x, y + 8 * s), [58 * s, 58 * s], "UI/Sprite/Circle", tree))
            picture.append(ui(f"Light_{placed}", (x - 10 * s, y + 18 * s), [22 * s, 18 * s], "UI/Sprite/Circle",
                              "#ffffff30"))
        placed += 1
    # A landmark at the end of the road: the area's goal.
    end = pts[-1]
    goal = (max(-300, min(300, end[0] + (90 if end[0] < 0 else -90))), end[1] + 10)
    picture.append(ui("Goal_Base", (goal[0], goal[1] - 20), [96, 40], "UI/Sprite/Panel", rock))
    picture.append(ui("Goal_Tower", (goal[0], goal[1] + 16), [52, 84], "UI/Sprite/Panel", landmark))
    picture.append(ui("Goal_Roof", (goal[0], goal[1] + 70), [66, 40], "UI/Sprite/Arrow", "#d9443a", rot=180))
    picture.append(ui("Goal_Flag", (goal[0] + 10, goal[1] + 100), [26, 16], None, "#ffcc00"))
    # The empty sockets of levels not yet unlocked, under the points.
    picture += [ui(f"Socket_{k + 1}", p, [64, 64], "UI/Sprite/Circle", "#00000055") for k, p in enumerate(pts)]
    picture += [ui(f"SocketRing_{k + 1}", p, [64, 64], "UI/Sprite/Ring", "#ffffff70") for k, p in enumerate(pts)]

    points = []
    for k, p in enumerate(pts, start=1):
        label = ui("Text_Num", (0, 0), [60, 60], text={
            "type": "Text", "text": str(k), "fontSize": 28, "bold": True, "color": "#3a2a10", "wrap": False})
        points.append(ui(str(k), p, [58, 58], "UI/Sprite/Circle", "#ffffff", children=[label]))
    return {
        "name": area["LandItem"],
        "components": [{"type": "RectTransform", "size": [PAGE_W, PAGE_H]}, {"type": "UIMapItem"}],
        "children": [
            {"name": "Picture", "components": [{"type": "RectTransform", "size": [PAGE_W, PAGE_H]}],
             "children": picture},
            {"name": "LevelItem", "components": [{"type": "RectTransform", "size": [PAGE_W, PAGE_H]}],
             "children": points},
        ],
    }


def map_pages():
    """One page per area row, named by its LandItem, with as many points as the area has levels."""
    areas = read_table("Area")
    levels = read_table("Scene")
    for i, area in enumerate(areas):
        count = max([int(l["Id"]) % 100 for l in levels if l["AreaId"] == area["Id"]] + [1])
        doc = page(i + 1, area, count, AREAS[i % len(AREAS)], PAGE_EXTRAS[i % len(PAGE_EXTRAS)])
        OUT.json(os.path.join(ROOT, "UI", "Map", area["LandItem"] + ".json"), doc, separators=(",", ":"))


def main():
    global OUT
    OUT = generated.Outputs(generated.parser(__doc__).parse_args().check)
    for i, palette in enumerate(AREAS, start=1):
        OUT.json(os.path.join(ROOT, "Scene", "Map", f"Segment_{i}.json"), segment(i, palette), indent=1)
    for i, (shape, fill, edge) in enumerate(ICONS, start=1):
        png(os.path.join(ROOT, "UI", "Icon", f"Icon_{i}.png"), 128, icon(shape, fill, edge))
    map_pages()
    return OUT.finish()


if __name__ == "__main__":
    sys.exit(main())
