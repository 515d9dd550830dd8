#!/usr/bin/env python3
"""Writes the battle forms' templates: assets/UI/Level_Main.json (the HUD), Level_Pause.json
and Level_Settlement.json. The child names are what the form classes look up; the layout,
colours and texts are ours. Run from the repository root after changing the layout here."""
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches

import generated  # noqa: E402
import text_keys  # noqa: E402


def node(name, rect, comps=(), children=(), pos=None, active=None):
    n = {"name": name}
    if active is not None:
        n["active"] = active
    if pos is not None:
        n["position"] = [pos[0], pos[1], 0]
    n["components"] = [dict(type="RectTransform", **rect)] + list(comps)
    if children:
        n["children"] = list(children)
    return n


def image(sprite=None, color="#ffffff", sliced=False, raycast=False):
    c = {"type": "Image", "color": color}
    if sprite:
        c["sprite"] = sprite
    if sliced:
        c["imageType"] = "sliced"
    if not raycast:
        c["raycastTarget"] = False
    return c


def text(t, size, color="#ffffff", outline="#0b1630", bold=True, align=None, wrap=False):
    c = {"type": "Text", **text_keys.label(t), "fontSize": size, "bold": bold, "color": color, "wrap": wrap}
    if outline:
        c.update(outline=True, outlineColor=outline)
    if align:
        c["alignment"] = align
    return c


STRETCH = {"anchor": "stretch"}


def button(name, rect, color, label, size=40, icon=None, sub=None, outline="#0b1630", pos=None, extra=()):
    kids = []
    if icon:
        kids.append(node("Img_Icon", {"anchor": "left", "size": [80, 80]}, [image(icon)], pos=(18, 0)))
        label_rect = {"anchor": "stretch", "offsetMin": [100, 0], "offsetMax": [-10, 0]}
    else:
        label_rect = STRETCH
    kids.append(node("Text_Label", label_rect, [text(label, size, outline=outline)]))
    if sub:
        kids.append(node("Text_Sub", {"anchor": "stretchBottom", "offsetMin": [0, 4], "offsetMax": [0, 34]},
                         [text(sub, 22, "#ffffffcc", outline=None, bold=False)]))
    return node(name, rect, [image("UI/Sprite/Button", color, sliced=True, raycast=True), {"type": "Button"}] + list(extra),
                kids, pos=pos)


def level_main():
    panel = "#1c2d55d9"
    return node("Level_Main", STRETCH, [{"type": "UILevel_Main"}], [
        node("Img_Mask", STRETCH, [image(color="#000000a0", raycast=True)], active=False),
        node("Text_State", {"size": [600, 120]}, [text("准备战斗", 64, "#ffe27a", "#3a2200")], active=False),
        node("Btn_Pause", {"anchor": "topLeft", "size": [100, 100]},
             [image("UI/Atlas/Other/Pause", raycast=True), {"type": "Button"}], pos=(20, -24)),
        node("Wave", {"anchor": "top", "size": [300, 84]}, [image("UI/Sprite/Panel", panel, sliced=True)], [
            node("Text_Wave", STRETCH, [text("第 1/1波", 44, "#ffffff")]),
        ], pos=(0, -32)),
        node("Captive", {"anchor": "topRight", "size": [170, 84]}, [image("UI/Sprite/Panel", panel, sliced=True)], [
            node("Text_Captive", {"anchor": "stretch", "offsetMin": [80, 0], "offsetMax": [-10, 0]},
                 [text("0", 40, "#ffffff", "#2a1030", align="MiddleLeft")]),
            node("Img_Icon", {"anchor": "left", "size": [64, 64]}, [image("UI/Atlas/Other/Role")], pos=(8, 0)),
            node("Text_Caption", {"anchor": "bottom", "size": [170, 30]},
                 [text("俘虏", 22, "#ffd6f0", outline="#2a1030", bold=False)], pos=(0, -26)),
        ], pos=(-20, -32)),
        node("Btn_Acclerate", {"anchor": "bottomRight", "size": [170, 190]},
             [image("UI/Sprite/Button", "#ff8a1c", sliced=True, raycast=True), {"type": "Button"}], [
            node("Text_ACC", {"anchor": "stretchBottom", "offsetMin": [4, 10], "offsetMax": [-4, 90]},
                 [text("可加速\n00:00", 28, "#ffffff", "#7a3300")]),
            node("Img_Icon", {"anchor": "top", "size": [80, 80]}, [image("UI/Atlas/Other/Speed")], pos=(0, -10)),
        ], pos=(-20, 260)),
        button("Btn_Forward", {"anchor": "bottom", "size": [300, 132]}, "#2fb84f", "前进", 48,
               "UI/Atlas/Other/Forward", outline="#0a4016", pos=(-165, 80)),
        button("Btn_Backoff", {"anchor": "bottom", "size": [300, 132]}, "#3a7bd5", "撤退", 48,
               "UI/Atlas/Other/Backoff", outline="#0a2450", pos=(165, 80)),
    ])


def dialog_panel(size, header, header_color, children, banner="#2f4a8a"):
    return [
        node("Img_Header", {"anchor": "stretchTop", "offsetMin": [0, -110], "offsetMax": [0, 0]},
             [image("UI/Sprite/Panel", banner, sliced=True)], [
                 node("Text_Header", STRETCH, [text(header, 56, header_color, None),
                                               {"type": "TextOutline", "OutlineColor": "#0b1630", "OutlineWidth": 3}]),
             ]),
    ] + children


def level_pause():
    panel = node("Panel", {"size": [560, 460]}, [image("UI/Sprite/Panel", "#1d2b53", sliced=True, raycast=True)],
                 dialog_panel([560, 460], "暂停", "#ffffff", [
                     node("Text_Tip", {"size": [480, 120]},
                          [text("战斗已暂停\n休息一下，随时回来", 32, "#c9d6ff", None, bold=False)], pos=(0, 40)),
                     button("Btn_Start", {"anchor": "bottom", "size": [320, 120]}, "#2fb84f", "继续战斗", 44,
                            outline="#0a4016", pos=(0, 50)),
                 ]))
    # The shade takes stray taps without closing: only "Btn_Start" (or the back key) resumes.
    return node("Level_Pause", STRETCH, [{"type": "UILevel_Pause"}], [
        node("Img_Shade", STRETCH, [image(color="#000000b3", raycast=True)]),
        panel,
    ])


def reward_buttons():
    return [
        button("Btn_RewardTriple", {"anchor": "bottom", "size": [300, 124]}, "#ff8a1c", "双倍领取", 38,
               "UI/Atlas/Other/Video", outline="#7a3300", pos=(-160, 44),
               # The advert doubling: a sweeping band of light draws the eye to it.
               extra=[{"type": "FlowLight", "tintCol": "#ffffff8c", "speed": 0.55, "width": 0.7}]),
        button("Btn_Reward", {"anchor": "bottom", "size": [260, 124]}, "#2fb84f", "领取", 44,
               outline="#0a4016", pos=(160, 44)),
    ]


def role_box(value_name, caption):
    return node("Role", {"size": [300, 300]}, [{"type": "RawImage", "raycastTarget": False}], [
        node("Img_Frame", {"anchor": "stretch", "offsetMin": [-8, -8], "offsetMax": [8, 8]},
             [image("UI/Sprite/PanelFrame", "#ffe27a", sliced=True)]),
        node(value_name, {"anchor": "bottom", "size": [260, 60]}, [text("x0", 48, "#ffffff", "#2a1030")],
             pos=(0, -72)),
        node("Text_Caption", {"anchor": "top", "size": [260, 40]},
             [text(caption, 28, "#ffd6f0", "#2a1030", bold=False)], pos=(0, 34)),
    ], pos=(0, 90))


def level_settlement():
    size = {"size": [640, 860]}
    victory = node("Victory", size, [image("UI/Sprite/Panel", "#1d2b53", sliced=True, raycast=True)],
                   dialog_panel(size, "胜利", "#ffe27a", [
                       node("Img_StarLeft", {"anchor": "top", "size": [84, 84]}, [image("UI/Atlas/Other/Star")],
                            pos=(-170, -13)),
                       node("Img_StarRight", {"anchor": "top", "size": [84, 84]}, [image("UI/Atlas/Other/Star")],
                            pos=(170, -13)),
                       role_box("Text", "俘虏"),
                       node("Stone", {"size": [260, 84]}, [image("UI/Sprite/Panel", "#0b1630c0", sliced=True)], [
                           node("Img_Icon", {"anchor": "left", "size": [64, 64]}, [image("UI/Atlas/Other/Stone")],
                                pos=(12, 0)),
                           node("Text", {"anchor": "stretch", "offsetMin": [90, 0], "offsetMax": [-10, 0]},
                                [text("x0", 44, "#c9f1ff", "#06263a", align="MiddleLeft")]),
                       ], pos=(0, -190)),
                   ] + reward_buttons(), banner="#b8860b"), active=False)
    retreat = node("Retreat", size, [image("UI/Sprite/Panel", "#1d2b53", sliced=True, raycast=True)],
                   dialog_panel(size, "撤退", "#ffffff", [
                       role_box("Text_Value", "俘虏"),
                       node("Text_Tip", {"size": [560, 80]},
                            [text("撤退不会获得钻石，已俘虏的敌人照常带回", 28, "#c9d6ff", None, bold=False, wrap=True)],
                            pos=(0, -170)),
                   ] + reward_buttons(), banner="#3a7bd5"), active=False)
    defeat = node("Defeat", size, [image("UI/Sprite/Panel", "#1d2b53", sliced=True, raycast=True)],
                  dialog_panel(size, "战斗失败", "#ffb0a8", [
                      node("Text_Tip", {"size": [560, 140]},
                           [text("敌人太强了！\n合成更高等级的英雄，或换上更强的武器再来", 32, "#c9d6ff", None, bold=False,
                                 wrap=True)], pos=(0, 150)),
                      button("Btn_Sweep", {"size": [420, 116]}, "#7b5cff", "扫荡已通关卡", 38, outline="#2a1a66",
                             pos=(0, -10)),
                      button("Btn_Weapon", {"size": [420, 116]}, "#ff8a1c", "强化武器", 38,
                             "UI/Atlas/WeaponIcon/1", outline="#7a3300", pos=(0, -146)),
                      button("Btn_Close", {"anchor": "bottom", "size": [300, 110]}, "#56607a", "返回", 40,
                             outline="#1a1f2a", pos=(0, 44)),
                  ], banner="#8a2f2f"), active=False)
    # A tap on the shade takes the plain reward and leaves (UILevel_Settlement.OnBtnClickMask).
    return node("Level_Settlement", STRETCH, [{"type": "UILevel_Settlement"}], [
        node("Img_Bg", STRETCH, [image(color="#000000c0", raycast=True), {"type": "Button", "pressScale": 1}]),
        victory, retreat, defeat,
    ])


def main():
    out = generated.Outputs(generated.parser(__doc__).parse_args().check)
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "UI")
    for name, form in (("Level_Main", level_main()), ("Level_Pause", level_pause()),
                       ("Level_Settlement", level_settlement())):
        out.json(os.path.join(root, name + ".json"), form, indent=2)
    return out.finish()


if __name__ == "__main__":
    sys.exit(main())
