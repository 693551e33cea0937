#!/usr/bin/env python3
"""Writes the race scenes (day and night): camera rig, speed lines, lights and light probes; and the garage scene
(turntable, camera, lights)."""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Game", "Scene")

# Everything but the UI, UI-model and trigger-only layers (finish line, jump line, road cameras).
GAME_CAMERA_MASK = ~((1 << 5) | (1 << 16) | (1 << 11) | (1 << 12) | (1 << 15))


def camera_rig():
    return {
        "name": "CameraRig",
        "components": [{"type": "CameraManager", "fields": {
            "camera": "CameraRig/GameCamera#Camera",
            "cameraBrain": "CameraRig/GameCamera#CameraBrain",
            "raceVirtualCamera": "CameraRig/RaceVirtualCamera#VirtualCamera"}}],
        "children": [
            {"name": "GameCamera", "tag": "MainCamera",
             "transform": {"position": [0, 4, -8], "rotation": [15, 0, 0]},
             "components": [
                 {"type": "Camera", "fields": {"cullingMask": GAME_CAMERA_MASK, "fieldOfView": 60,
                                               "nearClipPlane": 0.3, "farClipPlane": 600, "allowHDR": True}},
                 {"type": "CameraBrain", "fields": {"defaultBlendTime": 0.5}},
                 {"type": "GameMainCamera"},
                 {"type": "AudioListener"}]},
            {"name": "RaceVirtualCamera",
             "transform": {"position": [0, 4, -8]},
             "components": [{"type": "VirtualCamera", "fields": {
                 "priority": 10, "followOffset": [0, 4.5, -9], "positionDamping": 0.2,
                 "rotationDamping": 0.2, "fieldOfView": 60}}]},
        ],
    }


def speed_lines():
    def fx(name, x):
        return {"name": name, "transform": {"position": [x, 1.5, 12]},
                "components": [{"type": "ParticleSystem", "fields": {
                    "main": {"loop": True, "playOnAwake": False, "startLifetime": 0.4, "startSpeed": -40,
                             "maxParticles": 200},
                    "emission": {"rateOverTime": 20}}}]}
    return {"name": "SpeedLines",
            "components": [{"type": "PlayerCarSpeedLineFxHandler", "fields": {
                "fxs": ["SpeedLines/Left#ParticleSystem", "SpeedLines/Right#ParticleSystem"]}}],
            "children": [fx("Left", -3), fx("Right", 3)]}


def light_probes():
    positions = [[x, y, z] for z in range(0, 2001, 250) for x in (-12, 12) for y in (1, 8)]
    return {"name": "LightProbes", "components": [{"type": "LightProbeGroup",
                                                   "fields": {"probePositions": positions}}]}


def scene(night):
    sun = {"name": "Sun" if not night else "Moon", "transform": {"rotation": [50, -30, 0]},
           "components": [{"type": "Light", "fields": {
               "type": 1,
               "color": [1.0, 0.96, 0.88] if not night else [0.45, 0.55, 0.8],
               "intensity": 1.2 if not night else 0.25,
               "shadows": 2 if not night else 0}}]}
    objects = [camera_rig(), speed_lines(), sun, light_probes()]
    if night:
        # Street lights along the course so the headlights are not the only light.
        lamps = [{"name": f"StreetLight_{i:02d}", "transform": {"position": [-9 if i % 2 else 9, 7, i * 120]},
                  "components": [{"type": "Light", "fields": {"type": 2, "color": [1.0, 0.8, 0.55],
                                                             "intensity": 1.5, "range": 30}}]}
                 for i in range(16)]
        objects.append({"name": "StreetLights", "children": lamps})
    return {"objects": objects}


# The garage stands away from the courses (they run along +Z from the origin), so a race scene still unloading
# never touches the car on the turntable.
GARAGE_ORIGIN = [600, 0, 0]


def garage_scene():
    return {"objects": [
        {"name": "Garage", "transform": {"position": GARAGE_ORIGIN},
         "components": [{"type": "GarageSceneManager", "fields": {
             "carPoint": "Garage/Turntable", "camera": "Garage/GarageCamera#Camera",
             "dragRotateSpeed": 10, "rotateStopDuration": 1}}],
         "children": [
             # The car hangs 0.5 m above the turntable and settles on its floor.
             {"name": "Turntable", "transform": {"position": [0, 0, 0]}},
             {"name": "Floor", "layer": 10, "transform": {"position": [0, -0.5, 0], "scale": [8, 1, 8]},
              "components": [{"type": "BoxCollider", "fields": {}}]},
             {"name": "GarageCamera", "transform": {"position": [0, 2.2, -7], "rotation": [12, 0, 0]},
              "components": [
                  {"type": "Camera", "fields": {"cullingMask": GAME_CAMERA_MASK, "fieldOfView": 45,
                                                "nearClipPlane": 0.3, "farClipPlane": 100, "allowHDR": True}},
                  {"type": "AudioListener"}]},
             {"name": "KeyLight", "transform": {"rotation": [45, -40, 0]},
              "components": [{"type": "Light", "fields": {"type": 1, "color": [1.0, 0.97, 0.92],
                                                          "intensity": 1.1, "shadows": 2}}]},
             {"name": "FillLight", "transform": {"position": [-3, 3, -3]},
              "components": [{"type": "Light", "fields": {"type": 2, "color": [0.6, 0.7, 1.0],
                                                          "intensity": 0.8, "range": 12}}]},
         ]},
    ]}


for name, content in (("Game_Day", scene(False)), ("Game_Night", scene(True)), ("Garage_01", garage_scene())):
    with open(os.path.join(ROOT, name + ".scene"), "w") as f:
        json.dump(content, f, indent=1)
        f.write("\n")
