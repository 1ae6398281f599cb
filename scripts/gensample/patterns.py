"""Radiation pattern envelopes of the product line as NSMA pattern files (.zpt), and the index
the RPE viewer keeps of them: FileIndx.dat (380-byte records) and its comma-separated copy
FileIndx.txt, exactly as the viewer's rebuild and index display write them."""

import math
import struct
from decimal import ROUND_HALF_UP, Decimal

from .product import MAKER, SIZES, TWO_PATTERN_MODELS, gain_dbi, pick, vary

CRLF = "\r\n"
MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August",
          "September", "October", "November", "December"]
CUT_NAMES = ["H/H", "V/V", "H/V", "V/H"]
# The data page holds 55 rows per column pair for the co-polar cuts and 46 for the cross-polar
# ones, two pairs at most.
MAX_POINTS = [110, 110, 92, 92]

# Envelope constants by ETSI class: the side-lobe envelope K - 25 log(angle) - gain, and the
# first side lobe below the peak.
SIDELOBE_K = {1: 32.0, 2: 29.0, 3: 26.0, 4: 22.0}
FIRST_SIDELOBE = {1: -17.0, 2: -19.0, 3: -22.0, 4: -25.0}
CO_BREAKS = [5, 10, 15, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 140, 160, 180]
CROSS_BREAKS = [10, 20, 30, 40, 60, 80, 100, 120, 150, 180]


def _spread(angles):
    """Drops an angle that lies within 12 per cent of the one kept before it (180 stays)."""
    kept = []
    for a in angles:
        if kept and a < kept[-1] * 1.12 and a != 180:
            continue
        kept.append(a)
    return kept


def fixed(value, decimals):
    """Fixed-point text, halves rounded away from zero (as the viewer formats its index)."""
    q = Decimal(1).scaleb(-decimals)
    return str(Decimal(value).quantize(q, rounding=ROUND_HALF_UP))


class PatternFile:
    """One pattern file: the antenna it belongs to, its band, its feed and its envelope."""

    def __init__(self, antenna, name, low_mhz, high_mhz, feed, rpe):
        self.antenna = antenna
        self.name = name
        self.low_mhz = low_mhz
        self.high_mhz = high_mhz
        self.feed = feed  # "RIGHT", "LEFT" or "" (half plane)
        self.rpe = rpe
        self.kzb = antenna.family.series == "KZB"
        self.null_date = False
        key = name
        self.revision = "Rev. " + "ABCDE"[pick(key + "rev", 5)]
        self.date = "%04d%02d%02d" % (2012 + pick(key + "y", 11), 1 + pick(key + "m", 12),
                                      1 + pick(key + "d", 28))
        a = antenna
        d = a.ft * 0.3048
        eff = a.family.efficiency + vary(a.part + "eff", -0.015, 0.015)
        low = low_mhz / 1000.0
        high = high_mhz / 1000.0
        self.gains = [gain_dbi(d, f, eff) for f in (low, (low + high) / 2.0, high)]
        self.beamwidth = a.beamwidth

    @property
    def full_plane(self):
        return self.feed in ("RIGHT", "LEFT")

    def labels(self):
        labels = list(CUT_NAMES)
        if self.kzb:
            labels[1] = "V/V KZB"
        return labels

    # The envelope ---------------------------------------------------------------------------

    def _sidelobe(self, phi, lift):
        a = self.antenna
        g = self.gains[1]
        cls = a.family.etsi_class
        k = SIDELOBE_K[cls] + lift
        return max(-a.fb, min(FIRST_SIDELOBE[cls], k - 25.0 * math.log10(phi) - g))

    def _co_side(self, lift_near, lift_far):
        """One side of a co-polar envelope, from 0 to 180 degrees: main beam, stepped
        side-lobe envelope, back-lobe floor. lift_far raises the envelope from 5 to 120
        degrees (the side the feed support stands on)."""
        bw = self.beamwidth
        pts = [(0.0, 0.0), (0.3 * bw, -0.8), (0.5 * bw, -2.5), (0.75 * bw, -8.0),
               (1.0 * bw, -15.0)]
        start = 1.25 * bw
        breaks = _spread([b for b in sorted(set([2 * bw, 3 * bw, 5 * bw] + CO_BREAKS))
                          if b > start * 1.15])

        def level(phi):
            lift = lift_near if phi < 5.0 else (lift_far if phi < 120.0 else 0.0)
            return math.ceil(self._sidelobe(phi, lift))

        current = level(start)
        pts.append((start, current))
        for b in breaks:
            new = min(current, level(b)) if b < 180 else current
            if b >= 180:
                pts.append((180.0, current))
                break
            if new < current:
                pts.append((b, current))
                pts.append((b, new))
                current = new
        return pts

    def _cross_side(self, co, extra):
        """One side of a cross-polar envelope under the co-polar one of the same side."""
        a = self.antenna
        bw = self.beamwidth
        peak = -a.xpd + 4.0
        step_down = 8.0 if a.family.style in ("hp", "hpl", "uhp") else 5.0

        def co_at(phi):
            """The lowest co-polar level at phi (the lower side of a step)."""
            best = None
            for (x0, y0), (x1, y1) in zip(co, co[1:]):
                if x0 <= phi <= x1:
                    y = y0 if x1 == x0 else y0 + (y1 - y0) * (phi - x0) / (x1 - x0)
                    best = y if best is None else min(best, y)
            return best

        pts = [(0.0, -float(a.xpd)), (0.6 * bw, -float(a.xpd))]
        start = 1.2 * bw
        breaks = _spread([b for b in sorted(set([3 * bw] + CROSS_BREAKS)) if b > start * 1.5])
        edges = [start] + breaks
        current = None
        for i, b in enumerate(edges):
            if b >= 180:
                pts.append((180.0, current))
                break
            nxt = edges[i + 1]
            raw = min(peak, self._sidelobe(max(b, 1e-3), extra) - step_down)
            raw = max(raw, -min(a.fb + 3, 99))
            new = math.floor(min(raw, co_at(nxt) - 3.0, co_at(b) - 3.0))
            if current is None:
                pts.append((b, new))
            elif new < current:
                pts.append((b, current))
                pts.append((b, new))
            else:
                new = current
            current = new
        return pts

    def cuts(self):
        """The four cuts H/H, V/V, H/V, V/H as lists of (angle, level)."""
        a = self.antenna
        v_lift = 1.0 if pick(a.part + "vv", 2) else 0.0
        result = []
        for cut in range(4):
            co_pol = cut < 2
            lift = v_lift if cut in (1, 3) else 0.0
            right_co = self._co_side(0.0, lift + (3.0 if self.feed == "RIGHT" else 0.0))
            left_co = self._co_side(0.0, lift + (3.0 if self.feed == "LEFT" else 0.0))
            if co_pol:
                right, left = right_co, left_co
            else:
                right = self._cross_side(right_co, lift)
                left = self._cross_side(left_co, lift)
            if self.full_plane:
                points = [(-x, y) for (x, y) in reversed(left) if x > 0] + right
            else:
                points = right
            if not co_pol:
                _check_below(right, right_co)
                _check_below(left, left_co)
            if len(points) > MAX_POINTS[cut]:
                raise ValueError("%s: %d points in cut %d" % (self.name, len(points), cut))
            result.append(points)
        return result

    # The file -------------------------------------------------------------------------------

    def header(self):
        a = self.antenna
        polar = "dual polarized" if a.family.polar == "Dual" else "single polarized"
        descr2 = ("%d ft (%s m) %s, %s, %s-%s MHz, %s interface. Envelope to ETSI EN 302 217-4 "
                  "%s and FCC Part 101 Category %s." % (
                      a.ft, SIZES[a.ft], a.family.name, polar, self.low_mhz, self.high_mhz,
                      a.flange, a.etsi_class, a.family.fcc))
        date = "null" if self.null_date else self.date
        d_m = a.ft * 0.3048
        return [
            ("REVNUM", "NSMA WG16.99.050"),
            ("REVDAT", self.date),
            ("COMNT1", "Radiation pattern envelope"),
            ("ANTMAN", MAKER),
            ("MODNUM", a.part),
            ("PATNUM", self.rpe),
            ("FEDORN", self.feed),
            ("DESCR1", self.revision),
            ("DESCR2", descr2),
            ("DESCR3", "Feed orientation %s" % (self.feed or "not significant")),
            ("DESCR4", ""),
            ("DESCR5", ""),
            ("DTDATA", date),
            ("LOWFRQ", str(self.low_mhz)),
            ("HGHFRQ", str(self.high_mhz)),
            ("GUNITS", "DBI/DBR"),
            ("LWGAIN", "%.1f" % self.gains[0]),
            ("MDGAIN", "%.1f" % self.gains[1]),
            ("HGGAIN", "%.1f" % self.gains[2]),
            ("AZWIDT", "%.1f" % self.beamwidth),
            ("ELWIDT", "%.1f" % self.beamwidth),
            ("CONTYP", a.flange),
            ("ATVSWR", "%.2f" % a.vswr),
            ("FRTOBA", str(a.fb)),
            ("ELTILT", "0"),
            ("MAXPOW", ""),
            ("ANTLEN", "%.2f" % (d_m * 0.45)),
            ("ANTWID", "%.2f" % d_m),
            ("ANTWGT", "%.0f" % (12.0 * a.ft ** 1.7)),
            ("PATTYP", "ENVELOPE"),
            ("NOFREQ", "1"),
            ("PATFRE", str((self.low_mhz + self.high_mhz) // 2)),
            ("NUMCUT", "4"),
        ]

    def text(self):
        lines = ["%s:,%s" % kv for kv in self.header()]
        for label, points in zip(self.labels(), self.cuts()):
            lines.append("PATCUT:,H")
            lines.append("POLARI:,%s" % label.split(" ")[0])
            if label != label.split(" ")[0]:
                lines.append("POLARI:,%s" % label)
            lines.append("NUPOIN:,%d" % len(points))
            for angle, lvl in points:
                lines.append("%.2f,%.1f," % (angle + 0.0, lvl + 0.0))
        lines.append("ENDFIL:,EOF")
        return "".join(line + CRLF for line in lines).encode("cp1252")


def _lowest(points, phi):
    best = None
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        if x0 <= phi <= x1:
            y = y0 if x1 == x0 else y0 + (y1 - y0) * (phi - x0) / (x1 - x0)
            best = y if best is None else min(best, y)
    return best


def _check_below(cross, co):
    """A cross-polar envelope must lie under its co-polar one everywhere."""
    for x, y in cross + [(x, None) for (x, _) in co]:
        lower = _lowest(cross, x)
        if lower is not None and lower > _lowest(co, x) + 1e-9:
            raise ValueError("cross-polar envelope above co-polar at %.2f degrees" % x)


def pattern_files(antennas):
    """Every pattern file of the installation, sorted by file name. The first grid antenna's
    file carries the date "null", as files from before dates were recorded do."""
    files = []
    for a in antennas:
        if not a.has_pattern:
            continue
        feed = ""
        if a.family.feed == "full":
            feed = "RIGHT" if pick(a.part + "feed", 2) else "LEFT"
        kind = TWO_PATTERN_MODELS.get(a.part)
        if kind == "feed":
            files.append(PatternFile(a, a.part + "A.zpt", a.band.low_mhz, a.band.high_mhz,
                                     "RIGHT", a.rpe))
            files.append(PatternFile(a, a.part + "B.zpt", a.band.low_mhz, a.band.high_mhz,
                                     "LEFT", "%04d" % (int(a.rpe) + 1)))
        elif kind == "subband":
            split = (a.band.low_mhz + a.band.high_mhz) // 2
            files.append(PatternFile(a, a.part + "A.zpt", a.band.low_mhz, split + 25, feed,
                                     a.rpe))
            files.append(PatternFile(a, a.part + "B.zpt", split - 25, a.band.high_mhz, feed,
                                     "%04d" % (int(a.rpe) + 1)))
        else:
            files.append(PatternFile(a, a.part + ".zpt", a.band.low_mhz, a.band.high_mhz, feed,
                                     a.rpe))
    files.sort(key=lambda f: f.name)
    next(f for f in files if f.antenna.family.type == "KG").null_date = True
    for f in files:
        if len(f.name) > 15:
            raise ValueError("%s: the index keeps 15 characters of a file name" % f.name)
    return files


# The index ------------------------------------------------------------------------------------

def split_header_line(line):
    """Keyword and value of a header line, as the viewer splits them."""
    p = line.find(",") + 1
    value = line[p:].strip("".join(chr(c) for c in range(33))) if p else line.strip(
        "".join(chr(c) for c in range(33)))
    keyword = line[:p - 2] if p > 2 else ""
    return keyword, value


def index_record(name, data):
    """The index record of one pattern file, from its header as the viewer reads it."""
    rec = {"FileName": name[:15], "ModNum": "", "Series": "", "Size": "", "Polar": "",
           "Date": "", "RpeNum": "", "LowFreq": 0.0, "HighFreq": 0.0, "FreqRange": "",
           "MidFreq": "", "Gain": "", "Feed": "", "Descr1": "", "Descr2": ""}
    for line in data.decode("cp1252").split(CRLF):
        keyword, value = split_header_line(line)
        if keyword == "NUPOIN":
            break
        if keyword == "MODNUM":
            model = value.upper()
            rec["ModNum"] = model[:16]
            i = next(i for i, ch in enumerate(model) if ch == "-" or ch.isdigit())
            rec["Series"] = model[:i][:6]
            j = i
            while j < len(model) and (model[j].isdigit() or model[j] == "."):
                j += 1
            rec["Size"] = model[i:j][:4]
            rec["Polar"] = "Dual" if "X" in model else "Single"
        elif keyword == "FEDORN":
            rec["Feed"] = value[:6]
        elif keyword == "DESCR1":
            rec["Descr1"] = value[:20]
        elif keyword == "DESCR2":
            rec["Descr2"] = value[:215]
        elif keyword == "DTDATA":
            if "null" in value:
                rec["Date"] = value[:21]
            else:
                rec["Date"] = ("%s %s %s" % (value[6:8], MONTHS[int(value[4:6]) - 1],
                                             value[0:4]))[:21]
        elif keyword == "PATNUM":
            rec["RpeNum"] = value[:5]
        elif keyword == "LOWFRQ":
            rec["LowFreq"] = int(value) / 1000.0
        elif keyword == "HGHFRQ":
            rec["HighFreq"] = int(value) / 1000.0
            low = fixed(rec["LowFreq"], 3)
            while low.index(".") < 2:
                low = " " + low
            rec["FreqRange"] = (low + "-" + fixed(rec["HighFreq"], 3))[:18]
            rec["MidFreq"] = fixed((rec["LowFreq"] + rec["HighFreq"]) / 2.0, 3)[:9]
        elif keyword == "MDGAIN":
            rec["Gain"] = fixed(float(value.split(" ")[0]), 1)[:9]
    return rec


def _short(text, n):
    raw = text.encode("cp1252")
    return bytes([len(raw)]) + raw + b"\0" * (n - len(raw))


def index_dat(records):
    out = bytearray()
    for r in records:
        out += _short(r["FileName"], 15) + _short(r["ModNum"], 16) + _short(r["Series"], 6)
        out += _short(r["Size"], 4) + _short(r["Polar"], 7) + _short(r["Date"], 21)
        out += _short(r["RpeNum"], 5) + struct.pack("<dd", r["LowFreq"], r["HighFreq"])
        out += _short(r["FreqRange"], 18) + _short(r["MidFreq"], 9) + _short(r["Gain"], 9)
        out += _short(r["Feed"], 6) + _short(r["Descr1"], 20) + _short(r["Descr2"], 215)
    assert len(out) == 380 * len(records)
    return bytes(out)


def comma_text(cells):
    out = []
    for cell in cells:
        if any(ord(ch) <= 32 or ch in '",' for ch in cell):
            cell = '"' + cell.replace('"', '""') + '"'
        out.append(cell)
    return ",".join(out)


INDEX_HEADER = "FileName,ModNum,Ser,Sz,Polar,Date,RPE#,LowFreq,HighFreq,FreqRange,MidF,Gain,Feed,Rev."


def index_txt(records):
    lines = [INDEX_HEADER]
    for r in records:
        lines.append(comma_text([r["FileName"], r["ModNum"], r["Series"], r["Size"], r["Polar"],
                                 r["Date"], r["RpeNum"], fixed(r["LowFreq"], 3),
                                 fixed(r["HighFreq"], 3), r["FreqRange"], r["MidFreq"],
                                 r["Gain"], r["Feed"], r["Descr1"]]))
    return "".join(line + CRLF for line in lines).encode("cp1252")


def write_patterns(out, antennas):
    files = pattern_files(antennas)
    records = []
    for f in files:
        data = f.text()
        out.write("qlxrpe/NSMAdata/" + f.name, data)
        records.append(index_record(f.name, data))
    out.write("qlxrpe/FileIndx.dat", index_dat(records))
    out.write("pylora/Data/FileIndx.txt", index_txt(records))
    return files
