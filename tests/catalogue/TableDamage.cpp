/*
 * Builds the damaging functions the startup tests apply to a table's text. Cut returns a closure
 * that shortens lines at '|' delimiters, and NoBytes returns an empty table. RandomBytes and
 * RandomBytesCutByNul ignore their input and return bytes from a fixed-seed generator, so every
 * run damages a table alike.
 */
#include "tests/catalogue/TableDamage.h"

#include <algorithm>
#include <random>
#include <string_view>

namespace catalogue_test {

std::function<std::string(const std::string&)> Cut(int Kept, int Fields) {
    return [=](const std::string& Table) {
        std::string damaged;
        size_t start = 0;
        for (int line = 0; start < Table.size(); ++line) {
            const size_t end = std::min(Table.find("\r\n", start), Table.size());
            std::string text = Table.substr(start, end - start);
            size_t cut = std::string::npos;
            for (int i = 0; line >= Kept && i < Fields; ++i) {
                cut = text.find('|', cut == std::string::npos ? 0 : cut + 1);
                if (cut == std::string::npos) {
                    break;
                }
            }
            if (cut != std::string::npos) {
                text.resize(cut);
            }
            damaged += text + "\r\n";
            // Skips the two-byte break; after a last line without one, start passes the size and
            // ends the loop, and that line still gets "\r\n".
            start = end + 2;
        }
        return damaged;
    };
}

std::string NoBytes(const std::string&) {
    return std::string();
}

std::string RandomBytes(const std::string&) {
    std::mt19937 generator(12);
    std::string bytes(3000, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(generator() & 0xFF);
    }
    return bytes;
}

std::string RandomBytesCutByNul(const std::string& Table) {
    std::string bytes = RandomBytes(Table);
    const size_t lineBreak =
        std::min(bytes.find_first_of(std::string_view("\r\n\0", 3)), bytes.size());
    // The NUL goes halfway to the first CR, LF or NUL, or halfway through all 3000 bytes when
    // there is none.
    bytes[lineBreak / 2] = '\0';
    return bytes;
}

} // namespace catalogue_test
