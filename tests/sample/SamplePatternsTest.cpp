// The sample's NSMA pattern files read by the viewer's rules, their envelopes, and the index
// files FileIndx.dat and FileIndx.txt in step with them.

#include "tests/sample/SampleFiles.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <set>

using namespace sample;

namespace {

// The order ReadPattern must record before PATCUT, which stops recording and is itself left out.
const std::vector<std::string> kHeaderKeywords = {
    "REVNUM", "REVDAT", "COMNT1", "ANTMAN", "MODNUM", "PATNUM", "FEDORN", "DESCR1", "DESCR2",
    "DESCR3", "DESCR4", "DESCR5", "DTDATA", "LOWFRQ", "HGHFRQ", "GUNITS", "LWGAIN", "MDGAIN",
    "HGGAIN", "AZWIDT", "ELWIDT", "CONTYP", "ATVSWR", "FRTOBA", "ELTILT", "MAXPOW", "ANTLEN",
    "ANTWID", "ANTWGT", "PATTYP", "NOFREQ", "PATFRE", "NUMCUT"};
// A cut must fit the data page: two column pairs of 55 rows (co-polar) or 46 (cross-polar).
const size_t kMaxPoints[4] = {110, 110, 92, 92};
// Indexed by the DTDATA month minus one.
const char* const kMonths[12] = {"January",   "February", "March",    "April",
                                 "May",       "June",     "July",     "August",
                                 "September", "October",  "November", "December"};

// Keyword and value of a header line: the text before the first comma less its last
// character, and the text after the comma trimmed.
std::pair<std::string, std::string> SplitHeaderLine(const std::string& line) {
    // For "MODNUM:,QZT10-47" the comma is at 7, giving keyword "MODNUM" without its colon and
    // value "QZT10-47"; a line without a comma gives an empty keyword.
    const size_t comma = line.find(',');
    if (comma == std::string::npos) {
        return {"", Trim(line)};
    }
    // A comma at 0 or 1 leaves no keyword, so such a line gives "".
    return {comma >= 2 ? line.substr(0, comma - 1) : "", Trim(line.substr(comma + 1))};
}

using Cut = std::vector<std::pair<double, double>>;

// Labels and Cuts are indexed by POLARI slot: 0 H/H, 1 V/V, 2 H/V, 3 V/H. Error holds the first
// failure and stops reading.
struct Pattern {
    std::vector<std::string> Keywords; // the header's keywords up to the first cut
    // emplace keeps the first value when a keyword repeats.
    std::map<std::string, std::string> Header;
    std::string Labels[4];
    Cut Cuts[4];
    std::string Error;
};

// Reads a pattern file as the viewer does: POLARI chooses the cut and names it, NUPOIN n takes
// the next n lines as points "angle,level,". The file's last line is never read as a header
// line, so it must not be one the pattern needs.
Pattern ReadPattern(const std::string& bytes) {
    Pattern p;
    const auto lines = CrLfLines(bytes);
    if (!lines || lines->empty()) {
        p.Error = "not CR LF text";
        return p;
    }
    // Points before any POLARI line go to slot 0.
    int cut = 0;
    bool inHeader = true;
    for (size_t i = 0; i + 1 < lines->size(); ++i) {
        const auto [keyword, value] = SplitHeaderLine((*lines)[i]);
        // Once PATCUT is seen, inHeader stays false for the rest of the file.
        if (keyword == "PATCUT") {
            inHeader = false;
        }
        if (inHeader) {
            p.Keywords.push_back(keyword);
            p.Header.emplace(keyword, value);
        }
        if (keyword == "POLARI") {
            static const std::vector<std::string> names = {"H/H", "V/V", "H/V", "V/H"};
            const auto found = std::find(names.begin(), names.end(), value);
            // A value outside the list keeps the previous slot, and the next line then overwrites
            // that slot's label.
            cut = found != names.end() ? static_cast<int>(found - names.begin()) : cut;
            p.Labels[cut] = value;
        } else if (keyword == "NUPOIN") {
            const auto n = Number(value);
            // "2" passes; "2.5" and "2.0" fail on the point; a negative count passes and reads no
            // points.
            if (!n || *n != std::floor(*n) || value.find('.') != std::string::npos) {
                p.Error = "NUPOIN " + value + " is no whole number";
                return p;
            }
            for (int k = 0; k < static_cast<int>(*n); ++k) {
                // Advancing i consumes the point lines, so the outer loop resumes after the block;
                // a block may reach the last line, which the outer loop never reads itself.
                if (++i >= lines->size()) {
                    p.Error = "the file ends inside a point block";
                    return p;
                }
                const std::string& line = (*lines)[i];
                const size_t first = line.find(',');
                const size_t second =
                    first == std::string::npos ? first : line.find(',', first + 1);
                // "180.00,-70.0," gives angle 180 and level -70; text after the second comma is
                // ignored, and a line with no second comma fails.
                const auto angle = Number(line.substr(0, first));
                const auto level = second == std::string::npos
                                       ? std::nullopt
                                       : Number(line.substr(first + 1, second - first - 1));
                if (!angle || !level) {
                    p.Error = "point line '" + line + "'";
                    return p;
                }
                p.Cuts[cut].push_back({*angle, *level});
            }
        }
    }
    return p;
}

// The lowest level of a cut at an angle (the lower side of a step), by straight lines between
// its points; NAN outside the cut.
double LowestAt(const Cut& cut, double angle) {
    // NAN is returned when no segment covers the angle.
    double lowest = NAN;
    for (size_t i = 0; i + 1 < cut.size(); ++i) {
        const auto [x0, y0] = cut[i];
        const auto [x1, y1] = cut[i + 1];
        // An angle at a shared point lies in two segments and both count: on
        // (0,0),(10,-20),(20,-30) angle 10 gives -20 from each.
        if (x0 <= angle && angle <= x1) {
            const double y =
                x1 == x0 ? std::min(y0, y1) : y0 + (y1 - y0) * (angle - x0) / (x1 - x0);
            lowest = std::isnan(lowest) ? y : std::min(lowest, y);
        }
    }
    return lowest;
}

// Fixed-point text with halves rounded away from zero.
std::string Fixed(double value, int decimals) {
    char digits[64];
    // The magnitude is printed with 20 decimals and the digit after the kept ones decides
    // rounding, so the sign cannot affect the direction.
    std::snprintf(digits, sizeof digits, "%.20f", std::fabs(value));
    std::string text = digits;
    const size_t point = text.find('.');
    const bool up = text[point + decimals + 1] >= '5';
    text.erase(point + decimals + 1);
    if (up) {
        // The carry runs leftwards past the point: Fixed(9.96, 1) cuts to "9.9", turns both 9s
        // into 0 and inserts "1", giving "10.0".
        for (size_t i = text.size(); i-- > 0;) {
            if (text[i] == '.') {
                continue;
            }
            if (text[i] < '9') {
                ++text[i];
                break;
            }
            text[i] = '0';
            if (i == 0) {
                text.insert(0, "1");
            }
        }
    }
    // With no decimals the trailing point is dropped: Fixed(2.5, 0) rounds "2." to "3." and
    // returns "3".
    if (decimals == 0) {
        text.pop_back();
    }
    return (value < 0 ? "-" : "") + text;
}

// The fields of one index record, strings already cut to their widths in FileIndx.dat; the two
// frequencies are stored there as raw doubles.
struct IndexRecord {
    std::string FileName, ModNum, Series, Size, Polar, Date, RpeNum;
    double LowFreq = 0, HighFreq = 0;
    std::string FreqRange, MidFreq, Gain, Feed, Descr1, Descr2;
};

// The index record the viewer's rebuild makes of a file.
IndexRecord Indexed(const std::string& name, const Pattern& p) {
    IndexRecord r;
    // The index keeps at most 15 characters of a file name.
    r.FileName = name.substr(0, 15);
    std::string model = p.Header.at("MODNUM");
    // Only ASCII a to z are raised to capitals.
    std::transform(model.begin(), model.end(), model.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
    r.ModNum = model.substr(0, 16);
    // For "QZT10-47" stop is 3, giving Series "QZT", and the digits from there give Size "10";
    // Series keeps at most 6 characters and Size 4.
    const size_t stop = model.find_first_of("-0123456789");
    r.Series = model.substr(0, std::min(stop, size_t(6)));
    size_t end = stop;
    while (end < model.size() &&
           (std::isdigit(static_cast<unsigned char>(model[end])) || model[end] == '.')) {
        ++end;
    }
    r.Size = model.substr(stop, end - stop).substr(0, 4);
    // Any capital X in the model makes it Dual.
    r.Polar = model.find('X') != std::string::npos ? "Dual" : "Single";
    const std::string date = p.Header.at("DTDATA");
    // "19980305" becomes "05 March 1998", keeping the day's leading zero; a date containing "null"
    // is kept as written, cut to 21 characters.
    r.Date = date.find("null") != std::string::npos
                 ? date.substr(0, 21)
                 : date.substr(6, 2) + " " + kMonths[std::stoi(date.substr(4, 2)) - 1] + " " +
                       date.substr(0, 4);
    r.RpeNum = p.Header.at("PATNUM").substr(0, 5);
    // MHz to GHz in extended precision, stored as a double.
    r.LowFreq =
        static_cast<double>(static_cast<long double>(*Number(p.Header.at("LOWFRQ"))) * 0.001L);
    r.HighFreq =
        static_cast<double>(static_cast<long double>(*Number(p.Header.at("HGHFRQ"))) * 0.001L);
    std::string low = Fixed(r.LowFreq, 3);
    // The low frequency is padded until its point sits at index 2: "5.925" becomes " 5.925", so
    // with HGHFRQ 6425 the range is " 5.925-6.425".
    while (low.find('.') < 2) {
        low.insert(0, " ");
    }
    r.FreqRange = (low + "-" + Fixed(r.HighFreq, 3)).substr(0, 18);
    // The midpoint is taken in double: 5.925 and 6.425 give "6.175".
    r.MidFreq = Fixed((r.LowFreq + r.HighFreq) / 2, 3).substr(0, 9);
    const std::string gain = p.Header.at("MDGAIN");
    // Anything after the first blank of MDGAIN is dropped before reading the number.
    r.Gain = Fixed(*Number(gain.substr(0, gain.find(' '))), 1).substr(0, 9);
    r.Feed = p.Header.at("FEDORN").substr(0, 6);
    r.Descr1 = p.Header.at("DESCR1").substr(0, 20);
    r.Descr2 = p.Header.at("DESCR2").substr(0, 215);
    return r;
}

std::string CommaText(const std::vector<std::string>& cells) {
    std::string line;
    for (size_t i = 0; i < cells.size(); ++i) {
        const std::string& cell = cells[i];
        // A cell is quoted when it holds a blank, a control character, a quote or a comma, with
        // quotes doubled: 10 ft "x" becomes "10 ft ""x""". An empty cell stays unquoted.
        const bool quote = std::any_of(cell.begin(), cell.end(), [](char c) {
            return static_cast<unsigned char>(c) <= 32 || c == '"' || c == ',';
        });
        std::string text = cell;
        if (quote) {
            text.clear();
            for (char c : cell) {
                text += c == '"' ? "\"\"" : std::string(1, c);
            }
            text = "\"" + text + "\"";
        }
        line += (i ? "," : "") + text;
    }
    return line;
}

struct PatternFiles {
    std::vector<std::string> Names;
    std::vector<Pattern> Patterns;
};

const PatternFiles& AllPatterns() {
    // The files are read once and shared by every test; Names and Patterns are in the same sorted
    // order.
    static const PatternFiles files = [] {
        PatternFiles f;
        f.Names = FileNames(SamplePath("qlxrpe/NSMAdata"));
        for (const auto& name : f.Names) {
            f.Patterns.push_back(ReadPattern(ReadBytes(SamplePath("qlxrpe/NSMAdata/" + name))));
        }
        return f;
    }();
    return files;
}

} // namespace

TEST(SamplePatterns, EveryFileReadsByTheViewersRulesAsAnEnvelope) {
    const auto& all = AllPatterns();
    ASSERT_GE(all.Names.size(), 100u);
    for (size_t f = 0; f < all.Names.size(); ++f) {
        const std::string& name = all.Names[f];
        const Pattern& p = all.Patterns[f];
        SCOPED_TRACE(name);
        // ASSERT leaves the whole test at the first file that fails to read, since later checks
        // rely on its header.
        ASSERT_EQ(p.Error, "");
        EXPECT_LE(name.size(), 15u) << "the index keeps 15 characters of a file name";
        EXPECT_EQ(name.substr(name.size() - 4), ".zpt");
        EXPECT_EQ(p.Keywords, kHeaderKeywords);
        EXPECT_LT(*Number(p.Header.at("LOWFRQ")), *Number(p.Header.at("HGHFRQ")));
        EXPECT_TRUE(Number(p.Header.at("MDGAIN")).has_value());
        const std::string date = p.Header.at("DTDATA");
        EXPECT_TRUE(date == "null" || (date.size() == 8 && std::stoi(date.substr(4, 2)) >= 1 &&
                                       std::stoi(date.substr(4, 2)) <= 12))
            << date;
        const std::string feed = p.Header.at("FEDORN");
        ASSERT_TRUE(feed == "RIGHT" || feed == "LEFT" || feed.empty()) << feed;
        EXPECT_EQ(p.Labels[0], "H/H");
        EXPECT_EQ(p.Labels[1].substr(0, 3), "V/V");
        EXPECT_EQ(p.Labels[2], "H/V");
        EXPECT_EQ(p.Labels[3], "V/H");

        // A file with no feed side covers only 0 to 180 degrees; the others start at -180.
        const double first = feed.empty() ? 0 : -180;
        for (int c = 0; c < 4; ++c) {
            const Cut& cut = p.Cuts[c];
            ASSERT_FALSE(cut.empty());
            EXPECT_LE(cut.size(), kMaxPoints[c]);
            EXPECT_EQ(cut.front().first, first);
            EXPECT_EQ(cut.back().first, 180);
            for (size_t i = 0; i < cut.size(); ++i) {
                // Levels are relative to the peak, between 0 and -100.
                EXPECT_TRUE(cut[i].second <= 0 && cut[i].second >= -100);
                EXPECT_TRUE(i == 0 || cut[i].first >= cut[i - 1].first);
                if (c < 2 && i > 0) {
                    // Co-polar: the peak at 0 degrees, falling away from it on both sides.
                    if (cut[i - 1].first >= 0) {
                        EXPECT_LE(cut[i].second, cut[i - 1].second) << "at " << cut[i].first;
                    } else {
                        EXPECT_GE(cut[i].second, cut[i - 1].second) << "at " << cut[i].first;
                    }
                } else if (c >= 2) {
                    // Cross-polar: under the co-polar envelope of the same port.
                    EXPECT_LE(LowestAt(cut, cut[i].first), LowestAt(p.Cuts[c - 2], cut[i].first))
                        << "cut " << c << " at " << cut[i].first;
                }
            }
        }
        for (int c = 0; c < 2; ++c) {
            // Each co-polar cut must hold the exact point (0, 0).
            EXPECT_NE(std::find(p.Cuts[c].begin(), p.Cuts[c].end(), std::pair(0.0, 0.0)),
                      p.Cuts[c].end())
                << "the beam peak of cut " << c;
        }
    }
}

TEST(SamplePatterns, IndexFilesHoldEveryPatternAsTheViewerIndexesIt) {
    const auto& all = AllPatterns();
    const std::string dat = ReadBytes(SamplePath("qlxrpe/FileIndx.dat"));
    const auto txt = CrLfLines(ReadBytes(SamplePath("pylora/Data/FileIndx.txt")));
    // FileIndx.dat has no header and 380 bytes per pattern; FileIndx.txt has one header line more
    // than there are patterns.
    ASSERT_EQ(dat.size(), 380 * all.Names.size());
    ASSERT_TRUE(txt.has_value());
    ASSERT_EQ(txt->size(), all.Names.size() + 1);
    EXPECT_EQ(
        txt->front(),
        "FileName,ModNum,Ser,Sz,Polar,Date,RPE#,LowFreq,HighFreq,FreqRange,MidF,Gain,Feed,Rev.");

    for (size_t f = 0; f < all.Names.size(); ++f) {
        SCOPED_TRACE(all.Names[f]);
        const IndexRecord r = Indexed(all.Names[f], all.Patterns[f]);
        // The text row holds 14 cells in the header's order, with the frequencies printed to three
        // decimals and no Descr2.
        EXPECT_EQ((*txt)[f + 1], CommaText({r.FileName, r.ModNum, r.Series, r.Size, r.Polar, r.Date,
                                            r.RpeNum, Fixed(r.LowFreq, 3), Fixed(r.HighFreq, 3),
                                            r.FreqRange, r.MidFreq, r.Gain, r.Feed, r.Descr1}));

        const char* record = dat.data() + 380 * f;
        size_t offset = 0;
        // A text field is a length byte and then width bytes, and offset always moves width + 1,
        // whatever the length; text(15) takes 16 bytes.
        const auto text = [&](size_t width) {
            const size_t length = static_cast<unsigned char>(record[offset]);
            EXPECT_LE(length, width);
            std::string value(record + offset + 1, std::min(length, width));
            offset += width + 1;
            return value;
        };
        // The eight bytes are read in host byte order and compared exactly, which is why Indexed
        // computes the frequencies in extended precision.
        const auto number = [&] {
            double value = 0;
            std::memcpy(&value, record + offset, 8);
            offset += 8;
            return value;
        };
        EXPECT_EQ(text(15), r.FileName);
        EXPECT_EQ(text(16), r.ModNum);
        EXPECT_EQ(text(6), r.Series);
        EXPECT_EQ(text(4), r.Size);
        EXPECT_EQ(text(7), r.Polar);
        EXPECT_EQ(text(21), r.Date);
        EXPECT_EQ(text(5), r.RpeNum);
        EXPECT_EQ(number(), r.LowFreq);
        EXPECT_EQ(number(), r.HighFreq);
        EXPECT_EQ(text(18), r.FreqRange);
        EXPECT_EQ(text(9), r.MidFreq);
        EXPECT_EQ(text(9), r.Gain);
        EXPECT_EQ(text(6), r.Feed);
        EXPECT_EQ(text(20), r.Descr1);
        EXPECT_EQ(text(215), r.Descr2);
        // Thirteen text fields of 351 bytes, their 13 length bytes and two 8-byte numbers make
        // 380.
        EXPECT_EQ(offset, 380u);
    }
}

TEST(SamplePatterns, PatternsCoverWhatTheViewerBranchesOn) {
    const auto& all = AllPatterns();
    // MWAnts.dat is cut at '|' and has a labels line, and the line after the labels is skipped.
    const Table ants = ReadTable(SamplePath("common/MWAnts.dat"), '|', true, 1);
    std::map<std::string, std::string> rpeOf;
    for (const auto& row : ants.Rows) {
        // A part number that repeats keeps the RPE of its last row.
        rpeOf[ants.Field(row, "PartNum")] = ants.Field(row, "RPE");
    }
    std::set<std::string> seen;
    std::map<std::string, int> filesOfModel;
    for (size_t f = 0; f < all.Names.size(); ++f) {
        const Pattern& p = all.Patterns[f];
        const IndexRecord r = Indexed(all.Names[f], p);
        // A KZB pattern is told by "KZB" in its V/V label.
        const bool kzb = p.Labels[1].find("KZB") != std::string::npos;
        seen.insert((kzb ? "KZB " : "") + (r.Feed.empty() ? std::string("half plane") : r.Feed));
        seen.insert(r.Polar);
        seen.insert(r.Date == "null" ? "null date" : "date");
        ++filesOfModel[r.ModNum];
        // The catalogue finds the pattern by part number; the viewer by its first two parts.
        ASSERT_TRUE(rpeOf.count(r.ModNum)) << r.ModNum << " is no antenna of the catalogue";
        EXPECT_EQ(std::count(r.ModNum.begin(), r.ModNum.end(), '-'), 1) << r.ModNum;
        // Only a model's first file is compared with the catalogue's RPE number; later files of
        // the same model may carry others.
        if (filesOfModel[r.ModNum] == 1) {
            EXPECT_EQ(r.RpeNum, rpeOf[r.ModNum]) << r.ModNum;
        }
    }
    for (const char* branch : {"RIGHT", "LEFT", "half plane", "KZB RIGHT", "KZB LEFT", "Single",
                               "Dual", "null date", "date"}) {
        EXPECT_TRUE(seen.count(branch)) << branch;
    }
    EXPECT_EQ(filesOfModel["QZT10-47"], 2);
}
