// A second program for the registry tests: writes Count values named Prefix + n into section
// "Stress" of Software\Varnok, one change at a time, as a program that runs beside another would.
//   registry_writer <prefix> <count>

#include "platform/registry/RegIniFile.h"
#include "platform/sysutils/Exceptions.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: registry_writer <prefix> <count>\n");
        return 2;
    }
    const std::string prefix = argv[1];
    const int count = std::atoi(argv[2]);
    try {
        TRegIniFile ini("Software\\Varnok\\");
        for (int i = 0; i < count; ++i) {
            ini.WriteString("Stress", prefix + std::to_string(i), std::to_string(i));
        }
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", e.Message().c_str());
        return 1;
    }
    return 0;
}
