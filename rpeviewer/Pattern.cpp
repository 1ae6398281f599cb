#include "rpeviewer/Pattern.h"

#include "platform/sysutils/Consts.h"
#include "platform/sysutils/Conversions.h"
#include "platform/sysutils/Exceptions.h"
#include "platform/sysutils/FormatSettings.h"
#include "platform/sysutils/TextFile.h"

namespace {

// The cut that a POLARI value selects; any other value keeps the current cut.
int CutOfPolarization(const std::string& Value, int Current) {
    static constexpr const char* Polarizations[CutCount] = {"H/H", "V/V", "H/V", "V/H"};
    for (int cut = 0; cut < CutCount; ++cut) {
        if (Value == Polarizations[cut]) {
            return cut;
        }
    }
    return Current;
}

// The number of point lines of a NUPOIN value: an optional sign and decimal digits.
int PointCount(const std::string& Value) {
    if (Value.find('$') != std::string::npos) {
        throw EConvertError(Format(SInvalidInteger, Value.c_str()));
    }
    return StrToInt(Value);
}

} // namespace

std::string FeedPictureName(TFeedOrientation Orientation) {
    switch (Orientation) {
    case foRight:
        return "RIGHTFEED";
    case foLeft:
        return "LEFTFEED";
    case foKzbRight:
        return "KZB-RIGHT";
    case foKzbLeft:
        return "KZB-LEFT";
    default:
        return {};
    }
}

TFeedOrientation FeedOrientationOf(const std::string& Feed, const std::string& VVLabel) {
    TFeedOrientation orientation = foNone;
    if (Feed == "RIGHT") {
        orientation = foRight;
    } else if (Feed == "LEFT") {
        orientation = foLeft;
    }
    if (VVLabel.find("KZB") != std::string::npos) {
        if (orientation == foRight) {
            orientation = foKzbRight;
        } else if (orientation == foLeft) {
            orientation = foKzbLeft;
        }
    }
    return orientation;
}

void TPattern::Clear() {
    for (TRList& cut : Cuts) {
        cut.Clear();
    }
    CutLabels.Clear();
}

TTextFileLines::TTextFileLines(const std::string& FileName)
    : FFile(std::make_unique<TTextFileReader>(FileName)) {}

TTextFileLines::~TTextFileLines() = default;

std::string TTextFileLines::ReadLn() {
    return FFile->ReadLn();
}

bool TTextFileLines::Eof() {
    return FFile->Eof();
}

void ParsePatternFile(TPattern& Pattern, TLineSource& Lines, const std::string& FirstLine) {
    Pattern.CutLabels.Clear();
    for (int cut = 0; cut < CutCount; ++cut) {
        Pattern.CutLabels.Add("");
    }
    int cut = 0;
    std::string line = FirstLine;
    for (;;) {
        std::string value;
        SplitHeaderLine(line, value);
        if (line == "POLARI") {
            cut = CutOfPolarization(value, cut);
            Pattern.CutLabels.SetStrings(cut, value);
        } else if (line == "NUPOIN") {
            // The point lines follow at once; the end-of-file test below does not apply to them.
            const int count = PointCount(value);
            for (int i = 0; i < count; ++i) {
                double angle = 0;
                double level = 0;
                ParsePoint(Lines.ReadLn(), angle, level);
                Pattern.Cuts[static_cast<std::size_t>(cut)].Emplace(angle, level);
            }
        }
        line = Lines.ReadLn();
        if (Lines.Eof()) {
            break; // the file's last line is not processed
        }
    }
    Pattern.FeedOrientation = FeedOrientationOf(Pattern.IndexRec.Feed.Str(), Pattern.CutLabels[1]);
}

void ParsePoint(const std::string& Line, double& Angle, double& Level) {
    // Pattern files write their numbers with "."; the user's separator comes back afterwards.
    TDecimalSeparatorScope dot('.');
    // The text before a comma; empty when there is none.
    const auto field = [](const std::string& Text) {
        const std::size_t comma = Text.find(',');
        return comma == std::string::npos ? std::string() : Text.substr(0, comma);
    };
    const std::size_t first = Line.find(',');
    const std::string angleText = field(Line);
    const std::string levelText = field(first == std::string::npos ? Line : Line.substr(first + 1));
    Angle = StrToFloat(angleText);
    Level = StrToFloat(levelText);
}

bool ReadPatternFile(TPattern& Pattern, const std::string& FileName) {
    Pattern.Clear();
    std::unique_ptr<TTextFileLines> lines;
    try {
        lines = std::make_unique<TTextFileLines>(FileName);
    } catch (const EInOutError&) {
        return false;
    }
    // The file is closed when reading ends, also when it fails.
    const std::string firstLine = lines->ReadLn();
    ParsePatternFile(Pattern, *lines, firstLine);
    return true;
}
