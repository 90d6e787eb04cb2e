#!/usr/bin/env python3
"""Writes the doll house's content from one description of its rooms:
the furniture pictures (SVG, cooked like all art), the catalogues and
furniture items, the house template and the furnishing panel's view.

Run from the repository root after changing a room, a piece or a palette:

    python3 tools/dollhouse/make_house.py

Every picture is drawn from a handful of shapes per kind of furniture in the
game's palette; the choices of one piece are the same shape in other
colours or with another pattern.
"""

import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
CONTENT = os.path.join(ROOT, "content")
ART = os.path.join(CONTENT, "art", "dollhouse")
PPU = 64  # pixels per world unit of the house's pictures
INK = "#5B4A5E"
PAPER = "#FFF8F0"
LAYER = 14  # DollHouseController::LAYER_DOLL_HOUSE

# Palettes: (main, second, accent).
PALETTES = {
    "blush": ("#F7A8B8", "#FFF8F0", "#E86A92"),
    "mint": ("#A8E6CF", "#FFF8F0", "#3FB8AF"),
    "lavender": ("#C9B6E4", "#FFF1A8", "#8E6CC4"),
    "butter": ("#FFF1A8", "#FFC8A2", "#F5C542"),
    "sky": ("#A0D2EB", "#FFF8F0", "#3D5A80"),
    "peach": ("#FFC8A2", "#FFF8F0", "#E86A92"),
    "kraft": ("#D9B98C", "#FFF8F0", "#8D5A3B"),
    "teal": ("#3FB8AF", "#A8E6CF", "#3D5A80"),
}


def shade(color, amount=0.12):
    r, g, b = (int(color[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02X%02X%02X" % tuple(max(0, int(c * (1 - amount))) for c in (r, g, b))


def svg(w, h, body):
    W, H = round(w * PPU), round(h * PPU)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" '
            f'viewBox="0 0 {W} {H}">\n{body}\n</svg>\n')


def box(x, y, w, h, fill, r=10, stroke=INK, sw=4):
    return (f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{r}" '
            f'fill="{fill}" stroke="{stroke}" stroke-width="{sw}"/>')


def circle(cx, cy, r, fill, stroke=INK, sw=4):
    return f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}"/>'


def path(d, fill, stroke=INK, sw=4):
    return f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"/>'


# --- Furniture shapes: each takes the picture size in px and a palette ---------------

def wall(W, H, p, variant, room):
    main, second, accent = p
    floor = H * 0.12
    out = [f'<rect x="0" y="0" width="{W}" height="{H}" fill="{main}"/>']
    if room == 5:  # the garden: sky, a fence and grass
        out = [f'<rect x="0" y="0" width="{W}" height="{H}" fill="{main}"/>',
               circle(W * 0.82, H * 0.18, H * 0.08, "#FFF1A8", sw=3)]
        for i in range(9):
            x = i * W / 8.5
            out.append(path(f"M{x:.1f},{H*0.86:.1f} L{x:.1f},{H*0.58:.1f} L{x+22:.1f},{H*0.52:.1f} "
                            f"L{x+44:.1f},{H*0.58:.1f} L{x+44:.1f},{H*0.86:.1f} Z", second, sw=3))
        out.append(f'<rect x="0" y="{H*0.86:.1f}" width="{W}" height="{H*0.14:.1f}" fill="#A8E6CF"/>')
        out.append(f'<rect x="0" y="{H*0.86:.1f}" width="{W}" height="8" fill="{shade("#A8E6CF")}"/>')
        return "\n".join(out)
    step = 64
    for i in range(int(W / step) + 1):
        for j in range(int((H - floor) / step) + 1):
            cx, cy = i * step + step / 2, j * step + step / 2
            if variant % 4 == 0 and i % 2 == 0:
                out.append(f'<rect x="{i*step}" y="0" width="{step/2}" height="{H-floor}" fill="{shade(main, 0.06)}"/>')
                break
            if variant % 4 == 1:
                out.append(f'<circle cx="{cx}" cy="{cy}" r="7" fill="{second}"/>')
            if variant % 4 == 2 and (i + j) % 2 == 0:
                out.append(f'<path d="M{cx},{cy-12} L{cx+12},{cy} L{cx},{cy+12} L{cx-12},{cy} Z" fill="{accent}" opacity="0.45"/>')
            if variant % 4 == 3 and (i + j) % 2 == 0:
                out.append(f'<path d="M{cx},{cy+9} C{cx-16},{cy-4} {cx-6},{cy-16} {cx},{cy-6} '
                           f'C{cx+6},{cy-16} {cx+16},{cy-4} {cx},{cy+9} Z" fill="{accent}" opacity="0.5"/>')
    out.append(f'<rect x="0" y="{H-floor:.1f}" width="{W}" height="{floor:.1f}" fill="#D9B98C"/>')
    for i in range(0, int(W), 96):
        out.append(f'<line x1="{i}" y1="{H-floor:.1f}" x2="{i}" y2="{H}" stroke="{shade("#D9B98C")}" stroke-width="3"/>')
    out.append(f'<rect x="0" y="{H-floor-14:.1f}" width="{W}" height="14" fill="{PAPER}" stroke="{INK}" stroke-width="3"/>')
    return "\n".join(out)


def carpet(W, H, p, v, room):
    main, second, accent = p
    return "\n".join([
        f'<ellipse cx="{W/2}" cy="{H/2}" rx="{W/2-4}" ry="{H/2-4}" fill="{main}" stroke="{INK}" stroke-width="4"/>',
        f'<ellipse cx="{W/2}" cy="{H/2}" rx="{W/2-26}" ry="{H/2-16}" fill="none" stroke="{accent}" stroke-width="6" stroke-dasharray="{10+v*6} 10"/>'])


def sofa(W, H, p, v, room):
    main, second, accent = p
    s = shade(main)
    return "\n".join([
        box(W * 0.1, H * 0.05, W * 0.8, H * 0.55, main, 30),
        box(W * 0.06, H * 0.45, W * 0.88, H * 0.3, s, 20),
        box(0 + 2, H * 0.32, W * 0.14, H * 0.5, main, 22),
        box(W * 0.86 - 2, H * 0.32, W * 0.14, H * 0.5, main, 22),
        box(W * 0.14, H * 0.82, W * 0.06, H * 0.16, "#8D5A3B", 4),
        box(W * 0.8, H * 0.82, W * 0.06, H * 0.16, "#8D5A3B", 4),
        box(W * 0.22 + v * 30, H * 0.18, W * 0.16, H * 0.24, accent, 14),
        box(W * 0.62 - v * 30, H * 0.18, W * 0.16, H * 0.24, second, 14)])


def table(W, H, p, v, room):
    main, second, accent = p
    top = box(4, H * 0.22, W - 8, H * 0.16, main, 8)
    legs = box(W * 0.12, H * 0.36, W * 0.08, H * 0.62, shade(main), 4) + box(W * 0.8, H * 0.36, W * 0.08, H * 0.62, shade(main), 4)
    deco = [circle(W * 0.5, H * 0.12, H * 0.08, accent, sw=3),
            box(W * 0.42, H * 0.02, W * 0.16, H * 0.16, second, 6, sw=3),
            path(f"M{W*0.45},{H*0.2} L{W*0.55},{H*0.2} L{W*0.58},{H*0.04} L{W*0.42},{H*0.04} Z", accent, sw=3)][v % 3]
    return "\n".join([legs, top, deco])


def lamp(W, H, p, v, room):
    main, second, accent = p
    return "\n".join([
        box(W * 0.46, H * 0.3, W * 0.08, H * 0.62, "#8D5A3B", 3),
        box(W * 0.2, H * 0.9, W * 0.6, H * 0.08, shade(main), 6),
        path(f"M{W*0.22},{H*0.32} L{W*0.78},{H*0.32} L{W*(0.66 if v!=1 else 0.7)},{H*0.04} L{W*(0.34 if v!=1 else 0.3)},{H*0.04} Z", main),
        f'<line x1="{W*0.26}" y1="{H*0.26}" x2="{W*0.74}" y2="{H*0.26}" stroke="{accent}" stroke-width="6"/>'])


def picture(W, H, p, v, room):
    main, second, accent = p
    inner = [
        path(f"M{W*0.16},{H*0.8} L{W*0.4},{H*0.42} L{W*0.56},{H*0.64} L{W*0.68},{H*0.5} L{W*0.84},{H*0.8} Z", accent, sw=3)
        + circle(W * 0.7, H * 0.3, H * 0.08, "#F5C542", sw=3),
        path(f"M{W/2},{H*0.78} C{W*0.2},{H*0.56} {W*0.3},{H*0.24} {W/2},{H*0.4} C{W*0.7},{H*0.24} {W*0.8},{H*0.56} {W/2},{H*0.78} Z", accent, sw=3),
        circle(W * 0.38, H * 0.5, H * 0.18, accent, sw=3) + circle(W * 0.62, H * 0.5, H * 0.18, second, sw=3),
    ][v % 3]
    return "\n".join([box(4, 4, W - 8, H - 8, "#F5C542", 10), box(W * 0.1, H * 0.12, W * 0.8, H * 0.76, main, 4, sw=3), inner])


def stove(W, H, p, v, room):
    main, second, accent = p
    return "\n".join([
        box(4, H * 0.12, W - 8, H * 0.86, main, 12),
        box(W * 0.14, H * 0.38, W * 0.72, H * 0.44, shade(main), 10),
        box(W * 0.24, H * 0.46, W * 0.52, H * 0.24, "#5B4A5E", 8, sw=2),
        circle(W * 0.2, H * 0.25, 10, accent, sw=3), circle(W * 0.4, H * 0.25, 10, accent, sw=3),
        circle(W * 0.6, H * 0.25, 10, accent, sw=3), circle(W * 0.8, H * 0.25, 10, accent, sw=3),
        box(W * 0.1, 2, W * 0.8, H * 0.1, second, 6, sw=3)])


def fridge(W, H, p, v, room):
    main, second, accent = p
    return "\n".join([
        box(4, 4, W - 8, H - 8, main, 26),
        f'<line x1="4" y1="{H*0.36}" x2="{W-4}" y2="{H*0.36}" stroke="{INK}" stroke-width="4"/>',
        box(W * 0.74, H * 0.12, W * 0.08, H * 0.16, accent, 6, sw=3),
        box(W * 0.74, H * 0.44, W * 0.08, H * 0.22, accent, 6, sw=3),
        circle(W * 0.3, H * 0.56, 12 + v * 2, second, sw=3)])


def chair(W, H, p, v, room):
    main, second, accent = p
    back = [box(W * 0.12, 4, W * 0.76, H * 0.5, main, 20),
            path(f"M{W*0.14},{H*0.52} L{W*0.14},{H*0.12} C{W*0.14},{-H*0.04} {W*0.86},{-H*0.04} {W*0.86},{H*0.12} L{W*0.86},{H*0.52} Z", main),
            box(W * 0.12, H * 0.1, W * 0.76, H * 0.16, main, 8) + box(W * 0.2, H * 0.26, W * 0.1, H * 0.3, main, 3) + box(W * 0.7, H * 0.26, W * 0.1, H * 0.3, main, 3)][v % 3]
    return "\n".join([
        box(W * 0.14, H * 0.62, W * 0.1, H * 0.36, shade(main), 3), box(W * 0.76, H * 0.62, W * 0.1, H * 0.36, shade(main), 3),
        back, box(4, H * 0.52, W - 8, H * 0.14, accent, 10)])


def bed(W, H, p, v, room):
    main, second, accent = p
    return "\n".join([
        box(4, 4, W * 0.2, H * 0.94, shade(main), 22),
        box(W * 0.08, H * 0.42, W * 0.9, H * 0.36, PAPER, 14),
        box(W * 0.34, H * 0.36, W * 0.64, H * 0.44, main, 16),
        f'<line x1="{W*0.34}" y1="{H*0.5}" x2="{W*0.98}" y2="{H*0.5}" stroke="{accent}" stroke-width="{6+v*3}"/>',
        box(W * 0.12, H * 0.3, W * 0.2, H * 0.18, second, 14),
        box(W * 0.9, H * 0.5, W * 0.08, H * 0.48, shade(main), 8),
        box(W * 0.1, H * 0.78, W * 0.05, H * 0.2, "#8D5A3B", 3)])


def cabinet(W, H, p, v, room):
    main, second, accent = p
    rows = 2 + v % 2
    out = [box(4, 4, W - 8, H * 0.9, main, 12)]
    for i in range(rows):
        y = 4 + i * H * 0.9 / rows
        out.append(box(W * 0.1, y + 10, W * 0.8, H * 0.9 / rows - 20, shade(main), 8, sw=3))
        out.append(circle(W / 2, y + H * 0.45 / rows, 8, accent, sw=3))
    out += [box(W * 0.1, H * 0.9, W * 0.1, H * 0.08, "#8D5A3B", 3), box(W * 0.8, H * 0.9, W * 0.1, H * 0.08, "#8D5A3B", 3)]
    return "\n".join(out)


def teddy(W, H, p, v, room):
    main, second, accent = p
    ears = (circle(W * 0.3, H * 0.14, W * 0.12, main) + circle(W * 0.7, H * 0.14, W * 0.12, main)) if v != 1 else (
        box(W * 0.28, 2, W * 0.14, H * 0.32, main, 16) + box(W * 0.58, 2, W * 0.14, H * 0.32, main, 16))
    return "\n".join([
        ears, circle(W / 2, H * 0.66, W * 0.32, main), circle(W / 2, H * 0.34, W * 0.26, main),
        circle(W / 2, H * 0.4, W * 0.1, second, sw=3), circle(W * 0.4, H * 0.3, 5, INK, sw=0), circle(W * 0.6, H * 0.3, 5, INK, sw=0),
        path(f"M{W*0.4},{H*0.56} L{W*0.6},{H*0.56} L{W*0.5},{H*0.64} Z", accent, sw=2)])


def bathtub(W, H, p, v, room):
    main, second, accent = p
    bubbles = "".join(circle(W * (0.2 + i * 0.14), H * (0.26 - (i % 2) * 0.08), 14 + (i * 5) % 9, PAPER, sw=2) for i in range(5))
    return "\n".join([
        bubbles,
        path(f"M8,{H*0.3} L{W-8},{H*0.3} L{W*0.9},{H*0.82} L{W*0.1},{H*0.82} Z", main),
        f'<line x1="8" y1="{H*0.4}" x2="{W-8}" y2="{H*0.4}" stroke="{accent}" stroke-width="6"/>',
        box(W * 0.14, H * 0.8, W * 0.08, H * 0.18, "#F5C542", 6, sw=3), box(W * 0.78, H * 0.8, W * 0.08, H * 0.18, "#F5C542", 6, sw=3),
        box(W * 0.9, H * 0.04, W * 0.06, H * 0.28, "#C9B6E4", 6, sw=3)])


def toilet(W, H, p, v, room):
    main, second, accent = p
    return "\n".join([
        box(W * 0.2, 4, W * 0.74, H * 0.36, main, 12),
        box(W * 0.66, H * 0.08, W * 0.14, H * 0.06, accent, 4, sw=2),
        path(f"M{W*0.06},{H*0.44} L{W*0.94},{H*0.44} C{W*0.94},{H*0.74} {W*0.7},{H*0.8} {W*0.62},{H*0.8} L{W*0.66},{H*0.98} L{W*0.3},{H*0.98} L{W*0.34},{H*0.8} C{W*0.2},{H*0.78} {W*0.06},{H*0.7} {W*0.06},{H*0.44} Z", PAPER),
        box(W * 0.04, H * 0.4, W * 0.92, H * 0.08, main, 8, sw=3)])


def basin(W, H, p, v, room):
    main, second, accent = p
    return "\n".join([
        box(W * 0.36, H * 0.4, W * 0.28, H * 0.58, main, 10),
        path(f"M4,{H*0.2} L{W-4},{H*0.2} C{W-4},{H*0.46} {W*0.7},{H*0.5} {W/2},{H*0.5} C{W*0.3},{H*0.5} 4,{H*0.46} 4,{H*0.2} Z", PAPER),
        box(W * 0.44, H * 0.02, W * 0.12, H * 0.2, accent, 6, sw=3)])


def mirror(W, H, p, v, room):
    main, second, accent = p
    shape = f'<ellipse cx="{W/2}" cy="{H/2}" rx="{W/2-6}" ry="{H/2-6}" fill="{main}" stroke="{INK}" stroke-width="4"/>' if v != 1 else box(6, 6, W - 12, H - 12, main, 24)
    return "\n".join([
        shape, f'<ellipse cx="{W/2}" cy="{H/2}" rx="{W/2-22}" ry="{H/2-22}" fill="#DDF1FA" stroke="{INK}" stroke-width="3"/>',
        path(f"M{W*0.32},{H*0.3} L{W*0.44},{H*0.22} L{W*0.36},{H*0.5} Z", PAPER, sw=0)])


def desk(W, H, p, v, room):
    main, second, accent = p
    return "\n".join([
        box(W * 0.04, H * 0.36, W * 0.3, H * 0.62, shade(main), 8),
        box(W * 0.08, H * 0.46, W * 0.22, H * 0.16, main, 6, sw=3), box(W * 0.08, H * 0.68, W * 0.22, H * 0.16, main, 6, sw=3),
        box(W * 0.86, H * 0.36, W * 0.08, H * 0.62, shade(main), 4),
        box(2, H * 0.28, W - 4, H * 0.1, main, 6),
        [box(W * 0.56, H * 0.06, W * 0.2, H * 0.22, accent, 8, sw=3),
         circle(W * 0.64, H * 0.16, H * 0.1, accent, sw=3),
         box(W * 0.5, H * 0.14, W * 0.3, H * 0.14, accent, 4, sw=3)][v % 3]])


def light(W, H, p, v, room):
    main, second, accent = p
    return "\n".join([
        f'<line x1="{W/2}" y1="0" x2="{W/2}" y2="{H*0.42}" stroke="{INK}" stroke-width="4"/>',
        circle(W / 2, H * 0.78, W * 0.14, "#FFF1A8", sw=3),
        path(f"M{W*0.12},{H*0.78} C{W*0.12},{H*0.4} {W*0.88},{H*0.4} {W*0.88},{H*0.78} Z" if v != 1 else
             f"M{W*0.3},{H*0.42} L{W*0.7},{H*0.42} L{W*0.9},{H*0.78} L{W*0.1},{H*0.78} Z", main),
        f'<line x1="{W*0.16}" y1="{H*0.72}" x2="{W*0.84}" y2="{H*0.72}" stroke="{accent}" stroke-width="5"/>'])


def plant(W, H, p, v, room):
    main, second, accent = p
    leaves = []
    for i, (dx, dy, ang) in enumerate([(0, 0.1, 0), (-0.22, 0.24, -35), (0.22, 0.24, 35), (-0.3, 0.42, -60), (0.3, 0.42, 60)][:3 + v]):
        leaves.append(f'<ellipse cx="{W*(0.5+dx)}" cy="{H*(0.2+dy)}" rx="{W*0.12}" ry="{H*0.17}" transform="rotate({ang} {W*(0.5+dx)} {H*(0.2+dy)})" fill="#A8E6CF" stroke="{INK}" stroke-width="3"/>')
    return "\n".join(leaves + [path(f"M{W*0.22},{H*0.62} L{W*0.78},{H*0.62} L{W*0.7},{H*0.98} L{W*0.3},{H*0.98} Z", main),
                               box(W * 0.18, H * 0.58, W * 0.64, H * 0.08, accent, 4, sw=3)])


def tent(W, H, p, v, room):
    main, second, accent = p
    stripes = "".join(f'<path d="M{W/2},{H*0.06} L{W*(0.08+i*0.84/5):.1f},{H*0.96} L{W*(0.08+(i+0.5)*0.84/5):.1f},{H*0.96} Z" fill="{second}" opacity="0.7"/>' for i in range(5)) if v != 2 else ""
    return "\n".join([
        path(f"M{W/2},{H*0.06} L{W*0.96},{H*0.96} L{W*0.04},{H*0.96} Z", main), stripes,
        path(f"M{W/2},{H*0.06} L{W*0.96},{H*0.96} L{W*0.04},{H*0.96} Z", "none"),
        path(f"M{W/2},{H*0.4} L{W*0.64},{H*0.96} L{W*0.36},{H*0.96} Z", shade(main, 0.3)),
        path(f"M{W/2},{H*0.06} L{W/2},{-2} L{W*0.62},{H*0.04} Z", accent, sw=3)])


def birdhouse(W, H, p, v, room):
    main, second, accent = p
    return "\n".join([
        box(W * 0.44, H * 0.6, W * 0.12, H * 0.4, "#8D5A3B", 3),
        box(W * 0.16, H * 0.24, W * 0.68, H * 0.42, main, 8),
        path(f"M{W*0.06},{H*0.3} L{W/2},{H*0.02} L{W*0.94},{H*0.3} Z", accent),
        circle(W / 2, H * 0.44, W * 0.1, INK, sw=0),
        box(W * 0.4, H * 0.56, W * 0.2, H * 0.04, "#8D5A3B", 2, sw=2)])


def toy(W, H, p, v, room):
    main, second, accent = p
    if v == 1:  # a duck
        return "\n".join([path(f"M{W*0.08},{H*0.6} C{W*0.08},{H*0.98} {W*0.92},{H*0.98} {W*0.92},{H*0.6} Z", main),
                          circle(W * 0.66, H * 0.38, H * 0.22, main),
                          path(f"M{W*0.84},{H*0.36} L{W*0.99},{H*0.42} L{W*0.84},{H*0.48} Z", accent, sw=3),
                          circle(W * 0.7, H * 0.32, 5, INK, sw=0)])
    return "\n".join([circle(W / 2, H / 2, min(W, H) / 2 - 4, main),
                      path(f"M{W*0.08},{H/2} C{W*0.3},{H*0.3} {W*0.7},{H*0.7} {W*0.92},{H/2}", "none", accent, 8),
                      path(f"M{W/2},{H*0.06} C{W*0.34},{H*0.3} {W*0.66},{H*0.7} {W/2},{H*0.94}", "none", second, 8)])


SHAPES = {"Wall": wall, "Carpet": carpet, "Sofa": sofa, "Table": table, "Lamp": lamp, "Picture": picture,
          "Stove": stove, "Fridge": fridge, "Chair": chair, "Bed": bed, "Cabinet": cabinet, "Teddy": teddy,
          "Bathtub": bathtub, "Toilet": toilet, "Basin": basin, "Mirror": mirror, "Desk": desk,
          "Light": light, "Plant": plant, "Tent": tent, "Birdhouse": birdhouse, "Toy": toy}

# name: (catalogue id, kind, display name)
CATALOGS = {
    "Wall": (0, "WALL", "Wallpaper"), "Carpet": (1, "CARPET", "Carpet"), "Sofa": (2, "SOFA", "Sofa"),
    "Table": (3, "TABLE", "Table"), "Lamp": (4, "LAMP", "Lamp"), "Picture": (5, "PICTURE", "Picture"),
    "Stove": (6, "STOVE", "Stove"), "Fridge": (7, "FRIDGE", "Fridge"), "Chair": (8, "CHAIR", "Chair"),
    "Bed": (9, "BED", "Bed"), "Cabinet": (10, "CABINET", "Cabinet"), "Teddy": (11, "TEDDY", "Teddy"),
    "Bathtub": (12, "BATH_TUB", "Bathtub"), "Toilet": (13, "TOILET", "Toilet"), "Basin": (14, "FACE_TUB", "Basin"),
    "Mirror": (15, "MIRROR", "Mirror"), "Desk": (16, "DESK", "Dressing table"), "Light": (17, "LIGHT", "Ceiling light"),
    "Plant": (18, "PLANT", "Plant"), "Tent": (19, "TENT", "Tent"), "Birdhouse": (20, "HOUSE", "Birdhouse"),
    "Toy": (21, "TOY", "Toy"),
}

ROOM_W, ROOM_H = 15.0, 12.5
# index: (name, caption text id, open level, centre in the house, [(catalogue, x, y, w, h, palettes)])
ROOMS = [
    ("LivingRoom", 1, (-8.0, -18.0), [
        ("Wall", 0, 0, ROOM_W, ROOM_H, ["peach", "mint", "lavender", "sky"]),
        ("Carpet", 0.5, -5.3, 9.0, 1.6, ["lavender", "teal", "blush"]),
        ("Sofa", -2.4, -3.4, 7.0, 4.6, ["blush", "teal", "butter"]),
        ("Table", 4.3, -4.3, 3.4, 2.8, ["kraft", "mint", "lavender"]),
        ("Lamp", -6.2, -2.3, 1.9, 6.6, ["butter", "blush", "sky"]),
        ("Picture", 1.0, 2.6, 4.0, 3.0, ["sky", "blush", "mint"])]),
    ("Kitchen", 2, (8.0, -18.0), [
        ("Wall", 0, 0, ROOM_W, ROOM_H, ["butter", "mint", "blush", "sky"]),
        ("Stove", -4.8, -3.6, 4.0, 5.0, ["sky", "blush", "mint"]),
        ("Table", 1.6, -4.5, 4.2, 2.6, ["kraft", "peach", "lavender"]),
        ("Chair", -1.4, -4.1, 2.0, 4.2, ["blush", "teal", "butter"]),
        ("Fridge", 5.4, -2.3, 3.6, 7.8, ["mint", "sky", "blush"])]),
    ("Bedroom", 3, (-8.0, -4.0), [
        ("Wall", 0, 0, ROOM_W, ROOM_H, ["lavender", "blush", "sky", "mint"]),
        ("Bed", -1.8, -3.8, 8.4, 4.6, ["blush", "sky", "lavender"]),
        ("Cabinet", 5.2, -3.4, 3.4, 5.2, ["kraft", "mint", "butter"]),
        ("Teddy", -6.3, -5.0, 2.0, 2.4, ["kraft", "blush", "lavender"]),
        ("Picture", -1.5, 2.6, 4.0, 3.0, ["mint", "butter", "blush"])]),
    ("Bathroom", 5, (8.0, -4.0), [
        ("Wall", 0, 0, ROOM_W, ROOM_H, ["sky", "mint", "blush", "lavender"]),
        ("Bathtub", -3.0, -4.0, 7.6, 4.2, ["blush", "sky", "mint"]),
        ("Basin", 2.4, -3.6, 2.8, 4.8, ["lavender", "peach", "teal"]),
        ("Toilet", 5.6, -4.1, 2.6, 4.0, ["mint", "blush", "butter"]),
        ("Mirror", 2.4, 1.8, 2.6, 3.4, ["butter", "blush", "lavender"])]),
    ("DressingRoom", 7, (-8.0, 10.0), [
        ("Wall", 0, 0, ROOM_W, ROOM_H, ["blush", "lavender", "peach", "mint"]),
        ("Cabinet", -5.0, -2.2, 4.0, 7.6, ["lavender", "blush", "kraft"]),
        ("Desk", 2.2, -3.8, 6.4, 4.6, ["butter", "mint", "blush"]),
        ("Mirror", 3.4, 1.4, 2.8, 3.6, ["blush", "sky", "butter"]),
        ("Chair", -0.6, -4.2, 2.0, 4.0, ["teal", "blush", "lavender"]),
        ("Light", 0.0, 4.4, 3.0, 3.4, ["butter", "mint", "blush"])]),
    ("Garden", 9, (8.0, 10.0), [
        ("Wall", 0, 0, ROOM_W, ROOM_H, ["sky", "butter", "lavender", "peach"]),
        ("Tent", -2.6, -2.9, 6.8, 5.8, ["blush", "teal", "butter"]),
        ("Plant", 6.0, -4.0, 2.4, 4.2, ["kraft", "blush", "sky"]),
        ("Birdhouse", 4.2, 1.8, 2.6, 4.0, ["teal", "blush", "butter"]),
        ("Toy", 2.4, -5.2, 2.0, 1.8, ["blush", "butter", "sky"])]),
]
ROOM_CAPTION_IDS = [52, 53, 51, 54, 56, 55]  # Living Room, Kitchen, Bedroom, Bathroom, Dressing Room, Garden


def lock_of(room, place, variant):
    """(type, coins) of one choice: the first is free; then coins, an advert or a free one."""
    if variant == 0:
        return "NONE", 0
    if variant == 1:
        return "COIN", 50 + 25 * room + 10 * place
    if variant == 2:
        return ("ADS", 0) if place % 2 == 0 else ("NONE", 0)
    return "COIN", 200 + 50 * room


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def write_json(path, data):
    write(path, json.dumps(data, indent=2, ensure_ascii=False) + "\n")


def sprite_renderer(sprite, order, color=None):
    c = {"type": "SpriteRenderer", "sprite": sprite or None, "sortingOrder": order}
    if color:
        c["color"] = color
    return c


def main():
    write_json(os.path.join(ART, "_folder.sprite.json"), {
        "note": "The doll house's pictures: 64 px per world unit, so a room still reads when the house camera zooms in on it.",
        "pixelsPerUnit": PPU, "pivot": [0.5, 0.5], "scale": 1.0})
    item_ids = {name: [] for name in CATALOGS}
    first_picture = {}
    rooms_json = []
    framing = []
    for index, (room_name, open_level, centre, places) in enumerate(ROOMS):
        pieces = []
        catalogs_in_room = []
        for place, (cat, x, y, w, h, palettes) in enumerate(places):
            if cat not in catalogs_in_room:
                catalogs_in_room.append(cat)
            for variant, palette in enumerate(palettes):
                pic = f"{cat.lower()}_{index}_{variant}"
                body = SHAPES[cat](w * PPU, h * PPU, PALETTES[palette], variant, index)
                write(os.path.join(ART, "items", pic + ".svg"), svg(w, h, body))
                first_picture.setdefault(cat, f"art/dollhouse/items/{pic}")
                item_id = index * 10 + variant
                item_ids[cat].append(item_id)
                lock, coins = lock_of(index, place, variant)
                item = {"type": "ItemDollHouseSO", "_catalogSO": f"ItemDollHouseData/Catalog/{cat}",
                        "_preview": f"art/dollhouse/items/{pic}", "_indexRoom": index, "_typeLock": lock,
                        "_itemID": item_id}
                if lock == "COIN":
                    item["_requireCoin"] = coins
                write_json(os.path.join(CONTENT, "ItemDollHouseData", cat, f"Room{index}_{variant}.json"), item)
            order = 0 if cat == "Wall" else (1 if cat == "Carpet" else 2 + place)
            pieces.append({
                "name": f"{cat}{place}", "layer": LAYER, "position": [x, y, 0],
                "components": [
                    sprite_renderer("", order),
                    {"type": "BoxCollider", "size": [w, h, 1]},
                    {"type": "ItemDollHouse", "_id": place, "_indexRooom": index,
                     "_catalog": f"ItemDollHouseData/Catalog/{cat}", "_spriteRenderer": f"{room_name}/{cat}{place}",
                     "collider": f"{room_name}/{cat}{place}"}]})
        room = {
            "name": room_name, "layer": LAYER, "position": [centre[0], centre[1], 0],
            "components": [
                {"type": "BoxCollider", "size": [ROOM_W, ROOM_H, 1]},
                {"type": "RoomController", "_indexRoom": index, "_openLevel": open_level,
                 "_listCatalogInRoom": [f"ItemDollHouseData/Catalog/{c}" for c in catalogs_in_room],
                 "_listItem": [f"{room_name}/{p['name']}" for p in pieces],
                 "_spriteDoll": f"{room_name}/Doll", "_icLock": f"{room_name}/Lock", "_mask": f"{room_name}/Mask",
                 "_text": f"{room_name}/Caption", "collider": room_name}],
            "children": pieces + [
                {"name": "Doll", "layer": LAYER, "position": [0.6, -1.6, 0], "components": [sprite_renderer("", 20)]},
                {"name": "Mask", "layer": LAYER, "components": [sprite_renderer("art/dollhouse/room_mask", 30)]},
                {"name": "Lock", "layer": LAYER, "position": [0, 0.5, 0], "components": [sprite_renderer("art/dollhouse/lock", 31)]},
                # The locked room's name, under its lock.
                {"name": "Caption", "layer": LAYER, "position": [0, -2.2, 0], "components": [
                    sprite_renderer("", 32),
                    {"type": "WorldLabel", "font": "Fonts/Title", "fontSize": 60, "color": PAPER,
                     "horizontalAlignment": "Center", "verticalAlignment": "Middle", "wrap": False,
                     "richText": False, "boxPx": [760, 96], "pixelsPerUnit": PPU},
                    {"type": "WorldLabelLanguage", "textId": ROOM_CAPTION_IDS[index]}]},
            ]}
        rooms_json.append(room)
        # The open room sits in the upper part of the screen, above the panel
        # and the banner below it.
        framing.append({"IndexRoom": index, "FOV": 14.5, "PosMoveCamera": [centre[0], centre[1] - 6.2, -10.0]})

    for name, (cid, kind, display) in CATALOGS.items():
        write_json(os.path.join(CONTENT, "ItemDollHouseData", "Catalog", name + ".json"), {
            "type": "CatalogSO", "_catalogID": cid, "_catalogName": display, "_slotID": kind,
            "_preview": first_picture[name], "_itemIDs": item_ids[name]})

    write(os.path.join(ART, "room_mask.svg"), svg(ROOM_W, ROOM_H,
          f'<rect x="0" y="0" width="{ROOM_W*PPU}" height="{ROOM_H*PPU}" fill="{INK}" opacity="0.62"/>'))
    L = 3.2 * PPU
    write(os.path.join(ART, "lock.svg"), svg(3.2, 3.2, "\n".join([
        path(f"M{L*0.3},{L*0.5} L{L*0.3},{L*0.32} C{L*0.3},{L*0.08} {L*0.7},{L*0.08} {L*0.7},{L*0.32} L{L*0.7},{L*0.5}", "none", INK, 22),
        path(f"M{L*0.3},{L*0.5} L{L*0.3},{L*0.32} C{L*0.3},{L*0.08} {L*0.7},{L*0.08} {L*0.7},{L*0.32} L{L*0.7},{L*0.5}", "none", "#F5C542", 12),
        box(L * 0.16, L * 0.46, L * 0.68, L * 0.48, "#F5C542", 24, sw=6),
        circle(L / 2, L * 0.66, L * 0.07, INK, sw=0), box(L * 0.47, L * 0.68, L * 0.06, L * 0.14, INK, 3, sw=0)])))
    P = 3.0 * PPU
    write(os.path.join(ART, "pointer.svg"), svg(3.0, 3.0, "\n".join([
        circle(P / 2, P * 0.3, P * 0.22, "#FFF1A8", sw=5),
        path(f"M{P*0.42},{P*0.36} L{P*0.42},{P*0.7} C{P*0.3},{P*0.66} {P*0.22},{P*0.74} {P*0.3},{P*0.82} L{P*0.46},{P*0.98} "
             f"L{P*0.8},{P*0.98} L{P*0.84},{P*0.64} C{P*0.84},{P*0.56} {P*0.7},{P*0.54} {P*0.58},{P*0.56} L{P*0.58},{P*0.36} "
             f"C{P*0.58},{P*0.28} {P*0.42},{P*0.28} {P*0.42},{P*0.36} Z", "#F9D7C3", INK, 6)])))
    # The house around the rooms: roof, outer walls, floors, ground.
    HW, HH = 34.0, 52.0
    X = lambda u: (u + HW / 2) * PPU
    Y = lambda v: (HH - (v + 28.0)) * PPU  # house y -28 .. 24 -> picture top to bottom
    frame = [path(f"M{X(-17)},{Y(17)} L{X(0)},{Y(23.6)} L{X(17)},{Y(17)} Z", "#E86A92", INK, 6),
             box(X(9.5), Y(23), 2.2 * PPU, 4 * PPU, "#D9B98C", 8, sw=5),
             path(f"M{X(-12)},{Y(17.4)} L{X(0)},{Y(22)} L{X(12)},{Y(17.4)}", "none", "#FFF8F0", 6)]
    frame.append(f'<rect x="{X(-16.5)}" y="{Y(17.2)}" width="{33*PPU}" height="{43.4*PPU}" fill="none" stroke="{INK}" stroke-width="6"/>')
    for (u0, v0, w, h) in [(-16.5, 16.25, 33, 1.0), (-16.5, 2.25, 33, 1.5), (-16.5, -11.75, 33, 1.5), (-16.5, -25.2, 33, 0.95),
                           (-16.5, -25.2, 1.0, 42.4), (15.5, -25.2, 1.0, 42.4), (-0.5, -25.2, 1.0, 42.4)]:
        frame.append(f'<rect x="{X(u0)}" y="{Y(v0+h)}" width="{w*PPU}" height="{h*PPU}" fill="#FFC8A2" stroke="{INK}" stroke-width="4"/>')
    frame.append(f'<rect x="0" y="{Y(-25.2)}" width="{HW*PPU}" height="{2.8*PPU}" fill="#A8E6CF"/>')
    frame.append(f'<rect x="0" y="{Y(-25.2)}" width="{HW*PPU}" height="10" fill="{shade("#A8E6CF")}"/>')
    write(os.path.join(ART, "house_frame.svg"), svg(HW, HH, "\n".join(frame)))
    write_json(os.path.join(ART, "house_frame.sprite.json"), {"pixelsPerUnit": 32, "scale": 0.5,
               "note": "Cooked at half size: the frame is thin lines and flat fills."})
    write(os.path.join(ART, "backdrop.svg"), svg(44, 70, "\n".join([
        f'<rect x="0" y="0" width="{44*PPU}" height="{70*PPU}" fill="#DDF1FA"/>',
        f'<rect x="0" y="{52*PPU}" width="{44*PPU}" height="{18*PPU}" fill="#A8E6CF"/>',
        circle(8 * PPU, 10 * PPU, 2.4 * PPU, "#FFF8F0", sw=0), circle(10.5 * PPU, 9.4 * PPU, 3 * PPU, "#FFF8F0", sw=0),
        circle(34 * PPU, 14 * PPU, 2.6 * PPU, "#FFF8F0", sw=0), circle(36.5 * PPU, 13.4 * PPU, 2 * PPU, "#FFF8F0", sw=0)])))
    write_json(os.path.join(ART, "backdrop.sprite.json"), {"pixelsPerUnit": 8, "scale": 0.125,
               "note": "A soft wash behind the house: coarse is enough."})

    house = {
        "name": "DollHouse", "layer": LAYER, "position": [0, 5, 0],
        "components": [{"type": "DollHouseController",
                        "ListRoom": [r["name"] for r in rooms_json], "ListDataMoveCamera": framing,
                        "_tut": "Pointer", "camDollHouse": {"path": "HouseCamera", "component": "Camera"},
                        "panel": "Views/DollHouseScene"}],
        "children": [
            # It also sees layer 0, where the shared sparkle effects play.
            {"name": "HouseCamera", "layer": LAYER, "position": [0, -5, -10],
             "components": [{"type": "Camera", "orthographic": True, "orthographicSize": 30, "depth": 5,
                             "cullingMask": (1 << LAYER) | 1, "clearColor": "#DDF1FA"}]},
            {"name": "Backdrop", "layer": LAYER, "position": [0, -5, 5], "components": [sprite_renderer("art/dollhouse/backdrop", -20)]},
            {"name": "Frame", "layer": LAYER, "position": [0, -2, 0], "components": [sprite_renderer("art/dollhouse/house_frame", 25)]},
            {"name": "Pointer", "layer": LAYER, "position": [-5.5, -20.5, 0], "components": [sprite_renderer("art/dollhouse/pointer", 40)]},
        ] + rooms_json}
    write_json(os.path.join(CONTENT, "Prefabs", "DollHouse.json"), house)
    return ROOM_CAPTION_IDS


# --- The furnishing panel ---------------------------------------------------------------

UI_LAYER = 5  # Configs::LAYER_UI
UI_ART = os.path.join(ART, "ui")
TAB_COUNT = 6  # the most catalogues a room offers
CELL = 250
CELL_STEP = 275


def rect(anchor_min=(0.5, 0.5), anchor_max=None, pos=(0, 0), size=(100, 100), pivot=None):
    r = {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max or anchor_min),
         "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def node(name, components, children=None, active=True):
    n = {"name": name, "layer": UI_LAYER, "components": components}
    if children:
        n["children"] = children
    if not active:
        n["active"] = False
    return n


def image(sprite, raycast=False, color=None, preserve=False):
    c = {"type": "Image", "sprite": sprite or None, "raycastTarget": raycast}
    if color:
        c["color"] = color
    if preserve:
        c["preserveAspect"] = True
    return c


def label(size, color="#FFF8F0", font="Fonts/Title"):
    return {"type": "Text", "fontSize": size, "color": color, "font": font, "horizontalAlignment": "Center",
            "verticalAlignment": "Middle", "wrap": False, "raycastTarget": False, "minFontSize": 24}


def panel_art():
    write_json(os.path.join(UI_ART, "_folder.sprite.json"), {
        "note": "The furnishing panel's pieces on the 1080 x 1920 reference canvas: 1 px per unit.",
        "pixelsPerUnit": 1, "pivot": [0.5, 0.5], "scale": 1.0})
    for name, fill, stroke in [("tab", "#FFF8F0", INK), ("tab_selected", "#FFF1A8", "#E86A92")]:
        write(os.path.join(UI_ART, name + ".svg"),
              f'<svg xmlns="http://www.w3.org/2000/svg" width="150" height="150" viewBox="0 0 150 150">\n'
              f'<rect x="6" y="6" width="138" height="138" rx="30" fill="{fill}" stroke="{stroke}" stroke-width="{6 if stroke == INK else 10}"/>\n</svg>\n')
    write(os.path.join(UI_ART, "cell.svg"),
          f'<svg xmlns="http://www.w3.org/2000/svg" width="{CELL}" height="{CELL}" viewBox="0 0 {CELL} {CELL}">\n'
          f'<rect x="6" y="12" width="{CELL-12}" height="{CELL-18}" rx="34" fill="{INK}" opacity="0.15"/>\n'
          f'<rect x="6" y="6" width="{CELL-12}" height="{CELL-18}" rx="34" fill="{PAPER}" stroke="{INK}" stroke-width="5"/>\n</svg>\n')
    write(os.path.join(UI_ART, "cell_selected.svg"),
          f'<svg xmlns="http://www.w3.org/2000/svg" width="{CELL}" height="{CELL}" viewBox="0 0 {CELL} {CELL}">\n'
          f'<rect x="8" y="8" width="{CELL-16}" height="{CELL-22}" rx="32" fill="none" stroke="#E86A92" stroke-width="12"/>\n'
          f'<circle cx="{CELL-40}" cy="40" r="26" fill="#3FB8AF" stroke="{INK}" stroke-width="4"/>\n'
          f'<path d="M{CELL-52},40 L{CELL-42},51 L{CELL-27},30" fill="none" stroke="#FFF8F0" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>\n</svg>\n')
    write_json(os.path.join(CONTENT, "ItemDollHouseData", "Texts", "PlaceDoll.json"), {
        "type": "StaticTextSO",
        "TextData": ["Place doll", "Đặt búp bê", "Поставить куклу", "Colocar boneca", "Taruh boneka"]})


def cell_template():
    # Laid out by the panel, one CELL_STEP apart (DollHouseScene::CELL_STEP).
    return node("Cell", [rect((0, 0.5), pos=(145, 0), size=(CELL, CELL)), image("art/dollhouse/ui/cell", raycast=True),
                         {"type": "Button"},
                         {"type": "ItemPreview", "_imgPreview": {"path": "Panel/Strip/Viewport/Content/Cell/Picture", "component": "Image"},
                          "_icAds": "Panel/Strip/Viewport/Content/Cell/Ads",
                          "_icCoin": {"path": "Panel/Strip/Viewport/Content/Cell/Price", "component": "PriceTag"},
                          "_icSelected": "Panel/Strip/Viewport/Content/Cell/Selected",
                          "button": {"path": "Panel/Strip/Viewport/Content/Cell", "component": "Button"}}], [
        node("Picture", [rect(pos=(0, 8), size=(190, 170)), image("", preserve=True)]),
        node("Selected", [rect(size=(CELL, CELL)), image("art/dollhouse/ui/cell_selected")], active=False),
        node("Ads", [rect(pos=(78, -78), size=(84, 84)), image("art/hud/ad_mark")], active=False),
        node("Price", [rect(pos=(0, -92), size=(200, 60)), image("art/hud/coin_pill"),
                       {"type": "PriceTag", "label": {"path": "Panel/Strip/Viewport/Content/Cell/Price/Label", "component": "Text"}}], [
            node("Label", [rect(pos=(14, 0), size=(150, 56)), label(38, "#5B4A5E", "Fonts/Body")])], active=False)])


def tab(i):
    base = f"Panel/Tabs/Tab{i}"
    return node(f"Tab{i}", [rect(pos=(-450 + i * 180, 0), size=(150, 150)), image("art/dollhouse/ui/tab", raycast=True),
                            {"type": "Button"},
                            {"type": "TabItem", "icon": {"path": base + "/Icon", "component": "Image"},
                             "selectedMark": base + "/Selected", "button": {"path": base, "component": "Button"}}], [
        node("Selected", [rect(size=(150, 150)), image("art/dollhouse/ui/tab_selected")], active=False),
        node("Icon", [rect(size=(112, 112)), image("", preserve=True)])])


def panel_view():
    view = node("DollHouseScene", [
        rect((0, 0), (1, 1), size=(0, 0)),
        {"type": "Canvas", "renderMode": "ScreenOverlay", "sortingOrder": 50},
        {"type": "CanvasScaler", "matchWidthOrHeight": 0.5},
        {"type": "DollHouseScene", "panel": {"path": "Panel", "component": "RectTransform"},
         "_previewContent": "Panel/Strip/Viewport/Content",
         "_templateItemPreview": {"path": "Panel/Strip/Viewport/Content/Cell", "component": "ItemPreview"},
         "_listTab": [{"path": f"Panel/Tabs/Tab{i}", "component": "TabItem"} for i in range(TAB_COUNT)],
         "_btnPutDoll": {"path": "Panel/BtnPutDoll", "component": "Button"},
         "btnDone": {"path": "Panel/BtnDone", "component": "Button"}}], [
        node("Panel", [rect((0, 0), (1, 0), pos=(0, -800), size=(0, 760), pivot=(0.5, 0)), image("art/ui/panel_frame", raycast=True)], [
            node("Tabs", [rect((0.5, 1), pos=(0, -120), size=(1040, 150))], [tab(i) for i in range(TAB_COUNT)]),
            node("Strip", [rect((0.5, 1), pos=(0, -370), size=(1020, 290))], [
                node("Viewport", [rect((0, 0), (1, 1), size=(0, 0)), image("art/dollhouse/ui/cell", raycast=True, color="#FFFFFF00"),
                                  {"type": "RectMask"},
                                  {"type": "ScrollRect", "content": {"path": "Panel/Strip/Viewport/Content", "component": "RectTransform"},
                                   "viewport": {"path": "Panel/Strip/Viewport", "component": "RectTransform"},
                                   "horizontal": True, "vertical": False, "movement": "Clamped"}], [
                    node("Content", [rect((0, 0.5), pos=(0, 0), size=(CELL_STEP * 6, 280), pivot=(0, 0.5))], [cell_template()])])]),
            node("BtnPutDoll", [rect((0.5, 0), pos=(-235, 110), size=(400, 130)), image("art/hud/button_pill_rose", raycast=True), {"type": "Button"}], [
                node("Label", [rect(size=(340, 100)), label(44), {"type": "StaticText", "textData": "ItemDollHouseData/Texts/PlaceDoll"}])]),
            node("BtnDone", [rect((0.5, 0), pos=(235, 110), size=(400, 130)), image("art/hud/button_pill_teal", raycast=True), {"type": "Button"}], [
                node("Label", [rect(size=(340, 100)), label(44), {"type": "UITextLanguage", "textId": 58}])]),
        ])])
    write_json(os.path.join(CONTENT, "Views", "DollHouseScene.json"), view)


if __name__ == "__main__":
    main()
    panel_art()
    panel_view()
