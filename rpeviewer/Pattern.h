#pragma once
// The pattern model: one radiation pattern envelope as the viewer holds it (four cuts of envelope
// points, their labels, the feed orientation and the copy of the index record that named its
// file), and its reader, which fills it from the POLARI and NUPOIN blocks of an NSMA pattern file.
// It needs no window and no application object.

#include "platform/classes/Object.h"
#include "platform/classes/ObjectList.h"
#include "platform/classes/StringList.h"
#include "rpeviewer/IndexRecord.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class TTextFileReader;

// One envelope point: the angle in degrees and the level in dB relative to the beam peak, as
// read from the pattern file.
class TDataType : public TObject {
public:
    TDataType(double AAngle, double ALevel)
        : Angle(AAngle)
        , Level(ALevel) {}

    double Angle;
    double Level;
};

// The points of one cut, in the order of the file's point lines; the list owns them.
class TRList : public TObjectList<TDataType> {};

// How the feed is installed. foNone is a half-plane pattern (0 to 180 degrees); the others are
// full-plane patterns (-180 to 180 degrees) with the feed picture of their orientation.
enum TFeedOrientation : std::uint8_t { foNone, foRight, foLeft, foKzbRight, foKzbLeft };

// The cuts, by index: 0 H/H, 1 V/V, 2 H/V, 3 V/H.
inline constexpr int CutCount = 4;

// The bitmap resource of the feed picture of an orientation; empty for foNone.
std::string FeedPictureName(TFeedOrientation Orientation);

// The orientation of a pattern from its record's Feed ("RIGHT", "LEFT", anything else a
// half-plane pattern) and the label of its V/V cut (containing "KZB" for the KZB series).
TFeedOrientation FeedOrientationOf(const std::string& Feed, const std::string& VVLabel);

// One pattern. Before the first file is read: four empty cuts, no labels, foNone.
struct TPattern {
    std::array<TRList, CutCount> Cuts;
    // After a file was read: exactly four labels, one per cut; none before that, and none after
    // a file that could not be opened.
    TStringList CutLabels;
    TFeedOrientation FeedOrientation = foNone;
    // The record of the pattern shown: its FileName names the file, its Feed gives the
    // orientation, and the legend and the pages print its other fields.
    TIndexRecord IndexRec;

    // Empties the cuts (freeing their points) and the label list; the orientation and the record
    // stay.
    void Clear();
};

// Where the reader takes a pattern file's lines from.
class TLineSource {
public:
    virtual ~TLineSource() = default;
    // The next line without its end; empty lines once the source has ended.
    virtual std::string ReadLn() = 0;
    // True when no line is left.
    virtual bool Eof() = 0;
};

// The lines of a text file, by the line rules of TTextFileReader.
class TTextFileLines : public TLineSource {
public:
    // Opens the file; fails with EInOutError as TTextFileReader does.
    explicit TTextFileLines(const std::string& FileName);
    ~TTextFileLines() override;
    std::string ReadLn() override;
    bool Eof() override;

private:
    std::unique_ptr<TTextFileReader> FFile;
};

// Reads the lines of a pattern file, starting with its first line, which the caller has read,
// into the pattern's cut labels and cuts, then sets its feed orientation from its record and the
// V/V label. The file's last line is not processed (unless it is the first); the point lines of
// a NUPOIN block are read whatever the end. A NUPOIN value that is no whole number fails with
// EConvertError, as a point that ParsePoint cannot read does.
void ParsePatternFile(TPattern& Pattern, TLineSource& Lines, const std::string& FirstLine);

// Splits a point line ("angle,level,...") and converts both numbers with "." as decimal
// separator, whatever the process-wide setting (which is back as it was afterwards); fails with
// EConvertError.
void ParsePoint(const std::string& Line, double& Angle, double& Level);

// Empties the pattern and reads the file into it; false, with the pattern left empty, when the
// file cannot be opened (an EInOutError while opening it). Any failure while reading passes to
// the caller; the file is closed however reading ends.
bool ReadPatternFile(TPattern& Pattern, const std::string& FileName);
