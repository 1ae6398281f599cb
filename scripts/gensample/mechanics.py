"""Mechanical data of the product line: the tower interface records (dimensions A to U of each
family group and size) and the wind loads at 125 mph (200 km/h) with and without radome."""

import math

from .product import FAMILIES, SIZES, WINDLOAD_PART_NUMBERS, size_text

# Family groups that share a mount, with the drawing style of their tower interface.
TOWER_GROUPS = [
    ("PL,PLX", "std", "standard parabolic antenna"),
    ("FP,FPX", "fp", "focal plane antenna"),
    ("HP,HPX", "hp", "high performance antenna"),
    ("HPL", "hpl", "high performance low profile antenna"),
    ("UHP,UHX,UKZ", "uhp", "ultra high performance antenna"),
    ("KG", "grid", "grid antenna"),
    ("VHP,VLP", "compact", "compact antenna"),
]
# Standard 15 ft antennas are mounted to order: no tower interface record.
TOWER_EXCLUDED = {("PL,PLX", 15)}

# What each dimension letter measures, in the order of the drawing.
DIMENSIONS = [
    ("A", "reflector outside diameter"),
    ("B", "overall depth"),
    ("C", "reflector rim to pipe centre"),
    ("D", "pipe centre to back of mount"),
    ("E", "radome front to reflector rim"),
    ("F", "feed flange to pipe centre"),
    ("G", "feed flange below axis"),
    ("H", "axis to upper clamp"),
    ("I", "axis to lower clamp"),
    ("J", "clamp spacing"),
    ("K", "pipe diameter, minimum"),
    ("L", "pipe diameter, maximum"),
    ("M", "side strut, minimum"),
    ("N", "side strut, maximum"),
    ("O", "strut fixing from rim"),
    ("P", "azimuth adjustment travel"),
    ("Q", "elevation adjustment travel"),
    ("R", "overall width at mount"),
    ("S", "shroud depth"),
    ("T", "clearance behind mount"),
    ("U", "minimum pipe length"),
]


def sizes_of(types):
    sizes = set()
    for family in FAMILIES:
        if family.type in types.split(","):
            for ft in (family.sizes or SIZES.keys()):
                sizes.add(ft)
    return sorted(sizes)


def inch_mm(value):
    return "%.1f (%d)" % (value, int(round(value * 25.4)))


def tower_dimensions(style, ft):
    """The 21 dimensions in inches for a family style and size."""
    d = ft * 12.0
    shroud = {"hp": 0.20, "hpl": 0.12, "uhp": 0.26}.get(style, 0.0)
    depth = d * {"std": 0.21, "fp": 0.38, "grid": 0.19, "compact": 0.16}.get(style, 0.21)
    radome = {"grid": 0.0}.get(style, d * 0.05)
    outside = d * (1.04 if shroud else 1.0) + 1.5
    mount = 9.0 + d * 0.08
    pipe_min = 2.4 if ft <= 4 else 2.9 if ft <= 8 else 4.5
    pipe_max = 4.5 if ft <= 8 else 6.6
    clamp = 10.0 + d * 0.10
    strut = 0.0 if ft < 6 else d * 0.55
    values = [
        outside,
        radome + depth + d * shroud + mount,
        depth + mount * 0.55,
        mount * 0.45,
        radome,
        depth * 0.55 + mount * 0.55,
        d * 0.04 + 1.0,
        clamp * 0.5 + d * 0.02,
        clamp * 0.5 + d * 0.02,
        clamp + d * 0.04,
        pipe_min,
        pipe_max,
        strut * 0.85,
        strut * 1.25,
        0.0 if strut == 0 else d * 0.08,
        15.0 if ft <= 4 else 10.0,
        25.0 if ft <= 4 else 15.0,
        d * 0.30 + 8.0,
        d * shroud,
        6.0 + d * 0.03,
        clamp + d * 0.10 + 12.0,
    ]
    return values


class TowerRecord:
    def __init__(self, types, style, name, ft):
        self.types = types
        self.style = style
        self.name = name
        self.ft = ft
        self.size = size_text(ft)
        self.graphic = "twr_%s_%d.gif" % (types.split(",")[0].lower(), ft)
        self.values = tower_dimensions(style, ft)


def tower_records():
    records = []
    for types, style, name in TOWER_GROUPS:
        for ft in sizes_of(types):
            if (types, ft) in TOWER_EXCLUDED:
                continue
            records.append(TowerRecord(types, style, name, ft))
    return records


# Wind-load coefficients (axial, side, moment, angle of the greatest moment) by style and radome.
WIND_COEFFICIENTS = {
    ("std", "N"): (1.50, 0.68, 0.17, 60),
    ("std", "Y"): (0.80, 0.54, 0.12, 50),
    ("fp", "N"): (1.60, 0.75, 0.19, 60),
    ("fp", "Y"): (0.86, 0.60, 0.14, 50),
    ("hp", "Y"): (1.22, 0.64, 0.15, 50),
    ("hpl", "Y"): (1.16, 0.60, 0.14, 50),
    ("uhp", "Y"): (1.28, 0.70, 0.16, 50),
    ("grid", "N"): (0.46, 0.24, 0.06, 70),
    ("vhp", "Y"): (1.10, 0.58, 0.13, 50),
    ("vlp", "N"): (1.45, 0.66, 0.16, 60),
    ("vlp", "Y"): (0.78, 0.52, 0.12, 50),
}
WIND_PRESSURE_PSF = 0.00256 * 125 ** 2  # dynamic pressure at 125 mph
LBF_TO_N = 4.4482216
LBFFT_TO_NM = 1.3558179

# Rows of the wind-load table: types or part numbers, style, radome flags, description.
WIND_GROUPS = [
    ("PL,PLX", "std", "YN", "standard parabolic antenna"),
    ("FP,FPX", "fp", "YN", "focal plane antenna"),
    ("HP,HPX", "hp", "Y", "high performance antenna"),
    ("HPL", "hpl", "Y", "high performance low profile antenna"),
    ("UHP,UHX,UKZ", "uhp", "Y", "ultra high performance antenna"),
    ("KG", "grid", "N", "grid antenna"),
    ("VHP", "vhp", "Y", "compact high performance antenna"),
    ("VLP", "vlp", "YN", "low profile antenna"),
]
# Focal plane antennas of 1 ft are sold with their radome only.
WIND_EXCLUDED = {("FP,FPX", 1, "N")}
# Antennas with an ice shield: listed by part number, style, size.
WIND_PART_GROUPS = [
    ("QZT10-47", "hp", 10),
    ("QRV10-347", "uhp", 10),
    ("QBN10-208", "hpl", 10),
    ("QZT12-47", "hp", 12),
    ("QRV12-347,QRV12-353", "uhp", 12),
]
assert sorted(",".join(g[0] for g in WIND_PART_GROUPS).split(",")) == sorted(
    WINDLOAD_PART_NUMBERS)


class WindRecord:
    def __init__(self, keys, ft, radome, description, style, ice=False):
        self.keys = keys
        self.ft = ft
        self.size = size_text(ft)
        self.radome = radome
        self.description = description
        ca, cs, cm, angle = WIND_COEFFICIENTS[(style, radome)]
        if ice:
            ca *= 1.15
            cs *= 1.20
            cm *= 1.15
        d = float(ft)  # diameter in feet
        area = math.pi * (d / 2.0) ** 2
        q = WIND_PRESSURE_PSF
        self.fa_lb = round(ca * area * q)
        self.fs_lb = round(cs * area * q)
        self.mt_lbft = round(cm * area * d * q)
        self.fa_n = round(self.fa_lb * LBF_TO_N)
        self.fs_n = round(self.fs_lb * LBF_TO_N)
        self.mt_nm = round(self.mt_lbft * LBFFT_TO_NM)
        self.angle = angle


def wind_records():
    records = []
    for keys, style, flags, name in WIND_GROUPS:
        for ft in sizes_of(keys):
            for flag in flags:
                if (keys, ft, flag) in WIND_EXCLUDED:
                    continue
                what = "with radome" if flag == "Y" else "without radome"
                desc = "%d ft (%s m) %s %s" % (ft, SIZES[ft], name, what)
                records.append(WindRecord(keys, ft, flag, desc, style))
    for keys, style, ft in WIND_PART_GROUPS:
        desc = "%d ft (%s m) %s, %s, with radome and ice shield" % (
            ft, SIZES[ft], dict((g[1], g[3]) for g in WIND_GROUPS)[style], keys.replace(",", ", "))
        records.append(WindRecord(keys, ft, "Y", desc, style, ice=True))
    return records
