/*
 * Keeps, for each file name, what was found and told about the file in the state it last stood in;
 * In resets that record when the state differs, so NoteUnusable and Note report damage as new
 * again after the file changes.
 */
#include "catalogue/DamagedFiles.h"

TDamagedFiles::TState TDamagedFiles::StateOf(const std::string& FileName) {
    TFileStamp stamp;
    return GetPathStamp(FileName, stamp) ? TState(stamp) : std::nullopt;
}

bool TDamagedFiles::Unusable(const std::string& FileName, const TState& State) const {
    const auto found = FFiles.find(FileName);
    return found != FFiles.end() && found->second.State == State && found->second.Unusable;
}

TDamagedFiles::TFile& TDamagedFiles::In(const std::string& FileName, const TState& State) {
    TFile& file = FFiles[FileName];
    if (file.State != State) {
        file = TFile{State, false, {}};
    }
    return file;
}

void TDamagedFiles::Met(const std::string& FileName, const TState& State) {
    const auto found = FFiles.find(FileName);
    // A name never noted gets no entry, and a matching state keeps what was told.
    if (found != FFiles.end() && found->second.State != State) {
        FFiles.erase(found);
    }
}

bool TDamagedFiles::NoteUnusable(const std::string& FileName, const TState& State) {
    TFile& file = In(FileName, State);
    const bool told = file.Unusable;
    file.Unusable = true;
    return !told;
}

bool TDamagedFiles::Note(const std::string& FileName, const TState& State, const std::string& Key) {
    // insert's second is true only for a Key not yet in the set.
    return In(FileName, State).Told.insert(Key).second;
}
