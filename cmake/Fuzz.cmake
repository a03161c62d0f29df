# SPDX-FileCopyrightText: 2026 Norvik
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzz targets. Each reader of outside data has a target: one source file with the entry point
#     extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
# that reads the bytes the way the program does and aborts (FUZZ_CHECK) when something that must
# hold does not. Every build links the target with a small replay program and runs it over the
# target's committed seed corpus as an ordinary test, so no clang is needed for that. With
# -DFUZZ=ON (clang) the target is also built as a libFuzzer program, NAME_fuzz, which tools/fuzz
# runs for a given time.
#
#     add_fuzz_target(NAME SOURCES ... LIBRARIES ... CORPUS folder-of-seeds)

option(FUZZ "Build the fuzz targets as libFuzzer programs too (needs clang)" OFF)

if(FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "FUZZ=ON needs clang: -DCMAKE_CXX_COMPILER=clang++")
    endif()
    # Coverage feedback for all of our code, the libFuzzer driver only where a target links it.
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

function(add_fuzz_target name)
    cmake_parse_arguments(ARG "" "CORPUS" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name}_replay ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/cmake/fuzz/replay.cpp)
    target_include_directories(${name}_replay PRIVATE ${PROJECT_SOURCE_DIR}/cmake/fuzz)
    target_link_libraries(${name}_replay PRIVATE ${ARG_LIBRARIES})
    project_warnings(${name}_replay)
    add_test(NAME ${name}_corpus COMMAND ${name}_replay ${ARG_CORPUS})
    set_tests_properties(${name}_corpus PROPERTIES ENVIRONMENT "${PROJECT_TEST_ENVIRONMENT}"
                         LABELS fuzz)
    if(FUZZ)
        add_executable(${name}_fuzz ${ARG_SOURCES})
        target_include_directories(${name}_fuzz PRIVATE ${PROJECT_SOURCE_DIR}/cmake/fuzz)
        target_link_libraries(${name}_fuzz PRIVATE ${ARG_LIBRARIES})
        target_link_options(${name}_fuzz PRIVATE -fsanitize=fuzzer)
        project_warnings(${name}_fuzz)
    endif()
endfunction()
