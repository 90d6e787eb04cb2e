#!/usr/bin/env python3
"""Composes the battle's theme previews: each theme's outfit on each of the three dolls.

During the theme choice a doll wears one flat picture of the theme's outfit over her body (her
hair, top and bottom slots and her hand are hidden meanwhile), so each preview must bring
everything those slots would show: hair, clothes, arms, shoes and props. This script builds
those pictures from the wardrobe's own garments, so a preview always matches what the book sells.

It reads content/Wardrobe/Wardrobe.json (the rig, the dolls and the items) and the garment SVGs,
whose viewBoxes are crops of the rig's canvas, and writes
content/art/battle/previews/theme<N>_doll<1..3>.svg: the chosen garments nested in slot drawing
order, cropped to what they cover, with a sidecar whose pivot is the doll's origin (so a theme's
preview offset is zero).

Run it by hand from the repository root after changing a theme's garments or a garment:
    python3 tools/battle/compose_previews.py
"""

import json
import os
import re
import sys

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ART = os.path.join(REPO, "content", "art")
WARDROBE = os.path.join(REPO, "content", "Wardrobe", "Wardrobe.json")
OUT = os.path.join(ART, "battle", "previews")

# Each theme's preview outfit, by item id, in any order (the rig's slot order decides the
# layering). A top (UPPER) is drawn in the doll's own variant; without a top the doll's bare
# arms are added, and without hair the doll's own hair.
THEMES = {
    # 0 Garden Tea: garden and picnic
    0: ["garden_long_waves", "garden_flower_crown", "garden_tea_dress", "garden_cropped_cardigan",
        "garden_ballet_flats", "garden_teacup"],
    # 1 Disco Night: disco and party
    1: ["disco_big_waves", "disco_star_clips", "disco_sequin_top", "disco_shiny_skirt",
        "disco_platform_boots", "disco_mirror_ball"],
    # 2 Beach Day: beach and sunny
    2: ["beach_side_braid", "beach_floppy_hat", "beach_halter_top", "beach_sarong", "beach_flip_flops",
        "beach_bucket_spade"],
    # 3 Snow Day: winter and splash
    3: ["winter_snow_waves", "winter_knit_hat", "winter_scarf_jumper", "winter_snow_trousers",
        "winter_puffer_coat", "winter_snow_boots", "winter_mittens"],
    # 4 Stage Star: stage and ballet
    4: ["stage_pop_ponytail", "stage_big_bow", "stage_star_gown", "stage_star_boots", "stage_microphone",
        "stage_star_wand"],
    # 5 Adventure: explorer and sporty
    5: ["explorer_side_braid", "explorer_safari_hat", "explorer_field_shirt", "explorer_cargo_shorts",
        "explorer_pocket_vest", "explorer_hiking_boots", "explorer_treasure_map"],
}

# The paper margin of a garment reaches a few pixels beyond its viewBox crop.
CROP_MARGIN = 16


def fail(message):
    sys.exit(f"compose_previews: {message}")


def read_svg(sprite_id):
    path = os.path.join(ART, sprite_id + ".svg")
    if not os.path.exists(path):
        fail(f"no drawing {sprite_id}.svg")
    with open(path, encoding="utf-8") as f:
        return f.read()


def view_box(text, sprite_id):
    root = re.search(r"<svg\b[^>]*>", text)
    box = root and re.search(r'viewBox="([-\d.\s]+)"', root.group(0))
    if not box:
        fail(f"{sprite_id}.svg has no viewBox")
    x, y, w, h = (float(v) for v in box.group(1).split())
    return x, y, w, h


def nested(sprite_id, prefix, extra=""):
    """The drawing as a nested <svg> at its place in the rig canvas, its ids prefixed so that
    the pieces of one preview cannot clash."""
    text = read_svg(sprite_id)
    x, y, w, h = view_box(text, sprite_id)
    inner = re.sub(r"^.*?<svg\b[^>]*>", "", text, count=1, flags=re.S)
    inner = re.sub(r"</svg>\s*$", "", inner.strip())
    inner = re.sub(r"<title>.*?</title>\s*", "", inner, flags=re.S)
    inner = re.sub(r'\bid="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', inner)
    inner = re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{prefix}{m.group(1)})", inner)
    inner = re.sub(r'href="#([^"]+)"', lambda m: f'href="#{prefix}{m.group(1)}"', inner)
    return (
        f'<svg x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" viewBox="{x:g} {y:g} {w:g} {h:g}" '
        f'overflow="visible"{extra}>\n{inner}\n</svg>',
        (x, y, x + w, y + h),
    )


def compose(wardrobe, theme, doll):
    rig = wardrobe["rig"]
    slots = rig["slots"]
    items = {item["id"]: item for item in wardrobe["items"]}
    hair_back_order = rig["sortingOrder"]["hairBack"]
    chosen = []
    for item_id in THEMES[theme]:
        if item_id not in items:
            fail(f"theme {theme} names {item_id}, which the wardrobe lacks")
        chosen.append(items[item_id])
    used = {item["slot"] for item in chosen}
    has_dress = any(item.get("isDress") for item in chosen)
    if "UPPER" not in used and not has_dress:
        fail(f"theme {theme} leaves the doll without a top or a dress")
    if "LOWER" not in used and not has_dress:
        fail(f"theme {theme} leaves the doll without a bottom or a dress")

    # (sorting order, sprite id, is a back part drawn behind the body)
    layers = []
    for item in chosen:
        sprite = item["sprite"]
        if item["slot"] == "UPPER":
            shirts = item.get("shirts", [])
            if len(shirts) <= doll["index"]:
                fail(f"{item['id']} has no top for doll {doll['index'] + 1}")
            sprite = shirts[doll["index"]]
        layers.append((slots[item["slot"]]["sortingOrder"], sprite, False))
        if item.get("back"):
            layers.append((hair_back_order, item["back"], True))
    if "HAIR" not in used:
        layers.append((slots["HAIR"]["sortingOrder"], doll["defaults"]["HAIR"], False))
        layers.append((hair_back_order, doll["hairBack"], True))
    if "UPPER" not in used:
        layers.append((slots["HAND"]["sortingOrder"], doll["defaults"]["HAND"], False))
    layers.sort(key=lambda layer: layer[0])

    # The preview lies over the doll's body, so a back part (behind the body in the game) is
    # cut away wherever the body is, leaving only what shows around her.
    body, _ = nested(doll["body"], "body_", ' filter="url(#silhouette)"')
    defs = [
        '<filter id="silhouette" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
        'values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0 0 0 1 0"/></filter>',
        f'<mask id="around_body" maskUnits="userSpaceOnUse" x="0" y="0" width="{rig["canvasPx"][0]}" '
        f'height="{rig["canvasPx"][1]}"><rect width="{rig["canvasPx"][0]}" height="{rig["canvasPx"][1]}" '
        f'fill="#FFFFFF"/>\n{body}\n</mask>',
    ]
    parts, boxes = [], []
    for n, (_, sprite, behind_body) in enumerate(layers):
        part, box = nested(sprite, f"p{n}_")
        boxes.append(box)
        parts.append(f'<g mask="url(#around_body)">\n{part}\n</g>' if behind_body else part)

    cw, ch = rig["canvasPx"]
    ox, oy = rig["originPx"]
    x0 = max(0, int(min(b[0] for b in boxes)) - CROP_MARGIN)
    y0 = max(0, int(min(b[1] for b in boxes)) - CROP_MARGIN)
    x1 = min(cw, int(max(b[2] for b in boxes) + 0.999) + CROP_MARGIN)
    y1 = min(ch, int(max(b[3] for b in boxes) + 0.999) + CROP_MARGIN)
    w, h = x1 - x0, y1 - y0
    names = ", ".join(item["title"] for item in chosen)
    svg = (
        f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{w}" height="{h}" viewBox="{x0} {y0} {w} {h}">\n'
        f"<title>Theme {theme} preview on {doll['name']}: {names}</title>\n"
        f"<defs>\n" + "\n".join(defs) + "\n</defs>\n" + "\n".join(parts) + "\n</svg>\n"
    )
    # pivot from the bottom-left, at the doll's origin
    sidecar = {
        "note": f"Theme {theme} preview outfit on {doll['name']}, composed by tools/battle/compose_previews.py; "
        "the pivot is the doll's origin, so it sits on her with no offset.",
        "pivot": [round((ox - x0) / w, 6), round((y1 - oy) / h, 6)],
    }
    return svg, sidecar


def main():
    with open(WARDROBE, encoding="utf-8") as f:
        wardrobe = json.load(f)
    dolls = wardrobe["dolls"]
    os.makedirs(OUT, exist_ok=True)
    count = 0
    for theme in sorted(THEMES):
        for doll in dolls:
            svg, sidecar = compose(wardrobe, theme, doll)
            name = f"theme{theme}_doll{doll['index'] + 1}"
            with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
                f.write(svg)
            with open(os.path.join(OUT, name + ".sprite.json"), "w", encoding="utf-8") as f:
                json.dump(sidecar, f, indent=2)
                f.write("\n")
            count += 1
    print(f"wrote {count} previews")


if __name__ == "__main__":
    main()
