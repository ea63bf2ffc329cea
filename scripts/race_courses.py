#!/usr/bin/env python3
"""Writes the open-world race courses: assets/levels/night_race and day_race.

Each course is a closed loop on flat ground: a road of flat pieces on a solid
floor, numbered checkpoints, a finish line on the start line, the player's
autopilot line and one route per opponent (lanes of the same loop), with
target speeds from the loop's curvature. Run it again after changing a shape.
"""
import math
import os
import random
import sys

import level_json

# A folder given as the argument gets night_race/ and day_race/ instead.
ROOT = (sys.argv[1] if len(sys.argv) > 1 else
        os.path.join(os.path.dirname(__file__), "..", "assets", "levels"))
ROAD_WIDTH = 16.0
STEP = 9.0          # metres between route points
CHECKPOINTS = 12
# Player, opponent 0, 1, 2: the lines they race on (lateral, + is left), apart
# so nobody drives into another, and their grid rows (metres behind the start
# line). The player starts at the back: no opponent comes up from behind.
LINES = [-4.5, 4.5, 0.0, 4.5]
ROWS = [26.0, 14.0, 14.0, 26.0]


def r2(v):
    return round(v, 2)


def loop_points(radius, stretch, a2, p2, a3, p3):
    """Evenly spaced points of the closed centre line, counter-clockwise."""
    dense = []
    n = 2000
    for i in range(n):
        t = 2 * math.pi * i / n
        r = radius * (1 + a2 * math.cos(2 * t + p2) + a3 * math.cos(3 * t + p3))
        dense.append((r * math.cos(t) * stretch, r * math.sin(t)))
    total = 0.0
    lengths = [0.0]
    for i in range(1, n + 1):
        a, b = dense[i - 1], dense[i % n]
        total += math.dist(a, b)
        lengths.append(total)
    count = int(total // STEP)
    pts, j = [], 0
    for k in range(count):
        target = total * k / count
        while lengths[j + 1] < target:
            j += 1
        a, b = dense[j % n], dense[(j + 1) % n]
        f = (target - lengths[j]) / max(1e-6, lengths[j + 1] - lengths[j])
        pts.append((a[0] + (b[0] - a[0]) * f, a[1] + (b[1] - a[1]) * f))
    return pts, total


def heading(pts, i):
    a, b = pts[(i - 1) % len(pts)], pts[(i + 1) % len(pts)]
    return (b[0] - a[0], b[1] - a[1])


def yaw_of(d):
    # Euler yaw turns +Z toward +X.
    return math.degrees(math.atan2(d[0], d[1]))


def curvature(pts, i):
    a, b, c = pts[(i - 1) % len(pts)], pts[i], pts[(i + 1) % len(pts)]
    ab, bc, ca = math.dist(a, b), math.dist(b, c), math.dist(c, a)
    cross = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])
    return 2 * abs(cross) / max(1e-6, ab * bc * ca)


def lateral(pts, i, offset, back=0.0):
    d = heading(pts, i)
    length = math.hypot(*d)
    fx, fz = d[0] / length, d[1] / length
    # Left of the heading, with +Y up and yaw turning +Z to +X, is (-fz, fx)... in x,z: left = (fz, -fx) mirrored
    lx, lz = -fz, fx
    x, z = pts[i]
    return (x + lx * offset - fx * back, z + lz * offset - fz * back)


def speeds(pts, top, grip):
    """km/h per point: what the curvature allows, eased so braking comes early."""
    raw = [min(top, math.sqrt(grip / max(curvature(pts, i), 1e-5)) * 3.6) for i in range(len(pts))]
    eased = raw[:]
    for _ in range(3):
        for i in range(len(pts) - 1, -1, -1):
            eased[i] = min(eased[i], eased[(i + 1) % len(pts)] + 6)
    return [round(v) for v in eased]


def pose(x, y, z, yaw, pitch=0.0):
    return {"position": [r2(x), r2(y), r2(z)], "rotation": [r2(pitch), r2(yaw), 0]}


def road_pieces(pts, night):
    pieces = []
    n = len(pts)
    for i in range(n):
        a, b = pts[i], pts[(i + 1) % n]
        d = (b[0] - a[0], b[1] - a[1])
        length = math.hypot(*d) + 1.2
        mid = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
        pieces.append({"shape": "box", "name": f"Road{i}", "position": [r2(mid[0]), 0.03, r2(mid[1])],
                       "rotation": [0, r2(yaw_of(d)), 0], "size": [ROAD_WIDTH, 0.06, r2(length)],
                       "look": "road", "solid": False})
        if curvature(pts, i) > 1 / 140 or i % 4 == 0:
            for side in (-1, 1):
                ex, ez = lateral(pts, i, side * (ROAD_WIDTH / 2 + 0.5))
                ex2, ez2 = lateral(pts, (i + 1) % n, side * (ROAD_WIDTH / 2 + 0.5))
                pieces.append({"shape": "box", "name": f"Kerb{i}{'L' if side > 0 else 'R'}",
                               "position": [r2((ex + ex2) / 2), 0.05, r2((ez + ez2) / 2)],
                               "rotation": [0, r2(yaw_of(d)), 0],
                               "size": [1.0, 0.1, r2(math.dist((ex, ez), (ex2, ez2)) + 0.4)],
                               "look": "kerb", "solid": False})
    return pieces


def centre_of(pts):
    return (sum(p[0] for p in pts) / len(pts), sum(p[1] for p in pts) / len(pts))


def far_from_road(pts, x, z, clearance):
    return all(math.dist((x, z), p) > clearance for p in pts)


def night_scenery(pts, rng):
    pieces, props = [], []
    n = len(pts)
    for i in range(0, n, 5):
        side = 1 if (i // 5) % 2 == 0 else -1
        x, z = lateral(pts, i, side * (ROAD_WIDTH / 2 + 2.5))
        d = heading(pts, i)
        props.append({"component": "streetLight", "name": f"StreetLight{i}",
                      "position": [r2(x), 0, r2(z)], "rotation": [0, r2(yaw_of(d) + (90 if side > 0 else -90)), 0],
                      "size": [1, 1, 1], "params": {"arm": 6.5, "height": 9}})
    cx, cz = centre_of(pts)
    placed = 0
    tries = 0
    while placed < 34 and tries < 2000:
        tries += 1
        t = rng.uniform(0, 2 * math.pi)
        dist = rng.uniform(60, 520)
        x, z = cx + math.cos(t) * dist, cz + math.sin(t) * dist
        w, dpt, h = rng.uniform(14, 30), rng.uniform(14, 30), rng.uniform(18, 70)
        if not far_from_road(pts, x, z, max(w, dpt) * 0.75 + ROAD_WIDTH):
            continue
        placed += 1
        pieces.append({"shape": "box", "name": f"Tower{placed}", "position": [r2(x), r2(h / 2), r2(z)],
                       "rotation": [0, r2(rng.uniform(0, 90)), 0], "size": [r2(w), r2(h), r2(dpt)],
                       "look": rng.choice(["concrete", "glass", "metal"]), "solid": False})
        pieces.append({"shape": "box", "name": f"TowerLights{placed}", "position": [r2(x), r2(h * 0.62), r2(z)],
                       "rotation": [0, r2(rng.uniform(0, 90)), 0], "size": [r2(w + 0.3), 1.2, r2(dpt + 0.3)],
                       "look": "neon", "solid": False})
    return pieces, props


def day_scenery(pts, rng):
    pieces, props = [], []
    cx, cz = centre_of(pts)
    placed = tries = 0
    while placed < 70 and tries < 4000:
        tries += 1
        t = rng.uniform(0, 2 * math.pi)
        dist = rng.uniform(20, 480)
        x, z = cx + math.cos(t) * dist, cz + math.sin(t) * dist
        if not far_from_road(pts, x, z, ROAD_WIDTH + 6):
            continue
        placed += 1
        props.append({"component": "tree", "name": f"Tree{placed}", "position": [r2(x), 0, r2(z)],
                      "rotation": [0, r2(rng.uniform(0, 360)), 0], "size": [1, r2(rng.uniform(0.8, 1.5)), 1]})
    # Low hills on the horizon: a thin band, cheap to draw.
    for h in range(5):
        t = 2 * math.pi * h / 5 + rng.uniform(-0.2, 0.2)
        dist = rng.uniform(560, 680)
        size = rng.uniform(160, 260)
        pieces.append({"shape": "sphere", "name": f"Hill{h}",
                       "position": [r2(cx + math.cos(t) * dist), r2(-size * 0.12), r2(cz + math.sin(t) * dist)],
                       "rotation": [0, 0, 0], "size": [r2(size * 1.6), r2(size * 0.4), r2(size)],
                       "look": "grass", "solid": False})
    pieces.append({"shape": "cylinder", "name": "Lake", "position": [r2(cx), 0.02, r2(cz)],
                   "rotation": [0, 0, 0], "size": [70, 0.02, 50], "look": "water", "solid": False})
    n = len(pts)
    for i in range(0, n, 3):
        for side in (-1, 1):
            x, z = lateral(pts, i, side * (ROAD_WIDTH / 2 + 5))
            pieces.append({"shape": "box", "name": f"FencePost{i}{'L' if side > 0 else 'R'}",
                           "position": [r2(x), 0.6, r2(z)], "rotation": [0, 0, 0], "size": [0.25, 1.2, 0.25],
                           "look": "wood", "solid": False})
    return pieces, props


def course(name, night, shape, opponents, top, opp_top, seed, tune):
    rng = random.Random(seed)
    pts, total = loop_points(*shape)
    n = len(pts)
    ground = {"shape": "box", "name": "Ground", "position": [r2(centre_of(pts)[0]), -0.5, r2(centre_of(pts)[1])],
              "rotation": [0, 0, 0], "size": [1600, 1, 1600], "look": "concrete" if night else "grass",
              "solid": True}
    pieces = [ground] + road_pieces(pts, night)
    scenery = night_scenery(pts, rng) if night else day_scenery(pts, rng)
    pieces += scenery[0]
    props = scenery[1]
    d0 = heading(pts, 0)
    yaw0 = yaw_of(d0)
    # Start and finish gantry.
    for side in (-1, 1):
        x, z = lateral(pts, 0, side * (ROAD_WIDTH / 2 + 1))
        pieces.append({"shape": "box", "name": f"GantryPost{'L' if side > 0 else 'R'}", "position": [r2(x), 3.5, r2(z)],
                       "rotation": [0, r2(yaw0), 0], "size": [0.8, 7, 0.8], "look": "metal", "solid": False})
    pieces.append({"shape": "box", "name": "GantryBeam", "position": [r2(pts[0][0]), 7.2, r2(pts[0][1])],
                   "rotation": [0, r2(yaw0), 0], "size": [ROAD_WIDTH + 3, 1.2, 0.8],
                   "look": "neon" if night else "hazard", "solid": False})
    pieces.append({"shape": "box", "name": "StartLine", "position": [r2(pts[0][0]), 0.07, r2(pts[0][1])],
                   "rotation": [0, r2(yaw0), 0], "size": [ROAD_WIDTH, 0.02, 1.2], "look": "hazard", "solid": False})
    zones = [{"name": "FinishLine", "position": [r2(pts[0][0]), 2.5, r2(pts[0][1])], "rotation": [0, r2(yaw0), 0],
              "size": [ROAD_WIDTH + 4, 5, 3]}]
    # A lap's checkpoints stand again, numbered on, for every further lap: a
    # counter passes them in order lap after lap.
    for lap in range(tune["laps"]):
        for c in range(1, CHECKPOINTS + 1):
            i = round(n * c / (CHECKPOINTS + 1))
            zones.append({"name": f"CheckPoint{c + lap * CHECKPOINTS}",
                          "position": [r2(pts[i][0]), 2.5, r2(pts[i][1])],
                          "rotation": [0, r2(yaw_of(heading(pts, i))), 0],
                          "size": [ROAD_WIDTH + 8, 5, 3]})
    poses = {}
    for slot in range(opponents + 1):
        x, z = lateral(pts, 0, LINES[slot], ROWS[slot])
        key = "playerSpawn" if slot == 0 else f"opponentSpawn{slot - 1}"
        poses[key] = pose(x, 0.6, z, yaw0)
    # Ahead of the grid, looking back at the cars waiting for the start.
    cam_x, cam_z = lateral(pts, 0, 5, -22)
    poses["StartCamera"] = pose(cam_x, 4, cam_z, yaw0 + 190, 8)
    chains = {}
    player_speeds = speeds(pts, top, 3.5)
    chains["autopilot"] = [{"position": [r2(x), 0, r2(z)], "speed": s}
                           for (x, z), s in zip([lateral(pts, i, LINES[0]) for i in range(n)], player_speeds)]
    opp_speeds = speeds(pts, opp_top, 4.5)
    # A route set off from waypoint `startWaypoint`: that point is the first
    # ahead of the grid, so the numbering starts further round the loop.
    first = tune["startWaypoint"] % n
    for o in range(opponents):
        line = [lateral(pts, i, LINES[o + 1]) for i in range(n)]
        route = [{"position": [r2(x), 0, r2(z)], "speed": s} for (x, z), s in zip(line, opp_speeds)]
        chains[f"route{o}"] = route[n - first:] + route[:n - first]
    settings = {"opponents": opponents, "opponentCarTop": tune["carTop"],
                "sky": "night" if night else "day", "laps": tune["laps"],
                "startWaypoint": tune["startWaypoint"], "startLap": tune["startLap"],
                "lapLength": round(total)}
    for o in range(opponents):
        settings[f"opponentCar{o}"] = (seed + o) % 4
    return {"name": name, "settings": settings, "poses": poses, "chains": chains, "pieces": pieces,
            "zones": zones, "props": props}


def dump(level, path):
    level_json.write(path, level)


NIGHT = [  # radius, stretch, a2, phase2, a3, phase3 / opponents / player top / opponent top
    ("Night 1: Harbour Loop", (185, 1.2, 0.04, 0.0, 0.00, 0.0), 1, 160, 140),
    ("Night 2: Neon Mile", (190, 1.15, 0.03, 0.6, 0.03, 0.3), 1, 165, 140),
    ("Night 3: Tower Bends", (195, 1.1, 0.02, 1.0, 0.04, 1.2), 2, 165, 140),
    ("Night 4: Boulevard", (200, 1.25, 0.05, 0.3, 0.02, 2.0), 3, 170, 140),
    ("Night 5: Midnight Ring", (210, 1.1, 0.03, 2.2, 0.04, 0.7), 3, 170, 145),
]
DAY = [
    ("Day 1: Meadow Run", (190, 1.2, 0.04, 0.4, 0.00, 0.0), 1, 165, 140),
    ("Day 2: Lakeside", (195, 1.15, 0.03, 1.4, 0.03, 0.2), 1, 165, 140),
    ("Day 3: Valley Sweep", (200, 1.2, 0.02, 0.9, 0.04, 1.7), 2, 170, 140),
    ("Day 4: Hill Circuit", (205, 1.15, 0.05, 2.6, 0.03, 0.9), 3, 170, 145),
    ("Day 5: Green Land GP", (215, 1.2, 0.03, 0.1, 0.04, 2.4), 3, 175, 145),
]
# Per level: laps, the opponents' engine top speed (km/h; the catch-up rule
# sets their pace below it) and where on its route an opponent sets off
# (waypoint, lap). The ramp: more opponents, faster engines, more laps.
NIGHT_TUNE = [
    {"laps": 2, "carTop": 90, "startWaypoint": 0, "startLap": 0},
    {"laps": 2, "carTop": 95, "startWaypoint": 86, "startLap": 2},
    {"laps": 2, "carTop": 96, "startWaypoint": 0, "startLap": 0},
    {"laps": 2, "carTop": 110, "startWaypoint": 0, "startLap": 0},
    {"laps": 2, "carTop": 120, "startWaypoint": 0, "startLap": 0},
]
DAY_TUNE = [
    {"laps": 2, "carTop": 90, "startWaypoint": 0, "startLap": 0},
    {"laps": 2, "carTop": 95, "startWaypoint": 44, "startLap": 0},
    {"laps": 2, "carTop": 100, "startWaypoint": 82, "startLap": 0},
    {"laps": 2, "carTop": 110, "startWaypoint": 151, "startLap": 0},
    {"laps": 2, "carTop": 120, "startWaypoint": 0, "startLap": 0},
]

if __name__ == "__main__":
    for folder, series, tunes, night in (("night_race", NIGHT, NIGHT_TUNE, True),
                                         ("day_race", DAY, DAY_TUNE, False)):
        os.makedirs(os.path.join(ROOT, folder), exist_ok=True)
        for i, (name, shape, opponents, top, opp_top) in enumerate(series):
            level = course(name, night, shape, opponents, top, opp_top, seed=i + (0 if night else 10),
                           tune=tunes[i])
            dump(level, os.path.join(ROOT, folder, f"{folder}{i + 1:02d}.json"))
            pts, total = loop_points(*shape)
            tight = 1 / max(curvature(pts, j) for j in range(len(pts)))
            print(f"{folder} {i + 1}: lap {total:.0f} m, tightest bend {tight:.0f} m")
