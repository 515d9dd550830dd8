"""The humanoid clips (idle, run, attack, die) and their controller, written as one file.

Keys are hand-set Euler angles per joint; the weapon bind "Bip001/Attack" gets dense keys worked
out by forward kinematics from the spine, right arm and wrist, with the same key blending the
animator uses, so a weapon follows the hand through every clip.
"""
from . import mathutil as m
from .rig import GRIP_ROTATION, JOINTS, OPTIONAL, PELVIS_Y, path_of
from .scene import r

REST = {
    "ArmL": (2, 0, -6), "ArmR": (-15, 0, 6), "LegL": (0, 0, -2), "LegR": (0, 0, 2),
    "Cape": (6, 0, 0), "WingL": (0, -22, -8),
}
ROTATED = ["Bip001", "Spine", "Head", "ArmL", "ArmR", "HandL", "HandR", "LegL", "LegR", "Cape", "WingL", "WingR"]


def mirror(e):
    """A left joint's angles for the right joint (mirrored across the body's middle plane)."""
    return (e[0], -e[1], -e[2])


def clip(times, **tracks):
    """tracks: joint -> list of Euler angles per time ('pos' -> Bip001 positions)."""
    return {"times": times, "tracks": tracks}


def rest(name):
    if name == "WingR":
        return mirror(REST["WingL"])
    return REST.get(name, (0, 0, 0))


IDLE = clip(
    [0, 0.8, 1.6],
    pos=[(0, PELVIS_Y, 0), (0, PELVIS_Y - 0.008, 0), (0, PELVIS_Y, 0)],
    Spine=[(0, 0, 0), (2.5, 0, 0), (0, 0, 0)],
    Head=[(0, 0, 0), (-2, 4, 0), (0, 0, 0)],
    ArmL=[(2, 0, -6), (-3, 0, -9), (2, 0, -6)],
    ArmR=[(-15, 0, 6), (-19, 0, 9), (-15, 0, 6)],
    Cape=[(6, 0, 0), (10, 0, 0), (6, 0, 0)],
    WingL=[(0, -22, -8), (0, -26, 8), (0, -22, -8)],
)

RUN = clip(
    [0, 0.125, 0.25, 0.375, 0.5],
    pos=[(0, 0.305, 0), (0, 0.375, 0), (0, 0.305, 0), (0, 0.375, 0), (0, 0.305, 0)],
    Spine=[(12, -6, 0), (12, 0, 0), (12, 6, 0), (12, 0, 0), (12, -6, 0)],
    Head=[(-10, 4, 0), (-10, 0, 0), (-10, -4, 0), (-10, 0, 0), (-10, 4, 0)],
    LegL=[(-34, 0, -2), (0, 0, -2), (34, 0, -2), (0, 0, -2), (-34, 0, -2)],
    LegR=[(34, 0, 2), (0, 0, 2), (-34, 0, 2), (0, 0, 2), (34, 0, 2)],
    ArmL=[(35, 0, -8), (0, 0, -8), (-40, 0, -8), (0, 0, -8), (35, 0, -8)],
    ArmR=[(-45, 0, 8), (-30, 0, 8), (-15, 0, 8), (-30, 0, 8), (-45, 0, 8)],
    Cape=[(35, 0, 0), (48, 0, 0), (35, 0, 0), (48, 0, 0), (35, 0, 0)],
    WingL=[(0, -32, -16), (0, -32, 12), (0, -32, -16), (0, -32, 12), (0, -32, -16)],
)

ATTACK_HIT = 0.3
ATTACK = clip(
    [0, 0.1, 0.2, ATTACK_HIT, 0.4, 0.6],
    pos=[(0, PELVIS_Y, 0), (0, 0.355, -0.02), (0, 0.35, -0.03), (0, 0.34, 0.05), (0, 0.345, 0.04),
         (0, PELVIS_Y, 0)],
    Spine=[(0, 0, 0), (-4, 12, 0), (-8, 22, 0), (14, -18, 0), (10, -12, 0), (0, 0, 0)],
    Head=[(0, 0, 0), (2, -8, 0), (4, -14, 0), (-8, 12, 0), (-6, 8, 0), (0, 0, 0)],
    ArmR=[(-15, 0, 6), (-90, 0, 12), (-165, 0, 14), (-60, 0, 6), (-40, 0, 6), (-15, 0, 6)],
    HandR=[(0, 0, 0), (-10, 0, 0), (-30, 0, 0), (50, 0, 0), (35, 0, 0), (0, 0, 0)],
    ArmL=[(2, 0, -6), (15, 0, -20), (25, 0, -28), (-30, 0, -12), (-20, 0, -10), (2, 0, -6)],
    LegL=[(0, 0, -2), (-8, 0, -4), (-14, 0, -6), (-24, 0, -4), (-20, 0, -4), (0, 0, -2)],
    LegR=[(0, 0, 2), (6, 0, 4), (10, 0, 6), (16, 0, 4), (14, 0, 4), (0, 0, 2)],
    Cape=[(6, 0, 0), (4, 0, 0), (2, 0, 0), (25, 0, 0), (18, 0, 0), (6, 0, 0)],
    WingL=[(0, -22, -8), (0, -18, 10), (0, -14, 20), (0, -10, -25), (0, -16, -15), (0, -22, -8)],
)

DIE = clip(
    [0, 0.15, 0.35, 0.6, 0.8, 1.0],
    pos=[(0, PELVIS_Y, 0), (0, PELVIS_Y, -0.02), (0, 0.33, -0.06), (0, 0.22, -0.14), (0, 0.11, -0.2),
         (0, 0.11, -0.2)],
    Bip001=[(0, 0, 0), (-8, 0, 0), (-25, 0, 0), (-60, 0, 0), (-90, 0, 0), (-86, 0, 0)],
    Spine=[(0, 0, 0), (-14, 0, 0), (-10, 0, 0), (-4, 0, 0), (0, 0, 0), (0, 0, 0)],
    Head=[(0, 0, 0), (-20, 0, 0), (-14, 0, 0), (-6, 0, 0), (0, 0, 0), (-4, 20, 0)],
    ArmL=[(2, 0, -6), (-40, 0, -30), (-60, 0, -45), (-30, 0, -60), (0, 0, -75), (0, 0, -70)],
    ArmR=[(-15, 0, 6), (-40, 0, 30), (-60, 0, 45), (-30, 0, 60), (0, 0, 75), (0, 0, 70)],
    LegL=[(0, 0, -2), (-10, 0, -4), (-20, 0, -6), (-12, 0, -10), (0, 0, -12), (0, 0, -12)],
    LegR=[(0, 0, 2), (-4, 0, 4), (-10, 0, 6), (-6, 0, 10), (0, 0, 12), (0, 0, 12)],
    Cape=[(6, 0, 0), (20, 0, 0), (30, 0, 0), (10, 0, 0), (0, 0, 0), (0, 0, 0)],
    WingL=[(0, -22, -8), (0, -30, 10), (0, -36, 18), (0, -40, 20), (0, -40, 20), (0, -40, 20)],
)

CLIPS = [  # name, clip, length, loop, events
    ("idle", IDLE, 1.6, True, []),
    ("run", RUN, 0.5, True, []),
    ("attack", ATTACK, 0.6, False, [(ATTACK_HIT, "ReceicedAndStart")]),
    ("die", DIE, 1.0, False, [(1.0, "Death")]),
]


def joint_keys(c, name):
    """[(time, euler)] of a joint in a clip, with the rest pose where the clip does not move it."""
    tracks = c["tracks"]
    if name in tracks:
        return list(zip(c["times"], tracks[name]))
    if name == "WingR" and "WingL" in tracks:
        return [(t, mirror(e)) for t, e in zip(c["times"], tracks["WingL"])]
    return [(0.0, rest(name))]


def sample(keys, t, blend):
    """The animator's sampling of a key list (clamped at both ends)."""
    if len(keys) == 1 or t <= keys[0][0]:
        return keys[0][1]
    for (t0, a), (t1, b) in zip(keys, keys[1:]):
        if t <= t1:
            return blend(a, b, (t - t0) / (t1 - t0) if t1 > t0 else 1.0)
    return keys[-1][1]


def attack_pose(c, t):
    """Where the right hand's grip is, in Bip001's space, at clip time t."""
    def rot(name):
        keys = [(kt, m.quat_euler(e)) for kt, e in joint_keys(c, name)]
        return sample(keys, t, m.quat_nlerp)

    chain = m.Transform()
    for name in ("Spine", "ArmR", "HandR"):
        chain = chain.then(m.Transform(JOINTS[name][1], rot(name)))
    chain = chain.then(m.Transform((0, 0, 0), m.quat_euler(GRIP_ROTATION)))
    return chain.pos, chain.rot


def attack_track_times(c, length, step=1 / 30):
    times = set(c["times"])
    t = 0.0
    while t < length:
        times.add(round(t, 4))
        t += step
    times.add(length)
    return sorted(times)


def rotation_keys(keys):
    out = []
    for t, e in keys:
        out.append([r(t)] + [r(v) for v in e])
    # Neighbouring keys must be less than 180 degrees apart (the animator blends the short way).
    for (t0, a), (t1, b) in zip(keys, keys[1:]):
        qa, qb = m.quat_euler(a), m.quat_euler(b)
        assert abs(sum(x * y for x, y in zip(qa, qb))) > 0.05, f"keys at {t0} and {t1} are too far apart"
    return out


def build_controller():
    clips = []
    for name, c, length, loop, events in CLIPS:
        tracks = []
        pos_keys = c["tracks"].get("pos") or [(0, PELVIS_Y, 0)]
        times = c["times"] if "pos" in c["tracks"] else [0.0]
        tracks.append({"node": "Bip001", "property": "position",
                       "keys": [[r(t)] + [r(v) for v in p] for t, p in zip(times, pos_keys)]})
        for joint in ROTATED:
            track = {"node": path_of(joint), "property": "rotation", "keys": rotation_keys(joint_keys(c, joint))}
            if joint in OPTIONAL:
                track["optional"] = True
            tracks.append(track)
        pos_track, rot_track = [], []
        for t in attack_track_times(c, length):
            p, q = attack_pose(c, t)
            pos_track.append([r(t)] + [r(v) for v in p])
            rot_track.append([r(t), round(q[1], 5), round(q[2], 5), round(q[3], 5), round(q[0], 5)])
        tracks.append({"node": "Bip001/Attack", "property": "position", "keys": pos_track})
        tracks.append({"node": "Bip001/Attack", "property": "rotation", "keys": rot_track})
        clips.append({"name": name, "length": length, "loop": loop, "tracks": tracks,
                      "events": [{"time": t, "name": n} for t, n in events]})
    return {
        "parameters": [{"name": "run", "type": "bool"}, {"name": "attack", "type": "trigger"},
                       {"name": "die", "type": "trigger"}],
        "defaultState": "idle",
        "states": [{"name": "idle"}, {"name": "run"}, {"name": "attack"}, {"name": "die", "final": True}],
        "transitions": [
            {"from": "*", "to": "die", "when": ["die"], "fade": 0.08},
            {"from": "*", "to": "attack", "when": ["attack"], "fade": 0.06},
            {"from": "idle", "to": "run", "when": ["run"], "fade": 0.12},
            {"from": "run", "to": "idle", "when": ["!run"], "fade": 0.15},
            {"from": "attack", "to": "run", "exitTime": 1.0, "when": ["run"], "fade": 0.12},
            {"from": "attack", "to": "idle", "exitTime": 1.0, "fade": 0.15},
        ],
        "clips": clips,
    }
