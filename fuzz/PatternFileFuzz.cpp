// NSMA pattern files. The input is the bytes of one pattern file, the only one of its data
// folder:
// - the index rebuild reads its header: the file is either indexed, by one record that names it,
//   or left out with a reason, never both;
// - the graph reader reads its cuts as the graph window does (a file it cannot read fails with a
//   message);
// - every point read is placed on both graph pages within the bounds of the coordinates the
//   pages can draw.

#include "fuzz/FuzzSupport.h"
#include "platform/classes/Streams.h"
#include "platform/sysutils/FileUtils.h"
#include "rpeviewer/GraphPages.h"
#include "rpeviewer/IndexFile.h"
#include "rpeviewer/Pattern.h"
#include "rpeviewer/ViewerSettings.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>

using namespace FuzzSupport;

namespace {

// Far beyond any page, and far within what a whole number holds.
constexpr int CoordinateBound = 1000000;

void CheckCoordinate(int Value, const char* What) {
    Check(std::abs(Value) <= CoordinateBound, std::string(What) + " lies beyond the page bounds");
}

// Rebuilds the index of the file's folder; the record of the file, or nothing when it was left
// out.
bool IndexOf(const std::string& Folder, const std::string& Name, TIndexRecord& Rec) {
    TViewerSettings settings;
    settings.ExeDir = Folder;
    settings.SourceDir = Folder;
    TIndexRebuild rebuild(settings);
    Check(rebuild.Run() == 1, "the rebuild did not find the one pattern file");
    TFileStream index(settings.IndexFileName(), fmOpenRead);
    const bool indexed = ReadIndexRecord(index, Rec);
    Check(indexed != !rebuild.LeftOut().Empty(), "the file was both indexed and left out");
    Check(rebuild.LeftOut().Count() <= 1, "one file was left out more than once");
    if (indexed) {
        Check(Rec.FileName.Str() == Name, "the record names another file");
        TIndexRecord more;
        Check(!ReadIndexRecord(index, more), "one file gave more than one record");
    }
    return indexed;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string name = "pattern.zpt";
    const std::string path =
        WriteFile(name, std::string_view(reinterpret_cast<const char*>(Data), Size));
    TPattern pattern;
    if (!IndexOf(ExtractFilePath(path), name, pattern.IndexRec)) {
        pattern.IndexRec.FileName = name;
    }
    try {
        ReadPatternFile(pattern, path);
    } catch (const std::exception&) {
        return 0; // the graph window shows the message
    }
    for (const TRList& cut : pattern.Cuts) {
        for (int i = 0; i < cut.Count(); ++i) {
            CheckCoordinate(FullPlaneX(cut[i]->Angle), "a full-plane point");
            CheckCoordinate(HalfPlaneX(cut[i]->Angle), "a half-plane point");
            CheckCoordinate(PlaneY(cut[i]->Level), "a point's level");
        }
    }
    return 0;
}
