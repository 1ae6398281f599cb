#pragma once
// Ways of damaging a table's text, as installations are found damaged: lines cut short, no bytes
// at all, random bytes, random bytes cut by a NUL.

#include <functional>
#include <string>

namespace catalogue_test {

// The table with every line after its first Kept lines cut to its first Fields fields.
std::function<std::string(const std::string&)> Cut(int Kept, int Fields);
// A file of no bytes in place of the table.
std::string NoBytes(const std::string& Table);
// 3,000 random bytes in place of the table, the same ones in every run.
std::string RandomBytes(const std::string& Table);
// The same random bytes with a NUL before their first line break, where the text of a table
// ends: what is left is a header of random bytes and no other line.
std::string RandomBytesCutByNul(const std::string& Table);

} // namespace catalogue_test
