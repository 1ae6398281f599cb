/*
 * Turns what the user types into literals for the tables' filter expressions: quoted text, and
 * numbers in full-stop notation.
 */
#include "catalogue/FilterText.h"

#include "platform/sysutils/FormatSettings.h"

std::string QuotedStr(const std::string& S) {
    std::string quoted = "'";
    for (const char c : S) {
        quoted += c;
        if (c == '\'') {
            quoted += '\'';
        }
    }
    return quoted + "'";
}

std::string FilterNumber(const std::string& Text) {
    const size_t first = Text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return std::string();
    }
    // A non-blank character exists here, so the last one is found: "  40,5 " gives "40,5".
    std::string number = Text.substr(first, Text.find_last_not_of(' ') - first + 1);
    for (char& c : number) {
        if (c == FormatSettings.DecimalSeparator) {
            c = '.';
        }
    }
    if (number[0] == '+') {
        number.erase(0, 1);
    }
    // digits steps over a leading minus, so "-.5" gives "-0.5"; a lone "+" is left empty and
    // returned as such.
    const size_t digits = !number.empty() && number[0] == '-' ? 1 : 0;
    if (number.size() > digits && number[digits] == '.') {
        number = number.substr(0, digits) + "0" + number.substr(digits);
    }
    return number;
}
