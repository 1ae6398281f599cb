#pragma once
// Points the registry store at a file in a test's own folder while it lives, so that the test
// starts from an empty registry and leaves nothing behind for the next one; the setting before
// comes back afterwards.

#include "tests/support/EnvironmentScope.h"
#include "tests/support/TempDir.h"

class TOwnRegistry {
public:
    explicit TOwnRegistry(const TempDir& Dir)
        : FVariable("VARNOK_REGISTRY", Dir.File("registry.reg")) {}

private:
    TEnvironmentScope FVariable;
};
