"""The twelve weapons the hero can carry: sword, axe, spear and hammer, three times over, each
round grander than the last (iron and bronze, steel and gold, then glowing elements).

Each template's root is the grip (attached at Bip001/Attack with no offset); the blade points
along +y. An inactive child "Trail" at the tip leaves a streak behind swings once the battle
switches it on.
"""
from . import items
from . import palette as p
from .headgear import ring
from .scene import Node

WEAPONS = [
    # kind, builder arguments, trail colour
    ("sword", dict(length=0.42, width=0.06, blade=p.mix(p.IRON, p.STEEL, 0.5), guard=p.IRON), "#e8eef8"),
    ("axe", dict(length=0.5, head=p.BRONZE), "#ffd9a0"),
    ("spear", dict(length=0.95, head=p.IRON), "#e8eef8"),
    ("hammer", dict(length=0.5, head=p.IRON), "#e0e0e0"),
    ("sword", dict(length=0.5, width=0.075, blade=p.STEEL, guard=p.BRONZE), "#bfe0ff"),
    ("axe", dict(length=0.56, head=p.STEEL, double=True), "#bfe0ff"),
    ("spear", dict(length=1.0, head=p.STEEL, shaft=p.DARK_WOOD, winged=True), "#c8f0ff"),
    ("hammer", dict(length=0.58, head=p.DARK_METAL, big=True), "#d0c0ff"),
    ("sword", dict(length=0.56, width=0.08, blade="#ff9a50", guard=p.GOLD, handle="#5a1e14", glow="#ff7030"), "#ff8a30"),
    ("axe", dict(length=0.6, head="#a8e8ff", shaft="#3a4a6a", double=True, glow="#7fe0ff"), "#7fe0ff"),
    ("spear", dict(length=1.08, head=p.GOLD, shaft="#2a2a3a", glow="#ffe060", winged=True), "#ffe060"),
    ("hammer", dict(length=0.62, head=p.WHITE_GOLD, shaft=p.GOLD, glow="#fff2a0", big=True), "#fff2a0"),
]


def build_weapon(n):
    kind, kwargs, trail = WEAPONS[n - 1]
    root = Node(f"Weapon_{n}")
    tip = items.BUILDERS[kind](root, **kwargs)
    if n >= 9:
        # The elemental weapons carry a turning ring of sparks round the blade.
        spin = root.node("Sparkle", (0, tip * 0.6, 0),
                         components=[{"type": "AutoRotate", "em_Rotate": "Y", "fRotateSpeed": 120}])
        ring(spin, "Spark", 6, 0.12, 0, 0.035, kwargs.get("glow", trail))
    if n in (5, 8, 12):
        root.mesh("Gem", "sphere", "#e03048" if n != 12 else "#60d0ff", (0, 0.07 if kind == "sword" else 0.0, 0.03), 0.04,
                  lit=n != 12)
    root.add(Node("Trail", (0, tip * 0.85, 0), active=False, components=[{
        "type": "ParticleEmitter", "mesh": "sphere", "rate": 45, "life": [0.18, 0.28], "speed": [0.0, 0.15],
        "size": [0.07 + 0.004 * n, 0.0], "colorStart": p.alpha(trail, 0.9), "colorEnd": p.alpha(trail, 0.0),
        "worldSpace": True}]))
    return root
