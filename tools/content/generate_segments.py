#!/usr/bin/env python3
"""Writes the road segment templates under assets/Game/Entity/Road/.

Every segment is a straight piece along +z, 10 m wide between two rails, its road surface at y = 0. The ids
follow assets-src/README.md: start 1, normal 11-22, finishes 91 (normal), 92 (finale), 93 (time attack), and
"Road/Side/<id>" flanks the piece of the same id; "Road/Finish/ChampionPlatform" is the finale winner's platform. Collider sizes are the scales of their (leaf) objects.
The files are committed; the build never runs this script.

  python3 tools/content/generate_segments.py
"""

import json
import math
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "assets" / "Game" / "Entity" / "Road"
FIXTURE_OUT = ROOT / "tests" / "fixtures" / "timeattack" / "Game" / "Entity" / "Road"

ROAD = 10            # physics layer of drivable ground
ROAD_WIDTH = 10.0
RAIL_X = ROAD_WIDTH / 2 + 0.25
ANCHOR_X = ROAD_WIDTH / 2 + 0.5
SIDE_WIDTH = 20.0
NORMAL_LENGTH = 100.0
LANE_X = 2.0         # the two lanes, player on the right

# AI wheel-size picks: small wheels are fast on open road; big wheels climb, smash, wade and jump.
# The durations set how quickly a computer car moves to a new pick: a quick growth throws a car up (a jump, costly
# on open road), so only jump marks are quick.
OPEN = {"bestWheelScaleRange": {"min": 0.0, "max": 0.3}, "worstWheelScaleRange": {"min": 0.7, "max": 1.0},
        "moderationWheelScaleRange": {"min": 0.2, "max": 0.6},
        "wheelScaleDurationRange": {"min": 0.45, "max": 0.6}}
BIG = {"bestWheelScaleRange": {"min": 0.75, "max": 1.0}, "worstWheelScaleRange": {"min": 0.0, "max": 0.3},
       "moderationWheelScaleRange": {"min": 0.4, "max": 0.8},
       "wheelScaleDurationRange": {"min": 0.25, "max": 0.35}}


def r(v):
    return round(v, 4)


def node(name, position=(0, 0, 0), rotation=None, scale=None, components=None, children=None, layer=None,
         tag=None, active=None):
    n = {"name": name}
    if active is not None:
        n["active"] = active
    if layer is not None:
        n["layer"] = layer
    if tag is not None:
        n["tag"] = tag
    t = {"position": [r(c) for c in position]}
    if rotation is not None:
        t["rotation"] = [r(c) for c in rotation]
    if scale is not None:
        t["scale"] = [r(c) for c in scale]
    n["transform"] = t
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def box(name, center, size, rotation=None, layer=ROAD, tag=None, trigger=False, extra=None):
    fields = {"isTrigger": True} if trigger else {}
    comps = [{"type": "BoxCollider", "fields": fields}] + (extra or [])
    return node(name, center, rotation, size, comps, layer=layer, tag=tag)


def flat(name, z0, z1, y=0.0, width=ROAD_WIDTH):
    return box(name, (0, y - 0.5, (z0 + z1) / 2), (width, 1, z1 - z0), tag="MainRoadGround")


def slope(name, z0, y0, z1, y1, width=ROAD_WIDTH):
    """A ramp whose top face runs from (z0, y0) to (z1, y1)."""
    length = math.hypot(z1 - z0, y1 - y0)
    angle = math.degrees(math.atan2(y1 - y0, z1 - z0))
    # The box's top face centre sits on the ramp line; its centre is half a thickness below, along the normal.
    nz, ny = math.sin(math.radians(angle)), math.cos(math.radians(angle))
    cz, cy = (z0 + z1) / 2 + 0.5 * nz, (y0 + y1) / 2 - 0.5 * ny
    return box(name, (0, cy, cz), (width, 1, length), rotation=(-angle, 0, 0), tag="MainRoadGround")


def rails(z0, z1, height=1.5):
    return [box(f"Rail{side}_{int(z0)}", (x, height / 2, (z0 + z1) / 2), (0.5, height, z1 - z0))
            for side, x in (("L", -RAIL_X), ("R", RAIL_X))]


def narrowing(z0, z1, inner_half_width):
    """Blocks that squeeze the road between z0 and z1 down to 2 * inner_half_width."""
    w = ROAD_WIDTH / 2 - inner_half_width
    return [box(f"Narrow{side}_{int(z0)}", (s * (inner_half_width + w / 2), 0.75, (z0 + z1) / 2), (w, 1.5, z1 - z0))
            for side, s in (("L", -1), ("R", 1))]


def ai_point(kind, z, length, distance):
    p = dict(kind)
    p["activePositionNormalized"] = r(z / length)
    p["activeDistance"] = distance
    return p


def main_points(length):
    return [node("Entrance", (0, 0, 0)), node("Exit", (0, 0, length)),
            node("LeftAnchor", (-ANCHOR_X, 0, 0)), node("RightAnchor", (ANCHOR_X, 0, 0))]


def main_fields(ai_points, elements=()):
    return {"roadElements": list(elements), "entrance": "Entrance", "exit": "Exit", "leftAnchor": "LeftAnchor",
            "rightAnchor": "RightAnchor", "aiBehaviourPoints": ai_points}


def write(kind, seg_id, template, out=OUT):
    path = out / kind / f"{seg_id}.prefab"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(template, indent=1) + "\n")


# ---------------------------------------------------------------------------------------------------------------
# Start

def start_segment():
    length = 40.0
    ground = [flat("Ground", 0, length), box("BackWall", (0, 1, -0.25), (ROAD_WIDTH + 1, 2, 0.5))] + rails(0, length)
    fields = main_fields([ai_point(OPEN, 0, length, length)])
    fields.update({"rightStartPoint": "RightStartPoint", "leftStartPoint": "LeftStartPoint"})
    children = main_points(length) + [node("RightStartPoint", (LANE_X, 0.5, 8)),
                                      node("LeftStartPoint", (-LANE_X, 0.5, 8)), node("Ground", children=ground)]
    return node("Road_Start_1", components=[{"type": "StartRoadSegmentEntity", "fields": fields}],
                children=children), length


# ---------------------------------------------------------------------------------------------------------------
# Hazards: each builder returns (element node, [paths of its road elements relative to the element node]).
#
# What decides a hazard is where the car's body rides: on the smallest wheels the body's underside is about 0.25 m
# above the road and its roof about 1.3 m; on the largest about 0.9 m and 1.9 m. Low things (blocks, parked cars)
# pass under a car on big wheels and hit one on small wheels; high things (hanging flaps) the other way round.

MESH_DIR = ROOT / "assets" / "Game" / "Mesh" / "Course"
MATERIAL_DIR = ROOT / "assets" / "Game" / "Material" / "Course"
ROAD_DYNAMIC = 14    # physics layer of loose course pieces (ground for wheels, not for the road-only probes)
NITROGEN = 13
DEFAULT = 0

# A wheel mark for jumps: stay small up to it, then grow at once (the growth throws the car up).
JUMP = {"bestWheelScaleRange": {"min": 0.95, "max": 1.0}, "worstWheelScaleRange": {"min": 0.0, "max": 0.1},
        "moderationWheelScaleRange": {"min": 0.5, "max": 0.9},
        "wheelScaleDurationRange": {"min": 0.05, "max": 0.05}}
# Under hanging flaps: the smallest wheels keep the roof below them.
LOW = {"bestWheelScaleRange": {"min": 0.0, "max": 0.15}, "worstWheelScaleRange": {"min": 0.8, "max": 1.0},
       "moderationWheelScaleRange": {"min": 0.1, "max": 0.5},
       "wheelScaleDurationRange": {"min": 0.35, "max": 0.5}}


def mat(name):
    return f"Assets/Game/Material/Course/{name}.mat"


def mesh(name):
    return f"Assets/Game/Mesh/Course/{name}.mesh"


def visual(name, position, size, material, mesh_name="Box"):
    """A drawn box without a collider."""
    return node(name, position, scale=size, components=[
        {"type": "MeshFilter", "fields": {"sharedMesh": mesh(mesh_name)}},
        {"type": "MeshRenderer", "fields": {"sharedMaterials": [mat(material)]}}])


def fx_template(name, duration, lifetime, rate, size, color, burst=0, loop=True):
    emission = {"enabled": True, "rateOverTime": rate}
    if burst:
        emission["bursts"] = [{"time": 0.0, "count": burst, "cycleCount": 1, "repeatInterval": 0.01}]
    return node(name, active=False, components=[
        {"type": "ParticleSystem", "fields": {
            "main": {"duration": duration, "loop": loop, "startLifetime": lifetime, "startSpeed": 2.0,
                     "startSize": size, "startColor": color, "playOnAwake": False, "maxParticles": 200},
            "emission": emission}},
        {"type": "ParticleSystemRenderer", "fields": {"sharedMaterials": [mat("Splash")]}}])


def glass_wall(name, z, flashes=False):
    """A pane across the road that shatters into shards when a car comes within 2 m of it."""
    me = f"Elements/{name}"
    cols, rows = 5, 3
    shards = []
    for r in range(rows):
        for c in range(cols):
            w = ROAD_WIDTH / cols
            shards.append(node(f"Shard_{r}_{c}", (-ROAD_WIDTH / 2 + (c + 0.5) * w, 0.5 + r, z), scale=(w - 0.05, 0.95, 0.1),
                               layer=DEFAULT, active=False, components=[
                                   {"type": "Rigidbody", "fields": {"isKinematic": True, "mass": 1.5}},
                                   {"type": "BoxCollider", "fields": {}}]))
    fields = {"glassRootGameObject": f"{me}/Pane",
              "piecesRigidbodies": [f"{me}/Shards/{s['name']}" for s in shards],
              "piecesColliders": [f"{me}/Shards/{s['name']}" for s in shards],
              "triggerSizeHandler": f"{me}/Trigger"}
    children = [node("Pane", children=[visual("Glass", (0, 1.5, z), (ROAD_WIDTH, 3, 0.1), "Glass")]),
                node("Shards", children=shards),
                node("Trigger", (0, 1.5, z - 1.0), scale=(ROAD_WIDTH, 3, 2.0))]
    elements = [""]
    if flashes:
        flash, _ = flash_area("Flashes", z + 4.0, 8.0, base=me)
        children.append(flash)
        elements.append("Flashes")
    return node(name, components=[{"type": "BreakableGlassWall", "fields": fields}], children=children), elements


def flash_area(name, z, length, base="Elements"):
    me = f"{base}/{name}"
    fields = {"flashLightFxPrefab": f"{me}/FlashTemplate", "areaHandler": f"{me}/Area", "maxCount": 3,
              "minIntervalSeconds": 0.2, "maxIntervalSeconds": 0.8}
    return node(name, components=[{"type": "FlashLightArea", "fields": fields}], children=[
        fx_template("FlashTemplate", 0.5, 0.4, 0.0, 1.5, [1.0, 0.95, 0.7, 1.0], burst=12, loop=False),
        node("Area", (0, 3.5, z), scale=(ROAD_WIDTH + 4, 2, length))]), [""]


def nitrogen_tank(name, x, z):
    me = f"Elements/{name}"
    fields = {"rotateRoot": f"{me}/Model", "rotateSpeed": 180.0, "collider": f"{me}#BoxCollider"}
    return node(name, (x, 0.9, z), layer=NITROGEN, components=[
        {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [1.4, 1.4, 1.4]}},
        {"type": "NitrogenTank", "fields": fields}],
        children=[visual("Model", (0, 0, 0), (0.5, 1.0, 0.5), "NitrogenTank", "Cylinder")]), [""]


def common_blocks(name, z, per_lane=2):
    """Crates across both lanes, 0.6 m tall: under a car on big wheels, in the way of a car on small wheels."""
    me = f"Elements/{name}"
    blocks = []
    i = 0
    for x in (-LANE_X, LANE_X):
        for k in range(per_lane):
            blocks.append(node(f"Block_{i}", (x + (k - (per_lane - 1) / 2) * 0.9, 0.3, z + 3.0 * k), scale=(0.8, 0.6, 0.8),
                               layer=ROAD_DYNAMIC, components=[
                                   {"type": "Rigidbody", "fields": {"isKinematic": True, "mass": 200.0}},
                                   {"type": "BoxCollider", "fields": {}},
                                   {"type": "MeshFilter", "fields": {"sharedMesh": mesh("Box")}},
                                   {"type": "MeshRenderer", "fields": {"sharedMaterials": [mat("Crate")]}}]))
            i += 1
    fields = {"blockGameObjects": [f"{me}/{b['name']}" for b in blocks],
              "blockRigidbodies": [f"{me}/{b['name']}" for b in blocks]}
    return node(name, components=[{"type": "CommonBlocks", "fields": fields}], children=blocks), [""]


def hinge_blocks(name, zs):
    """Flaps hanging from a gantry over each lane, their lower edge 1.45 m up: a car on small wheels passes
    under, a taller car knocks them swinging and loses speed."""
    elements = []
    children = []
    for i, z in enumerate(zs):
        for j, x in enumerate((-LANE_X, LANE_X)):
            flap = f"Flap_{i}_{j}"
            me = f"Elements/{name}/{flap}"
            children.append(node(flap, components=[{"type": "HingeBlock", "fields": {
                "connectToRigidbody": f"{me}/Beam", "selfRigidbody": f"{me}/Block", "mass": 120.0,
                "minAngle": -80.0, "maxAngle": 80.0, "hingeAxis": [1, 0, 0]}}], children=[
                node("Beam", (x, 3.6, z), scale=(2.4, 0.3, 0.3), layer=DEFAULT, components=[
                    {"type": "Rigidbody", "fields": {"isKinematic": True, "mass": 500.0}},
                    {"type": "BoxCollider", "fields": {}}]),
                node("Block", (x, 2.35, z), scale=(2.0, 1.8, 0.5), layer=DEFAULT, components=[
                    {"type": "Rigidbody", "fields": {"isKinematic": True, "mass": 120.0, "angularDrag": 0.8}},
                    {"type": "BoxCollider", "fields": {}},
                    {"type": "HingeJoint", "fields": {"connectedBody": f"{me}/Beam", "anchor": [0, 0.5, 0],
                                                      "axis": [1, 0, 0], "useLimits": True,
                                                      "limits": {"min": -80.0, "max": 80.0}}},
                    {"type": "MeshFilter", "fields": {"sharedMesh": mesh("Box")}},
                    {"type": "MeshRenderer", "fields": {"sharedMaterials": [mat("Flap")]}}]),
            ]))
            elements.append(flap)
        for side, x in (("L", -RAIL_X), ("R", RAIL_X)):
            children.append(box(f"Post{side}_{i}", (x, 2.0, z), (0.3, 4.0, 0.3), layer=DEFAULT))
    return node(name, children=children), elements


def droppable_bridge(name, z0, z1, width):
    """Slabs bridging a pit: each falls a second after a rear wheel rolls onto it, so a car that comes too long
    after another drops into the pit and waits there to be put back on the road."""
    me = f"Elements/{name}"
    count = int(round((z1 - z0) / 2.0))
    length = (z1 - z0) / count
    slabs = []
    for i in range(count):
        slabs.append(node(f"Slab_{i:02d}", (0, -0.25, z0 + (i + 0.5) * length), scale=(width, 0.5, length - 0.04),
                          layer=ROAD_DYNAMIC, tag="WheelCollisionListener", components=[
                              {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False,
                                                               "mass": 80.0}},
                              {"type": "BoxCollider", "fields": {}},
                              {"type": "DroppableBlock", "fields": {"rigidbody": f"{me}/Slabs/Slab_{i:02d}#Rigidbody",
                                                                    "DropDelaySeconds": 1.0}},
                              {"type": "MeshFilter", "fields": {"sharedMesh": mesh("Box")}},
                              {"type": "MeshRenderer", "fields": {"sharedMaterials": [mat("Slab")]}}]))
    fields = {"droppableBlockTemplate": f"{me}/Slabs/Slab_00", "startPoint": f"{me}/StartPoint",
              "endPoint": f"{me}/EndPoint", "leftAndRightBlocksSpace": 0.0, "blockDropDelaySeconds": 1.0,
              "allDroppableBlockRigidbodies": [f"{me}/Slabs/{s['name']}" for s in slabs]}
    return node(name, components=[{"type": "DroppableBlockContainer", "fields": fields}], children=[
        node("Slabs", children=slabs), node("StartPoint", (0, 0, z0)), node("EndPoint", (0, 0, z1))]), [""]


def reset_volume(name, z0, z1, floor, reset_z):
    """The pit's volume: a car that stays in it for 2 s is put back on the road at reset_z."""
    me = f"Elements/{name}"
    fields = {"volumeSizeHandler": f"{me}/Volume", "resetPoint": f"{me}/ResetPoint", "resetDelaySeconds": 2.0}
    return node(name, components=[{"type": "ResetCarVolume", "fields": fields}], children=[
        # Below the road: a car driving over the pit is never in it.
        node("Volume", (0, floor + 1.5, (z0 + z1) / 2), scale=(ROAD_WIDTH, 3.0, z1 - z0)),
        node("ResetPoint", (0, 0.8, reset_z))]), [""]


def parked_cars(name, zs):
    """Parked cars in both lanes, flattened where the wheels roll over them: a car on big wheels drives over
    their roofs, one on small wheels ploughs through their bonnets."""
    children = []
    elements = []
    for i, z in enumerate(zs):
        for j, x in enumerate((-LANE_X, LANE_X)):
            car = f"Parked_{i}_{j}"
            me = f"Elements/{name}/{car}"
            children.append(node(car, (x, 0, z), layer=ROAD, tag="CrushCar", components=[
                {"type": "Rigidbody", "fields": {"isKinematic": True, "mass": 900.0}},
                {"type": "MeshCollider", "fields": {"sharedMesh": mesh("ParkedCar")}},
                {"type": "MeshFilter", "fields": {"sharedMesh": mesh("ParkedCar")}},
                {"type": "MeshRenderer", "fields": {"sharedMaterials": [mat("ParkedCar")]}},
                {"type": "CrushCar", "fields": {
                    "meshFilter": f"{me}#MeshFilter", "meshCollider": f"{me}#MeshCollider",
                    "minDeformRadius": 0.2, "deformDepth": 0.35, "deformDepthAttenuation": 2.0,
                    "allowDeformSizeHandler": f"{me}/AllowDeform", "meshUpdateInterval": 0.1,
                    "rigidbody": f"{me}#Rigidbody"}}],
                children=[node("AllowDeform", (0, 0.45, 0), scale=(1.9, 0.9, 4.3))]))
            elements.append(car)
    return node(name, children=children), elements


def moving_blocks(name, z_open, z_loop, trigger_z):
    """Low blocks on paths across the road: one sweeping to and fro from a trigger on, pausing at either side and
    slowing in the middle; one going round a loop. A car body that hits one knocks it off its path."""
    me = f"Elements/{name}"
    sweep = f"{me}/Sweep"
    loop = f"{me}/Loop"
    half = ROAD_WIDTH / 2 - 0.8

    def block(path_node, path, pos, speed, stops, speeds, trigger):
        fields = {"pathSpline": f"{path}/Path#SplinePath", "rigidbody": f"{path}#Rigidbody", "movementSpeed": speed,
                  "initialMoveDirection": 1, "pathStopDurationConfigs": stops,
                  "pathSpeedOverrideConfigs": speeds, "activeTrigger": trigger}
        return node(path.rsplit("/", 1)[1], pos, layer=ROAD_DYNAMIC, components=[
            {"type": "Rigidbody", "fields": {"isKinematic": True, "mass": 400.0}},
            {"type": "BoxCollider", "fields": {"size": [1.4, 0.6, 1.4], "center": [0, 0.3, 0]}},
            {"type": "MovementBlock", "fields": fields},
            {"type": "MeshFilter", "fields": {"sharedMesh": mesh("Box")}},
            {"type": "MeshRenderer", "fields": {"sharedMaterials": [mat("MovingBlock")]}}], children=[path_node])

    sweep_path = node("Path", (half, 0, 0), components=[{"type": "SplinePath", "fields": {
        "knots": [{"position": [-half, 0, 0]}, {"position": [half, 0, 0]}], "closed": False, "interpolation": 1}}])
    loop_path = node("Path", (half, 0, 3), components=[{"type": "SplinePath", "fields": {
        "knots": [{"position": [-half, 0, -3]}, {"position": [half, 0, -3]}, {"position": [half, 0, 3]},
                  {"position": [-half, 0, 3]}], "closed": True, "interpolation": 1}}])
    stops = [{"positionPercent": 0.02, "stopDuration": 0.4}, {"positionPercent": 0.98, "stopDuration": 0.4}]
    speeds = [{"positionPercent": 0.3, "overrideSpeed": 3.0}, {"positionPercent": 0.7, "overrideSpeed": 6.0}]
    blocks = [block(sweep_path, sweep, (-half, 0, z_open), 6.0, stops, speeds, f"{me}/Trigger"),
              block(loop_path, loop, (-half, 0, z_loop - 3), 5.0, [], [], None)]
    trigger = node("Trigger", (0, 1.5, trigger_z), scale=(ROAD_WIDTH, 3, 2),
                   components=[{"type": "MovementBlockTrigger", "fields": {}}])
    # Only a car's body hits them: wheels roll over their tops.
    assemble = node("Assemble", components=[{"type": "PhysicHandleMovementBlockAssemble", "fields": {
        "movementBlocks": [sweep, loop], "activePhysicCarPartType": 1, "delayActivePhysicTime": 0.0}}])
    return node(name, children=blocks + [trigger, assemble]), ["Sweep", "Loop", "Trigger", "Assemble"]


def water(name, z0, z1, surface_y, floor_y):
    """Water over a basin: slows a car on small wheels much more than one on big wheels."""
    me = f"Elements/{name}"
    length = z1 - z0
    depth = surface_y - floor_y
    fields = {"meshFilter": f"{me}/Surface#MeshFilter", "meshRenderer": f"{me}/Surface#MeshRenderer",
              "activeAreaSizeHandler": f"{me}/ActiveArea", "minWheelSizeMaxSpeedDecrease": 22.0,
              "maxWheelSizeMaxSpeedDecrease": 1.0}
    effect = {"boxCollider": f"{me}#BoxCollider", "waterWaveFxPrefab": f"{me}/FxTemplates/Ripple",
              "waterSplashFxPrefab": f"{me}/FxTemplates/Spray", "waterEnterSplashFxPrefab": f"{me}/FxTemplates/Enter"}
    return node(name, (0, floor_y + depth / 2, (z0 + z1) / 2), components=[
        {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [ROAD_WIDTH, depth, length]}},
        {"type": "WaterCollider", "fields": {"ownerWater": me}},
        {"type": "Water", "fields": fields},
        {"type": "WaterEffect", "fields": effect}], children=[
        node("Surface", (0, depth / 2, 0), scale=(ROAD_WIDTH, 1, length), components=[
            {"type": "MeshFilter", "fields": {"sharedMesh": mesh("Quad")}},
            {"type": "MeshRenderer", "fields": {"sharedMaterials": [mat("Water")]}}]),
        node("ActiveArea", (0, 0, 0), scale=(1, 1, length + 30)),
        node("FxTemplates", children=[
            fx_template("Ripple", 1.0, 1.2, 6.0, 2.5, [0.8, 0.9, 1.0, 0.6]),
            fx_template("Spray", 1.0, 0.6, 40.0, 0.8, [0.85, 0.92, 1.0, 0.8]),
            fx_template("Enter", 0.5, 0.8, 0.0, 0.7, [0.85, 0.92, 1.0, 0.9], burst=20, loop=False)])]), \
        ["#Water", "#WaterEffect"]


def mud(name, z0, z1):
    """Mud over the road: slows a car on small wheels much more than one on big wheels, splashes from every wheel
    sunk in it and keeps the tracks (where the quality level allows)."""
    me = f"Elements/{name}"
    length = z1 - z0
    zc = (z0 + z1) / 2
    fields = {"meshFilter": f"{me}/Surface#MeshFilter", "meshRenderer": f"{me}/Surface#MeshRenderer",
              "activeAreaSizeHandler": f"{me}/ActiveArea", "effectAreaSizeHandler": f"{me}/EffectArea",
              "depthCamera": f"{me}/DepthCamera#Camera", "minWheelSizeMaxSpeedDecrease": 24.0,
              "maxWheelSizeMaxSpeedDecrease": 2.0}
    effect = {"owner": me, "mudSplashFxPrefab": f"{me}/FxTemplates/Splash", "mudCollider": f"{me}/Volume#BoxCollider"}
    return node(name, components=[{"type": "Mud", "fields": fields}, {"type": "MudEffect", "fields": effect}],
                children=[
        node("Surface", (0, 0.12, zc), scale=(ROAD_WIDTH, 1, length), components=[
            {"type": "MeshFilter", "fields": {"sharedMesh": mesh("Quad")}},
            {"type": "MeshRenderer", "fields": {"sharedMaterials": [mat("Mud")]}}]),
        # A trigger cars drive through: its top is the mud's surface, a wheel below it is in the mud.
        node("Volume", (0, -0.19, zc), scale=(ROAD_WIDTH, 0.62, length), components=[
            {"type": "BoxCollider", "fields": {"isTrigger": True}},
            {"type": "MudCollider", "fields": {"ownerMud": me}}]),
        node("ActiveArea", (0, 0, zc), scale=(1, 1, length + 12)),
        node("EffectArea", (0, 0, zc), scale=(ROAD_WIDTH, 1, length)),
        # Under the mud looking up, on the mud layer so that reflections never render it.
        node("DepthCamera", (0, -1.0, zc), rotation=(-90, 0, 0), layer=9, components=[
            {"type": "Camera", "fields": {"orthographic": True, "orthographicSize": length / 2, "nearClipPlane": 0.01,
                                          "farClipPlane": 2.5, "cullingMask": 1 << 8, "clearFlags": 2,
                                          "rendererIndex": 1, "depth": -10, "allowHDR": False, "allowMSAA": False,
                                          "renderShadows": False}}]),
        node("FxTemplates", children=[
            fx_template("Splash", 1.0, 0.5, 30.0, 0.4, [0.35, 0.25, 0.15, 1.0])])]), ["#Mud", "#MudEffect"]


# ---------------------------------------------------------------------------------------------------------------
# Normal segments: (ground pieces, extra colliders, hazards, AI points). Every AI point doubles as the road mark
# the autoplay finger reads: the best range is what a driver who reads the road picks there.

L = NORMAL_LENGTH


def elements_of(hazards):
    nodes, paths = [], []
    for n, rel in hazards:
        nodes.append(n)
        paths += [f"Elements/{n['name']}" + (f"/{p}" if p and not p.startswith("#") else p) for p in rel]
    return nodes, paths


def seg11():  # open road, a gentle ramp
    g = [flat("G0", 0, 40), slope("RampUp", 40, 0, 55, 1.5), flat("Top", 55, 65, 1.5),
         slope("RampDown", 65, 1.5, 80, 0), flat("G1", 80, L)]
    return g, [], [], [ai_point(OPEN, 0, L, L)]


def seg12():  # nitrogen tanks along both lanes
    tanks = [nitrogen_tank(f"Tank_{i}_{j}", x, z) for i, z in enumerate((25, 60)) for j, x in
             enumerate((-LANE_X, LANE_X))]
    return [flat("G0", 0, L)], [], tanks, [ai_point(OPEN, 0, L, L)]


def seg13():  # glass walls to smash, with flashes of light behind them
    return [flat("G0", 0, L)], [], [glass_wall("GlassWall_0", 35, flashes=True), glass_wall("GlassWall_1", 70)], \
        [ai_point(OPEN, 0, L, L)]


def dip(z0, z1, depth=1.2, ramp=8.0, prefix="Dip"):
    """Ramps into and out of a basin between z0 and z1 (water lies in it)."""
    return [slope(f"{prefix}In", z0, 0, z0 + ramp, -depth), flat(f"{prefix}Floor", z0 + ramp, z1 - ramp, -depth),
            slope(f"{prefix}Out", z1 - ramp, -depth, z1, 0)]


def seg14():  # a long water stretch in a basin
    g = [flat("G0", 0, 5)] + dip(5, 97) + [flat("G1", 97, L)]
    return g, [], [water("Water_0", 7, 95, -0.25, -1.2)], \
        [ai_point(BIG, 0, L, 97), ai_point(OPEN, 97, L, 3)]


def pit(z0, z1, floor, prefix="Pit"):
    """A pit between z0 and z1: a floor at `floor` and walls down to it at both ends, so a car that drops in
    stays in it until it is put back on the road."""
    return [box(f"{prefix}Floor", (0, floor - 0.5, (z0 + z1) / 2), (ROAD_WIDTH, 1, z1 - z0 + 2)),
            box(f"{prefix}WallIn", (0, (floor - 1) / 2, z0 - 0.5), (ROAD_WIDTH, -floor - 1, 1)),
            box(f"{prefix}WallOut", (0, (floor - 1) / 2, z1 + 0.5), (ROAD_WIDTH, -floor - 1, 1))]


def seg15():  # droppable slabs bridging a pit on a narrowed stretch
    g = [flat("G0", 0, 38), flat("G1", 62, L)] + pit(38, 62, -4.0)
    return g, narrowing(30, 70, 3.0), \
        [droppable_bridge("Bridge", 38, 62, 6.0), reset_volume("Pit", 38, 62, -4.0, 66)], \
        [ai_point(OPEN, 0, L, L)]


def seg16():  # a long mud stretch
    return [flat("G0", 0, L)], [], [mud("Mud_0", 6, 96)], \
        [ai_point(BIG, 0, L, 96), ai_point(OPEN, 96, L, 4)]


def seg17():  # flaps hanging over the lanes
    return [flat("G0", 0, L)], [], [hinge_blocks("Flaps", [40, 55, 70])], \
        [ai_point(OPEN, 0, L, 28), ai_point(LOW, 30, L, 44), ai_point(OPEN, 75, L, 25)]


def seg18():  # parked cars to drive over
    return [flat("G0", 0, L)], [], [parked_cars("ParkedCars", [35, 65])], \
        [ai_point(OPEN, 0, L, 20), ai_point(BIG, 22, L, 52), ai_point(OPEN, 76, L, 24)]


def seg19():  # moving blocks, low enough to pass under a car on big wheels
    return [flat("G0", 0, L)], [], [moving_blocks("Moving", 45, 75, 22)], \
        [ai_point(OPEN, 0, L, 39), ai_point(BIG, 40, L, 9), ai_point(OPEN, 50, L, 18), ai_point(BIG, 69, L, 12),
         ai_point(OPEN, 82, L, 18)]


def seg20():  # a jump over a gap: grow the wheels at the lip
    g = [flat("G0", 0, 48), flat("Landing", 60, L)] + pit(48, 60, -8.0)
    return g, [], [reset_volume("Pit", 48, 60, -8.0, 63)], \
        [ai_point(OPEN, 0, L, 44), ai_point(JUMP, 45, L, 15), ai_point(OPEN, 64, L, 36)]


def seg21():  # water straight into mud, a tank at the way out
    g = [flat("G0", 0, 3)] + dip(3, 50, prefix="Dip") + [flat("G1", 50, L)]
    return g, [], [water("Water_0", 5, 48, -0.25, -1.2), mud("Mud_0", 50, 94),
                   nitrogen_tank("Tank_0", -LANE_X, 97), nitrogen_tank("Tank_1", LANE_X, 97)], \
        [ai_point(BIG, 0, L, 95), ai_point(OPEN, 95, L, 5)]


def seg22():  # a gauntlet: glass, crates, parked cars and flaps
    # No tanks: a boost carries a car 100 m, into the crates and flaps at 45 m/s, and throws it high in the air.
    return [flat("G0", 0, L)], [], \
        [glass_wall("GlassWall_0", 12),
         common_blocks("Crates", 36), parked_cars("ParkedCars", [52]), hinge_blocks("Flaps", [78, 88])], \
        [ai_point(OPEN, 0, L, 30), ai_point(BIG, 31, L, 28), ai_point(OPEN, 60, L, 12), ai_point(LOW, 72, L, 22)]


def seg23():  # crates and a moving block on open road
    return [flat("G0", 0, L)], [], [common_blocks("Crates", 40, per_lane=3), glass_wall("GlassWall_0", 80)], \
        [ai_point(OPEN, 0, L, 36), ai_point(BIG, 37, L, 13), ai_point(OPEN, 51, L, 49)]


NORMALS = {11: seg11, 12: seg12, 13: seg13, 14: seg14, 15: seg15, 16: seg16, 17: seg17, 18: seg18, 19: seg19,
           20: seg20, 21: seg21, 22: seg22, 23: seg23}


def normal_segment(seg_id):
    ground, extra, hazards, ai = NORMALS[seg_id]()
    nodes, paths = elements_of(hazards)
    children = main_points(L) + [node("Ground", children=ground + rails(0, L) + extra)]
    if nodes:
        children.append(node("Elements", children=nodes))
    return node(f"Road_Normal_{seg_id}", components=[{"type": "MainRoadSegmentEntity",
                                                      "fields": main_fields(ai, paths)}], children=children)


# ---------------------------------------------------------------------------------------------------------------
# Meshes and materials of the hazards

def box_mesh():
    v = [[x, y, z] for x in (-0.5, 0.5) for y in (-0.5, 0.5) for z in (-0.5, 0.5)]
    faces = [(0, 1, 3, 2), (4, 6, 7, 5), (0, 4, 5, 1), (2, 3, 7, 6), (0, 2, 6, 4), (1, 5, 7, 3)]
    tris = []
    for a, b, c, d in faces:
        tris += [a, b, c, a, c, d]
    return {"vertices": v, "triangles": tris}


def quad_mesh():
    return {"vertices": [[-0.5, 0, -0.5], [-0.5, 0, 0.5], [0.5, 0, 0.5], [0.5, 0, -0.5]], "triangles": [0, 1, 2, 0, 2, 3],
            "uv": [[0, 0], [0, 1], [1, 1], [1, 0]]}


def cylinder_mesh(sides=12):
    v, t = [], []
    for i in range(sides):
        a = 2 * math.pi * i / sides
        v += [[r(0.5 * math.cos(a)), -0.5, r(0.5 * math.sin(a))], [r(0.5 * math.cos(a)), 0.5, r(0.5 * math.sin(a))]]
    for i in range(sides):
        a, b, c, d = 2 * i, 2 * i + 1, (2 * i + 2) % (2 * sides), (2 * i + 3) % (2 * sides)
        t += [a, b, d, a, d, c]
    return {"vertices": v, "triangles": t}


def parked_car_mesh():
    """A parked car 1.8 m wide and 4 m long whose top is a grid fine enough to dent: a long bonnet that rises like
    a ramp from 0.15 m at the bumper to the 0.8 m roof, a boot back down to 0.45 m. Its sides go down to the
    road. A car on big wheels rolls over it; one on small wheels scrapes over it on its belly."""
    nx, nz = 7, 21
    width, length = 1.8, 4.0

    def height(z):
        t = (z + length / 2) / length  # 0 at the front bumper (-z end), 1 at the rear
        if t < 0.4:
            return 0.15 + (0.8 - 0.15) * t / 0.4
        if t > 0.8:
            return 0.8 - (0.8 - 0.45) * (t - 0.8) / 0.2
        return 0.8

    verts, tris = [], []
    for j in range(nz):
        z = -length / 2 + length * j / (nz - 1)
        for i in range(nx):
            x = -width / 2 + width * i / (nx - 1)
            verts.append([r(x), r(height(z)), r(z)])
    top = lambda i, j: j * nx + i
    for j in range(nz - 1):
        for i in range(nx - 1):
            a, b, c, d = top(i, j), top(i, j + 1), top(i + 1, j + 1), top(i + 1, j)
            tris += [a, b, c, a, c, d]
    # Skirt: every rim vertex of the top grid gets a partner on the road.
    rim = [top(i, 0) for i in range(nx)] + [top(nx - 1, j) for j in range(1, nz)] + \
          [top(i, nz - 1) for i in range(nx - 2, -1, -1)] + [top(0, j) for j in range(nz - 2, 0, -1)]
    base = len(verts)
    for k in rim:
        x, _, z = verts[k]
        verts.append([x, 0.0, z])
    n = len(rim)
    for k in range(n):
        a, b = rim[k], rim[(k + 1) % n]
        a0, b0 = base + k, base + (k + 1) % n
        tris += [a, a0, b0, a, b0, b]
    return {"vertices": verts, "triangles": tris}


MATERIALS = {
    "Glass": ("Game/Glass", [0.75, 0.9, 1.0, 0.35]),
    "Splash": ("Game/Particle", [1, 1, 1, 1]),
    "NitrogenTank": ("Game/Lit", [0.1, 0.55, 1.0, 1]),
    "Crate": ("Game/Lit", [0.65, 0.45, 0.25, 1]),
    "Flap": ("Game/Lit", [0.9, 0.3, 0.2, 1]),
    "Slab": ("Game/Lit", [0.55, 0.55, 0.6, 1]),
    "ParkedCar": ("Game/Lit", [0.3, 0.5, 0.35, 1]),
    "MovingBlock": ("Game/Lit", [0.95, 0.8, 0.1, 1]),
    "Water": ("Game/Water", [0.2, 0.45, 0.7, 0.8]),
    "Mud": ("Game/Mud", [0.35, 0.25, 0.15, 1]),
}


def write_hazard_assets():
    MESH_DIR.mkdir(parents=True, exist_ok=True)
    for name, data in (("Box", box_mesh()), ("Quad", quad_mesh()), ("Cylinder", cylinder_mesh()),
                       ("ParkedCar", parked_car_mesh())):
        (MESH_DIR / f"{name}.mesh").write_text(json.dumps(data, separators=(",", ":")) + "\n")
    MATERIAL_DIR.mkdir(parents=True, exist_ok=True)
    for name, (shader, color) in MATERIALS.items():
        (MATERIAL_DIR / f"{name}.mat").write_text(json.dumps(
            {"type": "Material", "fields": {"shader": shader, "colors": {"_BaseColor": color}}}, indent=2) + "\n")


# ---------------------------------------------------------------------------------------------------------------
# Finishes

FINISH_LINE_Z = 30.0
KICKER = (40.0, 55.0, 2.0)    # ramp from z0 to z1 up to height h; the jump line is at its top
PLATFORM_LENGTH = 10.0
PLATFORM_COUNT = 15


def camera_zone(name, z, follow_offset):
    return node(name, children=[
        box("Trigger", (0, 4, z), (ROAD_WIDTH + 2, 8, 4), layer=15, trigger=True),
        node("VirtualCamera", (0, 6, z - 10), components=[{"type": "VirtualCamera", "fields": {
            "priority": -1, "followOffset": list(follow_offset)}}]),
    ])


def wall_pieces(prefix, x, z0, count=3):
    pieces = []
    for i in range(count):
        pieces.append(box(f"{prefix}{i}", (x, 0.5, z0 + (i + 0.5) * PLATFORM_LENGTH / count),
                          (0.4, 1.0, PLATFORM_LENGTH / count - 0.05), layer=0,
                          extra=[{"type": "Rigidbody", "fields": {"isKinematic": True, "mass": 20.0}}]))
    return pieces


def score_platform(index, z0, path_prefix):
    name = f"Platform_{index:02d}"
    me = f"{path_prefix}/{name}"
    surface = box("Surface", (0, -0.5, z0 + PLATFORM_LENGTH / 2), (ROAD_WIDTH, 1, PLATFORM_LENGTH), tag="ScorePlatform",
                  extra=[{"type": "ScorePlatformColliderOwner", "fields": {"owner": me}}])
    right = wall_pieces("R", RAIL_X, z0)
    left = wall_pieces("L", -RAIL_X, z0)
    fields = {
        "scoreText": f"{me}/ScoreText",
        "wallRoot": f"{me}/Walls",
        "rightWallRigidbodies": [f"{me}/Walls/{p['name']}" for p in right],
        "rightWallColliders": [f"{me}/Walls/{p['name']}" for p in right],
        "leftWallRigidbodies": [f"{me}/Walls/{p['name']}" for p in left],
        "leftWallColliders": [f"{me}/Walls/{p['name']}" for p in left],
        "rightWallTriggerVolumeHandler": f"{me}/RightWallVolume",
        "leftWallTriggerVolumeHandler": f"{me}/LeftWallVolume",
    }
    return node(name, components=[{"type": "FinishRoadScorePlatform", "fields": fields}], children=[
        surface,
        node("ScoreText", (0, 0.05, z0 + PLATFORM_LENGTH / 2), rotation=(90, 0, 0),
             components=[{"type": "Text3D", "fields": {"text": "0", "fontSize": 40.0, "alignment": 1}}]),
        node("Walls", children=right + left),
        node("RightWallVolume", (RAIL_X - 0.3, 0.75, z0 + PLATFORM_LENGTH / 2), scale=(1.0, 1.5, PLATFORM_LENGTH)),
        node("LeftWallVolume", (-RAIL_X + 0.3, 0.75, z0 + PLATFORM_LENGTH / 2), scale=(1.0, 1.5, PLATFORM_LENGTH)),
    ])


def breakable_board(z):
    parts = []
    count = 5
    width = ROAD_WIDTH / count
    for i in range(count):
        parts.append(box(f"Part{i}", (-ROAD_WIDTH / 2 + (i + 0.5) * width, 1.0, z), (width - 0.05, 2.0, 0.2), layer=0,
                         extra=[{"type": "Rigidbody", "fields": {"isKinematic": True, "mass": 5.0}}]))
    fields = {"partRigidbodies": [f"Board/{p['name']}" for p in parts],
              "partColliders": [f"Board/{p['name']}" for p in parts], "triggerVolumeHandler": "Board/Volume"}
    return node("Board", components=[{"type": "FinishRoadBreakableBoard", "fields": fields}],
                children=parts + [node("Volume", (0, 1.0, z), scale=(ROAD_WIDTH, 2.0, 1.0))])


def finish_common(seg_id, length, extra_children, elements, board=True, ground=None, jump_line=None,
                  zones=None, entity="FinishRoadSegmentEntity", extra_fields=None):
    """The parts every finish shares: the finish line, the jump line, the finish effect and the camera zones. By
    default the road runs up a kicker whose top is the jump line."""
    k0, k1, kh = KICKER
    if ground is None:
        ground = [flat("Approach", 0, k0), slope("Kicker", k0, 0, k1, kh)] + rails(0, k1)
    jz, jy = jump_line if jump_line else (k1 + 0.5, kh + 2)
    zones = zones or [("FinishLineZone", FINISH_LINE_Z + 3, (6, 4, -8)), ("JumpZone", k1, (10, 6, 0))]
    children = main_points(length) + [
        node("Ground", children=ground),
        node("FinishLineArea", (0, 3, FINISH_LINE_Z), scale=(ROAD_WIDTH + 2, 6, 2)),
        box("FinishJumpLine", (0, jy, jz), (ROAD_WIDTH + 2, 4, 1), layer=12, trigger=True),
        node("FinishLineFx", (0, 3, FINISH_LINE_Z), components=[{"type": "ParticleSystem", "fields": {}}]),
        node("Cameras", children=[camera_zone(name, z, offset) for name, z, offset in zones]),
    ] + extra_children
    if board:
        children.append(breakable_board(FINISH_LINE_Z + 5))
        elements = elements + ["Board"]
    fields = main_fields([ai_point(OPEN, 0, length, k0 - 5), ai_point(BIG, k0 - 5, length, 25)], elements)
    fields.update({
        "finishLineAreaHandler": "FinishLineArea",
        "finishJumpLineCollider": "FinishJumpLine",
        "finishLineFx": "FinishLineFx",
        "cameraConfigs": [{"triggerCollider": f"Cameras/{z[0]}/Trigger", "virtualCamera": f"Cameras/{z[0]}/VirtualCamera"}
                          for z in zones],
    })
    fields.update(extra_fields or {})
    return node(f"Road_Finish_{seg_id}", components=[{"type": entity, "fields": fields}], children=children)


def platform_finish(seg_id, board):
    """Score platforms from the jump line on: wherever a car comes to rest past the line it stands on one."""
    k1 = KICKER[1]
    first = k1
    platforms = [score_platform(i, first + i * PLATFORM_LENGTH, "Platforms") for i in range(PLATFORM_COUNT)]
    end = first + PLATFORM_COUNT * PLATFORM_LENGTH
    template = node("PlatformTemplate", active=False, components=[{"type": "FinishRoadScorePlatform", "fields": {}}])
    manager = node("Platforms", components=[{"type": "FinishRoadScorePlatformManager", "fields": {
        "scorePlatformTemplate": "Platforms/PlatformTemplate",
        "scorePlatforms": [f"Platforms/{p['name']}" for p in platforms]}}], children=[template] + platforms)
    stop = node("Stop", children=[box("EndWall", (0, 3, end + 0.5), (ROAD_WIDTH + 1, 6, 1))] +
                [box(f"PlatformRail{s}", (x, 0.75, (first + end) / 2), (0.5, 1.5, end - first))
                 for s, x in (("L", -RAIL_X - 0.5), ("R", RAIL_X + 0.5))])
    length = end + 1
    return finish_common(seg_id, length, [manager, stop], ["Platforms"], board), length


# The finale: the cars fly off the kicker braked; the champion platform waits CHAMPION_DROP m below the entrance
# and moves under the winner until it lands. The others come down on a floor further below.
CHAMPION_DROP = 20.0
CHAMPION_SIZE = (14.0, 1.0, 40.0)
FINALE_FLIGHT = 120.0
CATCH_DEPTH = 60.0


def finale_finish(seg_id):
    k1 = KICKER[1]
    end = k1 + FINALE_FLIGHT
    catch = box("CatchFloor", (0, -CATCH_DEPTH - 0.5, (k1 + end) / 2), (ROAD_WIDTH + 2, 1, end - k1))
    loader = node("ChampionPlatformLoader", components=[{"type": "ChampionPlatformLoader"}])
    length = end
    return finish_common(seg_id, length, [catch, loader], ["ChampionPlatformLoader"], board=False), length


def champion_platform():
    w, h, l = CHAMPION_SIZE
    return node("ChampionPlatform", layer=ROAD, tag="ChampionPlatform",
                components=[{"type": "ChampionPlatformEntity", "fields": {
                    "heightOffset": -CHAMPION_DROP, "detectCarArea": "DetectCarArea", "defaultHeight": -CHAMPION_DROP}}],
                children=[box("Surface", (0, -h / 2, 0), (w, h, l), tag="ChampionPlatform"),
                          box("RimL", (-w / 2 - 0.25, 0.75, 0), (0.5, 1.5, l)),
                          box("RimR", (w / 2 + 0.25, 0.75, 0), (0.5, 1.5, l)),
                          box("RimEnd", (0, 0.75, l / 2 + 0.25), (w + 1, 1.5, 0.5)),
                          node("DetectCarArea", (0, 1.0, 0), scale=(w, 2.0, l))])


# The time attack: past the finish line the road bends up (ARC) and climbs straight on (CLIMB), in score blocks
# worth more the higher they are; a flat top with an end wall stops a car that reaches the last one.
TA_APPROACH = 31.0  # the bend starts right past the finish line: a short push already climbs
TA_ARC = (30.0, 3)         # radius of the bend and its blocks, 10 degrees each
TA_CLIMB = (30.0, 7, 12.0)  # incline in degrees, blocks, length of each along the slope
TA_TOP = 30.0
CURVE_BLOCK_MATERIAL = "Assets/Game/Material/Environment/CurveRoadBlock.mat"


def block_color(i, count):
    t = i / max(count - 1, 1)
    return [r(0.2 + 0.8 * t), r(0.6 - 0.3 * t), r(1.0 - 0.8 * t), 1]


def curve_block(i, count, p0, p1):
    name = f"Block_{i:02d}"
    me = f"ScoreBlocks/{name}"
    (z0, y0), (z1, y1) = p0, p1
    surface = slope("Surface", z0, y0, z1, y1)
    surface["tag"] = "ScorePlatform"
    surface["components"] += [{"type": "MeshRenderer", "fields": {"sharedMaterials": [CURVE_BLOCK_MATERIAL]}},
                              {"type": "CurveRoadBlockColliderLink", "fields": {"owner": me}}]
    angle = math.degrees(math.atan2(y1 - y0, z1 - z0))
    mid = (0, (y0 + y1) / 2 + 0.05, (z0 + z1) / 2)
    text = {"type": "Text3D", "fields": {"text": "0", "fontSize": 40.0, "alignment": 1}}
    return node(name, components=[{"type": "CurveRoadBlock", "fields": {
        "roadMeshRenderer": f"{me}/Surface", "dimScoreText": f"{me}/DimScore", "lightScoreText": f"{me}/LightScore",
        "baseColor": block_color(i, count)}}], children=[
        surface,
        node("DimScore", mid, rotation=(90 - angle, 0, 0), components=[text]),
        node("LightScore", mid, rotation=(90 - angle, 0, 0), components=[text], active=False),
    ])


def time_attack_finish(seg_id, arc=TA_ARC, climb=TA_CLIMB):
    radius, arc_blocks = arc
    incline, climb_blocks, climb_length = climb
    points = [(TA_APPROACH, 0.0)]
    for i in range(1, arc_blocks + 1):
        a = math.radians(incline * i / arc_blocks)
        points.append((TA_APPROACH + radius * math.sin(a), radius * (1 - math.cos(a))))
    a = math.radians(incline)
    for _ in range(climb_blocks):
        z, y = points[-1]
        points.append((z + climb_length * math.cos(a), y + climb_length * math.sin(a)))
    count = arc_blocks + climb_blocks
    blocks = [curve_block(i, count, points[i], points[i + 1]) for i in range(count)]
    top_z, top_y = points[-1]
    end = top_z + TA_TOP
    ground = [flat("Approach", 0, TA_APPROACH), flat("Top", top_z, end, top_y),
              box("EndWall", (0, top_y + 3, end + 0.5), (ROAD_WIDTH + 1, 6, 1))] + rails(0, TA_APPROACH)
    climb_rails = [box(f"ClimbRail{side}", (x, top_y / 2 + 0.75, (TA_APPROACH + end) / 2),
                       (0.5, top_y + 1.5, end - TA_APPROACH)) for side, x in (("L", -RAIL_X), ("R", RAIL_X))]
    template = node("BlockTemplate", active=False, components=[{"type": "CurveRoadBlock", "fields": {}}])
    score_blocks = node("ScoreBlocks", children=[template] + blocks)
    zones = [("FinishLineZone", FINISH_LINE_Z + 3, (6, 4, -8)), ("ClimbZone", TA_APPROACH + 5, (14, 4, -6))]
    fields = {"curveRoadBlocks": [f"ScoreBlocks/{b['name']}" for b in blocks],
              "curveRoadBlockTemplate": "ScoreBlocks/BlockTemplate", "curveRoadBlockLightUpIntensity": 3.0}
    length = end + 1
    # The jump line only measures the finish road here: a winner's car no longer looks for it, and a car that
    # ran out of time is braked long before the top.
    return finish_common(seg_id, length, [score_blocks], [], board=False, ground=ground + climb_rails,
                         jump_line=(end - 1.0, top_y + 2), zones=zones, entity="TimeAttackLevelFinishRoadEntity",
                         extra_fields=fields), length


# ---------------------------------------------------------------------------------------------------------------
# Side pieces

def side_segment(seg_id, length):
    groups = []
    children = [node("LeftAnchor", (-SIDE_WIDTH / 2, 0, 0)), node("RightAnchor", (SIDE_WIDTH / 2, 0, 0))]
    # Three decoration groups, densest last, so that a low quality level hides the later ones first.
    for g, spacing in enumerate((25.0, 12.5, 6.25)):
        objs = []
        zz = spacing / 2
        i = 0
        while zz < length:
            objs.append(node(f"Deco{g}_{i}", ((-1 if i % 2 else 1) * (SIDE_WIDTH / 4), 0, zz)))
            zz += spacing
            i += 1
        children.append(node(f"Decorations{g}", children=objs))
        groups.append({"hideGameObjects": [f"Decorations{g}/{o['name']}" for o in objs]})
    fields = {"roadElements": [], "leftAnchor": "LeftAnchor", "rightAnchor": "RightAnchor",
              "hideGameObjectsAssembles": groups}
    return node(f"Road_Side_{seg_id}", components=[{"type": "SideRoadEntity", "fields": fields}], children=children)


def main():
    write_hazard_assets()
    start, start_length = start_segment()
    write("Start", 1, start)
    write("Side", 1, side_segment(1, start_length))
    for seg_id in NORMALS:
        write("Normal", seg_id, normal_segment(seg_id))
        write("Side", seg_id, side_segment(seg_id, L))
    for seg_id, (template, length) in ((91, platform_finish(91, True)), (92, finale_finish(92)),
                                       (93, time_attack_finish(93))):
        write("Finish", seg_id, template)
        write("Side", seg_id, side_segment(seg_id, length))
    write("Finish", "ChampionPlatform", champion_platform())
    # Tests: a time-attack finish of four blocks (a bend block and three on the climb), read before the game's own.
    short, _ = time_attack_finish(93, arc=(TA_ARC[0], 1), climb=(TA_CLIMB[0], 3, TA_CLIMB[2]))
    write("Finish", 93, short, out=FIXTURE_OUT)


if __name__ == "__main__":
    main()
