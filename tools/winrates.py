#!/usr/bin/env python3
"""Plays the game headless from a fresh data directory with each autoplay wheel style and prints the win rate of
the normal races on a range of levels (retries and the loss easing included, the economy in play).

  python3 tools/winrates.py                                   # levels 6-60, seeds 1-3, every style
  python3 tools/winrates.py --seeds 1 2 --styles road --last 30
  python3 tools/winrates.py --early                           # also check that road wins every race of levels 1-5

A run stops once the player reaches a level past the range, or after --max-races races (a style that never gets
past a level plays on there until then).
"""

import argparse
import concurrent.futures
import pathlib
import re
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[1]
RACE = re.compile(r"^race level=(\d+) type=(\w+) result=(\w+)")


def play(binary, style, seed, last, max_races, assets=None):
    """Returns the list of (level, type, result) of every race until the player gets past `last`."""
    races = []
    with tempfile.TemporaryDirectory(prefix="rollout-winrates-") as data_dir:
        cmd = [str(binary), "--headless", "--levels", str(max_races), "--seed", str(seed), "--data-dir", data_dir,
               "--autoplay-wheels", style]
        if assets:
            cmd += ["--assets", assets]
        proc = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        try:
            for line in proc.stdout:
                m = RACE.match(line)
                if m:
                    races.append((int(m.group(1)), m.group(2), m.group(3)))
                elif line.startswith("level ") and line.endswith(" loaded\n"):
                    if int(line.split()[1]) > last:
                        break
        finally:
            proc.kill()
            proc.wait()
    return races


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--binary", default=str(ROOT / "build" / "default" / "rollout"))
    parser.add_argument("--assets", help="an asset root searched before the game's own (as the game's --assets)")
    parser.add_argument("--styles", nargs="+", default=["road", "smallest", "largest"])
    parser.add_argument("--seeds", nargs="+", type=int, default=[1, 2, 3])
    parser.add_argument("--first", type=int, default=6)
    parser.add_argument("--last", type=int, default=60)
    parser.add_argument("--max-races", type=int, default=160)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--early", action="store_true", help="report road's races on levels 1-5")
    parser.add_argument("--losses", action="store_true", help="list the levels of the lost normal races")
    args = parser.parse_args()

    runs = [(style, seed) for style in args.styles for seed in args.seeds]
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        results = list(pool.map(lambda r: play(args.binary, r[0], r[1], args.last, args.max_races, args.assets), runs))

    print("| Finger | Seed | Won | Rate | Reached |")
    print("| --- | --- | --- | --- | --- |")
    failed = False
    for (style, seed), races in zip(runs, results):
        normal = [(lv, res) for lv, kind, res in races if kind == "normal" and args.first <= lv <= args.last]
        won = sum(1 for _, res in normal if res == "win")
        rate = "%d%%" % round(100.0 * won / len(normal)) if normal else "-"
        reached = max((lv for lv, _, _ in races), default=0)
        print("| `%s` | %d | %d/%d | %s | %d |" % (style, seed, won, len(normal), rate, reached))
        if args.losses:
            print("  lost:", " ".join(str(lv) for lv, res in normal if res != "win"))
        if args.early and style == "road":
            early = [(lv, res) for lv, _, res in races if lv <= 5]
            lost = [lv for lv, res in early if res != "win"]
            print("  levels 1-5: %d races, lost %s" % (len(early), lost or "none"))
            failed |= bool(lost)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
