"""The body every model has: legs, hips, torso, arms, hands and head with a face."""
from . import palette as p


def build_body(rig, look):
    g = look["girth"]
    skin, cloth, pants = look["skin"], look["cloth"], look["pants"]
    boots = look.get("boots", p.LEATHER)

    bip = rig["Bip001"]
    bip.mesh("Hips", "box", pants, (0, -0.01, 0), (0.25 * g, 0.11, 0.17))
    for side, x in (("L", -1), ("R", 1)):
        leg = rig["Leg" + side]
        leg.mesh("Thigh" + side, "capsule", pants, (0, -0.15, 0), (0.12 * g, 0.31, 0.12 * g))
        leg.mesh("Foot" + side, "box", boots, (0, -0.32, 0.03), (0.125 * g, 0.07, 0.19))

    spine = rig["Spine"]
    spine.mesh("Torso", "box", cloth, (0, 0.135, 0), (0.3 * g, 0.27, 0.18 * g))
    spine.mesh("Belt", "box", look.get("belt", p.LEATHER), (0, 0.015, 0), (0.31 * g, 0.045, 0.19 * g))
    spine.mesh("Neck", "cylinder", skin, (0, 0.275, 0), (0.1, 0.04, 0.1))

    for side in ("L", "R"):
        arm = rig["Arm" + side]
        arm.mesh("UpperArm" + side, "capsule", look.get("sleeve", cloth), (0, -0.12, 0),
                 (0.095 * g, 0.26, 0.095 * g))
        rig["Hand" + side].mesh("Fist" + side, "sphere", look.get("gloves", skin), (0, 0, 0), 0.1 * g)

    head = rig["Head"]
    head.mesh("Skull", "sphere", skin, (0, 0.16, 0), (0.32, 0.31, 0.31))
    eye = look.get("eyes", p.EYE)
    lit = look.get("eyes_lit", True)
    for x in (-0.065, 0.065):
        head.mesh("Eye", "box", eye, (x, 0.17, 0.148), (0.045, 0.065, 0.02), lit=lit, shadow=False)
    if look.get("beard"):
        head.mesh("Beard", "sphere", look["hair"], (0, 0.07, 0.08), (0.24, 0.14, 0.16))
