#!/usr/bin/env python3
"""Draws the item sets of tools/wardrobe/sets/ into content/art/wardrobe/<set>/
(garments, sidecars, book icons) and writes their entries at the end of
content/Wardrobe/Wardrobe.json ("sets" and "items"), replacing the entries a
previous run wrote for the same sets and leaving every other entry as it is.

    python3 tools/wardrobe/make_sets.py [set ...]
"""

import importlib
import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import paper_art as pa  # noqa: E402

SETS = ["sunny", "disco", "splash", "explorer", "garden"]
WARDROBE = pa.REPO / "content" / "Wardrobe" / "Wardrobe.json"

# A book page is 17.33 x 25.22 units; its garments lie on a grid of three
# columns, in three rows (nine garments) or four (ten).
PAGE_HALF = (17.33 / 2, 25.22 / 2)
COLUMNS = [-5.4444, 0.0, 5.4444]
ROWS = {3: [7.8741, 0.0, -7.8741], 4: [8.8583, 2.9528, -2.9528, -8.8583]}
FIT_WIDTH = 4.84
FIT_HEIGHT = {3: 7.27, 4: 5.306}
# The lock badges as the book draws them (book/price_tag, book/ad_badge at 72
# px per unit, shown at 0.7), centred a quarter of their size beyond the
# garment's top-right corner.
BADGE = {"coins": (236 / 72 * 0.7, 112 / 72 * 0.7), "ad": (120 / 72 * 0.7, 120 / 72 * 0.7)}


def r2(v):
    # No negative zeros in the wardrobe.
    return round(v, 2) + 0.0


def write_json(path, data):
    path.write_text(json.dumps(data, indent=2, ensure_ascii=False) + "\n")


def units_box(drawing, offset=(0.0, 0.0)):
    """A drawing's picture in units around its rigPosition (plus offset)."""
    x, y, w, h = drawing.box()
    cx, cy = drawing.rig_position()
    cx += offset[0]
    cy += offset[1]
    return (cx - w / 200, cy - h / 200, cx + w / 200, cy + h / 200)


def overlap(a, b):
    return min(a[2], b[2]) - max(a[0], b[0]) > 0.02 and min(a[3], b[3]) - max(a[1], b[1]) > 0.02


def layout(entries, boxes):
    """Page places: each garment fits its cell, and no lock badge covers
    another garment or leaves the page."""
    rows = 3 if len(entries) <= 9 else 4
    places = []
    for i, (entry, box) in enumerate(zip(entries, boxes)):
        w, h = box[2] - box[0], box[3] - box[1]
        scale = min(1.0, FIT_WIDTH / w, FIT_HEIGHT[rows] / h)
        places.append([COLUMNS[i % 3], ROWS[rows][i // 3], scale])

    def rect(i):
        px, py, s = places[i]
        b = boxes[i]
        mid = ((b[0] + b[2]) / 2, (b[1] + b[3]) / 2)
        return (px + (b[0] - mid[0]) * s, py + (b[1] - mid[1]) * s, px + (b[2] - mid[0]) * s, py + (b[3] - mid[1]) * s)

    def badge(i):
        kind = entries[i]["lock"]["kind"]
        if kind == "free":
            return None
        sprite = entries[i]["_sprite_box"]
        px, py, s = places[i]
        b = boxes[i]
        mid = ((b[0] + b[2]) / 2, (b[1] + b[3]) / 2)
        corner = (px + (sprite[2] - mid[0]) * s, py + (sprite[3] - mid[1]) * s)
        bw, bh = BADGE[kind]
        c = (corner[0] + bw / 4, corner[1] + bh / 4)
        return (c[0] - bw / 2, c[1] - bh / 2, c[0] + bw / 2, c[1] + bh / 2)

    for i in range(len(entries)):
        for _ in range(40):
            tag = badge(i)
            if tag is None:
                break
            hits = [j for j in range(len(entries)) if j != i and overlap(tag, rect(j))]
            inside = tag[2] <= PAGE_HALF[0] and tag[3] <= PAGE_HALF[1]
            if not hits and inside:
                break
            places[i][2] *= 0.96
        else:
            print(f"  ! the badge of {entries[i]['id']} still covers a neighbour", file=sys.stderr)
    return places


def draw_set(name):
    module = importlib.import_module(f"sets.{name}")
    out = pa.ART / "wardrobe" / name
    (out / "icons").mkdir(parents=True, exist_ok=True)
    slots = json.loads(WARDROBE.read_text())["rig"]["slots"]
    entries, boxes = [], []
    for g in module.GARMENTS:
        gid = f"{name}_{g['name']}"
        slot = g["slot"]
        entry = {"id": gid, "set": name, "title": g["title"], "slot": slot}
        anchor = slots[slot]["anchor"]
        if slot == "UPPER":
            shirts = []
            for doll in (1, 2, 3):
                dr = g["draw"](doll)
                sid = f"{g['name']}_doll{doll}"
                (out / f"{sid}.svg").write_text(dr.svg())
                write_json(out / f"{sid}.sprite.json", {"rigPosition": dr.rig_position()})
                shirts.append(f"wardrobe/{name}/{sid}")
                if doll == 1:
                    main = dr
            entry["sprite"] = shirts[0]
            entry["shirts"] = shirts
            icon_parts = [main]
            box = units_box(main)
        elif g.get("two_part"):
            front, back = g["draw"]()
            (out / f"{g['name']}_front.svg").write_text(front.svg())
            (out / f"{g['name']}_back.svg").write_text(back.svg())
            write_json(out / f"{g['name']}_front.sprite.json", {"rigPosition": front.rig_position()})
            write_json(out / f"{g['name']}_back.sprite.json", {"rigPosition": back.rig_position()})
            entry["sprite"] = f"wardrobe/{name}/{g['name']}_front"
            entry["back"] = f"wardrobe/{name}/{g['name']}_back"
            fr, br = front.rig_position(), back.rig_position()
            entry["backLocalPos"] = [r2(br[0] - fr[0]), r2(br[1] - fr[1])]
            main = front
            icon_parts = [back, front]
            fb, bb = units_box(front), units_box(back)
            box = (min(fb[0], bb[0]), min(fb[1], bb[1]), max(fb[2], bb[2]), max(fb[3], bb[3]))
        else:
            main = g["draw"]()
            (out / f"{g['name']}.svg").write_text(main.svg())
            write_json(out / f"{g['name']}.sprite.json", {"rigPosition": main.rig_position()})
            entry["sprite"] = f"wardrobe/{name}/{g['name']}"
            icon_parts = [main]
            box = units_box(main)
        (out / "icons" / f"{g['name']}.svg").write_text(pa.icon_svg(g["title"], icon_parts))
        entry["icon"] = f"wardrobe/{name}/icons/{g['name']}"
        rig = main.rig_position()
        entry["localPos"] = [r2(rig[0] - anchor[0]), r2(rig[1] - anchor[1])]
        lock = g["lock"]
        entry["lock"] = {"kind": "coins", "coins": lock[1]} if isinstance(lock, tuple) else {"kind": lock}
        entry["conflicts"] = list(g.get("conflicts", []))
        entry["isDress"] = bool(g.get("dress", False))
        entry["_sprite_box"] = units_box(main)
        entries.append(entry)
        boxes.append(box)
    for entry, (px, py, s) in zip(entries, layout(entries, boxes)):
        entry.pop("_sprite_box")
        entry["page"] = {"position": [round(px, 4) + 0.0, round(py, 4) + 0.0], "scale": round(min(1.0, s), 4) * 1.0}
    folder = out / "icons" / "_folder.sprite.json"
    if not folder.exists():
        write_json(
            folder,
            {
                "note": "Book icons: the garment lying on a page, 360 px square at the page picture's density (72 px per unit).",
                "pixelsPerUnit": 72,
                "pivot": [0.5, 0.5],
                "scale": 1.0,
            },
        )
    return {"id": name, "catalogName": module.CATALOG_NAME, "colour": module.COLOUR, "items": [e["id"] for e in entries]}, entries


def main(names):
    names = names or SETS
    wardrobe = json.loads(WARDROBE.read_text())
    for name in names:
        print(f"drawing {name}")
        set_entry, items = draw_set(name)
        sets = wardrobe["sets"]
        old = [i for i, s in enumerate(sets) if s["id"] == name]
        if old:
            sets[old[0]] = set_entry
        else:
            sets.append(set_entry)
        kept = [it for it in wardrobe["items"] if it["set"] != name]
        # The set's garments stay where a previous run put them, or go last.
        first = next((i for i, it in enumerate(wardrobe["items"]) if it["set"] == name), None)
        if first is None:
            wardrobe["items"] = kept + items
        else:
            before = [it for it in wardrobe["items"][:first] if it["set"] != name]
            after = [it for it in wardrobe["items"][first:] if it["set"] != name]
            wardrobe["items"] = before + items + after
    write_json(WARDROBE, wardrobe)


if __name__ == "__main__":
    main(sys.argv[1:])
