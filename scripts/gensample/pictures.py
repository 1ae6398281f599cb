"""The programs' pictures besides the logos: the feed orientation bitmaps, the wind-load
diagram, the product picture of the splash window and About box, the 20 x 20 tool-bar and
title-bar pictures and the program and document icons."""

import math

from .logos import emblem
from .raster import Canvas, pixel_text, stroke_text, text_width

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)


# Feed orientation pictures ------------------------------------------------------------------

def feed_bitmap(side, kzb):
    """190 x 130, two colours: the back of the antenna with its feed, the RED indicator towards
    the right or the left as seen from the back."""
    c = Canvas(190, 130, [WHITE, BLACK])
    ink = 1
    cx, cy = 95, 60
    # Reflector back and its reinforcing ring, the mount behind it.
    c.ellipse(cx, cy, 52, 52, outline=ink, width=2)
    c.ellipse(cx, cy, 44, 44, outline=ink, width=1)
    c.fill_rect(cx - 3, 4, cx + 4, 117, ink)
    c.fill_rect(cx - 2, 5, cx + 3, 116, 0)
    for y in (24, 96):
        c.frame(cx - 9, y - 4, cx + 10, y + 5, ink)
    # The feed: a flange with its waveguide port.
    if kzb:
        c.ellipse(cx, cy, 17, 17, outline=ink, width=2, fill=0)
        for a in (45, 135, 225, 315):
            c.disc(cx + 12 * math.cos(math.radians(a)), cy - 12 * math.sin(math.radians(a)),
                   1.8, ink)
        c.frame(cx - 4, cy - 8, cx + 5, cy + 9, ink, width=2)
        pixel_text(c, cx - 8, cy - 33, "KZB", ink)
    else:
        c.fill_rect(cx - 14, cy - 14, cx + 15, cy + 15, 0)
        c.frame(cx - 14, cy - 14, cx + 15, cy + 15, ink, width=2)
        for dx, dy in ((-10, -10), (10, -10), (-10, 10), (10, 10)):
            c.disc(cx + dx + 0.5, cy + dy + 0.5, 1.6, ink)
        c.frame(cx - 7, cy - 4, cx + 8, cy + 5, ink, width=2)
    # The RED indicator on the side of the feed, and its label outside the reflector.
    sign = 1 if side == "RIGHT" else -1
    tip = cx + sign * 20
    c.polygon([(tip, cy), (tip + sign * 12, cy - 7), (tip + sign * 12, cy + 7)], ink)
    c.line(tip + sign * 12, cy, cx + sign * 58, cy, ink, width=2)
    label_x = cx + 62 if sign > 0 else cx - 62 - text_width("RED", 1, font="pixel")
    pixel_text(c, label_x, cy - 3, "RED", ink)
    caption = "VIEW FROM BACK"
    pixel_text(c, cx - text_width(caption, 1, font="pixel") // 2, 121, caption, ink)
    return c


# Wind-load diagram --------------------------------------------------------------------------

def windload_diagram():
    """358 x 309: top view of the antenna and its axis, the wind at +alpha to the axis, and the
    axial force FA, side force FS and twisting moment MT at the mounting pipe."""
    palette = [WHITE, BLACK, (0, 70, 200), (200, 20, 20), (190, 190, 190), (120, 120, 120),
               (230, 240, 255)]
    c = Canvas(358, 309, palette)
    ink, blue, red, light, grey, radome = 1, 2, 3, 4, 5, 6
    ax_y = 150
    # Axis of the antenna.
    for x0 in range(8, 352, 22):
        c.line(x0, ax_y, min(x0 + 12, 350), ax_y, grey, 1)
        if x0 + 17 < 350:
            c.disc(x0 + 16, ax_y, 0.8, grey)
    pixel_text(c, 8, ax_y - 12, "AXIS", grey)
    # The antenna from above: radome, shroud, reflector and the mount to the pipe.
    front, rim, back = 112, 146, 176
    half = 70
    dome = [(front - 8 * (1 - t * t), ax_y + half * t)
            for t in [-1.0 + 2.0 * i / 20 for i in range(21)]]
    c.polygon(dome + [(rim, ax_y + half), (rim, ax_y - half)], radome)
    c.polyline(dome, ink, 2)
    c.line(front, ax_y - half, rim, ax_y - half, ink, 3)
    c.line(front, ax_y + half, rim, ax_y + half, ink, 3)
    dish = []
    for i in range(31):
        t = -1.0 + 2.0 * i / 30
        dish.append((back - (back - rim) * t * t, ax_y + half * t))
    c.polyline(dish, ink, 3)
    pipe_x = 214
    c.line(back, ax_y - 18, pipe_x, ax_y - 6, ink, 2)
    c.line(back, ax_y + 18, pipe_x, ax_y + 6, ink, 2)
    c.ellipse(pipe_x, ax_y, 9, 9, outline=ink, fill=light, width=2)
    pixel_text(c, pipe_x - 12, ax_y + 14, "PIPE", grey)
    # The wind, three arrows at +alpha to the axis, arriving at the front.
    alpha = math.radians(30)
    dx, dy = math.cos(alpha), -math.sin(alpha)
    for k, off in enumerate((-34, 0, 34)):
        ex = front - 14 + off * math.sin(alpha) * 0.9
        ey = ax_y + off * math.cos(alpha) * 0.9
        c.arrow(ex - 86 * dx, ey - 86 * dy, ex, ey, blue, width=3, head=12)
    c.text(14, 234, "WIND", blue, size=11, width=2)
    # The angle alpha between the wind and the axis.
    c.arc(front - 14, ax_y, 58, 58, 180, 210, ink, 1.5)
    c.text(26, ax_y + 14, "+a", ink, size=10, width=1.6)
    # Forces and moment at the pipe.
    c.arrow(pipe_x + 12, ax_y, pipe_x + 92, ax_y, red, width=3, head=12)
    c.text(pipe_x + 60, ax_y + 10, "FA", red, size=12, width=2)
    c.arrow(pipe_x, ax_y - 12, pipe_x, ax_y - 92, red, width=3, head=12)
    c.text(pipe_x + 10, ax_y - 92, "FS", red, size=12, width=2)
    c.arc(pipe_x, ax_y, 30, 30, 200, 330, red, 3)
    end = math.radians(330)
    c.arrow_head(pipe_x + 30 * math.cos(end), ax_y - 30 * math.sin(end), math.radians(60), red,
                 12)
    c.text(pipe_x + 26, ax_y + 34, "MT", red, size=12, width=2)
    title = "TOP VIEW"
    pixel_text(c, 179 - text_width(title, 1, font="pixel") // 2, 292, title, ink)
    return c


# Product picture ----------------------------------------------------------------------------

def front_dish(c, cx, cy, rx, ry, body, face, rim, ink, shroud=0.0, side=None):
    """A shrouded dish seen from the front left: the shroud cylinder, then the radome face."""
    if shroud:
        off = shroud
        c.polygon([(cx, cy - ry), (cx + off, cy - ry * 0.98), (cx + off, cy + ry * 0.98),
                   (cx, cy + ry)], side if side is not None else body)
        c.ellipse(cx + off, cy, rx, ry * 0.98, fill=body)
        c.line(cx, cy - ry, cx + off, cy - ry * 0.98, ink, 1.5)
        c.line(cx, cy + ry, cx + off, cy + ry * 0.98, ink, 1.5)
    c.ellipse(cx, cy, rx, ry, fill=face, outline=rim, width=max(2.0, rx * 0.08))


def splash_picture():
    """407 x 243: the catalogue's product picture."""
    palette = [WHITE, BLACK]
    top = (8, 28, 78)
    bottom = (40, 110, 190)
    for i in range(24):
        t = i / 23.0
        palette.append(tuple(int(round(top[k] + (bottom[k] - top[k]) * t)) for k in range(3)))
    extra = [(255, 255, 255), (200, 210, 225), (150, 160, 175), (90, 100, 115), (235, 240, 248),
             (255, 200, 0), (220, 30, 30), (170, 200, 240), (0, 32, 96)]
    base = len(palette)
    palette += extra
    white, light, mid, dark, face, gold, red, sky, navy = range(base, base + len(extra))
    c = Canvas(407, 243, palette)
    for y in range(243):
        c.span(0, 407, y, 2 + min(23, y * 24 // 243))
    # The antenna on its pipe mount.
    c.fill_rect(336, 60, 346, 243, mid)
    c.fill_rect(336, 60, 338, 243, light)
    front_dish(c, 314, 112, 58, 86, mid, face, light, dark, shroud=24, side=dark)
    c.ellipse(314, 112, 46, 70, outline=light, width=1)
    stroke_text(c, 292, 104, "VARNOK", mid, 8, width=1.6, spacing=1.2)
    # Name of the program with its trade mark sign, and the line of business.
    stroke_text(c, 22, 44, "PYLORA", white, 40, width=6.5, spacing=1.2)
    stroke_text(c, 22 + text_width("PYLORA", 40, spacing=1.2) + 5, 44, "t", white, 15, width=1.6)
    c.fill_rect(22, 98, 212, 100, gold)
    stroke_text(c, 22, 110, "MICROWAVE ANTENNA", light, 13, width=2, spacing=1.3)
    stroke_text(c, 22, 130, "CATALOGUE", light, 13, width=2, spacing=1.3)
    # The maker's emblem and name.
    emblem(c, 42, 200, 22, white, white, sky, red, gold)
    stroke_text(c, 72, 186, "VARNOK", white, 15, width=2.6, spacing=1.3)
    stroke_text(c, 72, 208, "CORPORATION", light, 8, width=1.4, spacing=1.4)
    return c


# 20 x 20 pictures -----------------------------------------------------------------------------

SMALL_PALETTE = [(255, 0, 255), (0, 0, 0), (64, 64, 64), (128, 128, 128), (192, 192, 192),
                 (255, 255, 255), (0, 0, 128), (0, 90, 210), (150, 200, 250), (200, 20, 20),
                 (120, 0, 0), (0, 150, 0), (250, 220, 40), (240, 140, 20), (0, 128, 128),
                 (140, 80, 30)]
(T, K, DG, G, LG, W, NAVY, BLUE, SKY, RED, DRED, GREEN, YELLOW, ORANGE, TEAL, BROWN) = range(16)


def _small(draw, size=20):
    c = Canvas(size, size, SMALL_PALETTE, background=T)
    draw(c)
    return c


def _dish_side(c, x, y, h, ink=K, face=LG):
    """A dish seen from the side, facing left, its vertex at (x, y) and height h."""
    pts = [(x - h * 0.32 * (1 - (2 * i / 12.0 - 1) ** 2), y - h / 2.0 + h * i / 12.0)
           for i in range(13)]
    c.polygon(pts + [(x, y + h / 2.0), (x, y - h / 2.0)], face)
    c.polyline(pts, ink, 1.6)
    c.line(pts[0][0], pts[0][1], pts[-1][0], pts[-1][1], ink, 1)


def pic_export(c):
    c.fill_rect(3, 2, 13, 18, W)
    c.frame(3, 2, 13, 18, K)
    for y in (6, 9, 12):
        c.fill_rect(5, y, 11, y + 1, G)
    c.arrow(9, 14, 19, 14, GREEN, width=2.2, head=6)


def pic_print(c):
    c.fill_rect(5, 2, 15, 8, W)
    c.frame(5, 2, 15, 8, K)
    c.fill_rect(2, 7, 18, 15, LG)
    c.frame(2, 7, 18, 15, K)
    c.fill_rect(4, 9, 6, 10, GREEN)
    c.fill_rect(5, 13, 15, 19, W)
    c.frame(5, 13, 15, 19, K)
    c.fill_rect(7, 15, 13, 16, G)


def pic_tower(c):
    c.line(10, 1, 5, 19, DG, 1.4)
    c.line(10, 1, 15, 19, DG, 1.4)
    for y, w in ((7, 2.2), (12, 3.5), (17, 4.8)):
        c.line(10 - w, y, 10 + w, y, DG, 1)
    c.line(7.3, 7, 13.9, 12, G, 1)
    c.line(12.7, 12, 6.1, 17, G, 1)
    _dish_side(c, 8, 8, 9, K, SKY)


def pic_windload(c):
    _dish_side(c, 17, 10, 16, K, LG)
    c.line(17, 10, 19, 10, K, 2)
    for y in (4, 10, 16):
        c.arrow(1, y, 10, y, BLUE, width=1.4, head=4.5)


def pic_rpe(c):
    c.fill_rect(1, 1, 19, 19, W)
    c.frame(1, 1, 19, 19, G)
    for x in (5, 10, 15):
        c.line(x, 2, x, 18, LG, 1)
    for y in (6, 12):
        c.line(2, y, 18, y, LG, 1)
    c.polyline([(2, 16), (6, 13), (8, 9), (10, 3), (12, 9), (14, 13), (18, 16)], RED, 1.4)
    c.polyline([(2, 18), (7, 16), (10, 12), (13, 16), (18, 18)], BLUE, 1.2)


def pic_query(c):
    c.polygon([(2, 3), (18, 3), (12, 10), (12, 17), (8, 19), (8, 10)], ORANGE)
    c.polyline([(2, 3), (18, 3), (12, 10), (12, 17), (8, 19), (8, 10), (2, 3)], K, 1)
    c.fill_rect(4, 4, 16, 5, YELLOW)


def pic_refresh(c):
    c.arc(10, 10, 7, 7, 30, 170, GREEN, 2.2)
    c.arc(10, 10, 7, 7, 210, 350, GREEN, 2.2)
    c.arrow_head(10 + 7 * math.cos(math.radians(30)), 10 - 7 * math.sin(math.radians(30)),
                 math.radians(120), GREEN, 6)
    c.arrow_head(10 + 7 * math.cos(math.radians(210)), 10 - 7 * math.sin(math.radians(210)),
                 math.radians(300), GREEN, 6)


def pic_find(c):
    c.ellipse(8, 8, 5.5, 5.5, fill=SKY, outline=K, width=2)
    c.line(12, 12, 18, 18, BROWN, 3)


def pic_legend(c):
    c.fill_rect(2, 1, 18, 19, W)
    c.frame(2, 1, 18, 19, G)
    for i, colour in enumerate((K, GREEN, BLUE, RED)):
        y = 4 + 4 * i
        c.line(4, y, 9, y, colour, 2)
        c.fill_rect(11, y - 1, 16, y, G)


def pic_select(c):
    c.fill_rect(2, 2, 18, 18, W)
    c.frame(2, 2, 18, 18, G)
    c.fill_rect(3, 7, 17, 11, NAVY)
    for y in (4, 13, 16):
        c.fill_rect(5, y, 15, y + 1, G)
    c.fill_rect(5, 8, 15, 9, W)


def pic_header_antenna(c):
    c.line(10, 12, 10, 19, DG, 2)
    c.ellipse(10, 9, 7.5, 7.5, fill=LG, outline=K, width=1.5)
    c.ellipse(10, 9, 4, 4, outline=G, width=1)
    c.disc(10, 9, 1.5, K)


def pic_header_query(c):
    pic_query(c)


def pic_header_tower(c):
    c.fill_rect(15, 1, 18, 20, DG)
    _dish_side(c, 13, 10, 17, K, LG)
    c.line(13, 10, 15, 10, K, 2)
    c.line(3, 10, 8, 10, K, 1)


def pic_header_windload(c):
    c.fill_rect(17, 1, 20, 20, DG)
    _dish_side(c, 16, 10, 16, K, LG)
    for y in (4, 10, 16):
        c.arrow(0, y, 8, y, BLUE, width=1.4, head=4)


SMALL_PICTURES = {
    "catalogue": [
        ("CMD_EXPORT", pic_export), ("CMD_PRINT", pic_print), ("CMD_TOWER", pic_tower),
        ("CMD_WINDLOAD", pic_windload), ("CMD_RPE", pic_rpe), ("CMD_QUERY", pic_query),
        ("CMD_REFRESH", pic_refresh), ("CMD_FIND", pic_find),
        ("HDR_ANTENNA", pic_header_antenna), ("HDR_QUERY", pic_header_query),
        ("HDR_TOWER", pic_header_tower), ("HDR_WINDLOAD", pic_header_windload),
    ],
    "rpeviewer": [
        ("TB_EXPORT", pic_export), ("TB_PRINT", pic_print), ("TB_LEGEND", pic_legend),
        ("TB_SELECT", pic_select),
    ],
}


def small_pictures(program):
    return [(name, _small(draw)) for name, draw in SMALL_PICTURES[program]]


# Icons --------------------------------------------------------------------------------------

def icon_catalogue():
    """Pylora's program icon: a catalogue page with an antenna."""
    def draw(c):
        c.fill_rect(8, 4, 40, 46, W)
        c.frame(8, 4, 40, 46, K, 2)
        c.fill_rect(8, 4, 14, 46, NAVY)
        for y in (30, 35, 40):
            c.fill_rect(18, y, 36, y + 2, G)
        c.line(27, 18, 27, 27, DG, 3)
        c.ellipse(27, 15, 9, 9, fill=LG, outline=K, width=2)
        c.disc(27, 15, 2, K)
    return _small(draw, 48)


def icon_viewer():
    """QLX_RPE's program icon: a pattern envelope on its graph."""
    def draw(c):
        c.fill_rect(3, 6, 45, 42, W)
        c.frame(3, 6, 45, 42, K, 2)
        for x in (13, 24, 35):
            c.line(x, 8, x, 40, LG, 1)
        for y in (16, 24, 32):
            c.line(5, y, 43, y, LG, 1)
        c.polyline([(5, 36), (12, 33), (17, 28), (21, 18), (24, 9), (27, 18), (31, 28),
                    (36, 33), (43, 36)], RED, 2.2)
        c.polyline([(5, 40), (14, 38), (20, 33), (24, 29), (28, 33), (34, 38), (43, 40)],
                   BLUE, 1.8)
    return _small(draw, 48)


def icon_document():
    """The pattern file's document icon: a page with a folded corner and an envelope."""
    def draw(c):
        c.polygon([(9, 3), (31, 3), (40, 12), (40, 45), (9, 45)], W)
        c.polyline([(9, 3), (31, 3), (40, 12), (40, 45), (9, 45), (9, 3)], K, 2)
        c.polygon([(31, 3), (31, 12), (40, 12)], LG)
        c.polyline([(31, 3), (31, 12), (40, 12)], K, 1.5)
        c.polyline([(12, 38), (17, 34), (21, 26), (24, 18), (27, 26), (31, 34), (37, 38)],
                   RED, 2)
        c.fill_rect(12, 41, 37, 42, G)
    return _small(draw, 48)
