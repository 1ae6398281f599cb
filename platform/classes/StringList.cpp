/*
 * Implements a list of strings, each paired with an object pointer that the list frees when made
 * with OwnsObjects. When Sorted, AddObject keeps the items in order through Find's binary search
 * under Compare's case rule, and positioned edits are refused. Name=value access, line text and
 * comma text all work on the same items. Files are read whole and split into lines by SetText.
 */
#include "platform/classes/StringList.h"

#include "platform/sysutils/Consts.h"
#include "platform/sysutils/Exceptions.h"
#include "platform/sysutils/FileUtils.h"
#include "platform/sysutils/SafeFile.h"
#include "platform/sysutils/StrUtils.h"

#include <algorithm>

namespace {

// Blanks, control characters, quotes and commas would split or end an item when SetCommaText reads
// it back, so such items are quoted.
bool NeedsQuotes(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](char c) {
        return static_cast<unsigned char>(c) <= 32 || c == '"' || c == ',';
    });
}

// Each quote inside is doubled: a"b becomes "a""b".
std::string Quoted(const std::string& s) {
    std::string result = "\"";
    for (const char c : s) {
        result += c;
        if (c == '"') {
            result += '"';
        }
    }
    return result + "\"";
}

bool IsSeparatorBlank(char c) {
    return c >= 1 && static_cast<unsigned char>(c) <= 32;
}

} // namespace

TStringList::TStringList(bool OwnsObjects)
    : FOwnsObjects(OwnsObjects) {}

TStringList::~TStringList() {
    Clear();
}

int TStringList::Compare(const std::string& A, const std::string& B) const {
    return FCaseSensitive ? CompareStr(A, B) : CompareText(A, B);
}

void TStringList::CheckIndex(int Index) const {
    if (Index < 0 || Index >= Count()) {
        throw EStringListError(Format(SListIndexError, Index));
    }
}

// Every object that leaves the list or is refused passes through here, so a list that does not own
// its objects never frees them.
void TStringList::Release(TObject* AObject) const {
    if (FOwnsObjects) {
        delete AObject; // the list owns what it holds
    }
}

const std::string& TStringList::Strings(int Index) const {
    CheckIndex(Index);
    return FItems[static_cast<size_t>(Index)].S;
}

void TStringList::SetStrings(int Index, const std::string& S) {
    if (FSorted) {
        throw EStringListError(SSortedListError);
    }
    CheckIndex(Index);
    FItems[static_cast<size_t>(Index)].S = S;
}

TObject* TStringList::Objects(int Index) const {
    CheckIndex(Index);
    return FItems[static_cast<size_t>(Index)].Object;
}

void TStringList::SetObjects(int Index, TObject* AObject) {
    CheckIndex(Index);
    TObject*& slot = FItems[static_cast<size_t>(Index)].Object;
    // Setting the object already held must not free it, or the slot would point to freed memory.
    if (slot != AObject) {
        Release(slot);
        slot = AObject;
    }
}

int TStringList::Add(const std::string& S) {
    return AddObject(S, nullptr);
}

int TStringList::AddObject(const std::string& S, TObject* AObject) {
    int index = Count();
    // A text that sorts after the last one, as each does when the list is filled from sorted
    // texts, goes to the end without a search.
    if (FSorted && (FItems.empty() || Compare(FItems.back().S, S) >= 0)) {
        // Find leaves index at the first item not less than S, so inserting there keeps the order:
        // adding "b" to "a","c" inserts at 1.
        if (Find(S, index)) {
            if (FDuplicates == TDuplicates::dupIgnore) {
                // The existing item is kept, and the offered object is released unless it is the
                // one already held.
                if (AObject != FItems[static_cast<size_t>(index)].Object) {
                    Release(AObject);
                }
                return index;
            }
            if (FDuplicates == TDuplicates::dupError) {
                // The object is released before throwing, since the caller has handed it over.
                Release(AObject);
                throw EStringListError(SDuplicateString);
            }
        }
    }
    // A duplicate that is neither ignored nor refused is inserted before its equal item.
    InsertItem(index, S, AObject);
    return index;
}

void TStringList::AddStrings(const TStringList& Strings) {
    const std::vector<TItem> items = Strings.FItems; // the same list may be added to itself
    for (const TItem& item : items) {
        // An owning list takes no objects from another list, since both lists would then free
        // them.
        AddObject(item.S, FOwnsObjects ? nullptr : item.Object);
    }
}

void TStringList::Insert(int Index, const std::string& S) {
    InsertObject(Index, S, nullptr);
}

void TStringList::InsertObject(int Index, const std::string& S, TObject* AObject) {
    if (FSorted) {
        throw EStringListError(SSortedListError);
    }
    if (Index < 0 || Index > Count()) {
        throw EStringListError(Format(SListIndexError, Index));
    }
    InsertItem(Index, S, AObject);
}

void TStringList::InsertItem(int Index, const std::string& S, TObject* AObject) {
    FItems.insert(FItems.begin() + Index, TItem{S, AObject});
}

void TStringList::Delete(int Index) {
    CheckIndex(Index);
    TObject* object = FItems[static_cast<size_t>(Index)].Object;
    FItems.erase(FItems.begin() + Index);
    Release(object);
}

void TStringList::Clear() {
    std::vector<TItem> items;
    // The list is emptied before any object is freed, so code run while the objects are freed sees
    // an empty list.
    items.swap(FItems);
    for (const TItem& item : items) {
        Release(item.Object);
    }
}

void TStringList::Assign(const TStringList& Source) {
    if (&Source == this) {
        return;
    }
    Clear();
    AddStrings(Source);
}

int TStringList::IndexOf(const std::string& S) const {
    // Sorted lists are searched by halving; others are scanned from the front, so the first match
    // wins.
    if (FSorted) {
        int index = 0;
        return Find(S, index) ? index : -1;
    }
    for (int i = 0; i < Count(); ++i) {
        if (Compare(FItems[static_cast<size_t>(i)].S, S) == 0) {
            return i;
        }
    }
    return -1;
}

int TStringList::IndexOfObject(const TObject* AObject) const {
    for (int i = 0; i < Count(); ++i) {
        if (FItems[static_cast<size_t>(i)].Object == AObject) {
            return i;
        }
    }
    return -1;
}

bool TStringList::Find(const std::string& S, int& Index) const {
    const auto it = std::lower_bound(
        FItems.begin(), FItems.end(), S,
        [this](const TItem& item, const std::string& value) { return Compare(item.S, value) < 0; });
    // Index is set even on a miss, to the place where S would go in order.
    Index = static_cast<int>(it - FItems.begin());
    return it != FItems.end() && Compare(it->S, S) == 0;
}

void TStringList::Sort() {
    // stable_sort keeps texts that compare equal, such as "a" and "A" without case, in their
    // present order.
    std::stable_sort(FItems.begin(), FItems.end(),
                     [this](const TItem& a, const TItem& b) { return Compare(a.S, b.S) < 0; });
}

void TStringList::SetSorted(bool Value) {
    if (Value && !FSorted) {
        Sort();
    }
    FSorted = Value;
}

void TStringList::SetCaseSensitive(bool Value) {
    if (Value != FCaseSensitive) {
        FCaseSensitive = Value;
        // The order depends on the case rule, so a sorted list is sorted again under the new rule.
        if (FSorted) {
            Sort();
        }
    }
}

std::string TStringList::Names(int Index) const {
    const std::string& s = Strings(Index);
    const size_t equal = s.find('=');
    // The first '=' splits: "a=b=c" gives the name "a" and the value "b=c"; a text without '=' has
    // an empty name.
    return equal == std::string::npos ? std::string() : s.substr(0, equal);
}

std::string TStringList::ValueFromIndex(int Index) const {
    const std::string& s = Strings(Index);
    const size_t equal = s.find('=');
    return equal == std::string::npos ? std::string() : s.substr(equal + 1);
}

int TStringList::IndexOfName(const std::string& Name) const {
    for (int i = 0; i < Count(); ++i) {
        const std::string& s = FItems[static_cast<size_t>(i)].S;
        const size_t equal = s.find('=');
        // Names compare under the list's case rule; items without '=' never match.
        if (equal != std::string::npos && Compare(s.substr(0, equal), Name) == 0) {
            return i;
        }
    }
    return -1;
}

std::string TStringList::Values(const std::string& Name) const {
    const int index = IndexOfName(Name);
    return index < 0 ? std::string() : ValueFromIndex(index);
}

void TStringList::SetValues(const std::string& Name, const std::string& Value) {
    const int index = IndexOfName(Name);
    // An empty value removes the pair instead of storing "Name=".
    if (Value.empty()) {
        if (index >= 0) {
            Delete(index);
        }
        return;
    }
    if (index < 0) {
        Add(Name + "=" + Value);
    } else if (FSorted) {
        Delete(index);
        Add(Name + "=" + Value);
    } else {
        FItems[static_cast<size_t>(index)].S = Name + "=" + Value;
    }
}

std::string TStringList::Text() const {
    std::string result;
    for (const TItem& item : FItems) {
        result += item.S;
        // Every item, the last one too, ends with CR LF: "a","b" gives "a\r\nb\r\n".
        result += "\r\n";
    }
    return result;
}

void TStringList::SetText(const std::string& Value) {
    Clear();
    // Text after the first zero byte is ignored.
    const size_t end = std::min(Value.find('\0'), Value.size());
    size_t i = 0;
    while (i < end) {
        size_t start = i;
        while (i < end && Value[i] != '\r' && Value[i] != '\n') {
            ++i;
        }
        Add(Value.substr(start, i - start));
        // CR LF, a lone CR and a lone LF each end one line, and a final line end adds no empty
        // item: "a\r\n\nb" gives "a", "", "b".
        if (i < end && Value[i] == '\r') {
            ++i;
        }
        if (i < end && Value[i] == '\n') {
            ++i;
        }
    }
}

std::string TStringList::CommaText() const {
    // A single empty item is written as "" so that it reads back as one item; an empty list gives
    // an empty string.
    if (Count() == 1 && FItems[0].S.empty()) {
        return "\"\"";
    }
    std::string result;
    for (size_t i = 0; i < FItems.size(); ++i) {
        if (i > 0) {
            result += ',';
        }
        result += NeedsQuotes(FItems[i].S) ? Quoted(FItems[i].S) : FItems[i].S;
    }
    return result;
}

void TStringList::SetCommaText(const std::string& Value) {
    Clear();
    const size_t end = std::min(Value.find('\0'), Value.size());
    size_t i = 0;
    auto skipBlanks = [&] {
        while (i < end && IsSeparatorBlank(Value[i])) {
            ++i;
        }
    };
    skipBlanks();
    while (i < end) {
        std::string item;
        // Inside quotes a doubled quote stands for one quote; the closing quote ends the item, and
        // without one the item runs to the end.
        if (Value[i] == '"') {
            for (++i; i < end; ++i) {
                if (Value[i] == '"') {
                    if (i + 1 < end && Value[i + 1] == '"') {
                        item += '"';
                        ++i;
                    } else {
                        ++i;
                        break;
                    }
                } else {
                    item += Value[i];
                }
            }
        } else {
            const size_t start = i;
            // An unquoted item ends at a blank or a comma, so "a b" reads as two items and "a,,b"
            // gives an empty middle item.
            while (i<end&& static_cast<unsigned char>(Value[i])> 32 && Value[i] != ',') {
                ++i;
            }
            item = Value.substr(start, i - start);
        }
        Add(item);
        skipBlanks();
        if (i < end && Value[i] == ',') {
            // A comma at the very end adds an empty last item: "a," gives "a" and "".
            if (i + 1 == end) {
                Add("");
            }
            ++i;
            skipBlanks();
        }
    }
}

void TStringList::LoadFromFile(const std::string& FileName) {
    std::string bytes;
    std::string reason;
    if (!ReadFileBytes(FileName, bytes, &reason)) {
        throw EFOpenError(Format(SFOpenErrorReason, FileName.c_str(), reason.c_str()));
    }
    SetText(bytes);
}

void TStringList::SaveToFile(const std::string& FileName) const {
    // The file is written from Text, so its lines end in CR LF.
    SafeWriteFile(FileName, Text());
}
