# The functions that declare layers, games, programs and tests.
#
# No target has src/ on its include path. Each publishes a folder of links to its own sources instead, so a file can
# include only the layers that its target uses, and an include against the grain fails to build.

function(publish_folders target)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    foreach(folder ${ARGN})
        # src/engine/core is included as "engine/core/...", tests/support as "support/...".
        file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${folder})
        string(REGEX REPLACE "^(src|tools|tests)/(.*)" "\\2" name ${name})
        cmake_path(GET name PARENT_PATH parent)
        file(MAKE_DIRECTORY ${root}/${parent})
        file(CREATE_LINK ${folder} ${root}/${name} SYMBOLIC)
    endforeach()
    target_include_directories(${target} PUBLIC ${root})
endfunction()

function(add_layer_library target flavour)
    # Static, but shared in the sanitizers' builds (cmake/Toolchain.cmake says why).
    # The flavour's empty source keeps a library that is all headers valid.
    add_library(${target} ${FUNFAIR_LIBRARY_KIND} ${ARGN} ${PROJECT_BINARY_DIR}/flavour_${flavour}.cpp)
    use_flavour(${target} ${flavour})
endfunction()

# add_layer(name [HOT | TEST] [FOLDERS ...] [USES ...] [PRIVATE ...] [CONTENT_USES ...])
#
# Makes a library of every source below FOLDERS (this folder by default). USES are the layers that it and its users may
# include; PRIVATE are third-party libraries. With CONTENT_USES, the sources in content/ folders become a second
# library, name_content, which alone sees those layers.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "HOT;TEST" "" "FOLDERS;USES;PRIVATE;CONTENT_USES")
    if(NOT ARG_FOLDERS)
        set(ARG_FOLDERS ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    set(flavour plain)
    if(ARG_HOT)
        set(flavour hot)
    elseif(ARG_TEST)
        set(flavour test)
    endif()

    set(folders "")
    set(sources "")
    foreach(folder ${ARG_FOLDERS})
        cmake_path(ABSOLUTE_PATH folder NORMALIZE)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
        list(APPEND folders ${folder})
        list(APPEND sources ${found})
    endforeach()
    list(FILTER sources EXCLUDE REGEX "(/main|_test)\\.cpp$")

    if(ARG_CONTENT_USES)
        set(content ${sources})
        list(FILTER content INCLUDE REGEX "/src/.*/content/")
        list(FILTER sources EXCLUDE REGEX "/src/.*/content/")
        add_layer_library(${name}_content ${flavour} ${content})
        target_link_libraries(${name}_content PUBLIC ${name} ${ARG_CONTENT_USES})
    endif()

    add_layer_library(${name} ${flavour} ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
    publish_folders(${name} ${folders})
endfunction()

# A game: its rules see the shell, its content sees the kit too, and neither sees another game.
function(add_minigame name)
    add_layer(${name} USES shell ${ARGN} CONTENT_USES shell_content kit)
    target_link_libraries(games INTERFACE ${name}_content)
    set_property(GLOBAL APPEND PROPERTY FUNFAIR_GAMES ${name})
endfunction()

# add_program(name SOURCES ... USES ...)
function(add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;USES")
    add_executable(${name} ${ARG_SOURCES})
    use_flavour(${name} plain)
    target_link_libraries(${name} PRIVATE ${ARG_USES})
endfunction()

# add_tests(name [THREADED] [PER_GAME] [USES ...] [NEEDS ...])
#
# Makes the program test_name from the *_test.cpp files of this folder. ctest runs each test in a process of its own,
# under the label `name`. NEEDS are programs that the tests start. THREADED tests also run under the thread sanitizer.
# PER_GAME tests are named .../GAME or .../GAME_more, and get the label `name.GAME`.
function(add_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "THREADED;PER_GAME" "" "USES;NEEDS")
    file(GLOB sources CONFIGURE_DEPENDS *_test.cpp)
    add_executable(test_${name} ${sources})
    use_flavour(test_${name} test)
    # With the standard library first, its templates are not taken from the loopback server's object file, which would
    # make every test load that server's libraries.
    target_link_libraries(test_${name} PRIVATE stdc++ test_support GTest::gtest_main ${ARG_USES})
    if(ARG_NEEDS)
        add_dependencies(test_${name} ${ARG_NEEDS})
    endif()
    if(ARG_THREADED)
        add_dependencies(threaded_tests test_${name})
    elseif(FUNFAIR_SANITIZE STREQUAL "thread")
        return()
    endif()
    set(how DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 600
        ENVIRONMENT "TSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/support/thread_sanitizer.supp" LABELS)
    if(NOT ARG_PER_GAME)
        gtest_discover_tests(test_${name} ${how} ${name})
        return()
    endif()
    get_property(games GLOBAL PROPERTY FUNFAIR_GAMES)
    foreach(game ${games})
        gtest_discover_tests(test_${name} TEST_FILTER "*/${game}:*/${game}_*" ${how} ${name}.${game})
    endforeach()
endfunction()

# Copies files to bin/assets/<folder>/, where assetPath() finds them, whenever `target` is built.
function(copy_assets target folder)
    set(copies "")
    foreach(file ${ARGN})
        cmake_path(GET file FILENAME name)
        set(copy ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/assets/${folder}/${name})
        add_custom_command(OUTPUT ${copy} DEPENDS ${file} COMMAND ${CMAKE_COMMAND} -E copy ${file} ${copy})
        list(APPEND copies ${copy})
    endforeach()
    add_custom_target(${target}_${folder} DEPENDS ${copies})
    add_dependencies(${target} ${target}_${folder})
endfunction()

# Adds every folder below this one that has a CMakeLists.txt.
function(add_subfolders)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CMakeLists.txt)
    list(REMOVE_ITEM lists CMakeLists.txt)
    foreach(list ${lists})
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
