"""Swords, axes, spears, hammers, staves and clubs.

An item's frame: the grip at the origin, the blade or shaft along +y. Weapon templates use these at
full size; role models hold smaller ones under the right hand (see rig.GRIP_ROTATION).
"""
from . import palette as p


def grip(node, color, length=0.12, width=0.035):
    node.mesh("Grip", "cylinder", color, (0, 0, 0), (width, length, width))
    node.mesh("Pommel", "sphere", color, (0, -length / 2 - 0.015, 0), width * 1.5)


def sword(node, length=0.45, width=0.06, blade=p.STEEL, guard=p.IRON, handle=p.LEATHER, glow=None, curved=False):
    grip(node, handle)
    node.mesh("Guard", "box", guard, (0, 0.07, 0), (width * 2.8, 0.03, 0.045))
    bc = glow or blade
    lit = glow is None
    node.mesh("Blade", "box", bc, (0, 0.085 + length / 2, 0), (width, length, 0.015), lit=lit)
    tip = 0.085 + length
    node.mesh("Tip", "box", bc, (0, tip, 0), (width * 0.71, width * 0.71, 0.015), rot=(0, 0, 45), lit=lit)
    if glow:
        node.mesh("Core", "box", "#ffffff", (0, 0.085 + length / 2, 0.0), (width * 0.35, length * 0.9, 0.02), lit=False)
    if curved:
        node.mesh("Back", "box", p.shade(bc, 0.85), (width * 0.35, 0.085 + length * 0.5, 0), (0.012, length * 0.9, 0.017))
    return tip + width * 0.5


def axe(node, length=0.5, head=p.IRON, shaft=p.WOOD, double=False, glow=None):
    node.mesh("Shaft", "cylinder", shaft, (0, length / 2 - 0.1, 0), (0.035, length, 0.035))
    top = length - 0.1
    hc = glow or head
    lit = glow is None
    node.mesh("Cheek", "box", p.shade(head, 0.8), (0, top - 0.05, 0), (0.06, 0.1, 0.05))
    for s in ((1, -1) if double else (1,)):
        # a flat blade widening to a curved edge
        node.mesh("Bit", "box", hc, (s * 0.075, top - 0.05, 0), (0.1, 0.1, 0.02), lit=lit)
        node.mesh("Edge", "cylinder", hc, (s * 0.12, top - 0.05, 0), (0.1, 0.02, 0.2), rot=(90, 0, 0), lit=lit)
    node.mesh("Cap", "sphere", head, (0, top + 0.01, 0), 0.05)
    return top + 0.05


def spear(node, length=0.9, head=p.STEEL, shaft=p.WOOD, glow=None, winged=False):
    node.mesh("Shaft", "cylinder", shaft, (0, length / 2 - 0.3, 0), (0.03, length, 0.03))
    top = length - 0.3
    hc = glow or head
    node.mesh("Head", "cone", hc, (0, top + 0.09, 0), (0.07, 0.18, 0.03), lit=glow is None)
    node.mesh("Socket", "cylinder", p.shade(head, 0.8), (0, top, 0), (0.045, 0.04, 0.045))
    if winged:
        for s in (1, -1):
            node.mesh("Wing", "cone", hc, (s * 0.05, top + 0.02, 0), (0.03, 0.09, 0.02), rot=(0, 0, -s * 60), lit=glow is None)
    return top + 0.18


def hammer(node, length=0.5, head=p.IRON, shaft=p.WOOD, glow=None, big=False):
    node.mesh("Shaft", "cylinder", shaft, (0, length / 2 - 0.1, 0), (0.04, length, 0.04))
    top = length - 0.1
    size = 1.4 if big else 1.0
    node.mesh("Head", "box", head, (0, top, 0), (0.22 * size, 0.12 * size, 0.12 * size))
    for s in (1, -1):
        node.mesh("Face", "cylinder", glow or p.shade(head, 0.85), (s * 0.115 * size, top, 0), (0.11 * size, 0.02, 0.11 * size),
                  rot=(0, 0, 90), lit=glow is None)
    return top + 0.06 * size


def staff(node, length=0.75, shaft=p.DARK_WOOD, gem="#50a0ff"):
    node.mesh("Shaft", "cylinder", shaft, (0, length / 2 - 0.25, 0), (0.035, length, 0.035))
    top = length - 0.25
    node.mesh("Claw", "cone", shaft, (0, top + 0.02, 0), (0.09, 0.08, 0.09), rot=(180, 0, 0))
    node.mesh("Gem", "sphere", gem, (0, top + 0.08, 0), 0.1, lit=False)
    return top + 0.13


def club(node, length=0.32, wood=p.WOOD):
    node.mesh("Handle", "cylinder", wood, (0, 0.06, 0), (0.04, 0.2, 0.04))
    node.mesh("Knob", "sphere", p.shade(wood, 0.9), (0, length - 0.05, 0), (0.09, 0.18, 0.09))
    return length + 0.04


def mace(node, length=0.42, head=p.IRON, shaft=p.DARK_WOOD, glow=None):
    node.mesh("Shaft", "cylinder", shaft, (0, length / 2 - 0.08, 0), (0.035, length, 0.035))
    top = length - 0.08
    node.mesh("Ball", "sphere", head, (0, top, 0), 0.13)
    for rot in ((0, 0, 0), (90, 0, 0), (0, 0, 90)):
        node.mesh("Flange", "box", glow or p.shade(head, 1.2), (0, top, 0), (0.17, 0.03, 0.03), rot=rot, lit=glow is None)
    return top + 0.07


def pitchfork(node, length=0.75, wood=p.WOOD, metal=p.IRON):
    node.mesh("Shaft", "cylinder", wood, (0, length / 2 - 0.25, 0), (0.03, length, 0.03))
    top = length - 0.25
    node.mesh("Bar", "box", metal, (0, top, 0), (0.14, 0.025, 0.025))
    for x in (-0.06, 0, 0.06):
        node.mesh("Prong", "cone", metal, (x, top + 0.07, 0), (0.025, 0.14, 0.025))
    return top + 0.14


BUILDERS = {"sword": sword, "axe": axe, "spear": spear, "hammer": hammer, "staff": staff, "club": club,
            "mace": mace, "pitchfork": pitchfork}


def held(rig, kind, **kw):
    """An item in the right hand of a role model, scaled to the body."""
    node = rig["HandR"].node("Item", (0, -0.02, 0), (90, 0, 0))
    BUILDERS[kind](node, **kw)
    return node
