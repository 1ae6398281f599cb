/*
 * Defines the one FormatSettings instance, and the scope object that swaps its decimal separator
 * and restores it.
 */
#include "platform/sysutils/FormatSettings.h"

TFormatSettings FormatSettings;

TDecimalSeparatorScope::TDecimalSeparatorScope(char separator)
    : FSaved(FormatSettings.DecimalSeparator) {
    FormatSettings.DecimalSeparator = separator;
}

TDecimalSeparatorScope::~TDecimalSeparatorScope() {
    FormatSettings.DecimalSeparator = FSaved;
}
