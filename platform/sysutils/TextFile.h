#pragma once
// TTextFileReader: reads an 8-bit text file line by line with the rules of the programs' pattern
// files: a line ends at a carriage return, and a line feed right after it belongs to the line end
// (a line feed alone is part of the line); the file ends at its physical end or at a Ctrl+Z
// character; reading on at the end gives empty lines.

#include <string>

class TTextFileReader {
public:
    // Opens the file for reading. Fails with EInOutError: "File not found" (code 2), "Invalid
    // filename" (3, a folder of the path is missing), "File access denied" (5, also for a
    // folder), "Too many open files" (4) or "I/O error %d" with the system's error number.
    explicit TTextFileReader(const std::string& FileName);
    ~TTextFileReader();
    TTextFileReader(const TTextFileReader&) = delete;
    TTextFileReader& operator=(const TTextFileReader&) = delete;

    // The next line without its end; fails with EInOutError when the file cannot be read.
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
