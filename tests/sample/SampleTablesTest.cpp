// The sample's tables: their columns and widths as the catalogue reads them, values the queries
// can compare, and companion records that take the catalogue's lookups down every branch.

#include "platform/db/Field.h"
#include "tests/sample/SampleFiles.h"
#include "texttable/uFilterDataSet.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>

using namespace sample;

namespace {

// The whole header of MWAnts.dat, in order. Index 9 is PartNum, which the dropped-line check
// relies on.
const std::vector<std::string> kAntennaColumns = {
    "Freq",        "Flange",  "ID",         "PSI_MAX",       "Misc",        "Size_FT",
    "BegFreq",     "CURRENT", "OldPartNum", "PartNum",       "RPE",         "ETSI_GAIN",
    "FCC74",       "FCC78",   "FCC101",     "ETSI_CLASS",    "Gain_Low",    "Gain_Med",
    "Gain_High",   "BW_H",    "BW_V",       "X_pol",         "F_B",         "VSWR",
    "Return_Loss", "Type",    "Group",      "Diameter_Ft_M", "Polarization"};
// The whole header of Tower.dat, in order: type, size, drawing, then single-letter columns.
const std::vector<std::string> kTowerColumns = {"Antenna_Type",
                                                "Size_ft_m",
                                                "Graphic",
                                                "A",
                                                "B",
                                                "C",
                                                "D",
                                                "E",
                                                "F",
                                                "G",
                                                "H",
                                                "I",
                                                "J",
                                                "K",
                                                "L",
                                                "M",
                                                "N",
                                                "O",
                                                "P",
                                                "Q",
                                                "R",
                                                "S",
                                                "T",
                                                "U"};

// One table to check. When ExactColumns is false, Columns need only appear somewhere in the
// header.
struct TableCase {
    std::string File;
    char Delimiter;
    std::vector<std::string> Columns;
    bool ExactColumns; // the columns are the whole header, in this order
};

// Every file is read with its own delimiter; FileIndx.txt is the one separated by commas.
const std::vector<TableCase> kTables = {
    {"common/MWAnts.dat", '|', kAntennaColumns, true},
    {"common/M_LOM.dat", '|', {"PartNo", "Desc", "USPrice", "Avail_Code", "GraphicFile"}, false},
    {"pylora/Data/Tower.dat", '|', kTowerColumns, true},
    {"pylora/Data/Windload.dat",
     '|',
     {"Antenna_Type", "Size_ft_m", "Radome", "AntennaType_Desc", "FaMax_lb", "FaMax_N", "FsMax_lb",
      "FsMax_N", "MtMax_lb-ft", "MtMax_m-m", "MtMax_Angle"},
     false},
    {"pylora/Data/MWFreq.dat", '|', {"Freq"}, false},
    {"pylora/Data/MWAntTypes.dat", '|', {"Type"}, false},
    {"pylora/Data/MWAntSizes.dat", '|', {"Diameter_FT_M"}, false},
    {"pylora/Data/FileIndx.txt", ',', {"ModNum"}, false},
};

// Collects the distinct values of a column, so duplicates collapse. The size of the result against
// the row count therefore tests uniqueness.
std::set<std::string> Column(const Table& table, const std::string& name) {
    std::set<std::string> values;
    for (const auto& row : table.Rows) {
        values.insert(table.Field(row, name));
    }
    return values;
}

// A text that is not a number fails the current test but yields NaN, so the loop goes on. Every
// comparison with NaN is false, so the checks that depend on it fail as well.
double Num(const std::string& text) {
    const auto value = Number(text);
    EXPECT_TRUE(value.has_value()) << "'" << text << "' is no number";
    return value.value_or(NAN);
}

} // namespace

TEST(SampleTables, EveryTableHasItsColumnsAndEveryLineTheHeadersWidth) {
    for (const auto& c : kTables) {
        SCOPED_TRACE(c.File);
        // CrLfLines gives no value when the bytes do not split cleanly into CR LF lines.
        const auto lines = CrLfLines(ReadBytes(SamplePath(c.File)));
        ASSERT_TRUE(lines.has_value()) << "every line must end in CR LF";
        // Requires the header plus at least one record.
        ASSERT_GE(lines->size(), 2u);
        const auto header = Pieces(lines->front(), c.Delimiter);
        if (c.ExactColumns) {
            EXPECT_EQ(header, c.Columns);
        }
        for (const auto& name : c.Columns) {
            EXPECT_NE(std::find(header.begin(), header.end(), name), header.end()) << name;
        }
        for (size_t i = 0; i < lines->size(); ++i) {
            const std::string& line = (*lines)[i];
            EXPECT_EQ(Pieces(line, c.Delimiter).size(), header.size()) << "line " << i + 1;
            // Filters compare the raw text of a column, so no cell may carry blanks around it;
            // and no line may read as a comment.
            size_t start = 0;
            // Splits by hand so that empty cells are seen too. For "a|b", the first pass reads
            // cell "a" (start 0, end 1). The second reads "b" (start 2, end npos, substr to the
            // end of the line), and the loop then stops because end is npos.
            for (size_t end = 0; end != std::string::npos; start = end + 1) {
                end = line.find(c.Delimiter, start);
                const std::string cell = line.substr(start, end - start);
                EXPECT_EQ(cell, Trim(cell)) << "line " << i + 1;
            }
            // An empty line fails, and so does one whose first character is any in this set.
            EXPECT_FALSE(line.empty() || std::string("#*;[^`{~").find(line[0]) != std::string::npos)
                << "line " << i + 1;
        }
    }
}

TEST(SampleTables, AntennaTableLabelsEveryColumnAndHasALineToDrop) {
    // Reads as the catalogue does: a label line after the header and one ignored line. The engine
    // cases set the same for antenna reading.
    const Table ants = ReadTable(SamplePath("common/MWAnts.dat"), '|', true, 1);
    ASSERT_EQ(ants.Labels.size(), kAntennaColumns.size());
    // Labels must be distinct; the set is no smaller than the list.
    EXPECT_EQ(std::set<std::string>(ants.Labels.begin(), ants.Labels.end()).size(),
              ants.Labels.size());
    for (const auto& label : ants.Labels) {
        EXPECT_FALSE(label.empty());
    }
    // The third line is dropped by the catalogue: it must not be an antenna.
    const auto lines = CrLfLines(ReadBytes(SamplePath("common/MWAnts.dat")));
    ASSERT_TRUE(lines && lines->size() > 3);
    // The dropped line has an empty PartNum (index 9), so skipping it loses no antenna.
    EXPECT_EQ(Pieces((*lines)[2], '|')[9], "");
    // The floor of 200 rows catches a table that was cut short.
    EXPECT_GE(ants.Rows.size(), 200u);
}

TEST(SampleTables, AntennaValuesAreOnesTheQueriesCanCompare) {
    const Table ants = ReadTable(SamplePath("common/MWAnts.dat"), '|', true, 1);
    const std::set<std::string> bands =
        Column(ReadTable(SamplePath("pylora/Data/MWFreq.dat"), '|'), "Freq");
    const std::set<std::string> types =
        Column(ReadTable(SamplePath("pylora/Data/MWAntTypes.dat"), '|'), "Type");
    const std::set<std::string> sizes =
        Column(ReadTable(SamplePath("pylora/Data/MWAntSizes.dat"), '|'), "Diameter_FT_M");
    // Every list item picks something, and every antenna can be picked.
    EXPECT_EQ(Column(ants, "Freq"), bands);
    EXPECT_EQ(Column(ants, "Type"), types);
    EXPECT_EQ(Column(ants, "Diameter_Ft_M"), sizes);
    // Unique because the set of part numbers is as large as the row count.
    EXPECT_EQ(Column(ants, "PartNum").size(), ants.Rows.size()) << "part numbers are unique";

    for (const auto& row : ants.Rows) {
        SCOPED_TRACE(ants.Field(row, "PartNum"));
        const double low = Num(ants.Field(row, "Gain_Low"));
        const double mid = Num(ants.Field(row, "Gain_Med"));
        const double high = Num(ants.Field(row, "Gain_High"));
        const double vswr = Num(ants.Field(row, "VSWR"));
        EXPECT_TRUE(low <= mid && mid <= high);
        EXPECT_TRUE(mid > 25 && mid < 56);
        EXPECT_TRUE(vswr > 1.0 && vswr < 1.5);
        // Return loss must follow from VSWR. For VSWR 1.15, (0.15/2.15) ≈ 0.0698, log10 ≈ -1.156,
        // so return loss ≈ 23.13, which the column must match within 0.06.
        EXPECT_NEAR(Num(ants.Field(row, "Return_Loss")), -20 * std::log10((vswr - 1) / (vswr + 1)),
                    0.06);
        EXPECT_TRUE(Num(ants.Field(row, "F_B")) >= 25 && Num(ants.Field(row, "F_B")) <= 80);
        EXPECT_TRUE(Num(ants.Field(row, "X_pol")) >= 20 && Num(ants.Field(row, "X_pol")) <= 45);
        EXPECT_TRUE(Num(ants.Field(row, "BW_H")) > 0.2 && Num(ants.Field(row, "BW_V")) < 10);
    }

    // Gains follow from size and frequency: within a type, a bigger dish in the same band and
    // the same dish in a higher band both gain more.
    for (const auto& [by, along] :
         {std::pair{"Freq", "Size_FT"}, std::pair{"Size_FT", "BegFreq"}}) {
        std::map<std::string, std::vector<std::pair<double, double>>> groups;
        for (const auto& row : ants.Rows) {
            // The key joins type and grouping value, e.g. a type with "/" and a band, so that
            // different types never share a group.
            groups[ants.Field(row, "Type") + "/" + ants.Field(row, by)].push_back(
                {Num(ants.Field(row, along)), Num(ants.Field(row, "Gain_Med"))});
        }
        for (auto& [group, points] : groups) {
            // Pairs sort by the walked value, then by gain. EXPECT_GT is strict, so equal gains
            // fail, and so do two rows with the same walked value.
            std::sort(points.begin(), points.end());
            for (size_t i = 1; i < points.size(); ++i) {
                EXPECT_GT(points[i].second, points[i - 1].second) << group << " by " << along;
            }
        }
    }
}

namespace {

// The catalogue's lookups over the sample's companion tables, first match in file order.
class Lookups {
public:
    // Loads the four companion tables once; every lookup then scans them in memory.
    Lookups()
        : Pricing(ReadTable(SamplePath("common/M_LOM.dat"), '|'))
        , Tower(ReadTable(SamplePath("pylora/Data/Tower.dat"), '|'))
        , Wind(ReadTable(SamplePath("pylora/Data/Windload.dat"), '|'))
        , Index(ReadTable(SamplePath("pylora/Data/FileIndx.txt"), ',')) {}

    // The pointer points into Pricing's rows and stays valid only while this Lookups lives; null
    // means no record.
    const std::vector<std::string>* Price(const std::string& part) const {
        return First(Pricing, [&](const auto& r) { return Pricing.Field(r, "PartNo") == part; });
    }
    // Antenna_Type is matched with ListContains because one record can name several types or
    // parts, e.g. "QRV12-347,QRV12-353" in the engine cases.
    const std::vector<std::string>* TowerOf(const std::string& type,
                                            const std::string& size) const {
        return First(Tower, [&](const auto& r) {
            return ListContains(Tower.Field(r, "Antenna_Type"), type) &&
                   Tower.Field(r, "Size_ft_m") == size;
        });
    }
    const std::vector<std::string>* WindOf(const std::string& key, const std::string& size,
                                           const std::string& radome) const {
        return First(Wind, [&](const auto& r) {
            return ListContains(Wind.Field(r, "Antenna_Type"), key) &&
                   Wind.Field(r, "Size_ft_m") == size && Wind.Field(r, "Radome") == radome;
        });
    }
    // The pointer from First converts to bool: true when the index lists the part.
    bool HasPattern(const std::string& part) const {
        return First(Index, [&](const auto& r) { return Index.Field(r, "ModNum") == part; });
    }

    // The wind-load dispatch by the first letters of the type: whether the Windload command is
    // enabled, and the radome record used.
    bool Windload(const std::string& type, const std::string& part, const std::string& size,
                  const std::vector<std::string>** radome = nullptr) const {
        // For these parts, the wind records are keyed by part number instead of type.
        static const std::set<std::string> kByPart = {"QZT10-47", "QRV10-347", "QBN10-208",
                                                      "QZT12-47", "QRV12-347", "QRV12-353"};
        const std::vector<std::string>* found = nullptr;
        bool result = false;
        // An empty type takes no branch, so the result is false and the radome out-value is null.
        const char first = type.empty() ? 0 : type[0];
        // VH is tested before plain V, so a VH type needs only its radome record, while other V
        // types need both.
        const bool vh = first == 'V' && type.size() > 1 && type[1] == 'H';
        if (first == 'H' || first == 'U') {
            // For H and U, the part number replaces the type as the key only when it is in
            // kByPart.
            found = WindOf(kByPart.count(part) ? part : type, size, "Y");
            result = found != nullptr;
        } else if (first == 'K') {
            // K types need just the no-radome record, and found stays null, so *radome is null
            // even on success.
            result = WindOf(type, size, "N") != nullptr;
        } else if (vh) {
            found = WindOf(type, size, "Y");
            result = found != nullptr;
        } else if (first == 'F' || first == 'P' || first == 'V') {
            // found is set even when the N twin is missing, so *radome can be non-null while the
            // result is false.
            found = WindOf(type, size, "Y");
            result = found != nullptr && WindOf(type, size, "N") != nullptr;
        }
        // The out-parameter is optional; the caller passes null to skip it.
        if (radome != nullptr) {
            *radome = found;
        }
        return result;
    }

    // Public so the tests can read fields of the records the lookups return.
    Table Pricing, Tower, Wind, Index;

private:
    // A linear scan that returns the first matching row in file order, or null.
    template <class Pred>
    static const std::vector<std::string>* First(const Table& table, Pred pred) {
        for (const auto& row : table.Rows) {
            if (pred(row)) {
                return &row;
            }
        }
        return nullptr;
    }
};

} // namespace

TEST(SampleTables, CompanionRecordsTakeTheLookupsDownEveryBranch) {
    const Table ants = ReadTable(SamplePath("common/MWAnts.dat"), '|', true, 1);
    const Lookups look;
    // The dispatch letters for which Windload returned true at least once.
    std::set<std::string> windloadFound; // dispatch rows whose lookup found its records
    // Labels of every branch some antenna reached; the test asserts each expected label after the
    // loop.
    std::set<std::string> seen;
    for (const auto& row : ants.Rows) {
        const std::string type = ants.Field(row, "Type");
        const std::string part = ants.Field(row, "PartNum");
        const std::string size = ants.Field(row, "Diameter_Ft_M");
        // "VH" for VH types and the first letter otherwise; substr of an empty type gives "".
        const std::string letter = type.substr(0, type.rfind("VH", 0) == 0 ? 2 : 1);
        if (look.Windload(type, part, size)) {
            windloadFound.insert(letter);
        } else if ((letter == "F" || letter == "P") && look.WindOf(type, size, "Y")) {
            seen.insert("radome record without its twin");
        }
        seen.insert("first letter " + letter);
        seen.insert(look.Price(part) ? "pricing" : "no pricing");
        seen.insert(look.TowerOf(type, size) ? "tower" : "no tower");
        seen.insert(look.HasPattern(part) ? "pattern" : "no pattern");
        if (const auto* price = look.Price(part)) {
            const std::string code = look.Pricing.Field(*price, "Avail_Code");
            // Only the exact code QLX_PNB counts as a builder; the lower-case form and anything
            // else are recorded as separate branches.
            seen.insert(code == "QLX_PNB"   ? "builder"
                        : code == "qlx_pnb" ? "builder in small letters"
                                            : "no builder");
            // GraphicFile is stored without an extension, so ".gif" is appended. Tower's Graphic
            // already carries its extension.
            const std::string picture = look.Pricing.Field(*price, "GraphicFile");
            EXPECT_TRUE(
                std::filesystem::is_regular_file(SamplePath("pylora/Images/" + picture + ".gif")))
                << picture;
        }
        if (const auto* tower = look.TowerOf(type, size)) {
            const std::string drawing = look.Tower.Field(*tower, "Graphic");
            EXPECT_TRUE(std::filesystem::is_regular_file(SamplePath("pylora/Images/" + drawing)))
                << drawing;
        }
    }
    // Every dispatch branch, VH included, must have found its records for at least one antenna.
    EXPECT_EQ(windloadFound, (std::set<std::string>{"F", "P", "H", "U", "K", "V", "VH"}));
    // "first letter C" must also occur: a type that none of the dispatch branches handles.
    for (const char* branch :
         {"first letter C", "pricing", "no pricing", "tower", "no tower", "pattern", "no pattern",
          "builder", "builder in small letters", "no builder", "radome record without its twin"}) {
        EXPECT_TRUE(seen.count(branch)) << branch;
    }

    // The six part numbers are H or U antennas whose wind loads are listed by part number.
    for (const char* part :
         {"QZT10-47", "QRV10-347", "QBN10-208", "QZT12-47", "QRV12-347", "QRV12-353"}) {
        SCOPED_TRACE(part);
        // Each of the six parts must exist among the antennas.
        const auto row = std::find_if(ants.Rows.begin(), ants.Rows.end(), [&](const auto& r) {
            return ants.Field(r, "PartNum") == part;
        });
        ASSERT_NE(row, ants.Rows.end());
        const std::string type = ants.Field(*row, "Type");
        EXPECT_TRUE(type[0] == 'H' || type[0] == 'U');
        const std::vector<std::string>* radome = nullptr;
        // With the part as key, the radome record found must name the part itself in its
        // Antenna_Type list.
        ASSERT_TRUE(look.Windload(type, part, ants.Field(*row, "Diameter_Ft_M"), &radome));
        EXPECT_TRUE(ListContains(look.Wind.Field(*radome, "Antenna_Type"), part));
    }
}

namespace {

// One query against the table engine, with the records it must return.
struct EngineCase {
    std::string File;
    char Delimiter;
    bool AntennaReading; // the label line and the dropped third line
    std::string Filter;
    bool FirstMatchOnly;
    std::string Field;    // a field of every record found ...
    std::string Expected; // ... and the text it must hold, or its prefix when ending in "*"
    // -1 only requires that something matches.
    int Count;            // the records found; -1 for "at least one"
};

// The cases cover an unfiltered read, equality, numeric comparison, Like and Contains filters, and
// first-match-only lookups.
const EngineCase kEngineCases[] = {
    {"common/MWAnts.dat", '|', true, "", false, "", "", -1},
    {"common/MWAnts.dat", '|', true,
     "Freq='5.925-6.425' And Type='HP' And Diameter_FT_M='10 (3.0)'", false, "PartNum", "QZT10-47",
     1},
    {"common/MWAnts.dat", '|', true, "Freq='10.7-11.7' And Gain_Med>=40.5 And VSWR<=1.15", false,
     "Freq", "10.7-11.7", -1},
    {"common/MWAnts.dat", '|', true, "PartNum Like 'QRV12*'", false, "PartNum", "QRV12*", 3},
    {"common/M_LOM.dat", '|', false, "PartNo='QZT10-47'", true, "Avail_Code", "QLX_PNB", 1},
    {"pylora/Data/Tower.dat", '|', false, "Antenna_Type Contains 'HPX' And Size_ft_m = '10 (3.0)'",
     true, "Graphic", "twr_hp_10.gif", 1},
    {"pylora/Data/Windload.dat", '|', false,
     "Antenna_Type Contains 'QRV12-353' And Size_ft_m = '12 (3.7)' And Radome = 'Y'", true,
     "Antenna_Type", "QRV12-347,QRV12-353", 1},
    {"pylora/Data/Windload.dat", '|', false,
     "Antenna_Type Contains 'KG' And Size_ft_m = '8 (2.4)' And Radome = 'N'", true, "Radome", "N",
     1},
    {"pylora/Data/FileIndx.txt", ',', false, "ModNum='QZT10-47'", false, "FileName", "QZT10-47*",
     2},
};

} // namespace

TEST(SampleTables, TheTableEngineAnswersTheCataloguesQueriesAndLookups) {
    // The row count from ReadTable is the reference for the unfiltered engine read.
    const size_t antennas = ReadTable(SamplePath("common/MWAnts.dat"), '|', true, 1).Rows.size();
    for (const auto& c : kEngineCases) {
        SCOPED_TRACE(c.File + ": " + c.Filter);
        TFilterDataSet table(nullptr);
        table.SetFileName(SamplePath(c.File));
        table.SetDelimiter(c.Delimiter);
        table.SetHasDisplayLabels(c.AntennaReading);
        // Ignoring one line matches the 1 given to ReadTable for antenna reading.
        table.SetIgnoreLine(c.AntennaReading ? 1 : 0);
        table.SetFilter(c.Filter);
        // Filtering is turned on only when there is filter text.
        table.SetFiltered(!c.Filter.empty());
        table.SetFirstMatchOnly(c.FirstMatchOnly);
        ASSERT_NO_THROW(table.Open());
        if (c.Count >= 0) {
            EXPECT_EQ(table.RecordCount(), c.Count);
        } else {
            EXPECT_GT(table.RecordCount(), 0);
        }
        if (c.Filter.empty()) {
            // The engine and ReadTable must agree on how many records remain after the label line
            // and the dropped line.
            EXPECT_EQ(table.RecordCount(), static_cast<int>(antennas));
            // The display label comes from the label line, not from the header name.
            EXPECT_EQ(table.FieldByName("Diameter_Ft_M")->DisplayLabel(), "Diameter ft (m)");
        }
        // The loop is skipped when no field is named; otherwise it checks every record found.
        for (table.First(); !c.Field.empty() && !table.Eof(); table.Next()) {
            const std::string text = table.FieldByName(c.Field)->AsString();
            // A trailing "*" means a prefix match: "QRV12*" requires the text to start with
            // "QRV12".
            if (c.Expected.back() == '*') {
                EXPECT_EQ(text.rfind(c.Expected.substr(0, c.Expected.size() - 1), 0), 0u) << text;
            } else {
                EXPECT_EQ(text, c.Expected);
            }
        }
    }
}
