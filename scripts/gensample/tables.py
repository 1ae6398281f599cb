"""The catalogue's delimited text tables: the antenna and pricing tables of the shared folder and
the band, type, size, tower interface and wind-load tables of the catalogue's Data folder.
8-bit text in Windows-1252, CR LF line ends, no blanks around the delimiters."""

from .mechanics import DIMENSIONS, inch_mm, tower_records, wind_records
from .product import BANDS, FAMILIES, SIZES, return_loss, size_text

CRLF = "\r\n"

# The antenna table's columns, with the display label (line 2) and the unit (line 3, which
# the catalogue drops).
ANTENNA_COLUMNS = [
    ("Freq", "Frequency Range (GHz)", "GHz"),
    ("Flange", "Flange", ""),
    ("ID", "ID", ""),
    ("PSI_MAX", "Max. Pressure (psi)", "psi"),
    ("Misc", "Miscellaneous", ""),
    ("Size_FT", "Size (ft)", "ft"),
    ("BegFreq", "Band Start (GHz)", "GHz"),
    ("CURRENT", "Current Product", ""),
    ("OldPartNum", "Former Part Number", ""),
    ("PartNum", "Part Number", ""),
    ("RPE", "RPE Number", ""),
    ("ETSI_GAIN", "ETSI Rated Gain (dBi)", "dBi"),
    ("FCC74", "FCC Part 74 Category", ""),
    ("FCC78", "FCC Part 78 Category", ""),
    ("FCC101", "FCC Part 101 Category", ""),
    ("ETSI_CLASS", "ETSI Class", ""),
    ("Gain_Low", "Gain, Low Band (dBi)", "dBi"),
    ("Gain_Med", "Gain, Midband (dBi)", "dBi"),
    ("Gain_High", "Gain, Top Band (dBi)", "dBi"),
    ("BW_H", "Beamwidth H-Plane (deg)", "deg"),
    ("BW_V", "Beamwidth V-Plane (deg)", "deg"),
    ("X_pol", "Cross Pol. Discrimination (dB)", "dB"),
    ("F_B", "Front to Back Ratio (dB)", "dB"),
    ("VSWR", "VSWR (max)", ""),
    ("Return_Loss", "Return Loss (dB)", "dB"),
    ("Type", "Antenna Type", ""),
    ("Group", "Product Group", ""),
    ("Diameter_Ft_M", "Diameter ft (m)", "ft (m)"),
    ("Polarization", "Polarization", ""),
]
TOWER_COLUMNS = ["Antenna_Type", "Size_ft_m", "Graphic"] + [d[0] for d in DIMENSIONS]
WIND_COLUMNS = ["Antenna_Type", "Size_ft_m", "Radome", "AntennaType_Desc", "FaMax_lb", "FaMax_N",
                "FsMax_lb", "FsMax_N", "MtMax_lb-ft", "MtMax_m-m", "MtMax_Angle"]
PRICING_COLUMNS = ["PartNo", "Desc", "USPrice", "Avail_Code", "GraphicFile"]


def table_text(rows, delimiter="|"):
    """Rows of cells as delimited lines, each ended by CR LF, encoded as Windows-1252."""
    for row in rows:
        for cell in row:
            if delimiter in cell or "\r" in cell or "\n" in cell or cell != cell.strip():
                raise ValueError("cell %r cannot stand in a table" % cell)
    text = "".join(delimiter.join(row) + CRLF for row in rows)
    return text.encode("cp1252")


def misc_of(antenna):
    style = antenna.family.style
    if style in ("hp", "hpl", "uhp", "vhp"):
        return "Radome included"
    if style == "grid":
        return "Grid reflector, no radome"
    if style == "cpa":
        return "Integrated radome"
    return "Radome optional"


def antenna_rows(antennas):
    rows = [[c[0] for c in ANTENNA_COLUMNS], [c[1] for c in ANTENNA_COLUMNS],
            [c[2] for c in ANTENNA_COLUMNS]]
    for a in antennas:
        bw_h = a.beamwidth * (1.06 if a.family.style == "grid" else 1.0)
        bw_v = a.beamwidth * (0.94 if a.family.style == "grid" else 1.0)
        rows.append([
            a.band.name, a.flange, str(a.ident), "10" if a.band.index <= 2 else "5", misc_of(a),
            str(a.ft), "%.3f" % a.band.low, a.current, a.old_part, a.part, a.rpe, a.etsi_gain,
            a.fcc(a.band.fcc74), a.fcc(a.band.fcc78), a.fcc(a.band.fcc101), a.etsi_class,
            "%.1f" % a.gain_low, "%.1f" % a.gain_mid, "%.1f" % a.gain_high, "%.1f" % bw_h,
            "%.1f" % bw_v, str(a.xpd), str(a.fb), "%.2f" % a.vswr,
            "%.1f" % return_loss(a.vswr), a.type, a.family.group, a.size, a.family.polar,
        ])
    return rows


def pricing_rows(antennas):
    rows = [PRICING_COLUMNS]
    for a in antennas:
        if a.has_pricing:
            rows.append([a.part, a.description, a.price, a.avail, a.family.picture])
    return rows


def tower_rows():
    rows = [TOWER_COLUMNS]
    for r in tower_records():
        rows.append([r.types, r.size, r.graphic] + [inch_mm(v) for v in r.values])
    return rows


def wind_rows():
    rows = [WIND_COLUMNS]
    for r in wind_records():
        rows.append([r.keys, r.size, r.radome, r.description, str(r.fa_lb), str(r.fa_n),
                     str(r.fs_lb), str(r.fs_n), str(r.mt_lbft), str(r.mt_nm),
                     "%d\u00b0" % r.angle])
    return rows


def list_rows():
    """The three lists of the query dialog."""
    freq = [["Freq"]] + [[b.name] for b in BANDS]
    types = [["Type"]] + [[f.type] for f in FAMILIES]
    sizes = [["Diameter_FT_M"]] + [[size_text(ft)] for ft in sorted(SIZES)]
    return freq, types, sizes


def write_tables(out, antennas):
    """Writes every table below out/ (sample/ layout)."""
    freq, types, sizes = list_rows()
    out.write("common/MWAnts.dat", table_text(antenna_rows(antennas)))
    out.write("common/M_LOM.dat", table_text(pricing_rows(antennas)))
    out.write("pylora/Data/MWFreq.dat", table_text(freq))
    out.write("pylora/Data/MWAntTypes.dat", table_text(types))
    out.write("pylora/Data/MWAntSizes.dat", table_text(sizes))
    out.write("pylora/Data/Tower.dat", table_text(tower_rows()))
    out.write("pylora/Data/Windload.dat", table_text(wind_rows()))
