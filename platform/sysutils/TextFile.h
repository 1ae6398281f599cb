#pragma once
// TTextFileReader: reads an 8-bit text file line by line with the rules of the programs' pattern
// files: a line ends at a carriage return, and a line feed right after it belongs to the line end;
// on this platform a line feed alone ends a line too. The file ends at its physical end or at a
// Ctrl+Z character; reading on at the end gives empty lines. Only regular files are read (a
// symbolic link is followed), and a line longer than MaxTextLineLength fails, so that a pipe or a
// device in a data folder can neither block the reader nor make it grow without end.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

inline constexpr std::size_t MaxTextLineLength = 65536;

// How a reader makes sure that it reads a regular file.
enum class TFileCheck {
    // It looks at what the name stands for once the file is open.
    Open,
    // The caller has just found the name a regular file in its folder's listing (by the entry's
    // type, or by looking at a link's target), and the reader does not look again. Should the
    // name have come to stand for a pipe or a device since, that is read without waiting, and
    // its lines stay bounded.
    Listed,
};

class TTextFileReader {
public:
    // Opens the file for reading. Fails with EInOutError: "File not found" (code 2), "Invalid
    // filename" (3, a folder of the path is missing), "File access denied" (5, also for a
    // folder, a pipe or a device), "Too many open files" (4) or "I/O error %d" with the system's
    // error number.
    explicit TTextFileReader(const std::string& FileName, TFileCheck Check = TFileCheck::Open);
    // Opens the file Name of an open folder (its handle, as dirfd gives it), failing as above.
    TTextFileReader(int Folder, const std::string& Name, TFileCheck Check = TFileCheck::Open);
    ~TTextFileReader();
    TTextFileReader(const TTextFileReader&) = delete;
    TTextFileReader& operator=(const TTextFileReader&) = delete;

    // The next line without its end; fails with EInOutError when the file cannot be read, and
    // with EInOutError "Line too long" when the line holds more than MaxTextLineLength
    // characters.
    std::string ReadLn();
    // The same into Line, whose room is reused.
    void ReadLn(std::string& Line);
    // The same as a view, valid until the next read: into the reader's block where the whole
    // line lies in it, so that a reader of many short lines copies none of them.
    std::string_view ReadLnView();
    // True when no character is left or the next one is Ctrl+Z.
    bool Eof();

private:
    void Open(int Folder, const std::string& Name, TFileCheck Check);
    // The next character without taking it, or -1 at the physical end.
    int Peek();
    // Reads the next block into the buffer once it is used up; false at the physical end.
    bool Fill();
    // The position of the next C in the buffer from FPosition on (FLength when there is none),
    // remembered in Known until the reading passes it, so that each byte is searched once.
    size_t NextOf(char C, size_t& Known);
    // Where the line from FPosition ends in the block: at its line end or a Ctrl+Z, or at
    // FLength when it goes on in the next block.
    size_t LineEndInBlock();

    int FHandle = -1;
    std::unique_ptr<char[]> FBuffer;
    size_t FCapacity = 0;
    // The line ReadLnView gives where it does not lie whole in the block.
    std::string FLine;
    size_t FLength = 0;
    size_t FPosition = 0;
    size_t FNextCR = 0;
    size_t FNextLF = 0;
    bool FFilled = false;
    bool FAtEnd = false;
};
