/*
 * Writes a made-up antenna table: a line of column names, a line of their labels, a dashed line,
 * then one line per data record, each field joined by '|' and each line ended by CR LF. Each data
 * line takes its part number from BenchPartNumber and its other values from a fixed-seed generator
 * drawn in column order, so equal counts always write the same bytes.
 */
#include "bench/texttable/MWAntsTable.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

namespace {

const char* const Columns[] = {
    "Freq",        "Flange",  "ID",         "PSI_MAX",       "Misc",         "Size_FT",
    "BegFreq",     "CURRENT", "OldPartNum", "PartNum",       "RPE",          "ETSI_GAIN",
    "FCC74",       "FCC78",   "FCC101",     "ETSI_CLASS",    "Gain_Low",     "Gain_Med",
    "Gain_High",   "BW_H",    "BW_V",       "X_pol",         "F_B",          "VSWR",
    "Return_Loss", "Type",    "Group",      "Diameter_Ft_M", "Polarization",
};

const char* const Bands[] = {"6 GHz",  "7 GHz",  "8 GHz",  "11 GHz", "13 GHz",
                             "15 GHz", "18 GHz", "23 GHz", "26 GHz", "38 GHz"};
const char* const Types[] = {"F", "P", "H", "U", "K", "VH", "VX"};
const char* const Sizes[] = {"1(0.3)", "2(0.6)", "3(0.9)", "4(1.2)", "6(1.8)", "8(2.4)"};
const char* const Flanges[] = {"CPR137G", "CPR112G", "UBR100", "PBR120", "UBR220"};

// A small fixed generator, so that every run writes the same file.
struct TRandom {
    std::uint32_t State = 12345;
    std::uint32_t Next() {
        // The step wraps modulo 2^32, and the low 8 bits are shifted off because the low bits of
        // such a generator repeat with short periods.
        State = State * 1664525u + 1013904223u;
        return State >> 8;
    }
    template <size_t N>
    const char* Pick(const char* const (&Items)[N]) {
        return Items[Next() % N];
    }
};

std::string Decimal(double Value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", Value);
    return text;
}

} // namespace

std::string BenchPartNumber(int Index) {
    char text[32];
    // Index 99990 gives "QZT30-99990", since 99990 % 40 is 30; the first three characters are cut
    // off below to make the OLD and R numbers.
    std::snprintf(text, sizeof text, "QZT%02d-%05d", Index % 40, Index);
    return text;
}

bool WriteMWAntsTable(const std::string& FileName, int DataLines) {
    std::ofstream out(FileName, std::ios::binary | std::ios::trunc);
    std::string line;
    for (const char* column : Columns) {
        line += line.empty() ? "" : "|";
        line += column;
    }
    out << line << "\r\n";
    line.clear();
    for (const char* column : Columns) {
        line += line.empty() ? "" : "|";
        line += std::string("Label of ") + column;
    }
    out << line << "\r\n";
    // The third line, which the catalogue drops.
    out << "----------\r\n";
    TRandom random;
    for (int i = 0; i < DataLines; ++i) {
        const std::string part = BenchPartNumber(i);
        // Next() % 150 is a whole number from 0 to 149, so gain runs from 30.0 to 44.9 in tenths,
        // and the three gain columns sit at gain - 0.4, gain and gain + 0.3.
        const double gain = 30 + random.Next() % 150 / 10.0;
        // A braced list is evaluated left to right, so the draws follow column order and adding or
        // moving one changes every later value; its 29 entries must match Columns.
        const std::vector<std::string> values = {
            random.Pick(Bands),
            random.Pick(Flanges),
            std::to_string(10000 + i),
            "0.5",
            "",
            std::to_string(1 + random.Next() % 10),
            std::to_string(5925 + random.Next() % 30000),
            "Y",
            "OLD" + part.substr(3),
            part,
            "R" + part.substr(3),
            Decimal(gain),
            "Y",
            "A",
            "B",
            std::to_string(2 + random.Next() % 3),
            Decimal(gain - 0.4),
            Decimal(gain),
            Decimal(gain + 0.3),
            Decimal(0.5 + random.Next() % 40 / 10.0),
            Decimal(0.5 + random.Next() % 40 / 10.0),
            std::to_string(28 + random.Next() % 10),
            std::to_string(45 + random.Next() % 30),
            "1." + std::to_string(10 + random.Next() % 20),
            Decimal(18 + random.Next() % 100 / 10.0),
            random.Pick(Types),
            std::to_string(1 + random.Next() % 5),
            random.Pick(Sizes),
            random.Next() % 2 == 0 ? "Single" : "Dual",
        };
        line.clear();
        for (const std::string& value : values) {
            line += line.empty() ? "" : "|";
            line += value;
        }
        out << line << "\r\n";
    }
    // False when the file could not be opened or any write failed, since the stream keeps its
    // error state until the flush.
    return static_cast<bool>(out.flush());
}
