# Project-wide helpers.

# Our own code builds with every warning as an error.
function(varnok_target target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

# A static library for one folder of the tree.
function(varnok_library name)
    add_library(${name} STATIC)
    varnok_target(${name})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

# A GoogleTest executable whose cases CTest runs one by one, each on Qt's offscreen platform in
# a hermetic home, registry file and runtime folder (see tests/support/TestMain.cpp). The
# compile definitions VARNOK_SOURCE_DIR and VARNOK_BINARY_DIR name the tree and the build.
#   varnok_add_test(<name> SOURCES <files...> LIBS <libraries...> [TIMEOUT <seconds>]
#                   [RESOURCE_LOCK <name>])
# Cases that share a resource (such as folders beside the test program) name it in
# RESOURCE_LOCK, and CTest runs them one at a time.
function(varnok_add_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT;RESOURCE_LOCK" "SOURCES;LIBS" ${ARGN})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    set(lock)
    if(ARG_RESOURCE_LOCK)
        set(lock RESOURCE_LOCK ${ARG_RESOURCE_LOCK})
    endif()
    add_executable(${name} ${ARG_SOURCES})
    varnok_target(${name})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} varnok_testmain)
    # Where the tree and the build lie, for tests that read committed files or built programs.
    target_compile_definitions(${name} PRIVATE
        VARNOK_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        VARNOK_BINARY_DIR="${PROJECT_BINARY_DIR}")
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES TIMEOUT ${ARG_TIMEOUT}
                   ENVIRONMENT QT_QPA_PLATFORM=offscreen
                   ${lock})
endfunction()
