#!/usr/bin/env python3
"""Writes the forms of the economy loop under assets/Game/UI/Form/: RaceReadyForm (level and map, loop progress,
the three upgrade buttons, the garage entrance), GarageForm (tabs, car and wheel lists with their item templates,
the property bars, back and purchase, the free-diamond button) and TryCarForm (icon, two comparison bars, try and
get). Screen layout in the 1080 x 1920 reference resolution, origin at the centre. Icons are empty images of their
final size until the interface work draws them.

The ready screen leaves the middle of the screen free: a touch there reaches the touch pad under it.
The files are committed; the build never runs this script.

  python3 tools/content/generate_garage_forms.py
"""

from form_nodes import COIN, DIAMOND, WHITE, button, form_root, image, rect, text, ui, write

PANEL = [0.1, 0.12, 0.2, 0.85]
FLOW_LIGHT = "Assets/Game/Material/UI/FlowLight.mat"


def gray(images, texts=()):
    return {"type": "UIGrayHandler", "fields": {"images": list(images), "labelTexts": list(texts)}}


def sliding_panel(name, inside, outside, size, children):
    """A panel whose Root slides from Outside to Inside (MoveInAndOutPanel)."""
    return ui(name, rect((0, 0), (1080, 1920)), [{"type": "MoveInAndOutPanel", "fields": {
        "rootTransform": f"{name}/Root", "insidePoint": f"{name}/Inside", "outsidePoint": f"{name}/Outside",
        "moveInTime": 0.5, "moveOutTime": 0.4}}], children=[
        ui("Inside", rect(inside, (10, 10))),
        ui("Outside", rect(outside, (10, 10))),
        ui("Root", rect(inside, size), children=children),
    ])


# --- Race-ready screen -------------------------------------------------------------------------------------------

UPGRADES = [("Engine", 0, -330), ("Boost", 1, 0), ("Bonus", 2, 330)]


def upgrade_button(path, label, kind, x):
    me = f"{path}/{label}"
    return ui(label, rect((x, 0), (300, 260)), [
        image([0.2, 0.45, 0.8, 1], raycast=True), button(me),
        gray([me], [f"{me}/Level", f"{me}/Coin/Price"]),
        {"type": "PlayerPropertyUpgradeButton", "fields": {
            "propertyType": kind, "levelText": f"{me}/Level", "priceText": f"{me}/Coin/Price",
            "button": me, "coinInfoRootGameObject": f"{me}/Coin", "adRootGameObject": f"{me}/Ad",
            "uiGrayHandler": me, "upgradeFxs": [f"{me}/UpgradeFx#ParticleSystem"]}}], children=[
        ui("Name", rect((0, 90), (280, 60)), [text(label.upper(), 40)]),
        ui("Icon", rect((0, 20), (100, 100)), [image(WHITE)]),
        ui("Level", rect((0, -45), (280, 50)), [text("LEVEL 1", 36)]),
        ui("Coin", rect((0, -100), (280, 60)), children=[
            ui("Icon", rect((-80, 0), (50, 50)), [image(COIN)]),
            ui("Price", rect((30, 0), (180, 60)), [text("0", 40, COIN)]),
        ]),
        ui("Ad", rect((0, -100), (280, 60)), [image([0.2, 0.7, 0.3, 1])], active=False,
           children=[ui("Label", rect(stretch=True), [text("FREE AD", 36)])]),
        ui("UpgradeFx", rect((0, 0), (10, 10)), [{"type": "ParticleSystem", "fields": {
            "main": {"loop": False, "playOnAwake": False, "startLifetime": 0.6, "startSpeed": 3, "maxParticles": 30},
            "emission": {"rateOverTime": 0}}}]),
    ])


def progress_point(path, i, x):
    me = f"{path}/Point_{i}"
    return ui(f"Point_{i}", rect((x, 0), (90, 90)), [{"type": "NormalProgressBarPoint", "fields": {
        "darkBgImage": f"{me}/DarkBg#Image", "lightBgImage": f"{me}/LightBg#Image", "markImage": f"{me}/Mark#Image",
        "carImage": f"{me}/Car#Image", "questionMarkImage": f"{me}/Question#Image", "styleCurrentIconScale": 1.3}}],
        children=[
            ui("DarkBg", rect(stretch=True), [image([0.2, 0.2, 0.25, 1])]),
            ui("LightBg", rect(stretch=True), [image([0.9, 0.75, 0.2, 1])]),
            ui("Mark", rect((0, 0), (60, 60)), [image(WHITE)]),
            ui("Car", rect((0, 0), (70, 50)), [image(WHITE)]),
            ui("Question", rect((0, 0), (60, 60)), [image([0, 0, 0, 0])],
               children=[ui("Label", rect(stretch=True), [text("?", 48)])]),
        ])


def race_ready_form():
    top = "Top/Root"
    bottom = "Bottom/Root"
    side = "Side/Root"
    points = [progress_point(f"{top}/Progress", i, -320 + 150 * i) for i in range(4)]
    fields = {
        "allStaticElements": [f"{top}/MapInfo", f"{top}/Progress"] +
                             [f"{bottom}/{label}" for label, _, _ in UPGRADES] + [f"{side}/GarageEntrance"],
        "movementPanels": ["Top", "Bottom", "Side"],
        "garageEntranceButton": f"{side}/GarageEntrance",
        "upgradeButtons": [f"{bottom}/{label}" for label, _, _ in UPGRADES],
    }
    entrance = f"{side}/GarageEntrance"
    return form_root("RaceReadyForm", fields, [
        sliding_panel("Top", (0, 600), (0, 1200), (1000, 400), [
            ui("MapInfo", rect((0, 80), (1000, 220)), [{"type": "LevelMapInfo", "fields": {
                "mapNameText": f"{top}/MapInfo/MapName", "flagImage": f"{top}/MapInfo/Flag",
                "raceNameText": f"{top}/MapInfo/RaceName", "levelText": f"{top}/MapInfo/Level"}}], children=[
                ui("Level", rect((0, 70), (600, 90)), [text("LEVEL 1", 72)]),
                ui("Flag", rect((-300, -40), (120, 80)), [image(WHITE)]),
                ui("MapName", rect((0, -20), (500, 60)), [text("", 44)]),
                ui("RaceName", rect((0, -80), (500, 50)), [text("", 36)]),
            ]),
            ui("Progress", rect((0, -120), (900, 120)), [{"type": "RaceProgressBar", "fields": {
                "normalProgressBarPoints": [f"{top}/Progress/Point_{i}" for i in range(4)],
                "finalProgressBarPoint": f"{top}/Progress/Final"}}], children=points + [
                ui("Final", rect((320, 0), (120, 120)), [{"type": "FinalProgressBarPoint", "fields": {
                    "activeIconScale": 1.5, "lightTransform": f"{top}/Progress/Final/Light", "lightRotateSpeed": 90}}],
                   children=[
                       ui("Light", rect((0, 0), (180, 180)), [image([1, 0.9, 0.4, 0.5])], active=False),
                       ui("Icon", rect((0, 0), (110, 110)), [image([0.9, 0.3, 0.2, 1])]),
                   ]),
            ]),
        ]),
        sliding_panel("Bottom", (0, -720), (0, -1300), (1000, 300),
                      [upgrade_button(bottom, label, kind, x) for label, kind, x in UPGRADES]),
        sliding_panel("Side", (380, 240), (800, 240), (280, 360), [
            ui("GarageEntrance", rect((0, 0), (280, 360)), [
                image([0.35, 0.2, 0.6, 1], raycast=True), button(entrance),
                gray([entrance], [f"{entrance}/Title"]),
                {"type": "GarageEntranceButton", "fields": {
                    "titleText": f"{entrance}/Title", "priceRootGameObject": f"{entrance}/NextCar/Price",
                    "priceText": f"{entrance}/NextCar/Price/Count", "carIconImage": f"{entrance}/NextCar/Icon",
                    "flowLightMaterial": FLOW_LIGHT, "nextUnlockCarInfoRootGameObject": f"{entrance}/NextCar",
                    "button": entrance, "rotateLightGameObject": f"{entrance}/RotateLight",
                    "uiGrayHandler": entrance, "lockerImage": f"{entrance}/Locker"}}], children=[
                ui("RotateLight", rect((0, 0), (340, 340)), [image([1, 0.9, 0.4, 0.4])]),
                ui("Title", rect((0, 140), (270, 60)), [text("NEW CAR UNLOCK", 30)]),
                ui("NextCar", rect((0, -20), (260, 220)), children=[
                    ui("Icon", rect((0, 20), (240, 140)), [image(WHITE)]),
                    ui("Price", rect((0, -80), (240, 50)), children=[
                        ui("Icon", rect((-70, 0), (44, 44)), [image(DIAMOND)]),
                        ui("Count", rect((30, 0), (150, 50)), [text("0", 36, DIAMOND)]),
                    ]),
                ]),
                ui("Locker", rect((0, -20), (100, 120)), [image([0.6, 0.6, 0.6, 1])], active=False),
            ]),
        ]),
    ])


# --- Garage -------------------------------------------------------------------------------------------------------

TOP_LEFT = [0, 1]
ITEM = (120, 160)  # every car of the table fits the list's width: a tap reaches each without scrolling
LIST_WIDTH = 1050


def anchored(pos, size, anchor):
    return {"type": "RectTransform", "fields": {"anchorMin": anchor, "anchorMax": anchor, "pivot": anchor,
                                                "anchoredPosition": list(pos), "sizeDelta": list(size)}}


def item_template(kind, path):
    """The pooled item view of a list: the Click image takes the taps; everything over it lets them through."""
    me = path
    fields = {
        "rootRectTransform": me, "clickGameObject": f"{me}/Click", "scaleRoot": f"{me}/Scale",
        "unlockBgGameObject": f"{me}/Scale/UnlockBg", "lockedBgGameObject": f"{me}/Scale/LockedBg",
        "iconImage": f"{me}/Scale/Icon", "lockedMaskGameObject": f"{me}/Scale/LockedMask",
        "notSelectedFrameGameObject": f"{me}/Scale/Frame", "selectedFrameGameObject": f"{me}/Scale/SelectedFrame",
        "priceRootGameObject": f"{me}/Scale/Price", "priceText": f"{me}/Scale/Price/Count",
        "lockerIconGameObject": f"{me}/Scale/Locker", "chosenMarkGameObject": f"{me}/Scale/Chosen",
        "scaleWhenChosen": 1.15, "flowLightImage": f"{me}/Scale/FlowLight", "flowLightMaterial": FLOW_LIGHT,
    }
    extra = []
    if kind == "CarButton":
        fields["vipTagGameObject"] = f"{me}/Scale/VipTag"
        extra = [ui("VipTag", rect((0, 60), (100, 30)), [image([0.9, 0.2, 0.5, 1])], active=False,
                    children=[ui("Label", rect(stretch=True), [text("VIP", 22)])])]
    w, h = ITEM
    return ui("Item", anchored((0, 0), ITEM, TOP_LEFT), [{"type": kind, "fields": fields}], children=[
        ui("Click", rect(stretch=True), [image([0.15, 0.15, 0.22, 0.9], raycast=True)]),
        ui("Scale", rect((0, 0), ITEM), children=[
            ui("UnlockBg", rect(stretch=True), [image([0.25, 0.4, 0.6, 1])]),
            ui("LockedBg", rect(stretch=True), [image([0.25, 0.25, 0.28, 1])], active=False),
            ui("Icon", rect((0, 10), (w - 10, 90)), [image(WHITE)]),
            ui("LockedMask", rect(stretch=True), [image([0, 0, 0, 0.4])], active=False),
            ui("Frame", rect((0, 0), (w + 6, h + 6)), [image([1, 1, 1, 0.3])]),
            ui("SelectedFrame", rect((0, 0), (w + 10, h + 10)), [image([1, 0.85, 0.2, 0.8])], active=False),
            ui("Price", rect((0, -58), (w, 36)), active=False, children=[
                ui("Icon", rect((-40, 0), (26, 26)), [image(DIAMOND)]),
                ui("Count", rect((14, 0), (80, 36)), [text("0", 26, DIAMOND)]),
            ]),
            ui("Locker", rect((40, 56), (28, 34)), [image([0.7, 0.7, 0.7, 1])], active=False),
            ui("Chosen", rect((-40, 56), (30, 30)), [image([0.3, 0.9, 0.3, 1])], active=False),
            ui("FlowLight", rect(stretch=True), [image([1, 1, 1, 0.2])]),
        ] + extra),
    ])


def item_list(name, kind, button, active):
    me = f"Lists/{name}"
    fields = {"scrollListEnhancement": f"{me}/View", "functionButtons": "FunctionBar"}
    view = f"{me}/View"
    return ui(name, rect((0, 0), (LIST_WIDTH, 200)), [{"type": kind, "fields": fields}], active=active, children=[
        ui("View", rect((0, 0), (LIST_WIDTH, 200)), [
            image([0.05, 0.05, 0.1, 0.6]),
            {"type": "ScrollRect", "fields": {"content": f"{view}/Content", "horizontal": True, "vertical": False}},
            {"type": "ScrollListEnhancement", "fields": {
                "itemSize": list(ITEM), "layout": 1, "space": 10,
                "padding": {"left": 5, "top": 20, "right": 5, "bottom": 20},
                "scrollViewRoot": view, "scrollContentRoot": f"{view}/Content",
                "listTemplateRectTransform": f"{view}/Content/Item"}}], children=[
            ui("Content", anchored((0, 0), (LIST_WIDTH, 200), TOP_LEFT), children=[item_template(button, f"{view}/Content/Item")]),
        ]),
    ])


def page_tab(name, kind, x):
    me = f"Tabs/{name}"
    return ui(name, rect((x, 0), (360, 110)), [
        image([0.12, 0.12, 0.2, 1], raycast=True), button(me),
        {"type": "PageTab", "fields": {"type": kind, "activeBgImage": f"{me}/Active",
                                       "inActiveBgImage": f"{me}/Inactive", "flowLightMaterial": FLOW_LIGHT,
                                       "button": me}}], children=[
        ui("Active", rect(stretch=True), [image([0.9, 0.6, 0.15, 1])]),
        ui("Inactive", rect(stretch=True), [image([0.3, 0.3, 0.4, 1])]),
        ui("Label", rect(stretch=True), [text(name.upper(), 48)]),
    ])


def property_bar(path, kind, label, y):
    me = f"{path}/{label}"
    return ui(label, rect((0, y), (700, 60)), [{"type": "CarPropertyBar", "fields": {
        "currentBarImage": f"{me}/Current", "nextLevelBarImage": f"{me}/Next", "maxLevelBarImage": f"{me}/Max",
        "propertyType": kind, "arrowGameObject": f"{me}/Arrow"}}], children=[
        ui("Label", rect((-270, 0), (160, 60)), [text(label.upper(), 34)]),
        ui("Max", rect((80, 0), (500, 36)), [image([0.2, 0.2, 0.25, 1])]),
        ui("Next", rect((80, 0), (500, 36)), [image([0.3, 0.9, 0.4, 1], filled=True)]),
        ui("Current", rect((80, 0), (500, 36)), [image([0.95, 0.75, 0.2, 1], filled=True)]),
        ui("Arrow", rect((360, 0), (40, 40)), [image([0.3, 0.9, 0.4, 1])], active=False),
    ])


def garage_form():
    lists = [item_list("CarList", "CarList", "CarButton", True),
             item_list("WheelList", "WheelList", "WheelButton", False),
             item_list("PartList", "PartList", "PartButton", False)]
    fields = {
        "allStaticElements": ["Tabs/Cars", "Tabs/Wheels", "Lists/CarList", "Lists/WheelList", "Lists/PartList",
                              "PropertyPanel"],
        "functionButtons": "FunctionBar",
        "carPageTab": "Tabs/Cars",
        "wheelPageTab": "Tabs/Wheels",
        "freeDiamondButton": "FreeDiamond",
        "freeDiamondCountText": "FreeDiamond/Count",
        "propertyPanel": "PropertyPanel",
        "itemLists": ["Lists/CarList", "Lists/WheelList", "Lists/PartList"],
    }
    bar = "FunctionBar"
    return form_root("GarageForm", fields, [
        ui("Tabs", rect((0, -300), (1000, 110)), children=[page_tab("Cars", 0, -200), page_tab("Wheels", 2, 200)]),
        ui("Lists", rect((0, -500), (LIST_WIDTH, 200)), children=lists),
        ui("PropertyPanel", rect((0, 560), (900, 160)), [{"type": "CarPropertyPanel", "fields": {
            "speedPropertyBar": "PropertyPanel/Speed", "boostPropertyBar": "PropertyPanel/Boost"}}], children=[
            property_bar("PropertyPanel", 0, "Speed", 40), property_bar("PropertyPanel", 1, "Boost", -40)]),
        ui("FreeDiamond", rect((380, 780), (260, 120)), [image([0.2, 0.7, 0.3, 1], raycast=True),
                                                         button("FreeDiamond"),
                                                         {"type": "RewardAdButtonStatusRefresher", "fields": {
                                                             "targetButton": "FreeDiamond"}}], children=[
            ui("Icon", rect((-70, 0), (60, 60)), [image(DIAMOND)]),
            ui("Count", rect((40, 0), (150, 80)), [text("+0", 44)]),
        ]),
        ui(bar, rect((0, -780), (1000, 160)), [{"type": "FunctionButtons", "fields": {
            "backButton": f"{bar}/Back", "purchaseButton": f"{bar}/Purchase",
            "purchaseButtonGrayHandler": f"{bar}/Purchase", "priceText": f"{bar}/Purchase/Price"}}], children=[
            ui("Back", rect((-300, 0), (300, 140)), [image([0.4, 0.4, 0.45, 1], raycast=True), button(f"{bar}/Back")],
               children=[ui("Label", rect(stretch=True), [text("BACK", 52)])]),
            ui("Purchase", rect((250, 0), (420, 140)), [image([0.2, 0.6, 0.9, 1], raycast=True),
                                                        button(f"{bar}/Purchase"),
                                                        gray([f"{bar}/Purchase"], [f"{bar}/Purchase/Price"])],
               active=False, children=[
                   ui("Label", rect((-90, 0), (200, 120)), [text("BUY", 52)]),
                   ui("Icon", rect((40, 0), (60, 60)), [image(DIAMOND)]),
                   ui("Price", rect((140, 0), (160, 120)), [text("0", 48)]),
               ]),
        ]),
    ])


# --- Try-car offer ------------------------------------------------------------------------------------------------

def try_car_form():
    w = "Window"
    fields = {
        "windowRoot": w, "closeButton": f"{w}/Close", "titleText": f"{w}/Title", "carIconImage": f"{w}/CarIcon",
        "propertyBars": [f"{w}/Bars/Speed", f"{w}/Bars/Boost"], "tryButton": f"{w}/Try", "getButton": f"{w}/Get",
    }
    return form_root("TryCarForm", fields, [
        ui(w, rect((0, 0), (900, 1100)), [image(PANEL)], children=[
            ui("Title", rect((0, 440), (800, 120)), [text("TRY NEW CAR!", 80)]),
            ui("CarIcon", rect((0, 180), (600, 340)), [image(WHITE)]),
            ui("Bars", rect((0, -100), (800, 160)), children=[
                property_bar(f"{w}/Bars", 0, "Speed", 40), property_bar(f"{w}/Bars", 1, "Boost", -40)]),
            ui("Try", rect((0, -360), (500, 150)), [image([0.2, 0.7, 0.3, 1], raycast=True), button(f"{w}/Try")],
               children=[ui("Label", rect(stretch=True), [text("TRY IT", 64)])]),
            ui("Get", rect((0, -360), (500, 150)), [image([0.2, 0.6, 0.9, 1], raycast=True), button(f"{w}/Get")],
               active=False, children=[ui("Label", rect(stretch=True), [text("GET IT", 64)])]),
            ui("Close", rect((380, 480), (100, 100)), [image([0.6, 0.2, 0.2, 1], raycast=True), button(f"{w}/Close")],
               children=[ui("Label", rect(stretch=True), [text("X", 56)])]),
        ]),
    ], shade=True)


def main():
    write("RaceReadyForm", race_ready_form())
    write("GarageForm", garage_form())
    write("TryCarForm", try_car_form())


if __name__ == "__main__":
    main()
