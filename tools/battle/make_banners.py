#!/usr/bin/env python3
"""Draws the battle's result banners, one set per language, with their words as outlines.

The banners are cooked like every other drawing, and the cook has no fonts of the game to draw
text with, so the words are turned into paths here, once, from the game's title face
(Comfortaa Bold, from the fonts-comfortaa package the game needs anyway): rsvg-convert writes
an SVG whose text is already outlined, and the outline is fitted into the banner's ribbon.

Run it by hand from the repository root after changing a word or the look:
    python3 tools/battle/make_banners.py
It writes content/art/battle/banners/<en|vi|ru|pt|id>/<win|lose|draw>.svg.
"""

import math
import os
import re
import subprocess
import sys
import tempfile
from xml.sax.saxutils import escape

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(REPO, "content", "art", "battle", "banners")

INK = "#5B4A5E"
PAPER = "#FFF8F0"
FAMILY = "Comfortaa"
WEIGHT = "bold"

# The words of each banner, in the game's language order.
WORDS = {
    "en": {"win": "You win!", "lose": "So close!", "draw": "It's a tie!"},
    "vi": {"win": "Bạn thắng!", "lose": "Suýt nữa thôi!", "draw": "Hòa rồi!"},
    "ru": {"win": "Ты победила!", "lose": "Почти получилось!", "draw": "Ничья!"},
    "pt": {"win": "Você venceu!", "lose": "Quase lá!", "draw": "Empate!"},
    "id": {"win": "Kamu menang!", "lose": "Hampir saja!", "draw": "Seri!"},
}

# Ribbon colour (with its shade for the folded ends) per result.
LOOK = {
    "win": {"ribbon": "#E86A92", "ends": "#CC5D80", "badge": "#F5C542"},
    "lose": {"ribbon": "#8E6CC4", "ends": "#7D5FAC", "badge": "#C9B6E4"},
    "draw": {"ribbon": "#3FB8AF", "ends": "#37A29A", "badge": "#A8E6CF"},
}

W, H = 1000, 400
# The box the word is fitted into: the ribbon's face, clear of its folds.
TEXT_BOX = (170, 176, 660, 120)  # x, y, w, h


def outline(text, size=120):
    """The word's glyph outlines as one path (absolute M/L/C/Z only), baseline at y = 0 and ink
    starting at x = 0, with its ink box (x0, y0, x1, y1)."""
    width = int(size * len(text) * 1.2 + 200)
    src = (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{size * 3}" '
        f'viewBox="0 0 {width} {size * 3}"><text x="100" y="{size * 2}" font-family="{FAMILY}" '
        f'font-weight="{WEIGHT}" font-size="{size}">{escape(text)}</text></svg>'
    )
    with tempfile.TemporaryDirectory() as tmp:
        text_svg, outlined_svg = os.path.join(tmp, "text.svg"), os.path.join(tmp, "outlined.svg")
        with open(text_svg, "w", encoding="utf-8") as f:
            f.write(src)
        subprocess.run(["rsvg-convert", "-f", "svg", text_svg, "-o", outlined_svg], check=True)
        with open(outlined_svg, encoding="utf-8") as f:
            outlined = f.read()
    d = " ".join(re.findall(r'<path[^>]* d="([^"]+)"', outlined))
    tokens = re.findall(r"[A-Za-z]|-?\d+(?:\.\d+)?", d)
    if not tokens or any(t.isalpha() and t not in "MLCZ" for t in tokens):
        sys.exit(f"unexpected outline for {text!r}: is the {FAMILY} font installed?")
    numbers = [float(t) for t in tokens if not t.isalpha()]
    xs, ys = numbers[0::2], numbers[1::2]
    x0 = min(xs)
    out, k = [], 0
    for t in tokens:
        if t.isalpha():
            out.append(t)
        else:
            out.append(f"{float(t) - (x0 if k % 2 == 0 else size * 2):.2f}")
            k += 1
    return " ".join(out), (0.0, min(ys) - size * 2, max(xs) - x0, max(ys) - size * 2)


def star(cx, cy, r, r2):
    pts = []
    for i in range(10):
        a = math.radians(-90 + i * 36)
        rr = r if i % 2 == 0 else r2
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return "M" + " L".join(pts) + "Z"


def paper_filter():
    # The white cut margin and faint drop shadow every paper piece of the game has.
    return (
        f'<filter id="paper" filterUnits="userSpaceOnUse" x="0" y="0" width="{W}" height="{H}" '
        'color-interpolation-filters="sRGB"><feGaussianBlur in="SourceAlpha" stdDeviation="2.4" result="blur"/>'
        '<feComponentTransfer in="blur" result="cut"><feFuncA type="linear" slope="40" intercept="-2"/>'
        '</feComponentTransfer><feFlood flood-color="#FFFFFF" result="white"/>'
        '<feComposite in="white" in2="cut" operator="in" result="margin"/>'
        '<feOffset in="cut" dx="0" dy="6" result="drop"/><feFlood flood-color="#5B4A5E" flood-opacity="0.15" result="ink"/>'
        '<feComposite in="ink" in2="drop" operator="in" result="shadow"/>'
        '<feMerge><feMergeNode in="shadow"/><feMergeNode in="margin"/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
    )


def badge(kind, look):
    """The little sign above the ribbon: a crown for a win, a heart for a near miss, two stars for a tie."""
    c = look["badge"]
    if kind == "win":
        return (
            f'<path d="M420 150 L404 70 L452 110 L500 50 L548 110 L596 70 L580 150Z" fill="{c}" '
            f'stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
            f'<circle cx="404" cy="66" r="12" fill="{PAPER}" stroke="{INK}" stroke-width="4"/>'
            f'<circle cx="500" cy="46" r="12" fill="{PAPER}" stroke="{INK}" stroke-width="4"/>'
            f'<circle cx="596" cy="66" r="12" fill="{PAPER}" stroke="{INK}" stroke-width="4"/>'
            f'<circle cx="500" cy="124" r="11" fill="#E86A92" stroke="{INK}" stroke-width="4"/>'
        )
    if kind == "lose":
        return (
            f'<path d="M500 150 C470 120 436 104 436 78 C436 54 468 44 500 70 C532 44 564 54 564 78 '
            f'C564 104 530 120 500 150Z" fill="{c}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
            f'<path d="M462 76 q6 -12 20 -12" fill="none" stroke="{PAPER}" stroke-width="6" stroke-linecap="round"/>'
        )
    return (
        f'<path d="{star(456, 100, 44, 20)}" fill="{c}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
        f'<path d="{star(544, 100, 44, 20)}" fill="{c}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
    )


def banner(kind, word):
    look = LOOK[kind]
    d, (_, y0, x1, y1) = outline(word)
    bw, bh = x1, y1 - y0
    tx, ty, tw, th = TEXT_BOX
    scale = min(tw / bw, th / bh)
    ox = tx + (tw - bw * scale) / 2
    oy = ty + (th - bh * scale) / 2 - y0 * scale
    stroke = 14 / scale  # the word's outline is 14 px wide once fitted, whatever its length
    parts = [
        # folded ends behind the face
        f'<path d="M40 190 H200 V340 H40 L90 265Z" fill="{look["ends"]}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>',
        f'<path d="M960 190 H800 V340 H960 L910 265Z" fill="{look["ends"]}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>',
        f'<path d="M150 310 L200 340 V310Z M850 310 L800 340 V310Z" fill="{INK}" opacity="0.35"/>',
        # the face, gently arched
        f'<path d="M130 160 Q500 120 870 160 V320 Q500 280 130 320Z" fill="{look["ribbon"]}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>',
        f'<path d="M146 180 Q500 142 854 180 M146 300 Q500 262 854 300" fill="none" stroke="{PAPER}" stroke-width="4" '
        'stroke-dasharray="14 10" stroke-linecap="round" opacity="0.7"/>',
        badge(kind, look),
        f'<g transform="translate({ox:.1f} {oy:.1f}) scale({scale:.4f})">'
        f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{stroke:.2f}" stroke-linejoin="round"/>'
        f'<path d="{d}" fill="{PAPER}"/></g>',
        f'<path d="{star(70, 110, 22, 10)}" fill="#FFF1A8" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>',
        f'<path d="{star(930, 120, 18, 8)}" fill="#FFF1A8" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>',
    ]
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
        f"<title>{escape(word)}</title>\n<defs>\n{paper_filter()}\n</defs>\n"
        f'<g filter="url(#paper)">\n' + "\n".join(parts) + "\n</g>\n</svg>\n"
    )


def main():
    for lang, words in WORDS.items():
        folder = os.path.join(OUT, lang)
        os.makedirs(folder, exist_ok=True)
        for kind, word in words.items():
            with open(os.path.join(folder, f"{kind}.svg"), "w", encoding="utf-8") as f:
                f.write(banner(kind, word))
    print(f"wrote {sum(len(w) for w in WORDS.values())} banners")


if __name__ == "__main__":
    main()
