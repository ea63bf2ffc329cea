#!/usr/bin/env python3
"""Writes the stunt tracks, assets/levels/stunt/hurdle<N>.json and megaramp<N>.json.

Each track is a list of sections laid end to end by a turtle that keeps the
road's end point, heading and height: straights (with hurdles, coins, fuel,
boosters), ramps over gaps, banked turns, narrow bridges and, for the
mega-ramp family, a tower with its drop. The turtle also lays the
checkpoints, the autopilot's line with a speed at every point, the preview
tour and the camera poses, so a track and its proof are written together.

Run from the repository root: python3 scripts/gen_stunt_levels.py
"""
import json
import math
import os
import sys

import level_json

# A folder given as the argument gets the files instead, to compare them.
OUT = (sys.argv[1] if len(sys.argv) > 1 else
       os.path.join(os.path.dirname(__file__), "..", "assets", "levels", "stunt"))
# Hazards placed by hand on the first tracks, kept as they were set.
with open(os.path.join(os.path.dirname(__file__), "stunt_hand_props.json")) as f:
    HAND_PROPS = json.load(f)
ROAD = 14.0  # road width


def r1(v):
    return round(v, 2)


def vec(*v):
    return [r1(x) for x in v]


def _mul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]


def _rx(d):
    c, s = math.cos(math.radians(d)), math.sin(math.radians(d))
    return [[1, 0, 0], [0, c, -s], [0, s, c]]


def _ry(d):
    c, s = math.cos(math.radians(d)), math.sin(math.radians(d))
    return [[c, 0, s], [0, 1, 0], [-s, 0, c]]


def euler_of(m):
    """The engine's Euler angles (applied Z, then X, then Y) of a rotation matrix."""
    x = math.degrees(math.asin(max(-1.0, min(1.0, -m[1][2]))))
    y = math.degrees(math.atan2(m[0][2], m[2][2]))
    z = math.degrees(math.atan2(m[1][0], m[1][1]))
    return vec(x, y, z)


class Track:
    def __init__(self, name, height=10.0, timer=120, fuel=100, preview=20, sky="day"):
        self.name = name
        self.x, self.z, self.y = 0.0, 0.0, height
        self.yaw = 0.0
        self.width = ROAD
        self.pieces, self.zones, self.props = [], [], []
        self.checkpoints, self.autopilot = [], []
        self.settings = {"LevelTimer": timer, "FuelTime": fuel, "previewSpeed": preview}
        self.count = {}
        self.length = 0.0
        self.jumps = []  # (x, y, z) mid-air points for the camera tour
        self.pillar_every = 40.0
        self.since_pillar = 0.0
        self.first_pose = None
        self.stunts = []  # stunt volumes laid, for the notes
        self.loops = 0
        self.halfpipes = 0
        self.main_air = 0.0  # the mega jump's planned flight, seconds

    # --- geometry helpers ---
    def fwd(self, yaw=None):
        a = math.radians(self.yaw if yaw is None else yaw)
        return math.sin(a), math.cos(a)

    def side(self, yaw=None):
        # the road's +x side in its own frame
        a = math.radians(self.yaw if yaw is None else yaw)
        return math.cos(a), -math.sin(a)

    def at(self, ahead, across=0.0, up=0.0, yaw=None):
        fx, fz = self.fwd(yaw)
        sx, sz = self.side(yaw)
        return vec(self.x + fx * ahead + sx * across, self.y + up, self.z + fz * ahead + sz * across)

    def uid(self, base):
        n = self.count.get(base, 0) + 1
        self.count[base] = n
        return f"{base}{n}"

    def piece(self, shape, base, pos, size, look, rot=None):
        self.pieces.append({"shape": shape, "name": self.uid(base), "position": pos,
                            "rotation": rot or vec(0, self.yaw, 0), "size": vec(*size),
                            "look": look, "solid": True})

    def zone(self, name, pos, size, tag=None, rot=None):
        z = {"name": name, "position": pos, "rotation": rot or vec(0, self.yaw, 0),
             "size": vec(*size)}
        if tag:
            z["tag"] = tag
        self.zones.append(z)

    def prop(self, component, base, pos, rot=None, size=None, params=None):
        p = {"component": component, "name": self.uid(base), "position": pos}
        if rot:
            p["rotation"] = vec(*rot)
        if size:
            p["size"] = vec(*size)
        if params:
            p["params"] = params
        self.props.append(p)

    def line(self, ahead, speed, across=0.0, up=0.0):
        self.autopilot.append({"position": self.at(ahead, across, 0.6 + up),
                               "rotation": vec(0, self.yaw, 0), "speed": speed})

    def trim_line(self, back):
        """Drops the line's last points that lie within `back` metres behind
        the turtle, so points laid next come in order."""
        fx, fz = self.fwd()
        while self.autopilot:
            p = self.autopilot[-1]["position"]
            behind = (self.x - p[0]) * fx + (self.z - p[2]) * fz
            if behind > back:
                break
            self.autopilot.pop()

    def checkpoint(self, ahead=0.0):
        self.checkpoints.append({"position": self.at(ahead, 0, 0.6), "rotation": vec(0, self.yaw, 0)})

    def advance(self, d):
        fx, fz = self.fwd()
        self.x += fx * d
        self.z += fz * d
        self.length += d

    def pillars(self, length):
        self.since_pillar += length
        while self.since_pillar >= self.pillar_every:
            self.since_pillar -= self.pillar_every
            back = self.since_pillar
            h = self.y - 0.5 + 10
            p = self.at(length - back, 0, 0)
            self.piece("cylinder", "Pillar", vec(p[0], -10 + h / 2, p[2]), (3, h, 3), "concrete",
                       rot=vec(0, 0, 0))

    # --- sections ---
    def road(self, length, speed, look="road", kerbs=True, width=None, points=True):
        w = width or self.width
        mid = self.at(length / 2, 0, -0.5)
        self.piece("box", "Road", mid, (w, 1, length + 0.2), look)
        if kerbs:
            for s in (-1, 1):
                k = self.at(length / 2, s * (w / 2 + 0.4), 0.25)
                self.piece("box", "Kerb", k, (0.8, 0.5, length + 0.2), "kerb")
        self.pillars(length)
        if points:
            steps = max(1, int(length // 25))
            for i in range(1, steps + 1):
                self.line(length * i / steps, speed)
        self.advance(length)

    def start(self, length=30, speed=60):
        self.first_pose = (self.x, self.y, self.z, self.yaw)
        self.checkpoint(5)
        self.line(5, 40)
        self.road(length, speed)

    def hurdles(self, length, count, speed, height=0.8):
        """A straight crossed by low wedges the car bumps over."""
        for i in range(count):
            d = length * (i + 1) / (count + 1)
            self.piece("wedge", "Hurdle", self.at(d, 0, height / 2), (self.width, height, 3), "hazard")
        self.road(length, speed)
        self.checkpoint(-length * 0.8 / (count + 1) / 2)

    def coins(self, back_list, across=0.0, up=1.0):
        """Coins `back` metres before the turtle, on the section just laid."""
        for d in back_list:
            self.zone("Coin", self.at(-d, across, up), (2, 2, 2))

    def fuel(self, ahead, across=3.0):
        self.zone("FuelCan", self.at(-ahead, across, 0.8), (1.5, 1.5, 1.5), tag="Fuel")

    def booster(self, ahead, super_=False):
        self.zone("SuperBooster" if super_ else "Booster", self.at(ahead, 0, 0.5),
                  (self.width - 4, 1, 4))

    def jump(self, gap, speed, ramp_h=3.0, ramp_l=10.0, drop=0.0, landing=70.0, land_speed=None,
             air_coin=True, camera=True, stunt=None, stunt_params=None, roll=None, shake=False,
             camera_kind="CameraZone"):
        """A kicker at the end of the road, a gap, and the landing road `drop` lower.

        `stunt` names a stunt volume over the kicker's lip (the car takes it
        as it leaves), `roll` the torque of a roll volume there; the view is
        put back once the car is down again."""
        # curved, it lifts the car as far as the old straight wedge at two thirds of its height
        lip = ramp_h * 0.7
        self.kicker(lip, ramp_l)
        self.trim_line(ramp_l + 0.5)
        self.line(-ramp_l, speed)
        # on the lip itself: a point under the ramp would pass below the car
        self.line(0, speed, up=lip)
        if camera:
            self.zone(camera_kind, self.at(-ramp_l - 6, 0, 2.5), (self.width, 5, 3))
        if stunt:
            # Spins start on entry, so their volume hangs just past the lip;
            # landing volumes take over as the car leaves them at the lip.
            spin = stunt in ("RotateCar", "RotateCarX", "RotateCarXInverse")
            at = self.at(2.5, 0, ramp_h + 1.2) if spin else self.at(-ramp_l / 2, 0, ramp_h / 2 + 1.5)
            size = (self.width - 2, 4, 3) if spin else (self.width - 2, ramp_h + 3, ramp_l)
            self.props.append({"component": "AIStuntControl", "name": stunt, "position": at,
                               "rotation": vec(0, self.yaw, 0), "size": vec(*size),
                               "params": stunt_params or {}})
            self.stunts.append(stunt)
        if roll:
            self.props.append({"component": "Controlling_Car_Stunts", "name": "Controlling_Car_Stunts",
                               "position": self.at(-ramp_l / 2, 0, ramp_h / 2 + 1.5),
                               "rotation": vec(0, self.yaw, 0),
                               "size": vec(self.width - 2, ramp_h + 3, ramp_l),
                               "params": {"rollTorque": roll, "rollEnd": 0.2, "rollHold": 1.2}})
            self.stunts.append("Controlling_Car_Stunts")
        # under the gap: a car that falls short is caught at once
        self.zone("FallDetectorGap", self.at(gap / 2, 0, -8), (self.width + 10, 2, gap), tag="collider")
        if air_coin:
            # off the line: only a jump well above the usual arc takes it
            # (to one side, out of the lifted jump camera's way)
            side = 4 if len(self.jumps) % 2 else -4
            self.zone("Coin", self.at(gap / 2, side, ramp_h + 4), (2, 2, 2))
        self.jumps.append(self.at(gap / 2, 0, ramp_h + 3))
        self.advance(gap)
        self.y -= drop
        self.since_pillar = 0
        self.road(landing, land_speed or speed, points=False)
        back = landing
        self.line(-back + min(35, landing * 0.5), land_speed or speed)
        self.line(0, land_speed or speed)
        self.checkpoint(-landing * 0.4)
        # on the line, where the car is back on its wheels
        self.zone("Coin", self.at(-landing * 0.6, 0, 1), (2, 2, 2))
        # the follow camera back to its usual framing once the car is down
        self.zone("CameraReset", self.at(-landing * 0.5, 0, 2.5), (self.width, 5, 3))
        if shake:
            self.zone("CameraShakeFinalJump", self.at(-landing + 4, 0, 2.5), (self.width, 5, 4))

    def turn(self, angle, radius, speed, bank=6.0, step=10.0):
        """A turn of `angle` degrees (positive toward the road's +x side) in flat chords."""
        n = max(2, int(math.ceil(abs(angle) / step)))
        d = angle / n
        chord = 2 * radius * math.sin(math.radians(abs(d)) / 2)
        over = self.width * math.tan(math.radians(abs(d)) / 2) + 0.6
        sign = 1 if angle > 0 else -1
        for i in range(n):
            heading = self.yaw + d / 2
            # the outer edge is raised; a half bank on the first and last chord
            roll = -sign * bank * (0.5 if i in (0, n - 1) else 1.0)
            fx, fz = self.fwd(heading)
            sx, sz = self.side(heading)
            mid = vec(self.x + fx * chord / 2, self.y - 0.5, self.z + fz * chord / 2)
            self.piece("box", "Bend", mid, (self.width, 1, chord + over), "road", rot=vec(0, heading, roll))
            for s in (-1, 1):
                lift = math.sin(math.radians(roll)) * s * (self.width / 2 + 0.4)
                k = vec(mid[0] + sx * s * (self.width / 2 + 0.4), self.y + 0.25 + lift,
                        mid[2] + sz * s * (self.width / 2 + 0.4))
                self.piece("box", "Kerb", k, (0.8, 0.5, chord + over), "kerb", rot=vec(0, heading, roll))
            self.x += fx * chord
            self.z += fz * chord
            self.length += chord
            self.yaw += d
            self.pillars(chord)
            if i % 2 == 1 or i == n - 1:
                self.line(0, speed)
        # a short straight out of every bend lets the car settle on its line
        self.road(30, speed + 10)

    def bridge(self, length, width, speed):
        """A narrow plank without kerbs."""
        w = self.width
        self.road(length, speed, look="wood", kerbs=False, width=width)
        self.width = w

    def loop(self, radius, speed, segments=28):
        """A full vertical loop that shifts one road width sideways, so the
        way out runs beside the way in. Each slab is turned along the helix,
        so a car held straight rides round it."""
        shift = self.width + 2
        sx, sz = self.side()
        self.zone("CameraLift", self.at(-30, 0, 2.5), (self.width, 5, 3))
        self.zone("RollerCoaster", self.at(-4, 0, 2.5), (self.width, 5, 3))
        self.trim_line(15)
        self.line(-15, speed)
        circumference = 2 * math.pi * radius
        twist = math.degrees(math.atan2(shift, circumference))
        chord = circumference / segments
        for i in range(segments):
            a = 2 * math.pi * (i + 0.5) / segments
            ahead = radius * math.sin(a)
            up = radius * (1 - math.cos(a))
            across = shift * (i + 0.5) / segments
            # the slab's centre half a thickness outside the running surface
            pos = self.at(ahead + math.sin(a) * 0.5, across, up - math.cos(a) * 0.5)
            self.pieces.append({"shape": "box", "name": self.uid("Loop"), "position": pos,
                                "rotation": euler_of(_mul(_mul(_ry(self.yaw), _rx(-math.degrees(a))),
                                                          _ry(twist))),
                                "size": vec(self.width, 1, chord + 1.2),
                                "look": "metal", "solid": True})
        self.x += sx * shift
        self.z += sz * shift
        self.since_pillar = 0
        self.road(60, speed - 10, points=False)
        self.line(-20, speed - 10)
        self.line(0, speed - 10)
        self.checkpoint(-30)
        self.loops += 1

    def halfpipe(self, length, speed, depth=5.0):
        """A channel whose walls curve up on both sides; driving in cuts to a
        slow-motion shot of the car in it."""
        self.road(length, speed, kerbs=False)
        self.advance(-length)
        self.zone("StuntShot", self.at(2, 0, 2.5), (self.width, 5, 3))
        steps = 4
        for side in (-1, 1):
            for k in range(steps):
                a0 = math.pi / 2 * k / steps
                a1 = math.pi / 2 * (k + 1) / steps
                r = depth
                # points of the quarter circle rising from the road's edge
                x0, y0 = r * math.sin(a0), r * (1 - math.cos(a0))
                x1, y1 = r * math.sin(a1), r * (1 - math.cos(a1))
                mx, my = (x0 + x1) / 2, (y0 + y1) / 2
                seg = math.hypot(x1 - x0, y1 - y0) + 0.3
                tilt = math.degrees(math.atan2(y1 - y0, x1 - x0))
                pos = self.at(length / 2, side * (self.width / 2 + mx), my - 0.5)
                self.piece("box", "HalfPipe", pos, (seg, 1, length + 0.2), "concrete",
                           rot=vec(0, self.yaw, side * tilt))
        self.advance(length)
        self.halfpipes += 1

    def window(self, ahead):
        """A glass pane across the road, burst by the car."""
        self.prop("BreakableGlass", "Window", self.at(-ahead, 0, 2.2), size=(self.width - 1, 4.2, 0.2),
                  params={"columns": 4, "rows": 3})
        self.props[-1]["name"] = "Window"

    def crate(self, ahead):
        """A crate on the line that the car smashes."""
        self.zone("BoxExplode", self.at(-ahead, 0, 0.8), (1.6, 1.6, 1.6), tag="BoxExplode")

    def drums(self, ahead, across=4.8):
        for k in range(3):
            self.prop("Drum", "Drum", self.at(-ahead + k * 1.4, across, 0.7), size=(1.1, 1.4, 1.1))

    def hurdel_bars(self, ahead, across=0.0):
        self.prop("Hurdel", "HurdelBar", self.at(-ahead, across, 0.5), size=(3.5, 0.35, 0.3),
                  params={"mass": 8})

    def wreck(self, ahead):
        """A spinning blade past the kerb: stray into it and the car is wrecked."""
        self.prop("RotatingPropeller", "Wrecked", self.at(-ahead, self.width / 2 + 3.2, 1.6),
                  size=(0.4, 3, 0.4), params={"speed": 8, "solid": 1, "look": "hazard"})
        self.props[-1]["name"] = "Wrecked"

    def mega_jump(self, speed, drop, kick=4.0, air=2.7):
        """The mega ramp's jump: a kicker, a long fall and a landing slope laid
        where the flight comes down, then the run-out `drop` below the lip's road."""
        ramp_l = 12.0
        ang = self.kicker(kick, ramp_l)
        self.trim_line(ramp_l + 20.5)
        self.line(-ramp_l - 20, speed)
        self.line(-ramp_l, speed)
        self.line(0, speed, up=kick)
        self.zone("ActionCamTrigger", self.at(-ramp_l - 4, 0, 2.5), (self.width, 5, 3))
        self.zone("MoveCamDownForRace", self.at(-1, 0, kick + 2), (self.width, 4, 3))
        g = 9.81

        def flight(lip_kmh):
            v = lip_kmh / 3.6
            return v * math.cos(ang), v * math.sin(ang)

        # the climb up the kicker costs the car about a tenth of its speed;
        # the slope must catch a car from a fifth slower to a tenth faster
        nominal, slow = flight(speed * 0.9), flight(speed * 0.72)

        def height(f, x):
            t = x / f[0]
            return kick + f[1] * t - 0.5 * g * t * t

        def descent(f, x):
            t = x / f[0]
            return math.atan2(g * t - f[1], f[0])

        def touch_down(f, x_a, y_a, ta):
            x = x_a
            while x < 400:
                if height(f, x) <= y_a - ta * (x - x_a):
                    return x / f[0]
                x += 0.1
            return 99

        x_a = 20.0
        while True:
            # its front edge a metre under the slowest flight, so nothing hits it
            y_a = height(slow, x_a) - 1.0
            alpha = min(math.radians(32), max(math.radians(12), 0.8 * descent(slow, x_a)))
            ta = math.tan(alpha)
            t = touch_down(nominal, x_a, y_a, ta)
            if t >= air or x_a > 150:
                break
            x_a += 0.5
        self.main_air = t
        y_b = -drop + 3
        x_b = x_a + (y_a - y_b) / ta
        self.slab(x_a, y_a, x_b, y_b, "LandingSlope")
        # then an easing to the level
        ease = alpha / 2
        x_c = x_b + 3 / math.tan(ease)
        self.slab(x_b - 0.3, y_b + 0.3 * ta, x_c, -drop, "LandingEase")
        x_l = nominal[0] * t
        y_l = height(nominal, x_l)
        self.zone("FallDetectorGap", self.at(x_c / 2, 0, -drop - 8), (self.width + 30, 2, x_c + 20),
                  tag="collider")
        self.jumps.append(self.at(x_l * 0.5, 0, kick + 3))
        self.zone("CameraShakeFinalJump", self.at(x_l, 0, y_l + 1.5), (self.width + 6, 6, 10),
                  rot=vec(math.degrees(alpha), self.yaw, 0))
        self.zone("CameraReset", self.at(x_c + 10, 0, -drop + 2.5), (self.width, 5, 3))
        self.line(x_l + 10, speed - 10, up=y_l)
        self.advance(x_c)
        self.y -= drop
        self.since_pillar = 0
        self.road(90, speed - 20, points=False)
        self.line(-60, speed - 20)
        self.line(0, speed - 30)
        self.checkpoint(-50)
        self.zone("Coin", self.at(-45, 0, 1), (2, 2, 2))

    def kicker(self, height, length, parts=3):
        """A curved kicker ending at the turtle: each part steeper than the
        last, so the springs are not hit by one hard edge. Returns the lip's
        angle in radians."""
        def rise(a):
            return sum(length / parts * math.tan(a * (i + 1) / parts) for i in range(parts))
        lo, hi = 0.01, 1.2
        for _ in range(60):
            mid = (lo + hi) / 2
            lo, hi = (mid, hi) if rise(mid) < height else (lo, mid)
        a = (lo + hi) / 2
        x, y = -length, 0.0
        for i in range(parts):
            step = length / parts
            y1 = y + step * math.tan(a * (i + 1) / parts)
            self.slab(x, y, x + step, y1, "Ramp", width=self.width - 2, look="ramp", over=0.15)
            x, y = x + step, y1
        return a

    def slab(self, x0, y0, x1, y1, base, width=None, look="ramp", over=0.4):
        """A straight sloping slab from (x0, y0) to (x1, y1), ahead and above
        the turtle, its top the running surface."""
        length = math.hypot(x1 - x0, y1 - y0)
        pitch = math.degrees(math.atan2(y0 - y1, x1 - x0))
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        n = math.radians(pitch)
        # half a thickness below the surface, along the slab's normal
        self.piece("box", base, self.at(mx - 0.5 * math.sin(n), 0, my - 0.5 * math.cos(n)),
                   (width or self.width + 6, 1, length + over), look, rot=vec(pitch, self.yaw, 0))

    def tower(self, height, length, drop_l, speed):
        """A start tower `height` above the road and the mega ramp down from it."""
        low = self.y
        self.y = low + height
        self.start(length, speed)
        base_h = self.y - 1 + 10  # down to the ground
        self.piece("box", "TowerBase", self.at(-length / 2, 0, -1 - base_h / 2),
                   (self.width - 2, base_h, length - 10), "concrete")
        # the view rises for the drop and comes back at its foot
        self.zone("MoveCamUpward", self.at(-6, 0, 2.5), (self.width, 5, 3))
        # the ramp: a wedge turned round, its tall end at the tower's lip
        self.piece("wedge", "MegaRamp", self.at(drop_l / 2, 0, -height / 2),
                   (self.width, height, drop_l), "ramp", rot=vec(0, self.yaw + 180, 0))
        self.line(drop_l * 0.5, speed + 20)
        self.advance(drop_l)
        self.y = low
        self.since_pillar = 0
        self.line(0, speed + 30)
        self.zone("MoveCamDownward", self.at(12, 0, 2.5), (self.width, 5, 3))

    def finish(self, run=20):
        self.line(8, 50)
        self.zone("Finish", self.at(8, 0, 2.5), (self.width, 5, 2), tag="finish")
        self.finish_at = self.at(8, 0, 0)
        self.finish_yaw = self.yaw
        self.road(run, 40, points=False)
        self.line(-2, 30)

    # --- output ---
    def look_at(self, eye, target):
        dx, dy, dz = target[0] - eye[0], target[1] - eye[1], target[2] - eye[2]
        yaw = math.degrees(math.atan2(dx, dz))
        pitch = math.degrees(math.atan2(-dy, math.hypot(dx, dz)))
        return {"position": vec(*eye), "rotation": vec(pitch, yaw, 0)}

    def write(self, stem, opening=False):
        sx, sy, sz, syaw = self.first_pose
        spawn = [sx, sy + 0.6, sz + 5]
        pts = [p["position"] for p in self.autopilot]
        xs = [p[0] for p in pts]
        zs = [p[2] for p in pts]
        cx, cz = (min(xs) + max(xs)) / 2, (min(zs) + max(zs)) / 2
        span = max(max(xs) - min(xs), max(zs) - min(zs)) + 300
        self.pieces.insert(0, {"shape": "box", "name": "Ground", "position": vec(cx, -10.5, cz),
                               "rotation": [0, 0, 0], "size": vec(span, 1, span), "look": "grass",
                               "solid": True})
        self.zones.insert(0, {"name": "FallDetector", "position": vec(cx, -2, cz), "rotation": [0, 0, 0],
                              "size": vec(span, 2, span), "tag": "collider"})
        # the tour: over the start, past each jump, down to the finish
        tour = []
        marks = [pts[len(pts) // 5]] + self.jumps + [pts[(4 * len(pts)) // 5], self.finish_at]
        for i, m in enumerate(marks):
            s = 1 if i % 2 == 0 else -1
            tour.append(self.look_at([m[0] + 22 * s, m[1] + 12, m[2] - 20], m))
        fx, fy, fz = self.finish_at
        a = math.radians(self.finish_yaw)
        fin_eye = [fx + 14 * math.cos(a) + 12 * math.sin(a), fy + 7, fz - 14 * math.sin(a) + 12 * math.cos(a)]
        settings = dict(self.settings)
        if opening:
            settings["openingShot"] = 1
        out = {
            "name": self.name,
            "settings": settings,
            "poses": {
                "spawnPoint": {"position": vec(*spawn), "rotation": vec(0, syaw, 0)},
                "CharacterSpawnpoint": {"position": vec(sx - 4, sy + 0.05, sz + 3), "rotation": [0, 40, 0]},
                "CameraPosition": self.look_at([sx + 25, sy + 18, sz - 20], [sx, sy, sz + 30]),
                "finishCamera": self.look_at(fin_eye, [fx, fy, fz]),
            },
            "chains": {"checkpoints": self.checkpoints, "preview": tour, "autopilot": self.autopilot},
            "pieces": self.pieces,
            "zones": self.zones,
            "props": self.props,
        }
        level_json.write(os.path.join(OUT, stem + ".json"), out)


# ---------------------------------------------------------------- dressing
def dress(t, level, family):
    stem = f"{family}{level}"
    if stem in HAND_PROPS:
        t.props = list(HAND_PROPS[stem]) + t.props
        return
    t.prop("RandomSkyScript", "RandomSky", [0, 0, 0])
    pts = [p["position"] for p in t.autopilot]
    n = len(pts)
    # hazards beside the line: rockets and firecrackers from the ground,
    # pendulums over the road, heli passes, traffic below
    for i in range(1 + level // 3):
        p = pts[(i * 7 + 3) % n]
        s = 1 if i % 2 else -1
        kinds = ["Rocket1", "Rocket2", "Rocket3", "Firecracker1", "Rocket4", "Firecracker2", "Rocket5",
                 "Firecracker3"]
        kind = kinds[(i + level) % len(kinds)]
        # each goes up as the car comes near, where the player sees it
        t.prop(kind, kind, vec(p[0] + 16 * s, -9, p[2]), rot=(-80, 0, 0), params={"launchRange": 90})
    if level >= 3:
        p = pts[n // 2]
        t.prop("pendulum", "Pendulum", vec(p[0], p[1] + 14, p[2]), size=(2.5, 9, 1),
               params={"speed": 1.0 + 0.1 * level})
    if level >= 5:
        p = pts[n // 3]
        t.prop("MovingHelicopters", "Heli", vec(p[0] - 60, p[1] + 8, p[2]), rot=(0, 90, 0),
               params={"speed": 10 + level})
    if level >= 4:
        p = pts[(2 * n) // 3]
        t.prop("AICarControllers_Traffic", "Traffic", vec(p[0] + 22, -10, p[2]),
               params={"speed": 45, "routeLength": 200})
    p = pts[min(n - 1, 2)]
    t.prop("RotatingAroundYAxis", "SpinningCoin", vec(p[0] + 4, p[1] + 0.8, p[2]), size=(1.4, 1.4, 1.4))
    if family == "hurdle" and level == 3:
        # parked in the left lane until the level's cube wakes it; the car is
        # told not to hit it just before it comes into view
        p = pts[3]
        t.props.append({"component": "AICarControllers_Traffic", "name": "AIPolice",
                        "position": vec(p[0] - 4.2, p[1] - 0.6, p[2]), "rotation": [0, 180, 0],
                        "params": {"speed": 60, "routeLength": 150}})
        cube, warn = pts[1], pts[2]
        t.zones.append({"name": "MoveAICars_Cube", "position": vec(cube[0], cube[1] + 1.5, cube[2]),
                        "rotation": [0, 0, 0], "size": vec(t.width, 4, 3)})
        t.zones.append({"name": "DontHitPoliceCar_Text", "position": vec(warn[0], warn[1] + 1.5, warn[2]),
                        "rotation": [0, 0, 0], "size": vec(t.width, 4, 3)})
    if family == "hurdle" and level % 3 == 0:
        p = pts[n // 4]
        t.prop("BoxExplosion", "Crate", vec(p[0] + 9.5, p[1] + 0.2, p[2]), size=(1.5, 1.5, 1.5))
    if level % 4 == 1:
        p = pts[n - 3]
        t.prop("RotatingPropeller", "Fan", vec(p[0] + 11, p[1] + 3, p[2]), size=(0.4, 6, 0.6),
               params={"speed": 6, "look": "metal"})


# ---------------------------------------------------------------- hurdle set
def hurdle(n):
    t = Track(f"Hurdle {n}", timer=90 + 10 * n, preview=18 + n)
    t.start(30, 60)
    if n == 1:  # throttle: bumps, a crate and a pane to smash, one small hop
        t.booster(-12)
        t.hurdles(80, 2, 70)
        t.coins([20, 40, 60])
        t.road(50, 90)
        t.crate(35)
        t.window(20)
        t.zone("CameraController2", t.at(-8, 0, 2.5), (t.width, 5, 3))
        t.jump(10, 95, land_speed=80)
        t.coins([20, 35])
        t.fuel(30)
        t.road(100, 80)
    elif n == 2:  # the booster, and a landing that levels the car
        t.hurdles(60, 2, 70)
        t.road(50, 100)
        t.drums(30)
        t.booster(-20, super_=True)
        t.jump(14, 110, landing=90, land_speed=90, stunt="rampStraightStunt",
               stunt_params={"rampstraight_StuntTime": 0.8})
        t.hurdles(60, 2, 80)
        t.coins([10, 30, 50], 0)
    elif n == 3:  # a first gentle bend, and the police car
        t.hurdles(70, 3, 75)
        t.zone("ShowLeftRightButtons", t.at(-10, 0, 2.5), (t.width, 5, 3))
        t.turn(45, 60, 60)
        t.road(70, 95)
        t.coins([15, 30], 0)
        t.coins([25], 5)
        t.jump(12, 100, stunt="rampdownstunt")
        t.fuel(20, -3)
        t.road(30, 70)
    elif n == 4:  # a barrel roll off the second kicker
        t.road(40, 90)
        t.jump(12, 100, landing=60)
        t.hurdles(60, 3, 80)
        t.hurdel_bars(30, -3)
        t.turn(-60, 55, 60)
        t.road(50, 100)
        t.wreck(25)
        t.booster(-18)
        t.jump(16, 110, landing=80, stunt="RotateCar",
               stunt_params={"RotationSpeed": -360, "RotationTimeController": 1.0})
        t.coins([15, 30, 45], -4)
    elif n == 5:  # a narrow bridge and the first loop
        t.hurdles(60, 2, 80)
        t.bridge(60, 7, 70)
        t.coins([40, 20], 0)
        t.road(60, 100)
        t.loop(10, 100)
        t.turn(70, 50, 55)
        t.road(50, 100)
        t.jump(14, 105)
        t.fuel(30, 3)
    elif n == 6:  # a half-pipe and a flat spin
        t.road(50, 100)
        t.booster(-20, super_=True)
        t.jump(20, 120, landing=90, land_speed=90, drop=2, stunt="RotateCarXInverse",
               stunt_params={"RotationSpeed": -360, "RotationTimeController": 1.0})
        t.turn(-90, 50, 55)
        t.halfpipe(70, 80)
        t.hurdles(70, 4, 80)
        t.coins([50, 30, 10], 4)
        t.road(40, 100)
        t.jump(12, 100, landing=60)
    elif n == 7:  # S-bends, a low rock passage and a rolled kicker
        t.hurdles(50, 2, 80)
        t.turn(50, 55, 60)
        # holds the car to the bend's way out while it is inside
        t.props.append({"component": "AIStuntControl", "name": "CubeYRotation180",
                        "position": t.at(-20, 0, 1.5), "rotation": vec(0, t.yaw, 0),
                        "size": vec(t.width, 3, 6), "params": {"DesiredRotation": r1(t.yaw % 360)}})
        t.stunts.append("CubeYRotation180")
        t.turn(-50, 55, 60)
        t.coins([0], 0)
        t.road(50, 100)
        t.jump(14, 105)
        t.zone("MoveCamDownForRocks", t.at(-4, 0, 2.5), (t.width, 5, 3))
        t.bridge(50, 6.5, 65)
        t.zone("CameraReset", t.at(-2, 0, 2.5), (t.width, 5, 3))
        t.road(40, 100)
        t.booster(-15)
        t.jump(18, 115, landing=80, roll=-16000)
    elif n == 8:  # a flip
        t.road(40, 100)
        t.jump(14, 105, landing=50, land_speed=90)
        t.jump(14, 105, landing=60, land_speed=90)
        t.turn(60, 60, 55, bank=6)
        t.hurdles(60, 4, 80)
        t.coins([45, 25], -4)
        t.road(70, 100)
        t.drums(40, -4.8)
        t.booster(-15)
        t.jump(18, 115, landing=90, land_speed=90, stunt="RotateCarX",
               stunt_params={"RotationSpeed": -360, "RotationTimeController": 1.0, "TimeTable": 0.05})
    elif n == 9:  # the second loop
        t.hurdles(50, 3, 80)
        t.bridge(70, 6, 65)
        t.turn(-75, 50, 55, bank=8)
        t.road(60, 105)
        t.loop(10, 100)
        t.turn(60, 55, 60, bank=8)
        t.road(40, 100)
        t.jump(14, 105)
        t.coins([10, 25], 3)
    elif n == 10:
        t.road(40, 100)
        t.booster(-15)
        t.jump(16, 110, landing=70, land_speed=80)
        t.hurdles(50, 3, 80)
        t.wreck(20)
        t.turn(-90, 50, 55, bank=9)
        t.bridge(50, 6, 65)
        t.turn(90, 50, 55, bank=9)
        t.halfpipe(60, 85)
        t.road(50, 100)
        t.jump(18, 115, landing=70)
    elif n == 11:
        t.hurdles(60, 5, 80)
        t.turn(60, 50, 55, bank=9)
        t.turn(-60, 50, 55, bank=9)
        t.road(50, 105)
        t.booster(-18, super_=True)
        t.jump(24, 125, landing=90, land_speed=90, drop=3, stunt="RotateCar",
               stunt_params={"RotationSpeed": -360, "RotationTimeController": 1.0})
        t.bridge(60, 5.5, 60)
        t.road(40, 100)
        t.jump(16, 110)
    elif n == 12:
        t.road(40, 105)
        t.jump(16, 110, landing=70, land_speed=90)
        t.hurdles(50, 3, 80)
        t.road(60, 105)
        t.loop(10, 100)
        t.jump(13, 105, landing=60, land_speed=80)
        t.turn(-90, 60, 55, bank=7)
        t.hurdles(50, 4, 80)
        t.bridge(60, 6, 55)
        t.road(60, 105)
        t.booster(-15, super_=True)
        t.jump(24, 125, landing=90, stunt="RotateCarXInverse",
               stunt_params={"RotationSpeed": -360, "RotationTimeController": 1.0})
    else:  # 13: the whole lesson at speed
        t.road(40, 105)
        t.jump(20, 115, landing=120, land_speed=90)
        t.turn(80, 50, 55, bank=8)
        t.bridge(50, 6.5, 60)
        t.turn(-80, 50, 55, bank=8)
        t.road(80, 100)
        t.loop(10, 100)
        t.halfpipe(60, 85)
        t.booster(-15)
        t.jump(18, 110, landing=90, drop=4, roll=-16000)
        t.turn(-45, 60, 60, bank=6)
        t.road(40, 105)
        t.jump(20, 120, landing=70, shake=True)
    if n == 10:
        # brakes the car into the finish
        t.props.append({"component": "AIStuntControl", "name": "CarSpeed", "position": t.at(-10, 0, 1.5),
                        "rotation": vec(0, t.yaw, 0), "size": vec(t.width, 3, 4),
                        "params": {"TimeTable": 0.3}})
        t.stunts.append("CarSpeed")
    t.coins([5], 5)  # beside the line before the end
    t.finish()
    dress(t, n, "hurdle")
    t.write(f"hurdle{n}", opening=(n == 2))


# ---------------------------------------------------------------- mega-ramp set
def megaramp(n):
    t = Track(f"Mega Ramp {n}", height=45, timer=90 + 8 * n, preview=24 + n)
    tall = 25 + 3 * n
    t.tower(tall, 50 + n, 40 + 2.2 * tall, 60)
    t.road(70, 110)
    t.coins([50, 30], 0)
    # the main jump: the longest flight and the deepest fall of the game
    t.mega_jump(108, drop=16 + n, kick=3.0, air=(3.2 if n == 4 else 2.9 + 0.02 * n))
    if n == 1:
        t.fuel(40)
    elif n == 2:
        t.booster(-20)
        t.jump(16, 120, landing=100, land_speed=90, stunt="rampStraightStunt",
               stunt_params={"rampstraight_StuntTime": 0.8})
    elif n == 3:
        t.turn(60, 60, 60)
        t.road(40, 100)
        t.jump(14, 110, stunt="rampdownstunt")
    elif n == 4:
        t.booster(-20)
        t.jump(18, 115, landing=100, land_speed=80, stunt="RotateCar",
               stunt_params={"RotationSpeed": -360, "RotationTimeController": 1.0})
        t.turn(-70, 55, 60, bank=8)
        t.road(40, 100)
    elif n == 5:
        t.bridge(60, 7, 65)
        t.road(40, 105)
        t.jump(16, 115)
    elif n == 6:
        t.turn(90, 55, 55, bank=8)
        t.road(50, 105)
        t.booster(-15)
        t.jump(18, 120, landing=70, stunt="RotateCarXInverse",
               stunt_params={"RotationSpeed": -360, "RotationTimeController": 1.0})
    elif n == 7:
        t.booster(-25)
        t.jump(18, 115, landing=70, land_speed=80)
        t.turn(-80, 50, 55, bank=9)
        t.bridge(50, 6.5, 62)
        t.road(40, 100)
    elif n == 8:
        t.turn(70, 50, 55, bank=9)
        t.turn(-70, 50, 55, bank=9)
        t.road(50, 105)
        t.jump(18, 120, roll=-14000)
    elif n == 9:
        t.booster(-25)
        t.jump(18, 115, landing=90, land_speed=100)
        t.booster(-25)
        t.jump(16, 110, landing=70, land_speed=80)
        t.turn(90, 50, 55, bank=10)
        t.bridge(50, 6, 60)
        t.road(40, 100)
    elif n == 10:
        t.turn(-90, 50, 55, bank=10)
        t.bridge(50, 6, 60)
        t.road(50, 105)
        t.booster(-15)
        t.jump(20, 120, landing=70)
    elif n == 11:
        t.hurdles(50, 3, 85)
        t.turn(80, 50, 55, bank=10)
        t.turn(-80, 50, 55, bank=10)
        t.road(50, 110)
        t.booster(-15, super_=True)
        t.jump(26, 130, ramp_h=4, landing=80)
    else:  # 12
        t.hurdles(50, 3, 80)
        t.turn(-90, 50, 55, bank=10)
        t.bridge(50, 5.5, 58)
        t.turn(90, 50, 55, bank=10)
        t.road(50, 110)
        t.jump(24, 125, ramp_h=4, landing=70)
    t.coins([5], -5)
    t.finish()
    dress(t, n, "megaramp")
    t.write(f"megaramp{n}")


HURDLE_LEVELS = 13
MEGARAMP_LEVELS = 12

if __name__ == "__main__":
    for i in range(1, HURDLE_LEVELS + 1):
        hurdle(i)
    for i in range(1, MEGARAMP_LEVELS + 1):
        megaramp(i)
