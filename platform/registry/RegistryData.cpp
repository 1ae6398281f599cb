/*
 * Holds registry content in memory and converts it to and from the REGEDIT4 text form.
 * TRegistryData keeps its keys in a vector, and TRegKey keeps its values in a vector; each has a
 * map from the UpperCase form of a path or name to a position, so lookups ignore case and every
 * change must keep the map in step. Parse splits the text into lines in TParser, which makes each
 * bracketed key with CreateKey and stores each value with SetValue. Serialize sorts the keys with
 * TreeLess and writes each value with FormatValue, in the form the parser reads back.
 */
#include "platform/registry/RegistryData.h"

#include "platform/sysutils/Consts.h"
#include "platform/sysutils/Exceptions.h"
#include "platform/sysutils/StrUtils.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace {

// These spellings are what RootSpelling returns and what IsRootKeyName accepts.
const char* const kRoots[] = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE",
                              "HKEY_USERS", "HKEY_CURRENT_CONFIG"};

// True only for keys strictly below Parent: "HKEY_USERS\A\B" is under "HKEY_USERS\a" because a
// backslash sits at index 12 and the prefix matches, but "HKEY_USERS\AB" is not, since index 12
// holds 'B'.
bool IsUnder(const std::string& Path, const std::string& Parent) {
    return Path.size() > Parent.size() && Path[Parent.size()] == '\\' &&
           SameRegName(Path.substr(0, Parent.size()), Parent);
}

// Empty parts are dropped, so doubled, leading and trailing backslashes vanish: "HKEY_USERS\\A\"
// gives {"HKEY_USERS", "A"}, and an empty path gives no parts.
std::vector<std::string> Components(const std::string& Path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= Path.size()) {
        size_t end = Path.find('\\', start);
        if (end == std::string::npos) {
            end = Path.size();
        }
        if (end > start) {
            parts.push_back(Path.substr(start, end - start));
        }
        start = end + 1;
    }
    return parts;
}

// Joins the first count parts with single backslashes; count must not exceed parts.size().
std::string Join(const std::vector<std::string>& parts, size_t count) {
    std::string path;
    for (size_t i = 0; i < count; ++i) {
        path += (i == 0 ? "" : "\\") + parts[i];
    }
    return path;
}

// Orders keys as a tree, names compared without regard to case: folded paths are upper-cased,
// and a backslash ranks below every other character, so that a key comes before the keys below
// it and the names of one level compare whole.
bool TreeLess(const std::string& a, const std::string& b) {
    // Ranks range from 0 to 256, so '\\' sorts below '-' or ' '. "X\A\B" therefore comes before
    // "X\A-B", which keeps a key's subtree together.
    const auto rank = [](char c) { return c == '\\' ? 0 : static_cast<unsigned char>(c) + 1; };
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        if (a[i] != b[i]) {
            return rank(a[i]) < rank(b[i]);
        }
    }
    // When one path is a prefix of the other, the shorter path comes first, so a key precedes the
    // keys below it.
    return a.size() < b.size();
}

// The root key's name as the store writes it, or "" for a name that is none.
std::string RootSpelling(const std::string& name) {
    for (const char* root : kRoots) {
        if (SameRegName(name, root)) {
            return root;
        }
    }
    return std::string();
}

// Puts a backslash before each backslash and quote, the two escapes ParseQuoted undoes: C:\x
// becomes C:\\x.
std::string Escaped(const std::string& text) {
    std::string result;
    for (const char c : text) {
        if (c == '\\' || c == '"') {
            result += '\\';
        }
        result += c;
    }
    return result;
}

// Each byte becomes two hex digits followed by a comma. Column starts at the length of the text
// already on the line, and after a comma that passes column 76 the line breaks with "\", a newline
// and a two-space indent. After `"B"=hex:` (8 characters), the 23rd byte's comma reaches
// 8+3*23=77, so the break comes there. No break follows the last byte, so the value never ends in
// a backslash that the parser would join to the next line.
std::string HexBytes(const std::string& data, size_t firstLineLength) {
    std::string result;
    size_t column = firstLineLength;
    for (size_t i = 0; i < data.size(); ++i) {
        char byte[4];
        std::snprintf(byte, sizeof byte, "%02x", static_cast<unsigned char>(data[i]));
        result += byte;
        column += 2;
        if (i + 1 < data.size()) {
            result += ',';
            ++column;
            if (column > 76) {
                result += "\\\n  ";
                column = 2;
            }
        }
    }
    return result;
}

std::string FormatValue(const TRegValue& value) {
    std::string line = value.Name.empty() ? "@=" : "\"" + Escaped(value.Name) + "\"=";
    const std::string& data = value.Data;
    // The quoted form is used only when the data ends in a NUL and contains no CR, LF or other NUL
    // before it. "abc\0" gives "abc", but "a\nb\0" finds LF at index 1 rather than 3 and falls
    // through to hex(1):61,0a,62,00.
    if (value.Type == REG_SZ && !data.empty() && data.back() == '\0' &&
        data.find_first_of(std::string("\r\n\0", 3)) == data.size() - 1) {
        return line + "\"" + Escaped(data.substr(0, data.size() - 1)) + "\"";
    }
    // The four bytes are read little-endian: 03 00 00 00 gives 3, written as dword:00000003. A
    // dword of any other size is written as hex(4).
    if (value.Type == REG_DWORD && data.size() == 4) {
        std::uint32_t number = 0;
        for (int i = 3; i >= 0; --i) {
            number = (number << 8) | static_cast<unsigned char>(data[static_cast<size_t>(i)]);
        }
        char text[16];
        std::snprintf(text, sizeof text, "dword:%08x", number);
        return line + text;
    }
    char prefix[32];
    // Other types show their number in lower-case hex: REG_EXPAND_SZ gives "hex(2):", type 11
    // gives "hex(b):".
    if (value.Type == REG_BINARY) {
        std::snprintf(prefix, sizeof prefix, "hex:");
    } else {
        std::snprintf(prefix, sizeof prefix, "hex(%x):", value.Type);
    }
    line += prefix;
    // The prefix length is passed so that the first line's wrap counts the name too.
    return line + HexBytes(data, line.size());
}

bool IsBlank(char c) {
    // Every control character counts as blank, not only the space and the tab.
    return static_cast<unsigned char>(c) <= 32;
}

// The text without the characters of code 0 to 32 at its ends.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// True when the text begins with Prefix (written in lower case), the letters A to Z of the text
// taken as their lower case.
bool StartsWithLower(std::string_view text, std::string_view prefix) {
    // Only A to Z are folded, so the prefix must already be in lower case.
    if (text.size() < prefix.size()) {
        return false;
    }
    for (size_t i = 0; i < prefix.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] + 32) : text[i];
        if (c != prefix[i]) {
            return false;
        }
    }
    return true;
}

// Reads a hexadecimal number of 1 to MaxDigits digits making up the whole text.
bool ParseHex(std::string_view text, size_t maxDigits, std::uint32_t& value) {
    // With at most 8 digits the result fits in 32 bits; a negative HexDigitValue rejects the whole
    // text.
    if (text.empty() || text.size() > maxDigits) {
        return false;
    }
    value = 0;
    for (const char c : text) {
        const int digit = HexDigitValue(c);
        if (digit < 0) {
            return false;
        }
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return true;
}

// Reads the text in double quotes that starts at text[pos] (the quote), with \\ and \" standing
// for one character; pos ends after the closing quote. False when it does not close.
bool ParseQuoted(std::string_view text, size_t& pos, std::string& result) {
    result.clear();
    // pos starts on the opening quote. A backslash escapes only a backslash or a quote; any other
    // backslash is kept, so "a\nb" yields four characters. On failure, result holds whatever was
    // read so far.
    for (++pos; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c == '"') {
            ++pos;
            return true;
        }
        if (c == '\\' && pos + 1 < text.size() && (text[pos + 1] == '\\' || text[pos + 1] == '"')) {
            ++pos;
        }
        result += text[pos];
    }
    return false;
}

// Reads the text form line by line; the lines are views of the text, which outlives the parser.
class TParser {
public:
    TParser(std::string_view text, const std::string& fileName)
        : FFileName(fileName) {
        if (text.substr(0, 3) == "\xEF\xBB\xBF") {
            text.remove_prefix(3);
        }
        // Splits at LF and drops one trailing CR, so LF and CRLF files both read. A final line
        // without a newline is kept, and a text ending in a newline adds no empty last line; the
        // min() covers find returning npos.
        while (!text.empty()) {
            const size_t end = std::min(text.find('\n'), text.size());
            std::string_view line = text.substr(0, end);
            if (!line.empty() && line.back() == '\r') {
                line.remove_suffix(1);
            }
            FLines.push_back(line);
            text.remove_prefix(std::min(end + 1, text.size()));
        }
    }

    TRegistryData Run() {
        TRegistryData data;
        size_t i = 0;
        // Leading blank lines are skipped; a text made only of blanks yields an empty registry.
        while (i < FLines.size() && Trimmed(FLines[i]).empty()) {
            ++i;
        }
        if (i == FLines.size()) {
            return data;
        }
        // The header is compared after trimming and must match case exactly.
        if (Trimmed(FLines[i]) != "REGEDIT4") {
            Fail(i, "the file does not begin with REGEDIT4");
        }
        // The key the values belong to; no key is made while its values are read, so it stays.
        TRegKey* key = nullptr;
        for (++i; i < FLines.size(); ++i) {
            const std::string_view line = Trimmed(FLines[i]);
            // Lines starting with ';' are comments.
            if (line.empty() || line[0] == ';') {
                continue;
            }
            if (line[0] == '[') {
                // Each key line makes its key at once, so a key with no values survives. A
                // repeated key line returns the same key, and the values of both sections merge.
                key = &data.CreateKey(KeyLine(i, line));
                continue;
            }
            if (line[0] != '@' && line[0] != '"') {
                Fail(i, "the line is neither a key nor a value");
            }
            if (key == nullptr) {
                Fail(i, "a value stands before the first key");
            }
            ValueLine(i, line, *key);
        }
        return data;
    }

private:
    // index counts from 0, so the message adds 1; FFileName is used only in these messages.
    [[noreturn]] void Fail(size_t index, const char* reason) const {
        throw ERegistryException(
            Format(SRegFileBadLine, FFileName.c_str(), static_cast<int>(index + 1), reason));
    }

    std::string KeyLine(size_t index, std::string_view line) const {
        // The line cannot be empty here, since it starts with '['. "[]" fails on the size check.
        if (line.back() != ']' || line.size() < 3) {
            Fail(index, "a key line must be a key path in square brackets");
        }
        const std::string path(line.substr(1, line.size() - 2));
        // A leading '-' is the file format's delete form, which this parser rejects.
        if (path[0] == '-') {
            Fail(index, "keys cannot be deleted here");
        }
        const std::vector<std::string> parts = Components(path);
        if (parts.empty() || !IsRootKeyName(parts[0])) {
            Fail(index, "the key path does not begin with a root key");
        }
        // The rejoined path has every doubled or trailing backslash removed.
        return Join(parts, parts.size());
    }

    // A value line; hexadecimal data may go on over lines that end in a backslash.
    void ValueLine(size_t& index, std::string_view line, TRegKey& key) const {
        std::string name;
        size_t pos = 0;
        // '@' names the default value, which is stored with an empty name.
        if (line[0] == '@') {
            pos = 1;
        } else if (!ParseQuoted(line, pos, name)) {
            Fail(index, "the value name has no closing quote");
        }
        while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) {
            ++pos;
        }
        if (pos >= line.size() || line[pos] != '=') {
            Fail(index, "the value name is not followed by =");
        }
        const std::string_view rest = Trimmed(line.substr(pos + 1));
        // The stored string gets a terminating NUL, and nothing but blanks may follow the closing
        // quote.
        if (!rest.empty() && rest[0] == '"') {
            std::string text;
            size_t end = 0;
            if (!ParseQuoted(rest, end, text) || !Trimmed(rest.substr(end)).empty()) {
                Fail(index, "the string value is not one text in double quotes");
            }
            key.SetValue(name, REG_SZ, text + '\0');
            return;
        }
        // "dword:3" gives 3, stored as bytes 03 00 00 00.
        if (StartsWithLower(rest, "dword:")) {
            std::uint32_t number = 0;
            if (!ParseHex(Trimmed(rest.substr(6)), 8, number)) {
                Fail(index, "a dword value needs 1 to 8 hexadecimal digits");
            }
            std::string bytes;
            for (int i = 0; i < 4; ++i) {
                bytes += static_cast<char>((number >> (8 * i)) & 0xFF);
            }
            key.SetValue(name, REG_DWORD, bytes);
            return;
        }
        std::uint32_t type = REG_BINARY;
        size_t colon = 0;
        // Colon is the index of ':' in rest: "hex(2):" gives close 5, type 2 and colon 6, while
        // "hex():" fails because the type text is empty.
        if (StartsWithLower(rest, "hex:")) {
            colon = 3;
        } else if (StartsWithLower(rest, "hex(")) {
            const size_t close = rest.find("):");
            if (close == std::string_view::npos || !ParseHex(rest.substr(4, close - 4), 8, type)) {
                Fail(index, "the value type in hex(...) is not a hexadecimal number");
            }
            colon = close + 1;
        } else {
            Fail(index, "the value is neither a string, a dword nor hexadecimal bytes");
        }
        // A backslash after the last byte of a line (blanks may follow it) joins the next line on.
        std::string list(rest.substr(colon + 1));
        // index is the caller's loop counter, so each joined line is also skipped by Run.
        // erase(last - 1) drops the backslash together with the blanks after it, and the next line
        // is appended raw because its items are trimmed later.
        for (;;) {
            size_t last = list.size();
            while (last > 0 && IsBlank(list[last - 1])) {
                --last;
            }
            if (last == 0 || list[last - 1] != '\\') {
                break;
            }
            list.erase(last - 1);
            if (index + 1 >= FLines.size()) {
                Fail(index, "the hexadecimal bytes go on past the end of the file");
            }
            list += FLines[++index];
        }
        std::string bytes;
        const std::string_view items = list;
        size_t start = 0;
        // Items are split at commas and trimmed, and empty ones are skipped, so a trailing comma
        // or a bare "hex:" is accepted. A single digit such as "1" reads as byte 0x01.
        while (start <= items.size()) {
            const size_t end = std::min(items.find(',', start), items.size());
            const std::string_view item = Trimmed(items.substr(start, end - start));
            std::uint32_t byte = 0;
            if (!item.empty()) {
                if (!ParseHex(item, 2, byte)) {
                    Fail(index, "hexadecimal bytes must be pairs of digits separated by commas");
                }
                bytes += static_cast<char>(byte);
            }
            start = end + 1;
        }
        key.SetValue(name, type, bytes);
    }

    std::string FFileName;
    // Views into the text given to the constructor; they stay valid only while that text lives.
    std::vector<std::string_view> FLines;
};

} // namespace

bool SameRegName(const std::string& A, const std::string& B) {
    return SameText(A, B);
}

bool IsRootKeyName(const std::string& Name) {
    return std::any_of(std::begin(kRoots), std::end(kRoots),
                       [&](const char* root) { return SameRegName(Name, root); });
}

TRegValue* TRegKey::FindValue(const std::string& Name) {
    const auto found = FIndex.find(UpperCase(Name));
    return found == FIndex.end() ? nullptr : &Values[found->second];
}

const TRegValue* TRegKey::FindValue(const std::string& Name) const {
    // The non-const lookup changes nothing, so the const_cast only shares its code.
    return const_cast<TRegKey*>(this)->FindValue(Name);
}

void TRegKey::SetValue(const std::string& Name, std::uint32_t Type, const std::string& Data) {
    // try_emplace records Values.size() only for a new name, and that is the position the
    // push_back fills. An existing value keeps its name's case. Adding can move Values, so
    // pointers from FindValue do not outlive it.
    const auto [found, added] = FIndex.try_emplace(UpperCase(Name), Values.size());
    if (added) {
        Values.push_back(TRegValue{Name, Type, Data});
        return;
    }
    TRegValue& value = Values[found->second];
    value.Type = Type;
    value.Data = Data;
}

bool TRegKey::DeleteValue(const std::string& Name) {
    const auto found = FIndex.find(UpperCase(Name));
    if (found == FIndex.end()) {
        return false;
    }
    const size_t position = found->second;
    FIndex.erase(found);
    // Erasing shifts the later values down by one, so each index entry above the position is
    // decremented: with A, B, C at 0, 1, 2, deleting B moves C's entry to 1.
    Values.erase(Values.begin() + static_cast<std::ptrdiff_t>(position));
    for (auto& entry : FIndex) {
        if (entry.second > position) {
            --entry.second;
        }
    }
    return true;
}

TRegKey* TRegistryData::FindKey(const std::string& Path) {
    // The path is not split or normalized here, so "HKEY_USERS\A\" does not find "HKEY_USERS\A".
    const auto found = FIndex.find(UpperCase(Path));
    return found == FIndex.end() ? nullptr : &FKeys[found->second];
}

const TRegKey* TRegistryData::FindKey(const std::string& Path) const {
    return const_cast<TRegistryData*>(this)->FindKey(Path);
}

// Each level below the root is looked up in turn; a level that does not exist yet is made below
// the one above it, with that key's spelling and its own name as given.
TRegKey& TRegistryData::CreateKey(const std::string& Path) {
    const std::vector<std::string> parts = Components(Path);
    const std::string root = parts.empty() ? std::string() : RootSpelling(parts[0]);
    // Fails for an empty path or a first part that names no root key.
    if (root.empty()) {
        throw ERegistryException(Format(SRegCreateFailed, Path.c_str()));
    }
    // The root key always exists; it is a key of its own only when it is named alone.
    if (parts.size() == 1) {
        // A root is stored as a key only when it is named alone; a deeper path does not make the
        // root key itself.
        return KeyOf(root);
    }
    std::string spelled = root;
    TRegKey* key = nullptr;
    // KeyOf returns an existing key with its stored spelling: with "HKEY_USERS\Abc" present,
    // "hkey_users\ABC\d" makes "HKEY_USERS\Abc\d". The path is copied into spelled because the
    // next KeyOf can move FKeys.
    for (size_t level = 1; level < parts.size(); ++level) {
        key = &KeyOf(spelled + "\\" + parts[level]);
        spelled = key->Path;
    }
    return *key;
}

TRegKey& TRegistryData::KeyOf(const std::string& Path) {
    // The position recorded is FKeys.size(), the slot emplace_back fills. The returned reference
    // lasts only until a key is added or deleted.
    const auto [found, added] = FIndex.try_emplace(UpperCase(Path), FKeys.size());
    if (added) {
        FKeys.emplace_back(Path);
    }
    return FKeys[found->second];
}

bool TRegistryData::DeleteKey(const std::string& Path) {
    const TRegKey* key = FindKey(Path);
    if (key == nullptr) {
        return false;
    }
    // The path is copied because remove_if moves keys, and key may then point at another one.
    const std::string path = key->Path;
    FKeys.erase(std::remove_if(FKeys.begin(), FKeys.end(),
                               [&](const TRegKey& k) {
                                   // Removes the key and its whole subtree: "HKEY_USERS\A" takes
                                   // "HKEY_USERS\A\B" with it, but not "HKEY_USERS\AB".
                                   return SameRegName(k.Path, path) || IsUnder(k.Path, path);
                               }),
                FKeys.end());
    // Removal shifts the positions of many keys, so the whole index is rebuilt.
    Reindex();
    return true;
}

void TRegistryData::Reindex() {
    FIndex.clear();
    for (size_t i = 0; i < FKeys.size(); ++i) {
        FIndex.emplace(UpperCase(FKeys[i].Path), i);
    }
}

std::vector<std::string> TRegistryData::SubKeyNames(const std::string& Path) const {
    std::vector<std::string> names;
    for (const TRegKey& key : FKeys) {
        // Only the first component below Path is taken, so a deeper key yields its ancestor's name
        // even when that ancestor was never made as a key. Names that differ only in case are
        // listed once.
        if (IsUnder(key.Path, Path)) {
            const std::string rest = key.Path.substr(Path.size() + 1);
            const std::string name = rest.substr(0, rest.find('\\'));
            if (std::none_of(names.begin(), names.end(),
                             [&](const std::string& n) { return SameRegName(n, name); })) {
                names.push_back(name);
            }
        }
    }
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
    return names;
}

TRegistryData TRegistryData::Parse(const std::string& Text, const std::string& FileName) {
    return TParser(Text, FileName).Run();
}

std::string TRegistryData::Serialize() const {
    std::vector<std::pair<std::string, const TRegKey*>> keys;
    keys.reserve(FKeys.size());
    for (const TRegKey& key : FKeys) {
        // The folded path is sorted so that TreeLess, which compares exact characters, ignores
        // case.
        keys.emplace_back(UpperCase(key.Path), &key);
    }
    std::sort(keys.begin(), keys.end(),
              [](const auto& a, const auto& b) { return TreeLess(a.first, b.first); });
    std::string text = "REGEDIT4\n";
    for (const auto& [folded, key] : keys) {
        // Every key is written, even one with no values, so empty keys survive a round trip;
        // values keep their insertion order.
        text += "\n[" + key->Path + "]\n";
        for (const TRegValue& value : key->Values) {
            text += FormatValue(value) + "\n";
        }
    }
    return text;
}
