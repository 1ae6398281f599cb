#pragma once
// TRegIniFile: the class library's ini-style registry object. It opens (and makes when missing)
// a key below HKEY_CURRENT_USER and keeps it open; a section is a subkey of that key, an ident a
// value of the section. Reading gives the stored text when section and value exist (an empty
// value gives ""), else the default; writing makes the section when it is missing. Integers and
// Booleans are stored as strings: a Boolean as "0" or "1", read back as integer text (decimal,
// or hexadecimal after "$"), non-zero meaning true, text that is no integer giving the default.

#include "platform/registry/Registry.h"

#include <string>

class TRegIniFile : public TRegistry {
public:
    // Opens FileName (a key path, "Software\Varnok\") below HKEY_CURRENT_USER, making it when
    // missing; fails with ERegistryException when the store cannot be read or written.
    explicit TRegIniFile(const std::string& FileName);
    TRegIniFile(const std::string& FileName, unsigned AAccess);

    // A stored value of a type other than a string fails with ERegistryException
    // "Invalid data type for '%s'".
    std::string ReadString(const std::string& Section, const std::string& Ident,
                           const std::string& Default);
    int ReadInteger(const std::string& Section, const std::string& Ident, int Default);
    bool ReadBool(const std::string& Section, const std::string& Ident, bool Default);

    // Fails with ERegistryException "Failed to create key %s" when the section cannot be made,
    // "Failed to set data for '%s'" when the value cannot be written.
    void WriteString(const std::string& Section, const std::string& Ident,
                     const std::string& Value);
    void WriteInteger(const std::string& Section, const std::string& Ident, int Value);
    void WriteBool(const std::string& Section, const std::string& Ident, bool Value);
};
