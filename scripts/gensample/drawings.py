"""The catalogue's installed pictures: one picture per antenna family (Images/ant_<type>.gif,
shown beside the property list) and one dimensioned tower interface drawing per tower record
(Images/twr_<type>_<size>.gif), its letters A to U those of the tower table."""

import math

from .mechanics import tower_records
from .pictures import front_dish
from .product import FAMILIES
from .raster import Canvas, pixel_text, text_width

FAMILY_PALETTE = [(255, 255, 255), (0, 0, 0), (70, 74, 82), (130, 136, 146), (185, 190, 198),
                  (222, 226, 232), (238, 244, 252), (150, 165, 185), (0, 32, 96), (200, 20, 20),
                  (120, 170, 230), (95, 100, 110)]
(BG, INK, DARK, MID, LIGHT, PALE, FACE, STEEL, NAVY, RED, SKY, SHADE) = range(12)


def _pipe_mount(c, x, top=18, bottom=196):
    c.fill_rect(x, top, x + 9, bottom, STEEL)
    c.fill_rect(x, top, x + 2, bottom, PALE)
    c.frame(x, top, x + 9, bottom, DARK)
    for y in (70, 130):
        c.fill_rect(x - 4, y, x + 13, y + 10, MID)
        c.frame(x - 4, y, x + 13, y + 10, DARK)


def _open_dish(c, cx, cy, rx, ry, deep, grid=False):
    """An open reflector seen from the front left, with its feed."""
    if grid:
        c.ellipse(cx, cy, rx, ry, outline=DARK, width=3)
        for k in range(-7, 8):
            y = cy + ry * k / 8.0
            half = rx * math.sqrt(max(0.0, 1 - (k / 8.0) ** 2))
            c.line(cx - half, y, cx + half, y, MID, 2)
        c.line(cx, cy - ry, cx, cy + ry, DARK, 2)
    else:
        c.ellipse(cx, cy, rx, ry, fill=LIGHT)
        for k, shade in enumerate((PALE, FACE)):
            f = 0.75 - 0.3 * k
            c.ellipse(cx + rx * 0.08 * (k + 1), cy, rx * f, ry * f, fill=shade)
        c.ellipse(cx, cy, rx, ry, outline=DARK, width=3 + 2 * deep)
        if deep:
            c.ellipse(cx + rx * 0.06, cy, rx * 0.93, ry * 0.93, outline=SHADE, width=2)
    # Feed on its support, pointing back at the reflector.
    c.line(cx + rx * 0.15, cy, cx - rx * 0.35, cy, DARK, 3)
    c.fill_rect(int(cx - rx * 0.45), int(cy - 6), int(cx - rx * 0.30), int(cy + 7), STEEL)
    c.frame(int(cx - rx * 0.45), int(cy - 6), int(cx - rx * 0.30), int(cy + 7), DARK)


def family_picture(family):
    """200 x 200: the family's antenna on a pipe mount."""
    c = Canvas(200, 200, FAMILY_PALETTE)
    style = family.style
    _pipe_mount(c, 158)
    if style in ("std", "fp", "grid"):
        c.line(120, 100, 158, 75, DARK, 3)
        c.line(120, 100, 158, 135, DARK, 3)
        _open_dish(c, 92, 100, 58, 84, 1 if style == "fp" else 0, grid=(style == "grid"))
    elif style in ("hp", "hpl", "uhp"):
        shroud = {"hp": 26, "hpl": 16, "uhp": 36}[style]
        front_dish(c, 80, 100, 56, 82, LIGHT, FACE, PALE, DARK, shroud=shroud, side=MID)
        if style == "uhp":
            c.ellipse(80, 100, 50, 74, outline=SHADE, width=2)
        c.ellipse(80, 100, 44, 66, outline=PALE, width=1)
        label = "KZB" if family.series == "KZB" else "VARNOK"
        pixel_text(c, 80 - text_width(label, 1, font="pixel") // 2, 96, label, MID)
    elif style in ("vhp", "vlp"):
        c.fill_rect(120, 88, 160, 112, MID)
        c.frame(120, 88, 160, 112, DARK)
        front_dish(c, 90, 100, 50, 70, LIGHT, FACE, PALE, DARK,
                   shroud=18 if style == "vhp" else 8, side=MID)
        pixel_text(c, 90 - text_width("VARNOK", 1, font="pixel") // 2, 96, "VARNOK", MID)
    else:
        c.fill_rect(120, 92, 160, 108, MID)
        c.polygon([(40, 30), (110, 40), (110, 160), (40, 170)], LIGHT)
        c.polygon([(110, 40), (124, 44), (124, 156), (110, 160)], MID)
        c.polyline([(40, 30), (110, 40), (110, 160), (40, 170), (40, 30)], DARK, 2)
        pixel_text(c, 52, 96, "VARNOK", MID)
    if family.polar == "Dual":
        for dy in (-10, 10):
            c.fill_rect(170, 100 + dy - 4, 190, 100 + dy + 4, RED)
            c.frame(170, 100 + dy - 4, 190, 100 + dy + 4, DARK)
    return c


# Tower interface drawings ---------------------------------------------------------------------

TOWER_PALETTE = [(255, 255, 255), (0, 0, 0), (0, 60, 170), (200, 205, 212), (232, 236, 240),
                 (225, 238, 252), (90, 95, 105)]
(T_BG, T_INK, T_DIM, T_FILL, T_LIGHT, T_RADOME, T_DARK) = range(7)
TOWER_SIZE = (600, 460)


def _letter(c, x, y, letter):
    c.ellipse(x, y, 7, 7, fill=T_BG, outline=T_DIM, width=1.5)
    pixel_text(c, int(round(x)) - 2, int(round(y)) - 3, letter, T_INK)


def _hdim(c, x0, x1, y, letter, ref_y=None):
    """A horizontal dimension from x0 to x1 at height y, with extension lines to ref_y."""
    if ref_y is not None:
        for x in (x0, x1):
            c.line(x, ref_y, x, y + (4 if y > ref_y else -4), T_DIM, 1)
    c.line(x0, y, x1, y, T_DIM, 1)
    if abs(x1 - x0) >= 12:
        c.arrow_head(x0, y, math.pi, T_DIM, 6, 0.4)
        c.arrow_head(x1, y, 0.0, T_DIM, 6, 0.4)
    _letter(c, (x0 + x1) / 2.0, y, letter)


def _vdim(c, x, y0, y1, letter, ref_x=None):
    if ref_x is not None:
        for y in (y0, y1):
            c.line(ref_x, y, x + (4 if x > ref_x else -4), y, T_DIM, 1)
    c.line(x, y0, x, y1, T_DIM, 1)
    if abs(y1 - y0) >= 12:
        c.arrow_head(x, y0, -math.pi / 2, T_DIM, 6, 0.4)
        c.arrow_head(x, y1, math.pi / 2, T_DIM, 6, 0.4)
    _letter(c, x, (y0 + y1) / 2.0, letter)


def tower_drawing(record):
    """The side view of the antenna on its pipe with the dimensions A to U. The mount is drawn
    to a larger scale than the reflector where the reflector is large, so that its dimensions
    stay readable."""
    w, h = TOWER_SIZE
    c = Canvas(w, h, TOWER_PALETTE)
    v = dict(zip("ABCDEFGHIJKLMNOPQRSTU", record.values))
    sc = min(250.0 / v["A"], 260.0 / (v["E"] + v["S"] + v["C"]))
    ms = max(sc, 3.2)
    cy = 230.0
    half = v["A"] / 2.0 * sc
    width = (v["E"] + v["S"] + v["C"]) * sc + (v["D"] + v["T"]) * ms
    x_front = max(90.0, (w - 120 - width) / 2.0)
    x_shroud = x_front + v["E"] * sc
    x_rim = x_shroud + v["S"] * sc
    x_pipe = x_rim + v["C"] * sc
    x_back = x_pipe + v["D"] * ms
    x_vertex = x_pipe - v["D"] * sc * 0.55 / 0.45 - 0.5 * v["L"] * (ms - sc)
    # Radome, shroud and reflector.
    if v["E"] > 0:
        dome = [(x_shroud - (x_shroud - x_front) * (1 - t * t), cy + half * t)
                for t in [-1.0 + 2.0 * i / 24 for i in range(25)]]
        c.polygon(dome + [(x_shroud, cy + half), (x_shroud, cy - half)], T_RADOME)
        c.polyline(dome, T_INK, 2)
    if v["S"] > 0:
        c.fill_rect(int(x_shroud), int(cy - half), int(x_rim), int(cy + half), T_LIGHT)
        c.line(x_shroud, cy - half, x_rim, cy - half, T_INK, 3)
        c.line(x_shroud, cy + half, x_rim, cy + half, T_INK, 3)
        c.line(x_shroud, cy - half, x_shroud, cy + half, T_INK, 1)
    dish = [(x_rim + (x_vertex - x_rim) * (1 - t * t), cy + half * t)
            for t in [-1.0 + 2.0 * i / 30 for i in range(31)]]
    c.polygon(dish, T_FILL)
    c.polyline(dish, T_INK, 3)
    # Pipe, mount frame, clamps, feed flange.
    pipe_w = max(6.0, v["L"] * ms)
    top = max(96.0, cy - v["U"] / 2.0 * ms)
    bottom = min(h - 110.0, cy + v["U"] / 2.0 * ms)
    c.fill_rect(int(x_pipe - pipe_w / 2), int(top), int(x_pipe + pipe_w / 2), int(bottom), T_LIGHT)
    c.frame(int(x_pipe - pipe_w / 2), int(top), int(x_pipe + pipe_w / 2), int(bottom), T_INK)
    y_up = cy - v["H"] * ms
    y_down = cy + v["I"] * ms
    c.line(x_vertex, cy - 10, x_back, y_up, T_DARK, 3)
    c.line(x_vertex, cy + 10, x_back, y_down, T_DARK, 3)
    c.line(x_back, y_up, x_back, y_down, T_DARK, 3)
    for y in (y_up, y_down):
        c.fill_rect(int(x_pipe - pipe_w / 2 - 5), int(y - 5), int(x_back + 3), int(y + 6), T_FILL)
        c.frame(int(x_pipe - pipe_w / 2 - 5), int(y - 5), int(x_back + 3), int(y + 6), T_INK)
    y_feed = cy + v["G"] * ms
    c.fill_rect(int(x_vertex), int(y_feed - 6), int(x_vertex + 12), int(y_feed + 6), T_DARK)
    y_strut = cy - half + v["O"] * sc
    if v["M"] > 0:
        c.line(x_rim + 2, y_strut, x_pipe, top + 8, T_DARK, 3)
    # Centre line.
    c.dashed(x_front - 30, cy, x_back + 40, cy, T_DARK, 1, (12, 3, 2, 3))
    # Dimensions: overall and along the axis above, clamps and pipe on the right, feed, mount
    # and pipe below.
    y_top = min(cy - half, top)
    _vdim(c, x_front - 45, cy - half, cy + half, "A", ref_x=x_rim)
    _hdim(c, x_front, x_back, 44, "B", ref_y=y_top)
    row = 70
    if v["E"] > 0:
        _hdim(c, x_front, x_shroud, row, "E", ref_y=y_top)
    if v["S"] > 0:
        _hdim(c, x_shroud, x_rim, row, "S", ref_y=y_top)
    _hdim(c, x_rim, x_pipe, row, "C", ref_y=y_top)
    _hdim(c, x_pipe, x_back, row - 26 + 52, "D", ref_y=top)
    right = x_back + 30
    _vdim(c, right, y_up, cy, "H", ref_x=x_back)
    _vdim(c, right, cy, y_down, "I", ref_x=x_back)
    _vdim(c, right + 30, y_up, y_down, "J", ref_x=x_back)
    _vdim(c, right + 60, top, bottom, "U", ref_x=x_pipe)
    _letter(c, x_vertex - 16, y_feed + 4, "G")
    c.line(x_vertex - 9, y_feed + 4, x_vertex, y_feed, T_DIM, 1)
    base = max(bottom, cy + half) + 22
    _hdim(c, x_vertex, x_pipe, base, "F", ref_y=y_feed)
    _hdim(c, x_back, x_back + v["T"] * ms, base + 24, "T", ref_y=y_down)
    _hdim(c, x_pipe - v["R"] * ms / 2, x_pipe + v["R"] * ms / 2, base + 48, "R")
    _letter(c, x_pipe - pipe_w / 2 - 16, bottom - 14, "K")
    _letter(c, x_pipe + pipe_w / 2 + 16, bottom - 14, "L")
    c.line(x_pipe - pipe_w / 2 - 9, bottom - 14, x_pipe - pipe_w / 2, bottom - 14, T_DIM, 1)
    c.line(x_pipe + pipe_w / 2 + 9, bottom - 14, x_pipe + pipe_w / 2, bottom - 14, T_DIM, 1)
    c.arc(x_back, y_up, 24, 24, 20, 70, T_DIM, 1.5)
    _letter(c, x_back + 24, y_up - 26, "P")
    c.arc(x_back, y_down, 24, 24, -70, -20, T_DIM, 1.5)
    _letter(c, x_back + 24, y_down + 26, "Q")
    if v["M"] > 0:
        mx = (x_rim + x_pipe) / 2.0
        my = (y_strut + top + 8) / 2.0
        _letter(c, mx - 12, my - 16, "M")
        _letter(c, mx + 8, my - 16, "N")
        _letter(c, x_rim - 12, y_strut + 12, "O")
    title = "TOWER INTERFACE  %s  %d FT" % (record.types.replace(",", " / "), record.ft)
    pixel_text(c, 10, 8, title, T_INK, 2)
    note = "DIMENSIONS IN (MM) - VALUES IN THE TABLE"
    pixel_text(c, w - 10 - text_width(note, 1, font="pixel"), h - 12, note, T_DARK)
    return c


def family_pictures():
    seen = []
    for f in FAMILIES:
        if f.picture not in [name for name, _ in seen]:
            seen.append((f.picture, family_picture(f)))
    return seen


def tower_drawings():
    return [(r.graphic, tower_drawing(r)) for r in tower_records()]
