#pragma once
// The dataset framework's shared vocabulary: dataset states, the notices a dataset sends to its
// data sources and links, the cursor requests a dataset answers, record buffers, bookmarks and the
// event types of datasets and data sources.

#include "platform/sysutils/Exceptions.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

class TDataSet;
class TDataSource;
class TField;
class TFieldDataLink;

enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };

// True in the states in which field values may be written.
inline bool IsEditMode(TDataSetState State) {
    return State == dsEdit || State == dsInsert;
}

// What a dataset tells its data sources, and they their data links.
enum TDataEvent {
    deFieldChange,     // the value of one field changed
    deRecordChange,    // the active record changed as a whole (edit began)
    deDataSetChange,   // the records or the position changed
    deDataSetScroll,   // the cursor moved
    deLayoutChange,    // the fields changed (order, visibility, labels)
    deUpdateRecord,    // controls are to write their pending values into the fields
    deUpdateState,     // the dataset's state changed
    deCheckBrowseMode, // the dataset is about to leave the record or the edit state
};

// A step of the cursor, as the framework asks a dataset for a record.
enum TGetMode { gmCurrent, gmNext, gmPrior };
enum TGetResult { grOK, grBOF, grEOF, grError };

// What a record buffer shows: an ordinary record, the place before the first or after the last
// record, or a record being inserted.
enum TBookmarkFlag : std::uint8_t { bfCurrent, bfBOF, bfEOF, bfInserted };

// Options of TDataSet::Resync, combined with |.
enum TResyncOption : unsigned { rmExact = 1u, rmCenter = 2u };
using TResyncMode = unsigned;

// What a dataset's error event decides about a failed edit, post or delete.
enum TDataAction { daFail, daRetry };

enum TFieldType { ftUnknown, ftString };

// A record buffer, as a dataset allocates it and the framework hands it back.
using TRecordBuffer = std::byte*;

// A bookmark: the dataset's own bytes naming a record; empty means no bookmark.
using TBookmark = std::vector<std::byte>;

using TDataSetNotifyEvent = std::function<void(TDataSet* DataSet)>;
using TDataSetErrorEvent =
    std::function<void(TDataSet* DataSet, EDatabaseError& E, TDataAction& Action)>;
using TFilterRecordEvent = std::function<void(TDataSet* DataSet, bool& Accept)>;
using TDataChangeEvent = std::function<void(TDataSource* Sender, TField* Field)>;
using TDataSourceNotifyEvent = std::function<void(TDataSource* Sender)>;
using TFieldDataLinkEvent = std::function<void(TFieldDataLink* Sender)>;
