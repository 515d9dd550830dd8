"""The 68 role levels and the hero: one look per level, grander the higher it stands.

Tiers: recruits (1-7), soldiers (8-16), knights (17-26), elites (27-38), lords (39-50),
mythic champions (51-60), divine heroes (61-68). Within a tier the headgear, item, shield and
palette rotate, so neighbours never look alike; the hue walks the colour wheel by the golden
angle from level to level.
"""
from . import armour, headgear, items
from . import palette as p
from .body import build_body
from .rig import Rig

TIER_STARTS = [1, 8, 17, 27, 39, 51, 61]
HEADGEAR = [
    ["hair_short", "straw_hat", "bandana", "hood", "cap", "hair_spiky", "hair_long"],
    ["leather_cap", "kettle_helm", "nasal_helm", "hood", "bandana", "kettle_helm", "nasal_helm", "leather_cap", "hair_spiky"],
    ["great_helm", "plumed_helm", "visor_helm", "nasal_helm", "plumed_helm", "great_helm", "horned_helm", "visor_helm",
     "plumed_helm", "kabuto"],
    ["horned_helm", "kabuto", "wizard_hat", "plumed_helm", "visor_helm", "hood", "kabuto", "horned_helm", "wizard_hat",
     "great_helm", "plumed_helm", "crown"],
    ["crown", "horned_helm", "plumed_helm", "kabuto", "horned_crown", "wizard_hat", "visor_helm", "crown", "plumed_helm",
     "horned_crown", "kabuto", "crown"],
    ["spiked_crown", "horned_crown", "great_helm", "radiant_crown", "kabuto", "horned_helm", "wizard_hat", "spiked_crown",
     "visor_helm", "horned_crown"],
    ["radiant_crown", "spiked_crown", "radiant_crown", "horned_crown", "radiant_crown", "crown", "spiked_crown",
     "radiant_crown"],
]
ITEMS = [
    ["club", "pitchfork", "club", "staff", "sword", "club", "pitchfork"],
    ["sword", "spear", "axe", "mace", "sword", "spear", "axe", "sword", "hammer"],
    ["sword", "spear", "mace", "axe", "sword", "hammer", "spear", "sword", "axe", "sword"],
    ["axe", "sword", "staff", "spear", "hammer", "staff", "sword", "mace", "staff", "sword", "spear", "hammer"],
    ["sword", "axe", "spear", "sword", "hammer", "staff", "mace", "sword", "spear", "axe", "sword", "hammer"],
    ["sword", "axe", "hammer", "spear", "sword", "mace", "staff", "sword", "axe", "spear"],
    ["sword", "spear", "hammer", "sword", "axe", "staff", "sword", "spear"],
]
METAL = [p.IRON, p.IRON, p.STEEL, p.STEEL, p.mix(p.STEEL, p.GOLD, 0.3), p.DARK_METAL, "#f2c84e"]
# How much of the level's own colour tints its armour, per tier.
METAL_TINT = [0.0, 0.0, 0.12, 0.2, 0.12, 0.22, 0.08]
TRIM = [p.BRONZE, p.BRONZE, p.BRONZE, p.GOLD, p.GOLD, p.GOLD, "#ffdc60"]
WING_STYLES = ["angel", "gold", "sky", "fire", "angel", "dark", "gold", "angel"]


def tier_of(level):
    return max(i for i, start in enumerate(TIER_STARTS) if level >= start)


def design(level):
    tier = tier_of(level)
    k = level - TIER_STARTS[tier]
    hue = (0.07 + level * 0.381966) % 1.0
    sat = 0.45 + 0.06 * tier
    look = {
        "level": level, "tier": tier,
        "girth": 0.95 + 0.025 * tier + 0.02 * ((level * 7) % 3),
        "cloth": p.hsv(hue, sat, 0.78 - 0.02 * tier),
        "pants": p.hsv(hue + 0.05, sat * 0.6, 0.38),
        "accent": p.hsv(hue + 0.5, min(0.9, sat + 0.15), 0.82),
        "cape": p.hsv(hue + 0.02, min(0.95, sat + 0.2), 0.62),
        "metal": p.mix(METAL[tier], p.hsv(hue, sat, 0.78), METAL_TINT[tier]),
        "trim": TRIM[tier],
        "hair": p.HAIR[(level * 3) % len(p.HAIR)],
        "skin": p.SKIN[(level * 2) % len(p.SKIN)],
        "glow": p.hsv(hue + 0.5, 0.55, 1.0) if tier >= 5 or (tier >= 3 and k % 4 == 2) else None,
    }
    if tier >= 2 and level % 9 == 4:
        look["skin"] = p.FANTASY_SKIN[(level // 9) % len(p.FANTASY_SKIN)]
    if tier >= 1:
        look["boots"] = p.shade(p.LEATHER, 0.8)
    if tier >= 2:
        look["sleeve"] = p.mix(look["cloth"], look["metal"], 0.45)
        look["gloves"] = look["metal"]
    if tier >= 5:
        look["belt"] = look["trim"]
    look["beard"] = tier in (1, 3) and k % 5 == 3
    look["headgear"] = HEADGEAR[tier][k % len(HEADGEAR[tier])]
    look["item"] = ITEMS[tier][k % len(ITEMS[tier])]
    look["shield"] = None
    if look["item"] in ("sword", "mace", "axe", "spear") and tier >= 1 and k % 3 != 1:
        look["shield"] = "round" if tier < 3 or k % 2 else "kite"
    look["orb"] = look["item"] == "staff" and tier >= 3
    look["cape_on"] = tier >= 4 or (tier == 3 and k % 2 == 0)
    look["wings"] = WING_STYLES[k % len(WING_STYLES)] if tier == 6 or (tier == 5 and k % 3 == 2) else None
    look["halo"] = tier == 6 and k % 2 == 0
    look["aura"] = (tier == 6 and k % 2 == 1) or (tier == 5 and k % 3 == 0)
    return look


def item_kwargs(look):
    tier, kind = look["tier"], look["item"]
    metal = look["metal"] if tier >= 2 else p.IRON
    glow = look["glow"] if tier >= 5 else None
    scale = 0.75 + 0.04 * tier
    if kind == "sword":
        return dict(length=0.34 * scale + 0.02 * tier, width=0.05 + 0.004 * tier, blade=p.STEEL if tier < 6 else p.WHITE_GOLD,
                    guard=look["trim"] if tier >= 3 else p.IRON, glow=glow, curved=look["headgear"] == "kabuto")
    if kind == "axe":
        return dict(length=0.42 * scale + 0.02 * tier, head=metal, double=tier >= 3, glow=glow)
    if kind == "spear":
        return dict(length=0.8 + 0.03 * tier, head=metal, glow=glow, winged=tier >= 3)
    if kind == "hammer":
        return dict(length=0.42 + 0.02 * tier, head=metal, glow=glow, big=tier >= 4)
    if kind == "staff":
        return dict(length=0.7 + 0.03 * tier, gem=look["glow"] or look["accent"])
    if kind == "mace":
        return dict(length=0.38 + 0.02 * tier, head=metal, glow=glow)
    if kind == "club":
        return dict(length=0.3 + 0.02 * (level_variant(look) % 2))
    if kind == "pitchfork":
        return dict()
    raise ValueError(kind)


def level_variant(look):
    return look["level"] % 7


def build_armour(rig, look):
    tier = look["tier"]
    if tier == 1:
        armour.vest(rig, look)
        if look["level"] % 2:
            armour.pauldrons(rig, look, 0.8)
    if tier >= 2:
        armour.breastplate(rig, look, emblem=tier >= 3 or look["level"] % 2 == 0)
        armour.pauldrons(rig, look, 0.9 + 0.08 * (tier - 2), spiked=tier >= 5, trim=tier >= 4)
        armour.bracers(rig, look)
    if tier >= 3:
        armour.greaves(rig, look)
        armour.skirt(rig, look, plated=tier >= 4)
    if tier >= 5 or (tier >= 3 and look["glow"]):
        armour.chest_gem(rig, look)


def build_role(level):
    look = design(level)
    extras = set()
    if look["cape_on"]:
        extras.add("Cape")
    if look["wings"]:
        extras |= {"WingL", "WingR"}
    rig = Rig(f"Role_{level}", extras)
    build_body(rig, look)
    build_armour(rig, look)
    if look["tier"] >= 5 and look["headgear"] in ("great_helm", "visor_helm"):
        look["eyes"], look["eyes_lit"] = look["glow"], False
    headgear.build(look["headgear"], rig, look)
    items.held(rig, look["item"], **item_kwargs(look))
    if look["shield"]:
        armour.shield(rig, look, look["shield"])
    if look["orb"]:
        armour.orb(rig, look)
    if look["cape_on"]:
        armour.cape(rig, look, long=look["tier"] >= 5)
    if look["wings"]:
        armour.wings(rig, look, look["wings"], 1.3 if look["tier"] == 6 else 1.0)
    if look["halo"]:
        headgear.halo(rig, "#fff4b0")
    if look["aura"]:
        armour.aura(rig, look, look["glow"] or look["accent"])
    return rig.root, look


def build_hero():
    """The player's warrior: blue steel, a red cape and a plumed helm; the right hand stays empty
    for the chosen weapon, which the battle hangs on Bip001/Attack."""
    look = {
        "level": 0, "tier": 4, "girth": 1.06,
        "cloth": "#2f5fa8", "pants": "#2a2f48", "accent": "#d83a34", "cape": "#c8282c",
        "metal": "#c4d2e4", "trim": p.GOLD, "hair": "#3a2a1e", "skin": p.SKIN[0],
        "glow": None, "boots": "#3a2a22", "sleeve": "#7d95bf", "gloves": "#c4d2e4",
    }
    rig = Rig("zhanshi1", {"Cape"})
    build_body(rig, look)
    armour.breastplate(rig, look)
    armour.pauldrons(rig, look, 1.05, trim=True)
    armour.bracers(rig, look)
    armour.greaves(rig, look)
    armour.skirt(rig, look, plated=True)
    headgear.build("plumed_helm", rig, look)
    armour.cape(rig, look, long=True)
    return rig.root, look
