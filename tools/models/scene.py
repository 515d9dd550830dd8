"""Template nodes as Python objects, written out in the engine's template JSON."""
import itertools

from . import mathutil as m


def r(x):
    """Rounds for compact, stable files."""
    v = round(float(x), 4)
    return 0.0 if v == 0 else v


def rv(v):
    return [r(c) for c in v]


class Node:
    def __init__(self, name, pos=None, rot=None, scale=None, components=None, active=None, layer=None):
        self.name = name
        self.pos = tuple(pos) if pos is not None else None
        self.rot = tuple(rot) if rot is not None else None
        self.scale = scale
        self.components = list(components or [])
        self.children = []
        self.active = active
        self.layer = layer

    def add(self, child):
        self.children.append(child)
        return child

    def node(self, name, pos=None, rot=None, scale=None, **kw):
        return self.add(Node(name, pos, rot, scale, **kw))

    def mesh(self, name, prim, color, pos=(0, 0, 0), scale=(1, 1, 1), rot=None, lit=True, shadow=None):
        part = {"type": "MeshPart", "mesh": prim, "color": color}
        if not lit:
            part["lit"] = False
        if shadow is not None:
            part["shadow"] = shadow
        if isinstance(scale, (int, float)):
            scale = (scale, scale, scale)
        return self.add(Node(name, pos, rot, scale, [part]))

    def find(self, path):
        cur = self
        for piece in path.split("/"):
            cur = next((c for c in cur.children if c.name == piece), None)
            if cur is None:
                return None
        return cur

    def find_deep(self, name):
        for c in self.children:
            if c.name == name:
                return c
        for c in self.children:
            hit = c.find_deep(name)
            if hit:
                return hit
        return None

    def local(self):
        scale = self.scale if self.scale is not None else (1, 1, 1)
        if isinstance(scale, (int, float)):
            scale = (scale, scale, scale)
        return m.Transform(self.pos or (0, 0, 0), m.quat_euler(self.rot or (0, 0, 0)), scale)

    def to_json(self):
        out = {"name": self.name}
        if self.active is not None:
            out["active"] = self.active
        if self.layer is not None:
            out["layer"] = self.layer
        if self.pos is not None and any(self.pos):
            out["position"] = rv(self.pos)
        if self.rot is not None and any(self.rot):
            out["rotation"] = rv(self.rot)
        if self.scale is not None:
            s = self.scale
            if isinstance(s, (int, float)):
                if s != 1:
                    out["scale"] = r(s)
            elif any(abs(c - 1) > 1e-6 for c in s):
                out["scale"] = rv(s)
        if self.components:
            out["components"] = self.components
        if self.children:
            out["children"] = [c.to_json() for c in self.children]
        return out

    def walk(self, parent=None, overrides=None):
        """Yields (node, world transform), with optional local transforms replacing some nodes'."""
        local = (overrides or {}).get(id(self)) or self.local()
        world = parent.then(local) if parent else local
        yield self, world
        if self.active is False:
            return
        for c in self.children:
            yield from c.walk(world, overrides)

    def mesh_count(self):
        return sum(1 for n, _ in self.walk() if any(c["type"] == "MeshPart" for c in n.components))


CUBE = list(itertools.product((-0.5, 0.5), repeat=3))


def bounds(root, overrides=None):
    """World box of every primitive (each fills its unit cube) under the root: (min, max)."""
    lo, hi = [1e9] * 3, [-1e9] * 3
    for node, world in root.walk(None, overrides):
        if not any(c["type"] == "MeshPart" for c in node.components):
            continue
        for corner in CUBE:
            p = world.apply(corner)
            for i in range(3):
                lo[i], hi[i] = min(lo[i], p[i]), max(hi[i], p[i])
    return lo, hi
