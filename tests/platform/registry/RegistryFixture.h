#pragma once
// A registry store of the test's own, in a temporary folder, for the length of one test.

#include "tests/support/TempDir.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

class RegistryFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("VARNOK_REGISTRY");
        FSaved = old != nullptr ? old : "";
        setenv("VARNOK_REGISTRY", StoreFile().c_str(), 1);
    }
    void TearDown() override { setenv("VARNOK_REGISTRY", FSaved.c_str(), 1); }

    std::string StoreFile() const { return Dir.File("registry.reg"); }
    // Puts a store file in place as a person or another program would have written it.
    void WriteStore(const std::string& text) const { Dir.Write("registry.reg", text); }
    std::string StoreText() const { return TempDir::Read(StoreFile()); }

    TempDir Dir;

private:
    std::string FSaved;
};
