#!/usr/bin/env python3
"""Draws the game's pictures (reactions, coins, hand, UI shapes, shop icons) as PNG files.

Pure Python (zlib + struct), so it runs on any machine with python3:
    scripts/make_pictures.py [output folder, default assets/sprites]
Shapes are drawn with 4x4 supersampling for smooth edges. Pictures shown
large (the splash logo, the meter's dial) are drawn at the size they are shown
at the 720x1280 reference, so they are sampled at their size, not magnified;
the panel is drawn small and shown nine-sliced (its corners at their size).
"""
import math
import os
import struct
import sys
import zlib

SS = 4  # supersampling factor


def write_png(path, width, height, pixels):
    """pixels: list of rows, each a list of (r, g, b, a) 0..255."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


class Canvas:
    """Shapes are functions (x, y) -> colour or None over a unit square (0..1, y down)."""

    def __init__(self, size):
        self.size = size
        self.layers = []

    def add(self, shape, colour):
        self.layers.append((shape, colour))

    def render(self):
        n = self.size
        rows = []
        for py in range(n):
            row = []
            for px in range(n):
                acc = [0.0, 0.0, 0.0, 0.0]
                for sy in range(SS):
                    for sx in range(SS):
                        x = (px + (sx + 0.5) / SS) / n
                        y = (py + (sy + 0.5) / SS) / n
                        c = (0.0, 0.0, 0.0, 0.0)
                        for shape, colour in self.layers:
                            if shape(x, y):
                                a = colour[3] / 255.0
                                c = tuple(c[i] * (1 - a) + colour[i] / 255.0 * a for i in range(3)) + (a + c[3] * (1 - a),)
                        for i in range(4):
                            acc[i] += c[i] * (c[3] if i < 3 else 1.0)
                k = SS * SS
                alpha = acc[3] / k
                if alpha > 0:
                    rgb = [acc[i] / k / alpha for i in range(3)]
                else:
                    rgb = [0, 0, 0]
                row.append(tuple(int(max(0, min(1, v)) * 255 + 0.5) for v in rgb) + (int(alpha * 255 + 0.5),))
            rows.append(row)
        return rows


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r0, r1):
    return lambda x, y: r0 * r0 <= (x - cx) ** 2 + (y - cy) ** 2 <= r1 * r1


def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def rounded_rect(x0, y0, x1, y1, r):
    def f(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return f


def arc(cx, cy, r, width, a0, a1):
    """Arc of a circle between angles a0..a1 (degrees, 0 = right, counter-clockwise, y down)."""
    def f(x, y):
        d = math.hypot(x - cx, y - cy)
        if abs(d - r) > width / 2:
            return False
        a = math.degrees(math.atan2(cy - y, x - cx)) % 360
        return a0 <= a <= a1
    return f


def star(cx, cy, r_out, r_in, points=5, turn=-90):
    def f(x, y):
        a = math.atan2(y - cy, x - cx) - math.radians(turn)
        d = math.hypot(x - cx, y - cy)
        seg = 2 * math.pi / points
        t = (a % seg) / seg
        t = abs(t - 0.5) * 2  # 1 at tips, 0 between
        limit = r_in + (r_out - r_in) * t
        return d <= limit
    return f


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


YELLOW = (255, 204, 51, 255)
ORANGE = (245, 150, 30, 255)
DARK = (70, 40, 20, 255)
WHITE = (255, 255, 255, 255)
RED = (220, 50, 50, 255)
BLUE = (90, 170, 255, 255)
PINK = (255, 120, 140, 255)


def face(extra):
    c = Canvas(128)
    c.add(circle(0.5, 0.5, 0.46), ORANGE)
    c.add(circle(0.5, 0.5, 0.43), YELLOW)
    extra(c)
    return c


def happy(c):
    c.add(circle(0.35, 0.4, 0.06), DARK)
    c.add(circle(0.65, 0.4, 0.06), DARK)
    c.add(arc(0.5, 0.52, 0.22, 0.06, 200, 340), DARK)


def star_eyes(c):
    c.add(star(0.33, 0.4, 0.12, 0.05), RED)
    c.add(star(0.67, 0.4, 0.12, 0.05), RED)
    c.add(ellipse(0.5, 0.7, 0.17, 0.1), DARK)
    c.add(ellipse(0.5, 0.74, 0.1, 0.05), PINK)


def wow(c):
    c.add(ellipse(0.35, 0.38, 0.06, 0.09), DARK)
    c.add(ellipse(0.65, 0.38, 0.06, 0.09), DARK)
    c.add(ellipse(0.5, 0.7, 0.09, 0.11), DARK)


def sad(c):
    c.add(circle(0.35, 0.42, 0.06), DARK)
    c.add(circle(0.65, 0.42, 0.06), DARK)
    c.add(arc(0.5, 0.85, 0.22, 0.06, 45, 135), DARK)
    c.add(ellipse(0.7, 0.55, 0.04, 0.07), BLUE)


def angry(c):
    c.add(circle(0.35, 0.45, 0.06), DARK)
    c.add(circle(0.65, 0.45, 0.06), DARK)
    c.add(lambda x, y: abs((y - 0.3) - (x - 0.25) * 0.4) < 0.025 and 0.22 < x < 0.45, DARK)
    c.add(lambda x, y: abs((y - 0.3) + (x - 0.75) * 0.4) < 0.025 and 0.55 < x < 0.78, DARK)
    c.add(rect(0.36, 0.68, 0.64, 0.74), DARK)


def dizzy(c):
    for cx in (0.35, 0.65):
        c.add(lambda x, y, cx=cx: abs(abs(x - cx) - abs(y - 0.4)) < 0.025 and abs(x - cx) < 0.08, DARK)
    c.add(ellipse(0.5, 0.7, 0.12, 0.06), DARK)


def coin():
    c = Canvas(96)
    c.add(circle(0.5, 0.5, 0.47), (200, 130, 20, 255))
    c.add(circle(0.5, 0.5, 0.41), (250, 200, 50, 255))
    c.add(ring(0.5, 0.5, 0.3, 0.34), (215, 150, 30, 255))
    c.add(star(0.5, 0.5, 0.2, 0.09), (255, 235, 140, 255))
    return c


def hand():
    c = Canvas(128)
    skin = (255, 214, 170, 255)
    edge = (200, 140, 100, 255)
    shape = union(rounded_rect(0.3, 0.06, 0.45, 0.62, 0.075),    # pointing finger
                  rounded_rect(0.45, 0.38, 0.6, 0.62, 0.07),      # folded fingers
                  rounded_rect(0.57, 0.41, 0.71, 0.64, 0.07),
                  rounded_rect(0.68, 0.45, 0.8, 0.66, 0.06),
                  rounded_rect(0.28, 0.52, 0.8, 0.94, 0.14),      # palm
                  rounded_rect(0.14, 0.58, 0.34, 0.8, 0.08))      # thumb
    grow = lambda s, d: (lambda x, y: any(s(x + dx, y + dy) for dx, dy in ((d, 0), (-d, 0), (0, d), (0, -d))))
    c.add(grow(shape, 0.02), edge)
    c.add(shape, skin)
    for x0 in (0.45, 0.57, 0.68):
        c.add(rect(x0 - 0.006, 0.44, x0 + 0.006, 0.6), edge)
    return c


def popcorn_icon():
    c = Canvas(288)
    puff = (255, 248, 225, 255)
    for cx, cy, r in ((0.35, 0.35, 0.2), (0.62, 0.32, 0.22), (0.5, 0.55, 0.24), (0.3, 0.6, 0.17), (0.7, 0.6, 0.18)):
        c.add(circle(cx, cy, r + 0.03), (230, 190, 120, 255))
        c.add(circle(cx, cy, r), puff)
    return c


def panel():
    c = Canvas(64)
    c.add(rounded_rect(0.02, 0.02, 0.98, 0.98, 0.2), WHITE)
    return c


def star_sprite():
    c = Canvas(96)
    c.add(star(0.5, 0.53, 0.48, 0.21), WHITE)
    return c


def spinner():
    c = Canvas(96)
    c.add(arc(0.5, 0.5, 0.36, 0.1, 0, 270), WHITE)
    return c


def circle_sprite():
    c = Canvas(560)
    c.add(circle(0.5, 0.5, 0.48), WHITE)
    return c


def needle():
    c = Canvas(64)
    c.add(lambda x, y: abs(x - 0.5) < 0.06 * (1 - y) + 0.01 and y > 0.05, WHITE)
    c.add(circle(0.5, 0.92, 0.07), WHITE)
    return c


# The shop's ladle looks (keep in step with LOOKS in game/content/ShopLooks.cpp):
# ladle, handle and bucket-stripe colours.
LOOKS = {
    "item1": ((158, 168, 184), (89, 56, 36), (230, 51, 51)),
    "item2": ((217, 115, 64), (77, 46, 26), (242, 140, 51)),
    "item3": ((89, 209, 158), (242, 242, 242), (51, 179, 128)),
    "item4": ((199, 71, 148), (77, 26, 64), (217, 77, 166)),
    "item5": ((255, 204, 51), (140, 89, 13), (255, 191, 26)),
    "item6": ((224, 26, 51), (38, 38, 38), (204, 13, 38)),
    "item7": ((38, 115, 235), (230, 230, 255), (26, 102, 230)),
    "item8": ((64, 46, 107), (230, 191, 51), (89, 64, 153)),
}


def shade(colour, k):
    return tuple(int(max(0, min(255, c * k))) for c in colour[:3]) + (255,)


def look_icon(ladle, handle, stripe):
    """A ladle of popcorn in the look's colours, with a striped bucket behind."""
    c = Canvas(128)
    white = (250, 250, 250, 255)
    c.add(rounded_rect(0.56, 0.2, 0.9, 0.82, 0.04), white)                         # bucket
    for x0 in (0.6, 0.72, 0.84):
        c.add(rect(x0, 0.2, x0 + 0.05, 0.82), shade(stripe, 1.0))
    for cx, cy, r in ((0.62, 0.2, 0.08), (0.74, 0.16, 0.09), (0.86, 0.2, 0.08)):
        c.add(circle(cx, cy, r), (255, 246, 220, 255))
    c.add(lambda x, y: abs((y - 0.58) + (x - 0.3) * 0.9) < 0.035 and 0.02 < x < 0.3, shade(handle, 1.0))  # handle
    c.add(ellipse(0.42, 0.62, 0.3, 0.2), shade(ladle, 0.75))                       # basin
    c.add(ellipse(0.42, 0.56, 0.28, 0.1), shade(ladle, 1.15))                      # rim
    for cx, cy, r in ((0.32, 0.53, 0.07), (0.44, 0.5, 0.08), (0.55, 0.54, 0.07)):
        c.add(circle(cx, cy, r), (255, 246, 220, 255))
    return c


def gear():
    c = Canvas(96)
    c.add(star(0.5, 0.5, 0.46, 0.36, points=8, turn=0), WHITE)
    c.add(circle(0.5, 0.5, 0.36), WHITE)
    c.add(circle(0.5, 0.5, 0.15), (0, 0, 0, 0))
    return c


def video():
    c = Canvas(64)
    c.add(rounded_rect(0.04, 0.18, 0.96, 0.82, 0.12), (230, 60, 90, 255))
    c.add(lambda x, y: 0.38 <= x <= 0.7 and abs(y - 0.5) <= (0.7 - x) * 0.6, WHITE)
    return c


PICTURES = {
    "emoji_happy": lambda: face(happy),
    "emoji_star": lambda: face(star_eyes),
    "emoji_wow": lambda: face(wow),
    "emoji_sad": lambda: face(sad),
    "emoji_angry": lambda: face(angry),
    "emoji_dizzy": lambda: face(dizzy),
    "coin": coin,
    "hand": hand,
    "popcorn": popcorn_icon,
    "panel": panel,
    "circle": circle_sprite,
    "needle": needle,
    "gear": gear,
    "video": video,
    "star": star_sprite,
    "spinner": spinner,
}
PICTURES.update({"look_" + name: (lambda colours=colours: look_icon(*colours)) for name, colours in LOOKS.items()})


# World map layouts: one pixel a tile (see popcorn-author map --help). Rows are
# written top first, as the picture shows them: the last row is y 0, the
# first column x 0. S sand, B boards, G grass (the tile kinds of the worlds'
# ColorSettings), . no tile.
WORLD_KINDS = {"S": (240, 200, 80, 255), "B": (170, 110, 60, 255), "G": (90, 170, 80, 255), ".": (0, 0, 0, 0)}
WORLD_LAYOUTS = {
    "world2": [
        ".GGBB.",
        "GGBBBB",
        "SSBBGG",
        "SS.BGG",
    ],
    "world3": [
        "..GGG..",
        "BBGGGBB",
        "BBSSSBB",
        "GBSSSBG",
        "GG.B.GG",
    ],
}


def write_layouts(out):
    os.makedirs(out, exist_ok=True)
    for name, rows in WORLD_LAYOUTS.items():
        pixels = [[WORLD_KINDS[ch] for ch in row] for row in rows]
        write_png(os.path.join(out, name + ".png"), len(rows[0]), len(rows), pixels)
        print("wrote", os.path.join(out, name + ".png"))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets", "sprites")
    os.makedirs(out, exist_ok=True)
    for name, make in PICTURES.items():
        canvas = make()
        write_png(os.path.join(out, name + ".png"), canvas.size, canvas.size, canvas.render())
        print("wrote", os.path.join(out, name + ".png"))
    write_layouts(os.path.join(out, "..", "worldmap"))


if __name__ == "__main__":
    main()
