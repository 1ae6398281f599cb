/*
 * Builds the fixture's catalogue installation as text and writes it to disk. The antenna table
 * comes from kColumns and kAntennas, and the pricing and side tables are literal text. Install
 * writes the shared tables into Shared and the side tables into Data/ below the test's program
 * folder, then points the registry's Common Files Path at Shared. Tests call Install before
 * StartDataModule, because the data module reads those files and the registry when it is made. The
 * Set*Table helpers overwrite or delete single files afterwards. GoToAntenna and PartNumbers walk
 * DataMod->AntData and move its cursor.
 */
#include "tests/catalogue/CatalogueFixture.h"

#include "catalogue/uDataMod.h"
#include "platform/db/Field.h"
#include "platform/registry/Registry.h"
#include "platform/sysutils/CodePage.h"
#include "platform/sysutils/FileUtils.h"
#include "texttable/uFilterDataSet.h"

#include <filesystem>
#include <fstream>

namespace catalogue_test {

namespace {

// The 29 columns in MWAnts.dat order. The header line and every data line follow this order, and
// DataModTest compares the antenna table's field names against it index by index, so reordering
// changes all of them.
const char* const kColumns[] = {
    "Freq",        "Flange",  "ID",         "PSI_MAX",       "Misc",         "Size_FT",
    "BegFreq",     "CURRENT", "OldPartNum", "PartNum",       "RPE",          "ETSI_GAIN",
    "FCC74",       "FCC78",   "FCC101",     "ETSI_CLASS",    "Gain_Low",     "Gain_Med",
    "Gain_High",   "BW_H",    "BW_V",       "X_pol",         "F_B",          "VSWR",
    "Return_Loss", "Type",    "Group",      "Diameter_Ft_M", "Polarization",
};

// One fixture antenna: only the eight columns AntennaTable sets. Every other column of its line is
// filled by AntennaLine as "<column>-<part number>".
struct TAntenna {
    const char* PartNum;
    const char* Type;
    const char* Size;
    const char* Freq;
    const char* Gain;
    const char* VSWR;
    const char* FB;
    const char* XPol;
};

// The order here is the order of the data lines in MWAnts.dat, and so the order PartNumbers
// returns. "O'B" and "Band 'A'" put a quote into values, and "fx" is the only lower-case type.
const TAntenna kAntennas[] = {
    {"QPL3-59", "PL", "3 (0.9)", "5.925-6.425", "32.9", "1.22", "42", "30"},
    {"QPL4-59", "PL", "4 (1.2)", "5.925-6.425", "35.2", "1.22", "43", "29"},
    {"QFP6-107", "FP", "6 (1.8)", "10.7-11.7", "43.9", "1.15", "60", "32"},
    {"QHP6-107", "HP", "6 (1.8)", "10.7-11.7", "44.1", "1.10", "70", "35"},
    {"QZT10-47", "HPX", "10 (3.0)", "10.7-11.7", "40.5", "1.08", "68", "33"},
    {"QZT12-47", "FPX", "12 (3.7)", "10.7-11.7", "41.5", "1.08", "66", "33"},
    {"KZB6-64", "KG", "6 (1.8)", "6.425-7.125", "40.0", "1.12", "55", "31"},
    {"QVH8-64", "VHP", "8 (2.4)", "6.425-7.125", "42.0", "1.06", "66", "34"},
    {"QVX8-64", "VLP", "8 (2.4)", "6.425-7.125", "41.0", "1.06", "50", "30"},
    {"QUX6-64", "UHX", "6 (1.8)", "6.425-7.125", "39.5", "1.30", "45", "28"},
    {"QOB2-59", "O'B", "2 (0.6)", "5.925-6.425", "26.0", "1.50", "35", "25"},
    {"AB12-34", "fx", "2 (0.6)", "Band 'A'", "20.0", "1.40", "30", "20"},
    {"AB123", "PL", "2 (0.6)", "Band 'A'", "21.0", "1.40", "30", "20"},
    {"XAB12", "PL", "2 (0.6)", "Band 'A'", "22.0", "1.40", "30", "20"},
};

// Puts the delimiter only between pieces and ends the line with CRLF: {"a","b"} with '|' gives
// "a|b\r\n", and an empty vector gives just "\r\n".
std::string Join(const std::vector<std::string>& Pieces, char Delimiter) {
    std::string line;
    for (size_t i = 0; i < Pieces.size(); ++i) {
        line += (i > 0 ? std::string(1, Delimiter) : std::string()) + Pieces[i];
    }
    return line + "\r\n";
}

// MWAnts.dat opens with three lines: the column names, the labels "<column> label", and a literal
// "units line". One line per kAntennas entry follows.
std::string AntennaTable() {
    std::vector<std::string> labels;
    for (const auto& column : AntennaColumns()) {
        labels.push_back(LabelOf(column));
    }
    // Join adds CRLF to the first two lines, and the literal carries its own, so all three header
    // lines end alike.
    std::string text = Join(AntennaColumns(), '|') + Join(labels, '|') + "units line\r\n";
    for (const TAntenna& a : kAntennas) {
        text += AntennaLine({{"PartNum", a.PartNum},
                             {"Type", a.Type},
                             {"Diameter_Ft_M", a.Size},
                             {"Freq", a.Freq},
                             {"Gain_Med", a.Gain},
                             {"VSWR", a.VSWR},
                             {"F_B", a.FB},
                             {"X_pol", a.XPol}});
    }
    return text;
}

// Makes missing parent folders first, so Data/ and common/ need not exist. Binary mode keeps
// "\r\n" and any NULs byte for byte, and trunc replaces an earlier file completely. A failed
// stream throws, which ends the calling test.
void WriteFile(const std::string& Path, const std::string& Content) {
    std::filesystem::create_directories(std::filesystem::path(Path).parent_path());
    std::ofstream out(Path, std::ios::binary | std::ios::trunc);
    out << Content;
    if (!out) {
        throw std::runtime_error("cannot write " + Path);
    }
}

// The side tables' folder. It relies on ProgramFolderOfTests ending in "/".
std::string SideFolder() {
    return ProgramFolderOfTests() + "Data/";
}

} // namespace

// Built once on first call from kColumns. The returned reference stays valid for the whole run.
const std::vector<std::string>& AntennaColumns() {
    static const std::vector<std::string> columns(std::begin(kColumns), std::end(kColumns));
    return columns;
}

std::string LabelOf(const std::string& Column) {
    return Column + " label";
}

// Fills each column from Values and every other column with "<column>-<part number>". Keys that
// are not columns are ignored. With only {"PartNum","X"} the line starts "Freq-X|Flange-X|ID-X"
// and has "X" in the PartNum column. Without PartNum the filler is "<column>-".
std::string AntennaLine(const std::map<std::string, std::string>& Values) {
    const std::string partNumber = Values.count("PartNum") ? Values.at("PartNum") : "";
    std::vector<std::string> pieces;
    for (const auto& column : AntennaColumns()) {
        const auto value = Values.find(column);
        pieces.push_back(value != Values.end() ? value->second : column + "-" + partNumber);
    }
    return Join(pieces, '|');
}

// The M_LOM.dat lines give QPL3-59 two pricing lines, QPL4-59 an empty GraphicFile, QFP6-107 the
// lower-case builder code "qlx_pnb", and QHP6-107 a part number padded with blanks.
std::map<std::string, std::string> SharedTables() {
    return {
        {"MWAnts.dat", AntennaTable()},
        {"M_LOM.dat", "PartNo|Desc|USPrice|Avail_Code|GraphicFile\r\n"
                      "QPL3-59|3 ft dish|625.00|STOCK|ant_pl\r\n"
                      "QPL3-59|second line|999.00|QLX_PNB|ant_other\r\n"
                      "QPL4-59|4 ft dish|805.00|STOCK|\r\n"
                      "QFP6-107|6 ft focal plane|2100.00|qlx_pnb|ant_fp\r\n"
                      " QHP6-107 |6 ft high performance|2500.00|QLX_PNB|ant_hp\r\n"
                      "QOB2-59|2 ft O'B|300.00|STOCK|ant_ob\r\n"},
    };
}

// Tower.dat has 24 columns and Windload.dat 11. Several lines carry comma-joined types such as
// "PL,PLX", and HP 6 (1.8) has two Tower.dat lines. FileIndx.txt is the only table separated by
// commas.
std::map<std::string, std::string> SideTables() {
    return {
        {"MWFreq.dat", "Freq\r\n5.925-6.425\r\n6.425-7.125\r\n10.7-11.7\r\nBand 'A'\r\n"},
        {"MWAntTypes.dat", "Type\r\nPL\r\nFP\r\nHP\r\nO'B\r\n"},
        {"MWAntSizes.dat", "Diameter_FT_M\r\n2 (0.6)\r\n3 (0.9)\r\n4 (1.2)\r\n6 (1.8)\r\n"},
        {"Tower.dat",
         "Antenna_Type|Size_ft_m|Graphic|A|B|C|D|E|F|G|H|I|J|K|L|M|N|O|P|Q|R|S|T|U\r\n"
         "PL,PLX|3 (0.9)|twr_pl_3.gif|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|"
         "19|20|21\r\n"
         "FP,FPX|6 (1.8)|twr_fp_6.gif|a|b|c|d|e|f|g|h|i|j|k|l|m|n|o|p|q|r|s|t|u\r\n"
         "HP|6 (1.8)|twr_hp_6.gif|a|b|c|d|e|f|g|h|i|j|k|l|m|n|o|p|q|r|s|t|u\r\n"
         "HP|6 (1.8)|twr_hp_6_second.gif|a|b|c|d|e|f|g|h|i|j|k|l|m|n|o|p|q|r|s|t|u\r\n"},
        {"Windload.dat", "Antenna_Type|Size_ft_m|Radome|AntennaType_Desc|FaMax_lb|FaMax_N|FsMax_lb|"
                         "FsMax_N|MtMax_lb-ft|MtMax_m-m|MtMax_Angle\r\n"
                         "PL,PLX|3 (0.9)|Y|3 ft PL with radome|1|2|3|4|5|6|7\r\n"
                         "PL,PLX|4 (1.2)|N|4 ft PL without radome|1|2|3|4|5|6|7\r\n"
                         "FP|6 (1.8)|Y|6 ft FP with radome|1|2|3|4|5|6|7\r\n"
                         "FP|6 (1.8)|N|6 ft FP without radome|1|2|3|4|5|6|7\r\n"
                         "HP|6 (1.8)|Y|6 ft HP with radome|1|2|3|4|5|6|7\r\n"
                         "HP|6 (1.8)|N|6 ft HP without radome|1|2|3|4|5|6|7\r\n"
                         "QZT10-47|10 (3.0)|Y|QZT10-47 with radome|1|2|3|4|5|6|7\r\n"
                         "QZT12-47|12 (3.7)|Y|QZT12-47 with radome|1|2|3|4|5|6|7\r\n"
                         "FPX|12 (3.7)|Y|12 ft FPX with radome|1|2|3|4|5|6|7\r\n"
                         "FPX|12 (3.7)|N|12 ft FPX without radome|1|2|3|4|5|6|7\r\n"
                         "KG|6 (1.8)|Y|6 ft KG with radome|1|2|3|4|5|6|7\r\n"
                         "KG|6 (1.8)|N|6 ft KG without radome|1|2|3|4|5|6|7\r\n"
                         "VHP|8 (2.4)|Y|8 ft VHP with radome|1|2|3|4|5|6|7\r\n"
                         "VHP|8 (2.4)|N|8 ft VHP without radome|1|2|3|4|5|6|7\r\n"
                         "VLP|8 (2.4)|Y|8 ft VLP with radome|1|2|3|4|5|6|7\r\n"
                         "VLP|8 (2.4)|N|8 ft VLP without radome|1|2|3|4|5|6|7\r\n"
                         "UHX|6 (1.8)|Y|6 ft UHX with radome|1|2|3|4|5|6|7\r\n"
                         "fx|2 (0.6)|Y|fx with radome|1|2|3|4|5|6|7\r\n"
                         "fx|2 (0.6)|N|fx without radome|1|2|3|4|5|6|7\r\n"},
        {"FileIndx.txt", "FileName,ModNum,Ser,Sz\r\n"
                         "QPL3-59.zpt,QPL3-59,QPL,3\r\n"
                         "QFP6-107.zpt,QFP6-107,QFP,6\r\n"},
    };
}

// Inside a test, ProgramScope has set this to the test's own Program folder.
std::string ProgramFolderOfTests() {
    return ProgramFolder();
}

// A fatal assertion here returns only from this helper. The calling test still runs on, marked
// failed.
void SetCommonFilesPath(const std::string& Path) {
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey("\\Software\\Varnok\\Common Files", true));
    registry.WriteString("Path", Path);
}

// Stores Path as an integer. The start-up test expects "Invalid data type for 'Path'" when it
// reads this value.
void SetCommonFilesPathAsNumber(int Value) {
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey("\\Software\\Varnok\\Common Files", true));
    registry.WriteInteger("Path", Value);
}

// Makes the Common Files key with no Path value in it at all.
void CreateCommonFilesKey() {
    TRegistry registry;
    ASSERT_TRUE(registry.CreateKey("\\Software\\Varnok\\Common Files"));
}

TCatalogueTest::TCatalogueTest() = default;

TCatalogueTest::~TCatalogueTest() = default;

// The side tables land under the program folder that ProgramScope set. The registry is written
// last, naming the folder that now holds the shared tables.
void TCatalogueTest::Install() {
    for (const auto& [name, content] : SharedTables()) {
        WriteFile(Shared.File(name), content);
    }
    for (const auto& [name, content] : SideTables()) {
        WriteFile(SideFolder() + name, content);
    }
    SetCommonFilesPath(Shared.Path());
}

// nullptr deletes the table. A table already absent makes std::filesystem::remove return false
// without throwing, so removing twice is harmless.
void TCatalogueTest::SetSideTable(const std::string& Name, const char* Content) const {
    if (Content == nullptr) {
        std::filesystem::remove(SideFolder() + Name);
    } else {
        WriteFile(SideFolder() + Name, Content);
    }
}

// The same rules as SetSideTable, applied in the Shared folder.
void TCatalogueTest::SetSharedTable(const std::string& Name, const char* Content) const {
    if (Content == nullptr) {
        std::filesystem::remove(Shared.File(Name));
    } else {
        WriteFile(Shared.File(Name), Content);
    }
}

// A std::string keeps embedded NULs that the const char* overload would cut at the first one.
// String literals and nullptr pick the const char* overload.
void TCatalogueTest::SetSideTable(const std::string& Name, const std::string& Content) const {
    WriteFile(SideFolder() + Name, Content);
}

void TCatalogueTest::SetSharedTable(const std::string& Name, const std::string& Content) const {
    WriteFile(Shared.File(Name), Content);
}

// Goes through App, as start-up does. The tests then reach the module through the global DataMod.
void TCatalogueTest::StartDataModule() {
    App.CreateForm(DataMod);
}

// Scans from the first record and stops on the first match, so with duplicate part numbers the
// cursor rests on the earliest. With no match the cursor is left at Eof, and FAIL returns from
// this helper only.
void TCatalogueTest::GoToAntenna(const std::string& PartNumber) {
    TDataSet* ants = DataMod->AntData;
    ants->First();
    while (!ants->Eof()) {
        if (DataMod->GetPartNumber() == PartNumber) {
            return;
        }
        ants->Next();
    }
    FAIL() << "no antenna " << PartNumber;
}

// Each added line sets only PartNum, encoded by Encoding; its other columns get the filler. Lines
// are added Eth, Dash, Degree after the fixture's antennas. The list is reloaded with qtAll so all
// of them are in it.
void TCatalogueTest::InstallPartNumbersBeyondAscii(TTextEncoding Encoding) {
    const TPartNumbersBeyondAscii numbers;
    std::string antennas = SharedTables().at("MWAnts.dat");
    for (const QString& partNumber : {numbers.Eth, numbers.Dash, numbers.Degree}) {
        antennas += AntennaLine({{"PartNum", Encoded(partNumber, Encoding)}});
    }
    SetSharedTable("MWAnts.dat", antennas);
    DataMod->SetQueryType(qtAll);
    ASSERT_TRUE(DataMod->LoadAntennaList());
}

// The same records as PartNumbers, in the same order, each converted by ToScreenQString.
std::vector<QString> TCatalogueTest::ShownPartNumbers() {
    std::vector<QString> shown;
    for (const std::string& partNumber : PartNumbers()) {
        shown.push_back(ToScreenQString(partNumber));
    }
    return shown;
}

// A closed list gives an empty vector rather than being walked. An open one is left with its
// cursor at Eof.
std::vector<std::string> TCatalogueTest::PartNumbers() {
    std::vector<std::string> numbers;
    TDataSet* ants = DataMod->AntData;
    if (!ants->Active()) {
        return numbers;
    }
    ants->First();
    while (!ants->Eof()) {
        numbers.push_back(DataMod->GetPartNumber());
        ants->Next();
    }
    return numbers;
}

// "\r" separates the heading from the message, and "\r\n" comes before the context.
// ErrorText("Stream read error", "") gives "The following error was encountered:\rStream read
// error\r\n", trailing CRLF included.
std::string ErrorText(const std::string& Message, const std::string& Context) {
    return "The following error was encountered:\r" + Message + "\r\n" + Context;
}

} // namespace catalogue_test
