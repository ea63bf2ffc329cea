#!/usr/bin/env python3
"""Draws the game's icon: a car leaping off a ramp against a dusk sky. Writes
packaging/icons/turboramp.svg and the PNG sizes a desktop asks for, from one
list of shapes, so the two never drift apart. Plain Python, no libraries.

    python3 scripts/gen_icons.py [FOLDER]
"""
import math
import os
import struct
import sys
import zlib

SIZES = (32, 48, 64, 128, 256)
SKY_TOP, SKY_LOW = (0x1d, 0x3f, 0x8f), (0xff, 0x9a, 0x3c)
CAR_TURN = math.radians(-18)
CAR_AT = (0.66, 0.36)

# Everything in a unit square, y down. The car's parts are in its own frame.
RAMP = [(0.10, 0.86), (0.62, 0.86), (0.62, 0.58)]
GROUND = (0.0, 0.86, 1.0, 1.0)
BODY = (-0.19, -0.05, 0.19, 0.05, (0xe8, 0x32, 0x2b))
CABIN = (-0.09, -0.12, 0.08, -0.04, (0xf4, 0xf1, 0xea))
WHEELS = [(-0.11, 0.06), (0.11, 0.06)]
WHEEL_R, HUB_R = 0.045, 0.018


def lerp(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def sky(y):
    return lerp(SKY_TOP, SKY_LOW, min(1.0, max(0.0, y / 0.86)))


def in_tile(x, y):  # the rounded square the icon lives in
    r, lo, hi = 0.18, 0.03, 0.97
    cx, cy = min(max(x, lo + r), hi - r), min(max(y, lo + r), hi - r)
    return lo <= x <= hi and lo <= y <= hi and (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def in_triangle(p, tri):
    (x, y), ((x1, y1), (x2, y2), (x3, y3)) = p, tri
    d1 = (x - x2) * (y1 - y2) - (x1 - x2) * (y - y2)
    d2 = (x - x3) * (y2 - y3) - (x2 - x3) * (y - y3)
    d3 = (x - x1) * (y3 - y1) - (x3 - x1) * (y - y1)
    return not ((d1 < 0 or d2 < 0 or d3 < 0) and (d1 > 0 or d2 > 0 or d3 > 0))


def car_frame(x, y):
    dx, dy = x - CAR_AT[0], y - CAR_AT[1]
    c, s = math.cos(-CAR_TURN), math.sin(-CAR_TURN)
    return dx * c - dy * s, dx * s + dy * c


def colour(x, y):
    if not in_tile(x, y):
        return None
    u, v = car_frame(x, y)
    for wx, wy in WHEELS:
        d = math.hypot(u - wx, v - wy)
        if d <= HUB_R:
            return (0x9a, 0xa0, 0xa8)
        if d <= WHEEL_R:
            return (0x15, 0x16, 0x1a)
    for x0, y0, x1, y1, rgb in (BODY, CABIN):
        if x0 <= u <= x1 and y0 <= v <= y1:
            return rgb
    if in_triangle((x, y), RAMP):
        return (0x4a, 0x50, 0x5c)
    if y >= GROUND[1]:
        return (0x2a, 0x2d, 0x35)
    return sky(y)


def png(size):
    n = 4  # samples a side per pixel
    rows = []
    for py in range(size):
        row = bytearray([0])
        for px in range(size):
            acc, hits = [0, 0, 0], 0
            for sy in range(n):
                for sx in range(n):
                    c = colour((px + (sx + 0.5) / n) / size, (py + (sy + 0.5) / n) / size)
                    if c:
                        hits += 1
                        acc = [a + b for a, b in zip(acc, c)]
            if hits:
                row += bytes(round(a / hits) for a in acc) + bytes([round(255 * hits / n / n)])
            else:
                row += bytes(4)
        rows.append(bytes(row))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def svg():
    hexc = lambda c: "#%02x%02x%02x" % c
    deg = math.degrees(CAR_TURN)
    parts = [
        '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1 1" width="256" height="256">',
        '<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="0.86" gradientUnits="userSpaceOnUse">'
        f'<stop offset="0" stop-color="{hexc(SKY_TOP)}"/><stop offset="1" stop-color="{hexc(SKY_LOW)}"/>'
        '</linearGradient><clipPath id="tile"><rect x="0.03" y="0.03" width="0.94" height="0.94" rx="0.18"/>'
        '</clipPath></defs>',
        '<g clip-path="url(#tile)">',
        '<rect x="0" y="0" width="1" height="1" fill="url(#sky)"/>',
        f'<rect x="0" y="{GROUND[1]}" width="1" height="{1 - GROUND[1]:.2f}" fill="#2a2d35"/>',
        '<polygon points="%s" fill="#4a505c"/>' % " ".join(f"{x},{y}" for x, y in RAMP),
        f'<g transform="translate({CAR_AT[0]} {CAR_AT[1]}) rotate({deg:.1f})">',
    ]
    for x0, y0, x1, y1, rgb in (BODY, CABIN):
        parts.append(f'<rect x="{x0}" y="{y0}" width="{x1 - x0:.2f}" height="{y1 - y0:.2f}" '
                     f'fill="{hexc(rgb)}"/>')
    for wx, wy in WHEELS:
        parts.append(f'<circle cx="{wx}" cy="{wy}" r="{WHEEL_R}" fill="#15161a"/>')
        parts.append(f'<circle cx="{wx}" cy="{wy}" r="{HUB_R}" fill="#9aa0a8"/>')
    parts += ["</g>", "</g>", "</svg>"]
    return "\n".join(parts) + "\n"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "packaging", "icons")
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "turboramp.svg"), "w") as f:
        f.write(svg())
    for size in SIZES:
        with open(os.path.join(out, f"turboramp-{size}.png"), "wb") as f:
            f.write(png(size))


if __name__ == "__main__":
    main()
