#!/usr/bin/env python3
"""Writes the settings and statistics dialogs (assets/UI/Main_Setting.json, Main_Stats.json).

Both follow the role card's look: a dark blue sliced panel with a header strip, white outlined
texts, green confirm buttons and the red round close button at the top right. Rows are laid out
here from a few numbers so that a row can be added without hand-placing every control.
"""
import json
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches

import generated  # noqa: E402
import text_keys  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "UI")


def rect(**kw):
    return dict(type="RectTransform", **kw)


def text(t, size, color="#ffffff", **kw):
    return dict(type="Text", **text_keys.label(t), fontSize=size, color=color, **kw)


def node(name, components, children=None, position=None, active=None):
    n = {"name": name}
    if active is not None:
        n["active"] = active
    if position is not None:
        n["position"] = [position[0], position[1], 0]
    n["components"] = components
    if children:
        n["children"] = children
    return n


def label(name, t, x, y, w, size=32, align="MiddleLeft", color="#ffffff"):
    return node(name, [rect(size=[w, 60]), text(t, size, color, alignment=align, wrap=False, outline=True,
                                                  outlineColor="#0b1630")], position=(x, y))


def button(name, t, x, y, w, h, color, size=32, outline="#0d5a22"):
    return node(name, [rect(size=[w, h]), dict(type="Image", sprite="UI/Sprite/Button", imageType="sliced",
                                               color=color), dict(type="Button")],
                [node("Text_" + name[4:], [rect(anchor="stretch"),
                                           text(t, size, bold=True, wrap=False, outline=True,
                                                outlineColor=outline)])], position=(x, y))


def backdrop():
    return node("Img_Bg", [rect(anchor="stretch"), dict(type="Image", color="#000000b3"),
                           dict(type="Button", pressScale=1)])


def panel(height, title, children, y=0):
    header = node("Img_Header", [rect(anchor="stretchTop", offsetMin=[0, -92], offsetMax=[0, 0]),
                                 dict(type="Image", sprite="UI/Sprite/Panel", imageType="sliced", color="#2f4a8a",
                                      raycastTarget=False)],
                  [node("Text_Header", [rect(anchor="stretch"),
                                        text(title, 40, bold=True, wrap=False, outline=True,
                                             outlineColor="#0b1630")])])
    return node("Panel", [rect(size=[640, height]), dict(type="Image", sprite="UI/Sprite/Panel", imageType="sliced",
                                                        color="#1d2b53")], [header] + children,
                position=(0, y) if y else None)


def close_button(y):
    return node("Btn_Close", [rect(size=[88, 88]), dict(type="Image", sprite="UI/Sprite/Circle", color="#e8413a"),
                              dict(type="Button")],
                [node("Text_X", [rect(anchor="stretch"), text("×", 56, bold=True)])], position=(296, y))


def volume_row(key, caption, y):
    bar = node("Bar_" + key, [rect(size=[200, 30]), dict(type="Image", sprite="UI/Sprite/Panel", imageType="sliced",
                                                           color="#0b1630", raycastTarget=False)],
               [node("Img_%sFill" % key, [rect(anchor="stretch", offsetMin=[4, 4], offsetMax=[-4, -4]),
                                          dict(type="Image", imageType="filled", fillMethod="horizontal",
                                               fillAmount=0.8, color="#ffc93c", raycastTarget=False)])],
               position=(20, y))
    return [
        label("Text_%sCaption" % key, caption, -215, y, 150),
        button("Btn_%sDown" % key, "－", -110, y, 72, 72, "#4a6fd1", 40, "#1b2f6b"),
        bar,
        button("Btn_%sUp" % key, "＋", 150, y, 72, 72, "#4a6fd1", 40, "#1b2f6b"),
        label("Text_" + key, "80%", 255, y, 100, 30, "MiddleCenter", "#ffe27a"),
    ]


def toggle_row(key, caption, note, y, value="已关闭"):
    rows = [label("Text_%sCaption" % key, caption, -150, y + (12 if note else 0), 280)]
    if note:
        rows.append(label("Text_%sNote" % key, note, -150, y - 24, 280, 22, color="#aab8e0"))
    rows.append(button("Btn_" + key, value, 170, y, 190, 76, "#5c6680", 30, "#1b2f6b"))
    return rows


def setting_form():
    top = 470
    children = []
    children += volume_row("Music", "音乐", top - 170)
    children += volume_row("Sound", "音效", top - 270)
    children += toggle_row("Mute", "静音", None, top - 370)
    children += toggle_row("Battery", "省电模式", "每秒最多30帧，更省电", top - 470)
    children += toggle_row("Language", "语言", None, top - 570, "中文")
    children += toggle_row("Notation", "数字写法", None, top - 670, "单位")
    children.append(button("Btn_Stats", "游戏统计", 0, top - 790, 520, 88, "#4a6fd1", 34, "#1b2f6b"))
    children.append(button("Btn_Export", "导出存档", -135, top - 910, 250, 88, "#34c759", 34))
    children.append(button("Btn_Import", "导入存档", 135, top - 910, 250, 88, "#f39c34", 34, "#6b3a0d"))
    children.append(node("Text_Hint", [rect(size=[560, 80]),
                                       text("导出：存档复制到剪贴板并存为文件\n导入：读取剪贴板中的存档文本", 22,
                                            "#aab8e0", wrap=True)], position=(0, top - 1010)))
    # Buttons are wired only as direct children of the form, so the rows sit beside the panel
    # (which is centred, so the coordinates are the same).
    return node("Main_Setting", [rect(anchor="stretch"), dict(type="UIMain_Setting")],
                [backdrop(), panel(1060, "设置", [], y=-60)] + children + [close_button(top - 30)])


# (control key, caption): the form fills "Text_Stat_<key>" in this order.
STATS = [("PlayTime", "游戏时长"), ("Merges", "合成次数"), ("Highest", "最高等级"), ("Bought", "购买英雄"),
         ("Won", "战斗胜利"), ("Lost", text_keys.keyed("UI_BattlesLost")), ("Ads", "观看广告"), ("Gold", "累计金币")]


def stats_form():
    row_height, first = 58, 215
    body = [node("Img_Rows", [rect(size=[560, row_height * len(STATS) + 24]),
                              dict(type="Image", sprite="UI/Sprite/Panel", imageType="sliced", color="#16224a",
                                   raycastTarget=False)], position=(0, first - row_height * (len(STATS) - 1) / 2))]
    for i, (key, caption) in enumerate(STATS):
        y = first - i * row_height
        body.append(label("Text_Caption" + key, caption, -130, y, 260, 32, color="#aab8e0"))
        body.append(node("Text_Stat_" + key, [rect(size=[300, 56]),
                                              text("0", 32, "#ffe27a", alignment="MiddleRight", wrap=False,
                                                   bold=True)], position=(110, y)))
    return node("Main_Stats", [rect(anchor="stretch"), dict(type="UIMain_Stats")],
                [backdrop(), panel(760, "游戏统计", [])] + body + [
                 button("Btn_Close_Ok", "确定", 0, -315, 300, 96, "#34c759", 38), close_button(350)])


def compact(obj, indent=0):
    """The layout of the hand-written templates: one line per component, nodes spread out."""
    pad = "  " * indent
    if isinstance(obj, dict) and "name" in obj:
        lines = [pad + "{"]
        items = []
        for key, value in obj.items():
            if key == "components":
                comps = ",\n".join(pad + "    " + json.dumps(c, ensure_ascii=False, separators=(", ", ": "))
                                   .replace("{", "{ ", 1)[:-1] + " }" for c in value)
                items.append(pad + '  "components": [\n' + comps + "\n" + pad + "  ]")
            elif key == "children":
                kids = ",\n".join(compact(c, indent + 2) for c in value)
                items.append(pad + '  "children": [\n' + kids + "\n" + pad + "  ]")
            else:
                items.append(pad + "  " + json.dumps(key) + ": " + json.dumps(value, ensure_ascii=False))
        lines.append(",\n".join(items))
        lines.append(pad + "}")
        return "\n".join(lines)
    return pad + json.dumps(obj, ensure_ascii=False)


def main():
    out = generated.Outputs(generated.parser(__doc__).parse_args().check)
    for name, form in (("Main_Setting", setting_form()), ("Main_Stats", stats_form())):
        out.text(os.path.join(ROOT, name + ".json"), compact(form) + "\n")
    return out.finish()


if __name__ == "__main__":
    sys.exit(main())
