"""A small palette canvas for line art: filled polygons (even-odd rule, sampled at pixel
centres), thick lines with round ends, circles, ellipses, arcs, arrows, and two fonts of our own:
a stroke font for lettering of any size and a 5 x 7 pixel font for small labels."""

import math


class Canvas:
    def __init__(self, w, h, palette, background=0):
        self.w = w
        self.h = h
        self.palette = [tuple(c) for c in palette]
        self.px = bytearray([background]) * (w * h)

    # Pixels and spans -----------------------------------------------------------------------

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y * self.w + x] = c

    def get(self, x, y):
        return self.px[y * self.w + x]

    def span(self, x0, x1, y, c):
        """Pixels x0 <= x < x1 of row y."""
        if y < 0 or y >= self.h:
            return
        x0 = max(0, x0)
        x1 = min(self.w, x1)
        if x1 > x0:
            base = y * self.w
            self.px[base + x0:base + x1] = bytes([c]) * (x1 - x0)

    def fill_rect(self, x0, y0, x1, y1, c):
        """The pixels x0 <= x < x1, y0 <= y < y1."""
        for y in range(max(0, y0), min(self.h, y1)):
            self.span(x0, x1, y, c)

    def frame(self, x0, y0, x1, y1, c, width=1):
        self.fill_rect(x0, y0, x1, y0 + width, c)
        self.fill_rect(x0, y1 - width, x1, y1, c)
        self.fill_rect(x0, y0, x0 + width, y1, c)
        self.fill_rect(x1 - width, y0, x1, y1, c)

    def replace(self, old, new):
        """Gives every pixel of colour old the colour new."""
        self.px = bytearray(new if v == old else v for v in self.px)

    # Polygons -------------------------------------------------------------------------------

    def polygon(self, contours, c):
        """Fills one or more closed contours of (x, y) points by the even-odd rule."""
        if contours and not isinstance(contours[0][0], (tuple, list)):
            contours = [contours]
        edges = []
        ymin = self.h
        ymax = -1
        for pts in contours:
            n = len(pts)
            for i in range(n):
                (xa, ya) = pts[i]
                (xb, yb) = pts[(i + 1) % n]
                if ya == yb:
                    continue
                edges.append((xa, ya, xb, yb))
                ymin = min(ymin, int(math.floor(min(ya, yb))))
                ymax = max(ymax, int(math.ceil(max(ya, yb))))
        for y in range(max(0, ymin), min(self.h, ymax + 1)):
            sy = y + 0.5
            xs = []
            for (xa, ya, xb, yb) in edges:
                if (ya <= sy < yb) or (yb <= sy < ya):
                    xs.append(xa + (sy - ya) * (xb - xa) / (yb - ya))
            xs.sort()
            for i in range(0, len(xs) - 1, 2):
                self.span(int(math.ceil(xs[i] - 0.5)), int(math.ceil(xs[i + 1] - 0.5)), y, c)

    def disc(self, cx, cy, r, c):
        self.ellipse(cx, cy, r, r, fill=c)

    @staticmethod
    def ellipse_points(cx, cy, rx, ry, a0=0.0, a1=360.0, rotation=0.0):
        steps = max(12, int(abs(a1 - a0) / 360.0 * max(rx, ry) * 2 * math.pi / 2))
        cr = math.cos(math.radians(rotation))
        sr = math.sin(math.radians(rotation))
        pts = []
        for i in range(steps + 1):
            a = math.radians(a0 + (a1 - a0) * i / steps)
            x = rx * math.cos(a)
            y = -ry * math.sin(a)
            pts.append((cx + x * cr - y * sr, cy + x * sr + y * cr))
        return pts

    def ellipse(self, cx, cy, rx, ry, outline=None, fill=None, width=1, rotation=0.0):
        outer = self.ellipse_points(cx, cy, rx, ry, rotation=rotation)[:-1]
        if fill is not None:
            self.polygon(outer, fill)
        if outline is not None:
            h = width / 2.0
            ring_out = self.ellipse_points(cx, cy, rx + h, ry + h, rotation=rotation)[:-1]
            if rx - h > 0 and ry - h > 0:
                ring_in = self.ellipse_points(cx, cy, rx - h, ry - h, rotation=rotation)[:-1]
                self.polygon([ring_out, ring_in], outline)
            else:
                self.polygon(ring_out, outline)

    # Lines ----------------------------------------------------------------------------------

    def line(self, x0, y0, x1, y1, c, width=1.0, caps=True):
        """A line of the given width between two points, with round ends when caps is set."""
        h = max(width, 1.0) / 2.0
        dx = x1 - x0
        dy = y1 - y0
        length = math.hypot(dx, dy)
        if length < 1e-9:
            if caps:
                self.ellipse(x0, y0, h, h, fill=c)
            return
        nx = -dy / length * h
        ny = dx / length * h
        self.polygon([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny),
                      (x0 - nx, y0 - ny)], c)
        if caps and width > 1.5:
            self.ellipse(x0, y0, h, h, fill=c)
            self.ellipse(x1, y1, h, h, fill=c)

    def polyline(self, pts, c, width=1.0, closed=False):
        n = len(pts)
        for i in range(n - 1 if not closed else n):
            (xa, ya) = pts[i]
            (xb, yb) = pts[(i + 1) % n]
            self.line(xa, ya, xb, yb, c, width)

    def dashed(self, x0, y0, x1, y1, c, width=1.0, pattern=(8, 4)):
        length = math.hypot(x1 - x0, y1 - y0)
        if length == 0:
            return
        ux = (x1 - x0) / length
        uy = (y1 - y0) / length
        pos = 0.0
        i = 0
        while pos < length:
            seg = pattern[i % len(pattern)]
            end = min(length, pos + seg)
            if i % 2 == 0:
                self.line(x0 + ux * pos, y0 + uy * pos, x0 + ux * end, y0 + uy * end, c, width,
                          caps=False)
            pos = end
            i += 1

    def arc(self, cx, cy, rx, ry, a0, a1, c, width=1.0):
        """An arc from angle a0 to a1 in degrees, counter-clockwise, 0 pointing right."""
        self.polyline(self.ellipse_points(cx, cy, rx, ry, a0, a1), c, width)

    def arrow(self, x0, y0, x1, y1, c, width=1.0, head=8.0, spread=0.45):
        """A line from (x0, y0) with a filled head at (x1, y1)."""
        a = math.atan2(y1 - y0, x1 - x0)
        bx = x1 - head * math.cos(a) * 0.8
        by = y1 - head * math.sin(a) * 0.8
        self.line(x0, y0, bx, by, c, width)
        self.arrow_head(x1, y1, a, c, head, spread)

    def arrow_head(self, x, y, angle, c, head=8.0, spread=0.45):
        self.polygon([(x, y),
                      (x - head * math.cos(angle - spread), y - head * math.sin(angle - spread)),
                      (x - head * math.cos(angle + spread), y - head * math.sin(angle + spread))],
                     c)

    # Lettering ------------------------------------------------------------------------------

    def text(self, x, y, s, c, size=7, width=None, font="stroke", spacing=None):
        """Writes s with its top-left corner at (x, y); size is the cap height in pixels."""
        if font == "pixel":
            return pixel_text(self, x, y, s, c, max(1, int(size)))
        return stroke_text(self, x, y, s, c, size, width, spacing)


def text_width(s, size=7, font="stroke", spacing=None):
    if font == "pixel":
        return len(s) * 6 * size - size
    scale = size / 6.0
    adv = (4.0 + (spacing if spacing is not None else 1.6)) * scale
    return len(s) * adv - (spacing if spacing is not None else 1.6) * scale


# The stroke font: each glyph is a list of polylines on a grid 4 wide and 6 high, y down.
_O = [(1, 0), (3, 0), (4, 1), (4, 5), (3, 6), (1, 6), (0, 5), (0, 1), (1, 0)]
_P = [(0, 6), (0, 0), (3, 0), (4, 1), (4, 2), (3, 3), (0, 3)]
STROKES = {
    "A": [[(0, 6), (2, 0), (4, 6)], [(0.7, 4), (3.3, 4)]],
    "B": [[(0, 3), (0, 0), (3, 0), (4, 0.8), (4, 2.2), (3, 3), (0, 3)],
          [(3, 3), (4, 3.8), (4, 5.2), (3, 6), (0, 6), (0, 3)]],
    "C": [[(4, 1), (3, 0), (1, 0), (0, 1), (0, 5), (1, 6), (3, 6), (4, 5)]],
    "D": [[(0, 0), (0, 6), (2.5, 6), (4, 4.5), (4, 1.5), (2.5, 0), (0, 0)]],
    "E": [[(4, 0), (0, 0), (0, 6), (4, 6)], [(0, 3), (3, 3)]],
    "F": [[(4, 0), (0, 0), (0, 6)], [(0, 3), (3, 3)]],
    "G": [[(4, 1), (3, 0), (1, 0), (0, 1), (0, 5), (1, 6), (3, 6), (4, 5), (4, 3.5), (2.3, 3.5)]],
    "H": [[(0, 0), (0, 6)], [(4, 0), (4, 6)], [(0, 3), (4, 3)]],
    "I": [[(1, 0), (3, 0)], [(2, 0), (2, 6)], [(1, 6), (3, 6)]],
    "J": [[(4, 0), (4, 5), (3, 6), (1, 6), (0, 5)]],
    "K": [[(0, 0), (0, 6)], [(4, 0), (0, 3.6)], [(1.4, 2.4), (4, 6)]],
    "L": [[(0, 0), (0, 6), (4, 6)]],
    "M": [[(0, 6), (0, 0), (2, 3.5), (4, 0), (4, 6)]],
    "N": [[(0, 6), (0, 0), (4, 6), (4, 0)]],
    "O": [_O],
    "P": [_P],
    "Q": [_O, [(2.5, 4.5), (4, 6)]],
    "R": [_P, [(2, 3), (4, 6)]],
    "S": [[(4, 1), (3, 0), (1, 0), (0, 1), (0, 2), (1, 3), (3, 3), (4, 4), (4, 5), (3, 6), (1, 6),
           (0, 5)]],
    "T": [[(0, 0), (4, 0)], [(2, 0), (2, 6)]],
    "U": [[(0, 0), (0, 5), (1, 6), (3, 6), (4, 5), (4, 0)]],
    "V": [[(0, 0), (2, 6), (4, 0)]],
    "W": [[(0, 0), (1, 6), (2, 2.5), (3, 6), (4, 0)]],
    "X": [[(0, 0), (4, 6)], [(4, 0), (0, 6)]],
    "Y": [[(0, 0), (2, 3), (4, 0)], [(2, 3), (2, 6)]],
    "Z": [[(0, 0), (4, 0), (0, 6), (4, 6)]],
    "0": [_O, [(3.6, 1), (0.4, 5)]],
    "1": [[(1, 1.2), (2, 0), (2, 6)], [(1, 6), (3, 6)]],
    "2": [[(0, 1), (1, 0), (3, 0), (4, 1), (4, 2), (0, 6), (4, 6)]],
    "3": [[(0, 1), (1, 0), (3, 0), (4, 1), (4, 2), (3, 3), (4, 4), (4, 5), (3, 6), (1, 6), (0, 5)],
          [(1.5, 3), (3, 3)]],
    "4": [[(3, 6), (3, 0), (0, 4), (4, 4)]],
    "5": [[(4, 0), (0, 0), (0, 3), (3, 3), (4, 4), (4, 5), (3, 6), (1, 6), (0, 5)]],
    "6": [[(4, 1), (3, 0), (1, 0), (0, 1), (0, 5), (1, 6), (3, 6), (4, 5), (4, 4), (3, 3),
           (0, 3)]],
    "7": [[(0, 0), (4, 0), (1.5, 6)]],
    "8": [[(1, 3), (0, 2), (0, 1), (1, 0), (3, 0), (4, 1), (4, 2), (3, 3), (1, 3), (0, 4), (0, 5),
           (1, 6), (3, 6), (4, 5), (4, 4), (3, 3)]],
    "9": [[(4, 3), (1, 3), (0, 2), (0, 1), (1, 0), (3, 0), (4, 1), (4, 5), (3, 6), (1, 6),
           (0, 5)]],
    "-": [[(0.6, 3), (3.4, 3)]],
    "+": [[(2, 1.5), (2, 4.5)], [(0.5, 3), (3.5, 3)]],
    ".": [[(2, 6), (2, 6)]],
    ",": [[(2.2, 5.6), (1.6, 7)]],
    ":": [[(2, 2), (2, 2)], [(2, 5.5), (2, 5.5)]],
    "/": [[(0, 6), (4, 0)]],
    "(": [[(2.6, 0), (1.5, 1.2), (1.5, 4.8), (2.6, 6)]],
    ")": [[(1.4, 0), (2.5, 1.2), (2.5, 4.8), (1.4, 6)]],
    "=": [[(0.5, 2), (3.5, 2)], [(0.5, 4), (3.5, 4)]],
    "&": [[(4, 6), (1, 2), (1, 0.8), (1.8, 0), (2.8, 0.8), (2.8, 1.6), (0, 4), (0, 5.2), (1, 6),
           (2.2, 6), (4, 3.5)]],
    "'": [[(2, 0), (2, 1.6)]],
    # A Greek small alpha, on the lower two thirds of the cell.
    "a": [[(4, 2.2), (3.2, 4.4), (2.2, 5.6), (1, 5.6), (0.2, 4.6), (0.2, 3.4), (1, 2.4),
           (2.2, 2.4), (3.2, 3.8), (4, 6)]],
    # The trade mark sign, small and raised.
    "t": [[(0, 0), (1.6, 0)], [(0.8, 0), (0.8, 2)], [(2.1, 2), (2.1, 0), (3.05, 1.2), (4, 0),
                                                    (4, 2)]],
    " ": [],
}


def stroke_text(canvas, x, y, s, c, size, width=None, spacing=None):
    scale = size / 6.0
    if width is None:
        width = max(1.0, scale * 0.7)
    gap = spacing if spacing is not None else 1.6
    adv = (4.0 + gap) * scale
    sx = (4.0 * scale - width) / 4.0
    sy = (size - width) / 6.0
    for i, ch in enumerate(s):
        ox = x + i * adv + width / 2.0
        oy = y + width / 2.0
        for stroke in STROKES.get(ch, STROKES.get(ch.upper(), [])):
            pts = [(ox + px * sx, oy + py * sy) for (px, py) in stroke]
            if len(pts) == 2 and pts[0] == pts[1]:
                r = max(width * 0.75, 0.8)
                canvas.ellipse(pts[0][0], pts[0][1], r, r, fill=c)
            else:
                canvas.polyline(pts, c, width)
    return x + len(s) * adv - gap * scale


# The pixel font: 5 x 7 cells, one string per row.
PIXELS = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "C": ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    "D": ["11100", "10010", "10001", "10001", "10001", "10010", "11100"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "G": ["01110", "10001", "10000", "10111", "10001", "10001", "01111"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "I": ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    "J": ["00111", "00010", "00010", "00010", "00010", "10010", "01100"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "N": ["10001", "10001", "11001", "10101", "10011", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "Q": ["01110", "10001", "10001", "10001", "10101", "10010", "01101"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "W": ["10001", "10001", "10001", "10101", "10101", "10101", "01010"],
    "X": ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    "Z": ["11111", "00001", "00010", "00100", "01000", "10000", "11111"],
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "3": ["11111", "00010", "00100", "00010", "00001", "10001", "01110"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    "5": ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    "6": ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    "7": ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
    "8": ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
    "9": ["01110", "10001", "10001", "01111", "00001", "00010", "01100"],
    "-": ["00000", "00000", "00000", "11111", "00000", "00000", "00000"],
    "+": ["00000", "00100", "00100", "11111", "00100", "00100", "00000"],
    ".": ["00000", "00000", "00000", "00000", "00000", "01100", "01100"],
    ",": ["00000", "00000", "00000", "00000", "01100", "00100", "01000"],
    ":": ["00000", "01100", "01100", "00000", "01100", "01100", "00000"],
    "/": ["00000", "00001", "00010", "00100", "01000", "10000", "00000"],
    "(": ["00010", "00100", "01000", "01000", "01000", "00100", "00010"],
    ")": ["01000", "00100", "00010", "00010", "00010", "00100", "01000"],
    "?": ["01110", "10001", "00001", "00010", "00100", "00000", "00100"],
    " ": ["00000"] * 7,
}


def pixel_text(canvas, x, y, s, c, scale=1):
    for i, ch in enumerate(s):
        rows = PIXELS.get(ch.upper(), PIXELS["?"])
        for ry, row in enumerate(rows):
            for rx, bit in enumerate(row):
                if bit == "1":
                    canvas.fill_rect(x + (i * 6 + rx) * scale, y + ry * scale,
                                     x + (i * 6 + rx + 1) * scale, y + (ry + 1) * scale, c)
    return x + len(s) * 6 * scale - scale
