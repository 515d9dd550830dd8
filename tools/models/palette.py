"""Colours as "#rrggbb" texts, and the small amount of colour arithmetic the models need."""
import colorsys


def hex_rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) / 255 for i in (0, 2, 4))


def rgb_hex(rgb, alpha=None):
    parts = [max(0, min(255, round(v * 255))) for v in rgb]
    text = "#" + "".join(f"{p:02x}" for p in parts)
    if alpha is not None:
        text += f"{max(0, min(255, round(alpha * 255))):02x}"
    return text


def hsv(h, s, v):
    return rgb_hex(colorsys.hsv_to_rgb(h % 1.0, max(0, min(1, s)), max(0, min(1, v))))


def shade(c, f):
    """Darker below 1, lighter (towards white) above 1."""
    rgb = hex_rgb(c)
    if f <= 1:
        return rgb_hex(tuple(v * f for v in rgb))
    t = min(1.0, f - 1)
    return rgb_hex(tuple(v + (1 - v) * t for v in rgb))


def mix(a, b, t):
    ra, rb = hex_rgb(a), hex_rgb(b)
    return rgb_hex(tuple(x + (y - x) * t for x, y in zip(ra, rb)))


def alpha(c, a):
    return rgb_hex(hex_rgb(c), a)


SKIN = ["#f2c9a0", "#e3b088", "#c98d62", "#9a6440", "#f6dcc6"]
FANTASY_SKIN = ["#86b865", "#8fb3e0", "#a8a8b0", "#d0705c", "#c9b6e8"]
HAIR = ["#3a2a1e", "#6b4326", "#a8742f", "#e0c070", "#1e1e24", "#b84a2a", "#d8d8d8", "#5a3a6a"]
WOOD = "#8a5a32"
DARK_WOOD = "#5e3b20"
LEATHER = "#7a4e2c"
IRON = "#8c939c"
STEEL = "#bcc6d0"
BRONZE = "#c08a48"
GOLD = "#e6b43c"
DARK_METAL = "#4a4658"
WHITE_GOLD = "#f6e8b4"
EYE = "#231a1a"
