"""The maker's logo in its forms: the letterhead bitmaps VARNOK and VARNOK2 (426 x 124, two
colours), the legend's FLASH (205 x 62, 16 colours) and the page logos GIFCOLORFlASH and
GIFFlASH (1200 x 400, colour and black)."""

from .raster import Canvas, pixel_text, stroke_text, text_width

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
# The sixteen colours of a 16-colour Windows bitmap, in their usual order.
VGA16 = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
         (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
         (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]


def emblem(c, cx, cy, r, ring, dish, wave, flash, flash_edge=None):
    """The maker's emblem: a ring around a dish that faces right, its feed, three wave fronts
    and a flash through them."""
    c.ellipse(cx, cy, r, r, outline=ring, width=max(2.0, r * 0.09))
    # The dish: a thick parabolic arc opening to the right.
    pts = []
    for i in range(25):
        t = -1.0 + 2.0 * i / 24
        pts.append((cx - r * 0.42 + r * 0.30 * t * t, cy + r * 0.62 * t))
    c.polyline(pts, dish, width=max(2.0, r * 0.11))
    # Feed support and feed.
    c.line(cx - r * 0.38, cy, cx - r * 0.02, cy, dish, width=max(1.5, r * 0.05))
    c.disc(cx - r * 0.02, cy, max(1.5, r * 0.07), dish)
    # Wave fronts.
    for k, rr in enumerate((0.28, 0.45, 0.62)):
        c.arc(cx - r * 0.02, cy, r * rr, r * rr, -38, 38, wave, width=max(1.5, r * 0.055))
    # The flash: a zig-zag bolt from top right to bottom left of the ring.
    bolt = [(0.40, -0.78), (0.64, -0.78), (0.30, -0.04), (0.50, -0.04), (0.02, 0.80),
            (0.14, 0.14), (-0.06, 0.14)]
    poly = [(cx + r * x, cy + r * y) for (x, y) in bolt]
    if flash_edge is not None:
        c.polyline(poly, flash_edge, width=max(2.0, r * 0.06), closed=True)
    c.polygon(poly, flash)


def draw_logo(c, x, y, h, ink, wave, flash, name_ink, line_ink, flash_edge=None, sub=True):
    """The whole logo in a box of height h at (x, y): emblem, name, rule, line of business."""
    r = h * 0.46
    emblem(c, x + r + h * 0.02, y + h / 2.0, r, ink, ink, wave, flash, flash_edge)
    tx = x + 2 * r + h * 0.14
    cap = h * 0.44
    stroke_text(c, tx, y + h * 0.10, "VARNOK", name_ink, cap, width=cap * 0.16, spacing=1.3)
    width = text_width("VARNOK", cap, spacing=1.3)
    if sub:
        c.fill_rect(int(tx), int(y + h * 0.66), int(tx + width), int(y + h * 0.66 + max(1, h * 0.025)),
                    line_ink)
        sub_cap = h * 0.13
        label = "MICROWAVE ANTENNAS"
        if sub_cap < 10:
            sw = text_width(label, 1, font="pixel")
            pixel_text(c, int(tx + (width - sw) / 2.0), int(y + h * 0.74), label, name_ink)
        else:
            sw = text_width(label, sub_cap, spacing=1.4)
            stroke_text(c, tx + (width - sw) / 2.0, y + h * 0.74, label, name_ink, sub_cap,
                        width=max(1.0, sub_cap * 0.14), spacing=1.4)
    return tx + width


def varnok_bitmap():
    """The letterhead logo, 426 x 124, two colours."""
    c = Canvas(426, 124, [WHITE, BLACK])
    draw_logo(c, 8, 2, 120, 1, 1, 0, 1, 1, flash_edge=1)
    return c


def flash_bitmap():
    """The legend logo, 205 x 62, 16 colours."""
    c = Canvas(205, 62, VGA16, background=15)
    draw_logo(c, 2, 1, 60, 4, 12, 9, 4, 9, flash_edge=11)
    return c


def gif_logo(colour):
    """The page logo, 1200 x 400: in colour, or in black for pages printed without colour."""
    if colour:
        palette = [WHITE, (0, 32, 96), (0, 96, 200), (220, 30, 30), (255, 200, 0),
                   (120, 120, 120)]
        c = Canvas(1200, 400, palette)
        draw_logo(c, 16, 25, 350, 1, 2, 3, 1, 3, flash_edge=4)
    else:
        c = Canvas(1200, 400, [WHITE, BLACK])
        draw_logo(c, 16, 25, 350, 1, 1, 0, 1, 1, flash_edge=1)
    return c
