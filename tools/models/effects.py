"""Effect templates: the merge burst, the hit spark and the four role trails.

Each effect is a root with DestoryThinTimed (bursts) or none (trails, which their role switches
off), and children with ParticleEmitters. Sizes are in the units of whatever they hang on: the
merge burst stands in the field, the hit spark and the trails hang on a role's "Hit" node.
"""
from . import palette as p
from .scene import Node


def emitter(name, pos=(0, 0, 0), **props):
    return Node(name, pos, components=[dict({"type": "ParticleEmitter"}, **props)])


def compose():
    root = Node("Effect_Compose", components=[{"type": "DestoryThinTimed", "m_fDestoryTime": 1.6}])
    root.add(emitter("Flash", burst=1, speed=0, life=0.25, size=[0.6, 1.8], colorStart="#fffbe0ff",
                     colorEnd="#ffd04000"))
    root.add(emitter("Ring", (0, -1.2, 0), burst=32, speed=[5.0, 5.6], spread=90, onEdge=True, drag=2.8,
                     life=[0.55, 0.7], size=[0.26, 0.04], colorStart="#ffe890ff", colorEnd="#ff9a2000"))
    root.add(emitter("Sparks", burst=28, speed=[3.0, 6.5], life=[0.55, 1.0], spread=180, gravity=6.0, drag=1.2,
                     size=[0.22, 0.02], colorStart="#fff2a0ff", colorEnd="#ff702000"))
    root.add(emitter("Stars", mesh="box", burst=10, speed=[1.0, 2.2], direction=[0, 1, 0], spread=50, life=[0.9, 1.3],
                     size=[0.18, 0.0], spin=360, radius=0.4, colorStart="#ffffffff", colorEnd="#fff0a000"))
    return root


def hit():
    root = Node("Effect_Common_Hit", components=[{"type": "DestoryThinTimed", "m_fDestoryTime": 0.6}])
    root.add(emitter("Flash", burst=1, speed=0, life=0.14, size=[0.25, 0.6], colorStart="#ffffffff",
                     colorEnd="#ffd06000"))
    root.add(emitter("Sparks", mesh="box", burst=9, speed=[1.6, 3.2], spread=180, gravity=4.0, drag=2.0,
                     life=[0.22, 0.38], size=[0.09, 0.0], shape=[1, 1, 2.5], spin=540,
                     colorStart="#fff4c0ff", colorEnd="#ff502000"))
    return root


TRAILS = {
    "Trail_Green": "#5cff7a",
    "Trail_Blue": "#4ab0ff",
    "Trail_Purple": "#c070ff",
    "Trail_Yellow": "#ffd84a",
}


def trail(name):
    color = TRAILS[name]
    root = Node(name)
    root.add(emitter("Streak", rate=40, life=[0.35, 0.55], speed=[0.0, 0.3], spread=180, size=[0.24, 0.0],
                     colorStart=p.alpha(p.shade(color, 1.3), 0.9), colorEnd=p.alpha(color, 0.0), worldSpace=True))
    root.add(emitter("Motes", rate=14, life=[0.5, 0.8], speed=[0.4, 0.9], spread=180, size=[0.12, 0.0], radius=0.25,
                     colorStart="#ffffffe0", colorEnd=p.alpha(color, 0.0), worldSpace=True))
    return root


def all_effects():
    out = {"Effect_Compose": compose(), "Effect_Common_Hit": hit()}
    for name in TRAILS:
        out[name] = trail(name)
    return out
