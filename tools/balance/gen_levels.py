#!/usr/bin/env python3
"""Designs the battle levels of Config/System/Scene.txt from the role and weapon tables.

The first EARLY_BATTLES levels (table order) are meant for role levels 2 to FAST_UNTIL, spread
evenly; each later one for the next role level, one a level up to 68 (DesignRole), owning the
weapons meant for that role level (DesignWeapon, from WEAPON_ROLE; in the first levels those
meant for heroes WEAPON_LAG levels under it). From the first hour on, a
role level then brings its battle, whose captives carry the field on to the next.
Its enemies stand ENEMY_GAP levels below the design (so the captives it pays trail the hero),
and the types of its enemies (1 normal, 2 elite, 3 boss; positions kept) are raised one at a
time, from the last wave back, until the odds of the design reach TARGET: the odds the game
computes (game/world/BattleOdds.h): a combatant's worth is sqrt(hp x attack / interval), a
side's strength the sum of its worth, a level's the root of the sum of its waves' squares.
--check-content then holds every level to odds of at least 0.7 at the design (where the map says
it may be won), and to odds at least 1.4 times lower one role level below; `herocircle
--battle-trials` fights them for real.

A level whose real fights disagree with the odds (`herocircle --battle-trials` won under 8 of
10 at the design, or won 5 or more one level below) takes a factor in calibration.txt (level id,
factor): its odds are aimed at TARGET x factor, CEILING x factor, never under FLOOR (above the
odds from which the map says a fight may be won, so the player meets it as its role level
arrives).

    tools/balance/gen_levels.py          rewrite Scene.txt and print each level's odds
"""
import math
import os

ROOT = os.path.join(os.path.dirname(__file__), '..', '..', 'assets', 'Config', 'System')
# The role level each weapon is meant for (its attack is that role's, see Weapon.txt).
WEAPON_ROLE = {1: 1, 2: 6, 3: 10, 4: 14, 5: 20, 6: 26, 7: 32, 8: 38, 9: 44, 10: 50, 11: 57, 12: 64}
ENEMY_GAP = 10
TARGET = 0.95
CEILING = 1.15
FLOOR = 0.75
WEAPON_LAG = 2
LAG_UNTIL = 8
EARLY_BATTLES = 22
FAST_UNTIL = 30


def table(name):
    lines = open(os.path.join(ROOT, name), encoding='utf-8').read().split('\n')
    head = next(i for i, l in enumerate(lines) if l and not l.startswith('//') and i > 0)
    cols = lines[head].split('\t')
    return lines, head, cols


def num(m, u):
    return float(m) * 10000 ** (int(u) - 1)


roles = {}
lines, head, cols = table('Role.txt')
for l in lines[head + 1:]:
    if l[:1].isdigit():
        f = dict(zip(cols, l.split('\t')))
        roles[int(f['Level'])] = (num(f['Hp'], f['HpLevel']), num(f['Atk'], f['AtkLevel']), float(f['AtkSpeed']))
weapons = {}
lines, head, cols = table('Weapon.txt')
for l in lines[head + 1:]:
    if l[:1].isdigit():
        f = dict(zip(cols, l.split('\t')))
        weapons[int(f['ID'])] = num(f['AddAtk'], f['AtkLevel'])
factors = {}
lines, head, cols = table('System.txt')
for l in lines[head + 1:]:
    f = dict(zip(cols, l.split('\t')))
    if f.get('State') == 'Role_BattleTypeAttr':
        for piece in f['Value'].strip('"').split(';'):
            t, v = piece.split(',')
            factors[int(t)] = float(v)


def worth(level, bonus=0.0, factor=1.0):
    hp, atk, interval = roles[level]
    return math.sqrt(hp * factor * (atk + bonus) * factor / max(0.05, interval))


def worth_capped(level, bonus, cap):
    hp, atk, interval = roles[level]
    return math.sqrt(hp * min(atk + bonus, cap) / max(0.05, interval))


def squad(hero, partners, owned, monster, waves):
    # A blow counts no more than the sturdiest enemy's hit points (as the game's odds).
    cap = roles[monster][0] * max(factors.get(t, 1.0) for w in waves for t, x, z in w)
    bonus = sum(weapons[w] for w in owned)
    return worth_capped(hero, bonus, cap) + sum(worth_capped(max(1, hero - i), 0.0, cap) for i in range(partners))


def level_strength(monster, waves):
    return math.sqrt(sum(sum(worth(monster, 0.0, factors.get(t, 1.0)) for t, x, z in w) ** 2 for w in waves))


calibration = {}
path = os.path.join(os.path.dirname(__file__), 'calibration.txt')
if os.path.exists(path):
    for l in open(path):
        if l.strip() and not l.startswith('#'):
            k, v = l.split()
            calibration[int(k)] = float(v)


def design_weapon(role):
    # A level of the first chapter counts on the weapons meant for heroes WEAPON_LAG levels under
    # its design: there a new weapon doubles the hero's attack (weapon 2 a hero of 6) against a
    # handful of enemies, and met right at the weapon's own role level the level hung on the
    # weapon and hardly on the hero: it was won as well one role level below.
    lag = WEAPON_LAG if role <= LAG_UNTIL else 0
    return max(w for w, r in WEAPON_ROLE.items() if r <= max(1, role - lag))


lines, head, cols = table('Scene.txt')
rows = [i for i in range(head + 1, len(lines)) if lines[i][:1].isdigit()]
assert len(rows) - EARLY_BATTLES == 68 - FAST_UNTIL, 'one battle a role level from FAST_UNTIL + 1 to 68'
for n, i in enumerate(rows):
    f = lines[i].split('\t')
    c = {name: k for k, name in enumerate(cols)}
    role = round(2 + n * (FAST_UNTIL - 2) / (EARLY_BATTLES - 1)) if n < EARLY_BATTLES else 68 - (len(rows) - 1 - n)

    weapon = design_weapon(role)
    owned = [w for w in weapons if w <= weapon]
    partners = int(f[c['PersonNum']])
    waves = [[[int(v) for v in e.split(',')] for e in w.split('|')] for w in f[c['MonsterGroup']].split(';')]
    # An even number of enemies, so the captives of a victory (and of its sweeps) come in pairs
    # that merge: an odd one out would stand alone on the field for good.
    if sum(len(w) for w in waves) % 2 == 1:
        if len(waves[-1]) > 1:
            waves[-1].pop()
        else:
            waves[-1].append([1, -waves[-1][0][1] or 3, waves[-1][0][2] + 3])
    f[c['MonsterNum']] = str(sum(len(w) for w in waves))
    for w in waves:
        for e in w:
            e[0] = 1

    factor = calibration.get(int(f[0]), 1.0)
    target, ceiling = max(FLOOR, TARGET * factor), max(FLOOR + 0.1, CEILING * factor)

    def ratio():
        return squad(role, partners, owned, monster, waves) / level_strength(monster, waves)

    # For each enemy level plain enemies leave winnable, enemies made elites (from the last
    # wave back) while the odds stay at TARGET or above, until they are at CEILING or
    # under; of the levels that land between the two, the one with the fewest plain enemies (a
    # crowd of weak enemies fights weaker than its worth: the squad meets them a few at a time),
    # then the one nearest ENEMY_GAP under the design.
    order = [(wi, ei) for wi in range(len(waves) - 1, -1, -1) for ei in range(len(waves[wi]) - 1, -1, -1)]
    best = None
    for monster in range(1, min(role + 4, max(roles)) + 1):
        for w in waves:
            for e in w:
                e[0] = 1
        if ratio() < target:
            break
        # Elites only: a lone boss meets the whole squad at once and is weaker than its worth.
        for step in (2,):
            for wi, ei in order:
                if ratio() <= ceiling:
                    break
                waves[wi][ei][0] = step
                if ratio() < target:
                    waves[wi][ei][0] = step - 1
        inside = target <= ratio() <= ceiling
        plain = sum(1 for w in waves for e in w if e[0] == 1)
        score = (0 if inside else 1, plain if inside else 0,
                 abs(monster - (role - ENEMY_GAP)) if inside else abs(ratio() - target))
        if best is None or score < best[0]:
            best = (score, monster, [[list(e) for e in w] for w in waves])
    _, monster, waves = best
    f[c['MonsterLevel']] = str(monster)
    f[c['MonsterGroup']] = ';'.join('|'.join(','.join(str(v) for v in e) for e in w) for w in waves)
    f[c['DesignRole']] = str(role)
    f[c['DesignWeapon']] = str(weapon)
    lines[i] = '\t'.join(f)
    at = ratio()
    below = squad(role - 1, partners, owned, monster, waves) / level_strength(monster, waves) if role > 1 else 0
    print(f"{f[c['SceneName']]:>5} role {role:2} weapon {weapon:2} enemies {monster:2} odds {at:.2f} below {below:.2f}")
open(os.path.join(ROOT, 'Scene.txt'), 'w', encoding='utf-8').write('\n'.join(lines))
