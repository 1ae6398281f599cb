// open_table: opens an antenna table as the catalogue opens its antenna list (label line, third
// line dropped), filtered when a filter is given, and prints how many records it holds. The
// benchmark runner times it as a whole process against cat and mawk on the same file.
//
//   open_table FILE [FILTER]

#include "texttable/uFilterDataSet.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: open_table FILE [FILTER]\n");
        return 2;
    }
    try {
        TFilterDataSet table(nullptr);
        table.SetFileName(argv[1]);
        table.SetHasDisplayLabels(true);
        table.SetIgnoreLine(1);
        if (argc == 3) {
            table.SetFilter(argv[2]);
            table.SetFiltered(true);
        }
        table.Open();
        std::printf("%d\n", table.RecordCount());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
