#pragma once
// Gives an environment variable a value while it lives, so that a test can point the programs at
// folders and files of its own; the value before (or its absence) comes back at its end.

#include <cstdlib>
#include <string>

class TEnvironmentScope {
public:
    TEnvironmentScope(const std::string& Name, const std::string& Value)
        : FName(Name) {
        if (const char* previous = std::getenv(Name.c_str())) {
            FPrevious = previous;
            FHadValue = true;
        }
        setenv(Name.c_str(), Value.c_str(), 1);
    }
    ~TEnvironmentScope() {
        if (FHadValue) {
            setenv(FName.c_str(), FPrevious.c_str(), 1);
        } else {
            unsetenv(FName.c_str());
        }
    }
    TEnvironmentScope(const TEnvironmentScope&) = delete;
    TEnvironmentScope& operator=(const TEnvironmentScope&) = delete;

private:
    std::string FName;
    std::string FPrevious;
    bool FHadValue = false;
};
