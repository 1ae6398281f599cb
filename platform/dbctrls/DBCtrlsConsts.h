#pragma once
// The data-aware controls' texts, word for word: the navigator's button hints.

inline constexpr const char* SFirstRecord = "First record";
inline constexpr const char* SPriorRecord = "Prior record";
inline constexpr const char* SNextRecord = "Next record";
inline constexpr const char* SLastRecord = "Last record";
