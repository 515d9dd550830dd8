"""Armour, capes, wings and auras, each hung on the joint it moves with."""
import math

from . import palette as p
from .headgear import ring


def vest(rig, look):
    g = look["girth"]
    rig["Spine"].mesh("Vest", "box", p.LEATHER, (0, 0.15, 0.005), (0.31 * g, 0.2, 0.19 * g))
    rig["Spine"].mesh("Strap", "box", p.shade(p.LEATHER, 0.7), (0, 0.15, 0.1 * g), (0.05, 0.21, 0.01), rot=(0, 0, 35))


def breastplate(rig, look, emblem=True):
    g = look["girth"]
    spine = rig["Spine"]
    # A front plate and a back plate: the tunic's colour still shows at the sides.
    spine.mesh("Breastplate", "box", look["metal"], (0, 0.15, 0.062 * g), (0.31 * g, 0.22, 0.075 * g))
    spine.mesh("Backplate", "box", p.shade(look["metal"], 0.85), (0, 0.16, -0.062 * g), (0.29 * g, 0.2, 0.07 * g))
    spine.mesh("Gorget", "cylinder", p.shade(look["metal"], 0.85), (0, 0.262, 0), (0.2, 0.04, 0.16))
    if emblem:
        spine.mesh("Emblem", "box", look["accent"], (0, 0.16, 0.112 * g), (0.1, 0.1, 0.01), rot=(0, 0, 45))


def chest_gem(rig, look):
    g = look["girth"]
    rig["Spine"].mesh("ChestGem", "sphere", look["glow"], (0, 0.17, 0.112 * g), 0.065, lit=False, shadow=False)


def pauldrons(rig, look, size=1.0, spiked=False, trim=False):
    for side, x in (("L", -1), ("R", 1)):
        arm = rig["Arm" + side]
        arm.mesh("Pauldron" + side, "sphere", look["metal"], (x * 0.01, -0.005, 0), (0.17 * size, 0.12 * size, 0.17 * size))
        if trim:
            arm.mesh("PauldronTrim" + side, "cylinder", look["trim"], (x * 0.01, -0.035 * size, 0),
                     (0.175 * size, 0.02, 0.175 * size))
        if spiked:
            arm.mesh("Spike" + side, "cone", look["trim"], (x * 0.05 * size, 0.07 * size, 0), (0.05, 0.12 * size, 0.05),
                     rot=(0, 0, -x * 30))


def bracers(rig, look):
    for side in ("L", "R"):
        rig["Arm" + side].mesh("Bracer" + side, "cylinder", look["metal"], (0, -0.2, 0), (0.11 * look["girth"], 0.08, 0.11 * look["girth"]))


def greaves(rig, look):
    for side in ("L", "R"):
        leg = rig["Leg" + side]
        leg.mesh("Greave" + side, "box", look["metal"], (0, -0.23, 0.01), (0.13 * look["girth"], 0.14, 0.13 * look["girth"]))
        leg.mesh("Knee" + side, "sphere", p.shade(look["metal"], 0.9), (0, -0.15, 0.05), 0.08)


def skirt(rig, look, plated=False):
    g = look["girth"]
    color = look["metal"] if plated else look["accent"]
    bip = rig["Bip001"]
    bip.mesh("SkirtFront", "box", color, (0, -0.07, 0.07 * g), (0.24 * g, 0.12, 0.03), rot=(-8, 0, 0))
    bip.mesh("SkirtBack", "box", color, (0, -0.07, -0.07 * g), (0.24 * g, 0.12, 0.03), rot=(8, 0, 0))
    if plated:
        for x in (-1, 1):
            bip.mesh("Tasset", "box", p.shade(color, 0.9), (x * 0.13 * g, -0.06, 0), (0.03, 0.11, 0.15), rot=(0, 0, x * 8))


def cape(rig, look, long=False):
    node = rig["Cape"]
    length = 0.5 if long else 0.42
    node.mesh("CapeCloth", "box", look["cape"], (0, -length / 2, 0), (0.32 * look["girth"], length, 0.02))
    node.mesh("CapeLining", "box", p.shade(look["cape"], 0.6), (0, -length / 2, 0.012), (0.3 * look["girth"], length - 0.02, 0.01))
    rig["Spine"].mesh("Collar", "cylinder", look["trim"], (0, 0.255, -0.02), (0.24, 0.04, 0.2))


def wings(rig, look, style, span=1.0):
    """Feathered (white, gold or coloured) or leathery (dark) wings, three feathers a side."""
    colors = {
        "angel": ("#fbfbff", "#e6ecff"),
        "gold": (p.GOLD, "#fff2b0"),
        "dark": (p.DARK_METAL, "#6a4a7a"),
        "fire": ("#ff7a2a", "#ffd060"),
        "sky": ("#8fd8ff", "#e0f6ff"),
    }[style]
    glow = style in ("gold", "fire", "sky")
    for side, x in (("L", -1), ("R", 1)):
        wing = rig["Wing" + side]
        wing.mesh("WingRoot" + side, "sphere", colors[0], (x * 0.05, 0.02, 0), (0.1, 0.1, 0.06), shadow=False)
        for i in range(3):
            length = (0.4 - i * 0.07) * span
            angle = 24 - i * 26  # fan from raised to lowered
            a = math.radians(angle)
            cx, cy = x * math.cos(a) * length * 0.55, math.sin(a) * length * 0.55 + 0.02
            wing.mesh("Feather" + side, "sphere", colors[i % 2], (cx + x * 0.04, cy, -0.01 * i),
                      (length, 0.07, 0.025), rot=(0, 0, x * angle), lit=not glow, shadow=False)


def aura(rig, look, color):
    """A ring of lights at the feet that turns; it stays on the ground while the body moves."""
    node = rig.root.node("Aura", (0, 0.02, 0), components=[{"type": "AutoRotate", "em_Rotate": "Y", "fRotateSpeed": 60}])
    ring(node, "AuraBead", 8, 0.36, 0, 0.055, color)


def shield(rig, look, kind):
    hand = rig["HandL"]
    node = hand.node("Shield", (-0.05, 0, 0.06), (0, -35, 0))
    metal, accent = look["metal"], look["accent"]
    if kind == "round":
        node.mesh("Board", "cylinder", p.WOOD if look["tier"] < 2 else accent, (0, 0, 0), (0.3, 0.03, 0.3), rot=(90, 0, 0))
        node.mesh("Rim", "cylinder", metal, (0, 0, -0.006), (0.33, 0.025, 0.33), rot=(90, 0, 0))
        node.mesh("Boss", "sphere", metal, (0, 0, 0.02), 0.08)
    else:  # a kite shield with a stripe
        node.mesh("Board", "box", accent, (0, -0.03, 0), (0.26, 0.34, 0.03))
        node.mesh("Tip", "box", accent, (0, -0.2, 0), (0.18, 0.18, 0.03), rot=(0, 0, 45))
        node.mesh("Rim", "box", look["trim"], (0, -0.03, -0.008), (0.29, 0.37, 0.025))
        node.mesh("Stripe", "box", metal, (0, -0.03, 0.018), (0.06, 0.3, 0.01))


def orb(rig, look):
    rig["HandL"].mesh("Orb", "sphere", look["glow"] or look["accent"], (0, 0.0, 0.07), 0.12, lit=False, shadow=False)
