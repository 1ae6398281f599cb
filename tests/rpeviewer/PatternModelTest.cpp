// The viewer's model with no window: a pattern read from its file or from any line source, each
// page drawn from it on a recording picture, and the index files made from a data folder.

#include "platform/classes/Streams.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/CanvasRecorder.h"
#include "rpeviewer/GraphPages.h"
#include "rpeviewer/IndexFile.h"
#include "rpeviewer/PageStyle.h"
#include "rpeviewer/PageTarget.h"
#include "rpeviewer/Pattern.h"
#include "rpeviewer/ViewerSettings.h"
#include "tests/rpeviewer/CurveLines.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The sample files are read in place from the source tree; the index test writes only into its
// temporary folder.
const std::string kSampleData = std::string(VARNOK_SOURCE_DIR) + "/sample/qlxrpe/NSMAdata";

// The lines of a text held in memory, ended by CR LF.
class TMemoryLines : public TLineSource {
public:
    // The text is split at each CR LF: "a\r\nb" gives "a" and "b", "a\r\n" gives only "a", text
    // without CR LF is one line and empty text gives no lines; a lone LF stays inside a line.
    explicit TMemoryLines(const std::string& Text) {
        for (size_t start = 0; start < Text.size();) {
            const size_t end = Text.find("\r\n", start);
            FLines.push_back(Text.substr(start, end - start));
            start = end == std::string::npos ? Text.size() : end + 2;
        }
    }
    // Past the last line ReadLn returns an empty string, so a caller must check Eof to tell the
    // end from an empty line.
    std::string ReadLn() override { return FNext < FLines.size() ? FLines[FNext++] : ""; }
    bool Eof() override { return FNext >= FLines.size(); }

private:
    std::vector<std::string> FLines;
    size_t FNext = 0;
};

// The labels are copied into a vector so that EXPECT_EQ can compare them and print both sides.
std::vector<std::string> Labels(const TPattern& Pattern) {
    std::vector<std::string> labels;
    for (int i = 0; i < Pattern.CutLabels.Count(); ++i) {
        labels.push_back(Pattern.CutLabels[i]);
    }
    return labels;
}

// The point count of each cut, in the order of Cuts.
std::vector<int> Counts(const TPattern& Pattern) {
    std::vector<int> counts;
    for (const TRList& cut : Pattern.Cuts) {
        counts.push_back(cut.Count());
    }
    return counts;
}

// The pattern of a sample file, read as the graph window reads it.
void ReadSample(TPattern& Pattern, const std::string& FileName, const std::string& Feed) {
    // The RPE number 5679 is what the page test looks for, and a feed of "RIGHT" gives the
    // orientation foKzbRight.
    Pattern.IndexRec.FileName = FileName;
    Pattern.IndexRec.Feed = Feed;
    Pattern.IndexRec.RpeNum = "5679";
    // A fatal failure here returns only from this helper, and the calling test goes on with the
    // pattern as it stands.
    ASSERT_TRUE(ReadPatternFile(Pattern, kSampleData + "/" + FileName));
}

TEST(PatternModel, ReadsTheSameFromAFileAsFromAnyLineSource) {
    TPattern fromFile;
    ReadSample(fromFile, "KZB10-64.zpt", "RIGHT");
    EXPECT_EQ(Labels(fromFile), (std::vector<std::string>{"H/H", "V/V KZB", "H/V", "V/H"}));
    // The sample has 77 points in each of its co-polar cuts and 39 in each of its cross-polar
    // cuts.
    EXPECT_EQ(Counts(fromFile), (std::vector<int>{77, 77, 39, 39}));
    EXPECT_EQ(fromFile.FeedOrientation, foKzbRight);

    TPattern fromMemory;
    // The index record is copied so that the parse from memory sees the same feed; the first line
    // is read here because ParsePatternFile takes it as a separate argument.
    fromMemory.IndexRec = fromFile.IndexRec;
    TMemoryLines lines(TempDir::Read(kSampleData + "/KZB10-64.zpt"));
    const std::string first = lines.ReadLn();
    ParsePatternFile(fromMemory, lines, first);
    EXPECT_EQ(Labels(fromMemory), Labels(fromFile));
    EXPECT_EQ(fromMemory.FeedOrientation, foKzbRight);
    for (int cut = 0; cut < CutCount; ++cut) {
        ASSERT_EQ(fromMemory.Cuts[cut].Count(), fromFile.Cuts[cut].Count()) << cut;
        for (int i = 0; i < fromFile.Cuts[cut].Count(); ++i) {
            // Angles and levels must match exactly, point by point, in file order.
            EXPECT_EQ(fromMemory.Cuts[cut][i]->Angle, fromFile.Cuts[cut][i]->Angle);
            EXPECT_EQ(fromMemory.Cuts[cut][i]->Level, fromFile.Cuts[cut][i]->Level);
        }
    }

    // A file that cannot be opened leaves the pattern empty, its orientation as it was.
    EXPECT_FALSE(ReadPatternFile(fromFile, kSampleData + "/NOFILE.zpt"));
    // After the failed open every cut is empty and there are no labels, while the feed orientation
    // from the previous read is kept.
    EXPECT_EQ(Counts(fromFile), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(fromFile.CutLabels.Count(), 0);
    EXPECT_EQ(fromFile.FeedOrientation, foKzbRight);
}

// Each of the three page kinds is drawn from the same full-plane pattern on its own export
// picture, in colour.
TEST(PatternModel, EachPageIsDrawnFromThePatternWithoutAWindow) {
    TPattern pattern;
    ReadSample(pattern, "KZB10-64.zpt", "RIGHT");
    ASSERT_EQ(GraphPageKind(pattern), TPageKind::FullGraph);

    struct TCase {
        const char* Page;
        TPageKind Kind;
    };
    for (const TCase& c :
         {TCase{"full-plane graph", TPageKind::FullGraph},
          TCase{"half-plane graph", TPageKind::HalfGraph}, TCase{"data", TPageKind::Data}}) {
        SCOPED_TRACE(c.Page);
        const TPageSize size = PageSize(c.Kind);
        TBitmap picture;
        picture.SetSize(size.PixelsX, size.PixelsY);
        TCanvasRecorder recorder;
        picture.Canvas()->SetRecorder(&recorder);
        TPageTarget::Picture(picture).Draw(c.Kind, pattern, true);
        bool rpe = false;
        for (const TCanvasRecord& text : recorder.Texts()) {
            // A match only needs to start the text; the record's RPE number follows "RPE" after
            // five spaces.
            rpe = rpe || text.Text.starts_with("RPE     5679");
        }
        EXPECT_TRUE(rpe) << "the record's RPE number";

        if (c.Kind == TPageKind::FullGraph) {
            // Every point of every cut joined to the next, in file order, in the cut's colour,
            // where the plot's own mapping puts it.
            std::vector<TCanvasRecord> expected;
            for (int cut = 0; cut < CutCount; ++cut) {
                const TRList& points = pattern.Cuts[cut];
                // A cut of n points gives n - 1 lines, so this sample expects 76 + 76 + 38 + 38 =
                // 228 lines, compared one by one in drawing order.
                for (int i = 1; i < points.Count(); ++i) {
                    TCanvasRecord line;
                    line.Points = {{FullPlaneX(points[i - 1]->Angle), PlaneY(points[i - 1]->Level)},
                                   {FullPlaneX(points[i]->Angle), PlaneY(points[i]->Level)}};
                    line.Pen.SetColor(CutColors[static_cast<size_t>(cut)]);
                    expected.push_back(line);
                }
            }
            const std::vector<TCanvasRecord> curves = CurveLines(recorder);
            ASSERT_EQ(curves.size(), expected.size());
            for (size_t i = 0; i < curves.size(); ++i) {
                EXPECT_EQ(curves[i].Points, expected[i].Points) << i;
                EXPECT_EQ(curves[i].Pen.Color(), expected[i].Pen.Color()) << i;
            }
            // The 0 degree scale number stands where a point at 0 degrees lands.
            const TCanvasRecord* zero = recorder.FindText("0");
            ASSERT_NE(zero, nullptr);
            TCanvas* canvas = picture.Canvas();
            *canvas->Font() = zero->Font;
            EXPECT_EQ(zero->Points[0].X + canvas->TextWidth("0") / 2, FullPlaneX(0));
        } else if (c.Kind == TPageKind::HalfGraph) {
            // Only the points from 0 degrees on, inside the plot.
            const std::vector<TCanvasRecord> curves = CurveLines(recorder);
            ASSERT_FALSE(curves.empty());
            for (const TCanvasRecord& line : curves) {
                for (const TPoint& point : line.Points) {
                    // The plot's bounds are inclusive: a point on an edge still passes.
                    EXPECT_GE(point.X, HalfPlot.Left);
                    EXPECT_LE(point.X, HalfPlot.Right);
                    EXPECT_GE(point.Y, HalfPlot.Top);
                    EXPECT_LE(point.Y, HalfPlot.Bottom);
                }
            }
        } else {
            // Every point of every cut as an angle and a level with two decimals.
            std::vector<std::string> numbers;
            for (const TCanvasRecord& text : recorder.Texts()) {
                // Only texts in a plain font are taken as the table's numbers.
                if (text.Font.Style().Empty()) {
                    numbers.push_back(text.Text);
                }
            }
            int points = 0;
            for (const TRList& cut : pattern.Cuts) {
                points += cut.Count();
            }
            // Each point gives two texts, an angle and a level, so this sample's 232 points give
            // 464 texts, starting with the first point of the first cut.
            ASSERT_EQ(numbers.size(), 2u * static_cast<size_t>(points));
            EXPECT_EQ(numbers[0], "-180.00");
            EXPECT_EQ(numbers[1], "-76.00");
        }
    }
}

TEST(IndexFiles, TheSampleDataFolderGivesTheSampleIndexFilesWithoutAWindow) {
    TempDir dir;
    TViewerSettings settings;
    settings.ExeDir = dir.Path() + "/";
    settings.SourceDir = kSampleData;
    TIndexRebuild rebuild(settings);
    // Run returns how many pattern files went into the index, and none of the sample files may be
    // left out.
    const int files = rebuild.Run();
    EXPECT_TRUE(rebuild.LeftOut().Empty());
    const std::string index = TempDir::Read(settings.IndexFileName());
    // The index is made of fixed-size records, so its length is the file count times
    // IndexRecordSize; it must also match the checked-in FileIndx.dat byte for byte.
    EXPECT_EQ(index.size(), static_cast<size_t>(files) * IndexRecordSize);
    EXPECT_EQ(index, TempDir::Read(std::string(VARNOK_SOURCE_DIR) + "/sample/qlxrpe/FileIndx.dat"));

    // FileIndx.txt as the index display writes it when nobody changed the grid.
    std::vector<TIndexRecord> records;
    TFileStream stream(settings.IndexFileName(), fmOpenRead);
    ForEachIndexRecord(stream, [&](const TIndexRecord& Rec) { records.push_back(Rec); });
    // The text index is written from the column titles and a callback that gives each cell by row
    // and column, and then compared with the checked-in FileIndx.txt.
    WriteTextIndex(dir.File("FileIndx.txt"),
                   std::vector<std::string>(IndexColumnTitles.begin(), IndexColumnTitles.end()),
                   static_cast<int>(records.size()), [&](int Row, int Column) {
                       return IndexRecordCell(records[static_cast<size_t>(Row)], Column);
                   });
    EXPECT_EQ(TempDir::Read(dir.File("FileIndx.txt")),
              TempDir::Read(std::string(VARNOK_SOURCE_DIR) + "/sample/pylora/Data/FileIndx.txt"));
}

} // namespace
