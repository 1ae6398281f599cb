#pragma once
// TStringList: an ordered list of 8-bit strings, each with an optional object, as the class
// library has it: sorted or in insertion order, with a duplicates rule for sorted lists, lookups
// that ignore the case of the letters a to z unless CaseSensitive, name=value lines, comma text,
// line text, and files of CR LF lines. With OwnsObjects the list frees the objects it holds when
// they are deleted, replaced or cleared, and with itself.

#include "platform/classes/Object.h"

#include <memory>
#include <string>
#include <vector>

enum class TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList : public TObject {
public:
    TStringList() = default;
    explicit TStringList(bool OwnsObjects);
    ~TStringList() override;
    TStringList(const TStringList&) = delete;
    TStringList& operator=(const TStringList&) = delete;

    int Count() const { return static_cast<int>(FItems.size()); }
    // Index outside 0 .. Count() - 1: EStringListError "List index out of bounds (%d)".
    const std::string& Strings(int Index) const;
    const std::string& operator[](int Index) const { return Strings(Index); }
    // Not on a sorted list: EStringListError "Operation not allowed on sorted list".
    void SetStrings(int Index, const std::string& S);
    TObject* Objects(int Index) const;
    // Frees the object it replaces when the list owns its objects.
    void SetObjects(int Index, TObject* AObject);

    // Appends S, or on a sorted list inserts it at its place; returns its index. On a sorted list
    // a text already present (compared as the list compares) is not added again under dupIgnore
    // (the index of the present one is returned, and an object given to an owning list is freed)
    // and fails with EStringListError "String list does not allow duplicates" under dupError.
    int Add(const std::string& S);
    int AddObject(const std::string& S, TObject* AObject);
    // Adds every line of another list, with its object unless this list owns its objects.
    void AddStrings(const TStringList& Strings);
    // Not on a sorted list. Index may be Count() to append.
    void Insert(int Index, const std::string& S);
    void InsertObject(int Index, const std::string& S, TObject* AObject);
    void Delete(int Index);
    void Clear();
    // Replaces the content with a copy of Source's lines (and their objects unless this list
    // owns its objects), keeping this list's sorting and duplicates rules.
    void Assign(const TStringList& Source);

    // The first index of S, or -1; a sorted list searches by halves.
    int IndexOf(const std::string& S) const;
    int IndexOfObject(const TObject* AObject) const;
    // On a sorted list: true when S is present; Index is its first position, or where it would
    // be inserted.
    bool Find(const std::string& S, int& Index) const;
    void Sort();

    bool Sorted() const { return FSorted; }
    void SetSorted(bool Value);
    TDuplicates Duplicates() const { return FDuplicates; }
    void SetDuplicates(TDuplicates Value) { FDuplicates = Value; }
    bool CaseSensitive() const { return FCaseSensitive; }
    void SetCaseSensitive(bool Value);

    // Name=value lines: the name is the text before the first "=", the value the text after it.
    std::string Names(int Index) const;
    std::string ValueFromIndex(int Index) const;
    // The index of the first line whose name equals Name (compared as the list compares), or -1.
    int IndexOfName(const std::string& Name) const;
    // The value of the first line named Name; empty when none is.
    std::string Values(const std::string& Name) const;
    // Replaces the value of the line named Name, adds such a line, or with an empty value
    // deletes it.
    void SetValues(const std::string& Name, const std::string& Value);

    // Every line followed by CR LF.
    std::string Text() const;
    // Replaces the lines: a line ends at CR LF, a lone CR or a lone LF; a break at the very end
    // adds no empty line; a NUL byte ends the text.
    void SetText(const std::string& Value);

    // The lines joined with commas; a line holding a character of code 0 to 32, a double quote
    // or a comma is written in double quotes with its double quotes doubled. A list of one empty
    // line is written "" so that it reads back as one line.
    std::string CommaText() const;
    // Replaces the lines with those of a comma text: items are separated by commas or by
    // characters of code 1 to 32; an item in double quotes may hold them, with "" for one quote.
    void SetCommaText(const std::string& Value);

    // Reads the lines of an 8-bit text file as SetText does. Fails with EFOpenError
    // "Cannot open file %s: reason", also for what is no regular file (a pipe is not waited on).
    void LoadFromFile(const std::string& FileName);
    // Writes Text() as the whole file, replacing it in one step. Fails with EFCreateError
    // "Cannot create file %s" or EWriteError, leaving an existing file untouched.
    void SaveToFile(const std::string& FileName) const;

private:
    struct TItem {
        std::string S;
        TObject* Object = nullptr;
    };

    int Compare(const std::string& A, const std::string& B) const;
    void CheckIndex(int Index) const;
    void InsertItem(int Index, const std::string& S, TObject* AObject);
    void Release(TObject* AObject) const;

    std::vector<TItem> FItems;
    bool FSorted = false;
    TDuplicates FDuplicates = TDuplicates::dupIgnore;
    bool FCaseSensitive = false;
    bool FOwnsObjects = false;
};
