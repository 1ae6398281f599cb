#pragma once
// A made-up antenna table shaped like MWAnts.dat: the 29 columns of the antenna list, a label
// line, a line the catalogue drops, and as many data lines as asked for, the same every time.

#include <string>

// The part number of data line Index (0-based).
std::string BenchPartNumber(int Index);

// Writes the table; false when the file cannot be written.
bool WriteMWAntsTable(const std::string& FileName, int DataLines);

// The filter of a general query that the benchmark and the mawk script both apply.
inline constexpr const char* GeneralQueryFilter =
    "Freq='11 GHz' And Type='F' And Diameter_Ft_M='6(1.8)'";
