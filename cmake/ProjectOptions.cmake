# SPDX-FileCopyrightText: 2026 Norvik
# SPDX-License-Identifier: GPL-3.0-or-later
# Options every target of ours shares: strict warnings, and the sanitizers in test builds.

if(SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# Warnings are errors in our own code.
function(project_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                           -Wno-sign-conversion -Werror)
endfunction()

# Environment every test runs in: no real screen, no sound device needed, sanitizer settings.
set(PROJECT_TEST_ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen"
    "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1"
    "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")

# A QtTest executable registered with CTest: add_qt_test(name SOURCES ... LIBRARIES ...)
function(add_qt_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBRARIES})
    project_warnings(${name})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${PROJECT_TEST_ENVIRONMENT}")
endfunction()

# An end-to-end test: a script that starts the real program under a virtual X server; further
# arguments go to the script after the program's path.
function(add_e2e_test name script program)
    add_test(NAME ${name} COMMAND bash ${script} $<TARGET_FILE:${program}> ${ARGN})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0;E2E_LIB=${CMAKE_SOURCE_DIR}/tests/e2e.sh"
        TIMEOUT 120 LABELS e2e)
endfunction()
