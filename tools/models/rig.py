"""The one skeleton every role model shares, so one set of clips drives them all.

Model space: feet at y = 0, +y up, +z forward, the character's right hand on +x; about 1 unit
tall. The whole skeleton hangs under "Bip001" so that the weapon bind "Bip001/Attack" is a plain
child path. "Attack" cannot sit under the hand (the path must stay Bip001/Attack), so the clips
animate it to follow the right hand; anim.py works its keys out from the arm's.
"""
from .scene import Node

PELVIS_Y = 0.36
JOINTS = {
    # name: (parent, local position)
    "Bip001": (None, (0, PELVIS_Y, 0)),
    "Spine": ("Bip001", (0, 0.02, 0)),
    "Head": ("Spine", (0, 0.28, 0)),
    "ArmL": ("Spine", (-0.2, 0.245, 0)),
    "ArmR": ("Spine", (0.2, 0.245, 0)),
    "HandL": ("ArmL", (0, -0.26, 0)),
    "HandR": ("ArmR", (0, -0.26, 0)),
    "LegL": ("Bip001", (-0.085, -0.01, 0)),
    "LegR": ("Bip001", (0.085, -0.01, 0)),
    "Hit": ("Spine", (0, 0.16, 0.03)),
    "Cape": ("Spine", (0, 0.25, -0.1)),
    "WingL": ("Spine", (-0.05, 0.2, -0.1)),
    "WingR": ("Spine", (0.05, 0.2, -0.1)),
    "Attack": ("Bip001", (0, 0, 0)),
}
# Joints only some models have; their tracks are optional.
OPTIONAL = {"Cape", "WingL", "WingR"}
# A held item's +y (blade, shaft) points out of the fist: forward when the arm hangs down.
GRIP_ROTATION = (90, 0, 0)


def path_of(name):
    parts = []
    while name:
        parts.append(name)
        name = JOINTS[name][0]
    return "/".join(reversed(parts))


class Rig:
    """A model root with its joints; parts are hung on joints by name."""

    def __init__(self, root_name, extras=()):
        self.root = Node(root_name, components=[
            {"type": "Animator", "controller": "Model/Anim/Humanoid", "spreadStart": True}])
        self.joints = {}
        for name, (parent, pos) in JOINTS.items():
            if name in OPTIONAL and name not in extras:
                continue
            holder = self.root if parent is None else self.joints[parent]
            self.joints[name] = holder.node(name, pos)

    def __getitem__(self, name):
        return self.joints[name]
