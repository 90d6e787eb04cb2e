"""Explorer: field clothes and tools for finding things out."""

from paper_art import Drawing, darken, mirror, ellipse_points, star_points
from sets.kit import top, pair, LEFT_HAND, RIGHT_HAND

CATALOG_NAME = "Explorer"
COLOUR = "#D9B98C"

KRAFT = "#D9B98C"
CHESTNUT = "#A0643F"
PEACH = "#FFC8A2"
TEAL = "#3FB8AF"
MINT = "#A8E6CF"
NAVY = "#3D5A80"
GOLD = "#F5C542"
ROSE = "#E86A92"
SKY = "#A0D2EB"
PAPER = "#FFF8F0"
BUTTER = "#FFF1A8"
INK = "#5B4A5E"


def side_braid():
    dr = Drawing("Side braid")
    cap = [(430, 64), (520, 66), (590, 100), (628, 170), (636, 250), (630, 330), (612, 360, "c"), (598, 300), (588, 220),
           (556, 176), (500, 168), (452, 150), (400, 176), (346, 200), (312, 240), (302, 300), (296, 360, "c"), (276, 350),
           (266, 260), (276, 170), (318, 104), (370, 74)]
    dr.shape(cap, CHESTNUT)
    dr.line([(452, 70), (452, 146)], darken(CHESTNUT, 0.22), 4)
    dr.flat([(380, 96), (430, 80), (440, 92), (392, 112)], "#FFFFFF", opacity=0.35)
    # plaits down the right shoulder, in front of the body
    y = 330
    for k in range(6):
        cx = 626 - k * 4
        lobe = ellipse_points(cx, y + 34, 34 - k * 1.5, 38, 12)
        dr.shape(lobe, CHESTNUT, outline=8)
        dr.line([(cx - 20, y + 20), (cx + 8, y + 44)], darken(CHESTNUT, 0.22), 4)
        y += 56
    dr.shape([(598, y + 6, "c"), (628, y + 6, "c"), (630, y + 28, "c"), (596, y + 28, "c")], TEAL, outline=6, shade=None)
    tuft = [(600, y + 28), (630, y + 28), (640, y + 70), (612, y + 84, "c"), (590, y + 66)]
    dr.shape(tuft, CHESTNUT, outline=8)
    return dr


def safari_hat():
    dr = Drawing("Safari hat")
    brim = mirror([(450, 150), (560, 150), (640, 176), (670, 210, "c"), (600, 222), (450, 218)])
    dr.shape(brim, KRAFT)
    crown = mirror([(450, 44), (516, 48), (568, 84), (584, 140), (586, 192, "c"), (450, 200)])
    dr.shape(crown, KRAFT)
    band = mirror([(450, 160), (584, 156, "c"), (586, 194, "c"), (450, 200)])
    dr.shape(band, TEAL, outline=8, shade=None)
    dr.line([(450, 50), (450, 156)], darken(KRAFT, 0.22), 3)
    dr.line([(386, 62), (364, 150)], darken(KRAFT, 0.22), 3)
    dr.line([(514, 62), (536, 150)], darken(KRAFT, 0.22), 3)
    dr.line(mirror([(450, 212), (560, 206), (640, 210)]), darken(KRAFT, 0.3), 3, dash="9 8")
    leaf = [(540, 150), (576, 120), (606, 118, "c"), (590, 150), (556, 168)]
    dr.shape(leaf, MINT, outline=5, shade=None)
    return dr


FIELD_SHIRT = [(450, 518), (470, 506), (488, 494, "c"), (522, 498), (552, 510), (566, 536), (564, 592), (548, 636),
               (536, 680), (542, 716, "c"), (450, 724)]


def field_shirt(doll):
    def details(dr):
        for side in (-1, 1):
            collar = [(450 + side * 34, 492), (450 + side * 58, 498), (450 + side * 48, 540, "c"), (450 + side * 6, 556, "c"), (450 + side * 4, 530)]
            dr.shape(collar if side > 0 else list(reversed(collar)), darken(KRAFT, 0.12), outline=6, shade=None)
            pocket = [(450 + side * 36, 580, "c"), (450 + side * 80, 580, "c"), (450 + side * 80, 630, "c"), (450 + side * 58, 640), (450 + side * 36, 630, "c")]
            dr.shape(pocket, KRAFT, outline=6, shade=None)
            flap = [(450 + side * 34, 574, "c"), (450 + side * 82, 574, "c"), (450 + side * 82, 592, "c"), (450 + side * 34, 592, "c")]
            dr.shape(flap, darken(KRAFT, 0.12), outline=5, shade=None)
        dr.line([(450, 548), (450, 720)], darken(KRAFT, 0.25), 4)
        for y in (570, 620, 670):
            dr.circle(462, y, 7, PAPER, outline=4)
        dr.shape(star_points(390, 660, 12, 0.45), GOLD, outline=4, shade=None, smooth=False)

    return top(doll, "Field shirt", FIELD_SHIRT, KRAFT, 0.46, after=details, sleeve_out=10, flare=6, cuff=darken(KRAFT, 0.12))


def cargo_shorts():
    dr = Drawing("Cargo shorts")
    body = mirror([(450, 694), (534, 690, "c"), (546, 780), (556, 900, "c"), (470, 906, "c"), (450, 850)])
    dr.shape(body, TEAL)
    band = mirror([(450, 688), (534, 684, "c"), (536, 714, "c"), (450, 718)])
    dr.shape(band, darken(TEAL, 0.18), outline=8, shade=None)
    for side in (-1, 1):
        pocket = [(450 + side * 62, 790, "c"), (450 + side * 108, 790, "c"), (450 + side * 110, 858, "c"), (450 + side * 64, 860, "c")]
        dr.shape(pocket, darken(TEAL, 0.1), outline=6, shade=None)
        flap = [(450 + side * 60, 782, "c"), (450 + side * 110, 782, "c"), (450 + side * 110, 804, "c"), (450 + side * 60, 804, "c")]
        dr.shape(flap, darken(TEAL, 0.2), outline=5, shade=None)
        dr.circle(450 + side * 85, 796, 5, GOLD, outline=3)
    dr.shape([(440, 690, "c"), (460, 690, "c"), (460, 716, "c"), (440, 716, "c")], KRAFT, outline=5, shade=None)
    dr.line([(450, 718), (450, 840)], darken(TEAL, 0.3), 3)
    return dr


def pocket_vest():
    dr = Drawing("Pocket vest")
    for side in (-1, 1):
        panel = [(450 + side * 12, 540), (450 + side * 40, 498), (450 + side * 60, 494), (450 + side * 70, 540),
                 (450 + side * 94, 560), (450 + side * 98, 640), (450 + side * 96, 720, "c"), (450 + side * 10, 724, "c")]
        dr.shape(panel if side > 0 else list(reversed(panel)), NAVY)
        for (y0, w) in ((590, 44), (660, 52)):
            pocket = [(450 + side * 24, y0, "c"), (450 + side * (24 + w), y0, "c"), (450 + side * (24 + w), y0 + 44, "c"), (450 + side * 24, y0 + 44, "c")]
            dr.shape(pocket, darken(NAVY, -0.25), outline=5, shade=None)
            dr.line([(450 + side * 26, y0 + 12), (450 + side * (22 + w), y0 + 12)], GOLD, 3, dash="5 5")
    for y in (580, 640, 700):
        dr.circle(462, y, 6, GOLD, outline=3)
    badge = ellipse_points(406, 560, 16, 16, 10)
    dr.shape(badge, GOLD, outline=4, shade=None)
    dr.shape(star_points(406, 560, 9, 0.45), ROSE, outline=0, shade=None, smooth=False)
    return dr


def hiking_boots():
    dr = Drawing("Hiking boots")

    def one(d, cx, side):
        sock = [(cx - 36, 1488, "c"), (cx + 36, 1488, "c"), (cx + 38, 1526, "c"), (cx - 38, 1526, "c")]
        d.shape(sock, ROSE, outline=6, shade=None)
        d.line([(cx - 34, 1502), (cx + 34, 1502)], PAPER, 4)
        boot = mirror([(cx, 1518), (cx + 42, 1520, "c"), (cx + 46, 1600), (cx + 50, 1672), (cx + 46, 1696, "c"), (cx, 1700)], axis=cx)
        d.shape(boot, CHESTNUT)
        tongue = [(cx - 16, 1520, "c"), (cx + 16, 1520, "c"), (cx + 14, 1640, "c"), (cx - 14, 1640, "c")]
        d.shape(tongue, KRAFT, outline=5, shade=None)
        for k in range(4):
            y = 1544 + k * 24
            d.line([(cx - 18, y), (cx + 18, y + 10)], ROSE, 4)
            d.line([(cx + 18, y), (cx - 18, y + 10)], ROSE, 4)
        sole = [(cx - 52, 1680, "c"), (cx + 52, 1680, "c"), (cx + 54, 1714, "c"), (cx - 54, 1714, "c")]
        d.shape(sole, INK, outline=6, shade=None)
        for k in range(5):
            d.line([(cx - 40 + k * 20, 1704), (cx - 34 + k * 20, 1712)], darken(KRAFT, 0.2), 3, smooth=False)

    pair(dr, one)
    return dr


def magnifier():
    dr = Drawing("Magnifying glass")
    hx, hy = LEFT_HAND
    handle = [(hx - 12, hy - 40, "c"), (hx + 12, hy - 40, "c"), (hx + 14, hy + 60, "c"), (hx - 14, hy + 60, "c")]
    dr.shape(handle, CHESTNUT, outline=8)
    dr.shape([(hx - 16, hy - 56, "c"), (hx + 16, hy - 56, "c"), (hx + 16, hy - 36, "c"), (hx - 16, hy - 36, "c")], GOLD, outline=6, shade=None)
    cy = hy - 120
    dr.circle(hx, cy, 64, GOLD, outline=8)
    dr.circle(hx, cy, 48, SKY, outline=6)
    dr.flat([(hx - 30, cy - 20), (hx - 16, cy - 36), (hx - 6, cy - 32), (hx - 22, cy - 12)], "#FFFFFF", opacity=0.8)
    dr.flat([(hx + 16, cy + 18), (hx + 24, cy + 10), (hx + 28, cy + 14), (hx + 20, cy + 24)], "#FFFFFF", opacity=0.6)
    return dr


def treasure_map():
    dr = Drawing("Treasure map")
    hx, hy = RIGHT_HAND
    sheet = [(hx - 10, hy - 150, "c"), (hx + 80, hy - 168), (hx + 176, hy - 164, "c"), (hx + 186, hy - 50), (hx + 182, hy + 10, "c"),
             (hx + 90, hy + 26), (hx + 4, hy + 20, "c"), (hx - 8, hy - 60)]
    dr.shape(sheet, BUTTER)
    for x in (hx + 58, hx + 120):
        dr.line([(x, hy - 160), (x + 6, hy + 22)], darken(BUTTER, 0.2), 3, smooth=False)
    path = [(hx + 16, hy - 10), (hx + 50, hy - 40), (hx + 96, hy - 30), (hx + 120, hy - 80), (hx + 150, hy - 120)]
    dr.line(path, ROSE, 5, dash="10 9")
    dr.line([(hx + 140, hy - 134), (hx + 164, hy - 110)], ROSE, 7)
    dr.line([(hx + 164, hy - 134), (hx + 140, hy - 110)], ROSE, 7)
    island = ellipse_points(hx + 50, hy - 110, 30, 18, 10)
    dr.shape(island, MINT, outline=4, shade=None)
    roll = [(hx - 18, hy - 160, "c"), (hx + 6, hy - 160, "c"), (hx + 16, hy + 30, "c"), (hx - 8, hy + 30, "c")]
    dr.shape(roll, darken(BUTTER, 0.1), outline=6, shade=None)
    return dr


def binoculars():
    dr = Drawing("Binoculars")
    hx, hy = LEFT_HAND
    strap = [(hx - 50, 1010), (hx - 30, 940), (hx, 906), (hx + 30, 940), (hx + 50, 1010)]
    dr.line(strap, INK, 12)
    dr.line(strap, ROSE, 5)
    for side in (-1, 1):
        barrel = [(hx + side * 58, 1000, "c"), (hx + side * 8, 1000, "c"), (hx + side * 4, 1110, "c"), (hx + side * 64, 1110, "c")]
        dr.shape(barrel if side > 0 else list(reversed(barrel)), NAVY)
        lens_y = 1118
        dr.shape(ellipse_points(hx + side * 34, lens_y, 34, 14, 12), SKY, outline=6, shade=None)
        dr.flat(ellipse_points(hx + side * 28, lens_y - 2, 12, 5, 8), "#FFFFFF", opacity=0.8)
        dr.line([(hx + side * 10, 1030), (hx + side * 58, 1030)], darken(NAVY, -0.4), 3, smooth=False)
    dr.shape([(hx - 12, 1030, "c"), (hx + 12, 1030, "c"), (hx + 12, 1070, "c"), (hx - 12, 1070, "c")], GOLD, outline=6, shade=None)
    return dr


def lantern():
    dr = Drawing("Camping lantern")
    cx = 690
    ring = [(cx - 30, 1500), (cx - 26, 1460), (cx, 1446), (cx + 26, 1460), (cx + 30, 1500)]
    dr.line(ring, INK, 14)
    dr.line(ring, GOLD, 6)
    cap = [(cx - 50, 1500, "c"), (cx + 50, 1500, "c"), (cx + 40, 1530, "c"), (cx - 40, 1530, "c")]
    dr.shape(cap, TEAL, outline=8)
    glass = [(cx - 40, 1530, "c"), (cx + 40, 1530, "c"), (cx + 44, 1640, "c"), (cx - 44, 1640, "c")]
    dr.shape(glass, BUTTER, shade=None)
    dr.flat(ellipse_points(cx, 1592, 30, 40, 12), "#FFFFFF", opacity=0.6)
    flame = [(cx, 1560), (cx + 18, 1590), (cx + 14, 1616), (cx, 1624, "c"), (cx - 14, 1616), (cx - 18, 1590)]
    dr.shape(flame, GOLD, outline=5, shade=None)
    dr.flat([(cx, 1584), (cx + 8, 1602), (cx, 1614), (cx - 8, 1602)], ROSE, opacity=0.8)
    for x in (cx - 26, cx + 26):
        dr.line([(x, 1534), (x + (2 if x > cx else -2), 1636)], TEAL, 5, smooth=False)
    base = [(cx - 56, 1636, "c"), (cx + 56, 1636, "c"), (cx + 60, 1680, "c"), (cx - 60, 1680, "c")]
    dr.shape(base, TEAL, outline=8)
    dr.circle(cx + 30, 1658, 7, GOLD, outline=4)
    return dr


GARMENTS = [
    {"name": "side_braid", "title": "Side braid", "slot": "HAIR", "draw": side_braid, "lock": ("coins", 120)},
    {"name": "safari_hat", "title": "Safari hat", "slot": "HEAD", "draw": safari_hat, "lock": "free"},
    {"name": "field_shirt", "title": "Field shirt", "slot": "UPPER", "draw": field_shirt, "lock": "free"},
    {"name": "cargo_shorts", "title": "Cargo shorts", "slot": "LOWER", "draw": cargo_shorts, "lock": ("coins", 90)},
    {"name": "pocket_vest", "title": "Pocket vest", "slot": "OUTSHIRT", "draw": pocket_vest, "lock": ("coins", 160)},
    {"name": "magnifier", "title": "Magnifying glass", "slot": "PROP_HAND", "draw": magnifier, "lock": ("coins", 50),
     "conflicts": ["PROP_LEFT"]},
    {"name": "hiking_boots", "title": "Hiking boots", "slot": "SHOE", "draw": hiking_boots, "lock": ("coins", 140)},
    {"name": "binoculars", "title": "Binoculars", "slot": "PROP_LEFT", "draw": binoculars, "lock": "ad", "conflicts": ["PROP_HAND"]},
    {"name": "treasure_map", "title": "Treasure map", "slot": "PROP_RIGHT", "draw": treasure_map, "lock": ("coins", 70)},
    {"name": "lantern", "title": "Camping lantern", "slot": "PROP_CENTER", "draw": lantern, "lock": ("coins", 110)},
]
