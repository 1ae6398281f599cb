#pragma once
// Points the registry store at a file in a test's own folder while it lives, so that the test
// starts from an empty registry and leaves nothing behind for the next one; the setting before
// comes back afterwards.

#include "tests/support/TempDir.h"

#include <cstdlib>
#include <string>

class TOwnRegistry {
public:
    explicit TOwnRegistry(const TempDir& Dir) {
        if (const char* registry = std::getenv("VARNOK_REGISTRY")) {
            FSaved = registry;
            FHadValue = true;
        }
        setenv("VARNOK_REGISTRY", Dir.File("registry.reg").c_str(), 1);
    }
    ~TOwnRegistry() {
        if (FHadValue) {
            setenv("VARNOK_REGISTRY", FSaved.c_str(), 1);
        } else {
            unsetenv("VARNOK_REGISTRY");
        }
    }
    TOwnRegistry(const TOwnRegistry&) = delete;
    TOwnRegistry& operator=(const TOwnRegistry&) = delete;

private:
    std::string FSaved;
    bool FHadValue = false;
};
