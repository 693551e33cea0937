#!/usr/bin/env python3
"""Writes the three result forms under assets/Game/UI/Form/: NormalRaceEvaluationForm, TimeAttackRaceEvaluationForm
(title, reward line, lucky wheel, "{0} IS ENOUGH") and FinaleRaceEvaluationForm (place, four rows, ad button,
"{0} IS ENOUGH"). Screen layout in the 1080 x 1920 reference resolution, origin at the centre.

The lucky wheel: a pointer pivoting at the wheel's bottom swings over SECTORS, left to right; the key points are
the sector borders on an arc around the pivot, so the first and the last lie left and right of straight up.
The files are committed; the build never runs this script.

  python3 tools/content/generate_result_forms.py
"""

import math

from form_nodes import COIN, DIAMOND, WHITE, button, form_root, image, rect, text, ui, write


# The lucky wheel's sectors, left to right: (multiplier, width in degrees). Listed in assets-src/README.md.
SECTORS = [(2, 30), (3, 24), (5, 12), (3, 24), (2, 30)]
WHEEL_RADIUS = 360.0
PIVOT_Y = -220.0


def key_point_angles():
    total = sum(w for _, w in SECTORS)
    angles = [-total / 2]
    for _, w in SECTORS:
        angles.append(angles[-1] + w)
    return angles  # degrees from straight up, clockwise


def arc_point(angle, radius):
    a = math.radians(angle)
    return (radius * math.sin(a), PIVOT_Y + radius * math.cos(a))


def lucky_wheel(path):
    angles = key_point_angles()
    sectors = []
    for i, (multiplier, width) in enumerate(SECTORS):
        mid = (angles[i] + angles[i + 1]) / 2
        x, y = arc_point(mid, WHEEL_RADIUS * 0.8)
        shade = 0.35 + 0.12 * (multiplier - 2)
        sectors.append(ui(f"Sector_{i}", rect((x, y), (2 * WHEEL_RADIUS * math.sin(math.radians(width / 2)) * 0.8, 90)),
                          [image([shade, 0.3, 0.7, 1])], rotation=-mid,
                          children=[ui("Label", rect(stretch=True), [text(f"x{multiplier}", 44)])]))
    key_points = [ui(f"KeyPoint_{i}", rect(arc_point(a, WHEEL_RADIUS), (10, 10))) for i, a in enumerate(angles)]
    fields = {
        "rootTransform": path,
        "pointerTransform": f"{path}/Pointer",
        "keyPointTransforms": [f"{path}/KeyPoints/{k['name']}" for k in key_points],
        "scoreMultipliers": [m for m, _ in SECTORS],
        "minRotateSpeed": 45.0,
        "maxRotateSpeed": 180.0,
        "button": f"{path}/Face",
        "coinCountText": f"{path}/CoinCount",
    }
    return ui(path.split("/")[-1], rect((0, -120), (900, 560)), [{"type": "LuckyWheelButton", "fields": fields}],
              children=[
                  # The tap target covers the wheel; everything drawn over it lets taps through.
                  ui("Face", rect((0, 0), (900, 560)), [image([0.12, 0.12, 0.25, 0.9], raycast=True), button(f"{path}/Face")]),
                  ui("Sectors", rect((0, 0), (900, 560)), children=sectors),
                  ui("KeyPoints", rect((0, 0), (900, 560)), children=key_points),
                  ui("Pointer", rect((0, PIVOT_Y), (20, 20)),
                     children=[ui("Needle", rect((0, WHEEL_RADIUS * 0.5), (14, WHEEL_RADIUS)), [image(WHITE)])]),
                  ui("CoinCount", rect((0, 230), (600, 110)), [text("+0", 72)]),
              ])


def wheel_form(name, title, gain_root, gain_text, icon_color):
    wheel = lucky_wheel("LuckyWheel")
    fields = {
        "allStaticElements": ["LuckyWheel"],
        "titleTransform": "Title",
        "titleText": "Title",
        gain_root: "Gain",
        gain_text: "Gain/Count",
        "luckyWheelButton": "LuckyWheel",
        "skipText": "Skip",
    }
    return form_root(name, fields, shade=True, children=[
        ui("Title", rect((0, 600), (900, 160)), [text(title, 96)]),
        ui("Gain", rect((0, 420), (700, 140)), children=[
            ui("Icon", rect((-220, 0), (100, 100)), [image(icon_color)]),
            ui("Count", rect((60, 0), (440, 140)), [text("+0", 80)]),
        ]),
        wheel,
        ui("Skip", rect((0, -560), (700, 110)), [text("0 IS ENOUGH", 52, raycast=True)]),
    ])


def rank_row(i, y):
    name = f"Rank_{i + 1}"
    me = f"Ranks/{name}"
    fields = {"rootTransform": me, "placeText": f"{me}/Place", "placeSuffixText": f"{me}/Suffix",
              "nameText": f"{me}/Name", "diamondCountText": f"{me}/Diamonds", "playerBgImage": f"{me}/PlayerBg",
              "notPlayerBgImage": f"{me}/NotPlayerBg"}
    return ui(name, rect((0, y), (860, 130)), [{"type": "RankEntry", "fields": fields}], children=[
        ui("NotPlayerBg", rect(stretch=True), [image([0.25, 0.25, 0.3, 0.9])]),
        ui("PlayerBg", rect(stretch=True), [image([0.85, 0.6, 0.15, 0.95])]),
        ui("Place", rect((-360, 0), (80, 110)), [text(str(i + 1), 64)]),
        ui("Suffix", rect((-300, 10), (60, 60)), [text("th", 32)]),
        ui("Name", rect((-40, 0), (440, 110)), [text("Player", 52)]),
        ui("Diamonds", rect((300, 0), (220, 110)), [text("+0", 52, DIAMOND)]),
    ])


def finale_form():
    rows = [rank_row(i, y) for i, y in enumerate((360, 200, 40, -120))]
    fields = {
        "placeInfoRootTransform": "PlaceInfo",
        "placeText": "PlaceInfo/Place",
        "placeSuffixText": "PlaceInfo/Suffix",
        "rankEntries": [f"Ranks/{row['name']}" for row in rows],
        "adButton": "AdButton",
        "adButtonDiamondCountText": "AdButton/DiamondCount",
        "enoughText": "Enough",
    }
    return form_root("FinaleRaceEvaluationForm", fields, shade=True, children=[
        ui("PlaceInfo", rect((0, 640), (500, 220)), children=[
            ui("Place", rect((-40, 0), (200, 220)), [text("1", 180)]),
            ui("Suffix", rect((90, 40), (120, 100)), [text("st", 72)]),
        ]),
        ui("Ranks", rect((0, 0), (900, 700)), children=rows),
        ui("AdButton", rect((0, -360), (620, 170)), [image([0.2, 0.7, 0.3, 1], raycast=True), button("AdButton")],
           children=[
               ui("Label", rect((-150, 0), (260, 150)), [text("AD", 60)]),
               ui("Icon", rect((40, 0), (80, 80)), [image(DIAMOND)]),
               ui("DiamondCount", rect((180, 0), (220, 150)), [text("0", 64)]),
           ]),
        ui("Enough", rect((0, -580), (700, 110)), [text("0 IS ENOUGH", 52, raycast=True)]),
    ])


def main():
    write("NormalRaceEvaluationForm",
          wheel_form("NormalRaceEvaluationForm", "YOU WIN", "gainCoinRoot", "gainCoinText", COIN))
    write("TimeAttackRaceEvaluationForm",
          wheel_form("TimeAttackRaceEvaluationForm", "COMPLETE!", "gainDiamondRoot", "gainDiamondText", DIAMOND))
    write("FinaleRaceEvaluationForm", finale_form())


if __name__ == "__main__":
    main()
