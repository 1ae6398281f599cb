// A second program for the registry tests: writes Count values named Prefix + n into section
// "Stress" of Software\Varnok, one change at a time, as a program that runs beside another would;
// through the store file given, else the one the environment names.
//   registry_writer <prefix> <count> [<store file>]

#include "platform/registry/RegIniFile.h"
#include "platform/sysutils/Exceptions.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: registry_writer <prefix> <count> [<store file>]\n");
        return 2;
    }
    if (argc == 4) {
        setenv("VARNOK_REGISTRY", argv[3], 1);
    }
    const std::string prefix = argv[1];
    const int count = std::atoi(argv[2]);
    // A write that fails is reported and the next one tried, as a program goes on after an error
    // box; the writer then ends with 1.
    int failed = 0;
    try {
        TRegIniFile ini("Software\\Varnok\\");
        for (int i = 0; i < count; ++i) {
            try {
                ini.WriteString("Stress", prefix + std::to_string(i), std::to_string(i));
            } catch (const Exception& e) {
                std::fprintf(stderr, "%s\n", e.Message().c_str());
                ++failed;
            }
        }
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", e.Message().c_str());
        return 1;
    }
    if (failed > 0) {
        std::fprintf(stderr, "%s: %d of %d writes failed\n", prefix.c_str(), failed, count);
        return 1;
    }
    return 0;
}
