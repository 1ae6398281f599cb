#pragma once
// The message templates of the class library, word for word, in one place. Each is a printf
// format for Format(); callers raise them with the matching exception class of Exceptions.h.

// Lists and strings.
inline constexpr const char* SListIndexError = "List index out of bounds (%d)";
inline constexpr const char* SDuplicateString = "String list does not allow duplicates";
inline constexpr const char* SSortedListError = "Operation not allowed on sorted list";

// Number conversion.
inline constexpr const char* SInvalidInteger = "'%s' is not a valid integer value";
inline constexpr const char* SInvalidFloat = "'%s' is not a valid floating point value";
inline constexpr const char* SInvalidOp = "Invalid floating point operation";

// Streams and files.
inline constexpr const char* SFOpenError = "Cannot open file %s";
inline constexpr const char* SFCreateError = "Cannot create file %s";
inline constexpr const char* SReadError = "Stream read error";
inline constexpr const char* SWriteError = "Stream write error";
// A file that cannot be made, with the system's reason (our own wording).
inline constexpr const char* SFCreateErrorReason = "Cannot create file %s: %s";
// A file that cannot be opened for reading, with the reason (our own wording).
inline constexpr const char* SFOpenErrorReason = "Cannot open file %s: %s";

// Input and output of text files, by the operating system's error.
inline constexpr const char* SFileNotFound = "File not found";
inline constexpr const char* SInvalidFilename = "Invalid filename";
inline constexpr const char* SAccessDenied = "File access denied";
inline constexpr const char* STooManyOpenFiles = "Too many open files";
inline constexpr const char* SInOutError = "I/O error %d";

// Components.
inline constexpr const char* SDuplicateName = "A component named %s already exists";

// The text tokenizer.
inline constexpr const char* SParseError = "%s on line %d";
inline constexpr const char* SInvalidString = "Invalid string constant";
inline constexpr const char* SLineTooLong = "Line too long";

// The dataset framework.
inline constexpr const char* SFieldNotFound = "Field '%s' not found";
inline constexpr const char* SFieldNameMissing = "Field name missing";

// The registry.
inline constexpr const char* SRegCreateFailed = "Failed to create key %s";
inline constexpr const char* SRegGetDataFailed = "Failed to get data for '%s'";
inline constexpr const char* SRegSetDataFailed = "Failed to set data for '%s'";
inline constexpr const char* SInvalidRegType = "Invalid data type for '%s'";

// The registry file that stands in for the system's registry (our own wording).
inline constexpr const char* SRegFileUnreadable = "The registry file %s cannot be read: %s";
inline constexpr const char* SRegFileBadLine = "The registry file %s is damaged at line %d: %s";
inline constexpr const char* SRegFileNotSaved = "The registry file %s cannot be saved: %s";
