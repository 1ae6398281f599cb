/*
 * Shared fuzz helpers. Files go to one scratch folder made at the first WriteFile. FileLines and
 * Pieces split table text by the file rules, and RecordsOf turns lines into the records those
 * rules expect. WalkTable reads the records a table actually holds, so a target can compare the
 * two. TBytesStream is a growable byte buffer with a read and write position.
 */
#include "fuzz/FuzzSupport.h"

#include "platform/db/Field.h"
#include "platform/db/Fields.h"
#include "texttable/uFilterDataSet.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace FuzzSupport {

namespace {

// The process's temporary folder, removed when the process ends normally.
class TScratchFolder {
public:
    // In memory where the machine offers it: the targets rewrite their files for every input.
    TScratchFolder() {
        const char* given = std::getenv("TMPDIR");
        std::string base = given != nullptr && *given != 0 ? given : "/tmp";
        // /dev/shm is used only when TMPDIR is unset or empty and that folder exists; otherwise
        // the base is /tmp.
        if ((given == nullptr || *given == 0) && std::filesystem::is_directory("/dev/shm")) {
            base = "/dev/shm";
        }
        std::string pattern = base + "/varnok-fuzz-XXXXXX";
        // mkdtemp rewrites the trailing six X's in the buffer with a unique suffix and creates the
        // folder, which is why it needs a writable string.
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        FPath = pattern;
    }
    ~TScratchFolder() {
        // The error_code overload keeps the destructor from throwing at exit; a folder that cannot
        // be removed is simply left.
        std::error_code ignored;
        std::filesystem::remove_all(FPath, ignored);
    }
    TScratchFolder(const TScratchFolder&) = delete;
    TScratchFolder& operator=(const TScratchFolder&) = delete;

    const std::string& Path() const { return FPath; }

private:
    std::string FPath;
};

bool IsBlank(char c) {
    // The cast keeps bytes 128 to 255 from turning negative, which would count them as blank.
    return static_cast<unsigned char>(c) <= 32;
}

} // namespace

void Check(bool Condition, const std::string& Message) {
    if (!Condition) {
        std::fprintf(stderr, "invariant broken: %s\n", Message.c_str());
        // abort turns the broken invariant into a crash, which libFuzzer records together with the
        // input.
        std::abort();
    }
}

std::string WriteFile(const std::string& Name, std::string_view Bytes) {
    // The static local is made on the first call and destroyed at normal exit; after an abort the
    // folder stays behind.
    static TScratchFolder folder;
    const std::string path = folder.Path() + "/" + Name;
    // trunc keeps a shorter input from leaving the tail of the previous one.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
    file.close();
    // Checked after close, so an error raised while flushing also counts.
    Check(static_cast<bool>(file), "cannot write " + path);
    return path;
}

std::vector<std::string_view> FileLines(std::string_view Text) {
    Text = Text.substr(0, Text.find('\0'));
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < Text.size()) {
        std::size_t end = Text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            end = Text.size();
        }
        lines.push_back(Text.substr(start, end - start));
        // For "a\r\nb", end stops at the CR, steps over the LF, and the lines are "a" and "b". For
        // "a\r\rb" they are "a", "" and "b". For "a\n" the loop ends without an empty line.
        if (end < Text.size() && Text[end] == '\r' && end + 1 < Text.size() &&
            Text[end + 1] == '\n') {
            ++end;
        }
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> Pieces(std::string_view Line, char Delimiter) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        // For " a |b|" with '|', the pieces are "a", "b" and "". An empty line gives one empty
        // piece.
        std::size_t end = Line.find(Delimiter, start);
        std::string_view piece = Line.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        while (!piece.empty() && IsBlank(piece.front())) {
            piece.remove_prefix(1);
        }
        while (!piece.empty() && IsBlank(piece.back())) {
            piece.remove_suffix(1);
        }
        pieces.emplace_back(piece);
        if (end == std::string_view::npos) {
            return pieces;
        }
        start = end + 1;
    }
}

TRecords WalkTable(TFilterDataSet& Table) {
    TRecords records;
    Table.First();
    while (!Table.Eof()) {
        std::vector<std::optional<std::string>> fields;
        for (int i = 0; i < Table.FieldCount(); ++i) {
            try {
                fields.emplace_back(Table.Fields()->Fields(i)->AsString());
            } catch (const std::exception&) {
                // A field whose read throws becomes an empty optional, which matches what
                // RecordsOf gives for a missing piece.
                fields.emplace_back();
            }
        }
        records.push_back(std::move(fields));
        Table.Next();
    }
    return records;
}

TRecords RecordsOf(const std::vector<std::string_view>& Lines, char Delimiter, int FieldCount) {
    TRecords records;
    for (const std::string_view line : Lines) {
        const std::vector<std::string> pieces = Pieces(line, Delimiter);
        std::vector<std::optional<std::string>> fields;
        for (int i = 0; i < FieldCount; ++i) {
            // Pieces beyond FieldCount are dropped; fields with no piece stay empty.
            if (static_cast<std::size_t>(i) < pieces.size()) {
                fields.emplace_back(pieces[static_cast<std::size_t>(i)]);
            } else {
                fields.emplace_back();
            }
        }
        records.push_back(std::move(fields));
    }
    return records;
}

int TBytesStream::Read(void* Buffer, int Count) {
    // After a Seek past the end, nothing is left to read.
    const std::size_t left = FPosition < FBytes.size() ? FBytes.size() - FPosition : 0;
    const std::size_t count = std::min(left, static_cast<std::size_t>(std::max(Count, 0)));
    if (count == 0) {
        return 0;
    }
    std::memcpy(Buffer, FBytes.data() + FPosition, count);
    FPosition += count;
    return static_cast<int>(count);
}

int TBytesStream::Write(const void* Buffer, int Count) {
    const auto count = static_cast<std::size_t>(std::max(Count, 0));
    // Writing past the end grows the buffer, and resize fills any gap with zero bytes.
    if (FBytes.size() < FPosition + count) {
        FBytes.resize(FPosition + count);
    }
    std::memcpy(FBytes.data() + FPosition, Buffer, count);
    FPosition += count;
    return static_cast<int>(count);
}

std::int64_t TBytesStream::Seek(std::int64_t Offset, TSeekOrigin Origin) {
    std::int64_t base = 0;
    if (Origin == TSeekOrigin::soCurrent) {
        base = static_cast<std::int64_t>(FPosition);
    } else if (Origin == TSeekOrigin::soEnd) {
        base = static_cast<std::int64_t>(FBytes.size());
    }
    // A target below 0 is clamped to 0; one past the end is kept. soBeginning counts from 0.
    FPosition = static_cast<std::size_t>(std::max<std::int64_t>(base + Offset, 0));
    return static_cast<std::int64_t>(FPosition);
}

} // namespace FuzzSupport
