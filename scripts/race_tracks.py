#!/usr/bin/env python3
"""Writes the race tracks, assets/levels/race/race1.json to race10.json, from short
descriptions: corner points of the road (each rounded with its own radius),
a theme for the scenery, the field and its pace. Run it again after changing
a description; the level files are what the game reads."""

import math
import os
import random
import sys

import level_json

ROAD_WIDTH = 14.0
STEP = 8.0            # metres between road pieces
BANK = 3.0            # the road runs this high on its embankment
LATERAL_GRIP = 6.5    # m/s^2 the opponents' lines are planned with
RACING_GRIP = 8.0     # and the racing line
TOP_SPEED = 210.0
MIN_SPEED = 32.0

THEMES = {
    "coast": {"bank": "rock", "ground": "water", "barrier": "barrier", "sky": "day",
              "walls": "bends"},
    "city": {"bank": "concrete", "ground": "concrete", "barrier": "concrete", "sky": "sunset",
             "walls": "all"},
    "mountain": {"bank": "rock", "ground": "grass", "barrier": "metal", "sky": "overcast",
                 "walls": "all"},
    "desert": {"bank": "dirt", "ground": "sand", "barrier": "barrier", "sky": "desert",
               "walls": "bends"},
}

# name, theme, closed, corners [x, y, z, radius], opponents, pace, timer, jumps
TRACKS = [
    ("Coastal Road", "coast", False,
     [[0, 0, 0, 0], [0, 0, 220, 60], [-60, 1, 380, 70], [-30, 2, 560, 80], [60, 2, 700, 70],
      [60, 1, 880, 60], [-20, 0, 1020, 0]], 3, 0.78, 120, []),
    ("City Circuit", "city", True,
     [[0, 0, 0, 25], [0, 0, 260, 25], [200, 0, 260, 25], [200, 0, 90, 20], [110, 0, 90, 20],
      [110, 0, -140, 25], [0, 0, -140, 25]], 3, 0.8, 170, []),
    ("Dune Loop", "desert", True,
     [[0, 0, 0, 50], [0, 0, 300, 60], [260, 2, 360, 50], [340, 1, 120, 40], [220, 0, -80, 45],
      [60, 0, -120, 40]], 4, 0.82, 130, [0.12, 0.45, 0.7]),
    ("Switchback Pass", "mountain", False,
     [[0, 0, 0, 0], [0, 2, 160, 30], [90, 6, 200, 18], [-20, 10, 250, 18], [90, 14, 310, 18],
      [-10, 18, 380, 35], [40, 22, 520, 40], [40, 24, 640, 0]], 4, 0.85, 150, []),
    ("Cliffside Coast", "coast", True,
     [[0, 0, 0, 45], [0, 0, 320, 55], [180, 1, 420, 60], [380, 2, 300, 45], [330, 1, 40, 40],
      [160, 0, 80, 35], [120, 0, -120, 40]], 5, 0.87, 150, []),
    ("Downtown Grid", "city", True,
     [[0, 0, 0, 20], [0, 0, 200, 18], [80, 0, 200, 18], [80, 0, 320, 20], [260, 0, 320, 22],
      [260, 0, 60, 20], [160, 0, 60, 18], [160, 0, -120, 22], [0, 0, -120, 20]], 5, 0.89, 150,
     []),
    ("Mesa Jumps", "desert", False,
     [[0, 0, 0, 0], [0, 0, 260, 50], [120, 1, 420, 45], [20, 2, 600, 40], [160, 1, 760, 50],
      [120, 0, 980, 0]], 6, 0.9, 150, [0.2, 0.4, 0.62, 0.85]),
    ("Summit Climb", "mountain", True,
     [[0, 0, 0, 35], [0, 4, 240, 22], [120, 9, 300, 20], [40, 14, 420, 25], [220, 18, 480, 30],
      [300, 12, 300, 35], [240, 6, 100, 30], [140, 2, -80, 35], [0, 0, -100, 30]], 6, 0.91, 180,
     []),
    ("Bay Bridge Run", "coast", False,
     [[0, 0, 0, 0], [0, 0, 300, 70], [-100, 2, 480, 60], [-40, 4, 700, 60], [120, 4, 820, 55],
      [140, 2, 1040, 50], [20, 0, 1200, 0]], 7, 0.92, 150, []),
    ("Grand Circuit", "city", True,
     [[0, 0, 0, 30], [0, 0, 340, 25], [160, 0, 380, 25], [300, 0, 260, 22], [240, 0, 120, 20],
      [360, 0, 20, 25], [300, 0, -200, 30], [120, 0, -240, 25], [0, 0, -200, 28]], 7, 0.93, 180,
     []),
]


def sub(a, b):
    return [a[0] - b[0], a[1] - b[1], a[2] - b[2]]


def norm2(v):
    return math.hypot(v[0], v[2])


def flat_dir(a, b):
    d = [b[0] - a[0], 0, b[2] - a[2]]
    n = norm2(d)
    return [d[0] / n, 0, d[2] / n]


def rounded_path(corners, closed):
    """Points every STEP metres along the corner polyline, each corner an arc."""
    pts = [c[:3] for c in corners]
    radii = [c[3] for c in corners]
    n = len(pts)
    # Pieces of the path: ("line", a, b) and ("arc", centre, r, a0, a1, y0, y1).
    pieces = []
    entries = []
    idx = range(n) if closed else range(1, n - 1)
    corner_cut = {}
    for i in idx:
        p, a, b = pts[i], pts[i - 1], pts[(i + 1) % n]
        d0, d1 = flat_dir(a, p), flat_dir(p, b)
        cross = d0[0] * d1[2] - d0[2] * d1[0]
        dot = max(-1.0, min(1.0, d0[0] * d1[0] + d0[2] * d1[2]))
        phi = math.acos(dot)
        t = radii[i] * math.tan(phi / 2)
        corner_cut[i] = (t, d0, d1, phi, cross)
    order = list(range(n)) + ([0] if closed else [])
    out = []
    inner = []  # True for points strictly inside an arc

    def add(p, in_arc=False):
        if not out or norm2(sub(p, out[-1])) > 0.5:
            out.append(p)
            inner.append(in_arc)

    def corner_points(i):
        t, d0, d1, phi, cross = corner_cut[i]
        p = pts[i]
        start = [p[0] - d0[0] * t, p[1], p[2] - d0[2] * t]
        end = [p[0] + d1[0] * t, p[1], p[2] + d1[2] * t]
        return start, end

    seq = []  # alternating straight ends and arcs
    for k in range(len(order) - 1):
        i, j = order[k], order[k + 1]
        a = corner_points(i)[1] if i in corner_cut else pts[i]
        b = corner_points(j)[0] if j in corner_cut else pts[j]
        seq.append(("line", a, b))
        if j in corner_cut and (closed or j != n - 1):
            seq.append(("arc", j))
    if closed:
        # Start in the middle of the first edge: rotate the sequence.
        first = seq[0]
        mid = [(first[1][q] + first[2][q]) / 2 for q in range(3)]
        seq = [("line", mid, first[2])] + seq[1:] + [("line", first[1], mid)]
    for piece in seq:
        if piece[0] == "line":
            a, b = piece[1], piece[2]
            length = norm2(sub(b, a))
            steps = max(1, int(math.ceil(length / STEP)))
            for s in range(steps + 1):
                f = s / steps
                add([a[q] + (b[q] - a[q]) * f for q in range(3)])
        else:
            i = piece[1]
            t, d0, d1, phi, cross = corner_cut[i]
            r = radii[i]
            start, end = corner_points(i)
            side = 1 if cross > 0 else -1  # left turn when cross > 0 (x right, z forward)
            # Centre: from the arc start, perpendicular to d0 toward the turn.
            perp = [-d0[2] * side, 0, d0[0] * side]
            centre = [start[0] + perp[0] * r, start[1], start[2] + perp[2] * r]
            # Make sure the centre is on the inside: the end must also be r away.
            if abs(norm2(sub(end, centre)) - r) > 0.5:
                perp = [-perp[0], 0, -perp[2]]
                centre = [start[0] + perp[0] * r, start[1], start[2] + perp[2] * r]
            a0 = math.atan2(start[0] - centre[0], start[2] - centre[2])
            a1 = math.atan2(end[0] - centre[0], end[2] - centre[2])
            da = a1 - a0
            while da > math.pi:
                da -= 2 * math.pi
            while da < -math.pi:
                da += 2 * math.pi
            steps = max(2, int(math.ceil(abs(da) * r / STEP)))
            for s in range(steps + 1):
                f = s / steps
                ang = a0 + da * f
                add([centre[0] + math.sin(ang) * r, start[1] + (end[1] - start[1]) * f,
                     centre[2] + math.cos(ang) * r], 0 < s < steps)
    if closed and norm2(sub(out[-1], out[0])) < 0.5:
        out.pop()
        inner.pop()
    return out, inner


def curvature_radius(a, b, c):
    ab, bc, ca = norm2(sub(b, a)), norm2(sub(c, b)), norm2(sub(a, c))
    area2 = abs((b[0] - a[0]) * (c[2] - a[2]) - (b[2] - a[2]) * (c[0] - a[0]))
    if area2 < 1e-6:
        return 1e9
    return ab * bc * ca / (2 * area2)


def yaw_of(a, b):
    return math.degrees(math.atan2(b[0] - a[0], b[2] - a[2]))


def pitch_of(a, b):
    return -math.degrees(math.atan2(b[1] - a[1], norm2(sub(b, a))))


def r3(v):
    return [round(x, 2) for x in v]


def right_of(yaw_deg):
    y = math.radians(yaw_deg)
    return [math.cos(y), 0, -math.sin(y)]


def offset(p, yaw, d, up=0.0):
    r = right_of(yaw)
    return [p[0] + r[0] * d, p[1] + up, p[2] + r[2] * d]


def speeds(points, closed, lane=0.0, grip=LATERAL_GRIP):
    n = len(points)
    radius = []
    for i in range(n):
        a = points[i - 1] if (closed or i > 0) else points[i]
        c = points[(i + 1) % n] if (closed or i < n - 1) else points[i]
        r = curvature_radius(a, points[i], c)
        radius.append(r)
    # The tightest radius nearby decides (an arc's ends look straighter).
    out = []
    for i in range(n):
        near = [radius[(i + k) % n] for k in (-1, 0, 1) if closed or 0 <= i + k < n]
        r = max(5.0, min(near) - lane)
        v = math.sqrt(grip * r) * 3.6
        out.append(max(MIN_SPEED, min(TOP_SPEED, v)))
    return out


# The opponents' top speed on each level's straights, km/h: the first
# levels are won in the first car.
OPPONENT_TOP = [118, 125, 132, 142, 152, 162, 172, 182, 192, 200]


# Laps of the circuits that run more than one, by track index.
LAPS = {1: 2}


def lane_points(points, closed, lane):
    n = len(points)
    out = []
    for i in range(n):
        a = points[i - 1] if (closed or i > 0) else points[i]
        b = points[(i + 1) % n] if (closed or i < n - 1) else points[i]
        out.append(offset(points[i], yaw_of(a, b), lane))
    return out


def build(index, spec):
    name, theme_name, closed, corners, opponents, pace, timer, jumps = spec
    theme = THEMES[theme_name]
    rnd = random.Random(index * 7919 + 17)
    path, in_arc = rounded_path(corners, closed)
    n = len(path)
    segs = [(path[i], path[(i + 1) % n]) for i in range(n if closed else n - 1)]
    length = sum(norm2(sub(b, a)) for a, b in segs)
    pieces, zones = [], []
    half = ROAD_WIDTH / 2
    turning = []
    for i, (a, b) in enumerate(segs):
        c = segs[i - 1][0] if (closed or i > 0) else a
        turning.append(abs(yaw_of(c, a) - yaw_of(a, b)) % 360 > 1.0 and
                       abs(abs(yaw_of(c, a) - yaw_of(a, b)) - 360) > 1.0)
    # Straight runs become one long piece each: fewer things to draw.
    runs = []
    for i, (a, b) in enumerate(segs):
        bend = turning[i] or turning[(i + 1) % len(segs)]
        # Level runs only: a long sloping piece would stand above its own ends.
        same = (runs and not bend and not runs[-1][2] and abs(pitch_of(a, b)) < 0.05 and
                abs(yaw_of(a, b) - yaw_of(*runs[-1][:2])) < 0.05 and
                abs(pitch_of(a, b) - pitch_of(*runs[-1][:2])) < 0.05)
        if same:
            runs[-1][1] = b
        else:
            runs.append([a, b, bend])
    for i, (a, b, bend) in enumerate(runs):
        mid = [(a[q] + b[q]) / 2 for q in range(3)]
        seg = norm2(sub(b, a))
        yaw, pitch = yaw_of(a, b), pitch_of(a, b)
        rot = [round(pitch, 2), round(yaw, 2), 0]
        pieces.append({"name": f"Bank{i}", "position": r3([mid[0], mid[1] - BANK / 2, mid[2]]),
                       "rotation": rot, "size": r3([ROAD_WIDTH + 2, BANK, seg + 0.8]),
                       "look": theme["bank"]})
        pieces.append({"name": f"Road{i}", "position": r3([mid[0], mid[1] + 0.02, mid[2]]),
                       "rotation": rot, "size": r3([ROAD_WIDTH, 0.04, seg + 0.8]),
                       "look": "road", "solid": False})
        if bend:
            for side in (-1, 1):
                pieces.append({"name": f"Kerb{i}_{'L' if side < 0 else 'R'}",
                               "position": r3(offset(mid, yaw, side * (half - 0.6), 0.05)),
                               "rotation": rot, "size": r3([1.2, 0.04, seg + 0.6]),
                               "look": "kerb", "solid": False})
        if theme["walls"] == "all" or bend:
            for side in (-1, 1):
                pieces.append({"name": f"Barrier{i}_{'L' if side < 0 else 'R'}",
                               "position": r3(offset(mid, yaw, side * (half + 0.5), 0.5)),
                               "rotation": rot, "size": r3([0.8, 1.0, seg + 0.6]),
                               "look": theme["barrier"]})
    # Discs fill the outside of the joints inside each bend (bends are level,
    # so a disc never stands above the road next to it).
    for i in range(n):
        if in_arc[i]:
            p = path[i]
            pieces.append({"shape": "cylinder", "name": f"Joint{i}",
                           "position": r3([p[0], p[1] - BANK / 2 - 0.02, p[2]]),
                           "size": r3([ROAD_WIDTH + 2, BANK, ROAD_WIDTH + 2]),
                           "look": theme["bank"]})
            pieces.append({"shape": "cylinder", "name": f"JointTop{i}",
                           "position": r3([p[0], p[1] + 0.01, p[2]]),
                           "size": r3([ROAD_WIDTH, 0.04, ROAD_WIDTH]), "look": "road",
                           "solid": False})

    # Distance along the path of every point.
    dist = [0.0]
    for i in range(1, n):
        dist.append(dist[-1] + norm2(sub(path[i], path[i - 1])))

    def at_distance(s):
        for i in range(1, n):
            if dist[i] >= s:
                f = (s - dist[i - 1]) / max(dist[i] - dist[i - 1], 1e-6)
                p = [path[i - 1][q] + (path[i][q] - path[i - 1][q]) * f for q in range(3)]
                return p, yaw_of(path[i - 1], path[i]), i
        return path[-1], yaw_of(path[-2], path[-1]), n - 1

    # Finish: at the start of a circuit (the grid stands past it), near the end
    # of a road.
    finish_s = 0.0 if closed else dist[-1] - 70
    fp, fyaw, _ = at_distance(max(finish_s, 0.5))
    zones.append({"name": "Finish", "position": r3([fp[0], fp[1] + 2, fp[2]]),
                  "rotation": [0, round(fyaw, 2), 0], "size": [ROAD_WIDTH, 4, 2], "tag": "level"})
    pieces.append({"name": "FinishStripe", "position": r3([fp[0], fp[1] + 0.06, fp[2]]),
                   "rotation": [0, round(fyaw, 2), 0], "size": [ROAD_WIDTH, 0.04, 2.5],
                   "look": "hazard", "solid": False})
    for side in (-1, 1):
        pieces.append({"name": f"GantryPost{'L' if side < 0 else 'R'}",
                       "position": r3(offset(fp, fyaw, side * (half + 1.6), 3.5)),
                       "rotation": [0, round(fyaw, 2), 0], "size": [0.8, 7, 0.8],
                       "look": "metal"})
    pieces.append({"name": "GantryBeam", "position": r3([fp[0], fp[1] + 7.2, fp[2]]),
                   "rotation": [0, round(fyaw, 2), 0], "size": [ROAD_WIDTH + 4, 1.2, 1.0],
                   "look": "metal", "solid": False})
    pieces.append({"name": "GantryBanner", "position": r3([fp[0], fp[1] + 7.2, fp[2] - 0.0]),
                   "rotation": [0, round(fyaw, 2), 0], "size": [ROAD_WIDTH, 0.8, 1.1],
                   "look": "hazard", "solid": False})
    for k in range(4):
        pieces.append({"shape": "sphere", "name": f"GantryLamp{k}",
                       "position": r3(offset([fp[0], fp[1] + 8.2, fp[2]], fyaw, (k - 1.5) * 1.6)),
                       "size": [0.8, 0.8, 0.8], "look": "neon", "solid": False})

    # Grid: two by two past the start, the player last in the middle.
    grid_s0 = 14.0
    poses = {}
    for i in range(opponents + 1):
        if i == 0:
            row, col = (opponents + 1) // 2, 0.0
        else:
            row, col = (i - 1) // 2, (-3.2 if (i - 1) % 2 == 0 else 3.2)
        p, yaw, _ = at_distance(grid_s0 + 9.0 * ((opponents + 1) // 2 - row))
        spot = offset(p, yaw, col, 0.3)
        poses[f"spawnPoint{i}"] = {"position": r3(spot), "rotation": [0, round(yaw, 2), 0]}
        pieces.append({"name": f"GridBox{i}", "position": r3(offset(p, yaw, col, 0.05)),
                       "rotation": [0, round(yaw, 2), 0], "size": [2.6, 0.04, 0.35],
                       "look": "concrete", "solid": False})
    poses["finishCamera"] = {"position": r3(offset(fp, fyaw, half + 10, 6)),
                             "rotation": [15, round(fyaw - 120, 2), 0]}

    # Checkpoints every 30 m, from past the grid up to the finish: a car
    # finishes only once it has driven through every one of them.
    checkpoints = []
    s = 30.0
    while s < (finish_s - 10 if not closed else dist[-1] - 25):
        p, yaw, _ = at_distance(s)
        checkpoints.append({"position": r3([p[0], p[1] + 0.5, p[2]]),
                            "rotation": [0, round(yaw, 2), 0], "size": [ROAD_WIDTH, 4, 2]})
        s += 30.0

    # Racing line and opponent lines, a point every other path point.
    def line(lane, scale, top=TOP_SPEED, grip=LATERAL_GRIP):
        pts = lane_points(path, closed, lane)
        sp = speeds(path, closed, abs(lane), grip)
        chain = []
        for i in range(n):
            chain.append({"position": r3([pts[i][0], pts[i][1] + 0.3, pts[i][2]]),
                          "speed": round(min(sp[i] * scale, top), 1)})
        # Start from the grid: skip the points behind it.
        start = 0
        while start < len(chain) and dist[start] < grid_s0 + 10:
            start += 1
        if closed:
            chain = chain[start:] + chain[:start] + [chain[start]]
        else:
            chain = chain[start:]
        return chain

    chains = {"checkpoints": checkpoints, "autopilot": line(0.0, 1.0, TOP_SPEED, RACING_GRIP)}
    lanes = [-3.4, 3.4, -4.8, 4.8, -2.0, 2.0, 0.0]
    for i in range(opponents):
        spread = pace - 0.012 * (opponents - 1 - i) + rnd.uniform(-0.01, 0.01)
        top = OPPONENT_TOP[index] * (1 + 0.02 * (i - opponents / 2))
        chains[f"opponent{i}"] = line(lanes[i % len(lanes)], round(spread, 3), top)

    # Boosters on the two longest straights, on the racing line.
    straights = []
    run = 0
    for i in range(len(segs)):
        if not turning[i]:
            run += 1
        else:
            if run >= 5:
                straights.append((run, i - run))
            run = 0
    if run >= 5:
        straights.append((run, len(segs) - run))
    straights.sort(reverse=True)
    booster_at = []
    for run, first in straights[:2]:
        k = first + run // 3
        if k < 3:
            k = first + run // 2
        booster_at.append(k)
    for b, k in enumerate(booster_at):
        a, c = segs[k]
        mid = [(a[q] + c[q]) / 2 for q in range(3)]
        yaw = yaw_of(a, c)
        zones.append({"name": "Booster", "position": r3([mid[0], mid[1] + 1, mid[2]]),
                      "rotation": [0, round(yaw, 2), 0], "size": [8, 2, 5]})

    # Kickers on a desert track.
    for f in jumps:
        p, yaw, i = at_distance(dist[-1] * f)
        pieces.append({"shape": "wedge", "name": f"Kicker{len([x for x in pieces if x['name'].startswith('Kicker')])}",
                       "position": r3([p[0], p[1] + 0.35, p[2]]),
                       "rotation": [round(pitch_of(path[i - 1], path[i]), 2), round(yaw, 2), 0],
                       "size": [ROAD_WIDTH - 2, 0.7, 9], "look": "ramp"})

    # Fly-over: high behind the far end toward the grid.
    sp, syaw, _ = at_distance(grid_s0)
    preview = []
    for k, (back, up, side) in enumerate([(260, 110, -120), (120, 80, 60), (40, 30, 20),
                                          (-12, 4, 0)]):
        cam = offset([sp[0], sp[1], sp[2]], syaw, side, up)
        fwd = right_of(syaw - 90)
        cam = [cam[0] - fwd[0] * back, cam[1], cam[2] - fwd[2] * back]
        look = [sp[0] - cam[0], sp[1] - cam[1], sp[2] - cam[2]]
        yaw = math.degrees(math.atan2(look[0], look[2]))
        pitch = math.degrees(math.atan2(-look[1], norm2(look)))
        preview.append({"position": r3(cam), "rotation": [round(pitch, 2), round(yaw, 2), 0]})
    chains["preview"] = preview

    # Ground, the fall catcher and scenery.
    xs = [p[0] for p in path]
    zs = [p[2] for p in path]
    cx, cz = (min(xs) + max(xs)) / 2, (min(zs) + max(zs)) / 2
    span = max(max(xs) - min(xs), max(zs) - min(zs)) + 400
    low = min(p[1] for p in path) - BANK
    pieces.append({"shape": "plane", "name": "Ground", "position": r3([cx, low, cz]),
                   "size": r3([span * 1.6, 1, span * 1.6]), "look": theme["ground"]})
    zones.append({"name": "OffTrack", "position": r3([cx, low + 0.8, cz]),
                  "size": r3([span * 1.6, 1.6, span * 1.6]), "tag": "collider"})
    pieces += scenery(theme_name, path, rnd, low, cx, cz, span,
                      [q["position"] for q in preview])

    level = {
        "name": name,
        "settings": {"LevelTimer": timer, "sky": theme["sky"], "theme": theme_name,
                     "closed": 1 if closed else 0, "laps": LAPS.get(index, 1),
                     "length": round(length)},
        "poses": poses,
        "chains": chains,
        "pieces": pieces,
        "zones": zones,
    }
    return level


def far_from_road(p, path, margin):
    return all(norm2(sub(p, q)) > margin for q in path[::2])


def scenery(theme, path, rnd, low, cx, cz, span, cameras):
    out = []

    def place(count, make, near, far):
        made = 0
        tries = 0
        while made < count and tries < count * 30:
            tries += 1
            q = path[rnd.randrange(len(path))]
            ang = rnd.uniform(0, 2 * math.pi)
            d = rnd.uniform(near, far)
            p = [q[0] + math.sin(ang) * d, low, q[2] + math.cos(ang) * d]
            if not far_from_road(p, path, near) or not far_from_road(p, cameras, 45):
                continue
            out.extend(make(made, p))
            made += 1

    if theme == "city":
        def building(i, p):
            h = rnd.uniform(14, 70)
            w, d = rnd.uniform(12, 26), rnd.uniform(12, 26)
            look = rnd.choice(["concrete", "glass", "metal", "concrete"])
            parts = [{"name": f"Building{i}", "position": r3([p[0], low + h / 2, p[2]]),
                      "rotation": [0, rnd.choice([0, 90, 45, 20]), 0], "size": r3([w, h, d]),
                      "look": look, "solid": False}]
            if rnd.random() < 0.4:
                parts.append({"name": f"Sign{i}", "position": r3([p[0], low + h + 1.5, p[2]]),
                              "size": r3([w * 0.7, 2, 0.6]), "look": "neon", "solid": False})
            return parts
        place(90, building, 26, 110)

        def lamp(i, p):
            return [{"shape": "cylinder", "name": f"LampPost{i}",
                     "position": r3([p[0], low + 5, p[2]]), "size": [0.3, 10, 0.3],
                     "look": "metal", "solid": False},
                    {"shape": "sphere", "name": f"LampGlow{i}",
                     "position": r3([p[0], low + 10.3, p[2]]), "size": [0.9, 0.9, 0.9],
                     "look": "neon", "solid": False}]
        place(40, lamp, 11, 14)
    elif theme == "coast":
        def rock(i, p):
            s = rnd.uniform(4, 16)
            return [{"shape": "sphere", "name": f"Rock{i}", "position": r3([p[0], low, p[2]]),
                     "size": r3([s, s * 0.7, s * 1.2]), "look": "rock", "solid": False}]
        place(60, rock, 16, 80)

        def palm(i, p):
            h = rnd.uniform(7, 12)
            return [{"shape": "cylinder", "name": f"PalmTrunk{i}",
                     "position": r3([p[0], low + h / 2, p[2]]), "size": r3([0.6, h, 0.6]),
                     "look": "wood", "solid": False},
                    {"shape": "sphere", "name": f"PalmTop{i}",
                     "position": r3([p[0], low + h, p[2]]), "size": [5, 1.6, 5], "look": "grass",
                     "solid": False}]
        place(50, palm, 12, 30)

        def beach(i, p):
            return [{"shape": "cylinder", "name": f"Beach{i}", "position": r3([p[0], low + 0.05, p[2]]),
                     "size": [40, 0.2, 40], "look": "sand", "solid": False}]
        place(30, beach, 14, 40)
    elif theme == "mountain":
        def peak(i, p):
            s = rnd.uniform(40, 110)
            return [{"shape": "sphere", "name": f"Peak{i}", "position": r3([p[0], low, p[2]]),
                     "size": r3([s, s * 1.3, s]), "look": "rock", "solid": False}]
        place(26, peak, 70, 220)

        def pine(i, p):
            h = rnd.uniform(6, 11)
            return [{"shape": "cylinder", "name": f"PineTrunk{i}",
                     "position": r3([p[0], low + 1, p[2]]), "size": [0.5, 2, 0.5], "look": "wood",
                     "solid": False},
                    {"shape": "sphere", "name": f"PineTop{i}",
                     "position": r3([p[0], low + 2 + h / 2, p[2]]), "size": r3([3, h, 3]),
                     "look": "grass", "solid": False}]
        place(120, pine, 12, 60)
    else:
        def mesa(i, p):
            s = rnd.uniform(30, 70)
            h = rnd.uniform(15, 40)
            return [{"shape": "cylinder", "name": f"Mesa{i}", "position": r3([p[0], low + h / 2, p[2]]),
                     "size": r3([s, h, s * 0.8]), "look": "dirt", "solid": False}]
        place(22, mesa, 60, 200)

        def cactus(i, p):
            h = rnd.uniform(2.5, 5)
            return [{"shape": "cylinder", "name": f"Cactus{i}",
                     "position": r3([p[0], low + h / 2, p[2]]), "size": r3([0.7, h, 0.7]),
                     "look": "grass", "solid": False},
                    {"shape": "cylinder", "name": f"CactusArm{i}",
                     "position": r3([p[0] + 0.6, low + h * 0.6, p[2]]), "size": [0.4, 1.6, 0.4],
                     "look": "grass", "solid": False}]
        place(70, cactus, 12, 50)
    return out


def main():
    # Into the given folder (the generated-files check), else the game's.
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), "..", "assets", "levels", "race")
    os.makedirs(root, exist_ok=True)
    for i, spec in enumerate(TRACKS):
        level = build(i, spec)
        # The menu's race buttons are levels 1 to 10.
        level_json.write(os.path.join(root, f"race{i + 1}.json"), level)
        print(f"race{i + 1}.json: {spec[0]}, {level['settings']['length']} m, "
              f"{len(level['pieces'])} pieces")


if __name__ == "__main__":
    main()
