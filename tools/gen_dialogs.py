#!/usr/bin/env python3
"""Writes the reward dialogs of the idle field (assets/UI/Main_AdGold.json, Main_AdStone,
Main_AdAirship, Main_AdAcc, Main_RewardTip, Main_Offline) from one look: a dimmed
full-screen background that closes the dialog and swallows every tap meant for what lies
beneath, a panel with a header, a glowing icon, the texts the screens fill, and the buttons.
The buttons the form base wires (Btn_..., Img_Bg) are direct children of the root. Run it again
after changing the look; the output is checked in."""
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches

import generated  # noqa: E402
import text_keys  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "UI")

PANEL = "#1d2b53"
HEADER = "#2f4a8a"
GREEN = "#34c759"
GREEN_EDGE = "#0d5a22"
BLUE = "#3d7bd9"
BLUE_EDGE = "#123a75"


def rect(**kw):
    r = {"type": "RectTransform"}
    r.update(kw)
    return r


def image(color, sprite=None, sliced=False, raycast=False):
    c = {"type": "Image", "color": color}
    if sprite:
        c["sprite"] = sprite
    if sliced:
        c["imageType"] = "sliced"
    if not raycast:
        c["raycastTarget"] = False
    return c


def text(value, size, color="#ffffff", bold=False, wrap=False, outline=None, align=None):
    c = {"type": "Text", **text_keys.label(value), "fontSize": size, "color": color, "wrap": wrap}
    if bold:
        c["bold"] = True
    if outline:
        c.update({"outline": True, "outlineColor": outline, "outlineWidth": 2})
    if align:
        c["alignment"] = align
    return c


def node(name, components, children=None, pos=None, active=True):
    n = {"name": name}
    if not active:
        n["active"] = False
    if pos is not None:
        n["position"] = [pos[0], pos[1], 0]
    n["components"] = components
    if children:
        n["children"] = children
    return n


def label(name, value, size, pos, width, height=None, **kw):
    return node(name, [rect(size=[width, height or size + 24]), text(value, size, **kw)], pos=pos)


def background():
    # Covers the whole screen: taps outside the panel close the dialog, and nothing under it
    # (another dialog kept visible below this one) can be reached.
    return node("Img_Bg", [rect(anchor="stretch"), image("#000000b3", raycast=True), {"type": "Button", "pressScale": 1}])


def panel(height, title, children, y=40):
    header = node("Img_Header", [rect(anchor="stretchTop", offsetMin=[0, -92], offsetMax=[0, 0]),
                                 image(HEADER, "UI/Sprite/Panel", sliced=True)],
                  [node("Text_Header", [rect(anchor="stretch"), text(title, 40, bold=True),
                                        {"type": "TextOutline", "OutlineColor": "#0b1630", "OutlineWidth": 3}])])
    return node("Panel", [rect(size=[600, height]), image(PANEL, "UI/Sprite/Panel", sliced=True, raycast=True)],
                [header] + children, pos=[0, y])


def icon(sprite, y, size=170, glow="#ffe27a80"):
    return [node("Img_Glow", [rect(size=[size * 2, size * 2]), image(glow, "UI/Sprite/Glow")], pos=[0, y]),
            node("Img_Icon", [rect(size=[size, size]), image("#ffffff", sprite)], pos=[0, y])]


def button(name, caption, pos, color=GREEN, edge=GREEN_EDGE, width=360, video=False, pulse=False):
    children = []
    if video:
        children.append(node("Img_Video", [rect(anchor="left", size=[60, 60]), image("#ffffff", "UI/Atlas/Other/Video")],
                             pos=[28, 0]))
    off = [70, 0] if video else [0, 0]
    children.append(node("Text_" + name[4:], [rect(anchor="stretch", offsetMin=off, offsetMax=[0, 0]),
                                              text(caption, 38, bold=True, outline=edge)]))
    components = [rect(size=[width, 104]), image(color, "UI/Sprite/Button", sliced=True, raycast=True),
                  {"type": "Button"}]
    if video:
        # A band of light sweeps over every advert button: the press that pays more.
        components.append({"type": "FlowLight", "tintCol": "#ffffff8c", "speed": 0.55, "width": 0.7})
    if pulse:
        components.append({"type": "AutoScale", "ease": "InOutSine", "fTime": 0.6, "fScale": 1.08})
    return node(name, components, children, pos=pos)


def close_x(x, y):
    return node("Btn_Close", [rect(size=[84, 84]), image("#e8413a", "UI/Sprite/Circle", raycast=True), {"type": "Button"}],
                [node("Text_X", [rect(anchor="stretch"), text("×", 54, bold=True)])], pos=[x, y])


def form(name, component, children):
    return {"name": name, "components": [rect(anchor="stretch"), {"type": component}], "children": children}


def offer(name, component, title, sprite, value_color=None, value=True):
    """Gold, stone, airship and the common offer: icon, amount, content, tip, the advert button."""
    inner = icon(sprite, 130)
    if value:
        inner.append(label("Text_Value", "x0", 54, [0, -10], 540, bold=True, color=value_color or "#ffe27a",
                           outline="#3a2200"))
    inner.append(label("Text_Content", "", 30, [0, -100 if value else -40], 540, 90, wrap=True))
    inner.append(label("Text_Tip", "", 26, [0, -190 if value else -140], 540, 60, color="#8fe39a", wrap=True))
    return form(name, component, [
        background(),
        panel(680, title, inner),
        button("Btn_Ad", "观看视频", [0, -250], video=True),
        close_x(270, 350),
    ])


def acc_offer():
    dots = [node("Img_%d" % (i + 1), [rect(size=[64, 64]), image("#3a4770", "UI/Sprite/Circle")],
                 [node("Text_N", [rect(anchor="stretch"), text(str(i + 1), 28, bold=True, color="#0b1630")])],
                 pos=[-200 + i * 84, 0]) for i in range(5)]
    slider = node("Slider", [rect(size=[560, 100]), image("#0b1630a0", "UI/Sprite/Panel", sliced=True)], [
        node("Progress", [rect(size=[420, 64])], dots, pos=[-50, 0]),
        node("Img_Stone", [rect(size=[64, 64]), image("#ffffff", "UI/Atlas/Other/Stone")], pos=[200, 8]),
        label("Text_Stone", "x0", 28, [220, -30], 120, bold=True, color="#c9f1ff", outline="#0b1630"),
    ], pos=[0, -150])
    inner = icon("UI/Atlas/Other/Speed", 190, size=150) + [
        label("Text_TimeLabel", "剩余加速时间", 26, [0, 75], 400, color="#9fb0d8"),
        label("Text_Time", "00:00", 50, [0, 25], 400, bold=True, color="#8fe39a", outline="#0b1630"),
        label("Text_Content", "", 27, [0, -50], 560, 80, wrap=True),
        slider,
        label("Text_Tip", "", 26, [0, -240], 540, 50, color="#ffe27a", wrap=True),
    ]
    return form("Main_AdAcc", "UIMain_AdAcc", [
        background(),
        panel(820, "合成加速", inner),
        button("Btn_Ad", "观看视频", [0, -300], video=True),
        close_x(270, 400),
    ])


def reward_tip():
    inner = icon("UI/Atlas/Other/Stone", 90, size=150, glow="#8fdcff90") + [
        label("Text_Value", "x0", 56, [0, -40], 500, bold=True, color="#c9f1ff", outline="#0b1630"),
        label("Text_Say", "连续观看5次视频，额外奖励钻石！", 28, [0, -120], 520, color="#ffe27a"),
    ]
    return form("Main_RewardTip", "UIMain_RewardTip", [
        background(),
        panel(540, "额外奖励", inner, y=60),
        button("Btn_Close_Ok", "收下", [0, -190], width=300),
        close_x(250, 300),
    ])


def offline():
    inner = icon("UI/Atlas/Other/Gold", 160, size=160) + [
        label("Text_Time", "离线时间：1分钟", 30, [0, 40], 540, color="#9fb0d8"),
        label("Text_Value", "0", 60, [0, -30], 540, bold=True, color="#ffe27a", outline="#3a2200"),
        label("Text_Say", "离开期间，英雄们也在为你赚取金币", 28, [0, -110], 540),
    ]
    return form("Main_Offline", "UIMain_Offline", [
        background(),
        panel(700, "离线收益", inner),
        button("Btn_Reward", "领取", [-150, -260], color=BLUE, edge=BLUE_EDGE, width=260),
        button("Btn_Double", "双倍", [150, -260], width=260, video=True, pulse=True),
        close_x(270, 360),
    ])


def main():
    forms = [
        offer("Main_AdGold", "UIMain_AdGold", "金币奖励", "UI/Atlas/Other/Gold"),
        offer("Main_AdStone", "UIMain_AdStone", "钻石奖励", "UI/Atlas/Other/Stone", value_color="#c9f1ff"),
        offer("Main_AdAirship", "UIMain_AsAirship", "空投补给", "UI/Atlas/Other/Airship", value_color="#ffffff"),
        acc_offer(),
        reward_tip(),
        offline(),
    ]
    out = generated.Outputs(generated.parser(__doc__).parse_args().check)
    for f in forms:
        out.json(os.path.join(ROOT, f["name"] + ".json"), f, indent=1)
    return out.finish()


if __name__ == "__main__":
    sys.exit(main())
