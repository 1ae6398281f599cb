#pragma once
// TRegistry: access to keys and values of the registry store (RegistryStore.h) as the class
// library's registry object gives it. A key path that begins with a backslash starts at the root
// key; any other path starts at the open key, or at the root key when none is open. Empty parts
// of a path (a trailing backslash) are passed over. Values keep their types: a string value read
// as a number, or a number read as a string, fails with the class library's message.

#include "platform/classes/Object.h"

#include <cstdint>
#include <string>

enum HKEY : std::uint32_t {
    HKEY_CLASSES_ROOT = 0x80000000,
    HKEY_CURRENT_USER = 0x80000001,
    HKEY_LOCAL_MACHINE = 0x80000002,
    HKEY_USERS = 0x80000003,
    HKEY_CURRENT_CONFIG = 0x80000005,
};

// Access rights; values can be written only through a key opened with KEY_SET_VALUE.
inline constexpr unsigned KEY_QUERY_VALUE = 0x0001;
inline constexpr unsigned KEY_SET_VALUE = 0x0002;
inline constexpr unsigned KEY_CREATE_SUB_KEY = 0x0004;
inline constexpr unsigned KEY_ENUMERATE_SUB_KEYS = 0x0008;
inline constexpr unsigned KEY_READ = 0x20019;
inline constexpr unsigned KEY_WRITE = 0x20006;
inline constexpr unsigned KEY_ALL_ACCESS = 0xF003F;

enum class TRegDataType { rdUnknown, rdString, rdExpandString, rdInteger, rdBinary };

class TRegistry : public TObject {
public:
    // Root HKEY_CURRENT_USER, full access, no key open.
    TRegistry();
    explicit TRegistry(unsigned AAccess);
    ~TRegistry() override;
    TRegistry(const TRegistry&) = delete;
    TRegistry& operator=(const TRegistry&) = delete;

    // Closes the open key.
    void SetRootKey(HKEY Value);
    unsigned Access() const { return FAccess; }
    // The open key's path below the root, without a leading backslash ("" for the root itself or
    // when no key is open).
    const std::string& CurrentPath() const { return FCurrentPath; }

    // Opens the key, making it (with its missing parents) when CanCreate; true when it is open
    // then. A key that does not exist and may not be made gives false.
    bool OpenKey(const std::string& Key, bool CanCreate);
    // Opens an existing key for reading only.
    bool OpenKeyReadOnly(const std::string& Key);
    void CloseKey();
    // Makes the key (and its missing parents) without opening it; fails with
    // ERegistryException "Failed to create key %s" when it cannot be made.
    bool CreateKey(const std::string& Key);
    // Removes the key with everything below it; false when it does not exist.
    bool DeleteKey(const std::string& Key);
    bool KeyExists(const std::string& Key);

    // Values of the open key; with no key open none exists.
    bool ValueExists(const std::string& Name);
    // rdUnknown for a missing value or one of another type.
    TRegDataType GetDataType(const std::string& ValueName);
    // The size of the value's data in bytes, -1 when it does not exist.
    int GetDataSize(const std::string& ValueName);
    bool DeleteValue(const std::string& Name);

    // A string value (plain or expandable, not expanded) up to its first NUL character; a
    // missing value or one of length zero gives "". Another type fails with
    // ERegistryException "Invalid data type for '%s'".
    std::string ReadString(const std::string& Name);
    // A double word value. A missing value, or one longer than four bytes, fails with
    // "Failed to get data for '%s'"; another type with "Invalid data type for '%s'".
    int ReadInteger(const std::string& Name);
    // ReadInteger(Name) != 0.
    bool ReadBool(const std::string& Name);

    // Writes a string value (with its terminating NUL), a double word, or a double word 0 or 1.
    // Without a key open for writing, or when the open key has gone, fails with
    // ERegistryException "Failed to set data for '%s'".
    void WriteString(const std::string& Name, const std::string& Value);
    void WriteInteger(const std::string& Name, int Value);
    void WriteBool(const std::string& Name, bool Value);

protected:
    // The full store path ("HKEY_CURRENT_USER\Software\Varnok") and the path below the root of
    // Key as this object resolves it; false when Key holds a character no key name may hold.
    bool Resolve(const std::string& Key, std::string& Full, std::string& Relative) const;
    // Full store path of the open key.
    std::string CurrentFullPath() const;
    // Writes a value into the key of the full path (which must exist); Name for the message.
    static void WriteValue(const std::string& KeyPath, const std::string& Name, std::uint32_t Type,
                           const std::string& Data);
    // Reads the string value Name of the key of the full path by the rules of ReadString;
    // Exists tells whether the key holds such a value.
    static std::string ReadStringAt(const std::string& KeyPath, const std::string& Name,
                                    bool& Exists);

private:
    HKEY FRootKey = HKEY_CURRENT_USER;
    unsigned FAccess = KEY_ALL_ACCESS;
    unsigned FKeyAccess = 0;
    bool FKeyOpen = false;
    std::string FCurrentPath;
};

// The name of a root key as the store writes it ("HKEY_CURRENT_USER").
std::string RootKeyName(HKEY Key);
