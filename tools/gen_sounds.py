#!/usr/bin/env python3
"""Writes the synthesised sounds, one WAV per audio id: assets/Audio/Sound_<id>.wav (mono, 16-bit,
22050 Hz). The audio table names them "Audio/Sound_<id>".

    tools/gen_sounds.py          # write every sound
    tools/gen_sounds.py --list   # print the ids and what they are for
"""
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from audio import music, sfx  # noqa: E402
import generated  # noqa: E402
from audio.synth import fade_edges, normalise, wav_bytes  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Audio")

SOUNDS = [
    # id, meaning, maker, peak, loops
    (1001, "music of the idle field (loop)", music.field_theme, 0.7, True),
    (1002, "music of a battle (loop)", music.battle_theme, 0.7, True),
    (2101, "button click", sfx.click, 0.8, False),
    (2102, "soft click: close, back, tab", sfx.soft_click, 0.7, False),
    (2103, "two roles merge on the field", sfx.merge, 0.85, False),
    (2104, "the role card opens on a new role", sfx.fanfare_unlock, 0.85, False),
    (2105, "the squad walks into battle", sfx.march_in, 0.85, False),
    (2106, "forward mode starts", sfx.forward, 0.8, False),
    (2107, "backoff mode starts", sfx.backoff, 0.7, False),
    (2108, "settlement: victory or retreat", sfx.victory, 0.85, False),
    (2109, "settlement: defeat", sfx.defeat, 0.8, False),
    (2110, "a role lands on its slot", sfx.drop, 0.7, False),
    (2111, "a purchase", sfx.buy, 0.75, False),
    (2112, "a reward is collected (coins)", sfx.reward, 0.75, False),
    (2113, "a purchase is refused", sfx.refused, 0.45, False),
    (2201, "a hit: thwack", lambda: sfx.hit(1), 0.8, False),
    (2202, "a hit: slash", lambda: sfx.hit(2), 0.8, False),
    (2203, "a hit: clang", lambda: sfx.hit(3), 0.8, False),
    (2204, "a hit: punch", lambda: sfx.hit(4), 0.8, False),
    (2205, "a combatant dies", sfx.death, 0.85, False),
]


def main():
    parser = generated.parser(__doc__)
    parser.add_argument("--list", action="store_true", help="print the ids and what each sound is for")
    args = parser.parse_args()
    if args.list:
        for sid, meaning, *_ in SOUNDS:
            print(f"{sid}\t{meaning}")
        return 0
    out = generated.Outputs(args.check)
    total = 0
    for sid, meaning, make, peak, loops in SOUNDS:
        samples = normalise(make(), peak)
        if not loops:
            samples = fade_edges(samples)
        data = wav_bytes(samples)
        out.bytes(os.path.join(OUT, f"Sound_{sid}.wav"), data)
        total += len(data)
        print(f"Sound_{sid}.wav  {len(samples) / 22050:5.2f} s  {len(data) // 1024:4d} KiB  {meaning}")
    print(f"total {total / 1024 / 1024:.2f} MiB")
    return out.finish()


if __name__ == "__main__":
    sys.exit(main())
