#pragma once
// TDamagedFiles: the table files the catalogue has found damaged, each with the state it stood in
// then, whether it was of no use at all, and the damages already told to the user in that state.
// A file met in another state is no longer known as damaged: what was told once is told again
// only after the file has changed and is still damaged.

#include "texttable/TableText.h"

#include <map>
#include <optional>
#include <set>
#include <string>

class TDamagedFiles {
public:
    // What stands at a file's name: its stamp (a folder's too), or nothing when nothing can be
    // looked at there.
    using TState = std::optional<TFileStamp>;
    static TState StateOf(const std::string& FileName);

    // Whether FileName was found of no use to any record (a missing column, unreadable) when it
    // stood in State.
    bool Unusable(const std::string& FileName, const TState& State) const;
    // Notes that FileName, standing in State, is of no use to any record; true when that is new
    // in that state (the caller tells it now), false when it has been told.
    bool NoteUnusable(const std::string& FileName, const TState& State);
    // Notes that FileName was read in State: what was known of it in another state is forgotten,
    // so that it is told again when it is damaged again, even as it was before.
    void Met(const std::string& FileName, const TState& State);
    // Notes that FileName, standing in State, has the damage Key (one damaged line, say), which
    // leaves the rest of the file in use; true when that damage is new in that state (the caller
    // tells it now), false when it has been told.
    bool Note(const std::string& FileName, const TState& State, const std::string& Key);

private:
    struct TFile {
        TState State;
        bool Unusable = false;
        std::set<std::string> Told;
    };
    // What is known of FileName in State: nothing when it was last met in another state.
    TFile& In(const std::string& FileName, const TState& State);

    std::map<std::string, TFile> FFiles;
};
