#pragma once
// TDamagedFiles: the table files the catalogue has found damaged, each with the state it stood in
// then and the damages already told to the user in that state. A file met in another state is
// no longer known as damaged: what was told once is told again only after the file has changed
// and is still damaged.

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

    // Whether FileName was found damaged when it stood in State.
    bool Damaged(const std::string& FileName, const TState& State) const;
    // Notes that FileName, standing in State, has the damage Key; true when that damage is new
    // in that state (the caller tells it now), false when it has been told.
    bool Note(const std::string& FileName, const TState& State, const std::string& Key);
    // Forgets what was found of FileName.
    void Forget(const std::string& FileName) { FFiles.erase(FileName); }

private:
    struct TFile {
        TState State;
        std::set<std::string> Told;
    };
    std::map<std::string, TFile> FFiles;
};
