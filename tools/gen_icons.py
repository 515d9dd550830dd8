#!/usr/bin/env python3
"""Draws the application icon at the sizes a desktop menu asks for:
packaging/icons/herocircle-<N>.png (N = 16 ... 512), RGBA.

The picture is the game in one glance: a ring of heroes in their level colours turning around a
gold coin, on a night-blue tile. Each size is drawn from the same shapes by their distance to the
pixel's centre (one pixel of soft edge), so small sizes stay crisp without a second design.

    tools/gen_icons.py           # write every size
    tools/gen_icons.py --check   # exit 1 when a checked-in icon differs from what this draws
"""
import argparse
import math
import os
import struct
import sys
import zlib

sys.dont_write_bytecode = True

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "packaging", "icons")
SIZES = [16, 24, 32, 48, 64, 128, 256, 512]

BACKGROUND_TOP = (38, 52, 110)
BACKGROUND_BOTTOM = (16, 20, 48)
RING = (255, 214, 120)
COIN = (255, 196, 40)
COIN_EDGE = (190, 120, 10)
# Heroes round the ring, one colour a level band, as the field's roles are tinted.
HEROES = [(232, 72, 72), (250, 150, 40), (90, 200, 90), (60, 160, 240), (170, 100, 230), (240, 90, 180)]


def clamp01(x):
    return 0.0 if x < 0.0 else 1.0 if x > 1.0 else x


def rounded_square_distance(x, y, half, radius):
    """Signed distance to a square of half-width `half` with corners rounded by `radius`."""
    qx = abs(x) - (half - radius)
    qy = abs(y) - (half - radius)
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    inside = min(max(qx, qy), 0.0)
    return outside + inside - radius


def blend(dst, src, alpha):
    return tuple(d + (s - d) * alpha for d, s in zip(dst, src))


def shade_pixel(u, v, px):
    """Colour and alpha of the point (u, v) in [-1, 1]^2; px is one pixel in those units."""
    tile = rounded_square_distance(u, v, 0.96, 0.22)
    alpha = clamp01(0.5 - tile / px)
    if alpha <= 0.0:
        return (0, 0, 0, 0)
    t = (v + 1.0) / 2.0
    colour = blend(BACKGROUND_TOP, BACKGROUND_BOTTOM, t)

    r = math.hypot(u, v)
    # The ring the heroes stand on.
    ring = abs(r - 0.58) - 0.035
    colour = blend(colour, RING, 0.55 * clamp01(0.5 - ring / px))

    # The coin in the middle, with a darker rim and a square hole like an old coin's.
    coin = r - 0.30
    colour = blend(colour, COIN_EDGE, clamp01(0.5 - coin / px))
    colour = blend(colour, COIN, clamp01(0.5 - (r - 0.25) / px))
    hole = max(abs(u), abs(v)) - 0.075
    colour = blend(colour, COIN_EDGE, clamp01(0.5 - hole / px))

    # Six heroes: a round body with a lighter head on top, turned a little off the axes.
    for i, tint in enumerate(HEROES):
        angle = math.radians(-90 + 60 * i + 15)
        cx, cy = 0.58 * math.cos(angle), 0.58 * math.sin(angle)
        body = math.hypot(u - cx, v - cy) - 0.15
        colour = blend(colour, tuple(c * 0.6 for c in tint), clamp01(0.5 - body / px))
        colour = blend(colour, tint, clamp01(0.5 - (body + 0.025) / px))
        head = math.hypot(u - cx, v - (cy - 0.075)) - 0.065
        colour = blend(colour, (255, 232, 200), clamp01(0.5 - head / px))
    return (colour[0], colour[1], colour[2], alpha * 255.0)


def draw(size):
    rows = []
    px = 2.0 / size
    for y in range(size):
        row = bytearray([0])  # PNG filter: none
        v = -1.0 + (y + 0.5) * px
        for x in range(size):
            u = -1.0 + (x + 0.5) * px
            row.extend(int(round(max(0.0, min(255.0, c)))) for c in shade_pixel(u, v, px))
        rows.append(bytes(row))
    return png(size, size, b"".join(rows))


def png(width, height, raw):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="compare with the checked-in icons, write nothing")
    args = parser.parse_args()
    os.makedirs(OUT, exist_ok=True)
    stale = []
    for size in SIZES:
        data = draw(size)
        path = os.path.join(OUT, "herocircle-%d.png" % size)
        if args.check:
            try:
                with open(path, "rb") as f:
                    if f.read() != data:
                        stale.append(path)
            except OSError:
                stale.append(path)
        else:
            with open(path, "wb") as f:
                f.write(data)
    if stale:
        for path in stale:
            print("gen_icons: stale or missing: " + os.path.relpath(path), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
