#pragma once
// TTextFileReader: reads an 8-bit text file line by line with the rules of the programs' pattern
// files: a line ends at a carriage return, and a line feed right after it belongs to the line end;
// on this platform a line feed alone ends a line too. The file ends at its physical end or at a
// Ctrl+Z character; reading on at the end gives empty lines. Only regular files are read (a
// symbolic link is followed), and a line longer than MaxTextLineLength fails, so that a pipe or a
// device in a data folder can neither block the reader nor make it grow without end.

#include <cstddef>
#include <string>

inline constexpr std::size_t MaxTextLineLength = 65536;

class TTextFileReader {
public:
    // Opens the file for reading. Fails with EInOutError: "File not found" (code 2), "Invalid
    // filename" (3, a folder of the path is missing), "File access denied" (5, also for a
    // folder, a pipe or a device), "Too many open files" (4) or "I/O error %d" with the system's
    // error number.
    explicit TTextFileReader(const std::string& FileName);
    ~TTextFileReader();
    TTextFileReader(const TTextFileReader&) = delete;
    TTextFileReader& operator=(const TTextFileReader&) = delete;

    // The next line without its end; fails with EInOutError when the file cannot be read, and
    // with EInOutError "Line too long" when the line holds more than MaxTextLineLength
    // characters.
    std::string ReadLn();
    // True when no character is left or the next one is Ctrl+Z.
    bool Eof();

private:
    // The next character without taking it, or -1 at the physical end.
    int Peek();

    int FHandle = -1;
    std::string FBuffer;
    size_t FPosition = 0;
    bool FAtEnd = false;
};
