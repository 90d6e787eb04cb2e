"""Sunny Stroll: a walk in the sunshine."""

import math

from paper_art import Drawing, darken, mirror, ellipse_points, star_points, transform_points
from sets.kit import top, pair, LEFT_HAND, RIGHT_HAND, EYE_Y, EYES_X

CATALOG_NAME = "Sunny Stroll"
COLOUR = "#D99A1E"

CHESTNUT = "#A0643F"
ROSE = "#E86A92"
BLUSH = "#F7A8B8"
BUTTER = "#FFF1A8"
GOLD = "#F5C542"
MINT = "#A8E6CF"
TEAL = "#3FB8AF"
SKY = "#A0D2EB"
PAPER = "#FFF8F0"
NAVY = "#3D5A80"
PEACH = "#FFC8A2"


def ponytail():
    front = Drawing("High ponytail, front")
    cap = [(450, 62), (520, 66), (584, 98), (624, 160), (636, 236), (630, 318), (616, 352, "c"), (598, 340, "c"),
           (594, 262), (578, 196), (540, 164), (490, 150), (450, 158), (404, 172), (360, 196), (318, 236),
           (302, 290), (300, 350, "c"), (282, 352, "c"), (266, 300), (268, 220), (298, 140), (350, 88), (400, 68)]
    front.shape(cap, CHESTNUT)
    front.line([(360, 100), (420, 84), (470, 80)], darken(CHESTNUT, 0.22), 4)
    front.line([(560, 110), (598, 160), (612, 230)], darken(CHESTNUT, 0.22), 4)
    front.flat([(392, 96), (440, 82), (470, 86), (430, 100), (398, 108)], "#FFFFFF", opacity=0.35)
    # the scrunchie at the crown
    scr = [(450, 40), (486, 34), (506, 52), (500, 76), (470, 84), (430, 84), (400, 76), (394, 52), (414, 34)]
    front.shape(scr, ROSE, outline=8)
    for x in (418, 450, 482):
        front.line([(x, 44), (x + 4, 78)], darken(ROSE, 0.22), 3)

    back = Drawing("High ponytail, back")
    tail = [(470, 40), (540, 22), (612, 40), (662, 96), (682, 190), (676, 300), (654, 420), (624, 520), (598, 560, "c"),
            (590, 520), (604, 420), (612, 320), (606, 220), (584, 140), (540, 88), (492, 74)]
    back.shape(tail, CHESTNUT)
    for pts in ([(560, 60), (626, 120), (646, 250), (630, 400)], [(600, 90), (640, 200), (626, 380), (606, 500)]):
        back.line(pts, darken(CHESTNUT, 0.22), 4)
    # hair behind the head so no gap shows under the cap
    back.shape(ellipse_points(450, 240, 178, 170, 16), CHESTNUT, shade="bottom")
    return front, back


def sunglasses():
    dr = Drawing("Heart sunglasses")
    y = EYE_Y + 6
    for cx in EYES_X:
        heart = [(cx, y - 24), (cx + 22, y - 50), (cx + 52, y - 46), (cx + 62, y - 16), (cx + 44, y + 24), (cx, y + 54, "c"),
                 (cx - 44, y + 24), (cx - 62, y - 16), (cx - 52, y - 46), (cx - 22, y - 50)]
        dr.shape(heart, "#5B4A5E", outline=12, shade=None)
        lens = transform_points(heart, sx=0.78, sy=0.78, about=(cx, y))
        dr.shape(lens, ROSE, outline=0, shade="right")
        dr.flat([(cx - 34, y - 22), (cx - 22, y - 34), (cx - 12, y - 30), (cx - 26, y - 10)], "#FFFFFF", opacity=0.7)
    dr.line([(EYES_X[0] + 52, y - 26), (450, y - 36), (EYES_X[1] - 52, y - 26)], "#5B4A5E", 12)
    dr.line([(EYES_X[0] + 52, y - 26), (450, y - 36), (EYES_X[1] - 52, y - 26)], GOLD, 6)
    for side in (-1, 1):
        x0 = EYES_X[0] - 60 if side < 0 else EYES_X[1] + 60
        dr.line([(x0, y - 30), (x0 + 44 * side, y - 36)], "#5B4A5E", 12)
        dr.line([(x0, y - 30), (x0 + 44 * side, y - 36)], GOLD, 6)
    return dr


TEE_TORSO = [(450, 516), (474, 510), (490, 494, "c"), (520, 498), (550, 510), (566, 534), (564, 584), (546, 626),
             (530, 668), (538, 708, "c"), (450, 716)]


def sun_print(dr, cx, cy, r):
    rays = star_points(cx, cy, r * 1.7, inner=0.62, n=10)
    dr.shape(rays, "#F5C542", outline=6, shade=None)
    dr.circle(cx, cy, r, "#FFF1A8", outline=6)
    dr.dot(cx - r * 0.35, cy - r * 0.1, r * 0.1, "#5B4A5E")
    dr.dot(cx + r * 0.35, cy - r * 0.1, r * 0.1, "#5B4A5E")
    dr.line([(cx - r * 0.35, cy + r * 0.3), (cx, cy + r * 0.5), (cx + r * 0.35, cy + r * 0.3)], "#5B4A5E", 3)


def tee(doll):
    def details(dr):
        dr.shape(mirror([(450, 530), (478, 510), (490, 494, "c"), (472, 500), (450, 512)]), ROSE, outline=6, shade=None)
        sun_print(dr, 450, 600, 30)
        hem = mirror([(450, 700), (536, 692, "c"), (538, 708, "c"), (450, 716)])
        dr.shape(hem, ROSE, outline=6, shade=None)

    return top(doll, "Sunshine tee", TEE_TORSO, PAPER, 0.3, sleeve_fill=BUTTER, after=details, flare=4, cuff=ROSE)


def lemon_skirt():
    dr = Drawing("Lemon skirt")

    def lemons(d):
        items = []
        for (x, y, a) in ((12, 14, 20), (42, 44, -30)):
            items.append(f'<ellipse cx="{x}" cy="{y}" rx="9" ry="6.5" transform="rotate({a} {x} {y})" fill="{GOLD}"/>')
            items.append(f'<path d="M{x + 2} {y - 7} q6 -5 10 -2 q-4 4 -10 2Z" fill="{TEAL}"/>')
        return d.pattern(60, MINT, items)

    body = mirror([(450, 694), (528, 690, "c"), (544, 744), (572, 860), (598, 950, "c"), (520, 962), (450, 966)])
    dr.shape(body, lemons(dr))
    for x in (400, 500):
        dr.line([(x, 720), (x + (x - 450) * 0.9, 950)], darken(MINT, 0.3), 4)
    band = mirror([(450, 688), (530, 684, "c"), (534, 716, "c"), (450, 720)])
    dr.shape(band, TEAL, outline=8, shade=None)
    dr.line([(316, 934), (450, 944), (584, 934)], PAPER, 5, dash="10 9")
    return dr


def sun_dress():
    dr = Drawing("Sunflower sun dress")
    for side in (-1, 1):
        strap = [(450 + side * 60, 484), (450 + side * 72, 484), (450 + side * 70, 546), (450 + side * 56, 546)]
        dr.shape([strap[0] + ("c",), strap[1] + ("c",), strap[2] + ("c",), strap[3] + ("c",)], GOLD, outline=8, shade=None)

    def flowers(d):
        items = []
        for (x, y, r) in ((16, 18, 8), (50, 52, 6)):
            for k in range(8):
                a = k * math.pi / 4
                items.append(f'<circle cx="{x + r * 0.9 * math.cos(a):.1f}" cy="{y + r * 0.9 * math.sin(a):.1f}" r="{r * 0.55:.1f}" fill="{GOLD}"/>')
            items.append(f'<circle cx="{x}" cy="{y}" r="{r * 0.55:.1f}" fill="#A0643F"/>')
        return d.pattern(68, BUTTER, items)

    body = mirror([(450, 548), (482, 532), (514, 530), (526, 546, "c"), (522, 604), (514, 654, "c"), (548, 770), (586, 960),
                   (604, 1036, "c"), (520, 1050), (450, 1054)])
    dr.shape(body, flowers(dr))
    bodice = mirror([(450, 548), (482, 532), (514, 530), (526, 546, "c"), (522, 604), (514, 654, "c"), (450, 660)])
    dr.shape(bodice, GOLD, outline=8)
    dr.line([(404, 560), (404, 640)], darken(GOLD, 0.22), 3, dash="8 7")
    dr.line([(496, 560), (496, 640)], darken(GOLD, 0.22), 3, dash="8 7")
    sash = mirror([(450, 650), (518, 646, "c"), (520, 676, "c"), (450, 682)])
    dr.shape(sash, ROSE, outline=8, shade=None)
    bow = [(450, 664), (480, 640), (500, 650), (500, 680), (480, 690), (450, 668), (420, 690), (400, 680), (400, 650), (420, 640)]
    dr.shape(bow, ROSE, outline=6)
    dr.circle(450, 666, 10, darken(ROSE, 0.12), outline=5)
    for x, y in ((350, 1020), (410, 1034), (470, 1036), (530, 1030)):
        dr.line([(x, y), (x + 30, y + 2)], PAPER, 4)
    return dr


def sneakers():
    dr = Drawing("Canvas sneakers")

    def one(d, cx, side):
        sock = [(cx - 30, 1540, "c"), (cx + 30, 1540, "c"), (cx + 32, 1584), (cx - 32, 1584)]
        d.shape(sock, PAPER, outline=8, shade=None)
        d.line([(cx - 28, 1552), (cx + 28, 1552)], BLUSH, 4)
        shoe = mirror([(cx, 1576), (cx + 30, 1578), (cx + 40, 1620), (cx + 42, 1670), (cx + 34, 1700, "c"), (cx, 1704)], axis=cx)
        d.shape(shoe, ROSE)
        toe = mirror([(cx, 1650), (cx + 30, 1652), (cx + 38, 1676), (cx + 32, 1694), (cx, 1698)], axis=cx)
        d.shape(toe, PAPER, outline=6, shade=None)
        sole = [(cx - 42, 1686, "c"), (cx + 42, 1686, "c"), (cx + 40, 1712, "c"), (cx - 40, 1712, "c")]
        d.shape(sole, PAPER, outline=8, shade=None)
        d.line([(cx - 36, 1699), (cx + 36, 1699)], SKY, 4)
        for k in range(3):
            y = 1594 + k * 16
            d.line([(cx - 16, y), (cx + 16, y + 10)], PAPER, 5)
            d.line([(cx + 16, y), (cx - 16, y + 10)], PAPER, 5)

    pair(dr, one)
    return dr


def tote():
    dr = Drawing("Canvas tote")
    hx, hy = LEFT_HAND
    for dx in (-34, 34):
        dr.line([(hx + dx, 990), (hx + dx * 0.4, 930), (hx, 902)], "#5B4A5E", 16, smooth=True)
        dr.line([(hx + dx, 990), (hx + dx * 0.4, 930), (hx, 902)], "#D9B98C", 9, smooth=True)
    bag = [(hx - 84, 984, "c"), (hx + 84, 984, "c"), (hx + 96, 1146, "c"), (hx - 96, 1146, "c")]
    dr.shape(bag, PAPER)
    dr.shape([(hx - 84, 984, "c"), (hx + 84, 984, "c"), (hx + 86, 1006, "c"), (hx - 86, 1006, "c")], "#D9B98C", outline=6, shade=None)
    lemon = ellipse_points(hx, 1080, 40, 30, 14)
    dr.shape(transform_points(lemon, rot=-20, about=(hx, 1080)), GOLD, outline=6)
    dr.shape([(hx + 18, 1046), (hx + 44, 1030), (hx + 56, 1040), (hx + 30, 1056)], TEAL, outline=5, shade=None)
    dr.line([(hx - 20, 1070), (hx + 14, 1094)], darken(GOLD, 0.22), 3)
    dr.line([(hx - 80, 1130), (hx + 80, 1130)], "#D9B98C", 4, dash="9 8")
    return dr


def parasol():
    dr = Drawing("Lace parasol")
    cx, top_y, rim = 652, 22, 190
    hx, hy = RIGHT_HAND
    dr.line([(cx, top_y + 20), (hx + 6, hy - 10)], "#5B4A5E", 14, smooth=False)
    dr.line([(cx, top_y + 20), (hx + 6, hy - 10)], "#D9B98C", 7, smooth=False)
    hook = [(hx + 6, hy - 10), (hx + 4, hy + 30), (hx - 14, hy + 46), (hx - 30, hy + 34)]
    dr.line(hook, "#5B4A5E", 16)
    dr.line(hook, ROSE, 9)
    canopy = [(cx, top_y), (cx + 110, top_y + 40), (cx + 178, rim - 50), (cx + 190, rim, "c")]
    scallops = []
    n = 6
    for k in range(n):
        x0 = cx + 190 - k * 380 / n
        x1 = x0 - 380 / n
        scallops.append(((x0 + x1) / 2, rim + 22))
        scallops.append((x1, rim) + ("c",))
    pts = canopy + scallops + [(cx - 178, rim - 50), (cx - 110, top_y + 40)]
    dr.shape(pts, BLUSH)
    for k in range(1, n):
        x = cx + 190 - k * 380 / n
        dr.line([(cx, top_y + 6), (x, rim)], darken(BLUSH, 0.22), 4)
    lace = [(cx + 190 - k * 380 / (2 * n), rim + 8 + (k % 2) * 10) for k in range(2 * n + 1)]
    dr.line(lace, PAPER, 5, dash="3 9")
    dr.circle(cx, top_y - 6, 12, GOLD)
    return dr


def ice_cream():
    dr = Drawing("Double ice cream")
    hx, hy = LEFT_HAND
    cone = [(hx - 40, 860, "c"), (hx + 40, 860, "c"), (hx + 2, 1000, "c"), (hx - 2, 1000, "c")]
    dr.shape(cone, "#D9B98C")
    for k in range(4):
        dr.line([(hx - 34 + k * 18, 866), (hx - 4 + k * 8, 990)], darken("#D9B98C", 0.22), 3, smooth=False)
        dr.line([(hx + 34 - k * 18, 866), (hx + 4 - k * 8, 990)], darken("#D9B98C", 0.22), 3, smooth=False)
    mint = ellipse_points(hx, 846, 48, 30, 14) + []
    dr.shape(mint, MINT)
    dr.shape(ellipse_points(hx + 4, 800, 42, 36, 14), BLUSH)
    drips = [(hx - 30, 846), (hx - 24, 876), (hx - 16, 852), (hx + 18, 854), (hx + 26, 882), (hx + 34, 850)]
    dr.line(drips, MINT, 8)
    for (x, y, c) in ((hx - 14, 790, ROSE), (hx + 16, 798, GOLD), (hx, 778, TEAL), (hx + 22, 782, PAPER)):
        dr.line([(x, y), (x + 6, y - 6)], c, 5)
    dr.circle(hx + 8, 756, 12, ROSE, outline=5)
    dr.line([(hx + 10, 746), (hx + 20, 726)], "#7C4F34", 4)
    return dr


def dachshund():
    dr = Drawing("Dachshund on a leash")
    hx, hy = RIGHT_HAND
    k = 1.5  # the dog is drawn small and grown about her paws

    def T(points):
        return transform_points(points, dx=36, sx=k, sy=k, about=(700, 1690))

    def R(r):
        return r * k

    collar = T([(640, 1586)])[0]
    lead = [(hx + 2, hy + 14), (hx + 34, 1180), (collar[0] - 6, 1420), collar]
    dr.line(lead, "#5B4A5E", 10)
    dr.line(lead, ROSE, 5)
    dr.shape(T([(768, 1612), (800, 1576), (808, 1584), (780, 1624)]), CHESTNUT, outline=7, shade=None)
    for x in (664, 690, 738, 762):
        leg = T([(x - 10, 1640, "c"), (x + 10, 1640, "c"), (x + 10, 1690, "c"), (x - 10, 1690, "c")])
        dr.shape(leg, darken(CHESTNUT, 0.12) if x in (690, 762) else CHESTNUT, outline=7, shade=None)
    body = T([(650, 1600), (700, 1588), (760, 1592), (786, 1616), (770, 1652), (700, 1658), (652, 1646)])
    dr.shape(body, CHESTNUT, shade="bottom")
    dr.flat(T([(676, 1640), (740, 1642), (720, 1654), (690, 1654)]), PEACH)
    dr.shape(T([(596, 1560), (620, 1540), (656, 1546), (668, 1580), (652, 1610), (610, 1610), (580, 1594)]), CHESTNUT)
    dr.shape(T([(640, 1546), (666, 1552), (668, 1604, "c"), (648, 1608), (638, 1576)]), darken(CHESTNUT, 0.25), outline=6, shade=None)
    for (x, y, r, c) in ((574, 1592, 9, "#5B4A5E"), (614, 1568, 6, "#5B4A5E"), (612, 1566, 2, "#FFFFFF")):
        cx, cy = T([(x, y)])[0]
        dr.dot(cx, cy, R(r), c)
    dr.line(T([(588, 1604), (600, 1608)]), "#5B4A5E", 4)
    dr.shape(T([(640, 1582, "c"), (662, 1590, "c"), (656, 1606, "c"), (634, 1598, "c")]), ROSE, outline=5, shade=None)
    tag = T([(648, 1606)])[0]
    dr.circle(tag[0], tag[1], R(6), GOLD, outline=4)
    dr.shape(T([(598, 1540), (640, 1528), (662, 1536), (630, 1546), (588, 1552)]), BUTTER, outline=6, shade=None)
    return dr


GARMENTS = [
    {"name": "ponytail", "title": "High ponytail", "slot": "HAIR", "draw": ponytail, "two_part": True, "lock": ("coins", 150)},
    {"name": "sunglasses", "title": "Heart sunglasses", "slot": "HEAD", "draw": sunglasses, "lock": "free"},
    {"name": "sunshine_tee", "title": "Sunshine tee", "slot": "UPPER", "draw": tee, "lock": "free"},
    {"name": "lemon_skirt", "title": "Lemon skirt", "slot": "LOWER", "draw": lemon_skirt, "lock": ("coins", 90)},
    {"name": "sun_dress", "title": "Sunflower sun dress", "slot": "INSHIRT", "draw": sun_dress, "lock": ("coins", 220),
     "conflicts": ["LOWER"], "dress": True},
    {"name": "ice_cream", "title": "Double ice cream", "slot": "PROP_HAND", "draw": ice_cream, "lock": ("coins", 50),
     "conflicts": ["PROP_LEFT"]},
    {"name": "sneakers", "title": "Canvas sneakers", "slot": "SHOE", "draw": sneakers, "lock": "free"},
    {"name": "tote", "title": "Canvas tote", "slot": "PROP_LEFT", "draw": tote, "lock": ("coins", 70), "conflicts": ["PROP_HAND"]},
    {"name": "parasol", "title": "Lace parasol", "slot": "PROP_RIGHT", "draw": parasol, "lock": "ad"},
    {"name": "dachshund", "title": "Dachshund on a leash", "slot": "PROP_CENTER", "draw": dachshund, "lock": ("coins", 180)},
]
