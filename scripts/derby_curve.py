#!/usr/bin/env python3
"""Writes the derby's difficulty curve into the level files.

One row a level (0 is the warm-up a fresh save opens, 1 to 10 the menu's):
the opponents fielded, how many hunt the player at once and their top speed
in km/h (how hard they hunt), the health one counted hit takes off them (how
many hits they stand) and the time limit. The arenas
themselves are left as they are.

    python3 scripts/derby_curve.py            # rewrite assets/levels/derby
    python3 scripts/derby_curve.py --check    # fail if a file differs
"""

import pathlib
import sys

import level_json

# level: (opponents, hunters at once, Aispeed km/h, health per counted hit, level timer s)
CURVE = {
    0: (1, 1, 28, 50, 150),
    1: (1, 1, 30, 50, 150),
    2: (2, 1, 30, 50, 180),
    3: (2, 1, 32, 50, 180),
    4: (2, 1, 34, 50, 180),
    5: (2, 2, 36, 50, 210),
    6: (3, 2, 38, 50, 240),
    7: (4, 2, 38, 50, 300),
    8: (5, 2, 42, 34, 300),
    9: (6, 3, 46, 25, 330),
    10: (8, 3, 50, 20, 360),
}

FOLDER = pathlib.Path(__file__).resolve().parent.parent / "assets" / "levels" / "derby"


def curved(level, data):
    opponents, hunters, speed, damage, timer = CURVE[level]
    settings = data["settings"]
    settings["maxHunters"] = hunters
    settings["totalAICars"] = opponents
    settings["Aispeed"] = speed
    settings["opponentDecreasingValue"] = damage
    settings["LevelTimer"] = timer
    for i in range(opponents):
        for point in data["chains"].get(f"waypoints{i}", []):
            point["speed"] = speed
    return level_json.dumps(data)


def main():
    check = "--check" in sys.argv
    differs = []
    for level in CURVE:
        path = FOLDER / f"derby_{level:02}.json"
        text = path.read_text()
        new = curved(level, level_json.loads(text))
        if new == text:
            continue
        differs.append(path.name)
        if not check:
            path.write_text(new)
    if check and differs:
        print("derby curve differs:", ", ".join(differs))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
