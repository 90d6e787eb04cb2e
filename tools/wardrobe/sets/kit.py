"""Constructions shared by the sets: a top over the doll's own arms, a pair
of shoes on her feet, the foot and hand places of the rig."""

import paper_art as pa
from paper_art import Drawing, mirror, mirror_x, sleeve_points, arm_point

# Places on the doll in rig pixels.
FEET_X = (398.0, 502.0)  # the middle of each foot, seen from the front
SOLE_Y = 1692.0
ANKLE_Y = 1570.0
LEFT_HAND = (314.0, 922.0)
RIGHT_HAND = (586.0, 922.0)
EYE_Y = 270.0
EYES_X = (390.0, 510.0)


def top(doll, title, torso, fill, sleeve_t, sleeve_fill=None, before_arms=None, after=None,
        sleeve_out=10.0, flare=0.0, puff=0.0, cuff=None, pattern=None, sleeve_pattern=None):
    """A top (UPPER) for one doll: its body, the doll's arms, the sleeves
    over them and the details on top."""
    dr = Drawing(f"{title} for {pa.DOLL_NAMES[doll]}")
    fill_ref = pattern(dr) if pattern else fill
    dr.shape(mirror(torso), fill_ref)
    if before_arms:
        before_arms(dr)
    defs, inner = pa.doll_arms(doll)
    dr.defs.append(defs)
    dr.raw(inner, [(280, 490), (620, 980)])
    sf = sleeve_pattern(dr) if sleeve_pattern else (sleeve_fill or fill_ref)
    if sleeve_t > 0:
        left = sleeve_points(sleeve_t, out=sleeve_out, flare=flare, puff=puff)
        for pts in (left, mirror_x(left)):
            dr.shape(pts, sf)
        if cuff:
            for side in (1, -1):
                band = [arm_point(sleeve_t - 0.05, -1, sleeve_out + flare - 1), arm_point(sleeve_t, -1, sleeve_out + flare + 1) + ("c",),
                        arm_point(sleeve_t, 1, sleeve_out + flare + 1) + ("c",), arm_point(sleeve_t - 0.05, 1, sleeve_out + flare - 1)]
                band = [band[0] + ("c",)] + band[1:3] + [band[3] + ("c",)]
                dr.shape(band if side == 1 else mirror_x(band), cuff, outline=8, shade=None)
    if after:
        after(dr)
    return dr


def pair(dr, one):
    """Draws `one(dr, cx, side)` on each foot (side -1 the left one)."""
    one(dr, FEET_X[0], -1)
    one(dr, FEET_X[1], 1)

