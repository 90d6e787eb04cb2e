"""Paper-craft garment drawings in the doll rig's frame.

A Drawing collects shapes in rig pixels (900 x 1700 canvas, doll origin at
(450, 750), y down) and writes them the way every garment of the wardrobe is
finished: each shape is an outline in plum ink under its flat fill, with one
shade tone clipped inside it, and the whole picture sits in the white paper
cut margin. The same drawing gives the worn sprite (cropped to its picture,
with its rigPosition) and the book icon (360 px square with the page shadow).
"""

import math
import re
from pathlib import Path

INK = "#5B4A5E"
REPO = Path(__file__).resolve().parents[2]
ART = REPO / "content" / "art"
ORIGIN = (450.0, 750.0)
PX_PER_UNIT = 100.0
MARGIN = 18.0  # half the outline, the paper margin and a little air
ICON_PX = 360
ICON_FIT = 308.0


def darken(colour, amount=0.12):
    c = colour.lstrip("#")
    rgb = [int(c[i : i + 2], 16) for i in (0, 2, 4)]
    return "#" + "".join(f"{max(0, min(255, round(v * (1 - amount)))):02X}" for v in rgb)


def fmt(v):
    s = f"{v:.1f}"
    return s[:-2] if s.endswith(".0") else s


def mirror(points, axis=450.0):
    """A symmetric outline from its right half, given from the top middle
    down to the bottom middle."""
    right = [tuple(p) for p in points]
    left = [(2 * axis - p[0], p[1]) + tuple(p[2:]) for p in reversed(right)]
    if abs(right[0][0] - axis) < 1e-6:
        left = left[:-1]
    if abs(right[-1][0] - axis) < 1e-6:
        left = left[1:]
    return right + left


def smooth_path(points, closed=True, tension=1.0):
    """Catmull-Rom curve through the points as cubic Beziers; a point with a
    third value 'c' is a sharp corner."""
    pts = [tuple(p) for p in points]
    n = len(pts)
    if n < 2:
        return ""

    def P(i):
        if closed:
            return pts[i % n]
        return pts[max(0, min(n - 1, i))]

    def corner(p):
        return len(p) > 2 and p[2] == "c"

    d = f"M{fmt(pts[0][0])} {fmt(pts[0][1])}"
    segs = n if closed else n - 1
    for i in range(segs):
        p0, p1, p2, p3 = P(i - 1), P(i), P(i + 1), P(i + 2)
        k = tension / 6.0
        if corner(p1) or (not closed and i == 0):
            c1 = p1[:2]
        else:
            c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        if corner(p2) or (not closed and i == segs - 1):
            c2 = p2[:2]
        else:
            c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        d += (
            f" C{fmt(c1[0])} {fmt(c1[1])} {fmt(c2[0])} {fmt(c2[1])}"
            f" {fmt(p2[0])} {fmt(p2[1])}"
        )
    return d + ("Z" if closed else "")


def ellipse_points(cx, cy, rx, ry, n=16, start=0.0):
    return [
        (cx + rx * math.cos(start + 2 * math.pi * i / n), cy + ry * math.sin(start + 2 * math.pi * i / n))
        for i in range(n)
    ]


def circle_path(cx, cy, r):
    return f"M{fmt(cx - r)} {fmt(cy)} a{fmt(r)} {fmt(r)} 0 1 0 {fmt(2 * r)} 0 a{fmt(r)} {fmt(r)} 0 1 0 {fmt(-2 * r)} 0Z"


def star_points(cx, cy, r, inner=0.45, n=5, rot=-90.0):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + 180.0 * i / n)
        rr = r if i % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a), "c"))
    return pts


def transform_points(points, dx=0.0, dy=0.0, sx=1.0, sy=1.0, rot=0.0, about=(0.0, 0.0)):
    ax, ay = about
    a = math.radians(rot)
    out = []
    for p in points:
        x, y = (p[0] - ax) * sx, (p[1] - ay) * sy
        x, y = x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a)
        out.append((x + ax + dx, y + ay + dy) + tuple(p[2:]))
    return out


class Drawing:
    def __init__(self, title):
        self.title = title
        self.defs = []
        self.body = []
        self.xs = []
        self.ys = []
        self._next_id = 2

    # ids are numbered in drawing order like the rest of the wardrobe
    def new_id(self, kind):
        i = self._next_id
        self._next_id += 1
        return f"{kind}{i}"

    def _grow(self, points, pad=0.0):
        for p in points:
            self.xs += [p[0] - pad, p[0] + pad]
            self.ys += [p[1] - pad, p[1] + pad]

    def pattern(self, size, fill, items, rotate=0):
        """A repeating print: `items` are SVG snippets in a size x size tile."""
        pid = self.new_id("pat")
        rot = f' patternTransform="rotate({rotate})"' if rotate else ""
        self.defs.append(
            f'<pattern id="{pid}" patternUnits="userSpaceOnUse" width="{size}" height="{size}"{rot}>'
            f'<rect width="{size}" height="{size}" fill="{fill}"/>{"".join(items)}</pattern>'
        )
        return f"url(#{pid})"

    def shape(self, points, fill, outline=12, shade="right", pattern=None, smooth=True, path=None, shade_path=None, opacity=None):
        """One paper piece: ink outline, flat fill (or a print), one shade tone."""
        d = path if path is not None else (smooth_path(points) if smooth else poly_path(points))
        if points:
            self._grow(points, outline / 2.0)
        op = f' opacity="{opacity}"' if opacity is not None else ""
        out = [f'<g{op}>']
        out.append(f'<path d="{d}" fill="{INK}" stroke="{INK}" stroke-width="{outline}" stroke-linejoin="round"/>')
        base = fill if not fill.startswith("url(") else "#FFFFFF"
        out.append(f'<path d="{d}" fill="{fill}"/>')
        if shade:
            sd = shade_path
            if sd is None and points:
                xs = [p[0] for p in points]
                ys = [p[1] for p in points]
                x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
                w, h = x1 - x0, y1 - y0
                if shade == "right":
                    sd = smooth_path(ellipse_points(x1 + w * 0.12, (y0 + y1) / 2, w * 0.42, h * 0.75, 12))
                elif shade == "bottom":
                    sd = smooth_path(ellipse_points((x0 + x1) / 2 + w * 0.1, y1 + h * 0.1, w * 0.75, h * 0.4, 12))
                elif shade == "left":
                    sd = smooth_path(ellipse_points(x0 - w * 0.12, (y0 + y1) / 2, w * 0.42, h * 0.75, 12))
            if sd:
                cid = self.new_id("clip")
                self.defs.append(f'<clipPath id="{cid}"><path d="{d}"/></clipPath>')
                if fill.startswith("url("):
                    out.append(f'<g clip-path="url(#{cid})"><path d="{sd}" fill="{INK}" opacity="0.14"/></g>')
                else:
                    out.append(f'<g clip-path="url(#{cid})"><path d="{sd}" fill="{darken(base)}"/></g>')
        out.append("</g>")
        self.body.append("\n".join(out))
        return d

    def circle(self, cx, cy, r, fill, outline=6, shade=None):
        self._grow([(cx - r, cy - r), (cx + r, cy + r)], outline / 2.0)
        pts = ellipse_points(cx, cy, r, r, 12)
        self.shape(pts, fill, outline=outline, shade=shade, path=circle_path(cx, cy, r))

    def line(self, points, colour, width=4, dash=None, smooth=True, closed=False, cap="round"):
        d = smooth_path(points, closed=closed) if smooth else poly_path(points, closed)
        self._grow(points, width / 2.0)
        da = f' stroke-dasharray="{dash}"' if dash else ""
        self.body.append(
            f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="{cap}" stroke-linejoin="round"{da}/>'
        )

    def flat(self, points, fill, opacity=None, smooth=True, path=None):
        """A fill without outline (a highlight, a print patch on a piece)."""
        d = path if path is not None else (smooth_path(points) if smooth else poly_path(points))
        op = f' opacity="{opacity}"' if opacity is not None else ""
        self.body.append(f'<path d="{d}" fill="{fill}"{op}/>')

    def dot(self, cx, cy, r, fill, opacity=None):
        op = f' opacity="{opacity}"' if opacity is not None else ""
        self.body.append(f'<path d="{circle_path(cx, cy, r)}" fill="{fill}"{op}/>')

    def raw(self, svg, points=()):
        self.body.append(svg)
        self._grow(points)

    # ---- output
    def box(self):
        x0 = math.floor((min(self.xs) - MARGIN) / 2) * 2
        y0 = math.floor((min(self.ys) - MARGIN) / 2) * 2
        x1 = math.ceil((max(self.xs) + MARGIN) / 2) * 2
        y1 = math.ceil((max(self.ys) + MARGIN) / 2) * 2
        return x0, y0, x1 - x0, y1 - y0

    def rig_position(self):
        x, y, w, h = self.box()
        return [round((x + w / 2 - ORIGIN[0]) / PX_PER_UNIT, 2) + 0.0, round((ORIGIN[1] - (y + h / 2)) / PX_PER_UNIT, 2) + 0.0]

    def svg(self):
        x, y, w, h = self.box()
        head = (
            f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{w}" height="{h}" viewBox="{x} {y} {w} {h}">\n<title>{self.title}</title>\n<defs>\n'
        )
        flt = (
            f'<filter id="paper1" filterUnits="userSpaceOnUse" x="{x}" y="{y}" width="{w}" height="{h}" '
            'color-interpolation-filters="sRGB"><feGaussianBlur in="SourceAlpha" stdDeviation="4.9" result="blur"/>'
            '<feComponentTransfer in="blur" result="cut"><feFuncA type="linear" slope="40" intercept="-2"/>'
            '</feComponentTransfer><feFlood flood-color="#FFFFFF" result="white"/>'
            '<feComposite in="white" in2="cut" operator="in" result="margin"/><feMerge><feMergeNode in="margin"/>'
            '<feMergeNode in="SourceGraphic"/></feMerge></filter>'
        )
        return head + flt + "\n" + "\n".join(self.defs) + '\n</defs>\n<g filter="url(#paper1)">' + "\n".join(self.body) + "</g>\n</svg>\n"


def poly_path(points, closed=True):
    d = "M" + " L".join(f"{fmt(p[0])} {fmt(p[1])}" for p in points)
    return d + ("Z" if closed else "")


def icon_svg(title, drawings):
    """The book icon: the drawings (back first) fitted into 360 px with the
    page shadow under the paper margin."""
    xs, ys, defs, body = [], [], [], []
    for k, dr in enumerate(drawings):
        x, y, w, h = dr.box()
        xs += [x + MARGIN, x + w - MARGIN]
        ys += [y + MARGIN, y + h - MARGIN]
        prefix = "" if k == 0 else f"b{k}"
        dd = "\n".join(dr.defs)
        bb = "\n".join(dr.body)
        if prefix:
            dd = re.sub(r'id="((?:pat|clip)\d+)"', lambda m: f'id="{prefix}{m.group(1)}"', dd)
            bb = re.sub(r"url\(#((?:pat|clip)\d+)\)", lambda m: f"url(#{prefix}{m.group(1)})", bb)
            dd = re.sub(r"url\(#((?:pat|clip)\d+)\)", lambda m: f"url(#{prefix}{m.group(1)})", dd)
        defs.append(dd)
        body.append(bb)
    x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
    s = ICON_FIT / max(x1 - x0, y1 - y0)
    tx = ICON_PX / 2 - (x0 + x1) / 2 * s
    ty = ICON_PX / 2 - (y0 + y1) / 2 * s
    flt = (
        '<filter id="paper1" filterUnits="userSpaceOnUse" x="0" y="0" width="360" height="360" '
        'color-interpolation-filters="sRGB"><feGaussianBlur in="SourceAlpha" stdDeviation="3.6" result="blur"/>'
        '<feComponentTransfer in="blur" result="cut"><feFuncA type="linear" slope="40" intercept="-2"/>'
        '</feComponentTransfer><feFlood flood-color="#FFFFFF" result="white"/>'
        '<feComposite in="white" in2="cut" operator="in" result="margin"/><feOffset in="cut" dx="0" dy="6" result="drop"/>'
        '<feFlood flood-color="#5B4A5E" flood-opacity="0.15" result="ink"/><feComposite in="ink" in2="drop" operator="in" result="shadow"/>'
        '<feMerge><feMergeNode in="shadow"/><feMergeNode in="margin"/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
    )
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="360" height="360" viewBox="0 0 360 360">\n'
        f"<title>{title}</title>\n<defs>\n{flt}\n" + "\n".join(defs) + "\n</defs>\n"
        f'<g filter="url(#paper1)"><g transform="translate({fmt(tx)} {fmt(ty)}) scale({s:.5f})">' + "\n".join(body) + "</g></g>\n</svg>\n"
    )


def doll_arms(doll):
    """The doll's own arms and hands (dolls/dollN/arms), ids renamed, to draw
    a top's sleeves over: tops hide the HAND slot."""
    s = (ART / "dolls" / f"doll{doll}" / "arms.svg").read_text()
    defs = re.search(r"<defs>(.*)</defs>", s, re.S).group(1)
    defs = re.sub(r"<filter.*?</filter>", "", defs, flags=re.S)
    inner = re.search(r'<g filter="url\(#paper1\)">(.*)</g>\s*</svg>', s, re.S).group(1)
    ren = lambda t: re.sub(r'id="([a-z]+)(\d+)"', r'id="arm\1\2"', re.sub(r"url\(#([a-z]+)(\d+)\)", r"url(#arm\1\2)", t))
    return ren(defs).strip(), ren(inner).strip()


SKINS = {1: "#F9D7C3", 2: "#E0AC8A", 3: "#8D5A3B"}
DOLL_NAMES = {1: "Lily", 2: "Maya", 3: "Zoe"}

# The doll's left arm (on the picture's left) from shoulder to wrist, with
# its half widths; the right arm is its mirror.
ARM_TOP = (364.0, 508.0)
ARM_WRIST = (318.0, 872.0)
ARM_HALF_TOP = 30.0
ARM_HALF_WRIST = 18.0


def arm_point(t, side=-1, out=0.0):
    """A point on the arm at t (0 shoulder, 1 wrist); side -1 outer, +1
    inner edge, `out` pixels beyond the skin."""
    x = ARM_TOP[0] + (ARM_WRIST[0] - ARM_TOP[0]) * t
    y = ARM_TOP[1] + (ARM_WRIST[1] - ARM_TOP[1]) * t
    half = ARM_HALF_TOP + (ARM_HALF_WRIST - ARM_HALF_TOP) * t + out
    dx, dy = ARM_WRIST[0] - ARM_TOP[0], ARM_WRIST[1] - ARM_TOP[1]
    L = math.hypot(dx, dy)
    nx, ny = dy / L, -dx / L  # points to the arm's inner side (right)
    return (x + nx * half * side, y + ny * half * side)


def sleeve_points(t_end, out=10.0, flare=0.0, puff=0.0):
    """A sleeve over the left arm from the shoulder to t_end."""
    top_outer = (ARM_TOP[0] - ARM_HALF_TOP - out - puff, ARM_TOP[1] - 6 - puff * 0.6)
    pts = [(ARM_TOP[0] + 10, ARM_TOP[1] - 22 - puff * 0.5), (top_outer[0] + 14, top_outer[1] - 8)]
    pts.append(top_outer)
    pts.append(arm_point(t_end * 0.5, -1, out + puff * 0.5))
    pts.append(arm_point(t_end, -1, out + flare) + ("c",))
    pts.append(arm_point(t_end, +1, out + flare) + ("c",))
    pts.append(arm_point(t_end * 0.5, +1, out))
    pts.append((ARM_TOP[0] + ARM_HALF_TOP + out + 4, ARM_TOP[1] + 30))
    return pts


def mirror_x(points, axis=450.0):
    return [(2 * axis - p[0], p[1]) + tuple(p[2:]) for p in points]
