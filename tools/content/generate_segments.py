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
OPEN = {"bestWheelScaleRange": {"min": 0.0, "max": 0.3}, "worstWheelScaleRange": {"min": 0.7, "max": 1.0},
        "moderationWheelScaleRange": {"min": 0.2, "max": 0.6}}
BIG = {"bestWheelScaleRange": {"min": 0.75, "max": 1.0}, "worstWheelScaleRange": {"min": 0.0, "max": 0.3},
       "moderationWheelScaleRange": {"min": 0.4, "max": 0.8}}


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


def slots(kind, zs, lanes=(0.0,)):
    """Empty marker objects where the obstacles and pick-ups of this segment stand."""
    return [node(f"{kind}_{i}_{j}", (x, 0, z)) for i, z in enumerate(zs) for j, x in enumerate(lanes)]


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
# Normal segments: (ground pieces, extra colliders, slots, AI points)

L = NORMAL_LENGTH


def seg11():  # open road, a gentle ramp
    g = [flat("G0", 0, 40), slope("RampUp", 40, 0, 55, 1.5), flat("Top", 55, 65, 1.5),
         slope("RampDown", 65, 1.5, 80, 0), flat("G1", 80, L)]
    return g, [], [], [ai_point(OPEN, 0, L, 30), ai_point(BIG, 35, L, 30), ai_point(OPEN, 80, L, 20)]


def seg12():  # nitrogen tanks along the lane
    return [flat("G0", 0, L)], [], slots("NitrogenTank", [20, 40, 60, 80], (-LANE_X, LANE_X)), \
        [ai_point(OPEN, 0, L, L)]


def seg13():  # glass walls to smash with big wheels
    return [flat("G0", 0, L)], [], slots("GlassWall", [35, 70]), \
        [ai_point(OPEN, 0, L, 25), ai_point(BIG, 27, L, 12), ai_point(OPEN, 40, L, 22),
         ai_point(BIG, 62, L, 12), ai_point(OPEN, 75, L, 25)]


def dip(z0, z1, depth=1.2, ramp=8.0, prefix="Dip"):
    """Ramps into and out of a basin between z0 and z1 (water or mud lies in it)."""
    return [slope(f"{prefix}In", z0, 0, z0 + ramp, -depth), flat(f"{prefix}Floor", z0 + ramp, z1 - ramp, -depth),
            slope(f"{prefix}Out", z1 - ramp, -depth, z1, 0)]


def seg14():  # a water stretch
    g = [flat("G0", 0, 30)] + dip(30, 75) + [flat("G1", 75, L)]
    return g, [], slots("Water", [52.5]), [ai_point(OPEN, 0, L, 22), ai_point(BIG, 24, L, 52),
                                           ai_point(OPEN, 76, L, 24)]


def seg15():  # droppable blocks on a narrowed stretch
    return [flat("G0", 0, L)], narrowing(35, 65, 3.0), slots("DroppableBlocks", [50]), \
        [ai_point(OPEN, 0, L, 28), ai_point(BIG, 30, L, 36), ai_point(OPEN, 68, L, 32)]


def seg16():  # a mud stretch
    return [flat("G0", 0, L)], [], slots("Mud", [50]), \
        [ai_point(OPEN, 0, L, 25), ai_point(BIG, 26, L, 48), ai_point(OPEN, 75, L, 25)]


def seg17():  # hinged blocks through a narrowing
    return [flat("G0", 0, L)], narrowing(40, 70, 3.5), slots("HingeBlock", [45, 55, 65]), \
        [ai_point(OPEN, 0, L, 32), ai_point(BIG, 34, L, 38), ai_point(OPEN, 72, L, 28)]


def seg18():  # parked cars to crush
    return [flat("G0", 0, L)], [], slots("CrushCar", [30, 50, 70], (-LANE_X, LANE_X)), \
        [ai_point(OPEN, 0, L, 22), ai_point(BIG, 24, L, 52), ai_point(OPEN, 76, L, 24)]


def seg19():  # moving blocks
    return [flat("G0", 0, L)], [], slots("MovementBlock", [35, 60]), \
        [ai_point(OPEN, 0, L, 28), ai_point(BIG, 30, L, 40), ai_point(OPEN, 72, L, 28)]


def seg20():  # a jump over a gap
    g = [flat("G0", 0, 35), slope("Kicker", 35, 0, 50, 2.0), flat("Landing", 62, L),
         box("PitFloor", (0, -8.5, 56), (ROAD_WIDTH, 1, 12))]
    return g, [], slots("ResetCarVolume", [56]), \
        [ai_point(OPEN, 0, L, 30), ai_point(BIG, 30, L, 34), ai_point(OPEN, 66, L, 34)]


def seg21():  # water then mud, with a tank between
    g = [flat("G0", 0, 15)] + dip(15, 45) + [flat("G1", 45, L)]
    return g, [], slots("Water", [30]) + slots("NitrogenTank", [52], (-LANE_X, LANE_X)) + slots("Mud", [75]), \
        [ai_point(BIG, 10, L, 37), ai_point(OPEN, 47, L, 10), ai_point(BIG, 58, L, 35)]


def seg22():  # a gauntlet of walls, blocks and tanks
    return [flat("G0", 0, L)], narrowing(55, 75, 3.0), \
        slots("GlassWall", [20]) + slots("NitrogenTank", [35], (-LANE_X, LANE_X)) + slots("CommonBlocks", [45]) + \
        slots("DroppableBlocks", [65]) + slots("GlassWall", [85]), \
        [ai_point(BIG, 12, L, 12), ai_point(OPEN, 25, L, 15), ai_point(BIG, 40, L, 50)]


NORMALS = {11: seg11, 12: seg12, 13: seg13, 14: seg14, 15: seg15, 16: seg16, 17: seg17, 18: seg18, 19: seg19,
           20: seg20, 21: seg21, 22: seg22}


def normal_segment(seg_id):
    ground, extra, slot_nodes, ai = NORMALS[seg_id]()
    children = main_points(L) + [node("Ground", children=ground + rails(0, L) + extra)]
    if slot_nodes:
        children.append(node("Slots", children=slot_nodes))
    return node(f"Road_Normal_{seg_id}", components=[{"type": "MainRoadSegmentEntity", "fields": main_fields(ai)}],
                children=children)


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
             components=[{"type": "Text3D", "fields": {"text": "0", "fontSize": 4.0, "alignment": 1}}]),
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
    text = {"type": "Text3D", "fields": {"text": "0", "fontSize": 4.0, "alignment": 1}}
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
