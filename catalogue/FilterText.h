#pragma once
// How the catalogue writes values into the filters of its tables: a text between single quotes
// with every single quote inside it doubled, so that it stays one string of the filter language
// whatever it holds; a number in the tables' own notation.

#include <string>

// The text between single quotes, each single quote inside doubled: O'B gives 'O''B'.
std::string QuotedStr(const std::string& S);

// A number the user typed (with the user's decimal separator, read by StrToFloat) as the filter
// and the tables write it: a full stop for the decimal separator, no plus sign, a digit before a
// leading separator and no blanks around it. "40,5" gives "40.5" under a comma separator, "+.5"
// gives "0.5".
std::string FilterNumber(const std::string& Text);
