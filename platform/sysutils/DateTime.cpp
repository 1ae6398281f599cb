/*
 * Converts system time to TDateTime and writes a TDateTime's time of day. UnixToDateTime shifts by
 * the local UTC offset before scaling seconds to days. TimeToStr rounds to whole seconds, then
 * walks FormatSettings.LongTimeFormat one field or character at a time, reading it at each call.
 */
#include "platform/sysutils/DateTime.h"

#include "platform/sysutils/FormatSettings.h"
#include "platform/sysutils/StrUtils.h"

#include <cmath>

namespace {

// Days from 30 December 1899 to 1 January 1970.
constexpr double UnixEpoch = 25569.0;

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string Padded(int value, bool twoDigits) {
    std::string text = std::to_string(value);
    return twoDigits && text.size() < 2 ? "0" + text : text;
}

bool StartsWithText(const std::string& format, size_t at, const char* word) {
    const std::string w = word;
    // The size check keeps substr inside the string; callers pass an at that is below
    // format.size().
    return format.size() - at >= w.size() && SameText(format.substr(at, w.size()), w);
}

} // namespace

TDateTime UnixToDateTime(std::time_t Time) {
    std::tm local{};
    localtime_r(&Time, &local);
    // tm_gmtoff is the local offset from UTC in seconds at that moment, so the result is local:
    // Time 0 at UTC+1 gives 25569 + 3600/86400.
    const long long seconds = static_cast<long long>(Time) + local.tm_gmtoff;
    return UnixEpoch + static_cast<double>(seconds) / 86400.0;
}

std::string TimeToStr(TDateTime Time) {
    const double fraction = Time - std::floor(Time);
    long long total = std::llround(fraction * 86400.0);
    // Rounding can reach a full day, as with 23:59:59.6; that wraps to 0 rather than printing hour
    // 24.
    if (total >= 86400) {
        total = 0;
    }
    const int hour = static_cast<int>(total / 3600);
    const int minute = static_cast<int>(total / 60 % 60);
    const int second = static_cast<int>(total % 60);
    const std::string& format = FormatSettings.LongTimeFormat;
    // The 12-hour clock applies to every hour field as soon as a marker appears anywhere in the
    // format, before or after the hours.
    const bool twelveHour =
        format.find("am/pm") != std::string::npos || format.find("AM/PM") != std::string::npos ||
        format.find("a/p") != std::string::npos || format.find("A/P") != std::string::npos;
    std::string result;
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        const char lower = LowerAscii(c);
        // A doubled letter, in either case, is one field with zero padding: "hh" at 7 o'clock
        // gives "07".
        const bool twice = i + 1 < format.size() && LowerAscii(format[i + 1]) == lower;
        if (c == '"' || c == '\'') {
            const size_t close = format.find(c, i + 1);
            const size_t end = close == std::string::npos ? format.size() : close;
            // An unclosed quote copies the rest of the format. The index then lands past the end
            // and the loop stops.
            result.append(format, i + 1, end - i - 1);
            i = end + 1;
        } else if (lower == 'h' || lower == 'n' || lower == 's') {
            int value = lower == 'h' ? hour : (lower == 'n' ? minute : second);
            if (lower == 'h' && twelveHour) {
                // Hours 0 and 12 both show as 12, and 13 shows as 1.
                value = value % 12 == 0 ? 12 : value % 12;
            }
            result += Padded(value, twice);
            i += twice ? 2 : 1;
        } else if (StartsWithText(format, i, "am/pm")) {
            const std::string marker = hour < 12 ? "am" : "pm";
            // The marker's case follows its first letter: "am/pm" gives "pm", while "AM/PM" or
            // "Am/pm" gives "PM".
            result += c == 'a' ? marker : UpperCase(marker);
            i += 5;
        } else if (StartsWithText(format, i, "a/p")) {
            const char marker = hour < 12 ? 'a' : 'p';
            result += c == 'a' ? marker : static_cast<char>(marker - 'a' + 'A');
            i += 3;
        } else {
            result += c;
            ++i;
        }
    }
    return result;
}
