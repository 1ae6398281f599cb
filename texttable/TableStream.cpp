#include "texttable/TableStream.h"

#include "platform/sysutils/ReadOnlyFile.h"

#include "texttable/TextScan.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

TTableStream::~TTableStream() {
    if (FHandle >= 0) {
        close(FHandle);
    }
}

bool TTableStream::Open(const std::string& FileName, bool Whole, std::string* Failure) {
    if (Whole) {
        std::shared_ptr<const TTableText> text = TTableText::Read(FileName, Failure);
        if (!text) {
            return false;
        }
        Open(std::move(text));
        return true;
    }
    TReadOnlyFile file(FileName);
    if (!file.IsOpen()) {
        if (Failure != nullptr) {
            *Failure = file.Reason();
        }
        return false;
    }
    FFileSize = static_cast<std::uint64_t>(file.Info().st_size);
    FHandle = file.Release();
    // A small file needs no more than its own size (the buffer grows should it grow meanwhile).
    FCapacity =
        static_cast<size_t>(std::clamp<std::uint64_t>(FFileSize + 1, MinimumChunkSize, ChunkSize));
    FBuffer = MakeCharBlock(FCapacity);
    FData = FBuffer.get();
    return true;
}

void TTableStream::Open(std::shared_ptr<const TTableText> Text) {
    FText = std::move(Text);
    const std::string_view view = FText->View();
    FData = view.data();
    FFilled = view.size();
    FComplete = FFilled;
    FFileSize = view.size();
    FEnded = true;
}

std::shared_ptr<const TTableText> TTableStream::WholeText() {
    return FText;
}

bool TTableStream::Refill() {
    while (!FEnded) {
        // What is taken goes; the rest moves to the front of the buffer, which grows when a
        // single line fills it.
        if (FTaken > 0) {
            std::memmove(FBuffer.get(), FBuffer.get() + FTaken, FFilled - FTaken);
            FBase += FTaken;
            FFilled -= FTaken;
            FComplete -= FTaken;
            FTaken = 0;
        }
        if (FFilled == FCapacity) {
            TCharBlock larger = MakeCharBlock(FCapacity * 2);
            std::memcpy(larger.get(), FBuffer.get(), FFilled);
            FBuffer = std::move(larger);
            FCapacity *= 2;
        }
        FData = FBuffer.get();
        ReadMore();
        FindComplete();
        if (FComplete > FTaken) {
            return true;
        }
    }
    return FComplete > FTaken;
}

// Fills the buffer as far as the file allows; a NUL ends the text there.
void TTableStream::ReadMore() {
    while (FFilled < FCapacity) {
        const ssize_t got = read(FHandle, FBuffer.get() + FFilled, FCapacity - FFilled);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        // A read that fails ends the text where it stands; the reader is told (Failed).
        if (got <= 0) {
            FFailed = got < 0;
            FEnded = true;
            return;
        }
        char* fresh = FBuffer.get() + FFilled;
        const void* nul = std::memchr(fresh, 0, static_cast<size_t>(got));
        if (nul != nullptr) {
            FFilled += static_cast<size_t>(static_cast<const char*>(nul) - fresh);
            FEnded = true;
            return;
        }
        FFilled += static_cast<size_t>(got);
    }
}

// The held characters up to the last line break that surely ends a line: a CR at the very end
// may yet be followed by the LF that belongs to it.
void TTableStream::FindComplete() {
    if (FEnded) {
        FComplete = FFilled;
        return;
    }
    size_t end = FFilled;
    if (end > 0 && FData[end - 1] == '\r') {
        --end;
    }
    while (end > FTaken && FData[end - 1] != '\r' && FData[end - 1] != '\n') {
        --end;
    }
    FComplete = end;
}

bool TTableStream::NextLine(std::string_view& Line) {
    if (FComplete == FTaken && !Refill()) {
        return false;
    }
    TTextLines lines(Window(), 0);
    Line = lines.Next();
    Take(lines.Position());
    return true;
}

const char* TTableStream::PeekLine(int Count) {
    for (;;) {
        TTextLines lines(Window(), 0);
        const char* start = nullptr;
        int found = 0;
        while (found < Count && !lines.AtEnd()) {
            start = lines.Position();
            lines.Next();
            ++found;
        }
        if (found == Count) {
            return start;
        }
        if (FEnded) {
            return nullptr;
        }
        Refill();
    }
}
