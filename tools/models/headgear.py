"""Hair, hats, helmets and crowns, hung on the Head joint (skull centre at y 0.16, radius 0.16)."""
import math

from . import palette as p


def hair_cap(head, look, lift=0.0):
    head.mesh("Hair", "sphere", look["hair"], (0, 0.215 + lift, -0.02), (0.335, 0.24, 0.33))


def ring(node, name, count, radius, y, size, color, lit=False):
    """Small spheres on a circle: halos, crown gems, auras (there is no torus primitive)."""
    for i in range(count):
        a = 2 * math.pi * i / count
        node.mesh(name, "sphere", color, (math.cos(a) * radius, y, math.sin(a) * radius), size, lit=lit,
                  shadow=False)


def build(kind, rig, look):
    head = rig["Head"]
    metal, accent, trim = look["metal"], look["accent"], look["trim"]
    glow = look.get("glow")
    if kind == "hair_short":
        hair_cap(head, look)
        head.mesh("Fringe", "box", look["hair"], (0, 0.27, 0.12), (0.26, 0.06, 0.08))
    elif kind == "hair_spiky":
        hair_cap(head, look)
        for i, (x, z, tilt) in enumerate([(0, 0.02, 0), (-0.08, -0.02, 25), (0.08, -0.02, -25), (0, -0.09, 0)]):
            head.mesh("Spike", "cone", look["hair"], (x, 0.36, z), (0.1, 0.14, 0.1), rot=(-20 if z < 0 else 10, 0, tilt))
    elif kind == "hair_long":
        hair_cap(head, look)
        head.mesh("Tail", "box", look["hair"], (0, 0.1, -0.14), (0.28, 0.28, 0.07))
    elif kind == "straw_hat":
        hair_cap(head, look, -0.01)
        head.mesh("Brim", "cylinder", "#d9b56a", (0, 0.29, 0), (0.5, 0.025, 0.5))
        head.mesh("Crown", "cylinder", "#cfa85a", (0, 0.34, 0), (0.26, 0.09, 0.26))
        head.mesh("Band", "cylinder", accent, (0, 0.31, 0), (0.27, 0.03, 0.27))
    elif kind == "bandana":
        hair_cap(head, look)
        head.mesh("Band", "cylinder", accent, (0, 0.245, 0), (0.335, 0.07, 0.335))
        head.mesh("Knot", "box", accent, (0, 0.23, -0.17), (0.08, 0.12, 0.04), rot=(20, 0, 0))
    elif kind == "hood":
        head.mesh("Hood", "sphere", accent, (0, 0.2, -0.035), (0.37, 0.35, 0.36))
        head.mesh("HoodTip", "cone", accent, (0, 0.24, -0.2), (0.14, 0.16, 0.14), rot=(-110, 0, 0))
    elif kind == "cap":
        hair_cap(head, look, -0.02)
        head.mesh("Cap", "sphere", accent, (0, 0.255, 0), (0.34, 0.2, 0.34))
        head.mesh("Visor", "box", p.shade(accent, 0.8), (0, 0.245, 0.17), (0.2, 0.02, 0.1))
    elif kind == "leather_cap":
        head.mesh("Cap", "sphere", p.LEATHER, (0, 0.235, 0), (0.345, 0.24, 0.345))
        head.mesh("Band", "cylinder", p.shade(p.LEATHER, 0.7), (0, 0.22, 0), (0.35, 0.04, 0.35))
    elif kind == "kettle_helm":
        head.mesh("Dome", "sphere", metal, (0, 0.25, 0), (0.34, 0.22, 0.34))
        head.mesh("Brim", "cylinder", metal, (0, 0.235, 0), (0.48, 0.025, 0.48))
    elif kind == "nasal_helm":
        head.mesh("Dome", "sphere", metal, (0, 0.24, 0), (0.35, 0.26, 0.35))
        head.mesh("NoseGuard", "box", p.shade(metal, 0.85), (0, 0.17, 0.17), (0.035, 0.12, 0.03))
        head.mesh("Rim", "cylinder", p.shade(metal, 0.8), (0, 0.215, 0), (0.355, 0.03, 0.355))
    elif kind in ("great_helm", "visor_helm"):
        head.mesh("Helm", "cylinder", metal, (0, 0.17, 0), (0.36, 0.34, 0.36))
        head.mesh("Top", "sphere", metal, (0, 0.33, 0), (0.36, 0.12, 0.36))
        slit = glow or "#151515"
        head.mesh("Slit", "box", slit, (0, 0.19, 0.178), (0.24, 0.03, 0.02), lit=glow is None, shadow=False)
        if kind == "visor_helm":
            head.mesh("Breath", "box", p.shade(metal, 0.8), (0, 0.09, 0.18), (0.14, 0.08, 0.02))
        head.mesh("Crest", "box", trim, (0, 0.25, 0.181), (0.03, 0.14, 0.01))
    elif kind == "plumed_helm":
        head.mesh("Dome", "sphere", metal, (0, 0.22, 0), (0.36, 0.3, 0.36))
        head.mesh("Cheek", "box", metal, (0, 0.12, 0.02), (0.37, 0.12, 0.3))
        for i in range(4):
            a = math.radians(-30 + i * 35)
            head.mesh("Plume", "sphere", accent, (0, 0.36 + math.cos(a) * 0.06, -0.02 - math.sin(a) * 0.1),
                      (0.06, 0.12, 0.12), rot=(-30 + i * 30, 0, 0))
    elif kind == "horned_helm":
        head.mesh("Dome", "sphere", metal, (0, 0.23, 0), (0.36, 0.28, 0.36))
        head.mesh("Rim", "cylinder", trim, (0, 0.2, 0), (0.37, 0.035, 0.37))
        for x in (-1, 1):
            head.mesh("Horn", "cone", "#efe6cf", (x * 0.2, 0.33, 0), (0.08, 0.22, 0.08), rot=(0, 0, -x * 35))
    elif kind == "kabuto":
        head.mesh("Dome", "sphere", metal, (0, 0.23, 0), (0.35, 0.27, 0.35))
        head.mesh("Guard", "cylinder", p.shade(metal, 0.8), (0, 0.16, -0.03), (0.46, 0.05, 0.42), rot=(-12, 0, 0))
        for x in (-1, 1):
            head.mesh("Crest", "box", trim, (x * 0.07, 0.38, 0.12), (0.03, 0.22, 0.02), rot=(0, 0, -x * 25))
        head.mesh("CrestGem", "sphere", glow or trim, (0, 0.3, 0.17), 0.05, lit=glow is None)
    elif kind == "wizard_hat":
        hair_cap(head, look, -0.02)
        head.mesh("Brim", "cylinder", accent, (0, 0.28, 0), (0.48, 0.025, 0.48))
        head.mesh("Cone", "cone", accent, (0, 0.44, -0.04), (0.3, 0.32, 0.3), rot=(-12, 0, 0))
        head.mesh("Band", "cylinder", trim, (0, 0.305, 0), (0.3, 0.04, 0.3))
        if glow:
            head.mesh("Star", "sphere", glow, (0, 0.6, -0.08), 0.06, lit=False, shadow=False)
    elif kind in ("crown", "spiked_crown", "radiant_crown"):
        hair_cap(head, look)
        band = trim if kind != "spiked_crown" else p.mix(trim, p.DARK_METAL, 0.35)
        head.mesh("CrownBand", "cylinder", band, (0, 0.31, 0), (0.3, 0.07, 0.3))
        points = 7 if kind == "spiked_crown" else 5
        height = {"crown": 0.09, "spiked_crown": 0.16, "radiant_crown": 0.13}[kind]
        for i in range(points):
            a = 2 * math.pi * i / points + math.pi / 2
            head.mesh("Point", "cone", band, (math.cos(a) * 0.13, 0.35 + height / 2, math.sin(a) * 0.13),
                      (0.06, height, 0.06))
        for x in (-0.08, 0.0, 0.08):
            head.mesh("Gem", "sphere", glow or "#d0203a", (x, 0.31, 0.138 + (0.014 if x == 0 else 0)), 0.04,
                      lit=glow is None, shadow=False)
        if kind == "radiant_crown":
            head.mesh("BigGem", "sphere", glow or "#ffffff", (0, 0.33, 0.155), 0.065, lit=False, shadow=False)
    elif kind == "horned_crown":
        hair_cap(head, look)
        head.mesh("CrownBand", "cylinder", trim, (0, 0.3, 0), (0.31, 0.07, 0.31))
        for x in (-1, 1):
            head.mesh("Horn", "cone", p.DARK_METAL, (x * 0.19, 0.4, -0.02), (0.07, 0.26, 0.07), rot=(-15, 0, -x * 28))
        head.mesh("Gem", "sphere", glow or "#30c0ff", (0, 0.31, 0.155), 0.055, lit=False, shadow=False)
    else:
        raise ValueError(f"unknown headgear {kind}")


def halo(rig, color, count=8):
    """A glowing ring over the head that turns slowly."""
    node = rig["Head"].node("Halo", (0, 0.5, -0.02), (12, 0, 0),
                            components=[{"type": "AutoRotate", "em_Rotate": "Y", "fRotateSpeed": 45}])
    ring(node, "HaloBead", count, 0.15, 0, 0.045, color)
