#pragma once
// The content of the registry store and its text form, the registry editor's export format:
//
//   REGEDIT4
//
//   [HKEY_CURRENT_USER\Software\Varnok\QLXRPE]
//   "Associated"="1"
//   @="default value"
//   "Count"=dword:00000003
//   "Bytes"=hex:01,02,ff
//   "Command"=hex(2):25,50,41,54,48,25,00
//
// Keys are full paths beginning with their root key's name (always written in capitals); key and
// value names compare without regard to the case of the letters a to z and keep the case they were
// first made with: a key made below an existing one takes that key's spelling for its own path, so
// a key and the keys below it always read alike. A value keeps its type and its data as bytes (a
// string with its terminating NUL, a double word in four little-endian bytes). Keys and values are
// looked up through an index, so reading a file of many keys takes time in proportion to its size.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// Value types, numbered as the system numbers them.
inline constexpr std::uint32_t REG_NONE = 0;
inline constexpr std::uint32_t REG_SZ = 1;
inline constexpr std::uint32_t REG_EXPAND_SZ = 2;
inline constexpr std::uint32_t REG_BINARY = 3;
inline constexpr std::uint32_t REG_DWORD = 4;

struct TRegValue {
    std::string Name; // empty for the key's default value ("@")
    std::uint32_t Type = REG_NONE;
    std::string Data;
};

struct TRegKey {
    TRegKey() = default;
    explicit TRegKey(std::string APath)
        : Path(std::move(APath)) {}

    std::string Path; // "HKEY_CURRENT_USER\Software\Varnok"
    // In the order they were made. Read them here; change them through SetValue and DeleteValue,
    // which keep the index.
    std::vector<TRegValue> Values;

    TRegValue* FindValue(const std::string& Name);
    const TRegValue* FindValue(const std::string& Name) const;
    // Sets (or adds) a value; an existing one keeps its name's case.
    void SetValue(const std::string& Name, std::uint32_t Type, const std::string& Data);
    bool DeleteValue(const std::string& Name);

private:
    std::unordered_map<std::string, size_t> FIndex; // upper-case name -> position in Values
};

class TRegistryData {
public:
    // The key of that full path, or nullptr.
    TRegKey* FindKey(const std::string& Path);
    const TRegKey* FindKey(const std::string& Path) const;
    // The key of that path, made with every missing parent when needed; a path that does not
    // begin with a root key's name fails with ERegistryException "Failed to create key %s".
    TRegKey& CreateKey(const std::string& Path);
    // Removes the key with all keys below it; false when it does not exist.
    bool DeleteKey(const std::string& Path);
    // The names of the keys directly below Path, in the order of their names.
    std::vector<std::string> SubKeyNames(const std::string& Path) const;

    // Reads the text form. A file that is empty or holds only blanks is an empty registry. Any
    // other text must begin with the line "REGEDIT4"; a line that cannot be read fails with
    // ERegistryException "The registry file %s is damaged at line %d: %s" (FileName names the
    // file in the message).
    static TRegistryData Parse(const std::string& Text, const std::string& FileName);
    // The text form, keys in the order of their paths (each key before the keys below it, names
    // compared without regard to case); strings that would break a line are written as hex(1).
    // Parse gives back a registry that writes the same text.
    std::string Serialize() const;

private:
    // The key of exactly that path, made when missing (its parents are not).
    TRegKey& KeyOf(const std::string& Path);
    void Reindex();

    std::vector<TRegKey> FKeys;
    std::unordered_map<std::string, size_t> FIndex; // upper-case path -> position in FKeys
};

// True when two key or value names are the same apart from the case of the letters a to z.
bool SameRegName(const std::string& A, const std::string& B);
// The root key names the store knows: HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE,
// HKEY_USERS, HKEY_CURRENT_CONFIG.
bool IsRootKeyName(const std::string& Name);
