#!/usr/bin/env python3
"""Writes the procedural models, animation clips and effects under assets/.

    tools/gen_models.py            # regenerate everything
    tools/gen_models.py --check    # regenerate into memory and fail if assets/ differs

Outputs: Model/Anim/Humanoid.json, Model/Role/Role_1..68.json, Model/Hero/zhanshi1.json,
Model/Weapon/Weapon_1..12.json, Effect/{Effect_Compose, Effect_Common_Hit, Trail_*}.json.
Every role model is checked here for its size and for the nodes the game looks up.
"""
import json
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import generated  # noqa: E402
from models import anim, effects, roles, weapons  # noqa: E402
from models.scene import bounds  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
LEVELS = 68
WEAPON_COUNT = 12


def dump(obj):
    return json.dumps(obj, indent=1, ensure_ascii=False) + "\n"


def check_model(name, root):
    """Size and look-up nodes of a role model; returns problems."""
    problems = []
    lo, hi = bounds(root)
    height = hi[1] - lo[1]
    if not (abs(lo[1]) < 0.02):
        problems.append(f"{name}: feet at y {lo[1]:.3f}, not on the ground")
    if not (0.95 <= height <= 1.35):
        problems.append(f"{name}: {height:.3f} tall")
    if max(hi[0] - lo[0], hi[2] - lo[2]) > 1.6:
        problems.append(f"{name}: {hi[0] - lo[0]:.2f} x {hi[2] - lo[2]:.2f} wide")
    if root.find("Bip001/Attack") is None or root.find_deep("Hit") is None:
        problems.append(f"{name}: lacks Bip001/Attack or Hit")
    return problems, (lo, hi)


def outputs():
    files = {"Model/Anim/Humanoid.json": dump(anim.build_controller())}
    problems, report = [], []
    for level in range(1, LEVELS + 1):
        root, look = roles.build_role(level)
        issues, (lo, hi) = check_model(f"Role_{level}", root)
        problems += issues
        report.append(f"Role_{level:<3} tier {look['tier']} {look['headgear']:<13} {look['item']:<9} "
                      f"parts {root.mesh_count():3d} height {hi[1] - lo[1]:.2f} width {hi[0] - lo[0]:.2f}")
        files[f"Model/Role/Role_{level}.json"] = dump(root.to_json())
    hero, _ = roles.build_hero()
    issues, _ = check_model("zhanshi1", hero)
    problems += issues
    files["Model/Hero/zhanshi1.json"] = dump(hero.to_json())
    for n in range(1, WEAPON_COUNT + 1):
        w = weapons.build_weapon(n)
        lo, hi = bounds(w)
        report.append(f"Weapon_{n:<2} {weapons.WEAPONS[n - 1][0]:<7} parts {w.mesh_count():3d} "
                      f"length {hi[1] - lo[1]:.2f}")
        files[f"Model/Weapon/Weapon_{n}.json"] = dump(w.to_json())
    for name, root in effects.all_effects().items():
        files[f"Effect/{name}.json"] = dump(root.to_json())
    # Neighbouring levels must not look alike.
    looks = [roles.design(level) for level in range(1, LEVELS + 1)]
    for a, b in zip(looks, looks[1:]):
        if (a["headgear"], a["item"]) == (b["headgear"], b["item"]):
            problems.append(f"Role_{a['level']} and Role_{b['level']} share headgear and item")
    return files, problems, report


def main():
    parser = generated.parser(__doc__)
    parser.add_argument("--report", action="store_true", help="print one line per model")
    args = parser.parse_args()
    files, problems, report = outputs()
    if args.report:
        print("\n".join(report))
    for line in problems:
        print("problem:", line, file=sys.stderr)
    if problems:
        return 1
    out = generated.Outputs(args.check)
    for rel, text in files.items():
        out.text(os.path.join(ROOT, rel), text)
    return out.finish()


if __name__ == "__main__":
    sys.exit(main())
