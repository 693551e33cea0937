#!/usr/bin/env python3
"""Dresses the game's templates and scenes for the window: low-poly glTF meshes, their materials, and the
MeshFilter + MeshRenderer pairs that draw them.

    python3 assets-src/visuals/generate_visuals.py

Run it after anything that rewrites the templates or scenes (tools/content/generate_segments.py,
generate_scenes.py, assets-src/car/generate_car_templates.py): it only adds or replaces the drawing components,
the sky and ground objects, and the sky materials of the map resource sets, so running it twice changes nothing.
"""
import json
import math
import pathlib

from gltf import MeshBuilder

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
GAME = ROOT / "assets" / "Game"
MESH = GAME / "Mesh"
MATERIAL = GAME / "Material" / "Visual"
ASSET = "Assets/Game/"

# Layers that only hold triggers: never drawn.
TRIGGER_LAYERS = {11, 12, 15}

CAR_COLORS = {"Car_01": (0.86, 0.12, 0.10), "Car_02": (0.10, 0.38, 0.86), "Car_03": (0.98, 0.74, 0.08),
              "Car_04": (0.12, 0.66, 0.30), "Car_05": (0.95, 0.45, 0.08), "Car_06": (0.55, 0.20, 0.75),
              "Car_07": (0.92, 0.92, 0.94), "Car_08": (0.12, 0.12, 0.14)}
# Per car: nose slope, cabin taper, cabin shift (fraction of length), spoiler, bumper depth.
CAR_STYLES = {"Car_01": (0.55, 0.70, -0.10, False, 0.10), "Car_02": (0.65, 0.75, -0.05, False, 0.12),
              "Car_03": (0.45, 0.60, -0.15, True, 0.08), "Car_04": (0.75, 0.85, 0.00, False, 0.14),
              "Car_05": (0.50, 0.65, -0.12, True, 0.10), "Car_06": (0.80, 0.90, 0.05, False, 0.16),
              "Car_07": (0.40, 0.55, -0.18, True, 0.06), "Car_08": (0.70, 0.80, -0.02, False, 0.18)}
RIM_COLORS = [(0.80, 0.80, 0.84), (0.95, 0.78, 0.20), (0.20, 0.20, 0.22), (0.85, 0.15, 0.12),
              (0.15, 0.45, 0.90), (0.95, 0.95, 0.95), (0.30, 0.75, 0.35), (0.95, 0.50, 0.10),
              (0.60, 0.25, 0.80), (0.55, 0.55, 0.60), (0.10, 0.70, 0.75), (0.98, 0.85, 0.55)]
PLATFORM_COLORS = [(0.95, 0.35, 0.30), (0.98, 0.62, 0.20), (0.98, 0.85, 0.25), (0.50, 0.85, 0.35),
                   (0.30, 0.75, 0.90), (0.45, 0.50, 0.95), (0.75, 0.45, 0.90)]
# Sky colours per map resource set: day, night.
SKIES = {"Canyon": ((0.93, 0.70, 0.48), (0.12, 0.08, 0.14)), "Coast": ((0.52, 0.78, 0.96), (0.05, 0.09, 0.20)),
         "Snowfield": ((0.80, 0.86, 0.92), (0.10, 0.12, 0.20)), "Forest": ((0.62, 0.82, 0.66), (0.04, 0.10, 0.08)),
         "Metro": ((0.70, 0.72, 0.80), (0.07, 0.06, 0.12))}
WHITE = (1, 1, 1, 1)
DARK = (0.12, 0.12, 0.13, 1)
GLASS = (0.18, 0.24, 0.32, 1)
# Lane markings are brighter than the road's own colour (vertex colour times the map set's road texture).
MARKING = (3.4, 3.4, 3.4, 1)


def rgba(c, a=1.0):
    return [round(c[0], 3), round(c[1], 3), round(c[2], 3), a]


def write_json(path, doc):
    """Written in the file's own indentation, so a re-run or a template's own generator leaves small diffs."""
    path.parent.mkdir(parents=True, exist_ok=True)
    indent = 2
    if path.exists():
        lines = path.read_text(encoding="utf-8").splitlines()
        if len(lines) > 1:
            indent = len(lines[1]) - len(lines[1].lstrip(" ")) or 2
    text = json.dumps(doc, indent=indent, ensure_ascii=False) + "\n"
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.write_text(text, encoding="utf-8")


def material(name, color, floats=None, emission=None):
    fields = {"shader": "Game/Lit", "colors": {"_BaseColor": rgba(color)}}
    if emission:
        fields["colors"]["_EmissionColor"] = rgba(emission)
    if floats:
        fields["floats"] = floats
    write_json(MATERIAL / (name + ".mat"), {"type": "Material", "fields": fields})
    return ASSET + "Material/Visual/" + name + ".mat"


WRITTEN_MESHES = set()
MUD_MATERIAL = ASSET + "Material/Course/Mud.mat"


def mesh(name, builder):
    path = MESH / (name + ".gltf")
    builder.write(path)
    WRITTEN_MESHES.add(ASSET + "Mesh/" + name + ".gltf")
    return ASSET + "Mesh/" + name + ".gltf"


# ---- meshes -------------------------------------------------------------------------------------------------

def cube_mesh():
    b = MeshBuilder()
    b.box((0, 0, 0), (1, 1, 1))
    return mesh("Cube", b)


def road_mesh():
    """The unit box of a road slab with lane markings on top: edge lines and the line between the two lanes."""
    b = MeshBuilder()
    b.box((0, 0, 0), (1, 1, 1))
    for x, w in ((-0.44, 0.03), (0.44, 0.03), (0.0, 0.02)):
        b.box((x, 0.5005, 0), (w, 0.001, 1), MARKING)
    return mesh("RoadSlab", b)


def car_body_mesh(name, shape):
    w, h, l = shape["bodySize"]
    cabin_h = shape["cabinHeight"]
    nose, taper, shift, spoiler, bumper = CAR_STYLES[name]
    b = MeshBuilder()
    # The body node sits at the middle of the body box.
    b.box((0, -h * 0.05, 0), (w, h * 0.9, l * (1 - bumper)), WHITE, taper_top=(0.96, 0.96))
    b.box((0, h * 0.25, l * (0.5 - bumper) * 0.5 + l * 0.25 * (1 - nose)), (w * 0.92, h * 0.3, l * 0.3 * nose),
          WHITE, taper_top=(0.9, 0.6))
    for z in (l * 0.5 - l * bumper * 0.5, -l * 0.5 + l * bumper * 0.5):
        b.box((0, -h * 0.25, z), (w * 0.95, h * 0.4, l * bumper), DARK)
    cabin_l = l * 0.45
    b.box((0, h * 0.5 + cabin_h * 0.5, shift * l), (w * 0.8, cabin_h, cabin_l), GLASS,
          taper_top=(0.85, taper), top_shift=-cabin_l * 0.08)
    b.box((0, h * 0.5 + cabin_h + 0.02, shift * l - cabin_l * 0.08), (w * 0.8 * 0.85, 0.04, cabin_l * taper), WHITE)
    for x in (-w * 0.32, w * 0.32):
        b.box((x, 0.0, l * 0.5 + 0.005), (w * 0.18, h * 0.18, 0.02), (1.0, 0.95, 0.7, 1))
        b.box((x, 0.0, -l * 0.5 - 0.005), (w * 0.18, h * 0.15, 0.02), (0.9, 0.1, 0.08, 1))
    if spoiler:
        b.box((0, h * 0.5 + 0.28, -l * 0.46), (w * 0.9, 0.05, 0.3), DARK)
        for x in (-w * 0.35, w * 0.35):
            b.box((x, h * 0.5 + 0.13, -l * 0.46), (0.06, 0.26, 0.08), DARK)
    return mesh("Car/" + name, b)


def tyre_mesh(radius):
    b = MeshBuilder()
    b.cylinder_x((0, 0, 0), radius, 0.25, 14, DARK, DARK, inner=radius * 0.62)
    return mesh("Wheel/Tyre", b)


def rim_mesh(index, radius):
    """Twelve rims: a hub and 3 to 8 spokes, some as a disc."""
    b = MeshBuilder()
    spokes = 3 + index % 6
    b.cylinder_x((0, 0, 0), radius * 0.64, 0.18, 12, WHITE, inner=radius * 0.5)
    b.cylinder_x((0, 0, 0), radius * 0.16, 0.22, 8, WHITE)
    if index >= 6:
        b.cylinder_x((0, 0, 0), radius * 0.5, 0.08, 12, (0.7, 0.7, 0.7, 1))
    for k in range(spokes):
        a = 2 * math.pi * k / spokes
        r = radius * 0.33
        centre = (0, r * math.sin(a), r * math.cos(a))
        # A spoke: a thin box turned about X.
        sb = MeshBuilder()
        sb.box((0, 0, 0), (0.1, radius * 0.06 * (2 if index % 2 else 1), radius * 0.36))
        for i in range(0, len(sb.positions), 3):
            tri = []
            for p in sb.positions[i:i + 3]:
                y, z = p[1], p[2]
                tri.append((p[0], centre[1] + y * math.cos(a) + z * math.sin(a) * 0 + z * math.sin(a),
                            centre[2] - y * math.sin(a) + z * math.cos(a)))
            b.triangle(tri[0], tri[1], tri[2], WHITE)
    return mesh("Wheel/Rim_%02d" % (index + 1), b)


def driver_mesh():
    b = MeshBuilder()
    b.box((0, 0.0, 0), (0.5, 0.55, 0.32), (0.95, 0.95, 0.95, 1), taper_top=(0.8, 0.9))
    b.box((0, 0.45, 0.02), (0.34, 0.34, 0.36), (0.9, 0.15, 0.12, 1))
    b.box((0, 0.45, 0.2), (0.28, 0.12, 0.02), (0.1, 0.1, 0.12, 1))
    return mesh("Driver", b)


def scenery_meshes():
    """Roadside scenery: a tree, a rock and a block, coloured by the map set's scenery material."""
    names = []
    b = MeshBuilder()
    b.box((0, 0.8, 0), (0.5, 1.6, 0.5), (0.45, 0.3, 0.2, 1))
    b.cone((0, 1.4, 0), 1.8, 3.2, 7, (1.0, 1.0, 1.0, 1))
    b.cone((0, 3.0, 0), 1.3, 2.6, 7, (1.15, 1.15, 1.15, 1))
    names.append(mesh("Scenery/Tree", b))
    b = MeshBuilder()
    b.box((0, 0.6, 0), (2.4, 1.2, 2.0), (0.9, 0.9, 0.9, 1), taper_top=(0.6, 0.7), top_shift=0.2)
    b.box((0.9, 0.35, 0.8), (1.0, 0.7, 1.0), (1.1, 1.1, 1.1, 1), taper_top=(0.5, 0.6))
    names.append(mesh("Scenery/Rock", b))
    b = MeshBuilder()
    b.box((0, 2.5, 0), (3.0, 5.0, 3.0), (1.0, 1.0, 1.0, 1))
    for y in (1.2, 2.4, 3.6):
        b.box((0, y, 1.505), (2.2, 0.5, 0.01), GLASS)
    names.append(mesh("Scenery/Block", b))
    return names


def side_ground_mesh(length):
    b = MeshBuilder()
    b.box((0, -0.35, length / 2), (20.0, 0.5, length), WHITE)
    return mesh("Road/SideGround_%d" % round(length), b)


def mud_surface_mesh():
    """A unit plane of many small cells, so that the height map of the mud's tracks can press its surface in."""
    b = MeshBuilder()
    nx, nz = 16, 160
    for i in range(nx):
        for k in range(nz):
            x0, x1 = -0.5 + i / nx, -0.5 + (i + 1) / nx
            z0, z1 = -0.5 + k / nz, -0.5 + (k + 1) / nz
            b.quad((x0, 0, z1), (x1, 0, z1), (x1, 0, z0), (x0, 0, z0))
    return mesh("Course/MudSurface", b)


def finish_line_mesh():
    """In the finish area's local units (scaled 12 × 6 × 2): two posts, a banner and a chequered strip."""
    b = MeshBuilder()
    for x in (-0.47, 0.47):
        b.box((x, 0.0, 0), (0.03, 1.0, 0.15), (0.9, 0.9, 0.9, 1))
    b.box((0, 0.42, 0), (0.97, 0.14, 0.1), (0.85, 0.1, 0.1, 1))
    for i in range(12):
        for j in range(2):
            c = (0.95, 0.95, 0.95, 1) if (i + j) % 2 == 0 else (0.05, 0.05, 0.05, 1)
            b.box((-0.5 + (i + 0.5) / 12, -0.499, -0.25 + j * 0.5), (1 / 12, 0.002, 0.5), c)
    return mesh("Road/FinishLine", b)


# ---- templates ----------------------------------------------------------------------------------------------

def drawn_by_others(node):
    """A mesh another generator put there (the course's hazards have their own): left as it is."""
    for c in node.get("components", []):
        if c.get("type") == "MeshFilter" and c.get("fields", {}).get("sharedMesh") not in WRITTEN_MESHES:
            return True
    return False


def set_drawing(node, mesh_path, material_path, cast_shadows=True):
    if drawn_by_others(node):
        return
    comps = [c for c in node.get("components", []) if c.get("type") not in ("MeshFilter", "MeshRenderer")]
    comps.append({"type": "MeshFilter", "fields": {"sharedMesh": mesh_path}})
    fields = {"sharedMaterials": [material_path]}
    if not cast_shadows:
        fields["shadowCastingMode"] = 0
    comps.append({"type": "MeshRenderer", "fields": fields})
    node["components"] = comps


def children(node, name):
    return [c for c in node.get("children", []) if c.get("name") == name]


def box_collider(node):
    for c in node.get("components", []):
        if c.get("type") == "BoxCollider":
            f = c.get("fields", {})
            if f.get("isTrigger"):
                return None
            if f.get("size", [1, 1, 1]) != [1, 1, 1] or f.get("center", [0, 0, 0]) != [0, 0, 0]:
                return None  # not a unit box on its node: drawn by its own template instead
            return c
    return None


def dress_mud_surface(node, meshes):
    """The mud's surface (its material is the mud's) gets the fine plane its tracks deform."""
    renderers = [c for c in node.get("components", []) if c.get("type") == "MeshRenderer"]
    if not any(MUD_MATERIAL in c.get("fields", {}).get("sharedMaterials", []) for c in renderers):
        return
    for c in node.get("components", []):
        if c.get("type") == "MeshFilter":
            c.setdefault("fields", {})["sharedMesh"] = meshes["mud"]


def dress_course(node, meshes, mats, platform_index=None):
    """Every unit box a player can hit becomes visible, coloured by what it is."""
    dress_mud_surface(node, meshes)
    name = node.get("name", "")
    layer = node.get("layer", 0)
    tag = node.get("tag", "")
    if name.startswith("Platform_") and name[9:].isdigit():
        platform_index = int(name[9:])
    if name == "FinishLineArea":
        set_drawing(node, meshes["finish"], mats["white"], cast_shadows=False)
    elif layer not in TRIGGER_LAYERS and box_collider(node) is not None:
        if tag == "MainRoadGround":
            set_drawing(node, meshes["road"], ASSET + "Material/Environment/Road.mat")
        elif tag == "ScorePlatform":
            k = platform_index if platform_index is not None else 0
            set_drawing(node, meshes["cube"], mats["platform"][k % len(mats["platform"])])
        elif name.startswith(("Rail", "PlatformRail", "Narrow", "BackWall", "EndWall")):
            set_drawing(node, meshes["cube"], ASSET + "Material/Environment/Roadside.mat")
        elif name.startswith("PitFloor"):
            set_drawing(node, meshes["cube"], ASSET + "Material/Environment/Ground.mat")
        elif layer == 0 and name[:1] in "LR":
            set_drawing(node, meshes["cube"], mats["wall"])
        else:
            set_drawing(node, meshes["cube"], mats["obstacle"])
    for child in node.get("children", []):
        dress_course(child, meshes, mats, platform_index)


def dress_side(doc, length, meshes):
    set_drawing(doc, side_ground_mesh(length), ASSET + "Material/Environment/Ground.mat", cast_shadows=False)
    counter = 0

    def walk(node):
        nonlocal counter
        if node.get("name", "").startswith("Deco") and "_" in node.get("name", ""):
            set_drawing(node, meshes["scenery"][counter % len(meshes["scenery"])],
                        ASSET + "Material/Environment/Scenery.mat")
            counter += 1
        for child in node.get("children", []):
            walk(child)

    walk(doc)


def dress_car(doc, name, shape, mats):
    for body in children(doc, "Body"):
        set_drawing(body, car_body_mesh(name, shape), mats["car"][name])
    for driver in children(doc, "Driver"):
        for seat in children(driver, "Seat"):
            for torso in children(seat, "Torso"):
                set_drawing(torso, mats["driver_mesh"], mats["white"])


def dress_wheel(doc, index, meshes, mats):
    for tyre in children(doc, "Tyre"):
        set_drawing(tyre, meshes["tyre"], mats["white"])
    for rim in children(doc, "Rim"):
        set_drawing(rim, rim_mesh(index, 0.4), mats["rim"][index])


def load(path):
    return json.loads(path.read_text(encoding="utf-8"))


def segment_length(road_id):
    for kind in ("Start", "Normal", "Finish"):
        path = GAME / "Entity" / "Road" / kind / ("%s.prefab" % road_id)
        if path.exists():
            for child in load(path).get("children", []):
                if child.get("name") == "Exit":
                    return child.get("transform", {}).get("position", [0, 0, 100])[2]
    return 100.0


# ---- scenes and map sets ------------------------------------------------------------------------------------

def dress_scene(path, night):
    doc = load(path)
    objects = [o for o in doc["objects"] if o.get("name") != "RenderSettings"]
    objects.append({"name": "RenderSettings", "components": [{"type": "SceneRenderSettings", "fields": {
        "skybox": ASSET + "Material/Environment/" + ("SkyNight.mat" if night else "Sky.mat"),
        "fog": True, "fogStartDistance": 60 if not night else 30, "fogEndDistance": 420 if not night else 260,
        "ambientLight": [0.45, 0.46, 0.5, 1] if not night else [0.2, 0.22, 0.3, 1]}}]})
    doc["objects"] = objects
    write_json(path, doc)


GARAGE_BACKDROP = (0.16, 0.17, 0.21)


def garage_light(name, position, rotation, fields):
    return {"name": name, "transform": {"position": position, "rotation": rotation},
            "components": [{"type": "Light", "fields": fields}]}


def dress_garage(path):
    """The garage: a striped turntable on a floor, walls behind, a camera on the car's front quarter and spot
    lights from the ceiling. Objects the game finds by name keep their names; new ones go after them."""
    doc = load(path)
    garage = doc["objects"][0]
    turntable = mesh("Garage/Turntable", _turntable_builder())
    cube = ASSET + "Mesh/Cube.gltf"
    for node in garage["children"]:
        name = node.get("name")
        if name == "Turntable":
            set_drawing(node, turntable, material("Garage/Turntable", (1, 1, 1)))
        elif name == "Floor":
            set_drawing(node, cube, material("Garage/Floor", (0.34, 0.35, 0.38)), cast_shadows=False)
        elif name == "GarageCamera":
            # From the front left, a little above: the car's face and flank, in the upper half of the portrait
            # screen (the garage lists cover the lower half).
            node["transform"] = {"position": [-6.8, 4.2, 8.0], "rotation": [21, 139, 0]}
            for c in node["components"]:
                if c["type"] == "Camera":
                    c["fields"]["clearFlags"] = 2
                    c["fields"]["backgroundColor"] = rgba(GARAGE_BACKDROP)
        elif name == "KeyLight":
            for c in node["components"]:
                if c["type"] == "Light":
                    c["fields"]["intensity"] = 0.7
    ours = {"Walls", "SpotLights"}
    garage["children"] = [c for c in garage["children"] if c.get("name") not in ours]
    wall = material("Garage/Wall", (0.42, 0.44, 0.52))
    walls = {"name": "Walls", "children": []}
    for name, position, scale, mat in (
            ("Back", [0, 3, -6], [16, 6, 0.4], wall), ("Right", [6, 3, 0], [0.4, 6, 12], wall),
            ("Left", [-7, 3, -2], [0.4, 6, 8], wall),
            ("Ground", [0, -0.55, 4], [14, 1, 22], material("Garage/Ground", (0.27, 0.28, 0.31)))):
        node = {"name": name, "transform": {"position": position, "scale": scale}}
        set_drawing(node, cube, mat, cast_shadows=False)
        walls["children"].append(node)
    spot = {"type": 0, "color": [1.0, 0.93, 0.8], "intensity": 2.2, "range": 14, "spotAngle": 38}
    spots = {"name": "SpotLights", "children": [
        garage_light("Spot_Front", [-1.5, 6, 2.5], [60, 150, 0], spot),
        garage_light("Spot_Back", [1.5, 6, -2.5], [60, -30, 0], spot),
        garage_light("Spot_Wall", [0, 5.5, -3], [75, 180, 0], dict(spot, color=[0.55, 0.7, 1.0], spotAngle=50)),
    ]}
    garage["children"] += [walls, spots]
    write_json(path, doc)


def _turntable_builder():
    from gltf import MeshBuilder as Builder
    b = Builder()
    b.disc((0, -0.04, 0), 2.8, 0.14, 24, ((0.72, 0.74, 0.78, 1), (0.55, 0.57, 0.62, 1)))
    b.disc((0, 0.035, 0), 0.6, 0.01, 12, ((0.9, 0.55, 0.12, 1),))
    return b


def dress_map_sets():
    for name, (day, night) in SKIES.items():
        path = GAME / "Setting" / "MapResourceSets" / (name + ".asset")
        doc = load(path)
        configs = [c for c in doc["fields"]["materialConfigs"]
                   if not c.get("material", "").endswith(("/Sky.mat", "/SkyNight.mat"))]
        for mat, colour in (("Sky.mat", day), ("SkyNight.mat", night)):
            configs.append({"material": ASSET + "Material/Environment/" + mat, "baseMapTexture": None,
                            "baseColor": rgba(colour), "normalMapTexture": None})
        doc["fields"]["materialConfigs"] = configs
        write_json(path, doc)
    for mat, colour in (("Sky.mat", SKIES["Canyon"][0]), ("SkyNight.mat", SKIES["Canyon"][1])):
        write_json(GAME / "Material" / "Environment" / mat,
                   {"type": "Material", "fields": {"shader": "Game/Sky", "colors": {"_BaseColor": rgba(colour)}}})


def main():
    cars = json.loads((ROOT / "assets-src" / "car" / "cars.json").read_text(encoding="utf-8"))
    meshes = {"cube": cube_mesh(), "road": road_mesh(), "tyre": tyre_mesh(0.4), "scenery": scenery_meshes(),
              "finish": finish_line_mesh(), "mud": mud_surface_mesh()}
    mats = {
        "white": material("White", (1, 1, 1)),
        "obstacle": material("Obstacle", (0.95, 0.55, 0.15)),
        "wall": material("PlatformWall", (0.92, 0.92, 0.95)),
        "platform": [material("ScorePlatform_%d" % i, c) for i, c in enumerate(PLATFORM_COLORS)],
        "car": {name: material("Car/" + name, c) for name, c in CAR_COLORS.items()},
        "rim": [material("Wheel/Rim_%02d" % (i + 1), c) for i, c in enumerate(RIM_COLORS)],
        "driver_mesh": driver_mesh(),
    }
    entity = GAME / "Entity"
    for path in sorted((entity / "Car").glob("Car_*.prefab")):
        doc = load(path)
        dress_car(doc, path.stem, cars[path.stem], mats)
        write_json(path, doc)
    for path in sorted((entity / "Wheel").glob("Wheel_*.prefab")):
        doc = load(path)
        dress_wheel(doc, (int(path.stem.split("_")[1]) - 1) % len(RIM_COLORS), meshes, mats)
        write_json(path, doc)
    for kind in ("Start", "Normal", "Finish"):
        for path in sorted((entity / "Road" / kind).glob("*.prefab")):
            doc = load(path)
            dress_course(doc, meshes, mats)
            write_json(path, doc)
    for path in sorted((entity / "Road" / "Side").glob("*.prefab")):
        doc = load(path)
        dress_side(doc, segment_length(path.stem), meshes)
        write_json(path, doc)
    dress_scene(GAME / "Scene" / "Game_Day.scene", night=False)
    dress_scene(GAME / "Scene" / "Game_Night.scene", night=True)
    dress_garage(GAME / "Scene" / "Garage_01.scene")
    dress_map_sets()


if __name__ == "__main__":
    main()
