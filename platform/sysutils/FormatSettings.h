#pragma once
// The process-wide number and time formats that the user's regional settings give.

#include <string>

struct TFormatSettings {
    char DecimalSeparator = '.';
    char ThousandSeparator = ',';
    std::string LongTimeFormat = "hh:nn:ss";
};

// The one instance; tests set DecimalSeparator to ',' to cover those regions.
extern TFormatSettings FormatSettings;

// Sets the decimal separator for the lifetime of the object and restores the old one after,
// also when an exception leaves the scope.
class TDecimalSeparatorScope {
public:
    explicit TDecimalSeparatorScope(char separator);
    ~TDecimalSeparatorScope();
    TDecimalSeparatorScope(const TDecimalSeparatorScope&) = delete;
    TDecimalSeparatorScope& operator=(const TDecimalSeparatorScope&) = delete;

private:
    char FSaved;
};
