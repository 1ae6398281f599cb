// The graph window's pattern reader: the NSMA pattern file of the record shown, its POLARI and
// NUPOIN blocks read into the four cuts and their labels, and the feed orientation.

#include "platform/forms/Dialogs.h"
#include "platform/forms/Image.h"
#include "platform/graphics/Picture.h"
#include "platform/sysutils/Consts.h"
#include "platform/sysutils/Conversions.h"
#include "platform/sysutils/Exceptions.h"
#include "platform/sysutils/FormatSettings.h"
#include "platform/sysutils/TextFile.h"
#include "rpeviewer/GraphUnit.h"
#include "rpeviewer/LegendU.h"
#include "rpeviewer/MainUnit.h"

#include <QAction>
#include <QSlider>

namespace {

constexpr const char* SPatternFileNotFound = "File was not found";
// The data folder setting that stands for the program folder's own data folder.
constexpr const char* SDefaultDataFolder = "NSMAData";
// Where the track bar stands after every load: the window centred on 0 degrees.
constexpr int kTrackBarStart = 155;

// The cut that a POLARI value selects; any other value keeps the current cut.
int CutOfPolarization(const std::string& Value, int Current) {
    static constexpr const char* kPolarizations[CutCount] = {"H/H", "V/V", "H/V", "V/H"};
    for (int cut = 0; cut < CutCount; ++cut) {
        if (Value == kPolarizations[cut]) {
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

std::string TGraphForm::PatternFolder() const {
    if (Select == nullptr) {
        return {};
    }
    if (Select->SourceDir == SDefaultDataFolder) {
        return Select->ExeDir + SDefaultDataFolder;
    }
    return Select->SourceDir;
}

void TGraphForm::LoadPattern() {
    // The previous pattern goes: screen picture, cuts, labels, track bar, legend.
    Image2->Picture()->SetGraphic(nullptr);
    for (TRList& cut : FCuts) {
        cut.Clear();
    }
    FCutLabels.Clear();
    TrackBar1->setValue(kTrackBarStart);
    if (Legend != nullptr && Legend->Visible()) {
        Legend->Close();
    }

    const std::string fileName = PatternFolder() + "/" + FIndexRec.FileName.Str();
    try {
        FPatternFile = std::make_unique<TTextFileReader>(fileName);
    } catch (const EInOutError&) {
        ShowMessage(SPatternFileNotFound);
    }
    if (FPatternFile) {
        // The file is closed when reading ends, also when it fails.
        struct TCloser {
            std::unique_ptr<TTextFileReader>& File;
            ~TCloser() { File.reset(); }
        } closer{FPatternFile};
        const std::string firstLine = FPatternFile->ReadLn();
        ParsePatternFile(firstLine);
    }

    DrawScreenGraph();
    for (int cut = 0; cut < CutCount; ++cut) {
        DrawScreenCurve(cut);
    }
    ShowGraphWindow();
    Legand1->setEnabled(true);
}

void TGraphForm::ParsePatternFile(const std::string& FirstLine) {
    FCutLabels.Clear();
    for (int cut = 0; cut < CutCount; ++cut) {
        FCutLabels.Add("");
    }
    int cut = 0;
    std::string line = FirstLine;
    for (;;) {
        std::string value;
        SplitHeaderLine(line, value);
        if (line == "POLARI") {
            cut = CutOfPolarization(value, cut);
            FCutLabels.SetStrings(cut, value);
        } else if (line == "NUPOIN") {
            // The point lines follow at once; the end-of-file test below does not apply to them.
            const int count = PointCount(value);
            for (int i = 0; i < count; ++i) {
                double angle = 0;
                double level = 0;
                ParsePoint(FPatternFile->ReadLn(), angle, level);
                FCuts[static_cast<std::size_t>(cut)].Emplace(angle, level);
            }
        }
        line = FPatternFile->ReadLn();
        if (FPatternFile->Eof()) {
            break; // the file's last line is not processed
        }
    }
    FFeedOrientation = FeedOrientationOf(FIndexRec.Feed.Str(), FCutLabels[1]);
}

void TGraphForm::ParsePoint(const std::string& Line, double& Angle, double& Level) {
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
