# Sourced by scripts/test --sanitize and scripts/fuzz: the one build they share, in build-sanitize/,
# made with clang under AddressSanitizer and UndefinedBehaviorSanitizer. It holds the tests and the
# fuzz targets of fuzz/ together (every unit also instrumented for the fuzzer's coverage), so the
# tree is built once for both; it is also the build that keeps the tree compiling with clang, and,
# built without precompiled headers, the one that keeps every unit including what it uses.

# The clang packages it needs beside the tree's own (scripts/setup installs them).
varnok_sanitized_packages=(clang-14 libclang-rt-14-dev)

# varnok_configure_sanitized TOP: configures TOP/build-sanitize and prints its path. A folder made
# before with another compiler is configured afresh.
varnok_configure_sanitized() {
    local build="$1/build-sanitize"
    cmake -S "$1" -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
        -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DVARNOK_FUZZ=ON \
        -DVARNOK_BENCH=OFF -DVARNOK_PROGRAMS=OFF -DVARNOK_PCH=OFF >/dev/null
    echo "$build"
}
