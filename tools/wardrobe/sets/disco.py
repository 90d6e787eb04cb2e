"""Dance Night: sequins, satin and a mirror ball."""

import math

from paper_art import Drawing, darken, mirror, mirror_x, star_points, transform_points, arm_point
from sets.kit import top, pair, LEFT_HAND, RIGHT_HAND

CATALOG_NAME = "Dance Night"
COLOUR = "#8E6CC4"

COCOA = "#4A3A4C"
VIOLET = "#8E6CC4"
LAVENDER = "#C9B6E4"
ROSE = "#E86A92"
BLUSH = "#F7A8B8"
GOLD = "#F5C542"
BUTTER = "#FFF1A8"
TEAL = "#3FB8AF"
MINT = "#A8E6CF"
SKY = "#A0D2EB"
PAPER = "#FFF8F0"
NAVY = "#3D5A80"
INK = "#5B4A5E"


def wavy_arc(cx, cy, rx, ry, a0, a1, n, bump):
    pts = []
    for i in range(n + 1):
        a = a0 + (a1 - a0) * i / n
        r = 1.0 + (bump if i % 2 else 0.0)
        pts.append((cx + rx * r * math.cos(a), cy + ry * r * math.sin(a)))
    return pts


def big_waves():
    dr = Drawing("Disco waves")
    outer = wavy_arc(450, 300, 236, 250, math.radians(165), math.radians(375), 16, 0.06)
    # the ends fall in two curls on each side
    right_end = [(678, 520), (670, 590), (646, 604, "c"), (630, 628), (606, 596), (608, 560, "c")]
    inner = [(606, 470), (610, 330), (590, 220), (540, 180), (470, 196), (420, 170), (360, 190), (310, 240), (292, 330),
             (294, 470)]
    left_end = [(292, 560, "c"), (294, 596), (270, 628), (254, 604, "c"), (230, 590), (222, 520)]
    dr.shape([(222, 420)] + outer + right_end + inner + left_end, COCOA)
    shine = darken(COCOA, -0.4)
    for side in (-1, 1):
        for off in (0, 22):
            x = 450 + side * (186 + off)
            dr.line([(x, 260 + off), (x + side * 8, 340 + off), (x - side * 4, 430 + off), (x + side * 6, 520 + off)], shine, 4)
    for k in range(5):
        a = math.radians(200 + k * 35)
        x0, y0 = 450 + 196 * math.cos(a), 300 + 206 * math.sin(a)
        dr.line([(x0, y0), (x0 + 22 * math.cos(a + 1.4), y0 + 26 * math.sin(a + 1.4))], shine, 4)
    dr.flat([(340, 110), (400, 78), (450, 74), (410, 96), (360, 130)], LAVENDER, opacity=0.6)
    dr.flat([(560, 96), (600, 126), (620, 160), (590, 140)], LAVENDER, opacity=0.6)
    # the swept fringe
    dr.line([(420, 176), (470, 198), (540, 182)], shine, 4)
    return dr


def star_clips():
    dr = Drawing("Star hair clips")
    for (cx, cy, r, rot) in ((336, 176, 40, -12), (566, 158, 44, 10), (604, 214, 24, 20)):
        pts = transform_points(star_points(cx, cy, r, inner=0.48), rot=rot, about=(cx, cy))
        dr.shape(pts, GOLD, outline=8)
        dr.flat(transform_points(star_points(cx - r * 0.1, cy - r * 0.1, r * 0.35, inner=0.5), rot=rot, about=(cx, cy)), "#FFFFFF", opacity=0.7, smooth=False)
    dr.line([(300, 190), (372, 166)], ROSE, 6)
    return dr


# A cropped cut with a pointed hem that dips in the middle.
SEQUIN_TORSO = [(450, 520), (470, 508), (488, 494, "c"), (522, 498), (552, 510), (566, 536), (562, 590), (544, 632),
                (534, 664, "c"), (506, 674), (480, 690), (450, 712, "c")]


def sequins(colour, dot, size=22):
    def make(dr):
        items = [
            f'<circle cx="{size * 0.25}" cy="{size * 0.25}" r="{size * 0.2:.1f}" fill="{dot}"/>',
            f'<circle cx="{size * 0.75}" cy="{size * 0.75}" r="{size * 0.2:.1f}" fill="{dot}"/>',
            f'<circle cx="{size * 0.2}" cy="{size * 0.2}" r="{size * 0.06:.1f}" fill="#FFFFFF" opacity="0.8"/>',
        ]
        return dr.pattern(size, colour, items)

    return make


def sequin_top(doll):
    def details(dr):
        neck = mirror([(450, 532), (474, 512), (488, 494, "c"), (500, 500), (482, 520), (450, 544)])
        dr.shape(neck, GOLD, outline=6, shade=None)
        for x, y in ((410, 600), (500, 640), (470, 570)):
            dr.shape(star_points(x, y, 14, 0.45), "#FFFFFF", outline=4, shade=None, smooth=False)

    return top(doll, "Sequin top", SEQUIN_TORSO, VIOLET, 0.95, pattern=sequins(VIOLET, LAVENDER), sleeve_pattern=sequins(VIOLET, LAVENDER),
               after=details, sleeve_out=8, flare=2, cuff=GOLD)


def shiny_skirt():
    dr = Drawing("Shiny mini skirt")
    body = mirror([(450, 690), (530, 686, "c"), (548, 760), (572, 880, "c"), (520, 896), (450, 900)])
    dr.shape(body, LAVENDER)
    for x0 in (360, 430, 500):
        dr.flat([(x0, 700), (x0 + 24, 700), (x0 - 10, 892), (x0 - 34, 892)], "#FFFFFF", opacity=0.45)
    band = mirror([(450, 684), (530, 680, "c"), (534, 712, "c"), (450, 716)])
    dr.shape(band, VIOLET, outline=8, shade=None)
    dr.circle(450, 700, 10, GOLD, outline=5)
    for k in range(6):
        x = 350 + k * 40
        dr.dot(x, 870 - abs(k - 2.5) * 2, 4, "#FFFFFF", opacity=0.9)
    return dr


def fringe_dress():
    dr = Drawing("Fringe dance dress")
    # the halter tie behind the neck
    dr.line([(428, 548), (424, 470), (450, 452), (476, 470), (472, 548)], "#5B4A5E", 18)
    dr.line([(428, 548), (424, 470), (450, 452), (476, 470), (472, 548)], ROSE, 10)
    body = mirror([(450, 572), (480, 548), (514, 540), (526, 556, "c"), (524, 640), (530, 760), (548, 900), (556, 980, "c"),
                   (450, 988)])
    dr.shape(body, ROSE)
    for row, y in enumerate((760, 860, 940)):
        width = 96 + row * 14 + (y - 760) * 0.15
        band = [(450 - width, y, "c"), (450 + width, y, "c"), (450 + width + 4, y + 60, "c"), (450 - width - 4, y + 60, "c")]
        dr.shape(band, BLUSH if row % 2 == 0 else GOLD, outline=6, shade=None)
        for k in range(int(2 * width / 14)):
            x = 450 - width + 7 + k * 14
            dr.line([(x, y + 14), (x + 2, y + 58)], darken(BLUSH if row % 2 == 0 else GOLD, 0.22), 3, smooth=False)
    dr.line([(390, 566), (450, 590), (510, 566)], GOLD, 6)
    return dr


def satin_jacket():
    dr = Drawing("Satin bomber")
    for side in (-1, 1):
        panel = [(450 + side * 16, 520), (450 + side * 40, 494), (450 + side * 80, 492), (450 + side * 118, 506),
                 (450 + side * 124, 560), (450 + side * 112, 640), (450 + side * 106, 710, "c"), (450 + side * 10, 716, "c")]
        dr.shape(panel if side > 0 else list(reversed(panel)), TEAL)
        rib = [(450 + side * 10, 698, "c"), (450 + side * 106, 692, "c"), (450 + side * 108, 722, "c"), (450 + side * 10, 728, "c")]
        dr.shape(rib, NAVY, outline=6, shade=None)
        for k in range(7):
            x = 450 + side * (20 + k * 13)
            dr.line([(x, 698), (x, 724)], darken(NAVY, -0.3), 2, smooth=False)
        dr.flat([(450 + side * 70, 540), (450 + side * 90, 540), (450 + side * 80, 660), (450 + side * 62, 660)], "#FFFFFF", opacity=0.3)
    collar = mirror([(450, 520), (466, 504), (490, 486, "c"), (500, 500), (476, 526), (458, 560)])
    dr.shape(collar, NAVY, outline=6, shade=None)
    sleeve = [(364 + 10, 486), (322, 494), (330, 500), arm_point(0.5, -1, 15), arm_point(0.93, -1, 12) + ("c",),
              arm_point(0.93, 1, 12) + ("c",), arm_point(0.5, 1, 15), (404, 540)]
    for pts in (sleeve, mirror_x(sleeve)):
        dr.shape(pts, TEAL)
    for side in (1, -1):
        cuff = [arm_point(0.88, -1, 11) + ("c",), arm_point(0.98, -1, 10) + ("c",), arm_point(0.98, 1, 10) + ("c",), arm_point(0.88, 1, 11) + ("c",)]
        dr.shape(cuff if side > 0 else mirror_x(cuff), NAVY, outline=6, shade=None)
    dr.shape(star_points(500, 580, 18, 0.45), GOLD, outline=5, shade=None, smooth=False)
    dr.line([(396, 606), (420, 600)], GOLD, 4)
    return dr


def platform_boots():
    dr = Drawing("Platform boots")

    def one(d, cx, side):
        shaft = mirror([(cx, 1300), (cx + 40, 1302), (cx + 42, 1420), (cx + 38, 1560), (cx + 46, 1640), (cx + 44, 1672, "c"),
                        (cx, 1676)], axis=cx)
        d.shape(shaft, PAPER)
        cuff = [(cx - 42, 1296, "c"), (cx + 42, 1296, "c"), (cx + 44, 1330, "c"), (cx - 44, 1330, "c")]
        d.shape(cuff, GOLD, outline=8, shade=None)
        sole = [(cx - 50, 1662, "c"), (cx + 50, 1662, "c"), (cx + 52, 1716, "c"), (cx - 52, 1716, "c")]
        d.shape(sole, VIOLET, outline=8, shade=None)
        d.line([(cx - 44, 1690), (cx + 44, 1690)], LAVENDER, 5, dash="8 8")
        for k in range(4):
            d.shape(star_points(cx + (-14 if k % 2 else 14), 1380 + k * 60, 10, 0.45), GOLD, outline=4, shade=None, smooth=False)
        d.line([(cx + side * 26, 1340), (cx + side * 22, 1640)], darken(PAPER, 0.2), 3, dash="4 8")

    pair(dr, one)
    return dr


def mirror_ball():
    dr = Drawing("Mirror ball")
    hx, hy = RIGHT_HAND
    cx, cy, r = 636, 1090, 74
    dr.line([(hx + 4, hy - 6), (cx, cy - r)], "#5B4A5E", 6, smooth=False)
    dr.line([(hx + 4, hy - 6), (cx, cy - r)], LAVENDER, 2, smooth=False)
    dr.shape([(cx - 12, cy - r - 16, "c"), (cx + 12, cy - r - 16, "c"), (cx + 12, cy - r + 4, "c"), (cx - 12, cy - r + 4, "c")], GOLD, outline=5, shade=None)
    dr.circle(cx, cy, r, SKY, outline=8)
    for k in range(1, 6):
        y = cy - r + k * 2 * r / 6
        half = math.sqrt(max(0.0, r * r - (y - cy) ** 2))
        dr.line([(cx - half, y), (cx, y + 4), (cx + half, y)], NAVY, 3)
    for k in range(-2, 3):
        dr.line([(cx + k * 26, cy - math.sqrt(r * r - (k * 26) ** 2)), (cx + k * 34, cy), (cx + k * 26, cy + math.sqrt(r * r - (k * 26) ** 2))], NAVY, 3)
    for (x, y) in ((cx - 30, cy - 36), (cx + 8, cy - 12), (cx - 10, cy + 28)):
        dr.flat([(x, y), (x + 20, y), (x + 20, y + 16), (x, y + 16)], "#FFFFFF", opacity=0.8, smooth=False)
    dr.flat([(cx + 20, cy + 10), (cx + 40, cy + 10), (cx + 40, cy + 28), (cx + 20, cy + 28)], LAVENDER, opacity=0.9, smooth=False)
    for (x, y, s) in ((cx + 90, cy - 70, 20), (cx - 96, cy + 40, 14), (cx + 84, cy + 60, 12)):
        dr.shape(star_points(x, y, s, 0.3, n=4), BUTTER, outline=4, shade=None, smooth=False)
    return dr


def glow_sticks():
    dr = Drawing("Glow sticks")
    hx, hy = LEFT_HAND
    for (colour, angle) in ((MINT, -26), (BLUSH, 0), (BUTTER, 26)):
        stick = [(hx - 10, hy - 130, "c"), (hx + 10, hy - 130, "c"), (hx + 10, hy + 40, "c"), (hx - 10, hy + 40, "c")]
        glow = [(hx - 22, hy - 144), (hx + 22, hy - 144), (hx + 22, hy - 40), (hx - 22, hy - 40)]
        dr.flat(transform_points(glow, rot=angle, about=(hx, hy + 20)), colour, opacity=0.45)
        dr.shape(transform_points(stick, rot=angle, about=(hx, hy + 20)), colour, outline=6)
        cap = [(hx - 11, hy + 24, "c"), (hx + 11, hy + 24, "c"), (hx + 11, hy + 44, "c"), (hx - 11, hy + 44, "c")]
        dr.shape(transform_points(cap, rot=angle, about=(hx, hy + 20)), darken(colour, 0.3), outline=5, shade=None)
    return dr


def boombox():
    dr = Drawing("Boombox")
    cx, cy = 690, 1622
    handle = [(cx - 60, cy - 62), (cx - 50, cy - 104), (cx + 50, cy - 104), (cx + 60, cy - 62)]
    dr.line(handle, INK, 18)
    dr.line(handle, LAVENDER, 9)
    body = [(cx - 96, cy - 64, "c"), (cx + 96, cy - 64, "c"), (cx + 100, cy + 64, "c"), (cx - 100, cy + 64, "c")]
    dr.shape(body, ROSE)
    for side in (-1, 1):
        dr.circle(cx + side * 58, cy + 8, 36, INK, outline=6)
        dr.circle(cx + side * 58, cy + 8, 24, LAVENDER, outline=5)
        dr.dot(cx + side * 58, cy + 8, 9, INK)
    deck = [(cx - 22, cy - 40, "c"), (cx + 22, cy - 40, "c"), (cx + 22, cy + 2, "c"), (cx - 22, cy + 2, "c")]
    dr.shape(deck, BUTTER, outline=5, shade=None)
    for ex in (-8, 8):
        dr.dot(cx + ex, cy - 19, 5, INK)
    for k in range(3):
        dr.circle(cx - 16 + k * 16, cy + 40, 6, (GOLD, TEAL, PAPER)[k], outline=4)
    for (x, y, rot) in ((cx - 70, cy - 150, -10), (cx + 40, cy - 170, 12)):
        dr.line([(x + 14, y - 30), (x + 14, y + 4)], INK, 5, smooth=False)
        dr.circle(x + 6, y + 6, 10, VIOLET, outline=5)
        dr.line([(x + 14, y - 30), (x + 30, y - 22)], INK, 5, smooth=False)
    return dr


GARMENTS = [
    {"name": "big_waves", "title": "Disco waves", "slot": "HAIR", "draw": big_waves, "lock": ("coins", 200)},
    {"name": "star_clips", "title": "Star hair clips", "slot": "HEAD", "draw": star_clips, "lock": "free"},
    {"name": "sequin_top", "title": "Sequin top", "slot": "UPPER", "draw": sequin_top, "lock": "free"},
    {"name": "shiny_skirt", "title": "Shiny mini skirt", "slot": "LOWER", "draw": shiny_skirt, "lock": ("coins", 120)},
    {"name": "fringe_dress", "title": "Fringe dance dress", "slot": "INSHIRT", "draw": fringe_dress, "lock": "ad",
     "conflicts": ["LOWER"], "dress": True},
    {"name": "satin_jacket", "title": "Satin bomber", "slot": "OUTSHIRT", "draw": satin_jacket, "lock": ("coins", 180)},
    {"name": "platform_boots", "title": "Platform boots", "slot": "SHOE", "draw": platform_boots, "lock": ("coins", 140)},
    {"name": "glow_sticks", "title": "Glow sticks", "slot": "PROP_HAND", "draw": glow_sticks, "lock": ("coins", 60),
     "conflicts": ["PROP_LEFT"]},
    {"name": "mirror_ball", "title": "Mirror ball", "slot": "PROP_RIGHT", "draw": mirror_ball, "lock": ("coins", 300)},
    {"name": "boombox", "title": "Boombox", "slot": "PROP_CENTER", "draw": boombox, "lock": ("coins", 240)},
]
