"""Vectors, quaternions and matrices with the engine's conventions.

Quaternions are (w, x, y, z). Euler angles are degrees and mean what a node's "rotation" means in
a template: the engine builds glm::quat(radians(e)), which is q = qz * qy * qx (x applied first).
"""
import math


def quat_axis(axis, degrees):
    h = math.radians(degrees) * 0.5
    s = math.sin(h)
    return (math.cos(h), axis[0] * s, axis[1] * s, axis[2] * s)


def quat_mul(a, b):
    aw, ax, ay, az = a
    bw, bx, by, bz = b
    return (aw * bw - ax * bx - ay * by - az * bz,
            aw * bx + ax * bw + ay * bz - az * by,
            aw * by - ax * bz + ay * bw + az * bx,
            aw * bz + ax * by - ay * bx + az * bw)


def quat_euler(e):
    qx = quat_axis((1, 0, 0), e[0])
    qy = quat_axis((0, 1, 0), e[1])
    qz = quat_axis((0, 0, 1), e[2])
    return quat_mul(qz, quat_mul(qy, qx))


def quat_normalize(q):
    n = math.sqrt(sum(c * c for c in q))
    return tuple(c / n for c in q)


def quat_nlerp(a, b, t):
    """The animator's blend: the short way round, then normalised."""
    if sum(x * y for x, y in zip(a, b)) < 0:
        b = tuple(-c for c in b)
    return quat_normalize(tuple(x * (1 - t) + y * t for x, y in zip(a, b)))


def quat_rotate(q, v):
    w, x, y, z = q
    # v' = q v q*, expanded
    tx = 2 * (y * v[2] - z * v[1])
    ty = 2 * (z * v[0] - x * v[2])
    tz = 2 * (x * v[1] - y * v[0])
    return (v[0] + w * tx + (y * tz - z * ty),
            v[1] + w * ty + (z * tx - x * tz),
            v[2] + w * tz + (x * ty - y * tx))


def vadd(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def vmul(a, s):
    return (a[0] * s, a[1] * s, a[2] * s)


def vlerp(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


class Transform:
    """A rigid transform with per-axis scale: p' = pos + rot * (scale * p)."""

    def __init__(self, pos=(0, 0, 0), rot=(1, 0, 0, 0), scale=(1, 1, 1)):
        self.pos, self.rot, self.scale = tuple(pos), tuple(rot), tuple(scale)

    def apply(self, p):
        s = (p[0] * self.scale[0], p[1] * self.scale[1], p[2] * self.scale[2])
        return vadd(self.pos, quat_rotate(self.rot, s))

    def then(self, child):
        """This transform followed by a child's local one (child space -> this space)."""
        return Transform(self.apply(child.pos), quat_mul(self.rot, child.rot),
                         tuple(a * b for a, b in zip(self.scale, child.scale)))
