#pragma once
// Conversions between text and numbers as the class library makes them. Floating-point text uses
// the process-wide FormatSettings.DecimalSeparator in both directions.

#include <string>

// Text to a 32-bit integer: optional leading blanks, an optional sign, then decimal digits or "$"
// and hexadecimal digits, and nothing after them. A decimal value must lie within the 32-bit
// range; a hexadecimal one may use all 32 bits ("$FFFFFFFF" is -1).
// StrToInt fails with EConvertError "'%s' is not a valid integer value".
int StrToInt(const std::string& S);
int StrToIntDef(const std::string& S, int Default);
bool TryStrToInt(const std::string& S, int& Value);

// Text to a double: optional blanks (the space character only) at both ends; an optional sign;
// decimal digits, optionally the decimal separator and more digits (at least one digit or the
// separator); optionally "E" or "e", an optional sign and any number of digits (none means 0).
// Nothing else may stand in the text; a value beyond the double range fails, one too small for it
// becomes zero. StrToFloat fails with EConvertError "'%s' is not a valid floating point value".
double StrToFloat(const std::string& S);
double StrToFloatDef(const std::string& S, double Default);
bool TryStrToFloat(const std::string& S, double& Value);

enum class TFloatFormat { ffGeneral, ffFixed };

// A double as text, rounded half away from zero on its decimal digits.
//   ffFixed: Digits decimals after the separator (0 to 18), at least one digit before it, no
//            thousands separator; the value is first rounded to Precision significant digits
//            (at most 15). A value with more than Precision digits before the separator is
//            written as with ffGeneral.
//   ffGeneral: the shortest text of at most Precision significant digits; scientific ("1.5E-7",
//            "1E20") when the value is below 0.00001 or has more than Precision digits before
//            the separator, with an exponent of at least Digits digits.
// A value that rounds to zero is written without a sign; NaN and the infinities as "NAN", "INF"
// and "-INF".
std::string FloatToStrF(double Value, TFloatFormat Format, int Precision, int Digits);

// FloatToStrF(Value, ffGeneral, 15, 0).
std::string FloatToStr(double Value);

// FloatToStrF(Value, ffFixed, 15, Digits): the "n decimals" of the programs' texts.
std::string FloatToStrFixed(double Value, int Digits);
