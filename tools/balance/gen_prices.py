#!/usr/bin/env python3
"""Sets the role shop's prices in Config/System/Role.txt.

BaseGold keeps the table's own prices up to FAST_UNTIL (the first hour's pace: about 9 s of the
field's income when a role becomes buyable, 2.3x a level); the first level after it costs
LATE_STEP times more than that growth, and from there it grows LATE_GROWTH a level, as IdleGold
does, so every later level asks the same of the field.
AddGold, the rise per purchase, is at most an eighth of the step to the next level's BaseGold
(the table's own value when that is lower), so an entry bought eight times never costs more than
the next one: --check-content holds the table to that.

    tools/balance/gen_prices.py
"""
import math
import os

PATH = os.path.join(os.path.dirname(__file__), '..', '..', 'assets', 'Config', 'System', 'Role.txt')
FAST_UNTIL = 30
LATE_GROWTH = 2.2
LATE_STEP = 1.6
ADD_SHARE = 1 / 8
DROP_TRAIL = 8
EARLY_DROP_TRAIL = 5
AIRSHIP_TRAIL = 8
SHOP_TRAIL = 7


def num(m, u):
    return float(m) * 10000 ** (int(u) - 1)


def pair(x, down=True):
    u = 1
    while x >= 10000 and u < 30:
        x /= 10000
        u += 1
    if u == 1:
        return str(math.floor(x)), 1
    m = math.floor(x * 1000) / 1000 if down else round(x, 3)
    return ('%.3f' % m).rstrip('0').rstrip('.'), u


lines = open(PATH, encoding='utf-8').read().split('\n')
# The values it sets come from the table as it was before the tuning (Role.base.txt), so running
# it twice changes nothing; every other column is the current table's.
base_lines = open(os.path.join(os.path.dirname(__file__), 'Role.base.txt'), encoding='utf-8').read().split('\n')
base_head = next(i for i, l in enumerate(base_lines) if l.startswith('Level\t'))
base_cols = base_lines[base_head].split('\t')
original = {}
for l in base_lines[base_head + 1:]:
    if l[:1].isdigit():
        f = dict(zip(base_cols, l.split('\t')))
        original[f['Level']] = f
TUNED = ('BaseGold', 'BaseGoldLevel', 'AddGold', 'AddGoldLevel', 'AddPersonLevel', 'AirshipLevel', 'BuyPersonLevel')
head = next(i for i, l in enumerate(lines) if l.startswith('Level\t'))
cols = lines[head].split('\t')
c = {name: k for k, name in enumerate(cols)}
rows = [i for i in range(head + 1, len(lines)) if lines[i][:1].isdigit()]
fields = [lines[i].split('\t') for i in rows]
for f in fields:
    for name in TUNED:
        f[c[name]] = original[f[c['Level']]][name]
base = [num(f[c['BaseGold']], f[c['BaseGoldLevel']]) for f in fields]
add = [num(f[c['AddGold']], f[c['AddGoldLevel']]) for f in fields]
for k in range(len(fields)):
    level = int(fields[k][c['Level']])
    if level > FAST_UNTIL:
        base[k] = base[k - 1] * LATE_GROWTH * (LATE_STEP if level == FAST_UNTIL + 1 else 1)
    m, u = pair(base[k], down=False)
    base[k] = num(m, u)
    fields[k][c['BaseGold']], fields[k][c['BaseGoldLevel']] = m, str(u)
for k in range(len(fields)):
    step = (base[k + 1] - base[k]) * ADD_SHARE * 0.999 if k + 1 < len(fields) else add[k]
    m, u = pair(max(1.0, min(add[k], step)))
    fields[k][c['AddGold']], fields[k][c['AddGoldLevel']] = m, str(u)
# From FAST_UNTIL on, drops, the airship and the shop trail the highest level by a constant
# DROP_TRAIL, AIRSHIP_TRAIL and SHOP_TRAIL levels: each later level then takes about the same
# number of merges, which sets the later pace (a level every 11-15 minutes of play). A drop or
# airship level never falls as the highest level rises.
drop = airship = 1
for f in fields:
    level = int(f[c['Level']])
    if level <= FAST_UNTIL:  # the first hour's drops trail by at most EARLY_DROP_TRAIL
        f[c['AddPersonLevel']] = str(max(int(f[c['AddPersonLevel']]), level - EARLY_DROP_TRAIL))
    else:
        f[c['AddPersonLevel']] = str(max(drop, min(int(f[c['AddPersonLevel']]), level - DROP_TRAIL)))
        f[c['AirshipLevel']] = str(max(airship, min(int(f[c['AirshipLevel']]), level - AIRSHIP_TRAIL)))
    drop, airship = int(f[c['AddPersonLevel']]), int(f[c['AirshipLevel']])
    if level + 3 > FAST_UNTIL:
        f[c['BuyPersonLevel']] = str(min(68, max(int(f[c['BuyPersonLevel']]), level + SHOP_TRAIL)))
for i, f in zip(rows, fields):
    lines[i] = '\t'.join(f)
lines[0] = ('// Balance (tools/balance/gen_prices.py, docs/balance/README.md): a dropped role arrives every '
            'Idle_AddPersonCd at AddPersonLevel, the airship drops AirshipLevel, the shop sells a level from '
            'BuyPersonLevel; from level 31 on they trail the highest level by %d, %d and %d levels, so each later '
            'level takes about the same number of merges. IdleGold grows 2.2x a level; BaseGold 2.3x to level 30, '
            '%gx after (level 31 %g times more); AddGold is at most an eighth of the step to the next BaseGold, so an entry bought '
            'eight times never costs more than the next (checked by --check-content). Hp and Atk grow 1.9x a '
            'level (200 and 20 at level 1).') % (DROP_TRAIL, AIRSHIP_TRAIL, SHOP_TRAIL, LATE_GROWTH, LATE_STEP)
open(PATH, 'w', encoding='utf-8').write('\n'.join(lines))
