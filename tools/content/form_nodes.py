"""The node helpers of the form generators: rect transforms, UI nodes, texts, images, buttons and the form root
with its canvas, in the 1080 x 1920 reference resolution, origin at the centre."""

import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "assets" / "Game" / "UI" / "Form"

UI = 5
WHITE = [1, 1, 1, 1]
COIN = [1.0, 0.8, 0.2, 1]
DIAMOND = [0.4, 0.85, 1.0, 1]


def r(v):
    return round(v, 3)


def rect(pos=(0, 0), size=(100, 100), stretch=False, pivot=None):
    if stretch:
        f = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0], "anchoredPosition": [0, 0]}
    else:
        f = {"anchoredPosition": [r(pos[0]), r(pos[1])], "sizeDelta": [r(size[0]), r(size[1])]}
    if pivot:
        f["pivot"] = list(pivot)
    return {"type": "RectTransform", "fields": f}


def ui(name, rect_component, components=(), children=(), active=None, rotation=None):
    n = {"name": name, "layer": UI}
    if active is not None:
        n["active"] = active
    if rotation is not None:
        n["transform"] = {"rotation": [0, 0, r(rotation)]}
    n["components"] = [rect_component] + list(components)
    if children:
        n["children"] = list(children)
    return n


def text(value, size, color=WHITE, raycast=False):
    return {"type": "Text", "fields": {"text": value, "fontSize": size, "color": color, "raycastTarget": raycast}}


def image(color, raycast=False, filled=False):
    f = {"color": color, "raycastTarget": raycast}
    if filled:
        f.update({"type": 3, "fillMethod": 0, "fillAmount": 0})
    return {"type": "Image", "fields": f}


# Ease numbers of the loop tween.
IN_OUT_SINE = 3
OUT_QUAD = 5


def loop_tween(from_offset, to_offset, duration, ease=IN_OUT_SINE, pause=0.0, count=1, yoyo=False, delay=0.0,
               fade=None, scale=None):
    """A UILoopTween: the node's anchored position loops between two offsets, on unscaled time; `fade` and
    `scale` are (from, to) pairs that go along."""
    f = {"fromOffset": [r(from_offset[0]), r(from_offset[1])], "toOffset": [r(to_offset[0]), r(to_offset[1])],
         "duration": duration, "ease": ease}
    if pause:
        f["pause"] = pause
    if count != 1:
        f["count"] = count
    if yoyo:
        f["yoyo"] = True
    if delay:
        f["delay"] = delay
    if fade:
        f.update({"fadeFrom": fade[0], "fadeTo": fade[1]})
    if scale:
        f.update({"scaleFrom": scale[0], "scaleTo": scale[1]})
    return {"type": "UILoopTween", "fields": f}


def button(target):
    return {"type": "Button", "fields": {"targetGraphic": target}}


def form_root(name, logic_fields, children, shade=False):
    """The form's canvas root; with `shade`, a dark full-screen image takes every touch the controls miss."""
    kids = [ui("Shade", rect(stretch=True), [image([0, 0, 0, 0.6], raycast=True)])] if shade else []
    return {
        "name": name,
        "layer": UI,
        "components": [
            rect((0, 0), (100, 100)),
            {"type": "Canvas", "fields": {"renderMode": 1}},
            {"type": "CanvasScaler", "fields": {"uiScaleMode": 1, "referenceResolution": [1080, 1920],
                                                "matchWidthOrHeight": 0.5}},
            {"type": name, "fields": logic_fields},
        ],
        "children": kids + children,
    }


def write(name, template):
    (OUT / f"{name}.prefab").write_text(json.dumps(template, indent=2) + "\n")
