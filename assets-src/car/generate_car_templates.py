#!/usr/bin/env python3
"""Writes the car, wheel and name-billboard entity templates from cars.json and the car and wheel tables.

    python3 assets-src/car/generate_car_templates.py

Every car shares one layout (body colliders, four equal wheels, visual pivots, the wheels' own bodies, the
detector box, effect slots, suspension shafts, driver, headlight, billboard mount, one object per part); the
numbers in cars.json make each car its own size and feel.
"""
import csv
import json
import pathlib

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
ENTITY = ROOT / "assets" / "Game" / "Entity"
CAR_LAYER = 8
WHEELS = ["FrontLeft", "FrontRight", "RearLeft", "RearRight"]


def read_table(name):
    with open(ROOT / "assets-src" / "Table" / name, newline="", encoding="utf-8") as f:
        rows = [line for line in f if not line.startswith("#")]
    return list(csv.DictReader(rows))


def lower_first(s):
    return s[0].lower() + s[1:]


def car_template(row, shape):
    track, base = shape["halfTrack"], shape["halfWheelbase"]
    anchor_y = shape["anchorHeight"]
    radius = shape["wheelRadius"]
    travel = shape["suspensionDistance"]
    wheel_y = anchor_y - travel * 0.6  # where the visual wheel rests, near the middle of the travel
    pos = {"FrontLeft": [-track, anchor_y, base], "FrontRight": [track, anchor_y, base],
           "RearLeft": [-track, anchor_y, -base], "RearRight": [track, anchor_y, -base]}
    body_w, body_h, body_l = shape["bodySize"]
    children = [
        {"name": "Body", "layer": CAR_LAYER, "transform": {"position": [0, anchor_y + body_h * 0.5, 0]},
         "components": [{"type": "BoxCollider", "fields": {"size": [body_w, body_h, body_l]}},
                        {"type": "CarColliderInfo", "fields": {"owner": "", "collider": "Body#BoxCollider"}}]},
        {"name": "Cabin", "layer": CAR_LAYER,
         "transform": {"position": [0, anchor_y + body_h + shape["cabinHeight"] * 0.5, -body_l * 0.1]},
         "components": [{"type": "BoxCollider",
                         "fields": {"size": [body_w * 0.8, shape["cabinHeight"], body_l * 0.45]}},
                        {"type": "CarColliderInfo", "fields": {"owner": "", "collider": "Cabin#BoxCollider"}}]},
    ]
    wheel_fields = {"radius": radius, "width": shape["wheelWidth"], "suspensionDistance": travel,
                    "spring": {"maxForce": shape["springForce"]},
                    "damper": {"bumpForce": shape["bump"], "reboundForce": shape["rebound"]},
                    "forwardFriction": shape["grip"], "sidewaysFriction": shape["grip"]}
    for w in WHEELS:
        children.append({"name": w, "layer": CAR_LAYER, "transform": {"position": pos[w]},
                         "components": [{"type": "WheelCollider", "fields": wheel_fields}]})
    for w in WHEELS:
        x, _, z = pos[w]
        children.append({"name": w + "Visual", "layer": CAR_LAYER, "transform": {"position": [x, wheel_y, z]}})
    for w in WHEELS:
        x, _, z = pos[w]
        children.append({"name": w + "Collider", "layer": CAR_LAYER, "active": False,
                         "transform": {"position": [x, wheel_y, z]},
                         "components": [{"type": "Rigidbody", "fields": {"mass": 20, "useGravity": False}},
                                        {"type": "SphereCollider", "fields": {"radius": radius}},
                                        {"type": "CarColliderInfo",
                                         "fields": {"owner": "", "collider": w + "Collider#SphereCollider"}}]})
    children += [
        {"name": "DetectorBox", "transform": {"position": [0, anchor_y, 0],
                                              "scale": [body_w + 0.4, body_h + 1.0, body_l + 0.6]}},
        {"name": "BillboardMount", "transform": {"position": [0, anchor_y + body_h + shape["cabinHeight"] + 1.2, 0]}},
        {"name": "Effects", "children": [
            {"name": "NitrogenLeft", "transform": {"position": [-0.35, anchor_y + 0.2, -body_l * 0.5]},
             "components": [{"type": "ParticleSystem"}]},
            {"name": "NitrogenRight", "transform": {"position": [0.35, anchor_y + 0.2, -body_l * 0.5]},
             "components": [{"type": "ParticleSystem"}]},
            {"name": "SpeedLines", "transform": {"position": [0, anchor_y + 1, body_l * 0.5 + 2]},
             "components": [{"type": "ParticleSystem"}]}]},
        {"name": "HeadLight", "transform": {"position": [0, anchor_y + body_h * 0.6, body_l * 0.5]},
         "components": [{"type": "Light", "fields": {"type": 0, "range": 40, "spotAngle": 60, "intensity": 2}}]},
        {"name": "Suspension", "children": [
            {"name": "FrontShaft", "transform": {"position": [0, anchor_y, base]}},
            {"name": "BackShaft", "transform": {"position": [0, anchor_y, -base]}}]},
        {"name": "Driver", "transform": {"position": [0, anchor_y + body_h, -body_l * 0.1]},
         "components": [{"type": "Driver", "fields": {
             "leftHandConstrainTargetTransform": "Driver/LeftHand", "rightHandConstrainTargetTransform": "Driver/RightHand",
             "leftFootConstrainTargetTransform": "Driver/LeftFoot", "rightFootConstrainTargetTransform": "Driver/RightFoot",
             "bodyCushionTarget": "Driver/Seat/Torso", "bodyCushionRadius": shape["cushionRadius"]}}],
         "children": [{"name": "LeftHand", "transform": {"position": [-0.25, 0.5, 0.45]}},
                      {"name": "RightHand", "transform": {"position": [0.25, 0.5, 0.45]}},
                      {"name": "LeftFoot", "transform": {"position": [-0.2, 0.0, 0.8]}},
                      {"name": "RightFoot", "transform": {"position": [0.2, 0.0, 0.8]}},
                      {"name": "Seat", "children": [{"name": "Torso", "transform": {"position": [0, 0.5, 0]}}]}]},
    ]
    parts = [int(p) for p in row["AvailablePartsIdList"].split(";") if p]
    part_objects = []
    configs = []
    for i, part in enumerate(parts):
        name = "Part_%02d" % part
        part_objects.append({"name": name, "active": False, "layer": CAR_LAYER,
                             "transform": {"position": [0, anchor_y + body_h, body_l * (0.4 - 0.3 * i)]}})
        stock = "Stock_%02d" % part
        part_objects.append({"name": stock, "layer": CAR_LAYER,
                             "transform": {"position": [0, anchor_y + body_h, body_l * (0.4 - 0.3 * i)]}})
        configs.append({"partId": part, "partGameObjects": ["Parts/" + name], "hidePartGameObjects": ["Parts/" + stock]})
    children.append({"name": "Parts", "children": part_objects})

    wheels = {}
    for w in WHEELS:
        wheels[lower_first(w) + "PhysicsWheel"] = w + "#WheelCollider"
        wheels[lower_first(w) + "WheelTrans"] = w + "Visual"
        wheels[lower_first(w) + "Rigidbody"] = w + "Collider#Rigidbody"
    car = {"wheels": "#CarWheels", "suspensionBone": "Suspension#CarSuspensionBone", "rigidbody": "#Rigidbody",
           "nameBillboardMountPoint": "BillboardMount", "carDeceleratorDetectorSizeHandler": "DetectorBox",
           "nitrogenFxs": ["Effects/NitrogenLeft#ParticleSystem", "Effects/NitrogenRight#ParticleSystem"],
           "speedLineFxs": ["Effects/SpeedLines#ParticleSystem"], "headLight": "HeadLight#Light",
           "driver": "Driver#Driver", "partsConfigs": configs}
    return {"name": row["AssetName"], "layer": CAR_LAYER,
            "components": [{"type": "Rigidbody", "fields": {"mass": shape["mass"], "angularDrag": 0.5}},
                           {"type": "CarWheels", "fields": wheels},
                           {"type": "CarSuspensionBone", "fields": {"frontShaft": "Suspension/FrontShaft",
                                                                    "backShaft": "Suspension/BackShaft"}},
                           {"type": "CarEntity", "fields": car}],
            "children": children}


def fix_suspension_reference(template):
    # The suspension bone sits on the root, so the entity points at the root's component.
    template["components"][3]["fields"]["suspensionBone"] = "#CarSuspensionBone"
    return template


def wheel_template(row):
    return {"name": row["EntityName"], "layer": CAR_LAYER, "components": [{"type": "WheelEntity"}],
            "children": [{"name": "Tyre"}, {"name": "Rim", "transform": {"position": [0.02, 0, 0]}}]}


def billboard_template():
    return {"name": "NameBillboard", "components": [{"type": "NameBillboardEntity", "fields": {
        "billboardTransform": "Board", "nameText": "Board/Name#Text3D"}}],
        "children": [{"name": "Board", "children": [
            {"name": "Name", "components": [{"type": "Text3D", "fields": {"fontSize": 6}}]}]}]}


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(data, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")


def main():
    specs = json.loads((HERE / "cars.json").read_text(encoding="utf-8"))
    for row in read_table("Car.csv"):
        write(ENTITY / "Car" / (row["AssetName"] + ".prefab"),
              fix_suspension_reference(car_template(row, specs[row["AssetName"]])))
    for row in read_table("Wheel.csv"):
        write(ENTITY / "Wheel" / (row["EntityName"] + ".prefab"), wheel_template(row))
    write(ENTITY / "NameBillboard.prefab", billboard_template())


if __name__ == "__main__":
    main()
