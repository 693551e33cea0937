#!/usr/bin/env python3
"""Writes assets-src/Table/Level.csv, UpgradePrice.csv and Boost.csv.

The level table follows fixed rules (see assets-src/README.md): loops of five levels, the fifth a finale, a time
attack on every level ending in 8, courses that grow by one normal segment every five loops (from about 30 s of
driving at race speed to about 50 s) and draw harder segments as the game goes on. The segment picks use a fixed
seed, so the output only changes when the rules do. The files are committed; the build never runs this script.

  python3 tools/content/generate_tables.py          # rewrite the three CSV files
  python3 tools/content/generate_tables.py --check  # print the economy summary only
"""

import argparse
import pathlib
import random

ROOT = pathlib.Path(__file__).resolve().parents[2]
TABLE_DIR = ROOT / "assets-src" / "Table"

PLAYED_LEVELS = 120          # levels 1..120 are played; row 121 exists so that the wrap returns to level 71
ROWS = PLAYED_LEVELS + 1
START_ROAD_ID = 1
# Normal segments by tier; a tier opens at the given level. Early tiers teach one hazard at a time (the level that
# opens a tier has each of its segments, the four after it lean towards them); from level 31 the combinations come.
# Every hazard is on the courses by level 30.
SEGMENT_TIERS = [
    (1, [11, 12, 13]),       # open road, nitrogen tanks, glass walls
    (6, [14]),               # water: big wheels keep their speed
    (11, [15, 23]),          # a bridge that drops behind the leader, crates
    (16, [16]),              # mud: big wheels again
    (21, [17, 20]),          # hanging flaps (small wheels), a gap to jump (grow at the lip)
    (26, [18, 19]),          # parked cars to roll over, moving blocks
    (31, [21, 22]),          # water into mud, the gauntlet
]
# Segments that ask for big wheels over a long stretch, and so cost a player who never sizes the wheels most.
BIG_WHEEL_SEGMENTS = {14, 16, 20, 21}
# Segments with nitrogen tanks.
TANK_SEGMENTS = {12, 21}
# Segments whose loose obstacles throw a boosted car high into the air: a boost lasts about 100 m, so they never
# come right after a segment with tanks.
BOOST_THROWN_SEGMENTS = {22, 23}
FINISH_PLATFORM_STEP = 5     # GameSetting.finishScoreIncreaseStep
BONUS_STEP = 5               # GameSetting.scoreIncreaseWithEachBonusLevel
TYPICAL_PLATFORM = 4         # index of the platform a decent jump lands on
UPGRADE_STEPS = 40
BOOST_ROWS = 31              # ids 0..30 in Boost.csv
# A course lasts 30 to 60 s at race speed: 25 m/s, the top speed at the wheel size every car starts with (half
# way between 30 m/s on the smallest wheels and 20 m/s on the largest). From the start point to the finish line a
# course is 32 m of start piece, 100 m per normal segment and 30 m of finish piece.
FIRST_SEGMENT_COUNT = 7      # 762 m, 30.5 s
LAST_SEGMENT_COUNT = 12      # 1262 m, 50.5 s (the whole course, finish platforms included, 1446 m or 57.8 s)
TUTORIAL_SEGMENTS = [11, 12, 13, 11, 12, 13, 11]


def loop_position(level):
    return (level - 1) % 5 + 1


def is_finale(level):
    return loop_position(level) == 5


def is_time_attack(level):
    return level % 10 == 8   # 8, 18, 28, ...: third level of every other loop


def base_coins(level):
    return 40 + 4 * (level - 1)


def segment_count(level):
    loop = (level - 1) // 5
    # The base count stops one short of the longest, which only a fourth level or a finale reaches.
    count = min(FIRST_SEGMENT_COUNT + loop // 5, LAST_SEGMENT_COUNT - 1)
    if loop_position(level) == 4 or is_finale(level):
        count += 1
    return count


def pick_segments(level, rng):
    if level == 1:
        return list(TUTORIAL_SEGMENTS)  # the swipe tutorial: open road, nitrogen tanks and glass walls only
    tiers = [(start, ids) for start, ids in SEGMENT_TIERS if level >= start]
    open_ids = [sid for _, ids in tiers for sid in ids]
    newest_start, newest = tiers[-1]
    count = segment_count(level)
    picks = []
    # The level that opens a tier shows each of its segments.
    if level == newest_start:
        picks = list(newest)
    while len(picks) < count:
        # Lean towards the newest tier once it is open, and never repeat a segment back to back.
        pool = newest if rng.random() < 0.35 else open_ids
        choices = ([sid for sid in pool if may_follow(picks, sid)] or
                   [sid for sid in open_ids if not boost_thrown(picks, sid)] or open_ids)
        picks.append(rng.choice(choices))
    if level == newest_start:
        rng.shuffle(picks)
    # No tank just before the finish: a boost there throws the car past every platform.
    if picks[-1] in TANK_SEGMENTS:
        plain = [i for i, sid in enumerate(picks) if sid not in TANK_SEGMENTS]
        if plain:
            i = plain[-1]
            picks[i], picks[-1] = picks[-1], picks[i]
    # The shuffle and the swap may have put a boost before loose obstacles: move those obstacles elsewhere.
    for _ in range(len(picks)):
        bad = [i for i in range(1, len(picks)) if picks[i - 1] in TANK_SEGMENTS and picks[i] in BOOST_THROWN_SEGMENTS]
        if not bad:
            break
        trials = []
        for i in (bad[0], bad[0] - 1):
            for k in range(len(picks)):
                trial = list(picks)
                trial[i], trial[k] = trial[k], trial[i]
                trials.append(trial)
        fits = [t for t in trials
                if t[-1] not in TANK_SEGMENTS and all(may_follow(t[:j], t[j]) for j in range(1, len(t)))]
        if not fits:
            break
        picks = fits[0]
    return picks


def boost_thrown(picks, sid):
    """Loose obstacles right after tanks."""
    return bool(picks) and picks[-1] in TANK_SEGMENTS and sid in BOOST_THROWN_SEGMENTS


def may_follow(picks, sid):
    """Never the same segment twice in a row, and no loose obstacles right after tanks."""
    return not picks or (sid != picks[-1] and not boost_thrown(picks, sid))


def ai_builds(level):
    tier = min((level - 1) // 15, 7)
    builds = [2 * tier + 1, 2 * tier + 2]
    # The third tier's second build outruns a player of those levels by far: on its normal levels the opponent is
    # the last build of the second tier or the first of the third.
    if tier == 2 and not is_finale(level):
        builds = [2 * tier, 2 * tier + 1]
    if is_finale(level) and tier < 7:
        builds.append(2 * tier + 3)
    return builds


# Opponents aim to hold a distance to the player (positive: ahead). On the first loop they stay well behind;
# from level 6 they sit a few metres behind a player who reads the road well and creep closer, so that a good
# driver wins most races and one who never sizes the wheels loses most (the hazards cost him more than the gap).
OFFSET_FROM_LEVEL_6 = -8.0
OFFSET_PER_LEVEL = 0.04
OFFSET_FOURTH_OF_LOOP = 1.5
# The third opponent tier (levels 31-45) is a big step up from the second; there they start further back.
OFFSET_THIRD_TIER = -8.0


def ai_offsets(level):
    if level <= 5:
        d = -8.0 + 0.15 * (level - 1)
        if loop_position(level) == 4:
            d += 2.0
    else:
        d = OFFSET_FROM_LEVEL_6 + OFFSET_PER_LEVEL * (level - 6)
        if (level - 1) // 15 == 2:
            d += OFFSET_THIRD_TIER
        if loop_position(level) == 4:
            d += OFFSET_FOURTH_OF_LOOP
    d = round(d * 2) / 2
    if is_finale(level):
        return [d + 4.0, d, d - 4.0]
    return [d]


# The engine level a player who spends what he earns drives with (upgrades, plus what his car and its parts add),
# measured with the autoplay's economy: (level, engine level), straight between the points. From level 6 on the
# baseline sits ENGINE_LEAD below it (a negative lead: above it), so such a player is about as fast as the
# opponents (1.1 m/s a level on each wheel size): he wins by reading the road, and holding one wheel size all race
# loses. Far above the baseline (the baseline before, 1 + (level - 1) // 6) every way of playing won. The first
# loop keeps the baseline of 1.
SPENDING_PLAYER_ENGINE_LEVEL = [(6, 4), (11, 7), (21, 13), (45, 17), (60, 24), (120, 40)]
ENGINE_LEAD = -2


def spending_player_engine_level(level):
    points = SPENDING_PLAYER_ENGINE_LEVEL
    for (l0, e0), (l1, e1) in zip(points, points[1:]):
        if level <= l1:
            return e0 + (e1 - e0) * (max(level, l0) - l0) / (l1 - l0)
    return points[-1][1]


def engine_baseline(level):
    if level <= 5:
        return 1
    if is_time_attack(level):
        # Raced alone against a clock set for this baseline: it stays where it was.
        return 1 + (level - 1) // 6
    return max(1, int(round(spending_player_engine_level(level))) - ENGINE_LEAD)


def boost_baseline(level):
    return min(1 + (level - 1) // 8, BOOST_ROWS - 1)


def upgrade_price(step):
    # step 1 is the price of going from level 1 to 2
    return int(round((150 + 60 * (step - 1) + 9 * (step - 1) ** 2) / 10.0)) * 10


def boost_rows():
    # Nitrogen must beat the normal top speed (30 m/s with small wheels) from the first level on.
    return [{
        "Id": b,
        "TorqueForceInNitrogen": 7000.0 + 300.0 * b,
        "MaxSpeedInNitrogen": 40.0 + 0.8 * b,
        "NitrogenDuration": 2.5 + 0.05 * b,
    } for b in range(BOOST_ROWS)]


def level_rows():
    rng = random.Random(20240611)
    rows = []
    for level in range(1, ROWS + 1):
        ta = is_time_attack(level)
        opponents = level != 1 and not ta
        segments = pick_segments(level, rng)
        coins = base_coins(level)
        rows.append({
            "Id": level,
            "StartRoadId": START_ROAD_ID,
            "RoadIdsList": segments,
            "AiOffsetDistanceToPlayerList": ai_offsets(level) if opponents else [],
            "AiCarIdsList": ai_builds(level) if opponents else [],
            "FailCoinReward": int(round(coins * 0.4 / 5.0)) * 5,
            "EngineLevelBaseLine": engine_baseline(level),
            "BoostLevelBaseLine": boost_baseline(level),
            "BaseCoinCountAtFinishRoad": coins,
            "TimeAttackLevel": ta,
            "TimeAttackLevelSeconds": float(8 + 4 * len(segments)) if ta else 0.0,
        })
    return rows


def simulate(prices):
    """A player who wins every coin race on the typical platform, watches no ads and buys the cheapest upgrade
    (engine first on a tie) whenever the coins allow. Returns per-level lines."""
    coins = 0
    levels = {"engine": 1, "boost": 1, "bonus": 1}
    races_since_upgrade = 0
    report = []
    gaps = []
    for level in range(1, PLAYED_LEVELS + 1):
        if not is_finale(level) and not is_time_attack(level):
            coins += base_coins(level) + TYPICAL_PLATFORM * FINISH_PLATFORM_STEP + levels["bonus"] * BONUS_STEP
            races_since_upgrade += 1
        while True:
            kind = min(levels, key=lambda k: (levels[k], ["engine", "boost", "bonus"].index(k)))
            step = levels[kind]
            price = prices[min(step, len(prices)) - 1]
            if coins < price:
                break
            coins -= price
            levels[kind] += 1
            gaps.append((level, races_since_upgrade))
            races_since_upgrade = 0
        report.append((level, dict(levels), coins))
    return report, gaps


def fmt_float(v):
    v = round(v, 4)
    return ("%.1f" % v) if v == int(v) else ("%g" % v)


def write_csv(path, header, rows, comment):
    lines = ["# " + line for line in comment]
    lines.append(",".join(header))
    for row in rows:
        cells = []
        for name in header:
            v = row[name]
            if isinstance(v, bool):
                cells.append("true" if v else "false")
            elif isinstance(v, list):
                cells.append(";".join(fmt_float(x) if isinstance(x, float) else str(x) for x in v))
            elif isinstance(v, float):
                cells.append(fmt_float(v))
            else:
                cells.append(str(v))
        lines.append(",".join(cells))
    path.write_text("\n".join(lines) + "\n", encoding="utf-8")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()

    prices = [upgrade_price(s) for s in range(1, UPGRADE_STEPS + 1)]
    report, gaps = simulate(prices)
    print("races per upgrade, by the level at which the upgrade is bought:")
    for lo, hi in [(1, 10), (11, 30), (31, 60), (61, 90), (91, 120)]:
        g = [r for lv, r in gaps if lo <= lv <= hi and r > 0]
        n = len([1 for lv, _ in gaps if lo <= lv <= hi])
        if n:
            coin_races = sum(1 for lv in range(lo, hi + 1) if not is_finale(lv) and not is_time_attack(lv))
            print("  levels %3d-%3d: %2d upgrades over %2d coin races (%.1f races each)" %
                  (lo, hi, n, coin_races, coin_races / n))
    for level, levels, coins in report:
        if level in (1, 5, 10, 20, 30, 60, 90, 120):
            print("  after level %3d: engine %2d boost %2d bonus %2d, %5d coins left, engine baseline %2d" %
                  (level, levels["engine"], levels["boost"], levels["bonus"], coins, engine_baseline(level)))
    if args.check:
        return

    header = ["Id", "StartRoadId", "RoadIdsList", "AiOffsetDistanceToPlayerList", "AiCarIdsList", "FailCoinReward",
              "EngineLevelBaseLine", "BoostLevelBaseLine", "BaseCoinCountAtFinishRoad", "TimeAttackLevel",
              "TimeAttackLevelSeconds"]
    write_csv(TABLE_DIR / "Level.csv", header, level_rows(), [
        "Generated by tools/content/generate_tables.py; edit the rules there and run it again.",
        "Levels 1-%d are played; row %d is the tail row that the level wrap needs." % (PLAYED_LEVELS, ROWS),
    ])
    write_csv(TABLE_DIR / "UpgradePrice.csv", ["Id", "Price"],
              [{"Id": s, "Price": p} for s, p in enumerate(prices, 1)], [
        "Generated by tools/content/generate_tables.py. Coins for one engine, boost or bonus step:",
        "row n is the price of going from level n to n + 1; past the last row the last price stands.",
    ])
    write_csv(TABLE_DIR / "Boost.csv", ["Id", "TorqueForceInNitrogen", "MaxSpeedInNitrogen", "NitrogenDuration"],
              boost_rows(), [
        "Generated by tools/content/generate_tables.py. Nitrogen by boost level; the player's car uses",
        "min(effective boost level, last id), computer cars the level's BoostLevelBaseLine.",
    ])


if __name__ == "__main__":
    main()
