"""Garden Tea: flowers, lace and a cup of tea on the lawn."""

import math

from paper_art import Drawing, darken, mirror, mirror_x, ellipse_points, transform_points, arm_point
from sets.kit import top, pair, LEFT_HAND

CATALOG_NAME = "Garden Tea"
# Mint in its shade tone: plain mint is the snow page's.
COLOUR = "#94CAB6"

BLUSH = "#F7A8B8"
ROSE = "#E86A92"
LAVENDER = "#C9B6E4"
VIOLET = "#8E6CC4"
MINT = "#A8E6CF"
TEAL = "#3FB8AF"
BUTTER = "#FFF1A8"
GOLD = "#F5C542"
PEACH = "#FFC8A2"
SKY = "#A0D2EB"
PAPER = "#FFF8F0"
COCOA = "#4A3A4C"
INK = "#5B4A5E"


def flower(dr, cx, cy, r, petal, centre, n=5, outline=5):
    pts = []
    for i in range(n * 2):
        a = -math.pi / 2 + math.pi * i / n
        rr = r if i % 2 == 0 else r * 0.55
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    dr.shape(pts, petal, outline=outline, shade=None)
    dr.circle(cx, cy, r * 0.32, centre, outline=max(3, outline - 2))


def rose_print(colour, size=64):
    def make(dr):
        items = []
        for (x, y, r, c) in ((16, 18, 9, ROSE), (48, 48, 7, PAPER)):
            for k in range(5):
                a = -math.pi / 2 + 2 * math.pi * k / 5
                items.append(f'<circle cx="{x + r * 0.8 * math.cos(a):.1f}" cy="{y + r * 0.8 * math.sin(a):.1f}" r="{r * 0.6:.1f}" fill="{c}"/>')
            items.append(f'<circle cx="{x}" cy="{y}" r="{r * 0.4:.1f}" fill="{GOLD}"/>')
        items.append(f'<ellipse cx="34" cy="22" rx="7" ry="3.5" transform="rotate(-30 34 22)" fill="{TEAL}" opacity="0.7"/>')
        return dr.pattern(size, colour, items)

    return make


def flower_crown():
    dr = Drawing("Flower crown")
    vine = [(300, 190), (340, 150), (400, 124), (450, 118), (500, 124), (560, 150), (600, 190)]
    dr.line(vine, INK, 14)
    dr.line(vine, TEAL, 7)
    for (x, y, r) in ((318, 176, 12), (584, 176, 12), (420, 126, 10), (480, 126, 10)):
        leaf = ellipse_points(x, y, r * 1.8, r, 10)
        dr.shape(transform_points(leaf, rot=-30 if x < 450 else 30, about=(x, y)), MINT, outline=5, shade=None)
    blooms = [(330, 160, 26, BLUSH), (380, 132, 30, BUTTER), (450, 116, 34, ROSE), (520, 132, 30, LAVENDER), (572, 160, 26, BLUSH)]
    for (x, y, r, c) in blooms:
        flower(dr, x, y, r, c, GOLD if c != BUTTER else PEACH, n=5 if c != ROSE else 6, outline=6)
    return dr


def long_waves():
    front = Drawing("Long garden waves, front")
    cap = [(450, 74), (520, 66), (590, 98), (628, 166), (640, 250), (630, 340), (640, 430), (624, 520), (596, 560, "c"),
           (598, 470), (606, 380), (600, 280), (580, 200), (530, 150), (470, 120), (450, 130), (430, 120), (370, 150), (320, 200),
           (300, 280), (294, 380), (302, 470), (304, 560, "c"), (276, 520), (260, 430), (270, 340), (260, 250), (272, 166),
           (310, 98), (380, 66)]
    front.shape(cap, COCOA)
    for pts in ([(452, 80), (450, 124)], [(620, 300), (606, 400), (624, 500)], [(280, 300), (294, 400), (276, 500)]):
        front.line(pts, darken(COCOA, -0.4), 4)
    front.flat([(370, 96), (420, 80), (430, 90), (380, 110)], LAVENDER, opacity=0.6)

    back = Drawing("Long garden waves, back")
    curtain = [(450, 70), (560, 80), (640, 150), (666, 260), (670, 400), (690, 520), (676, 640), (640, 700, "c"), (600, 690),
               (560, 710), (450, 690), (340, 710), (300, 690), (260, 700, "c"), (224, 640), (210, 520), (230, 400), (234, 260),
               (260, 150), (340, 80)]
    back.shape(curtain, COCOA)
    for x in (250, 300, 600, 650):
        back.line([(x, 420), (x + (8 if x > 450 else -8), 540), (x, 660)], darken(COCOA, -0.4), 4)
    return front, back


# Fitted at the waist, then a little peplum flares over the hips.
BLOUSE = [(450, 518), (472, 506), (488, 494, "c"), (522, 498), (552, 510), (566, 536), (560, 588), (534, 636), (526, 660, "c"),
          (552, 700), (566, 728, "c"), (510, 722), (450, 726)]


def puff_blouse(doll):
    def details(dr):
        collar = [(450, 508), (476, 500), (500, 504), (512, 524), (496, 546), (470, 548), (450, 538), (430, 548), (404, 546),
                  (388, 524), (400, 504), (424, 500)]
        dr.shape(collar, PAPER, outline=6, shade=None)
        for k in range(9):
            a = math.pi * (0.1 + 0.8 * k / 8)
            dr.dot(450 + 56 * math.cos(a), 520 + 24 * math.sin(a), 3.5, BLUSH)
        bow = [(450, 548), (470, 534), (484, 540), (484, 560), (470, 566), (450, 552), (430, 566), (416, 560), (416, 540), (430, 534)]
        dr.shape(bow, ROSE, outline=5)
        for y in (600, 640, 680):
            dr.circle(450, y, 7, BLUSH, outline=4)
        dr.line([(374, 660), (450, 666), (526, 660)], BLUSH, 5)
        dr.line([(344, 716), (450, 720), (556, 716)], BLUSH, 4, dash="3 7")

    return top(doll, "Puff-sleeve blouse", BLOUSE, PAPER, 0.26, sleeve_fill=BLUSH, after=details, sleeve_out=12, flare=-2, puff=16,
               cuff=PAPER)


def ruffle_skirt():
    dr = Drawing("Tiered ruffle skirt")
    tiers = [(690, 800, 86, 104, LAVENDER), (786, 900, 100, 122, darken(LAVENDER, -0.35)), (884, 1000, 116, 142, LAVENDER)]
    for (y0, y1, w0, w1, c) in reversed(tiers):
        pts = [(450 - w0, y0, "c"), (450 + w0, y0, "c"), (450 + w1, y1, "c")]
        n = 7
        for k in range(n):
            x0 = 450 + w1 - k * 2 * w1 / n
            x1 = x0 - 2 * w1 / n
            pts.append(((x0 + x1) / 2, y1 + 14))
            pts.append((x1, y1, "c"))
        dr.shape(pts, c)
    band = mirror([(450, 684), (530, 680, "c"), (532, 710, "c"), (450, 714)])
    dr.shape(band, VIOLET, outline=8, shade=None)
    flower(dr, 510, 700, 18, BLUSH, GOLD, outline=5)
    return dr


def tea_dress():
    dr = Drawing("Rose tea dress")
    for side in (-1, 1):
        strap = [(450 + side * 58, 486, "c"), (450 + side * 74, 486, "c"), (450 + side * 76, 548, "c"), (450 + side * 58, 548, "c")]
        dr.shape(strap, BLUSH, outline=8, shade=None)
    body = [(450, 560), (480, 540), (518, 536), (530, 556, "c"), (524, 620), (516, 660, "c"), (556, 800), (600, 1000), (618, 1130, "c")]
    n = 8
    for k in range(n):
        x0 = 618 - k * 336 / n
        x1 = x0 - 336 / n
        body.append(((x0 + x1) / 2, 1156))
        body.append((x1, 1130, "c"))
    body += [(300, 1000), (344, 800), (384, 660, "c"), (376, 620), (370, 556, "c"), (382, 536), (420, 540)]
    dr.shape(body, rose_print(BLUSH)(dr))
    belt = mirror([(450, 650), (518, 646, "c"), (522, 676, "c"), (450, 682)])
    dr.shape(belt, TEAL, outline=8, shade=None)
    flower(dr, 486, 664, 22, PAPER, GOLD, outline=5)
    dr.line([(294, 1120), (450, 1136), (606, 1120)], PAPER, 4, dash="3 8")
    return dr


def cropped_cardigan():
    dr = Drawing("Cropped cardigan")
    for side in (-1, 1):
        panel = [(450 + side * 14, 540), (450 + side * 36, 496), (450 + side * 76, 490), (450 + side * 116, 504),
                 (450 + side * 120, 560), (450 + side * 110, 630, "c"), (450 + side * 20, 640, "c")]
        dr.shape(panel if side > 0 else list(reversed(panel)), MINT)
        rib = [(450 + side * 18, 620, "c"), (450 + side * 110, 612, "c"), (450 + side * 112, 640, "c"), (450 + side * 20, 646, "c")]
        dr.shape(rib, darken(MINT, 0.12), outline=6, shade=None)
        for k in range(7):
            x = 450 + side * (26 + k * 13)
            dr.line([(x, 620), (x, 642)], darken(MINT, 0.3), 2, smooth=False)
    for y in (556, 590):
        dr.circle(474, y, 8, PAPER, outline=4)
    sleeve = [(372, 486), (326, 498), arm_point(0.5, -1, 14), arm_point(0.92, -1, 12) + ("c",), arm_point(0.92, 1, 12) + ("c",),
              arm_point(0.5, 1, 14), (408, 540)]
    for pts in (sleeve, mirror_x(sleeve)):
        dr.shape(pts, MINT)
    for side in (1, -1):
        cuff = [arm_point(0.86, -1, 12) + ("c",), arm_point(0.96, -1, 11) + ("c",), arm_point(0.96, 1, 11) + ("c",), arm_point(0.86, 1, 12) + ("c",)]
        dr.shape(cuff if side > 0 else mirror_x(cuff), darken(MINT, 0.12), outline=6, shade=None)
    flower(dr, 420, 560, 14, BLUSH, GOLD, outline=4)
    return dr


def ballet_flats():
    dr = Drawing("Bow ballet flats")

    def one(d, cx, side):
        shoe = mirror([(cx, 1626), (cx + 30, 1628), (cx + 38, 1660), (cx + 36, 1698, "c"), (cx, 1704)], axis=cx)
        d.shape(shoe, ROSE)
        opening = mirror([(cx, 1636), (cx + 22, 1638), (cx + 26, 1650), (cx, 1652)], axis=cx)
        d.flat(opening, darken(ROSE, 0.25))
        bow = [(cx, 1642), (cx + 18, 1630), (cx + 26, 1640), (cx + 20, 1654), (cx, 1646), (cx - 20, 1654), (cx - 26, 1640), (cx - 18, 1630)]
        d.shape(bow, BLUSH, outline=5, shade=None)
        d.circle(cx, 1643, 5, PAPER, outline=3)

    pair(dr, one)
    return dr


def teacup():
    dr = Drawing("Teacup and saucer")
    hx, hy = LEFT_HAND
    saucer = ellipse_points(hx, hy + 14, 70, 16, 14)
    dr.shape(saucer, PAPER, outline=7, shade="bottom")
    cup = [(hx - 50, hy - 56, "c"), (hx + 50, hy - 56, "c"), (hx + 44, hy - 10), (hx + 20, hy + 10, "c"), (hx - 20, hy + 10, "c"), (hx - 44, hy - 10)]
    dr.line([(hx + 46, hy - 46), (hx + 74, hy - 40), (hx + 70, hy - 14), (hx + 40, hy - 16)], INK, 16)
    dr.line([(hx + 46, hy - 46), (hx + 74, hy - 40), (hx + 70, hy - 14), (hx + 40, hy - 16)], PAPER, 8)
    dr.shape(cup, PAPER)
    dr.flat(ellipse_points(hx, hy - 54, 46, 8, 12), "#C88A5A")
    flower(dr, hx - 10, hy - 26, 14, BLUSH, GOLD, outline=4)
    dr.line([(hx - 44, hy - 44), (hx + 44, hy - 44)], GOLD, 3)
    for dx in (-14, 10):
        dr.line([(hx + dx, hy - 74), (hx + dx + 10, hy - 96), (hx + dx, hy - 118)], darken(PAPER, 0.2), 5)
    return dr


def watering_can():
    dr = Drawing("Watering can")
    cx, cy = 690, 1610
    spout = [(cx + 52, cy - 10), (cx + 120, cy - 80), (cx + 132, cy - 70), (cx + 64, cy + 16)]
    dr.shape(spout, TEAL, outline=8, shade=None)
    rose = [(cx + 116, cy - 96, "c"), (cx + 150, cy - 84, "c"), (cx + 140, cy - 58, "c"), (cx + 108, cy - 72, "c")]
    dr.shape(rose, darken(TEAL, 0.15), outline=7, shade=None)
    handle = [(cx - 40, cy - 64), (cx - 10, cy - 112), (cx + 30, cy - 112), (cx + 50, cy - 64)]
    dr.line(handle, INK, 20)
    dr.line(handle, TEAL, 11)
    body = [(cx - 62, cy - 70, "c"), (cx + 62, cy - 70, "c"), (cx + 66, cy + 72, "c"), (cx - 66, cy + 72, "c")]
    dr.shape(body, MINT)
    dr.shape([(cx - 66, cy - 76, "c"), (cx + 66, cy - 76, "c"), (cx + 64, cy - 56, "c"), (cx - 64, cy - 56, "c")], TEAL, outline=6, shade=None)
    flower(dr, cx - 6, cy + 6, 26, BLUSH, GOLD, outline=5)
    flower(dr, cx + 30, cy + 40, 14, BUTTER, ROSE, outline=4)
    for k in range(3):
        dr.line([(cx + 150 + k * 6, cy - 50 + k * 10), (cx + 156 + k * 8, cy - 30 + k * 14)], SKY, 5)
    return dr


GARMENTS = [
    {"name": "long_waves", "title": "Long garden waves", "slot": "HAIR", "draw": long_waves, "two_part": True, "lock": ("coins", 150)},
    {"name": "flower_crown", "title": "Flower crown", "slot": "HEAD", "draw": flower_crown, "lock": "free"},
    {"name": "puff_blouse", "title": "Puff-sleeve blouse", "slot": "UPPER", "draw": puff_blouse, "lock": "free"},
    {"name": "ruffle_skirt", "title": "Tiered ruffle skirt", "slot": "LOWER", "draw": ruffle_skirt, "lock": ("coins", 90)},
    {"name": "tea_dress", "title": "Rose tea dress", "slot": "INSHIRT", "draw": tea_dress, "lock": ("coins", 260),
     "conflicts": ["LOWER"], "dress": True},
    {"name": "cropped_cardigan", "title": "Cropped cardigan", "slot": "OUTSHIRT", "draw": cropped_cardigan, "lock": ("coins", 130)},
    {"name": "ballet_flats", "title": "Bow ballet flats", "slot": "SHOE", "draw": ballet_flats, "lock": "free"},
    {"name": "teacup", "title": "Teacup and saucer", "slot": "PROP_HAND", "draw": teacup, "lock": ("coins", 50), "conflicts": ["PROP_LEFT"]},
    {"name": "watering_can", "title": "Watering can", "slot": "PROP_CENTER", "draw": watering_can, "lock": "ad"},
]
