"""Puddle Jumping: rain gear for splashing about."""

from paper_art import Drawing, darken, mirror, mirror_x, ellipse_points, arm_point
from sets.kit import top, pair, LEFT_HAND, RIGHT_HAND

CATALOG_NAME = "Puddle Jumping"
COLOUR = "#3D5A80"

GOLD = "#F5C542"
BUTTER = "#FFF1A8"
ROSE = "#E86A92"
BLUSH = "#F7A8B8"
MINT = "#A8E6CF"
TEAL = "#3FB8AF"
SKY = "#A0D2EB"
NAVY = "#3D5A80"
PAPER = "#FFF8F0"
INK = "#5B4A5E"


def drops(colour, dot, size=48):
    def make(dr):
        items = []
        for (x, y) in ((size * 0.25, size * 0.3), (size * 0.75, size * 0.8)):
            items.append(
                f'<path d="M{x:.1f} {y - 8:.1f} C{x + 2:.1f} {y - 3:.1f} {x + 6:.1f} {y + 1:.1f} {x + 6:.1f} {y + 4:.1f} '
                f'A6 6 0 0 1 {x - 6:.1f} {y + 4:.1f} C{x - 6:.1f} {y + 1:.1f} {x - 2:.1f} {y - 3:.1f} {x:.1f} {y - 8:.1f}Z" fill="{dot}"/>'
            )
        return dr.pattern(size, colour, items)

    return make


def pigtails():
    front = Drawing("Bouncy pigtails, front")
    cap = [(450, 64), (524, 70), (590, 106), (626, 170), (634, 250), (626, 320, "c"), (604, 316, "c"), (598, 250),
           (590, 206, "c"), (540, 210), (490, 212), (450, 212), (410, 212), (360, 210), (310, 206, "c"), (302, 250),
           (296, 316, "c"), (274, 320, "c"), (266, 250), (274, 170), (310, 106), (376, 70)]
    front.shape(cap, GOLD)
    for x in (360, 410, 450, 490, 540):
        front.line([(x, 160), (x + 4, 206)], darken(GOLD, 0.22), 4)
    front.line([(450, 70), (450, 140)], darken(GOLD, 0.22), 4)
    front.flat([(380, 96), (430, 82), (440, 92), (392, 110)], "#FFFFFF", opacity=0.4)

    back = Drawing("Bouncy pigtails, back")
    back.shape(ellipse_points(450, 230, 176, 164, 16), GOLD, shade="bottom")
    for side in (-1, 1):
        tail = [(450 + side * 150, 220), (450 + side * 220, 200), (450 + side * 262, 250), (450 + side * 268, 340),
                (450 + side * 250, 450), (450 + side * 262, 540), (450 + side * 230, 600, "c"), (450 + side * 226, 540),
                (450 + side * 200, 450), (450 + side * 196, 350), (450 + side * 170, 290)]
        back.shape(tail if side > 0 else list(reversed(tail)), GOLD)
        for off in (0, 24):
            back.line([(450 + side * (214 + off), 280), (450 + side * (236 + off * 0.6), 400), (450 + side * (228 + off * 0.5), 520)],
                      darken(GOLD, 0.22), 4)
        back.circle(450 + side * 188, 236, 22, ROSE, outline=7)
        back.circle(450 + side * 214, 222, 18, ROSE, outline=7)
    return front, back


def bucket_hat():
    dr = Drawing("Raindrop bucket hat")
    brim = mirror([(450, 166), (560, 160), (640, 186), (664, 222, "c"), (600, 226), (450, 220)])
    dr.shape(brim, MINT)
    crown = mirror([(450, 56), (520, 58), (566, 80), (582, 150), (588, 196, "c"), (450, 204)])
    dr.shape(crown, drops(MINT, SKY)(dr))
    band = mirror([(450, 166), (584, 160, "c"), (588, 196, "c"), (450, 204)])
    dr.shape(band, TEAL, outline=8, shade=None)
    dr.line(mirror([(450, 214), (560, 208), (630, 214)]), darken(MINT, 0.3), 3, dash="9 8")
    dr.circle(540, 182, 10, BUTTER, outline=5)
    return dr


JUMPER = [(450, 516), (470, 508), (488, 494, "c"), (522, 496), (554, 508), (568, 534), (566, 590), (552, 640), (540, 690),
          (546, 720, "c"), (450, 728)]


def jumper(doll):
    def details(dr):
        neck = mirror([(450, 528), (472, 512), (488, 494, "c"), (500, 500), (482, 522), (450, 540)])
        dr.shape(neck, NAVY, outline=6, shade=None)
        hem = mirror([(450, 700), (542, 692, "c"), (546, 722, "c"), (450, 730)])
        dr.shape(hem, NAVY, outline=6, shade=None)
        for k in range(-5, 6):
            dr.line([(450 + k * 16, 704), (450 + k * 16.6, 724)], darken(NAVY, -0.4), 2, smooth=False)
        cloud = [(410, 610), (420, 590), (444, 584), (462, 566), (492, 570), (506, 594), (516, 614, "c"), (404, 616, "c")]
        dr.shape(cloud, PAPER, outline=6, shade=None)
        for x in (424, 456, 488):
            dr.line([(x, 632), (x - 6, 650)], NAVY, 5)

    return top(doll, "Raindrop jumper", JUMPER, SKY, 0.95, pattern=drops(SKY, PAPER), sleeve_pattern=drops(SKY, PAPER),
               after=details, sleeve_out=10, flare=0, cuff=NAVY)


def dungaree_shorts():
    dr = Drawing("Rolled dungaree shorts")
    body = mirror([(450, 694), (534, 690, "c"), (544, 760), (552, 866, "c"), (470, 872, "c"), (450, 830)])
    dr.shape(body, NAVY)
    for side in (-1, 1):
        cuff = [(450 + side * 10, 852, "c"), (450 + side * 104, 848, "c"), (450 + side * 106, 880, "c"), (450 + side * 8, 884, "c")]
        dr.shape(cuff, SKY, outline=8, shade=None)
        dr.line([(450 + side * 60, 710), (450 + side * 80, 740), (450 + side * 96, 740)], darken(NAVY, -0.5), 3, dash="7 6")
    band = mirror([(450, 688), (534, 684, "c"), (536, 712, "c"), (450, 716)])
    dr.shape(band, NAVY, outline=8, shade=None)
    dr.line([(450, 716), (450, 826)], darken(NAVY, -0.5), 3, dash="7 6")
    for x in (404, 496):
        dr.circle(x, 700, 9, GOLD, outline=5)
    return dr


def rain_mac():
    dr = Drawing("Rose rain mac")
    body = mirror([(450, 514), (476, 496), (500, 486), (540, 494), (570, 516), (576, 600), (572, 760), (590, 960),
                   (596, 1020, "c"), (560, 1040), (520, 1022), (490, 1040), (450, 1024)])
    dr.shape(body, ROSE)
    dr.line([(450, 540), (450, 1020)], darken(ROSE, 0.22), 4)
    for y in (600, 700, 800, 900):
        dr.circle(472, y, 11, BUTTER, outline=5)
    for side in (-1, 1):
        pocket = [(450 + side * 60, 820, "c"), (450 + side * 110, 820, "c"), (450 + side * 114, 880), (450 + side * 64, 884)]
        dr.shape(pocket, darken(ROSE, 0.12), outline=6, shade=None)
        dr.line([(450 + side * 58, 830), (450 + side * 112, 830)], BUTTER, 4, dash="6 6")
    hood = mirror([(450, 520), (480, 500), (502, 484, "c"), (520, 470), (516, 500), (486, 530), (450, 548)])
    dr.shape(hood, BLUSH, outline=8, shade=None)
    sleeve = [(372, 488), (326, 500), arm_point(0.5, -1, 16), arm_point(0.94, -1, 16) + ("c",), arm_point(0.94, 1, 16) + ("c",),
              arm_point(0.5, 1, 16), (410, 540)]
    for pts in (sleeve, mirror_x(sleeve)):
        dr.shape(pts, ROSE)
    for side in (1, -1):
        cuff = [arm_point(0.88, -1, 15) + ("c",), arm_point(0.97, -1, 15) + ("c",), arm_point(0.97, 1, 15) + ("c",), arm_point(0.88, 1, 15) + ("c",)]
        dr.shape(cuff if side > 0 else mirror_x(cuff), BUTTER, outline=6, shade=None)
    return dr


def wellies():
    dr = Drawing("Frog wellies")

    def one(d, cx, side):
        boot = mirror([(cx, 1330), (cx + 44, 1330, "c"), (cx + 44, 1500), (cx + 46, 1640), (cx + 44, 1690, "c"), (cx, 1698)], axis=cx)
        d.shape(boot, MINT)
        top_band = [(cx - 48, 1318, "c"), (cx + 48, 1318, "c"), (cx + 48, 1352, "c"), (cx - 48, 1352, "c")]
        d.shape(top_band, TEAL, outline=8, shade=None)
        sole = [(cx - 48, 1680, "c"), (cx + 48, 1680, "c"), (cx + 48, 1712, "c"), (cx - 48, 1712, "c")]
        d.shape(sole, TEAL, outline=8, shade=None)
        for ex in (-18, 18):
            d.circle(cx + ex, 1592, 16, PAPER, outline=6)
            d.dot(cx + ex + 2, 1594, 7, INK)
        d.line([(cx - 20, 1630), (cx, 1642), (cx + 20, 1630)], darken(TEAL, 0.2), 4)
        d.dot(cx - 26, 1640, 6, BLUSH)
        d.dot(cx + 26, 1640, 6, BLUSH)

    pair(dr, one)
    return dr


def frog_umbrella():
    dr = Drawing("Frog umbrella")
    hx, hy = RIGHT_HAND
    cx, top_y, rim = 668, 46, 196
    dr.line([(cx, top_y), (hx + 8, hy - 10)], INK, 14, smooth=False)
    dr.line([(cx, top_y), (hx + 8, hy - 10)], TEAL, 7, smooth=False)
    hook = [(hx + 8, hy - 10), (hx + 6, hy + 32), (hx - 14, hy + 48), (hx - 32, hy + 34)]
    dr.line(hook, INK, 16)
    dr.line(hook, GOLD, 9)
    for ex in (-70, 70):
        dr.circle(cx + ex, top_y + 10, 34, MINT, outline=8)
        dr.circle(cx + ex, top_y + 12, 20, PAPER, outline=5)
        dr.dot(cx + ex + 4, top_y + 14, 9, INK)
    dome = [(cx, top_y), (cx + 130, top_y + 30), (cx + 200, rim - 80), (cx + 214, rim, "c")]
    n = 5
    for k in range(n):
        x0 = cx + 214 - k * 428 / n
        x1 = x0 - 428 / n
        dome.append(((x0 + x1) / 2, rim - 22))
        dome.append((x1, rim, "c"))
    dome += [(cx - 200, rim - 80), (cx - 130, top_y + 30)]
    dr.shape(dome, MINT)
    dr.line([(cx - 60, rim - 80), (cx, rim - 54), (cx + 60, rim - 80)], darken(TEAL, 0.2), 6)
    dr.dot(cx - 96, rim - 70, 14, BLUSH)
    dr.dot(cx + 96, rim - 70, 14, BLUSH)
    for k in range(1, n):
        x = cx + 214 - k * 428 / n
        dr.line([(x + 10, rim - 40), (x, rim - 6)], darken(MINT, 0.25), 4)
    return dr


def rubber_duck():
    dr = Drawing("Paddling duck")
    cx, cy = 690, 1640
    puddle = ellipse_points(cx, cy + 36, 112, 30, 16)
    dr.shape(puddle, SKY, outline=8, shade=None)
    dr.line([(cx - 80, cy + 40), (cx - 40, cy + 46)], PAPER, 4)
    dr.line([(cx + 40, cy + 28), (cx + 84, cy + 34)], PAPER, 4)
    body = [(cx - 70, cy - 10), (cx - 50, cy - 40), (cx, cy - 44), (cx + 40, cy - 30), (cx + 76, cy - 50, "c"), (cx + 70, cy),
            (cx + 40, cy + 36), (cx - 40, cy + 40), (cx - 72, cy + 16)]
    dr.shape(body, GOLD)
    dr.shape(ellipse_points(cx - 36, cy - 80, 44, 42, 14), GOLD)
    beak = [(cx - 80, cy - 78), (cx - 112, cy - 70), (cx - 116, cy - 60, "c"), (cx - 80, cy - 58)]
    dr.shape(beak, ROSE, outline=6, shade=None)
    dr.dot(cx - 48, cy - 92, 7, INK)
    dr.dot(cx - 46, cy - 95, 2.5, "#FFFFFF")
    dr.line([(cx - 8, cy - 10), (cx + 20, cy + 6), (cx + 46, cy - 8)], darken(GOLD, 0.22), 5)
    return dr


def pail():
    dr = Drawing("Puddle pail")
    hx, hy = LEFT_HAND
    handle = [(hx - 56, 1000), (hx - 40, 930), (hx, 906), (hx + 40, 930), (hx + 56, 1000)]
    dr.line(handle, INK, 12)
    dr.line(handle, PAPER, 5)
    bucket = [(hx - 70, 990, "c"), (hx + 70, 990, "c"), (hx + 56, 1110, "c"), (hx - 56, 1110, "c")]
    dr.shape(bucket, BLUSH)
    rim = [(hx - 76, 980, "c"), (hx + 76, 980, "c"), (hx + 74, 1004, "c"), (hx - 74, 1004, "c")]
    dr.shape(rim, ROSE, outline=6, shade=None)
    dr.shape(ellipse_points(hx, 1052, 26, 20, 12), MINT, outline=5)
    for ex in (-12, 12):
        dr.circle(hx + ex, 1034, 8, PAPER, outline=4)
    dr.line([(hx - 8, 1060), (hx, 1064), (hx + 8, 1060)], INK, 3)
    return dr


GARMENTS = [
    {"name": "pigtails", "title": "Bouncy pigtails", "slot": "HAIR", "draw": pigtails, "two_part": True, "lock": "free"},
    {"name": "bucket_hat", "title": "Raindrop bucket hat", "slot": "HEAD", "draw": bucket_hat, "lock": ("coins", 80)},
    {"name": "raindrop_jumper", "title": "Raindrop jumper", "slot": "UPPER", "draw": jumper, "lock": "free"},
    {"name": "dungaree_shorts", "title": "Rolled dungaree shorts", "slot": "LOWER", "draw": dungaree_shorts, "lock": ("coins", 100)},
    {"name": "rain_mac", "title": "Rose rain mac", "slot": "OUTSHIRT", "draw": rain_mac, "lock": ("coins", 220)},
    {"name": "pail", "title": "Puddle pail", "slot": "PROP_LEFT", "draw": pail, "lock": ("coins", 60), "conflicts": ["PROP_HAND"]},
    {"name": "wellies", "title": "Frog wellies", "slot": "SHOE", "draw": wellies, "lock": "free"},
    {"name": "rubber_duck", "title": "Paddling duck", "slot": "PROP_CENTER", "draw": rubber_duck, "lock": ("coins", 120)},
    {"name": "frog_umbrella", "title": "Frog umbrella", "slot": "PROP_RIGHT", "draw": frog_umbrella, "lock": "ad"},
]
