#!/bin/sh
# Fights every designed level for real (herocircle --battle-trials, four processes under nice)
# and adjusts tools/balance/calibration.txt where the fights disagree with the odds: a level won
# under 8 of 10 at its design is made easier (factor x 1.25), one won 5 or more of 10 a role
# level below is made harder (factor x 0.8); then the levels are generated again.
#   tools/balance/calibrate.sh [BUILD_DIR]
set -eu
build=${1:-build}
here=$(cd "$(dirname "$0")" && pwd)
scene="$here/../../assets/Config/System/Scene.txt"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ids=$(awk -F'\t' '$1 ~ /^[0-9]+$/ {print $1}' "$scene")
for part in 0 1 2 3; do
  levels=$(echo "$ids" | awk -v p=$part 'NR % 4 == p' | paste -sd, -)
  nice -n 10 "$build/herocircle" --battle-trials "$work/$part.csv" --levels "$levels" > /dev/null 2>&1 &
done
wait
cat "$work"/?.csv | grep -v '^id' | sort -n > "$work/all.csv"
touch "$here/calibration.txt"
python3 - "$work/all.csv" "$here/calibration.txt" <<'PY'
import sys
rows = [l.strip().split(',') for l in open(sys.argv[1]) if l.strip()]
cal = {}
for l in open(sys.argv[2]):
    if l.strip() and not l.startswith('#'):
        k, v = l.split()
        cal[int(k)] = float(v)
for r in rows:
    level, won_at, won_below = int(r[0]), int(r[5]), int(r[7])
    f = cal.get(level, 1.0)
    if won_at < 8:
        f *= 1.25
    elif won_below >= 5:
        f *= 0.8
    cal[level] = f
    print(f"{r[1]:>5} design won {won_at}/10, one below {won_below}/10")
with open(sys.argv[2], 'w') as out:
    out.write('# level id, factor on the odds its generation aims at (tools/balance/calibrate.sh)\n')
    for k in sorted(cal):
        if abs(cal[k] - 1.0) > 1e-9:
            out.write(f"{k} {cal[k]:.3f}\n")
PY
(echo "id,name,design_role,design_weapon,odds_at,won_at,odds_below,won_below"; cat "$work/all.csv") > "$here/trials.csv"
python3 "$here/gen_levels.py" > /dev/null
