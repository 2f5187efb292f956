# Compiler settings shared by every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Content leaves most members of an options struct at their defaults, which is not worth a warning.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -g1 -pipe)
# An index out of range stops the program where it happens instead of corrupting memory.
add_compile_definitions(_GLIBCXX_ASSERTIONS GLM_FORCE_CTOR_INIT FMT_SHARED)

set(FUNFAIR_LIBRARY_KIND STATIC)
if(FUNFAIR_SANITIZE)
    add_compile_options(-fsanitize=${FUNFAIR_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${FUNFAIR_SANITIZE})
    if(NOT FUNFAIR_SANITIZE STREQUAL "thread")
        # Every test program carries all the games, and under these sanitizers the instrumented code and its checks'
        # data come to some 350 MB a program, 15 GB for the tests. As shared libraries the layers are on disk once.
        set(FUNFAIR_LIBRARY_KIND SHARED)
        add_compile_options(-fPIC)
    endif()
    # Instrumented code makes GCC see uninitialised values inside the standard library.
    add_compile_options(-Wno-maybe-uninitialized)
    set(OPTIMISE_HOT -O1)
    set(OPTIMISE_PLAIN -O0)
else()
    # The engine and the kit hold the inner loops. Rules and content gain nothing from -O2 but a longer build.
    set(OPTIMISE_HOT -O2 -Wno-restrict)
    # Static initialisers go to a section of their own, as -O2 puts them, rather than beside the rest of their file's
    # code.
    set(OPTIMISE_PLAIN -O1 -freorder-functions)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let ccache work with precompiled headers, and across checkouts in different folders.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_COMPILERTYPE=gcc CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
# Code that runs once at start-up, and code that seldom runs, lie together and apart from the rest, as GNU ld lays
# them out by itself: the system maps a program's code in blocks of several pages around each page first run, and the
# static initialisers of every file, spread through the program's code, had most of it resident before `main`.
add_link_options(-Wl,-z,keep-text-section-prefix)

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)

# One precompiled header for each set of flags. They hold only what never changes: the standard library, glm and fmt.
function(add_flavour name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "OPTIONS;HEADERS")
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/flavour_${name}.cpp CONTENT "")
    add_library(flavour_${name} OBJECT EXCLUDE_FROM_ALL ${PROJECT_BINARY_DIR}/flavour_${name}.cpp)
    target_compile_options(flavour_${name} PRIVATE ${ARG_OPTIONS})
    target_precompile_headers(flavour_${name} PRIVATE
        <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <span> <stdexcept> <string>
        <string_view> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>
        ${ARG_HEADERS})
endfunction()

function(use_flavour target name)
    get_target_property(options flavour_${name} COMPILE_OPTIONS)
    set_target_properties(${target} PROPERTIES COMPILE_OPTIONS "${options}")
    target_precompile_headers(${target} REUSE_FROM flavour_${name})
endfunction()

add_flavour(hot OPTIONS ${OPTIMISE_HOT})
add_flavour(plain OPTIONS ${OPTIMISE_PLAIN})
add_flavour(test OPTIONS -O0 -DGTEST_HAS_PTHREAD=1 HEADERS <gtest/gtest.h> <gmock/gmock.h>)
