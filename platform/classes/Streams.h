#pragma once
// Streams of bytes as the class library has them: TStream with reads that return how much they
// got, exact reads and writes that fail, and positioning; TFileStream over a file.

#include "platform/classes/Object.h"

#include <cstdint>
#include <string>

enum class TSeekOrigin { soBeginning, soCurrent, soEnd };

class TStream : public TObject {
public:
    // Reads up to Count bytes and returns how many it got: 0 at the end, -1 when reading fails.
    virtual int Read(void* Buffer, int Count) = 0;
    // Writes up to Count bytes and returns how many it took, -1 when writing fails.
    virtual int Write(const void* Buffer, int Count) = 0;
    // Moves to Offset from Origin and returns the new position.
    virtual std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) = 0;

    // Exactly Count bytes, or EReadError "Stream read error".
    void ReadBuffer(void* Buffer, int Count);
    // Exactly Count bytes, or EWriteError "Stream write error".
    void WriteBuffer(const void* Buffer, int Count);

    std::int64_t Position() { return Seek(0, TSeekOrigin::soCurrent); }
    void SetPosition(std::int64_t Value) { Seek(Value, TSeekOrigin::soBeginning); }
    std::int64_t Size();
};

// Open modes: one access mode, optionally with a sharing mode (accepted for the programs'
// sake; Linux locks nothing for them). fmCreate makes the file anew, emptying an existing one.
inline constexpr unsigned fmOpenRead = 0x0000;
inline constexpr unsigned fmOpenWrite = 0x0001;
inline constexpr unsigned fmOpenReadWrite = 0x0002;
inline constexpr unsigned fmShareExclusive = 0x0010;
inline constexpr unsigned fmShareDenyWrite = 0x0020;
inline constexpr unsigned fmShareDenyRead = 0x0030;
inline constexpr unsigned fmShareDenyNone = 0x0040;
inline constexpr unsigned fmCreate = 0xFF00;

class TFileStream : public TStream {
public:
    // Opens the file, or with fmCreate makes it. Fails with EFOpenError "Cannot open file %s" or
    // EFCreateError "Cannot create file %s" (a folder is no file). A file opened for reading
    // alone is opened without waiting and must be a regular file: anything else fails with
    // EFOpenError "Cannot open file %s: reason".
    TFileStream(const std::string& FileName, unsigned Mode);
    ~TFileStream() override;
    TFileStream(const TFileStream&) = delete;
    TFileStream& operator=(const TFileStream&) = delete;

    int Read(void* Buffer, int Count) override;
    int Write(const void* Buffer, int Count) override;
    std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) override;

private:
    int FHandle = -1;
};
