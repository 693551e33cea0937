#!/usr/bin/env python3
"""Writes the forms of the first levels' lessons under assets/Game/UI/Form/: ControlHintForm (the hint text and the
three swipe pictures, each with a hand that travels the swipe: up, down, quickly up twice), WheelScaleToSpeedHintForm (the meter: a needle turning between the
lowest and the highest speed and a filled bar) and GuideForm (the mask, the layer above it that lifted controls
and the two hands go into; each hand taps in place). Screen layout in the 1080 x 1920 reference resolution, origin at the centre.

The hint forms take no touch: the player swipes through them onto the touch pad. The guide's layer has its anchors
and pivot at the centre, so a lifted control given the layer's anchors stands where it stood on screen.
The files are committed; the build never runs this script.

  python3 tools/content/generate_tutorial_forms.py
  python3 assets-src/ui/generate_ui_art.py      (dresses them with their art again)
"""

from form_nodes import OUT_QUAD, WHITE, form_root, image, loop_tween, rect, text, ui, write

HINT = [1.0, 0.85, 0.2, 1]
HAND = [1.0, 0.95, 0.85, 1]


# How the hand travels over each picture: offsets from where it stands, and its timing. The hints stop the game,
# so the loops run on unscaled time.
SWIPE_UP = loop_tween((0, -60), (0, 220), 0.9, pause=0.35, fade=(1, 0.25))
SWIPE_DOWN = loop_tween((0, 200), (0, -80), 0.9, pause=0.35, fade=(1, 0.25))
QUICK_SWIPE_UP = loop_tween((0, -60), (0, 220), 0.3, ease=OUT_QUAD, count=2, pause=0.7, fade=(1, 0.25))
TAP = loop_tween((0, 0), (0, -14), 0.6, yoyo=True, pause=0.25, scale=(1, 0.85))


def swipe_picture(name, arrow_y, move, quick=False):
    """A hand moving on the pad beside the arrow of the asked swipe (two arrows for a quick one)."""
    arrows = [ui("Arrow", rect((0, arrow_y), (60, 220)), [image(HINT)])]
    if quick:
        arrows.append(ui("Arrow2", rect((90, arrow_y), (60, 220)), [image(HINT)]))
    return ui(name, rect((0, -350), (400, 500)), active=False, children=[
        ui("Hand", rect((0, -120), (120, 160)), [image(HAND), move]),
    ] + arrows)


def control_hint_form():
    fields = {
        "hintText": "HintText",
        "swipeUpRootGameObject": "SwipeUp",
        "swipeDownRootGameObject": "SwipeDown",
        "quicklySwipeUpRootGameObject": "QuicklySwipeUp",
    }
    return form_root("ControlHintForm", fields, [
        ui("HintText", rect((0, 420), (1000, 160)), [text("", 84, HINT)]),
        swipe_picture("SwipeUp", 120, SWIPE_UP),
        swipe_picture("SwipeDown", -60, SWIPE_DOWN),
        swipe_picture("QuicklySwipeUp", 120, QUICK_SWIPE_UP, quick=True),
    ])


def wheel_scale_to_speed_hint_form():
    fields = {
        "windowRoot": "Window",
        "meterPointerRoot": "Window/Pointer",
        "meterMinValuePoint": "Window/MinPoint",
        "meterMaxValuePoint": "Window/MaxPoint",
        "speedMeterBarImage": "Window/Bar/Fill#Image",
    }
    return form_root("WheelScaleToSpeedHintForm", fields, [
        ui("Window", rect((0, 560), (560, 360)), [image([0.1, 0.12, 0.2, 0.85])], children=[
            ui("Title", rect((0, 140), (520, 60)), [text("SMALL WHEELS GO FASTER", 36)]),
            # The needle turns about the pointer's position, from the left (lowest) to the right (highest).
            ui("MinPoint", rect((-200, -60), (10, 10))),
            ui("MaxPoint", rect((200, -60), (10, 10))),
            ui("Pointer", rect((0, -60), (20, 20)),
               children=[ui("Needle", rect((0, 90), (12, 180)), [image(WHITE)])]),
            ui("Bar", rect((0, -140), (480, 40)), [image([0.2, 0.2, 0.25, 1])],
               children=[ui("Fill", rect(stretch=True), [image([0.3, 0.85, 0.35, 1], filled=True)])]),
        ]),
    ])


def hand(name, text_y):
    return ui(name, rect((0, 0), (140, 180)), active=False, children=[
        ui("Picture", rect((0, 0), (120, 160)), [image(HAND), TAP]),
        ui("Text", rect((0, text_y), (600, 90)), [text("", 56, HINT)]),
    ])


def guide_form():
    fields = {
        "maskBgImage": "Mask#Image",
        "handContainer": "HandContainer",
        "downsideHandRoot": "HandContainer/DownsideHand",
        "upsideHandText": "HandContainer/UpsideHand/Text",
        "downsideHandText": "HandContainer/DownsideHand/Text",
        "upsideHandRoot": "HandContainer/UpsideHand",
    }
    return form_root("GuideForm", fields, [
        # Takes every touch but those on the lifted control.
        ui("Mask", rect(stretch=True), [image([0, 0, 0, 0.7], raycast=True)]),
        ui("HandContainer", rect((0, 0), (1080, 1920)), children=[
            hand("UpsideHand", 130),
            hand("DownsideHand", -130),
        ]),
    ])


def main():
    write("ControlHintForm", control_hint_form())
    write("WheelScaleToSpeedHintForm", wheel_scale_to_speed_hint_form())
    write("GuideForm", guide_form())


if __name__ == "__main__":
    main()
