#pragma once
// Points in time as the class library counts them: TDateTime is the number of days since
// 30 December 1899, local time, the fraction being the time of day.

#include <ctime>
#include <string>

using TDateTime = double;

// A moment of the system clock as local TDateTime.
TDateTime UnixToDateTime(std::time_t Time);

// The time of day of a moment, written with FormatSettings.LongTimeFormat: "h"/"hh" hours,
// "n"/"nn" minutes, "s"/"ss" seconds (two letters pad with a zero), "am/pm" or "a/p" for a
// 12-hour clock with that marker (in the case written), text in double or single quotes as it
// stands; every other character is copied.
std::string TimeToStr(TDateTime Time);
