/*
 * Reads and writes section/ident values by resolving each section against the key the constructor
 * opened and using the full path directly, so the open key never moves.
 */
#include "platform/registry/RegIniFile.h"

#include "platform/registry/RegistryData.h"

#include "platform/sysutils/Consts.h"
#include "platform/sysutils/Conversions.h"
#include "platform/sysutils/Exceptions.h"
#include "platform/sysutils/StrUtils.h"

TRegIniFile::TRegIniFile(const std::string& FileName)
    : TRegIniFile(FileName, KEY_ALL_ACCESS) {}

TRegIniFile::TRegIniFile(const std::string& FileName, unsigned AAccess)
    : TRegistry(AAccess) {
    // With no key open yet, FileName resolves below the root key.
    OpenKey(FileName, true);
}

std::string TRegIniFile::ReadString(const std::string& Section, const std::string& Ident,
                                    const std::string& Default) {
    std::string full;
    std::string relative;
    // Resolve fails only for a section holding CR, LF or NUL; the read then gives the default.
    if (!Resolve(Section, full, relative)) {
        return Default;
    }
    bool exists = false;
    const std::string value = ReadStringAt(full, Ident, exists);
    return exists ? value : Default;
}

int TRegIniFile::ReadInteger(const std::string& Section, const std::string& Ident, int Default) {
    std::string full;
    std::string relative;
    if (!Resolve(Section, full, relative)) {
        return Default;
    }
    bool exists = false;
    const std::string text = ReadStringAt(full, Ident, exists);
    // Text that is no integer gives the default: with Default 7, a stored "abc" reads as 7.
    return exists ? StrToIntDef(text, Default) : Default;
}

bool TRegIniFile::ReadBool(const std::string& Section, const std::string& Ident, bool Default) {
    return ReadInteger(Section, Ident, Default ? 1 : 0) != 0;
}

void TRegIniFile::WriteString(const std::string& Section, const std::string& Ident,
                              const std::string& Value) {
    std::string full;
    std::string relative;
    if (!Resolve(Section, full, relative)) {
        throw ERegistryException(Format(SRegCreateFailed, Section.c_str()));
    }
    // The object's own access is checked, not the open key's. The check comes before CreateKey, so
    // a refused write makes no section.
    if ((Access() & KEY_SET_VALUE) == 0) {
        throw ERegistryException(Format(SRegSetDataFailed, Ident.c_str()));
    }
    CreateKey(Section);
    // The value is cut at the first NUL and terminated: "ab\0cd" is stored as "ab" plus one NUL.
    WriteValue(full, Ident, REG_SZ, Value.substr(0, Value.find('\0')) + '\0');
}

void TRegIniFile::WriteInteger(const std::string& Section, const std::string& Ident, int Value) {
    WriteString(Section, Ident, IntToStr(Value));
}

void TRegIniFile::WriteBool(const std::string& Section, const std::string& Ident, bool Value) {
    WriteString(Section, Ident, Value ? "1" : "0");
}
