# Project-wide helpers.

# A compiler cache, when ccache is installed and no launcher is set already, so that a build folder
# made again (removed, or another branch built in it and back) takes its objects from the cache.
# Nothing needs it. The units that use a precompiled header are cached too: the cache is told to
# accept the header's definitions and time stamps, which the build keeps in step itself.
macro(varnok_use_compiler_cache)
    find_program(VARNOK_CCACHE ccache)
    if(VARNOK_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
        set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
            "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
            "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}"
            ${VARNOK_CCACHE})
        set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_CXX_COMPILER_LAUNCHER})
    endif()
endmacro()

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

# Precompiled headers: the standard, Qt and GoogleTest headers that nearly every unit includes
# are parsed once for a group of targets instead of once for each unit. Headers of our own stay
# out, so that changing one rebuilds only the units that include it. A group is built for its
# first target and reused by the others, which share its compiler options and definitions.
#   varnok_precompile_headers(<target> PLAIN|CORE|WIDGETS|TESTS)
# PLAIN holds the standard library alone, for code that uses no Qt (platform_core, texttable): a Qt
# header in a precompiled header makes every object of its target reference Qt (qt_version_tag),
# so that a program of the table engine alone would load Qt Core and ICU. CORE adds Qt Core, WIDGETS
# Qt's screen libraries, TESTS GoogleTest as well.
# GCC before 13 drops the diagnostic pragmas of the headers it precompiles. libstdc++ 12 holds back
# with such pragmas its optimiser's known false -Warray-bounds report on moving a std::string that
# operator+ joined (bits/char_traits.h), which -Werror then turns into an error; every warning stays
# on, and the few places that met it join their strings with append instead.
option(VARNOK_PCH "Precompile the standard, Qt and GoogleTest headers" ON)
set(VARNOK_PCH_PLAIN
    <algorithm> <functional> <map> <memory> <optional> <string> <string_view> <vector>)
set(VARNOK_PCH_CORE ${VARNOK_PCH_PLAIN}
    <QByteArray> <QObject> <QString> <QStringList>)
set(VARNOK_PCH_WIDGETS ${VARNOK_PCH_CORE}
    <QApplication> <QDialog> <QImage> <QPainter> <QWidget>)
set(VARNOK_PCH_TESTS ${VARNOK_PCH_WIDGETS}
    <filesystem> <gtest/gtest.h>)
function(varnok_precompile_headers target group)
    if(NOT VARNOK_PCH)
        return()
    endif()
    get_property(owner GLOBAL PROPERTY VARNOK_PCH_OWNER_${group})
    if(owner)
        target_precompile_headers(${target} REUSE_FROM ${owner})
    else()
        target_precompile_headers(${target} PRIVATE ${VARNOK_PCH_${group}})
        set_property(GLOBAL PROPERTY VARNOK_PCH_OWNER_${group} ${target})
    endif()
endfunction()

# Code of the tests themselves: built without optimisation, which takes the compiler half the time
# of an optimised build for the test macros' code, while the libraries under test keep the
# build's own optimisation; one precompiled header for all of them.
function(varnok_test_code target)
    varnok_target(${target})
    target_compile_options(${target} PRIVATE -O0)
    varnok_precompile_headers(${target} TESTS)
endfunction()

# A GoogleTest executable whose cases CTest runs one by one, each on Qt's offscreen platform in
# a hermetic home, registry file and runtime folder (see tests/support/TestMain.cpp).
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
    varnok_test_code(${name})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} varnok_testmain)
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES TIMEOUT ${ARG_TIMEOUT}
                   ENVIRONMENT QT_QPA_PLATFORM=offscreen
                   ${lock})
endfunction()
