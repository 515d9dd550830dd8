#!/usr/bin/env python3
"""Writes the sweep dialog (assets/UI/Level_Sweep.json) and the battle acceleration dialog
(assets/UI/Level_Acclerate.json) in the look of the reward dialogs (gen_dialogs.py): the dimmed
background, the panel with its header, the texts the screens fill and the buttons the form base
wires as direct children of the root. Run it again after changing the look; the output is
checked in."""
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches

import gen_dialogs as d  # noqa: E402
import generated  # noqa: E402


def sweep():
    # The enemy of the level, drawn by its preview camera, with the captives it pays below it.
    role = d.node("Role", [d.rect(size=[300, 300]), {"type": "RawImage", "raycastTarget": False}], [
        d.label("Text_RoleCount", "x0", 44, [110, -170], 200, bold=True, color="#ffd6f0", outline="#2a1030",
                align="MiddleLeft"),
        d.node("Img_Icon", [d.rect(size=[56, 56]), d.image("#ffffff", "UI/Atlas/Other/Role")], pos=[-20, -170]),
    ], pos=[0, 160])
    stone = d.node("Stone", [d.rect(size=[240, 70])], [
        d.label("Text_StoneCount", "x0", 44, [40, 0], 180, bold=True, color="#c9f1ff", outline="#0b1630",
                align="MiddleLeft"),
        d.node("Img_Icon", [d.rect(size=[60, 60]), d.image("#ffffff", "UI/Atlas/Other/Stone")], pos=[-80, 0]),
    ], pos=[0, -100])
    inner = [
        d.node("Img_Glow", [d.rect(size=[420, 420]), d.image("#ff8a5a50", "UI/Sprite/Glow")], pos=[0, 150]),
        role,
        stone,
        d.label("Text_Level", "", 30, [0, 295], 540, color="#ffe27a"),
        d.label("Text_Say", "扫荡可直接获得关卡的全部俘虏和钻石", 26, [0, -170], 540, color="#9fb0d8"),
    ]
    return d.form("Level_Sweep", "UILevel_Sweep", [
        d.background(),
        d.panel(820, "扫荡", inner),
        d.button("Btn_Start", "再次挑战", [-150, -300], color="#ff6a3d", edge="#6a1d00", width=260),
        d.button("Btn_Reward", "扫荡", [150, -300], width=260, video=True),
        d.close_x(270, 400),
    ])


def accelerate():
    dots = [d.node("Img_%d" % (i + 1), [d.rect(size=[64, 64]), d.image("#3a4770", "UI/Sprite/Circle")],
                   [d.node("Text_N", [d.rect(anchor="stretch"), d.text(str(i + 1), 28, bold=True, color="#0b1630")])],
                   pos=[-200 + i * 84, 0], active=False) for i in range(5)]
    # The marks off the cycle: the dark row under the lit one.
    slots = [d.node("Slot_%d" % (i + 1), [d.rect(size=[64, 64]), d.image("#3a4770", "UI/Sprite/Circle")],
                    pos=[-250 + i * 84, 0]) for i in range(5)]
    for dot in dots:
        dot["components"][1]["color"] = "#ffd44d"
    slider = d.node("Slider", [d.rect(size=[560, 100]), d.image("#0b1630a0", "UI/Sprite/Panel", sliced=True)], slots + [
        d.node("Progress", [d.rect(size=[420, 64])], dots, pos=[-50, 0]),
        d.node("Img_Stone", [d.rect(size=[64, 64]), d.image("#ffffff", "UI/Atlas/Other/Stone")], pos=[200, 8]),
        d.label("Text_Reward", "x0", 28, [220, -30], 120, bold=True, color="#c9f1ff", outline="#0b1630"),
    ], pos=[0, -150])
    inner = d.icon("UI/Atlas/Other/Speed", 190, size=150) + [
        d.label("Text_TimeLabel", "剩余加速时间", 26, [0, 75], 400, color="#9fb0d8"),
        d.label("Text_Time", "00:00", 50, [0, 25], 400, bold=True, color="#8fe39a", outline="#0b1630"),
        d.label("Text_Content", "", 27, [0, -50], 560, 80, wrap=True),
        slider,
        d.label("Text_Tip", "", 26, [0, -240], 540, 50, color="#ffe27a", wrap=True),
    ]
    return d.form("Level_Acclerate", "UILevel_Acclerate", [
        d.background(),
        d.panel(820, "战斗加速", inner),
        d.button("Btn_Acclerate", "观看视频", [0, -300], video=True),
        d.close_x(270, 400),
    ])


def main():
    out = generated.Outputs(generated.parser(__doc__).parse_args().check)
    for f in (sweep(), accelerate()):
        out.json(os.path.join(d.ROOT, f["name"] + ".json"), f, indent=1)
    return out.finish()


if __name__ == "__main__":
    sys.exit(main())
