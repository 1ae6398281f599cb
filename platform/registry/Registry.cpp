/*
 * Turns key paths into full store paths such as HKEY_CURRENT_USER\Software. It reads through the
 * snapshot RegistryStore::Current() gives and writes through RegistryStore::Modify, whose callback
 * returns true only after changing the data. The object keeps its root key, its access, and the
 * open key's relative path and access; OpenKey sets these, and CloseKey or SetRootKey clears them.
 * Value methods act only on the open key, while key methods resolve their argument against it.
 */
#include "platform/registry/Registry.h"

#include "platform/registry/RegistryStore.h"
#include "platform/sysutils/Consts.h"
#include "platform/sysutils/Exceptions.h"

namespace {

bool ValidKeyText(const std::string& key) {
    // A three-character string, so that the NUL is among the characters looked for; a plain
    // literal would end before it.
    return key.find_first_of(std::string("\r\n\0", 3)) == std::string::npos;
}

// Appends each non-empty part found between backslashes: base "Software" with key "\A\\B\" (two
// backslashes in the middle) gives "Software\A\B". The loop stops once start passes the end, and
// an empty key appends nothing.
std::string JoinPath(const std::string& base, const std::string& key) {
    std::string result = base;
    size_t start = 0;
    while (start <= key.size()) {
        size_t end = key.find('\\', start);
        if (end == std::string::npos) {
            end = key.size();
        }
        if (end > start) {
            result += (result.empty() ? "" : "\\") + key.substr(start, end - start);
        }
        start = end + 1;
    }
    return result;
}

std::string Below(const std::string& root, const std::string& relative) {
    return relative.empty() ? root : root + "\\" + relative;
}

const TRegValue* FindValue(const TRegistryData& data, const std::string& keyPath,
                           const std::string& name) {
    const TRegKey* key = data.FindKey(keyPath);
    return key == nullptr ? nullptr : key->FindValue(name);
}

std::string StringData(const TRegValue& value) {
    // Drops the stored terminating NUL and anything after it.
    return value.Data.substr(0, value.Data.find('\0'));
}

} // namespace

std::string RootKeyName(HKEY Key) {
    // Any other value is named as HKEY_CURRENT_USER.
    switch (Key) {
    case HKEY_CLASSES_ROOT:
        return "HKEY_CLASSES_ROOT";
    case HKEY_LOCAL_MACHINE:
        return "HKEY_LOCAL_MACHINE";
    case HKEY_USERS:
        return "HKEY_USERS";
    case HKEY_CURRENT_CONFIG:
        return "HKEY_CURRENT_CONFIG";
    case HKEY_CURRENT_USER:
        break;
    }
    return "HKEY_CURRENT_USER";
}

TRegistry::TRegistry() = default;

TRegistry::TRegistry(unsigned AAccess)
    : FAccess(AAccess) {}

TRegistry::~TRegistry() = default;

void TRegistry::SetRootKey(HKEY Value) {
    // The open path is relative to the old root, so it cannot stay open.
    CloseKey();
    FRootKey = Value;
}

bool TRegistry::Resolve(const std::string& Key, std::string& Full, std::string& Relative) const {
    if (!ValidKeyText(Key)) {
        return false;
    }
    // With "Software" open, "Varnok" resolves to Relative "Software\Varnok" and "\Varnok" to
    // "Varnok"; Full puts the root's name in front.
    const bool absolute = !Key.empty() && Key[0] == '\\';
    Relative = JoinPath(FKeyOpen && !absolute ? FCurrentPath : "", Key);
    Full = Below(RootKeyName(FRootKey), Relative);
    return true;
}

std::string TRegistry::CurrentFullPath() const {
    return Below(RootKeyName(FRootKey), FCurrentPath);
}

bool TRegistry::OpenKey(const std::string& Key, bool CanCreate) {
    std::string full;
    std::string relative;
    if (!Resolve(Key, full, relative)) {
        return false;
    }
    // base is the key a new one would be made under. When full equals base, the open key itself
    // was named and has gone, and it is not made again here.
    const bool relativeToOpenKey = FKeyOpen && (Key.empty() || Key[0] != '\\');
    const std::string base = relativeToOpenKey ? CurrentFullPath() : RootKeyName(FRootKey);
    bool opened =
        full == RootKeyName(FRootKey) || RegistryStore::Current()->FindKey(full) != nullptr;
    if (!opened && CanCreate && full != base) {
        // Checked again on the data Modify hands over; finding the key there returns false, since
        // nothing was changed.
        RegistryStore::Modify([&](TRegistryData& data) {
            if (data.FindKey(full) != nullptr) {
                opened = true;
                return false;
            }
            if (relativeToOpenKey && data.FindKey(base) == nullptr &&
                base != RootKeyName(FRootKey)) {
                return false; // the open key has gone: nothing can be made below it
            }
            data.CreateKey(full);
            opened = true;
            return true;
        });
    }
    // The key takes the object's access at this moment, which is how OpenKeyReadOnly's KEY_READ
    // sticks to the key.
    if (opened) {
        FKeyOpen = true;
        FCurrentPath = relative;
        FKeyAccess = FAccess;
    }
    return opened;
}

bool TRegistry::OpenKeyReadOnly(const std::string& Key) {
    // KEY_READ lacks the KEY_SET_VALUE bit, so values cannot be written or deleted through a key
    // opened here. FAccess is restored for later opens.
    const unsigned saved = FAccess;
    FAccess = KEY_READ;
    const bool opened = OpenKey(Key, false);
    FAccess = saved;
    return opened;
}

void TRegistry::CloseKey() {
    FKeyOpen = false;
    FCurrentPath.clear();
    FKeyAccess = 0;
}

// Returns true or throws, never false; an invalid key text also ends in the exception.
bool TRegistry::CreateKey(const std::string& Key) {
    std::string full;
    std::string relative;
    bool made = false;
    if (Resolve(Key, full, relative)) {
        made = full == RootKeyName(FRootKey) || RegistryStore::Current()->FindKey(full) != nullptr;
    }
    if (!made && Resolve(Key, full, relative)) {
        const bool relativeToOpenKey = FKeyOpen && (Key.empty() || Key[0] != '\\');
        const std::string base = relativeToOpenKey ? CurrentFullPath() : RootKeyName(FRootKey);
        RegistryStore::Modify([&](TRegistryData& data) {
            if (full == RootKeyName(FRootKey) || data.FindKey(full) != nullptr) {
                made = true;
                return false;
            }
            // Unlike in OpenKey, this check also covers absolute paths, whose base is the root and
            // always passes.
            if (base != RootKeyName(FRootKey) && data.FindKey(base) == nullptr) {
                return false;
            }
            data.CreateKey(full);
            made = true;
            return true;
        });
    }
    if (!made) {
        throw ERegistryException(Format(SRegCreateFailed, Key.c_str()));
    }
    return true;
}

bool TRegistry::DeleteKey(const std::string& Key) {
    std::string full;
    std::string relative;
    // The root key itself is never deleted.
    if (!Resolve(Key, full, relative) || full == RootKeyName(FRootKey)) {
        return false;
    }
    bool deleted = false;
    RegistryStore::Modify([&](TRegistryData& data) {
        deleted = data.DeleteKey(full);
        return deleted;
    });
    return deleted;
}

bool TRegistry::KeyExists(const std::string& Key) {
    std::string full;
    std::string relative;
    if (!Resolve(Key, full, relative)) {
        return false;
    }
    // The root key always exists.
    return full == RootKeyName(FRootKey) || RegistryStore::Current()->FindKey(full) != nullptr;
}

bool TRegistry::ValueExists(const std::string& Name) {
    return FKeyOpen && FindValue(*RegistryStore::Current(), CurrentFullPath(), Name) != nullptr;
}

// Only the four known store types map to a kind; any other gives rdUnknown.
TRegDataType TRegistry::GetDataType(const std::string& ValueName) {
    if (!FKeyOpen) {
        return TRegDataType::rdUnknown;
    }
    const auto data = RegistryStore::Current();
    const TRegValue* value = FindValue(*data, CurrentFullPath(), ValueName);
    if (value == nullptr) {
        return TRegDataType::rdUnknown;
    }
    switch (value->Type) {
    case REG_SZ:
        return TRegDataType::rdString;
    case REG_EXPAND_SZ:
        return TRegDataType::rdExpandString;
    case REG_DWORD:
        return TRegDataType::rdInteger;
    case REG_BINARY:
        return TRegDataType::rdBinary;
    default:
        return TRegDataType::rdUnknown;
    }
}

// Counts the stored bytes, so a string written as "ab" has size 3 with its terminator.
int TRegistry::GetDataSize(const std::string& ValueName) {
    if (!FKeyOpen) {
        return -1;
    }
    const auto data = RegistryStore::Current();
    const TRegValue* value = FindValue(*data, CurrentFullPath(), ValueName);
    return value == nullptr ? -1 : static_cast<int>(value->Data.size());
}

bool TRegistry::DeleteValue(const std::string& Name) {
    // Needs the open key's access, not the object's, so a key from OpenKeyReadOnly refuses.
    if (!FKeyOpen || (FKeyAccess & KEY_SET_VALUE) == 0) {
        return false;
    }
    const std::string keyPath = CurrentFullPath();
    bool deleted = false;
    RegistryStore::Modify([&](TRegistryData& data) {
        TRegKey* key = data.FindKey(keyPath);
        deleted = key != nullptr && key->DeleteValue(Name);
        return deleted;
    });
    return deleted;
}

std::string TRegistry::ReadStringAt(const std::string& KeyPath, const std::string& Name,
                                    bool& Exists) {
    const auto data = RegistryStore::Current();
    const TRegValue* value = FindValue(*data, KeyPath, Name);
    Exists = value != nullptr;
    // Empty data returns "" before the type check, so an empty value of any type reads as "" with
    // Exists true.
    if (value == nullptr || value->Data.empty()) {
        return std::string();
    }
    if (value->Type != REG_SZ && value->Type != REG_EXPAND_SZ) {
        throw ERegistryException(Format(SInvalidRegType, Name.c_str()));
    }
    return StringData(*value);
}

std::string TRegistry::ReadString(const std::string& Name) {
    if (!FKeyOpen) {
        return std::string();
    }
    bool exists = false;
    return ReadStringAt(CurrentFullPath(), Name, exists);
}

int TRegistry::ReadInteger(const std::string& Name) {
    const auto data = FKeyOpen ? RegistryStore::Current() : nullptr;
    const TRegValue* value = data != nullptr ? FindValue(*data, CurrentFullPath(), Name) : nullptr;
    // Size is checked before type, so a string longer than four bytes fails with the get-data
    // message.
    if (value == nullptr || value->Data.size() > 4) {
        throw ERegistryException(Format(SRegGetDataFailed, Name.c_str()));
    }
    if (value->Type != REG_DWORD) {
        throw ERegistryException(Format(SInvalidRegType, Name.c_str()));
    }
    std::uint32_t number = 0;
    // Bytes are read least significant first: 01 02 give 0x0201, which is 513. Fewer than four
    // bytes are accepted, and none gives 0.
    for (size_t i = value->Data.size(); i > 0; --i) {
        number = (number << 8) | static_cast<unsigned char>(value->Data[i - 1]);
    }
    return static_cast<int>(number);
}

bool TRegistry::ReadBool(const std::string& Name) {
    return ReadInteger(Name) != 0;
}

void TRegistry::WriteValue(const std::string& KeyPath, const std::string& Name, std::uint32_t Type,
                           const std::string& Data) {
    if (!ValidKeyText(Name)) {
        throw ERegistryException(Format(SRegSetDataFailed, Name.c_str()));
    }
    RegistryStore::Modify([&](TRegistryData& data) {
        TRegKey* key = data.FindKey(KeyPath);
        if (key == nullptr) {
            // Throwing inside Modify is how a vanished key surfaces as "Failed to set data".
            throw ERegistryException(Format(SRegSetDataFailed, Name.c_str()));
        }
        const TRegValue* old = key->FindValue(Name);
        // An identical value is left alone, and the callback reports no change.
        if (old != nullptr && old->Type == Type && old->Data == Data) {
            return false;
        }
        key->SetValue(Name, Type, Data);
        return true;
    });
}

void TRegistry::WriteString(const std::string& Name, const std::string& Value) {
    if (!FKeyOpen || (FKeyAccess & KEY_SET_VALUE) == 0) {
        throw ERegistryException(Format(SRegSetDataFailed, Name.c_str()));
    }
    // Stored up to the first NUL, plus one terminating NUL.
    WriteValue(CurrentFullPath(), Name, REG_SZ, Value.substr(0, Value.find('\0')) + '\0');
}

void TRegistry::WriteInteger(const std::string& Name, int Value) {
    if (!FKeyOpen || (FKeyAccess & KEY_SET_VALUE) == 0) {
        throw ERegistryException(Format(SRegSetDataFailed, Name.c_str()));
    }
    // Written least significant byte first: -1 becomes FF FF FF FF, and ReadInteger's cast turns
    // it back into -1.
    const auto number = static_cast<std::uint32_t>(Value);
    std::string bytes;
    for (int i = 0; i < 4; ++i) {
        bytes += static_cast<char>((number >> (8 * i)) & 0xFF);
    }
    WriteValue(CurrentFullPath(), Name, REG_DWORD, bytes);
}

void TRegistry::WriteBool(const std::string& Name, bool Value) {
    WriteInteger(Name, Value ? 1 : 0);
}
