#pragma once
// Plain 8-bit string helpers as the class library has them: trimming of the control characters
// and blank (codes 0 to 32), case changes of the letters a to z only, and comparisons that
// ignore the case of those letters.

#include <string>

// Removes every character of code 0 to 32 from both ends, from the start or from the end.
std::string Trim(const std::string& S);
std::string TrimLeft(const std::string& S);
std::string TrimRight(const std::string& S);

// Changes the letters a to z to A to Z (or back); every other byte stays as it is.
std::string UpperCase(const std::string& S);
std::string LowerCase(const std::string& S);

// Compares two texts byte for byte after upper-casing the letters a to z: less than zero, zero
// or greater than zero, as the first sorts before, with or after the second.
int CompareText(const std::string& S1, const std::string& S2);
// True when the texts are equal apart from the case of the letters a to z.
bool SameText(const std::string& S1, const std::string& S2);
// Compares byte for byte, letter case counting.
int CompareStr(const std::string& S1, const std::string& S2);

// The decimal text of a number.
std::string IntToStr(long long Value);

// The value of a hexadecimal digit (0 to 9, a to f, A to F); -1 for any other character.
int HexDigitValue(char C);
