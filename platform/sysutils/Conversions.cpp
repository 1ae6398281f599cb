/*
 * Turns text into integers and doubles, and doubles into text. Parsing scans the text by hand for
 * the accepted shape, then either computes the value itself (integers) or hands a normalized
 * string to std::from_chars (doubles). Formatting goes through TDecimal: MakeDecimal takes a
 * double's decimal digits from printf and rounds them, then FormatGeneral or FormatFixed lays them
 * out. Both directions read FormatSettings.DecimalSeparator at call time.
 */
#include "platform/sysutils/Conversions.h"

#include "platform/sysutils/Consts.h"
#include "platform/sysutils/Exceptions.h"
#include "platform/sysutils/FormatSettings.h"
#include "platform/sysutils/StrUtils.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The decimal digits of a value: value = 0.Digits * 10^Exponent, no trailing zeros; zero has no
// digits.
struct TDecimal {
    bool Negative = false;
    std::string Digits;
    // Example: 1234.5 is Digits "12345" with Exponent 4, and 0.00015 is Digits "15" with Exponent
    // -3.
    int Exponent = 0;
};

// Rounds the digit string half away from zero so that Keep digits remain (Keep may be 0 or
// negative, leaving nothing or a carried "1").
void RoundDigits(TDecimal& d, int Keep) {
    if (Keep >= static_cast<int>(d.Digits.size())) {
        return;
    }
    if (Keep < 0) {
        d.Digits.clear();
        return;
    }
    // Only the first dropped digit decides the rounding: "12349" kept to 3 gives "123", and "1235"
    // kept to 3 gives "124".
    const bool up = d.Digits[static_cast<size_t>(Keep)] >= '5';
    d.Digits.resize(static_cast<size_t>(Keep));
    if (up) {
        // The carry turns trailing 9s into 0s. If it runs past the first digit, a "1" is prepended
        // and the exponent grows: "995" with Exponent 0 (0.995) kept to 2 becomes "1" with
        // Exponent 1.
        int i = Keep - 1;
        while (i >= 0 && d.Digits[static_cast<size_t>(i)] == '9') {
            d.Digits[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.Digits[static_cast<size_t>(i)];
        } else {
            d.Digits.insert(d.Digits.begin(), '1');
            ++d.Exponent;
        }
    }
    // Stripping trailing zeros keeps the TDecimal form, so Digits.size() stays the count of
    // significant digits that the formatters measure.
    while (!d.Digits.empty() && d.Digits.back() == '0') {
        d.Digits.pop_back();
    }
}

// A finite value's digits, rounded half away from zero to Precision significant digits (at most
// 15, the digits a double holds).
TDecimal MakeDecimal(double Value, int Precision) {
    TDecimal d;
    d.Negative = std::signbit(Value);
    if (Value == 0) {
        return d;
    }
    char buffer[64];
    // "%.16e" gives 17 significant digits, one before the point and 16 after, before any rounding
    // to at most 15.
    std::snprintf(buffer, sizeof buffer, "%.16e", std::fabs(Value));
    // buffer: "d.dddddddddddddddde[+-]xx"
    d.Digits.push_back(buffer[0]);
    d.Digits.append(buffer + 2, 16);
    // The exponent field starts after the 'e' at offset 18. Adding 1 moves from d.ddd form to
    // 0.ddd form: 1.5 prints as "1.5000000000000000e+00" and becomes Digits "15" with Exponent 1.
    d.Exponent = std::atoi(buffer + 19) + 1;
    while (!d.Digits.empty() && d.Digits.back() == '0') {
        d.Digits.pop_back();
    }
    RoundDigits(d, Precision < 1 ? 1 : (Precision > 15 ? 15 : Precision));
    return d;
}

std::string Special(double Value) {
    if (std::isnan(Value)) {
        return "NAN";
    }
    return Value < 0 ? "-INF" : "INF";
}

std::string FormatGeneral(TDecimal d, int Precision, int Digits) {
    if (d.Digits.empty()) {
        return "0";
    }
    const char sep = FormatSettings.DecimalSeparator;
    std::string result = d.Negative ? "-" : "";
    const int length = static_cast<int>(d.Digits.size());
    // Scientific form is used when the point would fall more than Precision digits after the first
    // digit, or when more than four zeros would stand between the separator and the digits. For
    // example, 1E20 has Exponent 21, which is above 15, and 0.000001 has Exponent -5.
    if (d.Exponent > Precision || d.Exponent < -4) {
        result += d.Digits[0];
        if (length > 1) {
            result += sep;
            result.append(d.Digits, 1);
        }
        // Exponent - 1 is the power of ten for the d.ddd form. Digits pads its magnitude with
        // leading zeros: 1.5E-7 with Digits 2 gives "1.5E-07". A positive exponent gets no '+'.
        const int exponent = d.Exponent - 1;
        std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
        while (static_cast<int>(digits.size()) < Digits) {
            digits.insert(digits.begin(), '0');
        }
        result += 'E';
        if (exponent < 0) {
            result += '-';
        }
        return result + digits;
    }
    // Zeros go after the separator: Exponent -2 with Digits "15" gives "0.0015".
    if (d.Exponent <= 0) {
        result += '0';
        result += sep;
        result.append(static_cast<size_t>(-d.Exponent), '0');
        return result + d.Digits;
    }
    // A whole number has its digits padded with zeros up to Exponent: "12" with Exponent 4 gives
    // "1200".
    if (length <= d.Exponent) {
        return result + d.Digits + std::string(static_cast<size_t>(d.Exponent - length), '0');
    }
    result.append(d.Digits, 0, static_cast<size_t>(d.Exponent));
    result += sep;
    return result + d.Digits.substr(static_cast<size_t>(d.Exponent));
}

std::string FormatFixed(TDecimal d, int Digits) {
    // Exponent digits stand before the separator, so Exponent + Digits digits remain. For example,
    // 0.6 with Digits 0 rounds to "1", and 0.004 (Exponent -2) with Digits 2 keeps no digits.
    RoundDigits(d, d.Exponent + Digits);
    // The sign is written only while digits remain, so a value that rounds to zero prints without
    // a minus.
    std::string result = d.Digits.empty() || !d.Negative ? "" : "-";
    const int length = static_cast<int>(d.Digits.size());
    auto digitAt = [&](int i) {
        return i >= 0 && i < length ? d.Digits[static_cast<size_t>(i)] : '0';
    };
    if (d.Exponent <= 0 || d.Digits.empty()) {
        result += '0';
    } else {
        for (int i = 0; i < d.Exponent; ++i) {
            result += digitAt(i);
        }
    }
    if (Digits > 0) {
        result += FormatSettings.DecimalSeparator;
        // Decimal i sits at digit Exponent + i. A negative Exponent indexes before the string,
        // where digitAt yields zeros: 0.015 with Digits 3 gives "0.015".
        const int start = d.Digits.empty() ? 0 : d.Exponent;
        for (int i = 0; i < Digits; ++i) {
            result += d.Digits.empty() ? '0' : digitAt(start + i);
        }
    }
    return result;
}

} // namespace

bool TryStrToInt(const std::string& S, int& Value) {
    size_t i = 0;
    while (i < S.size() && S[i] == ' ') {
        ++i;
    }
    bool negative = false;
    if (i < S.size() && (S[i] == '+' || S[i] == '-')) {
        negative = S[i] == '-';
        ++i;
    }
    // The magnitude is held in 64 bits so that the check after each digit catches the step past
    // the 32-bit limit before anything wraps.
    std::uint64_t magnitude = 0;
    size_t digits = 0;
    if (i < S.size() && S[i] == '$') {
        ++i;
        for (; i < S.size() && HexDigitValue(S[i]) >= 0; ++i, ++digits) {
            magnitude = magnitude * 16 + static_cast<std::uint64_t>(HexDigitValue(S[i]));
            if (magnitude > 0xFFFFFFFFull) {
                return false;
            }
        }
        // At least one digit is needed and nothing may follow, not even blanks: "$" and "12 " both
        // fail.
        if (digits == 0 || i != S.size()) {
            return false;
        }
        auto bits = static_cast<std::uint32_t>(magnitude);
        if (negative) {
            // The magnitude is negated in unsigned 32-bit arithmetic and then reinterpreted, so
            // "-$1" also gives -1.
            bits = 0u - bits;
        }
        Value = static_cast<int>(static_cast<std::int32_t>(bits));
        return true;
    }
    for (; i < S.size() && IsDigit(S[i]); ++i, ++digits) {
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(S[i] - '0');
        // The loop allows 2147483648 so that "-2147483648" parses; the check after the loop
        // rejects that magnitude without a minus.
        if (magnitude > 0x80000000ull) {
            return false;
        }
    }
    if (digits == 0 || i != S.size() || (!negative && magnitude > 0x7FFFFFFFull)) {
        return false;
    }
    Value = negative ? static_cast<int>(-static_cast<std::int64_t>(magnitude))
                     : static_cast<int>(magnitude);
    return true;
}

int StrToInt(const std::string& S) {
    int value = 0;
    if (!TryStrToInt(S, value)) {
        throw EConvertError(Format(SInvalidInteger, S.c_str()));
    }
    return value;
}

int StrToIntDef(const std::string& S, int Default) {
    int value = 0;
    return TryStrToInt(S, value) ? value : Default;
}

bool TryStrToFloat(const std::string& S, double& Value) {
    const char sep = FormatSettings.DecimalSeparator;
    size_t i = 0;
    const size_t n = S.size();
    while (i < n && S[i] == ' ') {
        ++i;
    }
    bool negative = false;
    if (i < n && (S[i] == '+' || S[i] == '-')) {
        negative = S[i] == '-';
        ++i;
    }
    std::string whole;
    std::string fraction;
    bool separator = false;
    for (; i < n && IsDigit(S[i]); ++i) {
        whole += S[i];
    }
    if (i < n && S[i] == sep) {
        separator = true;
        for (++i; i < n && IsDigit(S[i]); ++i) {
            fraction += S[i];
        }
    }
    // A lone separator passes and reads as 0; empty text or a lone sign fails.
    if (whole.empty() && fraction.empty() && !separator) {
        return false;
    }
    long long exponent = 0;
    if (i < n && (S[i] == 'E' || S[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (S[i] == '+' || S[i] == '-')) {
            negativeExponent = S[i] == '-';
            ++i;
        }
        for (; i < n && IsDigit(S[i]); ++i) {
            // Digits past the cap are still consumed but no longer added, which keeps a long run
            // of exponent digits from overflowing the long long.
            if (exponent < 100000) {
                exponent = exponent * 10 + (S[i] - '0');
            }
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }
    while (i < n && S[i] == ' ') {
        ++i;
    }
    if (i != n) {
        return false;
    }
    // The parts are rebuilt with '.', and empty parts become 0, so from_chars never sees the local
    // separator: "-,5" with a comma separator becomes "0.5e0", and the sign is applied afterwards.
    const std::string text = (whole.empty() ? "0" : whole) + "." +
                             (fraction.empty() ? "0" : fraction) + "e" + std::to_string(exponent);
    double result = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    if (error == std::errc::result_out_of_range) {
        // Beyond the range: too large fails, too small is zero. The magnitude's decimal exponent
        // tells which.
        const size_t leading = whole.find_first_not_of('0');
        // The decimal exponent of the leading nonzero digit decides the outcome. "1e400" gives
        // 401, which fails. For "0.0001e-400", the first nonzero fraction digit is at index 3,
        // giving -403, so the result is zero.
        long long magnitude = exponent;
        if (leading != std::string::npos) {
            magnitude += static_cast<long long>(whole.size() - leading);
        } else {
            const size_t first = fraction.find_first_not_of('0');
            magnitude -= first == std::string::npos ? 0 : static_cast<long long>(first);
        }
        if (magnitude > 0) {
            return false;
        }
        result = 0;
    } else if (error != std::errc() || end != text.data() + text.size()) {
        return false;
    }
    Value = negative ? -result : result;
    return true;
}

double StrToFloat(const std::string& S) {
    double value = 0;
    if (!TryStrToFloat(S, value)) {
        throw EConvertError(Format(SInvalidFloat, S.c_str()));
    }
    return value;
}

double StrToFloatDef(const std::string& S, double Default) {
    double value = 0;
    return TryStrToFloat(S, value) ? value : Default;
}

// NaN and the infinities have no digits, so they bypass TDecimal.
std::string FloatToStrF(double Value, TFloatFormat Format, int Precision, int Digits) {
    if (!std::isfinite(Value)) {
        return Special(Value);
    }
    if (Precision < 1) {
        Precision = 1;
    } else if (Precision > 15) {
        Precision = 15;
    }
    const TDecimal d = MakeDecimal(Value, Precision);
    if (Format == TFloatFormat::ffFixed) {
        // A value with more integer digits than Precision cannot be written fixed, so it takes the
        // general form without exponent padding: 1e20 gives "1E20".
        if (d.Exponent > Precision) {
            return FormatGeneral(d, Precision, 0);
        }
        return FormatFixed(d, Digits < 0 ? 0 : (Digits > 18 ? 18 : Digits));
    }
    return FormatGeneral(d, Precision, Digits < 0 ? 0 : (Digits > 4 ? 4 : Digits));
}

std::string FloatToStr(double Value) {
    return FloatToStrF(Value, TFloatFormat::ffGeneral, 15, 0);
}

std::string FloatToStrFixed(double Value, int Digits) {
    return FloatToStrF(Value, TFloatFormat::ffFixed, 15, Digits);
}
