// The graph window's pattern reader: POLARI and NUPOIN blocks into the four cuts and their labels,
// the line and end-of-file rules, failures that stop the load, the missing file, numbers read
// with "." whatever the process-wide separator, the data folder and the feed orientation.

#include "platform/forms/Dialogs.h"
#include "platform/sysutils/Exceptions.h"
#include "platform/sysutils/FormatSettings.h"
#include "tests/rpeviewer/GraphWindowFixture.h"

#include <QAction>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// The number of files this process holds open.
int OpenFiles() {
    // Counts the entries of /proc/self/fd. The iterator's own descriptor may be one of them, but
    // every call counts it the same way, so two counts taken this way compare fairly.
    int count = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator("/proc/self/fd")) {
        ++count;
    }
    return count;
}

// Fixture for the reader tests. Each test starts with the windows MakeWindows builds, loads
// pattern text, and reads the result back through Counts and Labels.
class PatternReader : public GraphWindowTest {
protected:
    void SetUp() override { MakeWindows(); }

    // The number of points of each cut.
    std::vector<int> Counts() const {
        // Reads the cuts in index order from 0 to CutCount - 1, so the expected vectors list cut 0
        // first; the first test shows that order as H/H, V/V, H/V, V/H.
        std::vector<int> counts;
        for (int cut = 0; cut < CutCount; ++cut) {
            counts.push_back(GraphForm->Pattern().Cuts[cut].Count());
        }
        return counts;
    }

    // Unlike Counts, the length here comes from the pattern's own label list, not from CutCount:
    // after a read it holds four entries, and after a missing file it holds none.
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (int i = 0; i < GraphForm->Pattern().CutLabels.Count(); ++i) {
            labels.push_back(GraphForm->Pattern().CutLabels[i]);
        }
        return labels;
    }

    // Loads a file that must fail, and returns the message of the failure.
    std::string FailingLoad(const std::string& Text) {
        // Writes Text as P.zpt and shows it with feed RIGHT. Any Exception ends the load and its
        // message is returned, so each fault is told apart by its message alone.
        Data.Write("P.zpt", Text);
        TTestResponder responder; // the window must not show
        try {
            GraphForm->ShowPattern(PatternRecord("P.zpt", "RIGHT"));
        } catch (const Exception& e) {
            return e.Message();
        }
        // ADD_FAILURE does not stop the test, and the empty string returned also makes the
        // caller's message comparison fail.
        ADD_FAILURE() << "the load did not fail";
        return {};
    }
};

TEST_F(PatternReader, ReadsTheFourCutsWithTheirLabelsInFileOrder) {
    // REVNUM and MODNUM lines feed no cut, and the second V/V POLARI line relabels cut 1. A third
    // field on a point line is ignored, and exponents, a plus sign and blanks around a number are
    // all read.
    LoadFile(PatternLines({"REVNUM:,NSMA WG16.99.050",
                           "MODNUM:,QZT10-47",
                           "POLARI:,H/H",
                           "NUPOIN:,3",
                           "-180.00,-76.0,",
                           "0.00,0.0,",
                           "180.00,-76.0,",
                           "POLARI:,V/V",
                           "POLARI:,V/V KZB",
                           "NUPOIN:,2",
                           "10,-20.5,extra text",
                           "-10,-20.25,",
                           "POLARI:,H/V",
                           "NUPOIN:,1",
                           "5.5E1,-3e1,",
                           "POLARI:,V/H",
                           "NUPOIN:,2",
                           "+1,-1,",
                           " 2 , -2 ,",
                           "ENDFIL:,"}));

    // Each count is the NUPOIN value of its block: 3, 2, 1 and 2.
    EXPECT_EQ(Counts(), (std::vector<int>{3, 2, 1, 2}));
    // Cut 1 carries "V/V KZB", the later of its two POLARI values.
    EXPECT_EQ(Labels(), (std::vector<std::string>{"H/H", "V/V KZB", "H/V", "V/H"}));
    const TRList& vv = GraphForm->Pattern().Cuts[1];
    EXPECT_EQ(vv[0]->Angle, 10);
    EXPECT_EQ(vv[0]->Level, -20.5);
    EXPECT_EQ(vv[1]->Angle, -10); // file order, not angle order
    EXPECT_EQ(vv[1]->Level, -20.25);
    // 5.5E1 reads as 55 and -3e1 reads as -30.
    EXPECT_EQ(GraphForm->Pattern().Cuts[2][0]->Angle, 55);
    EXPECT_EQ(GraphForm->Pattern().Cuts[2][0]->Level, -30);
    // " 2 " with blanks around it still reads as 2.
    EXPECT_EQ(GraphForm->Pattern().Cuts[3][1]->Angle, 2);
    EXPECT_TRUE(GraphForm->Legand1->isEnabled());
    EXPECT_TRUE(MessageLog().empty());
}

TEST_F(PatternReader, FollowsTheBlockAndLineRules) {
    struct TCase {
        const char* Rule;
        std::string Text;
        std::vector<int> Counts;
        std::vector<std::string> Labels;
    };
    // Each case pairs a file text with the four counts and four labels expected. In the Ctrl+Z
    // case everything from the 0x1A byte on is skipped, so the V/H block after it leaves cut 3
    // empty and the counts are 0, 1, 0, 0. In the last case "POLARI :", "polari:" and "E:" match
    // no keyword, so only "POLARI:,V/H" labels a cut, cut 3.
    const std::vector<TCase> cases = {
        {"another POLARI value keeps the cut and becomes its label",
         PatternLines({"POLARI:,V/V", "NUPOIN:,1", "1,-1,", "POLARI:,V/V extra", "NUPOIN:,1",
                       "2,-2,", "END:,"}),
         {0, 2, 0, 0},
         {"", "V/V extra", "", ""}},
        {"two blocks of one cut append, the later label counts",
         PatternLines({"POLARI:,H/V", "NUPOIN:,1", "1,-1,", "POLARI:,V/H", "NUPOIN:,1", "1,-1,",
                       "POLARI:,H/V", "NUPOIN:,2", "2,-2,", "3,-3,", "END:,"}),
         {0, 0, 3, 1},
         {"", "", "H/V", "V/H"}},
        {"points before any POLARI fill cut 0",
         PatternLines({"NUPOIN:,2", "1,-1,", "2,-2,", "END:,"}),
         {2, 0, 0, 0},
         {"", "", "", ""}},
        {"NUPOIN 0 or below takes no line",
         PatternLines({"NUPOIN:,0", "POLARI:,V/V", "NUPOIN:,-3", "POLARI:,H/V", "END:,"}),
         {0, 0, 0, 0},
         {"", "V/V", "H/V", ""}},
        {"the last line is passed over",
         PatternLines({"POLARI:,V/V", "POLARI:,H/V"}),
         {0, 0, 0, 0},
         {"", "V/V", "", ""}},
        {"the only line is read", "POLARI:,V/H", {0, 0, 0, 0}, {"", "", "", "V/H"}},
        {"a block ending on the last line is read whole",
         PatternLines({"POLARI:,V/V", "NUPOIN:,2", "1,-1,", "2,-2,"}),
         {0, 2, 0, 0},
         {"", "V/V", "", ""}},
        {"Ctrl+Z ends the file",
         PatternLines({"POLARI:,V/V", "NUPOIN:,1", "1,-1,", "POLARI:,H/V", "END:,"}) + "\x1A" +
             PatternLines({"POLARI:,V/H", "NUPOIN:,1", "1,-1,", "END:,"}),
         {0, 1, 0, 0},
         {"", "V/V", "H/V", ""}},
        {"a line feed alone ends a line, as a carriage return alone does",
         "POLARI:,V/V\nNUPOIN:,1\n1,-1,\nPOLARI:,H/V\r\nNUPOIN:,1\r1,-1,\rEND:,\n",
         {0, 1, 1, 0},
         {"", "V/V", "H/V", ""}},
        {"keywords are exact",
         PatternLines({"POLARI :,V/V", "polari:,H/V", "POLARI:,V/H", "E:,"}),
         {0, 0, 0, 0},
         {"", "", "", "V/H"}},
    };
    // All cases load into the same window one after another, so each load must clear the cuts and
    // labels of the one before; the expected vectors hold only the case's own data.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Rule);
        LoadFile(c.Text);
        EXPECT_EQ(Counts(), c.Counts);
        EXPECT_EQ(Labels(), c.Labels);
    }
}

TEST_F(PatternReader, AFileThatCannotBeReadToItsEndStopsTheLoad) {
    struct TCase {
        const char* Fault;
        std::string Text;
        std::string Message;
    };
    // The messages come from the failing conversion. Three points promised with two given fail as
    // '', and a point line with one comma has no level field, so its level fails as '' too. "$2"
    // is refused as an integer.
    const std::vector<TCase> cases = {
        {"fewer point lines than NUPOIN says",
         PatternLines({"POLARI:,H/H", "NUPOIN:,3", "1,-1,", "2,-2,"}),
         "'' is not a valid floating point value"},
        {"a point line with one comma", PatternLines({"NUPOIN:,1", "1.5,-2", "END:,"}),
         "'' is not a valid floating point value"},
        {"an angle that is no number", PatternLines({"NUPOIN:,1", "1;5,-2,", "E:,"}),
         "'1;5' is not a valid floating point value"},
        {"a level that is no number", PatternLines({"NUPOIN:,1", "1.5,-2x,", "E:,"}),
         "'-2x' is not a valid floating point value"},
        {"a NUPOIN that is no number", PatternLines({"NUPOIN:,many", "E:,"}),
         "'many' is not a valid integer value"},
        {"an empty NUPOIN", PatternLines({"NUPOIN:,", "E:,"}), "'' is not a valid integer value"},
        {"a hexadecimal NUPOIN", PatternLines({"NUPOIN:,$2", "1,1,", "2,2,", "E:,"}),
         "'$2' is not a valid integer value"},
        {"a line beyond any sane length",
         PatternLines({"POLARI:,H/H", std::string(70000, 'x'), "E:,"}), "Line too long"},
    };
    // Taken before any failing load, so the check after the loop shows that every failed load
    // closed its file.
    const int openFiles = OpenFiles();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Fault);
        // The comma is set before each load to check that the reader leaves the process-wide
        // separator as it found it, even when it throws.
        FormatSettings.DecimalSeparator = ',';
        EXPECT_EQ(FailingLoad(c.Text), c.Message);
        EXPECT_EQ(FormatSettings.DecimalSeparator, ',');
        // A failed load must leave the graph window hidden.
        EXPECT_FALSE(GraphForm->Visible());
        // Put back so that later cases and tests start from the full stop.
        FormatSettings.DecimalSeparator = '.';
    }
    EXPECT_EQ(OpenFiles(), openFiles) << "a pattern file was left open";
    // A good load after all the failures still reads, so no failure leaves the reader unusable.
    LoadFile(PatternLines({"POLARI:,V/V", "NUPOIN:,1", "1,-1,", "END:,"}));
    EXPECT_EQ(Counts(), (std::vector<int>{0, 1, 0, 0}));
}

TEST_F(PatternReader, PointsAreReadWithAFullStopWhateverTheUsersSeparator) {
    FormatSettings.DecimalSeparator = ',';
    double angle = 0;
    double level = 0;
    // The separator is a comma here, yet "-12.5" reads as -12.5; fields after the second are
    // ignored.
    ParsePoint("-12.5,-40.25,ignored,text", angle, level);
    EXPECT_EQ(angle, -12.5);
    EXPECT_EQ(level, -40.25);
    EXPECT_EQ(FormatSettings.DecimalSeparator, ',');

    // A bad level throws EConvertError, and the separator is still the comma afterwards.
    EXPECT_THROW(ParsePoint("-12.5,-40.x,", angle, level), EConvertError);
    EXPECT_EQ(FormatSettings.DecimalSeparator, ',');
    FormatSettings.DecimalSeparator = '.';
}

TEST_F(PatternReader, AMissingFileIsReportedAndShowsAnEmptyGraph) {
    // A first load with feed LEFT sets foLeft, so the missing-file load below can show which
    // orientation it keeps.
    LoadFile(PatternLines({"POLARI:,V/V", "NUPOIN:,1", "1,-1,", "END:,"}), "LEFT");
    ASSERT_EQ(GraphForm->Pattern().FeedOrientation, foLeft);

    bool shown = false;
    // The callback sets shown, which proves the graph window still opens on an empty pattern.
    Load(PatternRecord("NOFILE.zpt", ""), [&](TGraphForm&) { shown = true; });
    ASSERT_EQ(MessageLog().size(), 1u);
    EXPECT_EQ(MessageLog()[0].Text, "File was not found");
    EXPECT_EQ(MessageLog()[0].Kind, mtCustom);
    EXPECT_TRUE(shown);
    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0, 0}));
    // The labels are cleared to no entries at all, not to four empty ones.
    EXPECT_EQ(GraphForm->Pattern().CutLabels.Count(), 0);
    // The orientation of the previous pattern stays.
    EXPECT_EQ(GraphForm->Pattern().FeedOrientation, foLeft);
    EXPECT_EQ(GraphForm->Pattern().IndexRec.FileName.Str(), "NOFILE.zpt");
}

TEST_F(PatternReader, AnEntryThatIsNoRegularFileIsNotFound) {
    // A pipe would block the reader for ever, a device would feed it without end.
    ASSERT_EQ(mkfifo(Data.File("pipe.zpt").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", Data.File("zero.zpt"));
    std::filesystem::create_directory(Data.File("folder.zpt"));
    for (const char* name : {"pipe.zpt", "zero.zpt", "folder.zpt"}) {
        SCOPED_TRACE(name);
        // Cleared for each entry, so each load must add exactly one message.
        ClearMessageLog();
        Load(PatternRecord(name, ""));
        ASSERT_EQ(MessageLog().size(), 1u);
        EXPECT_EQ(MessageLog()[0].Text, "File was not found");
        EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0, 0}));
    }
}

TEST_F(PatternReader, ReadsFromTheDataFolderOfTheSelectionWindow) {
    // A relative SourceDir is appended to ExeDir as given, with its case kept: "/opt/viewer/" and
    // "NSMAData" give "/opt/viewer/NSMAData". An absolute SourceDir is used alone.
    Settings.ExeDir = "/opt/viewer/";
    Settings.SourceDir = "NSMAData";
    EXPECT_EQ(Settings.PatternFolder(), "/opt/viewer/NSMAData");
    Settings.SourceDir = "nsmadata";
    EXPECT_EQ(Settings.PatternFolder(), "/opt/viewer/nsmadata") << "wherever the viewer started";
    Settings.SourceDir = "/data/patterns";
    EXPECT_EQ(Settings.PatternFolder(), "/data/patterns");
}

TEST_F(PatternReader, ReadsASamplePattern) {
    // The sample's four blocks hold 77, 77, 39 and 39 points. Feed RIGHT with the V/V label "V/V
    // KZB" gives foKzbRight.
    Settings.SourceDir = std::string(VARNOK_SOURCE_DIR) + "/sample/qlxrpe/NSMAdata";
    Load(PatternRecord("KZB10-64.zpt", "RIGHT"));
    EXPECT_TRUE(MessageLog().empty());
    EXPECT_EQ(Labels(), (std::vector<std::string>{"H/H", "V/V KZB", "H/V", "V/H"}));
    EXPECT_EQ(Counts(), (std::vector<int>{77, 77, 39, 39}));
    EXPECT_EQ(GraphForm->Pattern().FeedOrientation, foKzbRight);
}

TEST(FeedOrientation, FollowsTheFeedAndTheKzbSeries) {
    struct TCase {
        const char* Feed;
        const char* VVLabel;
        TFeedOrientation Expected;
    };
    // Only the exact feeds "RIGHT" and "LEFT" pick a side. Lower case or a trailing blank gives
    // foNone, and so does an empty feed, even with KZB. An upper-case KZB in the V/V label ("V/V
    // KZB", or "KZB" alone) picks the Kzb variant; "kzb" does not.
    for (const TCase& c : {
             TCase{"RIGHT", "V/V", foRight},
             TCase{"LEFT", "V/V", foLeft},
             TCase{"RIGHT", "V/V KZB", foKzbRight},
             TCase{"LEFT", "KZB", foKzbLeft},
             TCase{"", "V/V", foNone},
             TCase{"right", "V/V", foNone},
             TCase{"RIGHT ", "V/V", foNone},
             TCase{"", "V/V KZB", foNone},
             TCase{"LEFT", "V/V kzb", foLeft},
         }) {
        SCOPED_TRACE(std::string(c.Feed) + " / " + c.VVLabel);
        EXPECT_EQ(FeedOrientationOf(c.Feed, c.VVLabel), c.Expected);
    }
}

} // namespace
