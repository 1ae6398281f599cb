"""The product line of the sample installation: frequency bands, antenna families and the
antennas that follow from them, with their electrical data. Everything is computed from the
family's design (aperture efficiency, feed, shielding) and the band, so gains follow from size
and frequency; small deterministic variations stand in for measured data."""

import hashlib
import math

MAKER = "VARNOK CORPORATION"
LIGHT_MM_GHZ = 299.792458  # wavelength in mm = this / frequency in GHz


def vary(key, lo, hi):
    """A value between lo and hi that depends only on key."""
    h = int.from_bytes(hashlib.sha256(key.encode("ascii")).digest()[:8], "big")
    return lo + (hi - lo) * (h / float(1 << 64))


def pick(key, n):
    """An index below n that depends only on key."""
    return int.from_bytes(hashlib.sha256(key.encode("ascii")).digest()[:8], "big") % n


class Band:
    def __init__(self, index, low_mhz, high_mhz, flange_std, flange_hp, fcc74, fcc78, fcc101,
                 sizes):
        self.index = index
        self.low_mhz = low_mhz
        self.high_mhz = high_mhz
        self.flange_std = flange_std
        self.flange_hp = flange_hp
        self.fcc74 = fcc74
        self.fcc78 = fcc78
        self.fcc101 = fcc101
        self.sizes = sizes

    @property
    def low(self):
        return self.low_mhz / 1000.0

    @property
    def high(self):
        return self.high_mhz / 1000.0

    @property
    def mid(self):
        return (self.low + self.high) / 2.0

    @property
    def name(self):
        """As the catalogue lists it: 5.925-6.425, 7.125-8.5, 37-40."""
        def g(mhz):
            text = "%.3f" % (mhz / 1000.0)
            return text.rstrip("0").rstrip(".")
        return "%s-%s" % (g(self.low_mhz), g(self.high_mhz))

    @property
    def code(self):
        """The band's two or three digits in a part number: 59, 64, 71, 107, ..."""
        return BAND_CODES[self.index]


# Sizes in feet with their metric diameter as the catalogue writes them.
SIZES = {1: "0.3", 2: "0.6", 3: "0.9", 4: "1.2", 6: "1.8", 8: "2.4", 10: "3.0", 12: "3.7",
         15: "4.6"}


def size_text(ft):
    return "%d (%s)" % (ft, SIZES[ft])


# FCC categories: "A" or "B" where the rule part covers the band, "N/A" where it does not.
BANDS = [
    Band(0, 5925, 6425, "CPR137G", "PDR70", False, False, True, [3, 4, 6, 8, 10, 12, 15]),
    Band(1, 6425, 7125, "CPR137G", "PDR70", True, True, True, [3, 4, 6, 8, 10, 12, 15]),
    Band(2, 7125, 8500, "CPR112G", "PDR84", False, False, False, [2, 3, 4, 6, 8, 10, 12]),
    Band(3, 10700, 11700, "PBR100", "UBR100", False, False, True, [2, 3, 4, 6, 8, 10]),
    Band(4, 12700, 13250, "PBR120", "UBR120", True, True, False, [1, 2, 3, 4, 6, 8]),
    Band(5, 14400, 15350, "PBR140", "UBR140", False, False, False, [1, 2, 3, 4, 6]),
    Band(6, 17700, 19700, "PBR220", "UBR220", True, True, True, [1, 2, 3, 4, 6]),
    Band(7, 21200, 23600, "PBR220", "UBR220", False, False, True, [1, 2, 3, 4]),
    Band(8, 24250, 26500, "PBR220", "UBR220", False, False, True, [1, 2, 3]),
    Band(9, 37000, 40000, "PBR320", "UBR320", False, False, True, [1, 2]),
]
BAND_CODES = ["59", "64", "71", "107", "127", "144", "177", "212", "242", "370"]


class Family:
    """One antenna family: a catalogue type (what the queries, tower and wind-load tables key on)
    and a series (the letters of its part numbers)."""

    def __init__(self, type_, series, polar, group, name, style, bands, sizes, efficiency,
                 etsi_class, fcc, feed, fb_margin, fb_range, xpd, vswr, price_base, avail,
                 codes=None):
        self.type = type_
        self.series = series
        self.polar = polar
        self.group = group
        self.name = name
        self.style = style
        self.bands = bands
        self.sizes = sizes
        self.efficiency = efficiency
        self.etsi_class = etsi_class
        self.fcc = fcc
        self.feed = feed  # "full" (feed orientation matters) or "half"
        self.fb_margin = fb_margin
        self.fb_range = fb_range
        self.xpd = xpd
        self.vswr = vswr
        self.price_base = price_base
        self.avail = avail
        self.codes = codes or {}

    @property
    def picture(self):
        return "ant_" + self.type.lower()


FAMILIES = [
    Family("PL", "QPL", "Single", "Standard", "standard parabolic antenna", "std",
           range(0, 10), None, 0.55, 2, "B", "half", 8, (34, 52), (28, 30), (1.18, 1.30), 420,
           "STOCK"),
    Family("PLX", "QPX", "Dual", "Standard", "standard parabolic antenna, dual polarized", "std",
           range(0, 8), [2, 3, 4, 6, 8, 10, 12], 0.54, 2, "B", "half", 8, (34, 50), (30, 32),
           (1.20, 1.30), 560, "STOCK"),
    Family("FP", "QFP", "Single", "Focal Plane", "focal plane antenna", "fp", range(0, 6),
           [1, 2, 3, 4, 6, 8, 10], 0.48, 3, "A", "half", 20, (48, 64), (30, 32), (1.12, 1.20),
           610, "QUOTE"),
    Family("FPX", "QFX", "Dual", "Focal Plane", "focal plane antenna, dual polarized", "fp",
           range(0, 4), [4, 6, 8, 10], 0.47, 3, "A", "half", 20, (48, 62), (32, 34),
           (1.12, 1.20), 780, "QUOTE"),
    Family("HP", "QZT", "Single", "High Performance", "high performance antenna", "hp",
           range(0, 7), [2, 3, 4, 6, 8, 10, 12, 15], 0.52, 3, "A", "full", 27, (56, 72),
           (30, 32), (1.07, 1.10), 980, "QLX_PNB", codes={0: "47"}),
    Family("HPX", "QZX", "Dual", "High Performance",
           "high performance antenna, dual polarized", "hp", range(0, 5), [4, 6, 8, 10, 12],
           0.51, 3, "A", "full", 27, (56, 70), (35, 38), (1.07, 1.10), 1240, "QLX_PNB"),
    Family("HPL", "QBN", "Single", "High Performance", "high performance low profile antenna",
           "hpl", range(1, 4), [6, 8, 10], 0.50, 3, "A", "full", 26, (56, 70), (30, 32),
           (1.08, 1.12), 1120, "QLX_PNB", codes={3: "208"}),
    Family("UHP", "QRV", "Single", "Ultra High Performance", "ultra high performance antenna",
           "uhp", range(0, 4), [6, 8, 10, 12, 15], 0.50, 4, "A", "full", 32, (62, 78), (32, 34),
           (1.05, 1.08), 1650, "QLX_PNB", codes={1: "347", 2: "353"}),
    Family("UHX", "QRX", "Dual", "Ultra High Performance",
           "ultra high performance antenna, dual polarized", "uhp", range(0, 3), [6, 8, 10, 12],
           0.49, 4, "A", "full", 32, (62, 76), (38, 40), (1.05, 1.08), 2050, "QLX_PNB"),
    Family("UKZ", "KZB", "Single", "Ultra High Performance",
           "ultra high performance antenna with KZB feed", "uhp", range(1, 4), [6, 8, 10], 0.50,
           4, "A", "full", 33, (62, 78), (33, 35), (1.05, 1.08), 1780, "QLX_PNB"),
    Family("KG", "QKG", "Single", "Grid", "grid antenna", "grid", range(0, 2),
           [4, 6, 8, 10, 12], 0.50, 1, "B", "half", 0, (28, 38), (27, 29), (1.25, 1.35), 350,
           "STOCK"),
    Family("VHP", "QVH", "Single", "Compact", "compact high performance antenna", "vhp",
           range(4, 10), [1, 2, 3, 4], 0.54, 3, "A", "half", 24, (56, 68), (30, 32),
           (1.12, 1.20), 690, "QLX_PNB"),
    Family("VLP", "QVL", "Single", "Compact", "low profile antenna", "vlp", range(4, 10),
           [1, 2, 3], 0.53, 2, "B", "half", 12, (40, 56), (28, 30), (1.20, 1.30), 380, "STOCK"),
    Family("CPA", "QCP", "Single", "Compact", "compact panel antenna", "cpa", range(6, 10),
           [1, 2], 0.45, 2, "B", "half", 2, (30, 42), (25, 27), (1.25, 1.40), 290, "STOCK"),
]

# The part numbers for which the wind-load table lists the part number itself.
WINDLOAD_PART_NUMBERS = ["QZT10-47", "QRV10-347", "QBN10-208", "QZT12-47", "QRV12-347",
                         "QRV12-353"]
# Models that come with two pattern files: the feed mounted either way, or two sub-bands.
TWO_PATTERN_MODELS = {"QZT10-47": "feed", "QRV12-353": "subband"}


def gain_dbi(diameter_m, freq_ghz, efficiency):
    wavelength_m = LIGHT_MM_GHZ / freq_ghz / 1000.0
    return 10.0 * math.log10(efficiency * (math.pi * diameter_m / wavelength_m) ** 2)


def return_loss(vswr):
    return -20.0 * math.log10((vswr - 1.0) / (vswr + 1.0))


class Antenna:
    def __init__(self, family, band, ft, ident):
        self.family = family
        self.band = band
        self.ft = ft
        self.ident = ident
        f = family
        code = f.codes.get(band.index, band.code)
        self.part = "%s%d-%s" % (f.series, ft, code)
        key = self.part
        d = ft * 0.3048
        eff = f.efficiency + vary(key + "eff", -0.015, 0.015)
        self.gain_low = gain_dbi(d, band.low, eff)
        self.gain_mid = gain_dbi(d, band.mid, eff)
        self.gain_high = gain_dbi(d, band.high, eff)
        wavelength_mm = LIGHT_MM_GHZ / band.mid
        self.beamwidth = 70.0 * wavelength_mm / (d * 1000.0) * vary(key + "bw", 0.97, 1.05)
        lo, hi = f.fb_range
        self.fb = round(min(hi, max(lo, self.gain_mid + f.fb_margin + vary(key + "fb", -1, 1))))
        self.xpd = round(vary(key + "xpd", f.xpd[0], f.xpd[1] + 0.49))
        vlo, vhi = f.vswr
        self.vswr = round(vary(key + "vswr", vlo, vhi), 2)
        self.flange = band.flange_hp if f.style in ("hp", "hpl", "uhp") else band.flange_std
        self.current = "N" if pick(key + "current", 23) == 0 else "Y"
        self.rpe = "%04d" % (5000 + 7 * ident)
        self.has_pattern = f.type != "CPA" and (pick(key + "rpe", 9) != 0 or
                                                self.part in TWO_PATTERN_MODELS or
                                                self.part in WINDLOAD_PART_NUMBERS)
        self.has_pricing = self.part in WINDLOAD_PART_NUMBERS or pick(key + "lom", 12) != 0

    @property
    def type(self):
        return self.family.type

    @property
    def size(self):
        return size_text(self.ft)

    @property
    def etsi_class(self):
        return "Class %d" % self.family.etsi_class

    @property
    def etsi_gain(self):
        """The gain the ETSI compliance is stated for: the lowest gain in the band."""
        return "%.1f" % (math.floor(self.gain_low * 10) / 10.0 - 0.2)

    def fcc(self, covered):
        return self.family.fcc if covered else "N/A"

    @property
    def description(self):
        return "%d ft (%s m) %s, %s GHz" % (self.ft, SIZES[self.ft], self.family.name,
                                           self.band.name)

    @property
    def old_part(self):
        return "VN%s-%d%s" % (self.family.type, self.ft, self.band.code)

    @property
    def price(self):
        f = self.family
        scale = (self.ft / 6.0) ** 1.6
        band_factor = 1.0 + 0.04 * self.band.index
        value = 2.2 * f.price_base * (0.35 + scale) * band_factor * vary(self.part + "price", 0.97,
                                                                           1.03)
        return "%.2f" % (round(value / 5.0) * 5.0)

    @property
    def avail(self):
        if self.part == "QZX6-64":
            return "qlx_pnb"
        if self.family.avail == "QLX_PNB" and pick(self.part + "avail", 10) == 0:
            return "N/A"
        if self.family.avail == "STOCK" and self.ft >= 10:
            return "QUOTE"
        return self.family.avail


def antennas():
    """Every antenna of the catalogue, in catalogue order (band, family, size)."""
    result = []
    ident = 1
    for band in BANDS:
        for family in FAMILIES:
            if band.index not in family.bands:
                continue
            for ft in band.sizes:
                if family.sizes is not None and ft not in family.sizes:
                    continue
                result.append(Antenna(family, band, ft, ident))
                ident += 1
    return result
