#pragma once
// A small catalogue installation for tests, and the data module started on it.
//
// The shared tables (MWAnts.dat, M_LOM.dat) lie in a temporary folder that the registry names;
// the side tables lie in Data/ below the program folder, where the catalogue always looks for
// them. The program folder is a temporary folder of the test's own too.
//
// The antennas (part number, type, size, band, gain, VSWR, F/B, cross-pol.):
//   QPL3-59   PL    3 (0.9)   5.925-6.425  32.9  1.22  42  30   pricing twice, tower, RPE
//   QPL4-59   PL    4 (1.2)   5.925-6.425  35.2  1.22  43  29   pricing without picture
//   QFP6-107  FP    6 (1.8)   10.7-11.7    43.9  1.15  60  32   every lookup, builder "qlx_pnb"
//   QHP6-107  HP    6 (1.8)   10.7-11.7    44.1  1.10  70  35   pricing line with blanks
//   QZT10-47  HPX   10 (3.0)  10.7-11.7    40.5  1.08  68  33
//   QZT12-47  FPX   12 (3.7)  10.7-11.7    41.5  1.08  66  33
//   KZB6-64   KG    6 (1.8)   6.425-7.125  40.0  1.12  55  31
//   QVH8-64   VHP   8 (2.4)   6.425-7.125  42.0  1.06  66  34
//   QVX8-64   VLP   8 (2.4)   6.425-7.125  41.0  1.06  50  30
//   QUX6-64   UHX   6 (1.8)   6.425-7.125  39.5  1.30  45  28
//   QOB2-59   O'B   2 (0.6)   5.925-6.425  26.0  1.50  35  25
//   AB12-34   fx    2 (0.6)   Band 'A'     20.0  1.40  30  20
//   AB123     PL    2 (0.6)   Band 'A'     21.0  1.40  30  20
//   XAB12     PL    2 (0.6)   Band 'A'     22.0  1.40  30  20

#include "platform/forms/Application.h"
#include "platform/sysutils/FileUtils.h"
#include "tests/support/EncodedText.h"
#include "tests/support/Responder.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace catalogue_test {

// The 29 columns of MWAnts.dat, in order.
const std::vector<std::string>& AntennaColumns();
// The display label of a column in the fixture's label line: "<column> label".
std::string LabelOf(const std::string& Column);
// One MWAnts.dat data line: the given columns, every other column "<column>-<part number>".
std::string AntennaLine(const std::map<std::string, std::string>& Values);
// The fixture's tables, by file name, with their content.
std::map<std::string, std::string> SharedTables();
std::map<std::string, std::string> SideTables();

// Part numbers beyond ASCII that InstallPartNumbersBeyondAscii adds to the antenna list.
struct TPartNumbersBeyondAscii {
    QString Dash = QString::fromUtf8("QPL3\u2013"
                                     "59");
    QString Degree = QString::fromUtf8("QPL4\u00b0"
                                       "59");
    // In UTF-8 the last byte of "ð" is the Windows-1252 byte of "°".
    QString Eth = QString::fromUtf8("QPL\u00f0"
                                    "59");
};

// The catalogue's program folder in the running test, with its trailing "/".
std::string ProgramFolderOfTests();

// The registry value "Path" of "Software\Varnok\Common Files".
void SetCommonFilesPath(const std::string& Path);
void SetCommonFilesPathAsNumber(int Value);
void CreateCommonFilesKey();

// A test with its own application object (so that a failed start-up ends only this test's run),
// its own program folder, the fixture installation written, and a responder that records nothing
// it is not told to.
class TCatalogueTest : public ::testing::Test {
public:
    TCatalogueTest();
    ~TCatalogueTest() override;

    // Writes the installation: shared tables in Shared, side tables in Data/ below the program
    // folder, and the registry naming Shared.
    void Install();
    // Writes, replaces or (with nullptr) removes one side table.
    void SetSideTable(const std::string& Name, const char* Content) const;
    void SetSharedTable(const std::string& Name, const char* Content) const;
    // Writes or replaces one table with bytes as they are, NULs included.
    void SetSideTable(const std::string& Name, const std::string& Content) const;
    void SetSharedTable(const std::string& Name, const std::string& Content) const;
    // Makes the data module through the application, as the start-up does.
    void StartDataModule();
    // Writes MWAnts.dat with the fixture's antennas and, after them, those of the part numbers
    // Eth, Dash and Degree in that order, all in the encoding, and loads the whole list anew.
    void InstallPartNumbersBeyondAscii(TTextEncoding Encoding);
    // The part numbers of the antenna list as the list shows them, in order.
    std::vector<QString> ShownPartNumbers();
    // Moves the antenna list to the antenna of that part number; fails the test when absent.
    void GoToAntenna(const std::string& PartNumber);
    // The part numbers of the antenna list, in order.
    std::vector<std::string> PartNumbers();

    // The program folder, made first and removed last.
    TempDir Program;
    TProgramFolderScope ProgramScope{Program.Path()};
    TApplication App;
    TTestResponder Responder;
    TempDir Shared;
};

// The error box's text for a message and a context.
std::string ErrorText(const std::string& Message, const std::string& Context);

} // namespace catalogue_test
