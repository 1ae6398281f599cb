#pragma once
// TTableStream: the lines of a table file, a window of whole lines at a time. A filtered load
// reads the file through a small buffer, as cat would, and copies out only the lines it keeps;
// a load that keeps every line reads the whole file into one block, which becomes the records'
// text; a table cache's text is walked as one window. The text ends at the file's end or at
// its first NUL. A window never ends inside a line, nor between the CR and the LF of a line
// break.

#include "texttable/LargeBlocks.h"
#include "texttable/TableText.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class TTableStream {
public:
    // The buffer of a filtered load.
    static constexpr size_t ChunkSize = size_t(2) << 20;
    // The smallest buffer, for a file of a few lines.
    static constexpr size_t MinimumChunkSize = size_t(4) << 10;

    TTableStream() = default;
    TTableStream(const TTableStream&) = delete;
    TTableStream& operator=(const TTableStream&) = delete;
    ~TTableStream();

    // Opens FileName to be read ChunkSize bytes at a time, or whole when Whole; false when it
    // cannot be opened, or is no regular file (which is never waited on), or (Whole) cannot be
    // read, with the reason in Failure when one is given.
    bool Open(const std::string& FileName, bool Whole, std::string* Failure = nullptr);
    // Walks a text read before, as one window.
    void Open(std::shared_ptr<const TTableText> Text);

    // The whole lines read and not yet taken.
    std::string_view Window() const { return std::string_view(FData + FTaken, FComplete - FTaken); }
    // The offset in the file of a place in the window.
    std::uint64_t Offset(const char* Place) const {
        return FBase + static_cast<std::uint64_t>(Place - FData);
    }
    // Marks the window's lines before Place as taken.
    void Take(const char* Place) { FTaken = static_cast<size_t>(Place - FData); }
    // Reads on, keeping what is not taken: the window then holds more lines (or, at the end of
    // the text, the last one, which may lack a break). False when the text has ended and
    // nothing came.
    bool Refill();
    // Whether a read failed, which ended the text where it stood.
    bool Failed() const { return FFailed; }
    // The size of the file when it was opened.
    std::uint64_t FileSize() const { return FFileSize; }

    // The text of the file read whole (Open with Whole, or a text given): the window's lines
    // point into it, and stay valid for as long as it lives.
    std::shared_ptr<const TTableText> WholeText();

    // Takes the next line, without its break, reading on as far as it needs; false at the end
    // of the text.
    bool NextLine(std::string_view& Line);
    // Makes the window hold Count whole lines, or every line left; the place where the last of
    // them begins, or nullptr when there are fewer.
    const char* PeekLine(int Count);

private:
    void ReadMore();
    void FindComplete();

    int FHandle = -1;
    TCharBlock FBuffer;                      // the buffer this stream reads into
    std::shared_ptr<const TTableText> FText; // the text walked, when read whole
    const char* FData = nullptr;             // the first character held
    size_t FCapacity = 0;
    size_t FFilled = 0;   // characters held
    size_t FComplete = 0; // characters held that form whole lines
    size_t FTaken = 0;    // characters already taken
    std::uint64_t FBase = 0;
    std::uint64_t FFileSize = 0;
    bool FEnded = false;
    bool FFailed = false;
};
