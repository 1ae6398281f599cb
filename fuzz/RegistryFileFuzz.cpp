// The registry file. The input is a registry file as a person or another program may have left
// it, read through the store as the programs read it. What the store reads it must write back so
// that the text it writes reads back into the same text, also after the changes the programs
// make (a key below a key read, a string and a double word value, a value and a key removed).

#include "fuzz/FuzzSupport.h"
#include "platform/registry/Registry.h"
#include "platform/registry/RegistryData.h"
#include "platform/registry/RegistryStore.h"
#include "platform/sysutils/Exceptions.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

using namespace FuzzSupport;

namespace {

// Writes the content and checks that the text reads back into the same text.
void CheckWritesBack(const TRegistryData& Data, const char* After) {
    const std::string written = Data.Serialize();
    try {
        Check(TRegistryData::Parse(written, "registry.reg").Serialize() == written,
              std::string("the text written ") + After + " reads back into another text");
    } catch (const ERegistryException& e) {
        Check(false, std::string("the text written ") + After + " cannot be read: " + e.Message());
    }
}

// A name that the registry classes let through to the store: no CR, LF or NUL, and for a key no
// backslash.
std::string NameFrom(const std::string& Bytes, bool Key) {
    std::string name;
    for (const char c : Bytes.substr(0, 12)) {
        if (c != '\r' && c != '\n' && c != '\0' && (!Key || c != '\\')) {
            name += c;
        }
    }
    return name;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("VARNOK_REGISTRY", WriteFile("registry.reg", "").c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string text(reinterpret_cast<const char*>(Data), Size);
    WriteFile("registry.reg", text);
    TRegistryData data;
    try {
        data = RegistryStore::Read();
    } catch (const ERegistryException&) {
        return 0; // a damaged file is reported, never written
    }
    CheckWritesBack(data, "after reading");
    // Reads as the programs make them, of values of whatever type the file gives.
    TRegistry registry(KEY_READ);
    if (registry.OpenKeyReadOnly("\\Software\\Varnok\\QLXRPE")) {
        for (const char* name : {"Associated", "SourceDir", ""}) {
            try {
                registry.ReadString(name);
                registry.ReadInteger(name);
            } catch (const ERegistryException&) {
            }
        }
    }

    const std::string keyName = NameFrom(text.substr(Size / 2), true);
    const std::string valueName = NameFrom(text.substr(Size / 3), false);
    const std::string stringValue = text.substr(0, text.find('\0')).substr(0, 40) + '\0';
    const std::string number = (text + "0000").substr(Size / 4, 4);
    const std::vector<std::string> subKeys = data.SubKeyNames("HKEY_CURRENT_USER");
    TRegKey& key = data.CreateKey("HKEY_CURRENT_USER\\" +
                                  (subKeys.empty() ? std::string("Software") : subKeys[0]) +
                                  (keyName.empty() ? "" : "\\" + keyName));
    key.SetValue(valueName, REG_SZ, stringValue);
    key.SetValue(valueName + "#", REG_DWORD, number);
    CheckWritesBack(data, "after values were set");
    data.FindKey(key.Path)->DeleteValue(valueName);
    if (!subKeys.empty()) {
        data.DeleteKey("HKEY_CURRENT_USER\\" + subKeys.back());
    }
    CheckWritesBack(data, "after a value and a key were removed");
    return 0;
}
