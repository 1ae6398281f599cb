#include "catalogue/DamagedFiles.h"

TDamagedFiles::TState TDamagedFiles::StateOf(const std::string& FileName) {
    TFileStamp stamp;
    return GetPathStamp(FileName, stamp) ? TState(stamp) : std::nullopt;
}

bool TDamagedFiles::Damaged(const std::string& FileName, const TState& State) const {
    const auto found = FFiles.find(FileName);
    return found != FFiles.end() && found->second.State == State;
}

bool TDamagedFiles::Note(const std::string& FileName, const TState& State, const std::string& Key) {
    TFile& file = FFiles[FileName];
    if (file.State != State) {
        file.State = State;
        file.Told.clear();
    }
    return file.Told.insert(Key).second;
}
