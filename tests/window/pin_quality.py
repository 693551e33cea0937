#!/usr/bin/env python3
"""Pins the quality level of a data directory's save: the software renderer's frame rate would step a fresh
player down, so the windowed test sets the level a player's phone would have saved.

    pin_quality.py DATA_DIR LEVEL

The save must exist (a headless run of a few frames writes one); it is read and written with the device's key,
as the game does."""
import hashlib
import json
import pathlib
import sys


def device_key(data_dir):
    machine = pathlib.Path("/etc/machine-id")
    machine_id = machine.read_text().strip() if machine.exists() else ""
    if machine_id:
        return hashlib.sha256((machine_id + "rollout").encode()).hexdigest().encode()
    return (data_dir / "device-id").read_text().strip().encode()


def scramble(data, key):
    return bytes(b ^ key[i % len(key)] for i, b in enumerate(data))


def main():
    data_dir, level = pathlib.Path(sys.argv[1]), int(sys.argv[2])
    save = data_dir / "save.dat"
    key = device_key(data_dir)
    record = json.loads(scramble(save.read_bytes(), key).decode("utf-8"))
    record["qualityLevel"] = level
    save.write_bytes(scramble(json.dumps(record, ensure_ascii=False).encode("utf-8"), key))
    print(f"{save}: qualityLevel {level}")


if __name__ == "__main__":
    main()
