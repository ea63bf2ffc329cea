#!/usr/bin/env python3
"""Writes assets/levels/car_free/park.json: the car free mode's stunt park.

No goals, only things to try: ramps of several sizes, a loop, a half-pipe, a
big-air ramp, a banked bowl and a track round the edge, whose "autopilot"
chain is the lap the autopilot drives. Change this script, not the file.
"""
import math
import os
import sys

import level_json

HERE = os.path.dirname(os.path.abspath(__file__))
# The folder written: assets/levels/car_free, or the one given.
FOLDER = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "assets", "levels",
                                                             "car_free")

# The park as it first stood: ground, roads, the first ramps, the loop, the
# skid pad, the big ramp and the walls.
BASE = [
    {"shape": "box", "name": "Ground", "position": [0, -0.5, 0], "size": [600, 1, 600], "look": "grass"},
    {"shape": "box", "name": "MainStraight", "position": [0, 0.02, 20], "size": [14, 0.04, 220], "look": "road", "solid": False},
    {"shape": "box", "name": "CrossStraight", "position": [0, 0.02, 130], "size": [240, 0.04, 14], "look": "road", "solid": False},
    {"shape": "box", "name": "WestStraight", "position": [-120, 0.02, 20], "size": [14, 0.04, 220], "look": "road", "solid": False},
    {"shape": "box", "name": "SouthStraight", "position": [-60, 0.02, -90], "size": [134, 0.04, 14], "look": "road", "solid": False},
    {"shape": "wedge", "name": "Ramp1", "position": [0, 1, 30], "size": [8, 2, 10], "look": "ramp"},
    {"shape": "wedge", "name": "Ramp2", "position": [0, 2, 75], "size": [10, 4, 16], "look": "ramp"},
    {"shape": "box", "name": "RampLanding", "position": [0, 0.5, 100], "rotation": [8, 0, 0], "size": [10, 1, 14], "look": "concrete"},
    {"shape": "wedge", "name": "Kicker", "position": [-120, 0.75, 40], "rotation": [0, 180, 0], "size": [6, 1.5, 6], "look": "hazard"},
    {"shape": "wedge", "name": "LoopEntry", "position": [-120, 1.2, -40], "rotation": [0, 180, 0], "size": [8, 2.4, 12], "look": "ramp"},
    {"shape": "tube", "name": "Loop", "position": [-120, 12, -56], "rotation": [0, 0, 90], "size": [24, 8, 24], "look": "metal"},
    {"shape": "cylinder", "name": "SkidPad", "position": [90, 0.05, 0], "size": [70, 0.1, 70], "look": "concrete"},
    {"shape": "torus", "name": "SkidPadRing", "position": [90, 0.12, 0], "size": [66, 1, 66], "look": "kerb", "solid": False},
    {"shape": "box", "name": "SkidPadRoad", "position": [40, 0.02, 0], "size": [40, 0.04, 12], "look": "road", "solid": False},
    {"shape": "cylinder", "name": "Cone1", "position": [80, 0.5, 0], "size": [0.8, 1, 0.8], "look": "barrier", "solid": False},
    {"shape": "cylinder", "name": "Cone2", "position": [100, 0.5, 0], "size": [0.8, 1, 0.8], "look": "barrier", "solid": False},
    {"shape": "cylinder", "name": "Cone3", "position": [90, 0.5, 10], "size": [0.8, 1, 0.8], "look": "barrier", "solid": False},
    {"shape": "cylinder", "name": "Cone4", "position": [90, 0.5, -10], "size": [0.8, 1, 0.8], "look": "barrier", "solid": False},
    {"shape": "wedge", "name": "BigRampUp", "position": [60, 3, 90], "size": [12, 6, 24], "look": "ramp"},
    {"shape": "box", "name": "BigRampTop", "position": [60, 2.9, 110], "size": [12, 6, 16], "look": "concrete"},
    {"shape": "wedge", "name": "BigRampDown", "position": [60, 3, 130], "rotation": [0, 180, 0], "size": [12, 6, 24], "look": "ramp"},
    {"shape": "box", "name": "WallNorth", "position": [0, 1.5, 300], "size": [600, 3, 2], "look": "barrier"},
    {"shape": "box", "name": "WallSouth", "position": [0, 1.5, -300], "size": [600, 3, 2], "look": "barrier"},
    {"shape": "box", "name": "WallEast", "position": [300, 1.5, 0], "size": [2, 3, 600], "look": "barrier"},
    {"shape": "box", "name": "WallWest", "position": [-300, 1.5, 0], "size": [2, 3, 600], "look": "barrier"},
]

EDGE = 240      # metres from the centre to the edge track's centre line
TRACK = 16      # its width
CORNER = 40     # how far before a corner the autopilot starts turning


def r(v):
    return round(v, 2)


def edge_track():
    pieces = []
    length = 2 * EDGE + TRACK
    for name, pos, size in (("EdgeNorth", [0, 0.03, EDGE], [length, 0.04, TRACK]),
                            ("EdgeSouth", [0, 0.03, -EDGE], [length, 0.04, TRACK]),
                            ("EdgeEast", [EDGE, 0.031, 0], [TRACK, 0.04, length]),
                            ("EdgeWest", [-EDGE, 0.031, 0], [TRACK, 0.04, length])):
        pieces.append({"shape": "box", "name": name, "position": pos, "size": size,
                       "look": "road", "solid": False})
    # Kerbs on the corners' outsides show where the track turns.
    for sx in (-1, 1):
        for sz in (-1, 1):
            pieces.append({"shape": "box", "name": "EdgeKerb", "look": "kerb", "solid": False,
                           "position": [sx * (EDGE + TRACK / 2 + 1), 0.05, sz * EDGE],
                           "size": [2, 0.1, TRACK + 4]})
    return pieces


def lap():
    """The autopilot's lap of the edge track, anticlockwise from the south straight."""
    e, c, k = EDGE, CORNER, 8
    points = [(0, -e, 80)]
    for sx, sz in ((-1, -1), (-1, 1), (1, 1), (1, -1)):
        # Along the straight into the corner, across it, out along the next.
        if sz == -1 and sx == -1:
            into, out = (-(e - c), -e), (-e, -(e - c))
        elif sx == -1:
            into, out = (-e, e - c), (-(e - c), e)
        elif sz == 1:
            into, out = (e - c, e), (e, e - c)
        else:
            into, out = (e, -(e - c)), (e - c, -e)
        points += [(into[0], into[1], 50), (sx * (e - k), sz * (e - k), 40),
                   (out[0], out[1], 50)]
        mid = (0, 0)
        if (sx, sz) == (-1, -1):
            mid = (-e, 0)
        elif (sx, sz) == (-1, 1):
            mid = (0, e)
        elif (sx, sz) == (1, 1):
            mid = (e, 0)
        if mid != (0, 0):
            points.append((mid[0], mid[1], 80))
    return [{"position": [r(x), 0.5, r(z)], "speed": v} for x, z, v in points]


def half_pipe(cx, cz, length=70, floor=12, wall=12, tilt=38):
    pieces = [{"shape": "box", "name": "HalfPipeFloor", "look": "concrete",
               "position": [cx, 0.05, cz], "size": [floor, 0.1, length]}]
    t = math.radians(tilt)
    for side in (-1, 1):
        x = cx + side * (floor / 2 + math.cos(t) * wall / 2)
        y = math.sin(t) * wall / 2
        pieces.append({"shape": "box", "name": "HalfPipeWall", "look": "ramp",
                       "position": [r(x), r(y), cz], "rotation": [0, 0, r(side * tilt)],
                       "size": [wall, 0.4, length]})
    return pieces


def banked_bowl(cx, cz, radius=42, width=14, bank=18, segments=28):
    pieces = [{"shape": "cylinder", "name": "BowlInfield", "look": "concrete",
               "position": [cx, 0.04, cz], "size": [2 * radius - width, 0.08, 2 * radius - width]}]
    b = math.radians(bank)
    seg = 2 * math.pi * radius / segments * 1.08
    for i in range(segments):
        a = 2 * math.pi * i / segments
        # The inner edge on the ground, the surface rising outward.
        out = radius - width / 2 + math.cos(b) * width / 2
        x, z = cx + math.sin(a) * out, cz + math.cos(a) * out
        y = math.sin(b) * width / 2
        pieces.append({"shape": "box", "name": "BankedTurn", "look": "kerb" if i % 2 else "ramp",
                       "position": [r(x), r(y), r(z)],
                       "rotation": [r(-bank), r(math.degrees(a)), 0],
                       "size": [seg, 0.4, width]})
    return pieces


def ramps():
    return [
        {"shape": "wedge", "name": "RampSmall", "position": [170, 0.5, -120], "size": [8, 1, 6],
         "look": "ramp"},
        {"shape": "wedge", "name": "RampMedium", "position": [170, 1.5, -60], "size": [10, 3, 12],
         "look": "ramp"},
        {"shape": "wedge", "name": "RampLarge", "position": [170, 2.5, 10], "size": [12, 5, 18],
         "look": "ramp"},
        # Big air: a long steep run-up and nothing but grass beyond it.
        {"shape": "wedge", "name": "BigAir", "position": [-40, 4.5, 190], "size": [16, 9, 34],
         "look": "hazard"},
    ]


def main():
    pieces = BASE + edge_track() + half_pipe(200, -175) + banked_bowl(-150, 170) + ramps()
    level = {
        "name": "Free Drive Park",
        "settings": {"sky": "day"},
        "pieces": pieces,
        "poses": {"carSpawnPoint": {"position": [0, 0.6, -40], "rotation": [0, 0, 0]}},
        "chains": {"autopilot": lap()},
    }
    level_json.write(os.path.join(FOLDER, "park.json"), level)


if __name__ == "__main__":
    main()
